' 65,536 calls of RANDOM in a row return every 16-bit value once: a bit per
' value in an 8 KB table (the SGM has the RAM for it) ends up all set. The
' loop runs inside nmi_off/nmi_on, as the frames also move the state on.
'! machines: sgm
'! at 12.0
'! expect var('DONE') == 1
'! expect array('SEEN', 8192) == [255] * 8192
	DIM SEEN(8192)
	DONE = 0
	CALL NMI_OFF
	ASM LD BC,0
	ASM again: PUSH BC
	ASM CALL random
	ASM LD A,L
	ASM AND 7
	ASM LD B,A
	ASM LD A,1
	ASM JR Z,shifted
	ASM shift: ADD A,A
	ASM DJNZ shift
	ASM shifted: SRL H
	ASM RR L
	ASM SRL H
	ASM RR L
	ASM SRL H
	ASM RR L
	ASM LD DE,array_SEEN
	ASM ADD HL,DE
	ASM OR (HL)
	ASM LD (HL),A
	ASM POP BC
	ASM DEC BC
	ASM LD A,B
	ASM OR C
	ASM JR NZ,again
	CALL NMI_ON
	DONE = 1
