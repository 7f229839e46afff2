' 16-bit multiply, divide, remainder, ABS and SGN on a table of operands,
' results stored in arrays and read back.
'! py PAIRS = [(0, 0), (1, 65535), (255, 257), (12345, 6789), (65535, 65535), (40000, 3), (7, 65535), (65535, 1), (1000, 7), (32768, 2), (65534, 255), (3, 40000)]
'! py N = len(PAIRS)
'! expect array('#M', N) == [a * b % 65536 for a, b in PAIRS]
'! expect array('#Q', N)[1:] == [a // b for a, b in PAIRS[1:]]
'! expect array('#R', N)[1:] == [a % b for a, b in PAIRS[1:]]
'! expect var('D') == 1
'! py S = lambda v: v - 65536 if v >= 32768 else v
'! expect array('#A', N) == [abs(S(a)) % 65536 for a, b in PAIRS]
'! expect array('#S', N) == [(1 if S(a) > 0 else 65535 if S(a) < 0 else 0) for a, b in PAIRS]
	DIM #X(12), #Y(12), #M(12), #Q(12), #R(12), #A(12), #S(12)
	RESTORE operands
	FOR I = 0 TO 11
		READ #X(I), #Y(I)
	NEXT I
	FOR I = 0 TO 11
		#M(I) = #X(I) * #Y(I)
		#Q(I) = #X(I) / #Y(I)
		#R(I) = #X(I) % #Y(I)
		#A(I) = ABS(#X(I))
		#S(I) = SGN(#X(I))
	NEXT I
	D = 1
	GOTO done
operands:
	DATA 0, 0, 1, 65535, 255, 257, 12345, 6789, 65535, 65535, 40000, 3
	DATA 7, 65535, 65535, 1, 1000, 7, 32768, 2, 65534, 255, 3, 40000
done:
