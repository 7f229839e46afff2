	' Bank switching: a 128 KB cartridge with code and text in banks 1, 2
	' and 7. The fixed bank switches each bank in turn into the same window
	' and calls its code, which shows the text stored in its own bank.
	' Bank 7 is the last of 128 KB, so the image has its full size.
	BANK ROM 128
	CLS
	PRINT AT 32 * 1 + 5, "BANK SWITCHING, 128 KB"
	BANK SELECT 1
	GOSUB show1
	BANK SELECT 2
	GOSUB show2
	BANK SELECT 7
	GOSUB show7
	' The fixed bank reads a bank's data itself, too.
	BANK SELECT 2
	RESTORE numbers2
	READ #A, #B, #C
	PRINT AT 32 * 17 + 2, "READ FROM BANK 2:"
	PRINT AT 32 * 18 + 4, #A, " ", #B, " ", #C
	PRINT AT 32 * 21 + 2, "ONE WINDOW, THREE BANKS"
loop:
	WAIT
	GOTO loop

	BANK 1
show1:	PROCEDURE
	PRINT AT 32 * 4 + 2, "CODE IN BANK 1, TEXT AT ", VARPTR text1(0)
	SCREEN text1, 0, 32 * 5 + 2, 28, 1
	END
text1:
	DATA BYTE "THE FIRST BANK SAYS HELLO   "

	BANK 2
show2:	PROCEDURE
	PRINT AT 32 * 8 + 2, "CODE IN BANK 2, TEXT AT ", VARPTR text2(0)
	SCREEN text2, 0, 32 * 9 + 2, 28, 1
	END
text2:
	DATA BYTE "BANK TWO HOLDS SOME NUMBERS "
numbers2:
	DATA 1234, 5678, 9012

	BANK 7
show7:	PROCEDURE
	PRINT AT 32 * 12 + 2, "CODE IN BANK 7, TEXT AT ", VARPTR text7(0)
	SCREEN text7, 0, 32 * 13 + 2, 28, 1
	END
text7:
	DATA BYTE "AND THE LAST BANK SAYS BYE  "
