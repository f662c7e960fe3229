' A string without its closing quote.
Print "ok"
Print "not closed

' Expected:
'! compile error at line 2: Unterminated string
