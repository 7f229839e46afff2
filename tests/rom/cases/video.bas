' MODE 0, 1 and 2, DEFINE CHAR/COLOR/VRAM, VPOKE, VPEEK, BORDER, SCREEN
' ENABLE/DISABLE and SCREEN copies, one step every half second.
'! py CH = bytes([0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x00, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8])
'! py CO = bytes([0xF1, 0xE1, 0xD1, 0xC1, 0xB1, 0xA1, 0x91, 0x81, 0x71, 0x61, 0x51, 0x41, 0x31, 0x21, 0x1F, 0x4F])
'! py FONT = lambda s: s.vram(32 * 8, 96 * 8)
'! at 0.4
'! expect all(vram(base + 128 * 8, 16) == CH for base in (0, 0x800, 0x1000))
'! expect all(vram(base + 128 * 8, 16) == CO for base in (0x2000, 0x2800, 0x3000))
'! expect vpeek(0x1800 + 5) == 0x80 and var('VP') == 0x80
'! expect vdpreg(7) & 15 == 4
'! at 0.9
'! expect [vdpreg(r) for r in (0, 3, 4)] == [0x02, 0xFF, 0x03] and vdpreg(1) & 0x40
'! expect vram(0x1800, 768) == bytes(range(256)) * 3
'! expect vram(0, 8) == CH[:8] and vram(8, 0x1800 - 8) == bytes(0x1800 - 8)
'! expect vram(0x2000, 0x1800) == bytes(0x1800)
'! at 1.4
'! expect [vdpreg(r) for r in (0, 3, 4)] == [0x00, 0x80, 0x00]
'! expect FONT(snap(2)) == FONT(snap(0))
'! expect vram(0x2004, 2) == CO[:2]
'! expect vram(0x1800, 768) == b' ' * 768
'! at 1.9
'! expect [vdpreg(r) for r in (0, 3, 4)] == [0x02, 0xFF, 0x03]
'! expect vdpreg(1) & 0x40 == 0
'! expect FONT(snap(3)) == FONT(snap(0)) and vram(0x800 + 256, 768) == FONT(snap(0))
'! at 2.4
'! expect vdpreg(1) & 0x40
'! expect line(0) == "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" and line(23) == "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"
'! at 2.9
'! expect [name(32 * (10 + r) + 4, 6) for r in range(3)] == ["abcdef", "ghijkl", "mnopqr"]
'! expect all(name(32 * (10 + r) + 3, 1) == name(32 * (10 + r) + 10, 1) == ' ' for r in range(3))
'! expect sum(1 for r in range(24) if line(r)) == 5
'! expect [name(32 * (15 + r) + 20, 3) for r in range(2)] == ["cde", "klm"]
	DIM SC(768)
	IF NTSC THEN #N = 30 ELSE #N = 25
	#PH = 0
	DEFINE CHAR 128, 2, chars
	DEFINE COLOR 128, 2, colours
	VPOKE $1805, 128
	VP = VPEEK($1805)
	BORDER 4
	GOSUB next_phase
	MODE 1
	DEFINE VRAM 0, 8, chars
	GOSUB next_phase
	MODE 2
	DEFINE COLOR 4, 2, colours
	GOSUB next_phase
	MODE 0
	SCREEN DISABLE
	GOSUB next_phase
	SCREEN ENABLE
	FOR #I = 0 TO 767
		SC(#I) = 65 + #I % 32
		IF SC(#I) > 90 THEN SC(#I) = SC(#I) - 43
	NEXT #I
	SCREEN SC
	GOSUB next_phase
	CLS
	SCREEN block, 0, 32 * 10 + 4, 6, 3
	SCREEN block, 2, 32 * 15 + 20, 3, 2, 8
	GOSUB next_phase
	GOTO done
next_phase: PROCEDURE
	#PH = #PH + 1
	WHILE FRAME < #PH * #N : WEND
	END
chars:
	DATA BYTE $18, $3C, $66, $7E, $66, $66, $00, $FF, 1, 2, 3, 4, 5, 6, 7, 8
colours:
	DATA BYTE $F1, $E1, $D1, $C1, $B1, $A1, $91, $81, $71, $61, $51, $41, $31, $21, $1F, $4F
block:
	DATA BYTE "abcdefghijklmnopqr"
done:
