' A Sub used as a value.
Dim a As Integer
a = Show()
Sub Show()
  Print "x"
End Sub

' Expected:
'! compile error at line 2: Type mismatch
