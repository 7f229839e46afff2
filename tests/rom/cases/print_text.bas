' PRINT of strings and of numbers in every format, the cursor wrapping
' inside the name table, POS, and CLS.
'! py A, B, Z = 12345, 7, 0
'! py F = lambda v, n, fill: str(v).rjust(n, fill)[-n:]
'! at 0.4
'! expect line(0) == "YZ"
'! expect name(766, 2) == "WX" and var('#W') == 2
'! expect vram(0x1B00, 2) != b"YZ"
'! expect line(1) == "HELLO, WORLD"
'! expect line(2) == "%d|%d|%d|%d|%d" % (A, B, Z, 65535, (A * 3) % 65536)
'! expect line(3) == "|".join([F(B, 5, '0'), F(B, 5, ' '), F(A, 3, '0'), F(B, 2, ' '), F(Z, 1, '0'), F(A, 5, '0'), F(A, 4, ' ')])
'! expect line(4) == "%s%s" % (F(255, 5, '0'), F(65535, 5, ' '))
'! expect name(200, 2) == "AB" and var("#P") == 202
'! expect line(5) == "" and line(23)[:-2].strip() == ""
'! at 1.5
'! expect screen() == ["AFTER"] + [''] * 23
'! expect var('#Q') == 5
	PRINT AT 766, "WXYZ"
	#W = POS(0)
	PRINT AT 32, "HELLO, WORLD"
	#A = 12345 : B = 7 : #Z = 0
	PRINT AT 64, #A, "|", B, "|", #Z, "|", 65535, "|", #A * 3
	PRINT AT 96, <5>B, "|", <.5>B, "|", <3>#A, "|", <.2>B, "|", <1>#Z, "|", <5>#A, "|", <.4>#A
	C = 255 : #D = 65535
	PRINT AT 128, <5>C, <.5>#D
	PRINT AT 200, "AB"
	#P = POS(0)
	FOR I = 1 TO 40
		WAIT
	NEXT I
	CLS
	PRINT "AFTER"
	#Q = POS(0)
