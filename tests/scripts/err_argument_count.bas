' Library and user functions check their number of arguments.
Print Twice(1, 2)
Function Twice(n As Integer) As Integer
  Return 2 * n
End Function

' Expected:
'! compile error at line 1: Wrong number of arguments: Twice
