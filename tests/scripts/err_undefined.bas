' Using a name never declared.
Dim a As Integer
a = 1
Print a + b

' Expected:
'! compile error at line 3: Undefined identifier: b
