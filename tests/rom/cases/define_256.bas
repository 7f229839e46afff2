' DEFINE CHAR and DEFINE COLOR with a count of 0 copy all 256 characters
' (2,048 bytes) into each third; here from the program's own ROM bytes.
'! at 0.6
'! expect all(vram(base, 2048) == mem('brv_SRC', 2048) for base in (0, 0x800, 0x1000))
'! expect all(vram(base, 2048) == mem(label('brv_SRC') + 2048, 2048) for base in (0x2000, 0x2800, 0x3000))
'! expect var('DONE') == 1
	DEFINE CHAR 0, 0, src
	DEFINE COLOR 0, 0, VARPTR src(2048)
	DONE = 1
src:
	GOTO src
