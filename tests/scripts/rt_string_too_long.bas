' A text may not grow beyond 64 MiB.
Dim s As String = "0123456789abcdef"
Dim k As Integer
For k = 1 To 30
  s = s + s
Next
Print Len(s)

' Expected:
'! runtime error at line 4: String too long
