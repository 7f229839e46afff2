; A small ColecoVision-style game loop: a ship moves with the controller,
; shots fly up, enemies fall, collisions count the score. The VDP and
; sprite work is done by macros.

VDP_DATA	equ	0BEh
VDP_CTRL	equ	0BFh
PAD_1		equ	0FCh
SPRITES		equ	1B00h		; sprite attribute table
PATTERNS	equ	3800h
NAMES		equ	1800h
RAM		equ	7000h

SHIP_Y		equ	160
SHIP_SPEED	equ	2
SHOT_SPEED	equ	4
ENEMIES		equ	4
SHOTS		equ	2
LIVES		equ	3
BORDER_LEFT	equ	8
BORDER_RIGHT	equ	240

KEY_LEFT	equ	00001000b
KEY_RIGHT	equ	00000010b
KEY_FIRE	equ	01000000b

; ---------------------------------------------------------------------------
; macros

; VDP register: reg, value
vdp_reg	macro	reg, value
	ld	a,value
	out	(VDP_CTRL),a
	ld	a,80h | reg
	out	(VDP_CTRL),a
	endm

; set the VRAM write address
vdp_write	macro	address
	ld	a,low address
	out	(VDP_CTRL),a
	ld	a,high (address + 4000h)
	out	(VDP_CTRL),a
	endm

; copy count bytes from source to the VDP
vdp_copy	macro	source, count
	local	copy_loop
	ld	hl,source
	ld	de,count
copy_loop
	ld	a,(hl)
	inc	hl
	out	(VDP_DATA),a
	dec	de
	ld	a,d
	or	e
	jr	nz,copy_loop
	endm

; keep a coordinate between two limits
clamp	macro	value, low_limit, high_limit
	local	above, done
	ld	a,value
	cp	low_limit
	jr	nc,above
	ld	a,low_limit
	jr	done
above	cp	high_limit
	jr	c,done
	ld	a,high_limit - 1
done	ld	value,a
	endm

; add a BCD amount to the score
add_score	macro	points
	ld	a,(score)
	add	a,points
	daa
	ld	(score),a
	ld	a,(score+1)
	adc	a,0
	daa
	ld	(score+1),a
	endm

; an object record: y, x, pattern, colour
object	macro	y, x, pattern, colour
	defb	y, x, pattern * 4, colour
	endm

; ---------------------------------------------------------------------------
	org	8000h
	defb	0AAh, 55h		; cartridge signature
	defw	0, 0, 0, 0, start
	defs	16, 0C9h		; restart vectors: RET

start	di
	ld	sp,RAM + 400h
	vdp_reg	0, 00000010b
	vdp_reg	1, 11000010b
	vdp_reg	2, NAMES / 400h
	vdp_reg	5, SPRITES / 80h
	vdp_reg	6, PATTERNS / 800h
	vdp_reg	7, 0F1h
	vdp_write	PATTERNS
	vdp_copy	sprite_patterns, SPRITE_BYTES
	call	new_game
frame	call	wait_frame
	call	read_pad
	call	move_ship
	call	move_shots
	call	move_enemies
	call	collide
	call	show_sprites
	call	show_score
	ld	a,(lives_left)
	or	a
	jr	nz,frame
	call	new_game
	jr	frame

new_game
	ld	hl,initial_objects
	ld	de,objects
	ld	bc,OBJECT_BYTES
	ldir
	xor	a
	ld	(score),a
	ld	(score+1),a
	ld	a,LIVES
	ld	(lives_left),a
	ret

wait_frame
	in	a,(VDP_CTRL)
	rlca
	jr	nc,wait_frame
	ret

read_pad
	in	a,(PAD_1)
	cpl
	ld	(pad),a
	ret

; ship: left and right, fire starts a free shot
move_ship
	ld	ix,objects
	ld	a,(pad)
	ld	b,a
	and	KEY_LEFT
	jr	z,ms_right
	ld	a,(ix+1)
	sub	SHIP_SPEED
	ld	(ix+1),a
ms_right
	ld	a,b
	and	KEY_RIGHT
	jr	z,ms_clamp
	ld	a,(ix+1)
	add	a,SHIP_SPEED
	ld	(ix+1),a
