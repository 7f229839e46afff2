' An array of no elements is still an array: every use of its name reaches its
' own storage line, never the variable of the same name.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
' RUN: cd %t && %zorvex out.asm -o out.rom 2> asm.txt && not grep . asm.txt
	DIM E(0), #W(0)
	E = 1 : #W = 2
	X = E(0) + E(I)
' CHECK:      ; 	X = E(0) + E(I)
' CHECK-NEXT: LD A,(brv_I)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD DE,array_E
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD A,(HL)
' CHECK-NEXT: PUSH AF
' CHECK-NEXT: LD A,(array_E)
' CHECK-NEXT: POP BC
' CHECK-NEXT: ADD A,B
' CHECK-NEXT: LD (brv_X),A
	E(0) = 3 : #W(1) = 4
' CHECK-NEXT: ; 	E(0) = 3 : #W(1) = 4
' CHECK-NEXT: LD A,3
' CHECK-NEXT: LD (array_E),A
' CHECK-NEXT: LD HL,4
' CHECK-NEXT: LD (array_#W+2),HL
	#P = VARPTR E(0) + VARPTR #W(1)
' CHECK-NEXT: ; 	#P = VARPTR E(0) + VARPTR #W(1)
' CHECK-NEXT: LD HL,array_#W+2
' CHECK-NEXT: LD DE,array_E
' CHECK-NEXT: ADD HL,DE
' CHECK-NEXT: LD (brv_#P),HL
	SCREEN E
' CHECK-NEXT: ; 	SCREEN E
' CHECK-NEXT: LD HL,array_E
	DATA VARPTR E(0), VARPTR #W(1)
' CHECK:      ; 	DATA VARPTR E(0), VARPTR #W(1)
' CHECK-NEXT: DW array_E+0
' CHECK-NEXT: DW array_#W+2
' CHECK:      array_E:	rb 0
' CHECK:      array_#W:	rb 0
