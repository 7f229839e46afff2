	' A piece of music: Beethoven's Ode to Joy in three voices with drums,
	' played by the runtime's music player while the screen counts.
	CLS
	PRINT AT 32 * 2 + 6, "ODE TO JOY (BEETHOVEN)"
	PRINT AT 32 * 4 + 6, "PLAYING IN 3 VOICES"
	PLAY ode
loop:
	WAIT
	PRINT AT 32 * 6 + 6, "FRAME ", <.5>FRAME
	IF MUSIC.PLAYING THEN PRINT AT 32 * 8 + 6, "MUSIC ON " ELSE PRINT AT 32 * 8 + 6, "MUSIC OFF"
	GOTO loop
ode:
	DATA BYTE 12
	MUSIC E5Y, C4W, G3Z, M1
	MUSIC -, -, -, -
	MUSIC E5, -, -, M3
	MUSIC -, -, -, -
	MUSIC F5, E4, C3, M2
	MUSIC -, -, -, -
	MUSIC G5, -, -, M3
	MUSIC -, -, -, -
	MUSIC G5, G4, G3, M1
	MUSIC -, -, -, -
	MUSIC F5, -, -, M3
	MUSIC -, -, -, -
	MUSIC E5, B3, G2, M2
	MUSIC -, -, -, -
	MUSIC D5, -, -, M3
	MUSIC -, -, -, -
	MUSIC C5, A3, F3, M1
	MUSIC -, -, -, -
	MUSIC C5, -, -, M3
	MUSIC -, -, -, -
	MUSIC D5, C4, F3, M2
	MUSIC -, -, -, -
	MUSIC E5, -, -, M3
	MUSIC -, -, -, -
	MUSIC E5, G4, C3, M1
	MUSIC -, -, -, -
	MUSIC -, -, -, M3
	MUSIC D5, -, -, -
	MUSIC D5, G3, G2, M2
	MUSIC -, -, -, -
	MUSIC -, -, -, M3
	MUSIC -, -, -, -
	MUSIC S, S, S, -
	MUSIC -, -, -, -
	MUSIC REPEAT
