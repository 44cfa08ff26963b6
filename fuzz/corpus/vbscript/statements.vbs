Option Explicit
' A comment, and REM as a statement
REM the old way
Dim total, names(3), i : total = 0
Const LIMIT = &HFF, RATE = 1.5E3, START = #1/31/2000#
names(0) = "say ""hello"""
total = total + LIMIT * 2 - RATE / 4 Mod 3 \ 2 ^ 2 & "x"
MsgBox "a long statement " & _
       "continued on the next line", vbOKOnly, "Title"
Retry: i = i + 1 ' label with a statement
Set obj = CreateObject("Scripting.FileSystemObject")
If IsObject(obj) Then Set obj = Nothing
