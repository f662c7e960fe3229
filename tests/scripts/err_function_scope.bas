' A function does not see the main program's variables.
Dim scale As Double
scale = 2
Print F(1)
Function F(x As Double) As Double
  Return x * scale
End Function

' Expected:
'! compile error at line 5: Undefined identifier: scale
