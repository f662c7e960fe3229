Dim i, NbrPt As IntegerDim T, Pi, x, dx, xmin, xmax, Y As doubleDim Arguments As StringPi = 3.141592653589793Arguments = Input("")xmin = CDbl(NthField(Arguments,";",1))xmax= CDbl(NthField(Arguments,";",2))NbrPt = Val(NthField(Arguments,";",3))T = 1dx = (xmax-xmin)/NbrPtPrint "start"for i = 0 to NbrPt   x = xmin+dx*i   Y = F(x)   Print Format(x,"+#.00000e")+";" + Format(Y,"+#.00000e")next iPrint "end"'----------------------------------------Function F(x as double) as doubleDim D as doubleD = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)Return DEnd Function'----------------------------------------' The generated script for the default function, as the program runs it (lines end in CR).
' Expected:
'< -2;2;4
'> start
'> -2.00000e+0;-9.80414e-1
'> -1.00000e+0;-9.44258e-1
'> +0.00000e+0;+2.84147e-1
'> +1.00000e+0;+8.09678e-1
'> +2.00000e+0;+9.45226e-1
'> end
