' SOUND given at once after a PLAY that hands channels back keeps the chip:
' PLAY NONE gives back all three tone channels, PLAY SIMPLE the third.
'! py PER = lambda s, c: s.ay_period(c) if has_ay else s.sn_period(c)
'! py VOL = lambda s, c: s.psg(8 + c) & 15 if has_ay else 15 - s.sn_volume(c)
'! at 0.6
'! at 0.8
'! expect var('STEP') == 1
'! expect all([PER(snap(i), c) for c in range(3)] == [300, 400, 500] for i in (0, 1))
'! expect all([VOL(snap(i), c) for c in range(3)] == [15, 12, 9] for i in (0, 1))
'! at 1.8
'! at 2.0
'! expect var('STEP') == 2
'! expect all(PER(snap(i), 2) == 700 and VOL(snap(i), 2) == 11 for i in (2, 3))
	PLAY FULL NO DRUMS
	PLAY tune
	FOR I = 1 TO 20 : WAIT : NEXT I
	PLAY NONE
	SOUND 0, 300, 15
	SOUND 1, 400, 12
	SOUND 2, 500, 9
	SOUND 5, 300, 15
	SOUND 6, 400, 12
	SOUND 7, 500, 9
	STEP = 1
	WHILE FRAME < 60 : WEND
	PLAY FULL NO DRUMS
	FOR I = 1 TO 20 : WAIT : NEXT I
	PLAY SIMPLE NO DRUMS
	SOUND 2, 700, 11
	SOUND 7, 700, 11
	STEP = 2
stop:
	GOTO stop
tune:
	DATA BYTE 4
	MUSIC C4, E4, G4
	MUSIC D4, F4, A4
	MUSIC REPEAT
