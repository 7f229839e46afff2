' Pletter decoder paths the picture cases miss: a barely compressible noise
' picture with the display on and blanked, and a landscape while blanked;
' each table read back and compared with mosalo's plain output.
'! mosalo -b -n -z Inputs/noise.bmp noise_z.bas nz
'! mosalo -b -n Inputs/noise.bmp noise_p.bas np
'! mosalo -b -n -z Inputs/landscape.bmp land_z.bas lz
'! mosalo -b -n Inputs/landscape.bmp land_p.bas lp
'! at 2.0
'! expect var('P') == 1
'! expect vram(0x0000, 6144) == data('noise_p.bas', 'np_bitmap')
'! expect vram(0x2000, 6144) == data('noise_p.bas', 'np_color')
'! at 4.7
'! expect var('P') == 2
'! expect vram(0x0000, 6144) == data('land_p.bas', 'lp_bitmap')
'! expect vram(0x2000, 6144) == data('land_p.bas', 'lp_color')
'! at 8.5
'! expect var('P') == 3
'! expect vram(0x0000, 6144) == data('noise_p.bas', 'np_bitmap')
'! expect vram(0x2000, 6144) == data('noise_p.bas', 'np_color')
	MODE 1
	DEFINE VRAM PLETTER $0000,$1800,nz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,nz_color
	P = 1
	WHILE FRAME < 150 : WEND
	SCREEN DISABLE
	DEFINE VRAM PLETTER $0000,$1800,lz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,lz_color
	SCREEN ENABLE
	P = 2
	WHILE FRAME < 300 : WEND
	SCREEN DISABLE
	DEFINE VRAM PLETTER $0000,$1800,nz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,nz_color
	SCREEN ENABLE
	P = 3
hold:
	GOTO hold
	INCLUDE "noise_z.bas"
	INCLUDE "land_z.bas"
