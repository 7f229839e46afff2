' Register contents carried from one statement to the next through expression code.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
	DIM A(10)
' A comparison and its conditional jump keep A known: the branch reuses it.
IF X = 3 THEN Y = X + 1.
' CHECK:      ; IF X = 3 THEN Y = X + 1.
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: CP 3
' CHECK-NEXT: JP NZ,[[L1:qz[0-9]+]]
' CHECK-NEXT: INC A
' CHECK-NEXT: LD (brv_Y),A
' CHECK-NEXT: [[L1]]:
' After the label nothing is known.
Z = Y : W = Z
' CHECK-NEXT: ; Z = Y : W = Z
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: LD (brv_Z),A
' CHECK-NEXT: LD (brv_W),A
' A call forgets both registers.
#P = #Q : #R = RANDOM : #P = #Q
' CHECK-NEXT: ; #P = #Q : #R = RANDOM : #P = #Q
' CHECK-NEXT: LD HL,(brv_#Q)
' CHECK-NEXT: LD (brv_#P),HL
' CHECK-NEXT: CALL random
' CHECK-NEXT: LD (brv_#R),HL
' CHECK-NEXT: LD HL,(brv_#Q)
' CHECK-NEXT: LD (brv_#P),HL
' A constant stored through HL may be the byte A is known to hold (with #J = 3
' the element A(3) changes): the element is read again.
IF A(3) = 1 THEN A(#J) = 5 : X = A(3)
' CHECK-NEXT: ; IF A(3) = 1 THEN A(#J) = 5 : X = A(3)
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: CP 1
' CHECK-NEXT: JP NZ,[[L2:qz[0-9]+]]
' CHECK-NEXT: LD HL,(brv_#J)
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (HL),5
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: [[L2]]:
' A value stored through HL from A leaves A known.
IF A(3) = 1 THEN A(#J) = X : X = A(3)
' CHECK-NEXT: ; IF A(3) = 1 THEN A(#J) = X : X = A(3)
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: CP 1
' CHECK-NEXT: JP NZ,{{qz[0-9]+}}
' CHECK-NEXT: LD HL,(brv_#J)
' CHECK-NEXT: LD DE,array_A
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: PUSH HL
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: POP HL
' CHECK-NEXT: LD (HL),A
' CHECK-NEXT: LD A,(array_A+3)
' CHECK-NEXT: LD (brv_X),A
