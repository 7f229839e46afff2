' Pletter streams in offset modes 5 and 6 (repeats from far back), display
' on and blanked, compared with mosalo's plain output.
'! mosalo -b -n -z Inputs/far5.bmp far5_z.bas fa
'! mosalo -b -n Inputs/far5.bmp far5_p.bas fb
'! mosalo -b -n -z Inputs/far6.bmp far6_z.bas fc
'! mosalo -b -n Inputs/far6.bmp far6_p.bas fd
'! at 2.5
'! expect vram(0x0000, 6144) == data('far5_p.bas', 'fb_bitmap')
'! expect vram(0x2000, 6144) == data('far6_p.bas', 'fd_bitmap')
'! expect var('P') == 1
	MODE 1
	DEFINE VRAM PLETTER $0000,$1800,fa_bitmap
	SCREEN DISABLE
	DEFINE VRAM PLETTER $2000,$1800,fc_bitmap
	SCREEN ENABLE
	P = 1
hold:
	GOTO hold
	INCLUDE "far5_z.bas"
	INCLUDE "far6_z.bas"
