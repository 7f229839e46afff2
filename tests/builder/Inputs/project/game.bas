	CLS
	x = 5
	INCLUDE "sub.bas"
loop:
	x = x + 1
	PRINT AT 0, x
	WAIT
	GOTO loop
