' A condition must be a Boolean.
Dim n As Integer = 1
If n Then Print "no"

' Expected:
'! compile error at line 2: Type mismatch
