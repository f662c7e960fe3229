' A number cannot be added to a text: the types are checked when compiling.
Dim s As String
Dim n As Integer
n = 1
s = "a" + n

' Expected:
'! compile error at line 4: Type mismatch
