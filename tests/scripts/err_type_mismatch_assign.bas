' A text cannot go into a Double.
Dim d As Double
d = "1.5"

' Expected:
'! compile error at line 2: Type mismatch
