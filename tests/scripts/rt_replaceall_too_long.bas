' ReplaceAll checks the size of its result before building it.
Dim s As String = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
Dim big As String = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
Dim k As Integer
For k = 1 To 20
  big = big + big
Next
Print Len(big)
s = ReplaceAll(s, "a", big)

' Expected:
'> 33554432
'! runtime error at line 8: String too long
