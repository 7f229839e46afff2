' BITMAP rows: 0, _, blank and . clear a bit, any other character sets it; the first
' character is the highest bit. Nothing is written until a group is complete.
' RUN: rm -rf %t && mkdir -p %t && cp %S/Inputs/stub_runtime/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
	BITMAP "*#1X*#1X"
' CHECK:      ; 	BITMAP "*#1X*#1X"
	BITMAP "X. _0. _"
' CHECK-NEXT: ; 	BITMAP "X. _0. _"
	BITMAP "_X. _0.#"
' CHECK-NEXT: ; 	BITMAP "_X. _0.#"
	BITMAP " _X. _X."
' CHECK-NEXT: ; 	BITMAP " _X. _X."
	BITMAP ". _X.#_0"
' CHECK-NEXT: ; 	BITMAP ". _X.#_0"
	BITMAP "0. _X. _"
' CHECK-NEXT: ; 	BITMAP "0. _X. _"
	BITMAP "_0. _0. "
' CHECK-NEXT: ; 	BITMAP "_0. _0. "
	BITMAP " _0. _0*"
' CHECK-NEXT: ; 	BITMAP " _0. _0*"
' CHECK-NEXT: DB $ff,$80,$41,$22,$14,$08,$00,$01
' Sixteen rows of 16: the left 8x16 half, then the right half.
	BITMAP ". _0. _0*#1X. _0"
' CHECK-NEXT: ; 	BITMAP ". _0. _0*#1X. _0"
	BITMAP "0. 10. 1X*#10. 1"
' CHECK-NEXT: ; 	BITMAP "0. 10. 1X*#10. 1"
	BITMAP "_0* _0* 1X*#_0* "
' CHECK-NEXT: ; 	BITMAP "_0* _0* 1X*#_0* "
	BITMAP " _X* _X*#1X* _X*"
' CHECK-NEXT: ; 	BITMAP " _X* _X*#1X* _X*"
	BITMAP ".#_0.#_0*#1X.#_0"
' CHECK-NEXT: ; 	BITMAP ".#_0.#_0*#1X.#_0"
	BITMAP "0* 10* 1X*#10* 1"
' CHECK-NEXT: ; 	BITMAP "0* 10* 1X*#10* 1"
	BITMAP "_X* _X* 1X*#_X* "
' CHECK-NEXT: ; 	BITMAP "_X* _X* 1X*#_X* "
	BITMAP " 1X* 1X*#1X* 1X*"
' CHECK-NEXT: ; 	BITMAP " 1X* 1X*#1X* 1X*"
	BITMAP "* _0* _0*#1X* _0"
' CHECK-NEXT: ; 	BITMAP "* _0* _0*#1X* _0"
	BITMAP "X. 1X. 1X*#1X. 1"
' CHECK-NEXT: ; 	BITMAP "X. 1X. 1X*#1X. 1"
	BITMAP "10* 10* 1X*#10* "
' CHECK-NEXT: ; 	BITMAP "10* 10* 1X*#10* "
	BITMAP "#_X*#_X*#1X*#_X*"
' CHECK-NEXT: ; 	BITMAP "#_X*#_X*#1X*#_X*"
	BITMAP "*#_0*#_0*#1X*#_0"
' CHECK-NEXT: ; 	BITMAP "*#_0*#_0*#1X*#_0"
	BITMAP "X* 1X* 1X*#1X* 1"
' CHECK-NEXT: ; 	BITMAP "X* 1X* 1X*#1X* 1"
	BITMAP "1X* 1X* 1X*#1X* "
' CHECK-NEXT: ; 	BITMAP "1X* 1X* 1X*#1X* "
	BITMAP "#1X*#1X*#1X*#1X*"
' CHECK-NEXT: ; 	BITMAP "#1X*#1X*#1X*#1X*"
' CHECK-NEXT: DB $00,$11,$22,$33,$44,$55,$66,$77
' CHECK-NEXT: DB $88,$99,$aa,$bb,$cc,$dd,$ee,$ff
' CHECK-NEXT: DB $f0,$f1,$f2,$f3,$f4,$f5,$f6,$f7
' CHECK-NEXT: DB $f8,$f9,$fa,$fb,$fc,$fd,$fe,$ff
' The group counter carries over from statement to statement.
	BITMAP "XXXXXXXX"
' CHECK-NEXT: ; 	BITMAP "XXXXXXXX"
	BITMAP "XXXXXXXX"
' CHECK-NEXT: ; 	BITMAP "XXXXXXXX"
	BITMAP "XXXXXXXX"
' CHECK-NEXT: ; 	BITMAP "XXXXXXXX"
	CLS
' CHECK-NEXT: ; 	CLS
' CHECK-NEXT: CALL cls
	BITMAP "........"
' CHECK-NEXT: ; 	BITMAP "........"
	BITMAP "........"
' CHECK-NEXT: ; 	BITMAP "........"
	BITMAP "........"
' CHECK-NEXT: ; 	BITMAP "........"
	BITMAP "........"
' CHECK-NEXT: ; 	BITMAP "........"
	BITMAP "........"
' CHECK-NEXT: ; 	BITMAP "........"
' CHECK-NEXT: DB $ff,$ff,$ff,$00,$00,$00,$00,$00
' CHECK-NEXT: ; {{.*}}
