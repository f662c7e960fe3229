' Comments start with an apostrophe
Rem or with Rem
REM in any case
DIM Total AS INTEGER ' names and keywords ignore case
total = 5 ' trailing comment
Print TOTAL + toTal  Rem trailing Rem comment
Print "it's not a comment"
Print "rem is text here"
Dim Remainder As Integer = 3   ' a name that starts with "rem" is a name
Print Remainder

' Expected:
'> 10
'> it's not a comment
'> rem is text here
'> 3
