' Products inside sums and quotients, comparisons of Integer operations with literals and
' If/Else with one statement per branch give the same results as their plain forms.
Dim a, b, r As Double
Dim i, k, n As Integer
a = 3
b = 0.5
k = 4
r = a * b + 1
Print r
r = 1 - a * b
Print r
r = a * k / 8
Print r
r = 6 / (a * b)
Print r
r = a * b * k
Print r
r = k * 2 - a
Print r
r = 2 * 3 + a
Print r
r = a * b / 0
Print r
n = 0
For i = -7 To 7
  If i Mod 3 = 0 Then n = n + 1
  If i Mod 3 <> 0 Then n = n + 100
  If i \ 2 < 0 Then n = n + 10000
  If i + 1 > 5 Then n = n + 1000000
  If i * 2 <= -10 Then n = n + 100000000
  If i - 1 >= 5 Then
    n = n - 1
  Else
    n = n + 0
  End If
Next
Print n
Print Parity(6) + Parity(7)
For i = 2147483645 To 2147483647
  k = i
Next
Print k
Print i
For i = 1 To 10
  If i Mod 4 = 0 Then Exit For Else n = i
Next
Print n
Print i
Function Parity(v As Integer) As String
  If v Mod 2 = 0 Then
    Return "even "
  Else
    Return "odd"
  End If
End Function
' Expected:
'> 2.5
'> -0.5
'> 1.5
'> 4
'> 6
'> 5
'> 9
'> inf
'> 303061003
'> even odd
'> 2147483647
'> 2147483647
'> 3
'> 4
