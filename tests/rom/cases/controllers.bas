' CONT, CONT1, CONT2 with directions and buttons, and CONT1.KEY, from inputs
' held on the controllers (on MSX also the cursor keys, space and GRAPH).
'! py BITS = {'up': 1, 'right': 2, 'down': 4, 'left': 8, 'fire': 64}
'! hold up 0.2 0.4
'! hold left 0.6 0.8
'! hold fire 1.0 1.2
'! hold down 1.4 1.8
'! hold right 1.5 1.7
'! hold fire2 2.0 2.2
'! hold p2-right 2.5 2.9
'! hold p2-fire 2.6 2.8
'! hold stick-down 3.1 3.3
'! at 0.3
'! expect var('C') & 15 == BITS['up'] and var('U') == 1 and var('L') == 0
'! at 0.5
'! expect var('C') == 0 and var('K') == 15
'! at 0.7
'! expect var('C') & 15 == BITS['left'] and var('L') == 8 and var('U') == 0
'! at 1.1
'! expect var('C') & BITS['fire'] and var('B') == 64 and var('C') & 15 == 0
'! at 1.3
'! expect var('C') == 0 and var('B') == 0
'! at 1.6
'! expect var('C') & 15 == BITS['down'] | BITS['right']
'! at 1.75
'! expect var('C') & 15 == BITS['down']
'! at 2.1
'! expect var('B2') == 128 and var('C') & 15 == 0 and var('B') == 0
'! at 2.3
'! expect var('B2') == 0
'! at 2.7
'! expect var('C2') & 15 == BITS['right'] and var('C2') & BITS['fire'] and var('C') == 0
'! expect var('CA') & 15 == BITS['right'] and var('L') == 0
'! at 2.85
'! expect var('C2') == BITS['right']
'! at 3.2
'! expect var('C') & 15 == BITS['down'] and var('C2') == 0
loop:
	C = CONT1
	U = CONT1.UP
	L = CONT.LEFT
	B = CONT1.BUTTON
	K = CONT1.KEY
	B2 = CONT1.BUTTON2
	C2 = CONT2
	CA = CONT
	WAIT
	GOTO loop
