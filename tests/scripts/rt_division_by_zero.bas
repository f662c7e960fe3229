' Integer division by zero stops the run on its line; Doubles give infinity instead.
Dim a, b As Integer
Print 1 / 0
Print 5 \ 2
a = 7
Print a Mod b

' Expected:
'> inf
'> 2
'! runtime error at line 5: Division by zero
