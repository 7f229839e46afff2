' DATA, READ, RESTORE, CONST, DIM, POKE, PEEK, VARPTR, CALL, USR
' and ASM on the machine.
'! expect [var('A'), var('B'), var('#C')] == [3, 200, 40000]
'! expect [var('R1'), var('#R2')] == [0x11, 0x3322]
'! expect array('T', 4) == [ord(c) for c in "ABCD"]
'! expect var('P') == 0xA5 and peek(var('#VP')) == 0xA5 and var('#VP') == label('brv_P2')
'! expect var('#K') == 300 and var('K8') == 300 % 256
'! expect var('#U') == 1234 + 1 and var('CA') == 77
'! expect var('AS') == 0x5A
'! expect var('#V2') == label('array_#AR') + 6
	AS = 0 : CA = 0
	RESTORE words
	READ A, B, #C
	RESTORE bytes
	READ BYTE R1
	READ BYTE X
	READ BYTE Y
	#R2 = X * 256 + Y
	DIM T(4), #AR(5)
	RESTORE letters
	FOR I = 0 TO 3 : READ BYTE T(I) : NEXT I
	#VP = VARPTR P2
	POKE #VP, $A5
	P = PEEK(#VP)
	CONST #BIG = 300
	CONST SMALL = 300
	#K = #BIG
	K8 = SMALL
	#U = USR add_one(1234)
	CALL set_ca
	ASM LD A,$5A
	ASM LD (brv_AS),A
	#V2 = VARPTR #AR(3)
	GOTO done
words:
	DATA 3, 200, 40000
bytes:
	DATA BYTE $11, $33, $22
letters:
	DATA BYTE "ABCD"
	ASM add_one: INC HL
	ASM RET
	ASM set_ca: LD A,77
	ASM LD (brv_CA),A
	ASM RET
done:
