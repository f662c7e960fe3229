' If without Then.
Dim a As Integer
If a = 1
  Print a
End If

' Expected:
'! compile error at line 2: Syntax error: Then expected
