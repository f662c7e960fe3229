' Arithmetic, precedence, comparisons and logic.
Print 1 + 2 * 3
Print (1 + 2) * 3
Print -2 ^ 2
Print 2 ^ -1
Print 2 ^ 3 ^ 2
Print 17 \ 5
Print -17 \ 5
Print 17 Mod 5
Print -17 Mod 5
Print 7.6 \ 2
Print 10 - 4 - 3
Print 2 * 3 Mod 4
Print 1 / 4
Print 3 = 3.0
Print 2 <> 3
Print 2 < 3
Print 3 <= 3
Print 4 >= 5
Print 4 > 5
Print "abc" = "ABC"
Print "abc" < "abd"
Print "b" > "A"
Print "x" + "y" + "z"
Print True And False
Print True Or False
Print True Xor True
Print Not False
Print Not 1 = 2
Print 12 And 10
Print 12 Or 3
Print 12 Xor 10
Print Not 0
Print 1 < 2 And 2 < 3
Print 1 / 0
Print -1 / 0
Print 0 / 0 = 0 / 0
Print 2.5 * 2
Print 0.1 + 0.2

' Expected:
'> 7
'> 9
'> -4
'> 0.5
'> 64
'> 3
'> -3
'> 2
'> -2
'> 4
'> 3
'> 2
'> 0.25
'> True
'> True
'> True
'> True
'> False
'> False
'> True
'> True
'> True
'> xyz
'> False
'> True
'> False
'> True
'> True
'> 8
'> 15
'> 6
'> -1
'> True
'> inf
'> -inf
'> False
'> 5
'> 0.30000000000000004
