' The frame interrupt keeps every register of the main program: AF, BC, DE,
' HL, IX, IY and the alternate set hold sentinels through thousands of
' frames while every frame feature runs: 32 sprites with flicker (more than
' four on a line), three-voice music with drums, the controllers (held
' inputs), and an ON FRAME GOSUB procedure whose ASM text changes every
' register. Half of each round runs inside nmi_off / nmi_on, so frames also
' run late, from nmi_on. BAD tells which check failed (1 AF ... 10 AF').
'! py FRAMES = lambda a, b: int(snap(b).s['frames']) - int(snap(a).s['frames'])
'! hold fire 2 4
'! hold right 5 9
'! hold p2-up 10 14
'! at 1
'! expect var('BAD') == 0 and var('#LOOPS') > 0 and peek('music_playing') != 0
'! at 41
'! expect var('BAD') == 0
'! expect snap(1).var('#LOOPS') - snap(0).var('#LOOPS') > 1000
'! expect FRAMES(0, 1) >= 1950 and abs(snap(1).peek16('frame') - snap(0).peek16('frame') - FRAMES(0, 1)) <= 1
'! expect abs(snap(1).var('#T') - snap(0).var('#T') - FRAMES(0, 1)) <= 1
'! expect var('SEEN') == 3 and peek('music_playing') != 0
	FOR I = 0 TO 31
		SPRITE I, (I AND 3) * 40, I * 8, 0, (I AND 15) + 1
	NEXT I
	PLAY tune
	ON FRAME GOSUB tick
	BAD = 0
	ASM round: LD HL,$A55A
	ASM PUSH HL
	ASM POP AF
	ASM EX AF,AF'
	ASM LD HL,$C33C
	ASM PUSH HL
	ASM POP AF
	ASM EX AF,AF'
	ASM LD BC,$1234
	ASM LD DE,$5678
	ASM LD HL,$9ABC
	ASM LD IX,$DEF0
	ASM LD IY,$0FED
	ASM EXX
	ASM LD BC,$1357
	ASM LD DE,$2468
	ASM LD HL,$3579
	ASM EXX
	ASM TIMES 300 NOP
	ASM CALL nmi_off
	ASM TIMES 300 NOP
	ASM CALL nmi_on
	ASM TIMES 100 NOP
	' Every register onto the stack, then each compared with its sentinel.
	ASM PUSH AF
	ASM PUSH BC
	ASM PUSH DE
	ASM PUSH HL
	ASM PUSH IX
	ASM PUSH IY
	ASM EXX
	ASM PUSH BC
	ASM PUSH DE
	ASM PUSH HL
	ASM EXX
	ASM EX AF,AF'
	ASM PUSH AF
	ASM EX AF,AF'
	ASM LD C,10
	ASM LD IX,sentinels
	ASM next: POP HL
	ASM LD A,L
	ASM CP (IX+0)
	ASM JR NZ,broken
	ASM LD A,H
	ASM CP (IX+1)
	ASM JR NZ,broken
	ASM INC IX
	ASM INC IX
	ASM INC IX
	ASM INC IX
	ASM DEC C
	ASM JR NZ,next
	#LOOPS = #LOOPS + 1
	ASM JP round
	' The stack has C - 1 words left: dropped, as the round does not go on.
	ASM broken: DEC C
	ASM JR Z,dropped
	ASM POP HL
	ASM JR broken
	ASM dropped: LD A,(IX+2)
	ASM LD (brv_BAD),A
stop:
	GOTO stop
	' The order the words come off the stack, and the number BAD gets for each.
	ASM sentinels: DW $C33C,10, $3579,9, $2468,8, $1357,7, $0FED,6, $DEF0,5
	ASM DW $9ABC,4, $5678,3, $1234,2, $A55A,1
tick: PROCEDURE
	#T = #T + 1
	C = CONT
	IF C AND 64 THEN SEEN = SEEN OR 1
	IF C AND 2 THEN SEEN = SEEN OR 2
	ASM LD BC,0
	ASM LD DE,0
	ASM LD HL,0
	ASM LD IX,0
	ASM LD IY,0
	ASM EXX
	ASM LD BC,0
	ASM LD DE,0
	ASM LD HL,0
	ASM EXX
	ASM EX AF,AF'
	ASM XOR A
	ASM EX AF,AF'
	ASM XOR A
	END
tune:
	DATA BYTE 5
	MUSIC C4W, E4X, G4Y, M1
	MUSIC D4Z, F4, A4, M2
	MUSIC E4, G4, B4, M3
	MUSIC S, -, -, -
	MUSIC REPEAT
