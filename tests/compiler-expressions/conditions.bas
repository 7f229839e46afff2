' Conditions: comparisons and bitwise roots jump to the false label themselves;
' other values are tested with OR A or LD A,H / OR L.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
IF A = 5 THEN GOTO done
' CHECK:      ; IF A = 5 THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: CP 5
' CHECK-NEXT: JP NZ,[[L1:qz[0-9]+]]
' CHECK-NEXT: JP brv_DONE
' CHECK-NEXT: [[L1]]:
IF A = 0 THEN GOTO done
' CHECK-NEXT: ; IF A = 0 THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: AND A
' CHECK-NEXT: JP NZ,[[L2:qz[0-9]+]]
IF #A < #B THEN GOTO done
' CHECK:      ; IF #A < #B THEN GOTO done
' CHECK-NEXT: LD HL,(brv_#A)
' CHECK-NEXT: LD DE,(brv_#B)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: JP NC,[[L3:qz[0-9]+]]
IF A > B THEN GOTO done
' CHECK:      ; IF A > B THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(brv_B)
' CHECK-NEXT: CP B
' CHECK-NEXT: JP NC,{{qz[0-9]+}}
IF A <= 10 THEN GOTO done
' CHECK:      ; IF A <= 10 THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: CP 11
' CHECK-NEXT: JP NC,{{qz[0-9]+}}
IF A = 300 THEN GOTO done
' CHECK:      ; IF A = 300 THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,300
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: JP NZ,{{qz[0-9]+}}
IF A THEN GOTO done
' CHECK:      ; IF A THEN GOTO done
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: OR A
' CHECK-NEXT: JP Z,{{qz[0-9]+}}
IF #A THEN GOTO done
' CHECK:      ; IF #A THEN GOTO done
' CHECK-NEXT: LD HL,(brv_#A)
' CHECK-NEXT: LD A,H
' CHECK-NEXT: OR L
' CHECK-NEXT: JP Z,{{qz[0-9]+}}
IF #A = 0 THEN GOTO done
' CHECK:      ; IF #A = 0 THEN GOTO done
' CHECK-NEXT: LD HL,(brv_#A)
' CHECK-NEXT: LD A,H
' CHECK-NEXT: OR L
' CHECK-NEXT: JP NZ,{{qz[0-9]+}}
' An always-false condition jumps; an always-true one writes nothing.
IF 0 THEN GOTO done
' CHECK:      ; IF 0 THEN GOTO done
' CHECK-NEXT: JP [[L4:qz[0-9]+]]
' CHECK-NEXT: JP brv_DONE
' CHECK-NEXT: [[L4]]:
IF 1 THEN GOTO done
' CHECK-NEXT: ; IF 1 THEN GOTO done
' CHECK-NEXT: JP brv_DONE
' CHECK-NEXT: {{qz[0-9]+}}:
' A 16-bit AND with a small mask tests the low byte alone.
IF #F AND 4 THEN GOTO done
' CHECK-NEXT: ; IF #F AND 4 THEN GOTO done
' CHECK-NEXT: LD A,(brv_#F)
' CHECK-NEXT: AND 4
' CHECK-NEXT: JP Z,{{qz[0-9]+}}
IF CONT.BUTTON THEN GOTO done
' CHECK:      ; IF CONT.BUTTON THEN GOTO done
' CHECK-NEXT: LD A,(joy2_data)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(joy1_data)
' CHECK-NEXT: OR B
' CHECK-NEXT: AND 64
' CHECK-NEXT: JP Z,{{qz[0-9]+}}
' No short-circuit: both comparisons become 0 or 255 and are combined.
IF A = 1 AND B = 2 THEN GOTO done
' CHECK:      ; IF A = 1 AND B = 2 THEN GOTO done
' CHECK-NEXT: LD A,(brv_B)
' CHECK-NEXT: CP 2
' CHECK-NEXT: LD A,0
' CHECK-NEXT: JR NZ,$+3
' CHECK-NEXT: DEC A
' CHECK-NEXT: PUSH AF
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: CP 1
' CHECK-NEXT: LD A,0
' CHECK-NEXT: JR NZ,$+3
' CHECK-NEXT: DEC A
' CHECK-NEXT: POP BC
' CHECK-NEXT: AND B
' CHECK-NEXT: JP Z,{{qz[0-9]+}}
' A comparison as a value is 255 or 0 in A, also between 16-bit operands.
C = A = B : C = #A < #B
' CHECK:      ; C = A = B : C = #A < #B
' CHECK-NEXT: LD A,(brv_B)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(brv_A)
' CHECK-NEXT: CP B
' CHECK-NEXT: LD A,0
' CHECK-NEXT: JR NZ,$+3
' CHECK-NEXT: DEC A
' CHECK-NEXT: LD (brv_C),A
' CHECK-NEXT: LD HL,(brv_#A)
' CHECK-NEXT: LD DE,(brv_#B)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: LD A,0
' CHECK-NEXT: JR NC,$+3
' CHECK-NEXT: DEC A
' CHECK-NEXT: LD (brv_C),A
WHILE #A <= #B + 1 : #A = #A + 1 : WEND
' CHECK-NEXT: ; WHILE #A <= #B + 1 : #A = #A + 1 : WEND
' CHECK-NEXT: [[TOP:qz[0-9]+]]:
' CHECK-NEXT: LD HL,(brv_#B)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD DE,(brv_#A)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: JP C,[[EXIT:qz[0-9]+]]
' CHECK-NEXT: LD HL,(brv_#A)
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (brv_#A),HL
' CHECK-NEXT: JP [[TOP]]
' CHECK-NEXT: [[EXIT]]:
done:
