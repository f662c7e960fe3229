' A faulty Function header below a call is reported at the header.
Print G(1)
Function G(x As Double) As Double
  Return x
End Function
Function H(x As Double As Double
  Return x
End Function

' Expected:
'! compile error at line 5: Syntax error: "," or ")" expected
