' Blocks, jumps and DEF FN running on the machine: each result is stored in
' a variable and compared with the same computation done here.
'! py import itertools
'! expect var('#SUM') == sum(range(1, 101))
'! expect var('#ST') == sum(range(100, 9, -7))
'! expect var('#W') == next(3 ** k for k in itertools.count() if 3 ** k >= 1000)
'! expect var('K') == 34 and var('K0') == 55
'! expect var('E') == next(i for i in range(1, 201) if i * i > 300)
'! expect array('G', 6) == [1, 2, 3, 3, 3, 9]
'! expect array('O', 5) == [10, 20, 30, 0, 0]
'! expect var('#DF') == (7 * 7 + 3) * 2
'! expect var('NW') == 3 and var('DN') == 4
'! expect var('DONE') == 42
'! expect array('F', 3) == [[10, 20, 30][2 - j] for j in range(3)] and var('RM') == 1
	DEF FN SQUAREPLUS(V) = (V * V + 3)
	#SUM = 0
	FOR I = 1 TO 100 : #SUM = #SUM + I : NEXT I
	#ST = 0
	FOR #J = 100 TO 10 STEP -7
		#ST = #ST + #J
	NEXT #J
	#W = 1
	WHILE #W < 1000 : #W = #W * 3 : WEND
	K = 0
	DO
		K = K + 5
	LOOP UNTIL K > 50
	K0 = K
	DO WHILE K > 40
		K = K - 7
	LOOP
	FOR I = 1 TO 200
		IF I * I > 300 THEN EXIT FOR
	NEXT I
	E = I
	DIM G(6), O(5)
	FOR I = 0 TO 5
		IF I = 0 THEN
			G(I) = 1
		ELSEIF I = 1 THEN
			G(I) = 2
		ELSEIF I < 5 THEN
			G(I) = 3
		ELSE
			G(I) = 9
		END IF
	NEXT I
	FOR I = 0 TO 4
		ON I GOSUB s10, s20, s30
	NEXT I
	#DF = SQUAREPLUS(7) * 2
	NW = 0
	WHILE 1
		NW = NW + 1
		IF NW = 3 THEN EXIT WHILE
	WEND
	DN = 0
	DO
		DN = DN + 1
		IF DN >= 4 THEN EXIT DO
	LOOP WHILE 1
	DIM F(3)
	RM = 1
	REM RM = 2 : this whole line is a remark
	FOR J = 0 TO 2
		ON 2 - J FAST GOSUB f10, f20, f30
	NEXT J
	ON 1 GOTO bad, good, bad
bad:
	DONE = 1
	GOTO finish
good:
	GOSUB set42
	GOTO finish
s10:	O(I) = 10 : RETURN
s20:	O(I) = 20 : RETURN
s30:	O(I) = 30 : RETURN
f10:	F(J) = 10 : RETURN
f20:	F(J) = 20 : RETURN
f30:	F(J) = 30 : RETURN
set42:	DONE = 42
	RETURN
finish:
