' Lists: Dim with an upper bound, elements, UBound, ReDim, lists of strings.
Dim a(4) As Integer
Dim k As Integer
For k = 0 To UBound(a)
  a(k) = k * k
Next
Print UBound(a)
Print a(2) + a(4)
Dim n As Integer = 3
Dim v(n) As Double, names(2) As String
v(3) = 0.5
Print v(3) + v(0)
names(0) = "x"
names(2) = "z"
Print names(0) + names(1) + names(2)
ReDim a(1)
Print UBound(a)
Print a(1)
Dim empty() As Boolean
Print UBound(empty)
ReDim empty(0)
empty(0) = True
Print empty(0)

' Expected:
'> 4
'> 20
'> 0.5
'> xz
'> 1
'> 0
'> -1
'> True
