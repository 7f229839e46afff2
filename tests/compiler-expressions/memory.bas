' Array elements, line labels read like arrays, PEEK and VARPTR arithmetic.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
	DIM A(10), #T(10)
X = A(3) : X = A(0)
' CHECK:      ; X = A(3) : X = A(0)
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(array_A)
' CHECK-NEXT: LD (brv_X),A
X = A(I)
' CHECK-NEXT: ; X = A(I)
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: LD (brv_X),A
' An 8-bit element widened loads L straight from memory.
#W = A(I + 1)
' CHECK-NEXT: ; #W = A(I + 1)
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD L,(HL)
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD (brv_#W),HL
#W = #T(2) : #W = #T(I)
' CHECK-NEXT: ; #W = #T(2) : #W = #T(I)
' CHECK-NEXT: LD HL,(array_#T+4)
' CHECK-NEXT: LD (brv_#W),HL
' A still holds (brv_I) from the line before.
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: LD DE,array_#T
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD H,(HL)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD (brv_#W),HL
' A line label in front of DATA is read like an array, without DIM.
X = TABLE(I)
' CHECK-NEXT: ; X = TABLE(I)
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,brv_TABLE
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: LD (brv_X),A
X = PEEK(#P) : X = PEEK(VARPTR Y) : X = PEEK($7000)
' CHECK-NEXT: ; X = PEEK(#P) : X = PEEK(VARPTR Y) : X = PEEK($7000)
' CHECK-NEXT: LD HL,(brv_#P)
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,28672
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: LD (brv_X),A
#P = VARPTR X : #P = VARPTR #T(3) : #P = VARPTR A(I)
' CHECK-NEXT: ; #P = VARPTR X : #P = VARPTR #T(3) : #P = VARPTR A(I)
' CHECK-NEXT: LD HL,brv_X
' CHECK-NEXT: LD (brv_#P),HL
' CHECK-NEXT: LD HL,array_#T+6
' CHECK-NEXT: LD (brv_#P),HL
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (brv_#P),HL
' The value minus an address, and an address minus a value.
#W = #P - VARPTR X
' CHECK-NEXT: ; #W = #P - VARPTR X
' CHECK-NEXT: LD HL,brv_X
' CHECK-NEXT: EX DE,HL
' CHECK-NEXT: LD HL,(brv_#P)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: LD (brv_#W),HL
#W = VARPTR X - #P : #W = VARPTR X - 2 : #W = VARPTR X + 1 + 2
' CHECK-NEXT: ; #W = VARPTR X - #P : #W = VARPTR X - 2 : #W = VARPTR X + 1 + 2
' CHECK-NEXT: LD HL,brv_X
' CHECK-NEXT: LD DE,(brv_#P)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: LD (brv_#W),HL
' CHECK-NEXT: LD HL,brv_X-2
' CHECK-NEXT: LD (brv_#W),HL
' CHECK-NEXT: LD HL,brv_X+3
' CHECK-NEXT: LD (brv_#W),HL
' Elements on both sides of an assignment.
A(I) = A(3) + 1
' CHECK-NEXT: ; A(I) = A(3) + 1
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: PUSH HL
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: INC A
' CHECK-NEXT: POP HL
' CHECK-NEXT: LD (HL),A
TABLE:
	DATA BYTE 1, 2, 3
