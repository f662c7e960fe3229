' Pi and user constants cannot be assigned inside a function.
Const Two = 2
Print Half(Two)
Function Half(v As Double) As Double
  Pi = 3
  Return v / 2
End Function

' Expected:
'! compile error at line 4: Cannot assign to a constant: Pi
