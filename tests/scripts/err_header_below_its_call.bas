' The main loop calls F above F's faulty header: the header's own error is reported, not F unknown.
Dim i, n As Integer
Dim x, y As Double
n = 2
For i = 0 To n
  x = i
  y = F(x)
  Print Str(y)
Next i
'----------------------------------------
Function f(x) As Double
  Return x * x
End Function

' Expected:
'! compile error at line 10: Syntax error: As expected
