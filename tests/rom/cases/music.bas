' PLAY and MUSIC: the player changing the sound registers row by row,
' drums, STOP, REPEAT, PLAY OFF, MUSIC.PLAYING and the PLAY modes.
'! py P = lambda n: round(3579545 / 32 / (440 * 2 ** ((n - 34) / 12)))
'! py C4, D4, E4, F4, G4, A4, B4 = 25, 27, 29, 30, 32, 34, 36
'! py PERIODS = lambda s: [s.ay_period(c) if has_ay else s.sn_period(c) for c in range(3)]
'! py NEAR = lambda got, notes: all(abs(g - P(n)) <= 1 for g, n in zip(got, notes))
'! py SOUNDING = lambda s, c: (s.psg(8 + c) & 15) > 0 if has_ay else s.sn_volume(c) < 15
'! py SILENT = lambda s: not any(SOUNDING(s, c) for c in range(3))
'! at 0.12
'! expect NEAR(PERIODS(snap(0)), [C4, E4, G4]) and all(SOUNDING(snap(0), c) for c in range(3))
'! expect var('P1') != 0
'! at 0.27
'! expect hz != 60 or ((psg(7) & 0x38) != 0x38 if has_ay else sn_volume(3) < 15)
'! at 0.32
'! expect hz != 50 or ((psg(7) & 0x38) != 0x38 if has_ay else sn_volume(3) < 15)
'! at 0.4
'! expect NEAR(PERIODS(snap(3)), [D4, F4, A4])
'! at 0.65
'! expect NEAR(PERIODS(snap(4)), [E4, G4, B4])
'! at 1.15
'! expect var('P2') == 1 and peek('music_playing') == 0
'! expect SILENT(snap(5))
'! at 2.5
'! expect peek('music_playing') != 0
'! expect NEAR(PERIODS(snap(6))[:1], [C4]) or NEAR(PERIODS(snap(6))[:1], [D4])
'! at 3.5
'! expect peek('music_playing') == 0 and SILENT(snap(7))
'! expect [var('M%d' % i) for i in range(1, 6)] == [3, 2, 5, 4, 0]
	M1 = 9 : M2 = 9 : M3 = 9 : M4 = 9 : M5 = 9
	IF NTSC THEN #N = 60 ELSE #N = 50
	PLAY tune
	P1 = MUSIC.PLAYING
	WHILE MUSIC.PLAYING : WEND
	P2 = 1
	WHILE FRAME < #N + #N / 5 : WEND
	PLAY looped
	WHILE FRAME < #N * 3 : WEND
	PLAY OFF
	FOR I = 1 TO 5 : WAIT : NEXT I
	PLAY SIMPLE
	ASM LD A,(music_mode)
	ASM LD (brv_M1),A
	PLAY SIMPLE NO DRUMS
	ASM LD A,(music_mode)
	ASM LD (brv_M2),A
	PLAY FULL
	ASM LD A,(music_mode)
	ASM LD (brv_M3),A
	PLAY FULL NO DRUMS
	ASM LD A,(music_mode)
	ASM LD (brv_M4),A
	PLAY NONE
	ASM LD A,(music_mode)
	ASM LD (brv_M5),A
	GOTO done
tune:
	DATA BYTE 15
	MUSIC C4, E4, G4, -
	MUSIC D4, F4, A4, M1
	MUSIC E4, G4, B4, -
	MUSIC STOP
looped:
	DATA BYTE 15
	MUSIC C4W, E4X, G4Y, M2
	MUSIC D4Z, F4, A4, M3
	MUSIC REPEAT
done:
