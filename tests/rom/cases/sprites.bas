' SPRITE with flicker off and on, DEFINE SPRITE from BITMAP rows, and the
' frame interrupt copying the attribute table to $1B00.
'! py ROWS = ['................', '......XXXX......', '....XXXXXXXX....', '...XX..XX..XX...', '..XXXXXXXXXXXXX.', '..XXXXXXXXXXXXX.', '..XX.XXXXXX.XX..', '..XXX......XXX..', '...XXXXXXXXXX...', '....XXXXXXXX....', '......XXXX......', '.....XX..XX.....', '....XX....XX....', '...XX......XX...', '..XX........XX..', 'X..............X']
'! py BITS = [int(''.join('0' if c in '0_ .' else '1' for c in r), 2) for r in ROWS]
'! py PATTERN = bytes([b >> 8 for b in BITS] + [b & 255 for b in BITS])
'! py SHOWN = {(50, 60, 0, 15), (80, 90, 4, 7), (100, 110, 8, 2)}
'! py VISIBLE = lambda s: [s.sprite(i) for i in range(32) if not 192 <= s.sprite(i)[0] <= 0xD1]
'! at 0.5
'! expect vram(0x3800, 32) == PATTERN and vram(0x3820, 32) == PATTERN
'! expect vdpreg(1) & 2
'! expect sprite(0) == (50, 60, 0, 15) and sprite(1) == (80, 90, 4, 7) and sprite(31) == (100, 110, 8, 2)
'! expect all(192 <= sprite(i)[0] <= 0xD1 for i in range(2, 31))
'! at 1.2
'! at 1.218
'! at 1.236
'! py ORDER = lambda s: tuple(s.sprite(i) for i in range(32))
'! expect all(sorted(VISIBLE(snap(i))) == sorted(SHOWN) for i in (1, 2, 3))
'! expect len({ORDER(snap(1)), ORDER(snap(2)), ORDER(snap(3))}) > 1
	DEFINE SPRITE 0, 1, pattern
	DEFINE SPRITE 1, 1, pattern
	SPRITE FLICKER OFF
	SPRITE 0, 50, 60, 0, 15
	SPRITE 1, 80, 90, 4, 7
	SPRITE 31, 100, 110, 8, 2
	FOR I = 1 TO 45 : WAIT : NEXT I
	SPRITE FLICKER ON
	GOTO done
pattern:
	BITMAP "................"
	BITMAP "......XXXX......"
	BITMAP "....XXXXXXXX...."
	BITMAP "...XX..XX..XX..."
	BITMAP "..XXXXXXXXXXXXX."
	BITMAP "..XXXXXXXXXXXXX."
	BITMAP "..XX.XXXXXX.XX.."
	BITMAP "..XXX......XXX.."
	BITMAP "...XXXXXXXXXX..."
	BITMAP "....XXXXXXXX...."
	BITMAP "......XXXX......"
	BITMAP ".....XX..XX....."
	BITMAP "....XX....XX...."
	BITMAP "...XX......XX..."
	BITMAP "..XX........XX.."
	BITMAP "X..............X"
done:
