' Edge cases the runtime defines: division and remainder by 0 give 65535
' and the dividend; DEFINE SPRITE stops at the end of the sprite pattern
' table ($3FFF) instead of wrapping onto the character patterns at $0000;
' DEFINE VRAM with a length of 0 writes nothing.
'! py DATA = bytes((i * 7 + 1) & 255 for i in range(160))
'! at 0.5
'! expect [var('#Q'), var('#R'), var('#Q8'), var('#R8')] == [65535, 1234, 65535, 200]
'! expect vram(0x3800 + 62 * 32, 64) == DATA[:64]
'! expect vram(0x0000, 256) == bytes(256) and vram(0x3800 + 61 * 32, 32) == bytes(32)
'! expect vpeek(0x1800 + 40) == 32 and var('FIN') == 1
	#A = 1234 : #Z = 0 : B = 200 : Z = 0
	#Q = #A / #Z
	#R = #A % #Z
	#Q8 = B / Z
	#R8 = B % Z
	DIM T(160)
	FOR I = 0 TO 159
		T(I) = I * 7 + 1
	NEXT I
	DEFINE SPRITE 62, 5, VARPTR T(0)
	DEFINE VRAM $1800 + 40, 0, VARPTR T(0)
	FIN = 1
hold:
	GOTO hold
