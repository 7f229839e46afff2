' CONT1.KEY and CONT.KEY from keys held on the keypad (MSX: the digit keys).
'! machines: coleco sgm msx msxjp
'! hold 7 0.2 0.4
'! hold 0 0.6 0.8
'! at 0.3
'! expect var('K') == 7 and var('KK') == 7
'! at 0.5
'! expect var('K') == 15
'! at 0.7
'! expect var('K') == 0
loop:
	K = CONT1.KEY
	KK = CONT.KEY
	WAIT
	GOTO loop
