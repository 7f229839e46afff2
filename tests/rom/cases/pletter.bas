' The Pletter decoder writing straight into VRAM: a 256x192 picture's two
' 6144-byte tables (DEFINE VRAM PLETTER, display on), and a small block
' through DEFINE CHAR/COLOR/SPRITE PLETTER in MODE 0 (three thirds) and
' MODE 2. The compressed and the plain data both come from mosalo
' (Inputs/: landscape.bmp of examples/make_picture.py with -b -z -n and
' -b -n; a 32x16 sprite picture with -b -s -z and -b -s); each check
' compares VRAM with the plain copy in the cartridge. Frames that pass
' during the long decode still count: 12 KB of mostly copies out of VRAM
' cannot take less than 6 frames at the display-on access rate.
'! at 0.9
'! expect vram(0x0000, 6144) == mem('pr_bitmap', 6144)
'! expect vram(0x2000, 6144) == mem('pr_color', 6144)
'! expect vram(0x1800, 768) == bytes(range(256)) * 3
'! expect var('#D') >= 6
'! at 1.9
'! expect all(vram(base + 65 * 8, 64) == mem('sr', 64) for base in (0x0000, 0x0800, 0x1000))
'! expect all(vram(base + 65 * 8, 64) == mem('sr', 64) for base in (0x2000, 0x2800, 0x3000))
'! expect vram(0x3800 + 3 * 32, 64) == mem('sr', 64) and vpeek(0x3800 + 5 * 32) == 0
'! expect vram(0x0000 + 73 * 8, 8) == vram(0x0800 + 73 * 8, 8) != mem('sr', 8)
'! at 2.9
'! expect vram(200 * 8, 64) == mem('sr', 64) and vram(0x2004, 64) == mem('sr', 64)
'! expect var('FIN') == 1
	MODE 1
	#D = FRAME
	DEFINE VRAM PLETTER $0000,$1800,pz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,pz_color
	#D = FRAME - #D
	WHILE FRAME < 60 : WEND
	MODE 0
	DEFINE CHAR PLETTER 65,8,sz
	DEFINE COLOR PLETTER 65,8,sz
	DEFINE SPRITE PLETTER 3,2,sz
	WHILE FRAME < 120 : WEND
	MODE 2
	DEFINE CHAR PLETTER 200,8,sz
	DEFINE COLOR PLETTER 4,8,sz
	FIN = 1
hold:
	GOTO hold
	INCLUDE "Inputs/pletter_landscape_z.bas"
	INCLUDE "Inputs/pletter_sprites_z.bas"
	INCLUDE "Inputs/pletter_landscape_raw.bas"
	INCLUDE "Inputs/pletter_sprites_raw.bas"
