Dim s, t As String
Dim k, n As Integer
s = "a;B;c"
For k = 1 To 12
  s = s + s
Next
t = ReplaceAll(s, "b", ";")
n = CountFields(t, ";") + InStr(3, t, "C;A") + Len(NthField(t, ";", 7))
Print Mid(t, n Mod 17, 4) + Left(t, 2) + Right(t, 3) + UpperCase(Trim(" x "))
