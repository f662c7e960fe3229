' Exit For outside a For loop.
Dim k As Integer
While k < 3
  Exit For
Wend

' Expected:
'! compile error at line 3: Exit For outside a For
