' Input returns the host's answer (the same for every call); Print writes any type.
Dim a As String
a = Input("first? ")
Print "got " + a
Print Input
Print Len(Input()) > 0
Print
Print 1.25
Print -7
Print True
Print "end"

' Expected:
'< abc
'> got abc
'> abc
'> True
'>
'> 1.25
'> -7
'> True
'> end
