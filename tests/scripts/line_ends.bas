' line 0 ends in LF
Print "one"
' line 2 ends in CRPrint "three"
Dim k As Integer
' line 6
k = 1 \ 0
' Lines end in LF, CRLF and CR (line 4 is empty); each counts once, so the error is on line 7.

' Expected:
'> one
'> three
'! runtime error at line 7: Division by zero
