' On the AY-3-8910, PLAY SIMPLE sends the drums' noise through channel B, so
' channel C keeps what SOUND set while the piece and its drums play; PLAY FULL
' drums on channel C. Every row starts a drum, so one always sounds.
'! machines: msx msxjp sgm
'! py C_SOUND = lambda s: s.ay_period(2) == 700 and s.psg(10) & 31 == 11 and s.psg(7) & 0x24 == 0x20
'! at 0.5
'! at 0.62
'! at 0.74
'! expect var('STEP') == 1
'! expect all(C_SOUND(snap(i)) and snap(i).psg(7) & 0x1b == 0x08 for i in (0, 1, 2))
'! expect all(snap(i).psg(9) & 31 >= 8 for i in (0, 1, 2))
'! at 1.5
'! at 1.62
'! expect var('STEP') == 2
'! expect all(snap(i).psg(7) & 0x3f == 0x18 for i in (3, 4))
'! at 2.5
'! expect var('STEP') == 3 and peek('music_playing') == 0
'! expect C_SOUND(snap(5)) and psg(7) & 0x10 and psg(9) & 31 == 0
	PLAY SIMPLE
	PLAY tune
	SOUND 9,, $B8
	SOUND 7, 700, 11
	STEP = 1
	WHILE FRAME < 60 : WEND
	PLAY FULL
	STEP = 2
	WHILE FRAME < 100 : WEND
	PLAY SIMPLE
	SOUND 9,, $B8
	SOUND 7, 700, 11
	PLAY tune2
	STEP = 3
stop:
	GOTO stop
tune:
	DATA BYTE 4
	MUSIC C4, E4, -, M1
	MUSIC D4, F4, -, M2
	MUSIC REPEAT
tune2:
	DATA BYTE 4
	MUSIC C4, E4, -, M1
	MUSIC D4, F4, -, M2
	MUSIC STOP
