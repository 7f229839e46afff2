' A tune whose rows lie in a switched bank plays through while the program
' runs code and reads data in another bank: PLAY is given in the fixed bank
' with a third bank selected, and the frame handler puts the program's bank
' back after every row it reads; after REPEAT it plays on.
'! machines: coleco sgm sg1000 msx
'! py P = lambda n: round(3579545 / 32 / (440 * 2 ** ((n - 34) / 12)))
'! py PER = lambda s: s.ay_period(0) if has_ay else s.sn_period(0)
'! py ROW = lambda s: (s.peek16('music_ptr') - label('brv_tune') - 1) // 4
'! rom image.find(bytes([5, 25, 0, 0, 0, 26])) // 16384 == (1 if coleco else 2)
'! at 0.5
'! at 0.7
'! at 0.9
'! expect all(PER(snap(i)) in [P(n) for n in range(27, 37)] for i in (0, 1, 2))
'! expect len({PER(snap(i)) for i in (0, 1, 2)}) == 3
'! expect all(2 <= ROW(snap(i)) <= 12 for i in (0, 1, 2))
'! at 1.7
'! expect PER(snap(3)) in [P(n) for n in range(25, 37)] and peek('music_playing') != 0
'! expect snap(2).var('#IN3') != snap(3).var('#IN3') and var('BAD') == 0
	BANK ROM 128
	BANK SELECT 1
	PLAY tune
	BANK SELECT 3
	GOSUB spin
stop:	GOTO stop
	BANK 2
tune:
	DATA BYTE 5
	MUSIC C4
	MUSIC C4#
	MUSIC D4
	MUSIC D4#
	MUSIC E4
	MUSIC F4
	MUSIC F4#
	MUSIC G4
	MUSIC G4#
	MUSIC A4
	MUSIC A4#
	MUSIC B4
	MUSIC REPEAT
	BANK 3
spin:
	#IN3 = #IN3 + 1
	IF mark(0) <> 3 THEN BAD = BAD + 1
	GOTO spin
mark:
	DATA BYTE 3
	BANK 7
	DATA BYTE 7
