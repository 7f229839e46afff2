' DEFINE CHAR and DEFINE COLOR keep to the table of the mode: characters
' past it are left out, so they never reach the name table or the sprites.
'! machines: coleco sg1000 msx
'! at 0.4
'! expect vram(0x1800, 768) == b' ' * 768
'! expect all(vram(base + 250 * 8, 48) == bytes(range(1, 49)) for base in (0, 0x800, 0x1000))
'! expect all(vram(base, 32) == bytes(32) for base in (0x800, 0x1000))
'! expect vram(0x2000 + 250 * 8, 48) == bytes(range(1, 49)) and vram(0x2800, 32) == vram(0x3000, 32) == vram(0x2000, 32)
'! expect vram(0x3800, 0x800) == bytes(0x800)
'! at 1.2
'! expect vram(0x1800, 768) == bytes(range(256)) * 3
'! expect vram(700 * 8, 68 * 8) == mem('shape', 68 * 8)
	CLS
	DEFINE CHAR 300, 1, shape
	DEFINE CHAR 250, 10, shape
	DEFINE COLOR 300, 1, shape
	DEFINE COLOR 250, 10, shape
	FOR I = 1 TO 40: WAIT: NEXT I
	MODE 1
	DEFINE CHAR 700, 100, shape
	DEFINE CHAR 800, 1, shape
loop:	WAIT
	GOTO loop
shape:
	DATA BYTE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16
	DATA BYTE 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32
	DATA BYTE 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48
	DATA BYTE 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64
	DATA BYTE 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80
