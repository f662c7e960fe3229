' Declarations, the four types, defaults and implicit conversions.
Dim a, b As Integer
Dim x As Double = 1.5
Dim s As String
Dim flag As Boolean
Dim n As Integer = 7, y As Double
Print a
Print b
Print x
Print "[" + s + "]"
Print flag
Print n
Print y
a = 2.5        ' Double to Integer rounds half away from zero
b = -2.5
Print a
Print b
a = 3.49
Print a
y = 7          ' Integer to Double
Print y / 2
Print 7 \ 2
Print 7 / 2
flag = 3 > 2
Print flag
Const Limit = 10
Const Half As Double = Limit / 4
Print Limit * 2
Print Half
Dim big As Integer = 2147483647
big = big + 1  ' Integer arithmetic wraps
Print big
Print 3000000000
x = 1e300 * 1e300
a = x          ' beyond the Integer range: saturates
Print a

' Expected:
'> 0
'> 0
'> 1.5
'> []
'> False
'> 7
'> 0
'> 3
'> -3
'> 3
'> 3.5
'> 3
'> 3.5
'> True
'> 20
'> 2.5
'> -2147483648
'> 3000000000
'> 2147483647
