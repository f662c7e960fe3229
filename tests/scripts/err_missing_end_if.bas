' A block If cut short by the Next of its loop: End If is expected there.
Dim a As Integer
For a = 1 To 2
  If a = 1 Then
    Print a
Next

' Expected:
'! compile error at line 5: Syntax error: End If expected
