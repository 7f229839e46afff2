' DEF FN names in expressions: the expansion is read on into the rest of the
' expression; a failed expansion gives the 8-bit constant 0.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: FileCheck %s --check-prefix=ERR --implicit-check-not=ERROR < %t/err.txt
' RUN: grep -v "^.; '" %t/out.asm | FileCheck %s --match-full-lines
	DEF FN DOUBLE(X) = X + X
	DEF FN F(X) = X + 1
	DEF FN G(X) = X
	DEF FN AREA(W, H) = W * H
	DEF FN LOOPY = LOOPY + 1
A = DOUBLE(3) : A = 2 * F(3) : A = F(3) * 2
' CHECK:      ; A = DOUBLE(3) : A = 2 * F(3) : A = F(3) * 2
' CHECK-NEXT: LD A,6
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: LD A,8
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (brv_A),A
#B = AREA(#C, 8) : A = DOUBLE(DOUBLE(2))
' CHECK-NEXT: ; #B = AREA(#C, 8) : A = DOUBLE(DOUBLE(2))
' CHECK-NEXT: LD HL,(brv_#C)
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: ADD HL,HL
' CHECK-NEXT: LD (brv_#B),HL
' CHECK-NEXT: LD A,8
' CHECK-NEXT: LD (brv_A),A
A = G + 1.
' ERR: ERROR: missing left parenthesis in call to FN at line [[@LINE-1]]
' CHECK-NEXT: ; A = G + 1.
' CHECK-NEXT: LD A,1
' CHECK-NEXT: LD (brv_A),A
A = G(7) : A = LOOPY
' ERR-NEXT: ERROR: Recursion in FN {{.*}} at line [[@LINE-1]]
' CHECK-NEXT: ; A = G(7) : A = LOOPY
' CHECK-NEXT: LD A,7
' CHECK-NEXT: LD (brv_A),A
' The outer use expands once; the inner one fails and gives 0, so LOOPY is 0 + 1.
' CHECK-NEXT: LD A,1
' CHECK-NEXT: LD (brv_A),A
	DEF FN W(X) = X(X)
A = W(W)
' ERR-NEXT: ERROR: Recursion in FN {{.*}} at line [[@LINE-1]]
' ERR-NEXT: ERROR: Extra characters at line [[@LINE-2]]
' The tokens the failed use left unread do not reach the next line.
B = 7
' CHECK:      ; B = 7
' CHECK-NEXT: LD A,7
' CHECK-NEXT: LD (brv_B),A
