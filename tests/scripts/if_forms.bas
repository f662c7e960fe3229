' Block If with ElseIf and Else, EndIf, single-line If with and without Else.
Dim k As Integer
For k = 1 To 4
  If k = 1 Then
    Print "one"
  ElseIf k = 2 Then
    Print "two"
  Else If k = 3 Then
    Print "three"
  Else
    Print "many"
  End If
Next
If k > 4 Then Print "after the loop k is " + Str(k)
If k < 0 Then Print "never" Else Print "else branch"
If True Then If False Then Print "inner" Else Print "nested single-line"
if k = 5 then
  print "lower case keywords"
endif
IF K = 5 THEN PRINT "upper case too"

' Expected:
'> one
'> two
'> three
'> many
'> after the loop k is 5
'> else branch
'> nested single-line
'> lower case keywords
'> upper case too
