' Every message of expressions, each on its own line; parsing goes on after each.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: FileCheck %s --check-prefix=ERR --implicit-check-not=ERROR < %t/err.txt
' RUN: grep -v "^.; '" %t/out.asm | FileCheck %s --match-full-lines
	CONST LIMIT = 5
	DIM A(4)
main:
X = (Y + 1
' ERR: ERROR: missing right parenthesis at line [[@LINE-1]] ({{.*}}errors.bas)
' The rest of the expression is still compiled.
' CHECK:      ; X = (Y + 1
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: INC A
' CHECK-NEXT: LD (brv_X),A
X = ""
' ERR-NEXT: ERROR: empty string at line [[@LINE-1]]
' CHECK-NEXT: ; X = ""
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_X),A
X = Y +
' ERR-NEXT: ERROR: bad syntax por expression at line [[@LINE-1]]
' A missing right parenthesis of a function takes the token in its place,
' so each such case ends its line.
X = PEEK[5) : X = PEEK(5
' ERR-NEXT: ERROR: missing left parenthesis in PEEK at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in PEEK at line [[@LINE-2]]
X = INP[5) : X = INP(5
' ERR-NEXT: ERROR: missing left parenthesis in INP at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in INP at line [[@LINE-2]]
X = VPEEK[5) : X = VPEEK(5
' ERR-NEXT: ERROR: missing left parenthesis in VPEEK at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in VPEEK at line [[@LINE-2]]
#X = ABS[5) : #X = ABS(5
' ERR-NEXT: ERROR: missing left parenthesis in ABS at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in ABS at line [[@LINE-2]]
#X = SGN[5) : #X = SGN(5
' ERR-NEXT: ERROR: missing left parenthesis in SGN at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in SGN at line [[@LINE-2]]
#X = LEN "AB") : #X = LEN("AB" : #X = LEN() : #X = RANDOM(6
' ERR-NEXT: ERROR: missing left parenthesis in LEN at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in LEN at line [[@LINE-2]]
' ERR-NEXT: ERROR: missing string inside LEN at line [[@LINE-3]]
' ERR-NEXT: ERROR: missing right parenthesis in RANDOM at line [[@LINE-4]]
#X = POS 0) : #X = POS(0
' ERR-NEXT: ERROR: missing left parenthesis in POS at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing right parenthesis in POS at line [[@LINE-2]]
X = CONT. : X = CONT1. : X = CONT2.FIRE
' ERR-NEXT: ERROR: CONT syntax error at line [[@LINE-1]]
' ERR-NEXT: ERROR: CONT1 syntax error at line [[@LINE-2]]
' ERR-NEXT: ERROR: CONT2 syntax error at line [[@LINE-3]]
X = MUSIC : X = MUSIC.STOP
' ERR-NEXT: ERROR: missing period in MUSIC at line [[@LINE-1]]
' ERR-NEXT: ERROR: only allowed MUSIC.PLAYING at line [[@LINE-2]]
' STOP is left for the line loop.
' ERR-NEXT: ERROR: Extra characters at line [[@LINE-4]]
X = MAIN + 1
' ERR-NEXT: ERROR: variable name 'MAIN' already defined with other purpose at line [[@LINE-1]]
V = 1 : X = V(1)
' ERR-NEXT: ERROR: using array but not defined at line [[@LINE-1]]
X = A(1
' ERR-NEXT: ERROR: missing right parenthesis in array access at line [[@LINE-1]]
#X = VARPTR : #X = VARPTR LIMIT
' ERR-NEXT: ERROR: missing variable name for VARPTR at line [[@LINE-1]]
' ERR-NEXT: ERROR: constants doesn't have address for VARPTR at line [[@LINE-2]]
#X = USR F(1 : #X = USR
' ERR-NEXT: ERROR: missing right parenthesis at line [[@LINE-1]]
' ERR-NEXT: ERROR: missing function name in USR at line [[@LINE-2]]
CALL 5
' ERR-NEXT: ERROR: missing function name in CALL at line [[@LINE-1]]
