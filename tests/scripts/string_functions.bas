' Functions returning texts, nested and recursive, inside expressions, lists and Select Case.
Dim s As String = "ab"
Print Twice(s) + "|" + Twice(Twice("x"))
Print Rev("hello")
Print Join3("a", Rev("xyz"), Twice(Rev("12")))
Dim names(3) As String
Dim k As Integer
For k = 0 To 3
  names(k) = Rev(Str(k * 12)) + names(k)
Next
Print names(0) + names(1) + names(2) + names(3)
s = s + s + Twice(s)
Print s
Select Case Rev("ba")
  Case Twice("a"), "ab"
    Print "case ab"
  Case Else
    Print "else"
End Select
Print Fibs(12)
Function Twice(t As String) As String
  Return t + t
End Function
Function Rev(t As String) As String
  If Len(t) <= 1 Then Return t
  Return Rev(Mid(t, 2)) + Left(t, 1)
End Function
Function Join3(a As String, b As String, c As String) As String
  Dim r As String = a
  r = r + "-" + b
  r = r + "-" + c
  Return r
End Function
Function Fibs(n As Integer) As String
  If n = 0 Then Return "0"
  Return Fibs(n - 1) + "," + Str(Fib(n))
End Function
Function Fib(n As Integer) As Integer
  If n < 2 Then Return n
  Return Fib(n - 1) + Fib(n - 2)
End Function

' Expected:
'> abab|xxxx
'> olleh
'> a-zyx-2121
'> 0214263
'> abababab
'> case ab
'> 0,1,1,2,3,5,8,13,21,34,55,89,144
