' Select Case with values, lists, ranges, Is and Case Else; numbers and strings.
Dim k As Integer
Dim s As String
For k = 0 To 12
  Select Case k
    Case 0
      s = "zero"
    Case 1, 3, 5
      s = "odd small"
    Case 2 To 4
      s = "even small"
    Case Is >= 10
      s = "large"
    Case 6 To 7, 9
      s = "six seven nine"
    Case Else
      s = "other"
  End Select
  Print Str(k) + " " + s
Next
Dim x As Double = 2.5
Select Case x
  Case Is < 0
    Print "negative"
  Case 0 To 2.4
    Print "low"
  Case 2.5
    Print "exactly 2.5"
End Select
Select Case "Banana"
  Case "apple"
    Print "apple"
  Case "BANANA"
    Print "banana, whatever the case"
End Select
Select Case 99
  Case 1
    Print "no"
End Select
Print "done"

' Expected:
'> 0 zero
'> 1 odd small
'> 2 even small
'> 3 odd small
'> 4 even small
'> 5 odd small
'> 6 six seven nine
'> 7 six seven nine
'> 8 other
'> 9 six seven nine
'> 10 large
'> 11 large
'> 12 large
'> exactly 2.5
'> banana, whatever the case
'> done
