' A Do loop tests at its top or at its bottom, never at both.
Dim n As Integer
Do While n < 3
  n = n + 1
Loop Until n > 5
Print n

' Expected:
'! compile error at line 4: Syntax error: unexpected Until