ms_clamp
	clamp	(ix+1), BORDER_LEFT, BORDER_RIGHT
	ld	a,b
	and	KEY_FIRE
	ret	z
	ld	iy,objects + 4
	ld	b,SHOTS
ms_shot	ld	a,(iy+0)
	cp	0D0h			; 0D0h: shot not in flight
	jr	z,ms_fire
	ld	de,4
	add	iy,de
	djnz	ms_shot
	ret
ms_fire	ld	a,SHIP_Y - 8
	ld	(iy+0),a
	ld	a,(ix+1)
	ld	(iy+1),a
	ret

move_shots
	ld	iy,objects + 4
	ld	b,SHOTS
mv_shot	ld	a,(iy+0)
	cp	0D0h
	jr	z,mv_next
	sub	SHOT_SPEED
	jr	nc,mv_keep
	ld	a,0D0h
mv_keep	ld	(iy+0),a
mv_next	ld	de,4
	add	iy,de
	djnz	mv_shot
	ret

move_enemies
	ld	iy,objects + 4 * (1 + SHOTS)
	ld	b,ENEMIES
me_loop	ld	a,(iy+0)
	inc	a
	ld	(iy+0),a
	cp	192
	jr	c,me_next
	ld	(iy+0),0
	ld	hl,lives_left
	dec	(hl)
me_next	ld	de,4
	add	iy,de
	djnz	me_loop
	ret

; shots against enemies: a hit within 8 pixels both ways
collide	ld	ix,objects + 4
	ld	c,SHOTS
co_shot	ld	a,(ix+0)
	cp	0D0h
	jr	z,co_next_shot
	ld	iy,objects + 4 * (1 + SHOTS)
	ld	b,ENEMIES
co_enemy
	ld	a,(ix+0)
	sub	(iy+0)
	jr	nc,co_dy
	neg
co_dy	cp	8
	jr	nc,co_next_enemy
	ld	a,(ix+1)
	sub	(iy+1)
	jr	nc,co_dx
	neg
co_dx	cp	8
	jr	nc,co_next_enemy
	ld	(iy+0),0
	ld	(ix+0),0D0h
	add_score	10h
co_next_enemy
	ld	de,4
	add	iy,de
	djnz	co_enemy
co_next_shot
	ld	de,4
	add	ix,de
	dec	c
	jr	nz,co_shot
	ret

show_sprites
	vdp_write	SPRITES
	vdp_copy	objects, OBJECT_BYTES
	ld	a,0D0h			; end of the sprite list
	out	(VDP_DATA),a
	ret

; score as two digits of the font at the top left
show_score:
	vdp_write	NAMES
	ld	a,(score)
	ld	b , a
	rrca
	rrca
	rrca
	rrca
	and	0Fh
	call	put_digit
	ld	a , b
	and	0Fh
put_digit:
	and	3
	add	a , '0'
	out	(VDP_DATA) , a
	ret

; ---------------------------------------------------------------------------
; data

initial_objects
	object	SHIP_Y, 120, 0, 15
	rept	SHOTS
	object	0D0h, 0, 1, 11
	endm
	object	0, 32, 2, 6
	object	-40 & 0FFh, 96, 2, 6
	object	-80 & 0FFh, 160, 2, 6
	object	-120 & 0FFh, 224, 2, 6
OBJECT_BYTES	equ	$ - initial_objects

	if OBJECT_BYTES != 4 * (1 + SHOTS + ENEMIES)
	defm	"object table does not match the counts"
	endif

sprite_patterns
	; ship
	defb	00011000b, 00011000b, 00111100b, 00111100b
	defb	01111110b, 11111111b, 11111111b, 01100110b
	defs	8
	; shot
	defb	00011000b, 00011000b, 00011000b, 00011000b
	defs	12
	; enemy
	defb	10000001b, 01000010b, 00111100b, 01011010b
	defb	11111111b, 00100100b, 01000010b, 10000001b
	defs	8
SPRITE_BYTES	equ	$ - sprite_patterns

	include font.inc

title	defm	"SPACE ", 'FENCE', 0
credit	defm	'press fire', 0

	if defined SPEED_TEST
	defb	1
	endif

	defs	0A000h - $, 0FFh	; 8 KB cartridge

; RAM
objects	equ	RAM
pad	equ	objects + OBJECT_BYTES
score	equ	pad + 1
lives_left	equ	score + 2

	end
