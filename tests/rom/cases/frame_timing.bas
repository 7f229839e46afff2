' Frames that fall inside nmi_off/nmi_on brackets are not lost (long VRAM
' copies run back to back), and a frame hook longer than a frame is not
' entered again while it runs: FRAME keeps counting every frame.
'! py FRAMES = lambda a, b: int(snap(b).s['frames']) - int(snap(a).s['frames'])
'! at 0.3
'! at 1.3
'! expect abs(snap(1).peek16('frame') - snap(0).peek16('frame') - FRAMES(0, 1)) <= 1
'! expect snap(1).var('#C') - snap(0).var('#C') >= 10
'! expect abs(snap(1).var('#H') - snap(0).var('#H') - FRAMES(0, 1)) <= 1
'! at 1.6
'! at 2.6
'! expect var('DEEP') == 1
'! expect abs(snap(3).peek16('frame') - snap(2).peek16('frame') - FRAMES(2, 3)) <= 1
'! expect 0 < snap(3).var('#L') - snap(2).var('#L') < FRAMES(2, 3)
	ON FRAME GOSUB tick
	IF NTSC THEN #N = 60 ELSE #N = 50
	WHILE FRAME < #N * 3 / 2
		DEFINE VRAM $0000, 4096, tick
		#C = #C + 1
	WEND
	SLOW = 1
loop:
	GOTO loop
tick: PROCEDURE
	#H = #H + 1
	IF SLOW = 0 THEN RETURN
	D = D + 1
	IF D > DEEP THEN DEEP = D
	#L = #L + 1
	FOR #I = 1 TO 1500 : NEXT #I
	D = D - 1
	END
