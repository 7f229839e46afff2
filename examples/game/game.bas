	' A game project to copy: a title picture made by mosalo from
	' title.bmp, a tune from music.bas, and a basket to catch the stars.
	' The data files are INCLUDEd at the end, where no code runs into them.
	MODE 0
	DEFINE CHAR PLETTER 0, 12, title_char
	DEFINE COLOR PLETTER 0, 12, title_color
	SCREEN title_pattern, 0, 32 * 1 + 8, 16, 4, 16
	PRINT AT 32 * 7 + 9, "CATCH THE STARS"
	DEFINE SPRITE 0, 2, ship
	PLAY tune

	x = 120 : y = 150 : star_x = 40 : star_y = 64
	#score = 0
loop:
	WAIT
	IF CONT1.LEFT THEN IF x > 0 THEN x = x - 2
	IF CONT1.RIGHT THEN IF x < 240 THEN x = x + 2
	star_y = star_y + 1
	IF star_y > 176 THEN star_y = 64 : star_x = RANDOM(224) + 8
	' Caught when the star is less than 12 pixels from the basket each way.
	' Both sides are compared: a difference of 8-bit variables wraps around
	' below 0 (10 - 20 is 246), so ABS(star_x - x) would miss every star
	' on the left of the basket or above it.
	IF star_x + 12 > x THEN IF star_x < x + 12 THEN IF star_y + 12 > y THEN IF star_y < y + 12 THEN GOSUB caught
	SPRITE 0, y, x, 0, 15
	SPRITE 1, star_y, star_x, 4, 11
	PRINT AT 32 * 23 + 1, "SCORE ", <5>#score
	GOTO loop

caught:	PROCEDURE
	#score = #score + 10
	star_y = 64
	star_x = RANDOM(224) + 8
	END

ship:
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "XX............XX"
	BITMAP "XX............XX"
	BITMAP "XXX..........XXX"
	BITMAP ".XXX........XXX."
	BITMAP ".XXXXXXXXXXXXXX."
	BITMAP "..XXXXXXXXXXXX.."
	BITMAP "...XX......XX..."
	BITMAP "...XX......XX..."
	BITMAP "................"
	BITMAP "................"
star:
	BITMAP "................"
	BITMAP "................"
	BITMAP ".......XX......."
	BITMAP ".......XX......."
	BITMAP "......XXXX......"
	BITMAP ".XXXXXXXXXXXXXX."
	BITMAP "..XXXXXXXXXXXX.."
	BITMAP "....XXXXXXXX...."
	BITMAP "....XXXXXXXX...."
	BITMAP "...XXXX..XXXX..."
	BITMAP "..XXX......XXX.."
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"
	BITMAP "................"

	INCLUDE "title.bas"
	INCLUDE "music.bas"
