' Quillery sample: how each kind of source text prints
Option Explicit

Const MAX_ITEMS = &H1F
Dim objShell, strMessage, intTotal

Sub Main()
    Dim intIndex, strItem
    Rem Every block kind, with its connection lines
    intTotal = 0: intIndex = 0 : REM statements joined by colons
    For intIndex = 1 To MAX_ITEMS Step 2
        If intIndex Mod 3 = 0 Then
            intTotal = intTotal + intIndex
        ElseIf intIndex > 20 Then
            Exit For
        Else
            intTotal = intTotal - 1 ' a trailing comment
        End If
    Next

    Select Case intTotal
        Case 0
            strMessage = "Nothing counted"
        Case 1, 2, 3
            strMessage = "A few"
        Case Else
            strMessage = "She said ""hello"" " & intTotal & " times"
    End Select

    For Each strItem In Array("one", "two")
        Do While Len(strItem) < 5
            strItem = strItem & "."
        Loop
    Next

    While intTotal > 100
        intTotal = intTotal \ 2
    Wend

    If intTotal < 0 Then intTotal = 0

    Set objShell = CreateObject("WScript.Shell")
    With objShell
        .Popup strMessage & vbCrLf & _
            "Total: " & FormatNumber(intTotal * 1.5, 2), _
            5, "Quillery", vbInformation
    End With
    Set objShell = Nothing
End Sub

Main
