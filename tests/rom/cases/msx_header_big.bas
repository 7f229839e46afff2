' MSX: a block longer than 16 KB cannot move past $8002; when its DATA would
' put "AB" at $8000, one byte in front of it moves it by one, and the BIOS
' starts the cartridge, which reads the table unchanged.
'! machines: msx msxjp
'! rom rom_size == 32768 and rom(0x4000, 2) != b'AB'
'! rom label('brv_tab') == 0x8001 and rom(0x4001, 4) == b'ABCD'
'! expect line(0) == "ABCDEFGH" and var('DONE') == 1
	RESTORE tab
	FOR I = 0 TO 7 : READ BYTE C : VPOKE $1800 + I, C : NEXT I
	DONE = 1 : GOTO stop
	ASM TIMES $6000-$ DB 0
stop:	GOTO stop
	ASM DS $1ffd
tab:	DATA BYTE "ABCDEFGH"
	ASM DS $2000
