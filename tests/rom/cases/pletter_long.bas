' Pletter matches longer than 256 bytes at distance 256, long repeating
' patterns and runs over 2,000 bytes, compared with mosalo's plain output.
'! mosalo -b -n -z Inputs/rows.bmp rows_z.bas rz
'! mosalo -b -n Inputs/rows.bmp rows_p.bas rp
'! mosalo -b -n -z Inputs/tile.bmp tile_z.bas tz
'! mosalo -b -n Inputs/tile.bmp tile_p.bas tp
'! at 2.0
'! expect var('P') == 1
'! expect vram(0x0000, 6144) == data('rows_p.bas', 'rp_bitmap')
'! expect vram(0x2000, 6144) == data('rows_p.bas', 'rp_color')
'! at 4.7
'! expect var('P') == 2
'! expect vram(0x0000, 6144) == data('tile_p.bas', 'tp_bitmap')
'! expect vram(0x2000, 6144) == data('tile_p.bas', 'tp_color')
'! at 8.5
'! expect var('P') == 3
'! expect vram(0x0000, 6144) == data('rows_p.bas', 'rp_bitmap')
'! expect vram(0x2000, 6144) == data('tile_p.bas', 'tp_color')
	MODE 1
	DEFINE VRAM PLETTER $0000,$1800,rz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,rz_color
	P = 1
	WHILE FRAME < 150 : WEND
	DEFINE VRAM PLETTER $0000,$1800,tz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,tz_color
	P = 2
	WHILE FRAME < 300 : WEND
	SCREEN DISABLE
	DEFINE VRAM PLETTER $0000,$1800,rz_bitmap
	DEFINE VRAM PLETTER $2000,$1800,tz_color
	SCREEN ENABLE
	P = 3
hold:
	GOTO hold
	INCLUDE "rows_z.bas"
	INCLUDE "tile_z.bas"
