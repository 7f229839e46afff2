' PLAY SIMPLE NO DRUMS leaves the third tone channel to SOUND while the music
' plays the first two; PLAY FULL takes all three; after PLAY NONE (and the
' frame in which the player gives its channels back) the chip is SOUND's.
'! py P = lambda n: round(3579545 / 32 / (440 * 2 ** ((n - 34) / 12)))
'! py NOTE = lambda got, notes: any(abs(got - P(n)) <= 1 for n in notes)
'! py PER = lambda s, c: s.ay_period(c) if has_ay else s.sn_period(c)
'! py VOL3 = lambda s: s.psg(10) & 15 if has_ay else 15 - s.sn_volume(2)
'! at 0.5
'! at 0.8
'! expect all(NOTE(PER(snap(i), 0), [25, 27]) and NOTE(PER(snap(i), 1), [29, 30]) for i in (0, 1))
'! expect all(PER(snap(i), 2) == 1000 and VOL3(snap(i)) == 15 for i in (0, 1))
'! at 1.6
'! at 1.9
'! expect all(NOTE(PER(snap(i), 2), [32, 34]) for i in (2, 3))
'! at 2.6
'! at 3.0
'! expect PER(snap(4), 0) == PER(snap(5), 0) == 300 and VOL3(snap(5)) == 15
	IF NTSC THEN #N = 60 ELSE #N = 50
	PLAY SIMPLE NO DRUMS
	PLAY tune
	SOUND 2, 1000, 15
	SOUND 7, 1000, 15
	WHILE FRAME < #N : WEND
	PLAY FULL NO DRUMS
	WHILE FRAME < #N * 2 : WEND
	PLAY NONE
	WAIT
	WAIT
	SOUND 0, 300, 15
	SOUND 5, 300, 15
	SOUND 2,, 15
	SOUND 7,, 15
stop:
	GOTO stop
tune:
	DATA BYTE 9
	MUSIC C4, E4, G4, M1
	MUSIC D4, F4, A4, M2
	MUSIC REPEAT
