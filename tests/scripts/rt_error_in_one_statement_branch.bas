' A run-time error in an If branch of one statement is reported at that statement's line.
Dim i, z As Integer
For i = 1 To 3
  If i Mod 2 = 0 Then
    z = i \ 0
  Else
    z = i
  End If
Next
' Expected:
'! runtime error at line 4: Division by zero
