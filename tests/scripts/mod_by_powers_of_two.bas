' Mod by a literal power of two keeps the sign of the dividend, as any Mod does.
Dim i, m As Integer
Dim s As String
For i = -9 To 9
  s = s + Str(i Mod 4) + " " + Str(i Mod 2) + " " + Str(i Mod 1024) + ","
Next
Print s
i = -2147483647 - 1
Print i Mod 2
Print i Mod 1073741824
m = 4
Print -9 Mod m
' Expected:
'> -1 -1 -9,0 0 -8,-3 -1 -7,-2 0 -6,-1 -1 -5,0 0 -4,-3 -1 -3,-2 0 -2,-1 -1 -1,0 0 0,1 1 1,2 0 2,3 1 3,0 0 4,1 1 5,2 0 6,3 1 7,0 0 8,1 1 9,
'> 0
'> 0
'> -1
