	' DEF FN macros with parameters: used inside expressions, and as
	' statements that draw a diamond of stars and print a small table.
	DEF FN CELL(R, C) = (32 * (R) + (C))
	DEF FN PUT(R, C, K) = VPOKE $1800 + CELL(R, C), K
	DEF FN DIST(R, C) = (ABS((R) - 5) + ABS((C) - 5))
	DEF FN AREA(W, H) = ((W) * (H))
	DEF FN TRIANGLE(N) = ((N) * ((N) + 1) / 2)
	DEF FN TITLE = CLS : PRINT AT CELL(0, 3), "DEF FN MACROS"
	TITLE
	' A diamond: a star wherever the distance from the centre is at most 5.
	FOR R = 0 TO 10
		FOR C = 0 TO 10
			IF DIST(R, C) <= 5 THEN PUT(R + 2, C + 2, "*") ELSE PUT(R + 2, C + 2, ".")
		NEXT C
	NEXT R
	PRINT AT CELL(14, 2), "N"
	PRINT AT CELL(14, 6), "AREA(N,3)"
	PRINT AT CELL(14, 17), "TRIANGLE(N)"
	FOR N = 1 TO 6
		PRINT AT CELL(14 + N, 2), N
		PRINT AT CELL(14 + N, 10), <.5>AREA(N, 3)
		PRINT AT CELL(14 + N, 23), <.5>TRIANGLE(N)
	NEXT N
	PRINT AT CELL(22, 2), "2 * TRIANGLE(10) = ", 2 * TRIANGLE(10)
loop:
	WAIT
	GOTO loop
