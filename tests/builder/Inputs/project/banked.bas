	BANK ROM 128
	x = 1
	BANK SELECT 2
	GOSUB work
loop:
	WAIT
	GOTO loop
	BANK 2
work:	PROCEDURE
	x = x + 1
	END
