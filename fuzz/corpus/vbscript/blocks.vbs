Class Counter
    Private m_count
    Public Property Get Count()
        Count = m_count
    End Property
    Public Sub Add(ByVal n)
        If n > 0 Then
            m_count = m_count + n
        ElseIf n = 0 Then
            Exit Sub
        Else
            Err.Raise 5
        End If
    End Sub
End Class

Function Sum(list)
    Dim item
    For Each item In list
        Sum = Sum + item
    Next
    For i = 10 To 1 Step -2
        Do While i > 5
            i = i - 1
        Loop
    Next
    Select Case Sum
        Case 0, 1: Sum = 1
        Case Else
            With CreateObject("WScript.Shell")
                .Run "cmd", 0, True
            End With
    End Select
    While False
    Wend
End Function
