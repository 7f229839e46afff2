' RANDOM changes on every call and RANDOM(n) stays below n.
'! expect len(set(array('#R', 64))) >= 60
'! expect all(array('#R', 64)[i] != array('#R', 64)[i + 1] for i in range(63))
'! expect max(array('L', 64)) < 10 and len(set(array('L', 64))) >= 8
'! expect len({v & 1 for v in array('#R', 64)}) == 2 and len({v >> 15 for v in array('#R', 64)}) == 2
	DIM #R(64), L(64)
	FOR I = 0 TO 63
		#R(I) = RANDOM
		L(I) = RANDOM(10)
	NEXT I
