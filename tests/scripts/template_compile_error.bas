Dim i, NbrPt As IntegerDim T, Pi, x, dx, xmin, xmax, Y As doubleDim Arguments As StringPi = 3.141592653589793Arguments = Input("")xmin = CDbl(NthField(Arguments,";",1))xmax= CDbl(NthField(Arguments,";",2))NbrPt = Val(NthField(Arguments,";",3))T = 1dx = (xmax-xmin)/NbrPtPrint "start"for i = 0 to NbrPt   x = xmin+dx*i   Y = F(x)   Print Format(x,"+#.00000e")+";" + Format(Y,"+#.00000e")next iPrint "end"'----------------------------------------Function F(x as double) as doubleDim D as doubleD = sin(x) +* 2Return DEnd Function'----------------------------------------' A syntax error in the user's expression is reported at its line of the generated script.
' Expected:
'< -2;2;4
'! compile error at line 23: Syntax error: unexpected *
