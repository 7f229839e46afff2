' FOR loops at the edge of ending, run on the machine: each counts its
' passes, and a loop still going after 1000 passes is left by EXIT FOR.
' The loops brelvik warns about are the ones that reach 1000; the others
' run as often as the same loop does here.
'! machines: coleco msx
'! py CAP = 1000
'! expect array('#N', 12) == [CAP, len(range(0, 255)), CAP, len(range(1, 255, 2)), CAP, len(range(10, 0, -1)), CAP, len(range(10, 0, -2)), CAP, 1, CAP, len(range(0, 65280, 256))]
'! expect array('#N', 13)[12] == len([v for v in range(250, 256, 10)] + list(range(4, 254, 10)))
'! expect var('DONE') == 1
	DIM #N(13)
	#C = 0 : FOR I = 0 TO 255 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(0) = #C
	#C = 0 : FOR I = 0 TO 254 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(1) = #C
	#C = 0 : FOR I = 0 TO 254 STEP 2 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(2) = #C
	#C = 0 : FOR I = 1 TO 254 STEP 2 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(3) = #C
	#C = 0 : FOR #I = 10 TO 0 STEP -1 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT #I : #N(4) = #C
	#C = 0 : FOR #I = 10 TO 1 STEP -1 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT #I : #N(5) = #C
	#C = 0 : FOR I = 9 TO 1 STEP -2 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(6) = #C
	#C = 0 : FOR I = 10 TO 1 STEP -2 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(7) = #C
	#C = 0 : FOR I = 5 TO 9 STEP 0 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(8) = #C
	#C = 0 : FOR I = 9 TO 5 STEP 0 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(9) = #C
	#C = 0 : FOR #W = 0 TO 65280 STEP 256 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT #W : #N(10) = #C
	#C = 0 : FOR #W = 0 TO 65279 STEP 256 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT #W : #N(11) = #C
	#C = 0 : FOR I = 250 TO 253 STEP 10 : #C = #C + 1 : IF #C = 1000 THEN EXIT FOR
	NEXT I : #N(12) = #C
	DONE = 1
stop:	GOTO stop
