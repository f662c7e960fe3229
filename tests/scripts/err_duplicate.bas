' A name declared twice in the same procedure.
Dim a As Integer
Dim b, a As Double

' Expected:
'! compile error at line 2: Duplicate declaration: a
