' Every message of the line loop, assignments, jumps and blocks, with its line number.
' RUN: rm -rf %t && mkdir -p %t && cd %t && cp %stub/*.asm . && not %brelvik %s out.asm 2> err.txt
' RUN: grep " at line " %t/err.txt | FileCheck %s --implicit-check-not=ERROR --implicit-check-not=Warning
' The output file is still written in full; the second ON FRAME GOSUB replaced the first.
' RUN: FileCheck --check-prefix=FILE %s < %t/out.asm
' FILE: frame_hook:
' FILE-NEXT: CALL brv_P1
' FILE: array_R: rb 10
X = 1 Y = 2
' CHECK: ERROR: Extra characters at line [[@LINE-1]] ({{.*}}errors.bas)
5 PRINT
' CHECK: ERROR: Extra characters at line [[@LINE-1]] (
L1: X = 1
L1: X = 2
' CHECK: ERROR: already defined 'L1' label at line [[@LINE-1]] (
PROCEDURE
' CHECK: ERROR: PROCEDURE without label in same line at line [[@LINE-1]] (
P1: PROCEDURE
P2: PROCEDURE
' CHECK: ERROR: starting PROCEDURE without ENDing previous PROCEDURE at line [[@LINE-1]] (
END
END
' CHECK: Warning: END without PROCEDURE at line [[@LINE-1]] (
INCLUDE "missing_file.bas
' CHECK: ERROR: missing quotes in INCLUDE at line [[@LINE-1]] (
' CHECK: ERROR: INCLUDE not successful at line [[@LINE-2]] (
INCLUDE missing_file.bas : X = 1
' CHECK: ERROR: INCLUDE not successful at line [[@LINE-1]] (
X = "abc
' CHECK: ERROR: unfinished string at line [[@LINE-1]] (
X = 1 : : Y = 2
' CHECK: ERROR: syntax error in statement at line [[@LINE-1]] (
FOR = 1 TO 2 : NEXT
' CHECK: ERROR: name required for assignment at line [[@LINE-1]] (
' Without a loop variable the rest of the line is skipped; the loop still pairs with NEXT.
NEXT
FOR I = 1
' CHECK: ERROR: missing TO in FOR at line [[@LINE-1]] (
NEXT
FOR I TO 3
' CHECK: ERROR: required '=' for assignment at line [[@LINE-1]] (
NEXT I
FOR AR(1) = 1 TO 3 : NEXT
' CHECK: ERROR: using array without previous DIM, autoassigning DIM(10) at line [[@LINE-1]] (
' CHECK: ERROR: FOR needs a simple variable at line [[@LINE-2]] (
NEXT
X
' CHECK: ERROR: required '=' for assignment at line [[@LINE-1]] (
L1 = 3
' CHECK: ERROR: variable name 'L1' already defined with other purpose at line [[@LINE-1]] (
R(0) = 1
' CHECK: ERROR: using array without previous DIM, autoassigning DIM(10) at line [[@LINE-1]] (
R(1 = 4
' CHECK: ERROR: missing right parenthesis in array access at line [[@LINE-1]] (
' CHECK: ERROR: required '=' for assignment at line [[@LINE-2]] (
GOTO
' CHECK: ERROR: bad syntax for GOTO at line [[@LINE-1]] (
GOSUB
' CHECK: ERROR: bad syntax for GOSUB at line [[@LINE-1]] (
ON X
' CHECK: ERROR: required GOTO or GOSUB after ON at line [[@LINE-1]] (
ON FRAME GOTO L1
' CHECK: ERROR: Bad syntax for ON FRAME GOSUB at line [[@LINE-1]] (
ON FRAME GOSUB
' CHECK: ERROR: Missing label for ON FRAME GOSUB at line [[@LINE-1]] (
ON FRAME GOSUB P1
' CHECK: ERROR: More than one ON FRAME GOSUB at line [[@LINE-1]] (
IF X
' CHECK: ERROR: missing THEN in IF at line [[@LINE-1]] (
ELSEIF X THEN
' CHECK: ERROR: ELSEIF without IF at line [[@LINE-1]] (
ELSE
' CHECK: ERROR: ELSE without IF at line [[@LINE-1]] (
END IF
' CHECK: ERROR: Bad nested END IF at line [[@LINE-1]] (
X = 1 : END
' CHECK: ERROR: wrong END at line [[@LINE-1]] (
NEXT
' CHECK: ERROR: NEXT without FOR at line [[@LINE-1]] (
WEND
' CHECK: ERROR: WEND without WHILE at line [[@LINE-1]] (
LOOP
' CHECK: ERROR: LOOP without DO at line [[@LINE-1]] (
EXIT FOR
' CHECK: ERROR: nowhere to EXIT at line [[@LINE-1]] (
WHILE X
ELSEIF X THEN
' CHECK: ERROR: bad nested ELSEIF at line [[@LINE-1]] (
ELSE
' CHECK: ERROR: bad nested ELSE at line [[@LINE-1]] (
END IF
' CHECK: ERROR: Bad nested END IF at line [[@LINE-1]] (
NEXT X
' CHECK: ERROR: bad nested NEXT at line [[@LINE-1]] (
LOOP
' CHECK: ERROR: bad nested LOOP at line [[@LINE-1]] (
EXIT FOR
' CHECK: ERROR: EXIT FOR without FOR at line [[@LINE-1]] (
EXIT DO
' CHECK: ERROR: EXIT DO without DO at line [[@LINE-1]] (
EXIT
' CHECK: ERROR: missing type of EXIT, WHILE/FOR/DO at line [[@LINE-1]] (
EXIT LOOP
' CHECK: ERROR: only supported EXIT WHILE/FOR/DO at line [[@LINE-1]] (
WEND
FOR I = 1 TO 2
WEND
' CHECK: ERROR: bad nested WEND at line [[@LINE-1]] (
EXIT WHILE
' CHECK: ERROR: EXIT WHILE without WHILE at line [[@LINE-1]] (
NEXT J
' CHECK: ERROR: bad nested NEXT at line [[@LINE-1]] (
' The mismatched NEXT still closed the loop.
NEXT
' CHECK: ERROR: NEXT without FOR at line [[@LINE-1]] (
IF X THEN
ELSE
ELSE
' CHECK: ERROR: more than one ELSE at line [[@LINE-1]] (
ELSEIF X THEN
' CHECK: ERROR: bad nested ELSEIF at line [[@LINE-1]] (
END IF
IF X THEN
ELSEIF X
' CHECK: ERROR: missing THEN in ELSEIF at line [[@LINE-1]] (
ELSE : Y = 1
' CHECK: ERROR: syntax error in statement at line [[@LINE-1]] (
END IF
DO
LOOP
' CHECK: ERROR: LOOP without condition at line [[@LINE-1]] (
' After the last line: the label of the bad ON FRAME line is used but never defined.
' CHECK: ERROR: undefined label 'L1' at line 62 (
