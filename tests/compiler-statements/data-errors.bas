' Every message of the data and memory statements, with the code still written.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: cd %t && FileCheck %s --match-full-lines --implicit-check-not=ERROR: < err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --check-prefix=OUT --match-full-lines
TABLE:
	V = 1
	DIM 5
' CHECK: ERROR: missing name in DIM at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DIM C(V)
' CHECK: ERROR: not a constant expression in DIM at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DIM D(3
' CHECK: ERROR: missing right parenthesis in DIM at line [[@LINE-1]] ({{.*}})
	DIM E, F(2)
' CHECK: ERROR: missing left parenthesis in DIM at line [[@LINE-1]] ({{.*}})
	DIM D(4)
' CHECK: ERROR: array already defined at line [[@LINE-1]] ({{.*}})
	CONST 5
' CHECK: ERROR: name required for constant assignment at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	CONST MAX = 1
	CONST MAX = 2 : CONST K = V : CONST L 5
' CHECK: ERROR: constant redefined at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: not a constant expression in CONST at line [[@LINE-2]] ({{.*}})
' CHECK: ERROR: required '=' for constant assignment at line [[@LINE-3]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-4]] ({{.*}})
' The redefined constant takes the new value.
	W = MAX
' OUT:      ; 	W = MAX
' OUT-NEXT: LD A,2
	DATA V, 7
' CHECK: ERROR: not a constant expression in CONST at line [[@LINE-1]] ({{.*}})
' OUT:      ; 	DATA V, 7
' OUT-NEXT: DW $0000
' OUT-NEXT: DW $0007
	DATA BYTE V
' CHECK: ERROR: not a constant expression in CONST at line [[@LINE-1]] ({{.*}})
' OUT-NEXT: ; 	DATA BYTE V
' OUT-NEXT: DB $00
	DATA VARPTR 5
' CHECK: ERROR: missing variable name for VARPTR at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	DATA VARPTR V(1), VARPTR TABLE(V), VARPTR TABLE(1
' CHECK: ERROR: using array but not defined at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: not a constant expression in array access at line [[@LINE-2]] ({{.*}})
' CHECK: ERROR: missing right parenthesis in array access at line [[@LINE-3]] ({{.*}})
' OUT:      ; 	DATA VARPTR V(1), VARPTR TABLE(V), VARPTR TABLE(1
' OUT-NEXT: DW brv_V+1
' OUT-NEXT: DW brv_TABLE+0
' OUT-NEXT: DW brv_TABLE+1
	DATA VARPTR MAX, VARPTR TABLE
' CHECK: ERROR: constants doesn't have address for VARPTR at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: variable name 'TABLE' already defined with other purpose at line [[@LINE-2]] ({{.*}})
' OUT-NEXT: ; 	DATA VARPTR MAX, VARPTR TABLE
' OUT-NEXT: DW brv_TABLE
	RESTORE 5
' CHECK: ERROR: bad syntax for RESTORE at line [[@LINE-1]] ({{.*}})
' CHECK: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
	POKE 1 2
' CHECK: ERROR: missing comma in POKE at line [[@LINE-1]] ({{.*}})
	OUT 1 2
' CHECK: ERROR: missing comma in OUT at line [[@LINE-1]] ({{.*}})
	CALL 5
' CHECK: ERROR: missing function name in CALL at line [[@LINE-1]] ({{.*}})
' An array whose count is missing gets the automatic size.
' OUT-DAG: array_E:	rb 10
' OUT-DAG: array_F:	rb 2
' OUT-DAG: array_D:	rb 3
