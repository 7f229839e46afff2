	' Text and numbers: a title, a table of squares and cubes, and a clock
	' that counts the frames.
	CLS
	PRINT AT 32 * 1 + 8, "HELLO FROM BRELVIK"
	PRINT AT 32 * 3 + 4, "N  SQUARE  CUBE"
	FOR #I = 1 TO 12
		#C = #I * #I * #I
		PRINT AT 32 * (3 + #I) + 3, <.2>#I, "  ", <.4>#I * #I, "  ", <.4>#C
	NEXT #I
	IF NTSC THEN #HZ = 60 ELSE #HZ = 50
	PRINT AT 32 * 18 + 4, "SECONDS"
	PRINT AT 32 * 19 + 4, "FRAMES"
	PRINT AT 32 * 21 + 4, "RUNNING AT ", #HZ, " HZ"
loop:
	WAIT
	PRINT AT 32 * 18 + 13, <.5>FRAME / #HZ
	PRINT AT 32 * 19 + 13, <.5>FRAME
	GOTO loop
