' DIM, CONST, DATA, READ, RESTORE, POKE, OUT, CALL and ASM: the exact lines of each form.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
' RUN: cd %t && FileCheck %s --check-prefix=RAW --strict-whitespace --match-full-lines < out.asm
' RUN: cd %t && FileCheck %s --check-prefix=STORE --match-full-lines < out.asm
	DIM A(5), #B(5)
' STORE-DAG: array_A:	rb 5
' STORE-DAG: array_#B:	rb 10
	CONST MAX = 300
	CONST #MAX = 300
	X = MAX : #W = #MAX
' CHECK:      ; 	X = MAX : #W = #MAX
' CHECK-NEXT: LD A,44
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,300
' CHECK-NEXT: LD (brv_#W),HL
' CHECK-NEXT: ; {{.*}}
TABLE:
	DATA BYTE "HELLO", 0
' CHECK:      brv_TABLE:
' CHECK-NEXT: ; 	DATA BYTE "HELLO", 0
' CHECK-NEXT: DB $48,$45,$4c,$4c,$4f
' CHECK-NEXT: DB $00
' CHECK-NEXT: ; {{.*}}
	DATA BYTE "ABCDEFGHIJKLMNOPQRST", "", 300, "\0"
' CHECK-NEXT: DB $41,$42,$43,$44,$45,$46,$47,$48
' CHECK-NEXT: DB $49,$4a,$4b,$4c,$4d,$4e,$4f,$50
' CHECK-NEXT: DB $51,$52,$53,$54
' CHECK-NEXT: DB $2c
' CHECK-NEXT: DB $00
' CHECK-NEXT: ; {{.*}}
	DATA -1, 5 + 3 * 2, VARPTR #B(3), VARPTR A(4), VARPTR TABLE(2), VARPTR Z, VARPTR #V
' CHECK-NEXT: DW $ffff
' CHECK-NEXT: DW $000b
' CHECK-NEXT: DW array_#B+6
' CHECK-NEXT: DW array_A+4
' CHECK-NEXT: DW brv_TABLE+2
' CHECK-NEXT: DW brv_Z
' CHECK-NEXT: DW brv_#V
' CHECK-NEXT: ; {{.*}}
' A variable only named by VARPTR gets its storage line and no warning.
' STORE-DAG: brv_Z:	rb 1
' STORE-DAG: brv_#V:	rb 2
	READ #W, X : READ BYTE A(2), Y
' CHECK-NEXT: LD HL,(read_pointer)
' CHECK-NEXT: LD E,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD D,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (read_pointer),HL
' CHECK-NEXT: EX DE,HL
' CHECK-NEXT: LD (brv_#W),HL
' CHECK-NEXT: LD HL,(read_pointer)
' CHECK-NEXT: LD E,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD D,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (read_pointer),HL
' CHECK-NEXT: EX DE,HL
' CHECK-NEXT: LD A,L
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,(read_pointer)
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (read_pointer),HL
' CHECK-NEXT: LD (array_A+2),A
' HL still holds the pointer it has just stored.
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (read_pointer),HL
' CHECK-NEXT: LD (brv_Y),A
' CHECK-NEXT: ; {{.*}}
	RESTORE TABLE
' CHECK-NEXT: LD HL,brv_TABLE
' CHECK-NEXT: LD (read_pointer),HL
' CHECK-NEXT: ; {{.*}}
	POKE $7000 + X, Y
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,28672
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: PUSH HL
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: POP HL
' CHECK-NEXT: LD (HL),A
' CHECK-NEXT: ; {{.*}}
	OUT $20, X
' CHECK-NEXT: LD A,32
' CHECK-NEXT: LD C,A
' CHECK-NEXT: PUSH BC
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: POP BC
' CHECK-NEXT: OUT (C),A
' CHECK-NEXT: ; {{.*}}
	CALL MYROUTINE(5) : CALL other
' CHECK-NEXT: LD HL,5
' CHECK-NEXT: CALL MYROUTINE
' CHECK-NEXT: CALL OTHER
' CHECK-NEXT: ; {{.*}}
' ASM text keeps its case and the blank after ASM; a label starts the line.
	ASM ld a,(hl) ; comment
	ASM   loop: nop
' RAW:	; 	ASM ld a,(hl) ; comment
' RAW-NEXT: ld a,(hl) ; comment
' RAW-NEXT:	; 	ASM   loop: nop
' RAW-NEXT:loop: nop
' ASM inside a macro writes the macro's words; none of them reaches the next line.
	DEF FN SAVE(R) = ASM push R : pop R
	SAVE(af) ; saved
	DEF FN SPIN = ASM spin: djnz spin
	SPIN
	Y = 9
' RAW:	; 	DEF FN SAVE(R) = ASM push R : pop R
' RAW-NEXT:	; 	SAVE(af) ; saved
' RAW-NEXT: PUSH AF: POP AF ; saved
' RAW-NEXT:	; 	DEF FN SPIN = ASM spin: djnz spin
' RAW-NEXT:	; 	SPIN
' RAW-NEXT:SPIN: DJNZ SPIN
' RAW-NEXT:	; 	Y = 9
' RAW-NEXT:	LD A,9
' RAW-NEXT:	LD (brv_Y),A
' After ASM the values of A and HL are unknown: X and #W are loaded again.
	X = 5 : #W = 7
	ASM LD A,7
	Y = X : #W = #W
' CHECK:      ; 	Y = X : #W = #W
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: LD (brv_Y),A
' CHECK-NEXT: LD HL,(brv_#W)
' CHECK-NEXT: LD (brv_#W),HL
' Without ASM in between the stored value is reused.
	X = 5
	Y = X
' CHECK:      ; 	Y = X
' CHECK-NEXT: LD (brv_Y),A
