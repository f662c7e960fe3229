' Reading or writing outside a list.
Dim a(2) As Double
a(2) = 1
Print a(2)
a(3) = 1

' Expected:
'> 1
'! runtime error at line 4: Index out of range
