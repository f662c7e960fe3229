Dim i, NbrPt As IntegerDim T, Pi, x, dx, xmin, xmax, Y As doubleDim Arguments As StringPi = 3.141592653589793Arguments = Input("")xmin = CDbl(NthField(Arguments,";",1))xmax= CDbl(NthField(Arguments,";",2))NbrPt = Val(NthField(Arguments,";",3))T = 1dx = (xmax-xmin)/NbrPtPrint "start"for i = 0 to NbrPt   x = xmin+dx*i   Y = F(x)   Print Format(x,"+#.00000e")+";" + Format(Y,"+#.00000e")next iPrint "end"'----------------------------------------' A whole function typed by the userFunction F(x as double) as double  Dim r As Double  Dim k As Integer  If x < -1 Then    r = -1  ElseIf x < 1 Then    For k = 1 To 3      r = r + x / k    Next  Else    Select Case Int(x)      Case 1        r = 10      Case Is >= 2        r = 20    End Select  End If  Return rEnd Function'----------------------------------------' A whole user Function F with If/ElseIf/Else, For and Select Case inside the template.
' Expected:
'< -2;2;4
'> start
'> -2.00000e+0;-1.00000e+0
'> -1.00000e+0;-1.83333e+0
'> +0.00000e+0;+0.00000e+0
'> +1.00000e+0;+1.00000e+1
'> +2.00000e+0;+2.00000e+1
'> end
