	' DATA tables: a level map kept as DATA BYTE strings and drawn with
	' READ BYTE, tile shapes and colours in DATA BYTE, points per tile in
	' DATA words, and the tile counters reached through their VARPTR
	' addresses stored in a DATA table.
	CONST WIDE = 20
	CONST HIGH = 10
	DIM COUNT(4)
	CLS
	DEFINE CHAR 128, 4, tiles
	DEFINE COLOR 128, 4, tile_colors
	PRINT AT 32 * 1 + 6, "A LEVEL FROM DATA"
	RESTORE level
	FOR R = 0 TO HIGH - 1
		FOR C = 0 TO WIDE - 1
			READ BYTE T
			' The tile number is the place of the map character in the legend.
			K = 0
			WHILE legend(K) <> T AND K < 3
				K = K + 1
			WEND
			COUNT(K) = COUNT(K) + 1
			VPOKE $1800 + 32 * (R + 3) + C + 6, 128 + K
		NEXT C
	NEXT R
	PRINT AT 32 * 14 + 4, "TILE COUNT  POINTS  TOTAL"
	RESTORE counters
	#SCORE = 0
	FOR K = 0 TO 3
		READ #P, #W
		N = PEEK(#P)
		VPOKE $1800 + 32 * (15 + K) + 5, 128 + K
		PRINT AT 32 * (15 + K) + 11, <.3>N, "    ", <.4>#W, "  ", <.5>N * #W
		#SCORE = #SCORE + N * #W
	NEXT K
	PRINT AT 32 * 20 + 4, "SCORE"
	PRINT AT 32 * 20 + 24, <.5>#SCORE
loop:
	WAIT
	GOTO loop

legend:
	DATA BYTE "#.*@"
level:
	DATA BYTE "####################"
	DATA BYTE "#@.....#......*....#"
	DATA BYTE "#.####.#.####.####.#"
	DATA BYTE "#.#*...#....#....#.#"
	DATA BYTE "#.#.######..#.##.#.#"
	DATA BYTE "#...#....*..#..#...#"
	DATA BYTE "###.#.####.##..#.###"
	DATA BYTE "#*..#....#....*#...#"
	DATA BYTE "#.......*#.........#"
	DATA BYTE "####################"
	' For each tile: the address of its counter and its points.
counters:
	DATA VARPTR COUNT(0), 0
	DATA VARPTR COUNT(1), 1
	DATA VARPTR COUNT(2), 50
	DATA VARPTR COUNT(3), 0
tiles:
	DATA BYTE $FE, $FE, $FE, $00, $EF, $EF, $EF, $00
	DATA BYTE $00, $00, $00, $10, $00, $00, $00, $00
	DATA BYTE $00, $18, $3C, $7E, $7E, $3C, $18, $00
	DATA BYTE $3C, $7E, $DB, $FF, $BD, $C3, $7E, $3C
tile_colors:
	DATA BYTE $96, $96, $96, $96, $96, $96, $96, $96
	DATA BYTE $E1, $E1, $E1, $E1, $E1, $E1, $E1, $E1
	DATA BYTE $B1, $B1, $B1, $A1, $A1, $A1, $A1, $B1
	DATA BYTE $F4, $F4, $F4, $F4, $F4, $F4, $F4, $F4
