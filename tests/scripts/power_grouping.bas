' "^" groups from the left, like every other binary operator; a sign after "^" takes only the
' number or name right after it.
Dim e As Double = 0.5
Print 2 ^ 3 ^ 2
Print 2 ^ (3 ^ 2)
Print 4 ^ e ^ 2
Print 2 ^ -1 ^ 2
Print 4 ^ -e ^ 2
Print 8 / 4 / 2

' Expected:
'> 64
'> 512
'> 4
'> 0.25
'> 0.25
'> 1
