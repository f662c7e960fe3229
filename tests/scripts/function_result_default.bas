' A function that ends, or leaves with Exit Function, without Return gives its type's default,
' whatever the functions it called on its way returned.
Print AfterCall()
Print "[" + LeaveAfterCall(1) + "]"
Print LeaveAfterCall(0)
Print CountAfterCall()
Print FlagAfterCall()

Function Five() As Double
  Return 5
End Function

Function Word() As String
  Return "leak"
End Function

Function Seven() As Integer
  Return 7
End Function

Function Yes() As Boolean
  Return True
End Function

Function AfterCall() As Double
  Dim y As Double
  y = Five()
End Function

Function LeaveAfterCall(n As Integer) As String
  Dim t As String
  t = Word()
  If n > 0 Then Exit Function
  Return "returned"
End Function

Function CountAfterCall() As Integer
  Dim k As Integer
  For k = 1 To 2
    If Seven() > 0 Then Exit For
  Next
End Function

Function FlagAfterCall() As Boolean
  Dim b As Boolean
  b = Yes()
End Function

' Expected:
'> 0
'> []
'> returned
'> 0
'> False
