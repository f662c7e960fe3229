' A Function without End Function.
Print F(1)
Function F(x As Double) As Double
  Return x

' Expected:
'! compile error at line 2: Syntax error: End Function missing
