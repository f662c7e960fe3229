' Two errors: only the first is reported.
Dim a As Integer
a = "text"
a = undefinedToo

' Expected:
'! compile error at line 2: Type mismatch
