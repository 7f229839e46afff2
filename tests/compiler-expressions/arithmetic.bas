' Arithmetic: the short Z80 idioms for constants, powers of two and mixed sizes.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
X = Y + 1
' CHECK:      ; X = Y + 1
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: INC A
' CHECK-NEXT: LD (brv_X),A
#X = #Y + 3
' CHECK-NEXT: ; #X = #Y + 3
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: INC HL
' CHECK-NEXT: INC HL
' CHECK-NEXT: INC HL
' CHECK-NEXT: LD (brv_#X),HL
#X = #Y * 8 : #X = #Y * 10
' CHECK-NEXT: ; #X = #Y * 8 : #X = #Y * 10
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD DE,10
' CHECK-NEXT: CALL _mul16
' CHECK-NEXT: LD (brv_#X),HL
#X = #Y / 4 : #X = #Y / 16 : #X = #Y % 8
' CHECK-NEXT: ; #X = #Y / 4 : #X = #Y / 16 : #X = #Y % 8
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: SRL H
' CHECK-NEXT: RR L
' CHECK-NEXT: SRL H
' CHECK-NEXT: RR L
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD DE,16
' CHECK-NEXT: CALL _div16
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD A,L
' CHECK-NEXT: AND 7
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD (brv_#X),HL
' A 16-bit product assigned to an 8-bit variable is an 8-bit doubling.
X = Y * 2
' CHECK-NEXT: ; X = Y * 2
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: ADD A,A
' CHECK-NEXT: LD (brv_X),A
' The same product kept 16-bit widens first.
#X = Y * 2
' CHECK-NEXT: ; #X = Y * 2
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: LD (brv_#X),HL
#X = #X AND 255 : #X = #Y - 0 : #X = 5 + #Y
' CHECK-NEXT: ; #X = #X AND 255 : #X = #Y - 0 : #X = 5 + #Y
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD (brv_#X),HL
' The store left HL known to hold (brv_#X), not (brv_#Y).
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD DE,5
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (brv_#X),HL
#X = 5 - #Y : #X = (#Y + 5) - 5
' CHECK-NEXT: ; #X = 5 - #Y : #X = (#Y + 5) - 5
' CHECK-NEXT: LD HL,5
' CHECK-NEXT: LD DE,(brv_#Y)
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD (brv_#X),HL
X = -Y : #X = NOT #Y : X = 2 + 3 * 4 - 300
' CHECK-NEXT: ; X = -Y : #X = NOT #Y : X = 2 + 3 * 4 - 300
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: NEG
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: LD A,H
' CHECK-NEXT: CPL
' CHECK-NEXT: LD H,A
' CHECK-NEXT: LD A,L
' CHECK-NEXT: CPL
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD A,226
' CHECK-NEXT: LD (brv_X),A
' An 8-bit sum of two variables computes the right operand first.
X = Y + Z
' CHECK-NEXT: ; X = Y + Z
' CHECK-NEXT: LD A,(brv_Z)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: ADD A,B
' CHECK-NEXT: LD (brv_X),A
#X = #Y + Z
' CHECK-NEXT: ; #X = #Y + Z
' CHECK-NEXT: LD A,(brv_Z)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: EX DE,HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: ; End of the stand-in runtime{{.*}}
