' The state a program finds at its first line, and FRAME and the frame hook
' counting every frame.
'! py GLYPHS = range(33, 128)
'! at 0.5
'! expect screen() == [''] * 24
'! expect [vdpreg(r) for r in (0, 2, 3, 4, 5, 6)] == [0x02, 0x06, 0xFF, 0x03, 0x36, 0x07]
'! expect vdpreg(1) & 0xE3 == 0xE2
'! expect all(vram(c * 8, 8) == vram(0x800 + c * 8, 8) == vram(0x1000 + c * 8, 8) for c in range(256))
'! expect all(vram(0x2000 + c * 8, 8) == vram(0x2800 + c * 8, 8) == vram(0x3000 + c * 8, 8) for c in range(256))
'! expect vram(32 * 8, 8) == bytes(8)
'! expect len(set(vram(c * 8, 8) for c in GLYPHS)) == len(GLYPHS)
'! expect all(any(vram(c * 8, 8)) for c in GLYPHS)
'! expect all(vpeek(0x2000 + 65 * 8 + i) >> 4 not in (0, vpeek(0x2000 + 65 * 8 + i) & 15) for i in range(8))
'! expect all(192 <= vpeek(0x1B00 + 4 * i) <= 0xD1 for i in range(32))
'! expect var('#F0') < 5 and var('N') == ntsc and var('#R') == 0
'! expect var('#C') == 0x1800
'! expect var('#T') >= var('#F0') + 10
'! at 1.5
'! py FRAMES = lambda: int(snap(1).s['frames']) - int(snap(0).s['frames'])
'! expect abs(FRAMES() - hz) <= 1
'! expect abs(snap(1).var('#F') - snap(0).var('#F') - FRAMES()) <= 1
'! expect abs(snap(1).var('#H') - snap(0).var('#H') - FRAMES()) <= 1
'! expect abs((snap(1).var('#F') - snap(1).var('#H')) - (snap(0).var('#F') - snap(0).var('#H'))) <= 1
'! expect not has_sn or [sn_volume(c) for c in range(4)] == [15] * 4
'! expect not has_ay or [psg(r) & 15 for r in (8, 9, 10)] == [0] * 3
	#F0 = FRAME
	N = NTSC
	#R = 1 : #C = 1
	ASM LD HL,(read_pointer)
	ASM LD (brv_#R),HL
	ASM LD HL,(cursor)
	ASM LD (brv_#C),HL
	ON FRAME GOSUB tick
	FOR I = 1 TO 10
		WAIT
	NEXT I
	#T = FRAME
loop:
	#F = FRAME
	GOTO loop

tick: PROCEDURE
	#H = #H + 1
	END
