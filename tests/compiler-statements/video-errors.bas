' Every message of the video statements.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: cd %t && FileCheck %s --match-full-lines --implicit-check-not=ERROR: < err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --check-prefix=OUT --match-full-lines
	PRINT <.>1, <3 2
' CHECK: ERROR: missing size for number at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: missing > in PRINT for number at line [[@LINE-2]] ({{.*}})
' OUT:      ; 	PRINT <.>1, <3 2
' OUT-NEXT: LD HL,1
' OUT-NEXT: CALL nmi_off
' OUT-NEXT: LD BC,$0220
' OUT-NEXT: CALL print_number1
' OUT-NEXT: LD HL,2
' OUT-NEXT: CALL nmi_off
' OUT-NEXT: LD BC,$0230
' OUT-NEXT: CALL print_number3
	DEFINE 5
' CHECK: ERROR: syntax error in DEFINE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DEFINE TILE 1, 2, X
' CHECK: ERROR: syntax error in DEFINE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DEFINE CHAR 1 2, 3
' CHECK: ERROR: missing comma in DEFINE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: missing label in DEFINE at line [[@LINE-2]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-3]] ({{.*}})
' The PLETTER forms take a plain label only: VARPTR is read as the label's name.
	DEFINE CHAR PLETTER 1, 2, VARPTR X(0)
' CHECK: ERROR: Extra characters at line [[@LINE-1]] ({{.*}})
' OUT:      ; 	DEFINE CHAR PLETTER 1, 2, VARPTR X(0)
' OUT-NEXT: LD HL,1
' OUT-NEXT: PUSH HL
' OUT-NEXT: LD A,2
' OUT-NEXT: LD HL,brv_VARPTR
' OUT-NEXT: CALL define_char_unpack
	SPRITE 1, 2, 3 4, 5
' CHECK: ERROR: missing comma in SPRITE at line [[@LINE-1]] ({{.*}})
' Arguments that run out, or several commas missing, give the message once.
	SPRITE 1, 2, 3
' CHECK: ERROR: missing comma in SPRITE at line [[@LINE-1]] ({{.*}})
	SPRITE 1 2 3 4 5
' CHECK: ERROR: missing comma in SPRITE at line [[@LINE-1]] ({{.*}})
	DEFINE SPRITE 0 : VPOKE 1
' CHECK: ERROR: missing comma in DEFINE at line [[@LINE-1]] ({{.*}})
	VPOKE 1
' CHECK: ERROR: missing comma in VPOKE at line [[@LINE-1]] ({{.*}})
	SPRITE FLICKER
' CHECK: ERROR: only allowed SPRITE FLICKER ON/OFF at line [[@LINE-1]] ({{.*}})
	BITMAP "XXXXXXX" : BITMAP 5
' CHECK: ERROR: syntax error in BITMAP at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: syntax error in BITMAP at line [[@LINE-2]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-3]] ({{.*}})
	MODE 3 : CLS
' CHECK: ERROR: bad syntax for MODE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	MODE X
' CHECK: ERROR: bad syntax for MODE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	SCREEN 5
' CHECK: ERROR: bad syntax for SCREEN at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	SCREEN T, 0 0, 1, 1
' CHECK: ERROR: missing comma after second parameter in SCREEN at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	SCREEN T, 0, 0 1, 1
' CHECK: ERROR: missing comma after third parameter in SCREEN at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	SCREEN T, 0, 0, 1 1
' CHECK: ERROR: missing comma after fourth parameter in SCREEN at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	VPOKE 1 2
' CHECK: ERROR: missing comma in VPOKE at line [[@LINE-1]] ({{.*}})
' After the last line, the labels used but never defined, at their first use:
' the PLETTER form took VARPTR for a label's name.
' CHECK: ERROR: undefined label 'VARPTR' at line 29 ({{.*}})
' CHECK: ERROR: undefined label 'T' at line 63 ({{.*}})
