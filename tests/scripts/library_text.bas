' The text functions.
Print Format(0.04, "+#.00000e")
Print Format(-1234.5678, "+#.00e")
Print Format(3.14159, "###.00")
Print Format(2, "0.##########e")
Dim pattern As String = "+0.000e"
Print Format(12345, pattern) + " " + Format(-0.5, pattern)
Print Str(42) + "|" + Str(-0.25) + "|" + Str(1.5e-7)
Print Val("12.5abc") + Val("abc") + Val("1,5")
Print CDbl("-3,25") + CDbl("+1.00000e+1")
Print NthField("a;bb;ccc", ";", 2) + "|" + NthField("a;bb;ccc", ";", 9) + "|"
Print CountFields("a;bb;ccc", ";")
Print InStr("Hello World", "world")
Print InStr(3, "abcabc", "b")
Print InStr("abc", "z")
Print Left("Ordinata", 3) + "|" + Right("Ordinata", 4) + "|" + Mid("Ordinata", 3, 2) + "|" + Mid("Ordinata", 6)
Print Len("été") + Len("")
Print Asc("A") + Asc(Chr(9))
Print "[" + Chr(65) + Chr(34) + "]"
Print "[" + Trim("  padded  ") + "]"
Print UpperCase("MiXed 1") + " " + LowerCase("MiXed 1")
Print ReplaceAll("one two ONE", "one", "1")
Print "say ""hi"""

' Expected:
'> +4.00000e-2
'> -1.23e+3
'> 3.14
'> 2e+0
'> +1.235e+4 -5.000e-1
'> 42|-0.25|1.5e-7
'> 14
'> 6.75
'> bb||
'> 3
'> 7
'> 5
'> 0
'> Ord|nata|di|ata
'> 3
'> 74
'> [A"]
'> [padded]
'> MIXED 1 mixed 1
'> 1 two 1
'> say "hi"
