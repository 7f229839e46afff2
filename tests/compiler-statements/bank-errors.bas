' Every message of BANK, with what is still written.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik --sg1000 %s out.asm 2> err.txt
' RUN: cd %t && FileCheck %s --match-full-lines --implicit-check-not=ERROR: < err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --check-prefix=OUT --match-full-lines
' Before BANK ROM the code is still written, with the widest mask.
	BANK SELECT 70
' CHECK: ERROR: Using BANK SELECT without BANK ROM at line [[@LINE-1]] ({{.*}})
' OUT:      ; 	BANK SELECT 70
' OUT-NEXT: LD A,6
' OUT-NEXT: LD ($fffe),A
	BANK 2
' CHECK: ERROR: Using BANK without BANK ROM at line [[@LINE-1]] ({{.*}})
' OUT-NEXT: ; 	BANK 2
' OUT-NEXT: IF ($3fff-$)>>31
' OUT-NEXT: ERROR "the fixed bank overflows its 16 KB by ",$-$3fff," bytes"
' OUT-NEXT: ELSE
' OUT-NEXT: TIMES $3fff-$ DB $ff
' OUT-NEXT: ENDIF
' OUT-NEXT: DB $00
' OUT-NEXT: FORG $08000
' OUT-NEXT: ORG $4000
	BANK ROM X
' CHECK: ERROR: Bad syntax for BANK ROM at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	BANK ROM 64
' CHECK: ERROR: BANK ROM not 128, 256, 512 or 1024 at line [[@LINE-1]] ({{.*}})
	BANK ROM 256
	BANK ROM 128
' CHECK: ERROR: BANK ROM used twice at line [[@LINE-1]] ({{.*}})
' The first size stays: bank 17 is masked with 15.
	BANK SELECT 17
' OUT:      ; 	BANK SELECT 17
' OUT-NEXT: LD A,1
	BANK SELECT X : CLS
' CHECK: ERROR: not a constant expression in BANK SELECT at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	BANK X : CLS
' CHECK: ERROR: not a constant expression in BANK SELECT at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' OUT-NEXT: LD ($fffe),A
' OUT-NEXT: ; 	BANK SELECT X : CLS
' OUT-NEXT: ; 	BANK X : CLS
