	' The tune PLAY starts in game.bas: a line of four notes a row, here
	' two voices and a drum, at 10 frames a row, repeating.
tune:
	DATA BYTE 10
	MUSIC C4, C3, -, M1
	MUSIC E4, -, -, M2
	MUSIC G4, G2, -, M1
	MUSIC E4, -, -, M2
	MUSIC F4, F2, -, M1
	MUSIC A4, -, -, M2
	MUSIC G4, G2, -, M1
	MUSIC -, -, -, M2
	MUSIC REPEAT
