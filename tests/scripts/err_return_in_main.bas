' Return belongs in a function.
Print 1
Return 2

' Expected:
'! compile error at line 2: Return outside a function
