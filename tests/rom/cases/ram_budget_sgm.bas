' A program that uses all the RAM the compiler allows (with the music
' player) keeps its variables while the frame interrupt, the frame hook,
' sprites and music use the stack.
'! machines: sgm
'! at 4.5
'! expect array('A', 23547) == [(i * 7 + 3) & 255 for i in range(23547)]
'! expect var('#H') > 60 and peek('music_playing') != 0 and var('OK') == 1
	DIM A(23547)
	FOR #I = 0 TO 23546
		A(#I) = #I * 7 + 3
	NEXT #I
	OK = 1
	FOR #I = 0 TO 31
		SPRITE #I, #I * 5, #I * 7, 0, 15
	NEXT #I
	ON FRAME GOSUB tick
	PLAY tune
stop:
	GOTO stop
tick: PROCEDURE
	#H = #H + 1
	END
tune:
	DATA BYTE 4
	MUSIC C4W, E4X, G4Y, M1
	MUSIC D4Z, F4, A4, M2
	MUSIC REPEAT
