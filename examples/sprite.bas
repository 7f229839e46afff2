	' A sprite moved with the joystick (MSX: cursor keys). The button
	' changes its colour.
	CLS
	PRINT AT 32 * 0 + 1, "MOVE THE SHIP WITH THE JOYSTICK"
	DEFINE SPRITE 0, 1, ship
	X = 120 : Y = 88 : C = 15
loop:
	WAIT
	IF CONT1.UP THEN IF Y > 8 THEN Y = Y - 1
	IF CONT1.DOWN THEN IF Y < 175 THEN Y = Y + 1
	IF CONT1.LEFT THEN IF X > 0 THEN X = X - 1
	IF CONT1.RIGHT THEN IF X < 240 THEN X = X + 1
	IF CONT1.BUTTON THEN C = (FRAME / 8) % 14 + 2
	SPRITE 0, Y, X, 0, C
	PRINT AT 32 * 23 + 1, "X ", <.3>X, "  Y ", <.3>Y
	GOTO loop
ship:
	BITMAP ".......XX......."
	BITMAP "......XXXX......"
	BITMAP "......XXXX......"
	BITMAP ".....XX..XX....."
	BITMAP ".....XX..XX....."
	BITMAP "....XXXXXXXX...."
	BITMAP "...XXXXXXXXXX..."
	BITMAP "..XXXXXXXXXXXX.."
	BITMAP ".XXXX.XXXX.XXXX."
	BITMAP "XXXX..XXXX..XXXX"
	BITMAP "XXX...XXXX...XXX"
	BITMAP "XX....XXXX....XX"
	BITMAP ".....XXXXXX....."
	BITMAP "....XXX..XXX...."
	BITMAP "...XX......XX..."
	BITMAP "..XX........XX.."
