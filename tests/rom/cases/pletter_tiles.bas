' DEFINE CHAR PLETTER, DEFINE COLOR PLETTER, DEFINE SPRITE PLETTER and
' DEFINE VRAM PLETTER on the converter's tile, sprite and bitmap outputs of
' a small picture, each equal to the converter's uncompressed output.
'! mosalo -b -t -n -z Inputs/tiles.bmp tiles_z.bas tz
'! mosalo -b -t -n Inputs/tiles.bmp tiles_p.bas tp
'! mosalo -b -s -z Inputs/tiles.bmp sprites_z.bas sz
'! mosalo -b -s Inputs/tiles.bmp sprites_p.bas sp
'! mosalo -b -z Inputs/tiles.bmp bitmap_z.bas bz
'! mosalo -b Inputs/tiles.bmp bitmap_p.bas bp
'! at 0.5
'! expect len(data('tiles_p.bas', 'tp_char')) == 64 and len(data('sprites_p.bas', 'sp')) == 64
'! expect all(vram(base + 100 * 8, 64) == data('tiles_p.bas', 'tp_char') for base in (0, 0x800, 0x1000))
'! expect all(vram(base + 100 * 8, 64) == data('tiles_p.bas', 'tp_color') for base in (0x2000, 0x2800, 0x3000))
'! expect vram(0x3800 + 3 * 32, 64) == data('sprites_p.bas', 'sp')
'! expect vram(0x1C00, 64) == data('bitmap_p.bas', 'bp_bitmap') and vram(0x1C40, 64) == data('bitmap_p.bas', 'bp_color')
'! expect vram(0x1C80, 16) == bytes(16) and vram(0x3800 + 5 * 32, 32) == bytes(32)
	DEFINE CHAR PLETTER 100, 8, tz_char
	DEFINE COLOR PLETTER 100, 8, tz_color
	DEFINE SPRITE PLETTER 3, 2, sz
	DEFINE VRAM PLETTER $1C00, 64, bz_bitmap
	DEFINE VRAM PLETTER $1C40, 64, bz_color
stop:
	GOTO stop
	INCLUDE "tiles_z.bas"
	INCLUDE "sprites_z.bas"
	INCLUDE "bitmap_z.bas"
