' A run-time error inside a function is reported at the function's line.
Print "before"
Print Ratio(4, 2)
Print Ratio(4, 0)
Print "never"
Function Ratio(a As Integer, b As Integer) As Integer
  Dim q As Integer
  q = a \ b
  Return q
End Function

' Expected:
'> before
'> 2
'! runtime error at line 7: Division by zero
