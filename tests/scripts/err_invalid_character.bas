' A character that starts no token.
Dim a As Integer
a = 1 # 2

' Expected:
'! compile error at line 2: Invalid character: #
