' Assignments: exact instruction sequences, register tracking across statements.
' RUN: rm -rf %t && mkdir -p %t && cd %t && cp %stub/*.asm . && not %brelvik %s out.asm 2> err.txt
' RUN: grep -v "; '" %t/out.asm | FileCheck %s
' RUN: FileCheck --check-prefix=ERR %s < %t/err.txt
X = Y + 1
' CHECK:      ; X = Y + 1
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: INC A
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: ; #X = #Y + 3
#X = #Y + 3
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: INC HL
' CHECK-NEXT: INC HL
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: ; Z = #X
Z = #X
' The store left HL known: only the narrowing is written.
' CHECK-NEXT: LD A,L
' CHECK-NEXT: LD (brv_Z),A
' CHECK-NEXT: ; #W = Z
#W = Z
' The store of Z left A known to hold (brv_Z).
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD (brv_#W),HL
' CHECK-NEXT: ; C = A = B
C = A = B
' CHECK-NEXT: LD A,(brv_B)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: CP B
' CHECK-NEXT: LD A,0
' CHECK-NEXT: JR NZ,$+3
' CHECK-NEXT: DEC A
' CHECK-NEXT: LD (brv_C),A
' CHECK-NEXT: ; D = C
D = C
' The store after the comparison left A known to hold (brv_C).
' CHECK-NEXT: LD (brv_D),A
' CHECK-NEXT: ; E = 5 : F = 5 : G = E
E = 5 : F = 5 : G = E
' A store replaces what A is known to hold, so 5 is loaded again.
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (brv_E),A
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (brv_F),A
' CHECK-NEXT: LD A,(brv_E)
' CHECK-NEXT: LD (brv_G),A
' CHECK-NEXT: ; LBL: H = G
LBL: H = G
' A label forgets every register.
' CHECK-NEXT: brv_LBL:
' CHECK-NEXT: LD A,(brv_G)
' CHECK-NEXT: LD (brv_H),A
' CHECK-NEXT: ; #K = 300 : J = #K + 1 : J = 0
#K = 300 : J = #K + 1 : J = 0
' CHECK-NEXT: LD HL,300
' CHECK-NEXT: LD (brv_#K),HL
' CHECK-NEXT: LD A,L
' CHECK-NEXT: INC A
' CHECK-NEXT: LD (brv_J),A
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_J),A
' CHECK-NEXT: ; DIM A(10), #T(8)
DIM A(10), #T(8)
' CHECK-NEXT: ; X = A(3) + A(I)
X = A(3) + A(I)
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: PUSH AF
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: POP BC
' CHECK-NEXT: ADD A,B
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: ; A(I) = 7
A(I) = 7
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (HL),7
' CHECK-NEXT: ; A(2) = X
A(2) = X
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: LD (array_A+2),A
' CHECK-NEXT: ; #T(I) = 1000
#T(I) = 1000
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: LD DE,array_#T
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: PUSH HL
' CHECK-NEXT: LD HL,1000
' CHECK-NEXT: POP DE
' CHECK-NEXT: LD A,L
' CHECK-NEXT: LD (DE),A
' CHECK-NEXT: INC DE
' CHECK-NEXT: LD A,H
' CHECK-NEXT: LD (DE),A
' CHECK-NEXT: ; #T(0) = #X
#T(0) = #X
' CHECK-NEXT: LD HL,(brv_#X)
' CHECK-NEXT: LD (array_#T),HL
' CHECK-NEXT: ; Q(3) = 5
Q(3) = 5
' ERR: ERROR: using array without previous DIM, autoassigning DIM(10) at line [[@LINE-1]] (
' ERR-NOT: ERROR
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (array_Q+3),A
' Storage in hash order (A 65, Q 81, #T 469): auto-dimensioned Q reserves 10 bytes, #T 16.
' CHECK: array_A:	rb 10
' CHECK-NEXT: array_Q:	rb 10
' CHECK-NEXT: array_#T:	rb 16
