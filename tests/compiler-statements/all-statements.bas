' Every statement of the language in one program: it compiles without errors for
' the four targets and its output assembles with zorvex against the stand-in runtime.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s cv.asm 2> cv.txt && %zorvex cv.asm -o cv.rom 2> cv-asm.txt
' RUN: cd %t && %brelvik --sg1000 %s sg.asm 2> sg.txt && %zorvex sg.asm -o sg.rom 2> sg-asm.txt
' RUN: cd %t && %brelvik --msx %s msx.asm 2> msx.txt && %zorvex msx.asm -o msx.rom 2> msx-asm.txt
' RUN: cd %t && %brelvik --sgm %s sgm.asm 2> sgm.txt && %zorvex sgm.asm -o sgm.rom 2> sgm-asm.txt
' The assembler reports undefined labels without failing, so its messages are checked too.
' RUN: cd %t && not grep -i error cv-asm.txt sg-asm.txt msx-asm.txt sgm-asm.txt cv.txt sg.txt msx.txt sgm.txt
' RUN: cd %t && FileCheck %s --check-prefix=EQU --match-full-lines < cv.asm
' EQU:      BRELVIK_MUSIC_PLAYER:	equ 1
' EQU-NEXT: BRELVIK_COMPRESSION:	equ 1
	CONST COLUMNS = 32
	CONST #START = $1800
	DIM SCORE(4), #POS(8)
	DEF FN CELL(X, Y) = Y * COLUMNS + X
	DEF FN CLEAR = CLS : WAIT
	ON FRAME GOSUB tick
	MODE 0
	CLEAR
	SCREEN DISABLE
	BORDER 4
	DEFINE CHAR 32, 2, glyphs
	DEFINE COLOR 32, 2, colors
	DEFINE CHAR PLETTER 64, 2, packed
	DEFINE COLOR PLETTER 64, 2, packed
	DEFINE SPRITE 0, 1, ship
	DEFINE SPRITE PLETTER 1, 1, packed
	DEFINE VRAM #START, 32, row
	DEFINE VRAM PLETTER $2000, 8, packed
	DEFINE CHAR 96, 1, VARPTR SCORE(0)
	SCREEN ENABLE
	SPRITE FLICKER OFF
	SPRITE 0, 100, 120, 0, 15
	SPRITE FLICKER ON
	RESTORE table
	READ #A, B
	READ BYTE C, SCORE(1)
	#POS(2) = #A + CELL(B, 3)
	POKE $7100, C
	OUT $be, B
	VPOKE #START + CELL(1, 1), 65
	PRINT AT CELL(2, 0), "SCORE:", <5>#A, " ", <.3>B, " ", <>C, SCORE(1)
	SCREEN row
	SCREEN row, 0, 64, 8, 1
	SCREEN row, 0, 96, 8, 1, 32
	SOUND 0, 254, 12
	SOUND 1,, 15
	SOUND 3, 4, 8
	SOUND 5, 500, 10
	SOUND 9, 7, $38
	PLAY SIMPLE
	PLAY tune
	CALL helper(#A)
	FOR I = 0 TO 3
		SCORE(I) = SCORE(I) + 1
	NEXT I
	IF MUSIC.PLAYING THEN PLAY FULL NO DRUMS ELSE PLAY NONE
	WAIT
	PLAY OFF
	GOTO done
tick:	PROCEDURE
	#FRAMES = FRAME
	END
	ASM helper: ld de,(brv_#A)
	ASM 	add hl,de
	ASM 	ret
done:
	GOTO done
table:
	DATA 1000, VARPTR #A, VARPTR SCORE(2), VARPTR table(1)
	DATA BYTE 7, "OK", 300
glyphs:
	BITMAP "XXXXXXXX"
	BITMAP "X......X"
	BITMAP "X......X"
	BITMAP "X......X"
	BITMAP "X......X"
	BITMAP "X......X"
	BITMAP "X......X"
	BITMAP "XXXXXXXX"
	BITMAP "..XXXX.."
	BITMAP ".X....X."
	BITMAP "X.X..X.X"
	BITMAP "X......X"
	BITMAP "X.X..X.X"
	BITMAP "X..XX..X"
	BITMAP ".X....X."
	BITMAP "..XXXX.."
colors:
	DATA BYTE $f1, $f1, $f1, $f1, $f1, $f1, $f1, $f1
	DATA BYTE $e1, $e1, $e1, $e1, $e1, $e1, $e1, $e1
ship:
	BITMAP ".......XX......."
	BITMAP "......XXXX......"
	BITMAP "......XXXX......"
	BITMAP ".....XXXXXX....."
	BITMAP ".....XX..XX....."
	BITMAP "....XXX..XXX...."
	BITMAP "....XXXXXXXX...."
	BITMAP "...XXXXXXXXXX..."
	BITMAP "..XXXXXXXXXXXX.."
	BITMAP ".XXXX.XXXX.XXXX."
	BITMAP "XXX....XX....XXX"
	BITMAP "XX.....XX.....XX"
	BITMAP "X......XX......X"
	BITMAP ".......XX......."
	BITMAP "......XXXX......"
	BITMAP ".....XXXXXX....."
packed:
	DATA BYTE $00, $ff, $ff
row:
	DATA BYTE "0123456789ABCDEFGHIJKLMNOPQRSTUV"
tune:
	MUSIC C4W, E4, G4, M1
	MUSIC -, -, -, -
	MUSIC D4#X, F4, A4, M2
	MUSIC S, S, S, M3
	MUSIC REPEAT
