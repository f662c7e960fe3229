' A list with a negative size.
Dim n As Integer = -5
Dim a(n) As Integer

' Expected:
'! runtime error at line 2: Index out of range
