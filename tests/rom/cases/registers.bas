' The frame interrupt keeps every register of the main program, the index
' registers and the alternate set included, while music and sprites keep
' it busy.
'! at 1.5
'! expect var('#LOOPS') > 1000 and var('BAD') == 0
'! expect peek('music_playing') != 0
	SPRITE 0, 50, 50, 0, 15
	PLAY tune
	BAD = 0
	ASM LD BC,$1234
	ASM LD DE,$5678
	ASM LD IX,$9ABC
	ASM LD IY,$DEF0
	ASM EXX
	ASM LD BC,$1357
	ASM LD DE,$2468
	ASM LD HL,$3579
	ASM EXX
	ASM EX AF,AF'
	ASM LD A,$A5
	ASM EX AF,AF'
	ASM check: LD HL,(brv_#LOOPS)
	ASM INC HL
	ASM LD (brv_#LOOPS),HL
	ASM LD A,B
	ASM XOR $12
	ASM LD H,A
	ASM LD A,C
	ASM XOR $34
	ASM OR H
	ASM LD H,A
	ASM LD A,D
	ASM XOR $56
	ASM OR H
	ASM LD H,A
	ASM LD A,E
	ASM XOR $78
	ASM OR H
	ASM JR NZ,broken
	ASM PUSH IX
	ASM POP HL
	ASM LD A,H
	ASM XOR $9A
	ASM LD H,A
	ASM LD A,L
	ASM XOR $BC
	ASM OR H
	ASM JR NZ,broken
	ASM PUSH IY
	ASM POP HL
	ASM LD A,H
	ASM XOR $DE
	ASM LD H,A
	ASM LD A,L
	ASM XOR $F0
	ASM OR H
	ASM JR NZ,broken
	ASM EXX
	ASM PUSH HL
	ASM LD HL,$1357
	ASM OR A
	ASM SBC HL,BC
	ASM JR NZ,broken_x
	ASM LD HL,$2468
	ASM SBC HL,DE
	ASM JR NZ,broken_x
	ASM POP HL
	ASM PUSH HL
	ASM LD DE,$3579
	ASM SBC HL,DE
	ASM LD DE,$2468
	ASM JR NZ,broken_x
	ASM POP HL
	ASM EXX
	ASM EX AF,AF'
	ASM CP $A5
	ASM JR NZ,broken_a
	ASM EX AF,AF'
	ASM JR check
	ASM broken_a: EX AF,AF'
	ASM JR broken
	ASM broken_x: POP HL
	ASM EXX
	ASM broken: LD A,1
	ASM LD (brv_BAD),A
	#LOOPS = #LOOPS
stop:
	GOTO stop
tune:
	DATA BYTE 5
	MUSIC C4, E4, G4, M1
	MUSIC D4, F4, A4, M2
	MUSIC REPEAT
