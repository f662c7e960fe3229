' Endless recursion is a run-time error, not a crash.
Print Down(1)
Function Down(n As Integer) As Integer
  Return Down(n + 1)
End Function

' Expected:
'! runtime error at line 3: Stack overflow
