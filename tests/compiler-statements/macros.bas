' DEF FN: expansion in expressions and as statements, arguments, recursion, string lengths.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
' RUN: cd %t && FileCheck %s --check-prefix=MSG --match-full-lines --implicit-check-not=ERROR: < err.txt
	B = 1
	DEF FN DOUBLE(X) = X + X
' CHECK:      ; 	DEF FN DOUBLE(X) = X + X
' CHECK-NEXT: ; {{.*}}
	A = DOUBLE(C)
' CHECK-NEXT: LD A,(brv_C)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: ADD A,B
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
' The same macro inside its own argument keeps expanding.
	A = DOUBLE(DOUBLE(2))
' CHECK-NEXT: LD A,8
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
' A macro used twice in another macro's text is no recursion; each use
' parses a whole expression, so this is 3 + 3 * (3 + 3).
	DEF FN QUAD(X) = DOUBLE(X) * DOUBLE(X)
	#Q = QUAD(3)
' CHECK-NEXT: ; 	#Q = QUAD(3)
' CHECK-NEXT: LD HL,21
' CHECK-NEXT: LD (brv_#Q),HL
' CHECK-NEXT: ; {{.*}}
' The expansion reads on into the rest of the expression.
	DEF FN F(X) = X + 1
	A = 2 * F(3) : A = F(3) * 2
' CHECK-NEXT: ; 	A = 2 * F(3) : A = F(3) * 2
' CHECK-NEXT: LD A,8
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
' Commas inside parentheses belong to the argument.
	DEF FN SUB2(A, B) = A - B
	#R = SUB2(SUB2(9, 2), 3)
' CHECK-NEXT: ; 	#R = SUB2(SUB2(9, 2), 3)
' CHECK-NEXT: LD HL,4
' CHECK-NEXT: LD (brv_#R),HL
' CHECK-NEXT: ; {{.*}}
' A parameter listed twice binds every use to the first.
	DEF FN TWICE(P, P) = P * 10 + P
	#R = TWICE(1, 2)
' CHECK-NEXT: ; 	#R = TWICE(1, 2)
' CHECK-NEXT: LD HL,11
' CHECK-NEXT: LD (brv_#R),HL
' CHECK-NEXT: ; {{.*}}
	DEF FN P32(A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21, A22, A23, A24, A25, A26, A27, A28, A29, A30, A31, A32) = A32 * 100 + A1
	#P = P32(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32)
' CHECK-NEXT: ; 	#P = P32({{.*}})
' CHECK-NEXT: LD HL,3201
' CHECK-NEXT: LD (brv_#P),HL
' CHECK-NEXT: ; {{.*}}
	DEF FN P33(A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21, A22, A23, A24, A25, A26, A27, A28, A29, A30, A31, A32, A33) = 1
' MSG: ERROR: More than 32 arguments in DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: missing = in DEF FN at line [[@LINE-2]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-3]] ({{.*}})
' CHECK-NEXT: ; {{.*}}
' Statement form: the expansion is compiled as statements.
	DEF FN CLEAR = CLS
	CLEAR : PRINT 1
' CHECK-NEXT: ; 	CLEAR : PRINT 1
' CHECK-NEXT: CALL cls
' CHECK-NEXT: LD HL,1
' CHECK-NEXT: CALL print_number
' CHECK-NEXT: ; {{.*}}
' A string replayed from a macro keeps its own length, zero bytes included.
	DEF FN GREET = PRINT "A\0B"
	GREET
' CHECK-NEXT: ; 	GREET
' CHECK-NEXT: LD HL,qz1
' CHECK-NEXT: LD A,3
' CHECK-NEXT: CALL print_string
' CHECK-NEXT: JP qz2
' CHECK-NEXT: qz1:
' CHECK-NEXT: DB $41,$00,$42
' CHECK-NEXT: qz2:
' CHECK-NEXT: ; {{.*}}
' A macro used as a PRINT item is expanded by the expression parser: a string
' there is the number of its first byte.
	DEF FN WORD = "HELLO"
	PRINT WORD
' CHECK-NEXT: ; 	PRINT WORD
' CHECK-NEXT: LD HL,72
' CHECK-NEXT: CALL print_number
' CHECK-NEXT: ; {{.*}}
	DEF FN SIZE = LEN("A\0BCD")
	#L = SIZE
' CHECK-NEXT: ; 	#L = SIZE
' CHECK-NEXT: LD HL,5
' CHECK-NEXT: LD (brv_#L),HL
' CHECK-NEXT: ; {{.*}}
' Recursion, direct or through another macro, is reported and yields 0.
	DEF FN SELF = SELF + 1
	A = SELF
' MSG: ERROR: Recursion in FN name at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: ; 	A = SELF
' CHECK-NEXT: LD A,1
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
	DEF FN PING = PONG
	DEF FN PONG = PING
	A = PING
' MSG: ERROR: Recursion in FN name at line [[@LINE-1]] ({{.*}})
' CHECK:      ; 	A = PING
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
	DEF FN S1 = S2
	DEF FN S2 = PRINT 1 : S1
	S1 : CLS
' MSG: ERROR: Recursion in FN name at line [[@LINE-1]] ({{.*}})
' CHECK:      ; 	S1 : CLS
' CHECK-NEXT: LD HL,1
' CHECK-NEXT: CALL print_number
' CHECK-NEXT: CALL cls
' CHECK-NEXT: ; {{.*}}
' After a failed use the macro expands normally again.
	A = F
' MSG: ERROR: missing left parenthesis in call to FN at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
	A = F(1)
' CHECK-NEXT: LD A,2
' CHECK-NEXT: LD (brv_A),A
' CHECK-NEXT: ; {{.*}}
	A = F(1, 2)
' MSG: ERROR: syntax error in call to FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	A = F(
' MSG: ERROR: syntax error in call to FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: bad syntax por expression at line [[@LINE-2]] ({{.*}})
' Definition errors.
	DEF FN CLEAR = 1
' MSG: ERROR: DEF FN name already defined at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' The first definition stays.
	CLEAR
' CHECK:      ; 	CLEAR
' CHECK-NEXT: CALL cls
	DEF FN BAD = 1 ! 2
' MSG: ERROR: bad syntax inside DEF FN replacement text at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DEF X
' MSG: ERROR: syntax error for DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DEF FN 5
' MSG: ERROR: missing function name for DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DEF FN Q(1) = 2
' MSG: ERROR: syntax error in argument list for DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: missing = in DEF FN at line [[@LINE-2]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-3]] ({{.*}})
	DEF FN R(A B) = 2
' MSG: ERROR: syntax error in argument list for DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: missing = in DEF FN at line [[@LINE-2]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-3]] ({{.*}})
	DEF FN T 5
' MSG: ERROR: missing = in DEF FN at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' A use whose "(" comes from the macro's own text is recursion too, even when its
' name comes from an argument. It stands last: the tokens left over after the
' failure stay pending for the lines after it.
' MSG: ERROR: Recursion in FN name at line [[@LINE+6]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE+5]] ({{.*}})
' CHECK:      ; 	A = W(W)
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_A),A
	DEF FN W(X) = X(X)
	A = W(W)
