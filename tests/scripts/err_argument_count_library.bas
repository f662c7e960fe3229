' A library function with a wrong number of arguments.

Print Left("abc")

' Expected:
'! compile error at line 2: Wrong number of arguments: Left
