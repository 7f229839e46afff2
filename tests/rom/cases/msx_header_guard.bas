' MSX: a DATA string that would land at $8000 and begin with "AB" must not
' make the BIOS take the image for a second cartridge: the block moves past
' $8002 whole, the program starts and reads the string unchanged.
'! machines: msx msxjp
'! rom rom_size == 32768 and rom(0x4000, 2) != b'AB'
'! rom label('brv_tab') >= 0x8002
'! expect line(0) == "ABCDEFGHIJKLMNOP" and var('DONE') == 1
	FOR I = 0 TO 15
		VPOKE $1800 + I, tab(I)
	NEXT I
	DONE = 1
	GOTO stop
	ASM TIMES $7ffd-$ DB 0
stop:	GOTO stop
tab:	DATA BYTE "ABCDEFGHIJKLMNOP"
