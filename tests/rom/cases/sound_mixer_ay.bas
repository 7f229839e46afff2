' Every AY-3-8910 tone channel that the music player leaves free sounds as
' soon as SOUND gives it a volume: at start, under PLAY SIMPLE (channel C),
' after PLAY FULL hands channel C back while its drum plays (its noise goes
' off), and after PLAY NONE. On MSX the mixer keeps I/O port A an input and
' port B an output throughout.
'! machines: msx msxjp sgm
'! py TONES = lambda s, chans: all(s.psg(7) & (1 << c) == 0 for c in chans)
'! py NOISE_OFF = lambda s, chans: all(s.psg(7) & (8 << c) for c in chans)
'! py PORTS = lambda s: not msx or s.psg(7) & 0xC0 == 0x80
'! py SOUNDS = lambda s, c, per, vol: TONES(s, [c]) and NOISE_OFF(s, [c]) and s.ay_period(c) == per and s.psg(8 + c) & 31 == vol
'! at 0.4
'! expect var('STEP') == 1 and psg(7) & 0x3F == 0x38 and PORTS(snap(0))
'! expect SOUNDS(snap(0), 2, 200, 15)
'! at 1.2
'! expect var('STEP') == 2 and SOUNDS(snap(1), 2, 300, 12) and TONES(snap(1), [0, 1]) and PORTS(snap(1))
'! at 2.2
'! expect var('STEP') == 3 and SOUNDS(snap(2), 2, 400, 13) and PORTS(snap(2))
'! at 3.2
'! expect var('STEP') == 4 and SOUNDS(snap(3), 0, 500, 10) and SOUNDS(snap(3), 1, 600, 11) and PORTS(snap(3))
	SOUND 7, 200, 15
	STEP = 1
	WHILE FRAME < 50 : WEND
	PLAY SIMPLE
	PLAY tune
	SOUND 7, 300, 12
	STEP = 2
	WHILE FRAME < 75 : WEND
	PLAY FULL
	WHILE FRAME < 100 : WEND
	PLAY SIMPLE
	SOUND 7, 400, 13
	STEP = 3
	WHILE FRAME < 150 : WEND
	PLAY NONE
	SOUND 5, 500, 10
	SOUND 6, 600, 11
	STEP = 4
stop:
	GOTO stop
' Every row starts a drum, so one always sounds.
tune:
	DATA BYTE 4
	MUSIC C4, E4, G4, M1
	MUSIC D4, F4, A4, M2
	MUSIC REPEAT
