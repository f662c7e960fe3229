' The maths functions and IEEE results.
Dim p As String = "+0.000000e"
Print Format(Sin(Pi / 6), p) + " " + Format(Cos(Pi), p) + " " + Format(Tan(Pi / 4), p)
Print Format(ASin(1), p) + " " + Format(ACos(0), p) + " " + Format(ATan(1), p) + " " + Format(ATan2(1, -1), p)
Print Format(Sinh(1), p) + " " + Format(Cosh(1), p) + " " + Format(Tanh(1), p)
Print Format(Exp(1), p) + " " + Format(Log(Exp(2)), p) + " " + Format(Log10(1000), p)
Print Sqrt(16)
Print Sqrt(-1)
Print Abs(-3) + Abs(-2.5)
Print Sign(-0.1) + Sign(0) * 10 + Sign(7) * 100
Print Floor(-2.5)
Print Ceil(-2.5)
Print Round(2.5)
Print Round(-2.5)
Print Int(-2.5)
Print Int(2.99)
Print Min(3, 9) + Max(3, 9)
Print Min(1.5, 2) + Max(-1, -0.5)
Print Pow(2, 10)
Print 9 ^ 0.5
Dim r As Double
Dim k As Integer
Dim inside As Boolean = True
For k = 1 To 1000
  r = Rnd
  If r < 0 Or r >= 1 Then inside = False
Next
Print inside
Print Rnd() < 1
Print Log(0)
Print Exp(1000)

' Expected:
'> +5.000000e-1 -1.000000e+0 +1.000000e+0
'> +1.570796e+0 +1.570796e+0 +7.853982e-1 +2.356194e+0
'> +1.175201e+0 +1.543081e+0 +7.615942e-1
'> +2.718282e+0 +2.000000e+0 +3.000000e+0
'> 4
'> nan
'> 5.5
'> 99
'> -3
'> -2
'> 3
'> -3
'> -3
'> 2
'> 12
'> 1
'> 1024
'> 3
'> True
'> True
'> -inf
'> inf
