' Functions and Subs defined anywhere, recursion, Call, Exit, Return, scopes.
Dim Pi As Double          ' the main program may shadow the constant
Pi = 3
Print Pi
Print Twice(21)
Print Fact(10)
Print Fib(20)
Greet "world"
Call Greet("again")
Greet("third time")
Print Shout("hey")
Print PiInside()
Print Classify(-3) + " " + Classify(0) + " " + Classify(8)
Print FirstOver(10)
Print Counter
Print Counter()
ShowDefault
Print NoReturn(1)

Function Twice(n As Integer) As Integer
  Return n * 2
End Function

Function Fact(n As Integer) As Double
  If n <= 1 Then Return 1
  Return n * Fact(n - 1)
End Function

Function Fib(n As Integer) As Integer
  If n < 2 Then
    Return n
  End If
  Return Fib(n - 1) + Fib(n - 2)
End Function

Sub Greet(who As String)
  Print "hello " + who
  Return
  Print "never"
End Sub

Function Shout(s As String) As String
  Return UpperCase(s) + "!"
End Function

Function PiInside() As Double
  Return Pi               ' a function sees the constant, not the main program's variable
End Function

Function Classify(x As Double) As String
  If x < 0 Then
    Return "negative"
  ElseIf x = 0 Then
    Return "zero"
  Else
    Return "positive"
  End If
End Function

Function FirstOver(limit As Integer) As Integer
  Dim k As Integer
  Do
    k = k + 1
    If k * k > limit Then Exit Do
  Loop
  Return k
End Function

Function Counter() As Integer
  Dim calls As Integer     ' a local starts at 0 at every call
  calls = calls + 1
  Return calls
End Function

Sub ShowDefault()
  Dim d As Double
  Dim t As String
  Print Str(d) + "[" + t + "]"
  Exit Sub
End Sub

Function NoReturn(x As Double) As Double
  If x > 0 Then Exit Function
  Return 5
End Function

' Expected:
'> 3
'> 42
'> 3628800
'> 6765
'> hello world
'> hello again
'> hello third time
'> HEY!
'> 3.141592653589793
'> negative zero positive
'> 4
'> 1
'> 1
'> 0[]
'> 0
