' Calling a function that exists nowhere.
Dim x As Double
x = Sine(1)

' Expected:
'! compile error at line 2: Unknown function: Sine
