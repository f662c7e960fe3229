' Deep recursion within the limit works.
Print Depth(9000)
Function Depth(n As Integer) As Integer
  If n = 0 Then Return 0
  Return 1 + Depth(n - 1)
End Function

' Expected:
'> 9000
