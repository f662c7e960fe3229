' While/Wend, Do with While/Until before or after, Exit Do and Exit While.
Dim n As Integer
While n < 3
  n = n + 1
Wend
Print n
While n < 6
  n = n + 1
  If n = 5 Then Exit While
End While
Print n
Do While n > 0
  n = n - 2
Loop
Print n
Do Until n >= 4
  n = n + 3
Loop
Print n
Do
  n = n + 1
Loop While n < 10
Print n
Do
  n = n + 1
Loop Until True
Print n
Do
  n = n * 2
  If n > 100 Then Exit Do
Loop
Print n
Dim count As Integer
Do
  While True
    count = count + 1
    If count Mod 3 = 0 Then Exit Do
  Wend
Loop
Print count

' Expected:
'> 3
'> 5
'> -1
'> 5
'> 10
'> 11
'> 176
'> 3
