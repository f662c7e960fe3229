' For/Next: steps, Double counters, Exit For, declared counter, nesting.
Dim i As Integer
Dim x As Double
Dim s As String
For i = 1 To 3
  s = s + Str(i)
Next i
Print s
s = ""
For i = 10 To 1 Step -3
  s = s + Str(i) + " "
Next
Print s
Print i
For x = 0 To 1 Step 0.25
  s = Str(x)
Next
Print s
For i = 5 To 1
  Print "never"
Next
For i = 1 To 100
  If i * i > 50 Then Exit For
Next
Print i
For j As Integer = 1 To 3
  For k As Integer = 1 To 3
    If k > j Then Exit For
    s = Str(j) + Str(k)
  Next k
Next j
Print s
Dim t As Integer
For i = 2147483640 To 2147483647 Step 4
  t = t + 1
Next
Print t

For n As Integer = 1 To 2
  t = t + 10
Next
For n As Integer = 1 To 2
  t = t + 100
Next
Print t
' Expected:
'> 123
'> 10 7 4 1 
'> -2
'> 1
'> 8
'> 33
'> 2
'> 222
