; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; controllers.asm: the frame's reading of the controllers into joy1_data,
; joy2_data (bits UP 1, RIGHT 2, DOWN 4, LEFT 8, BUTTON 64, BUTTON2 128, set
; while pressed) and key1_data, key2_data (the key held: 0-9, 10 *, 11 #,
; 15 none).
;
; read_controllers: one reading of every controller.
;   Out:   joy1_data joy2_data key1_data key2_data
;   Uses:  AF BC DE HL    Stack: 0
;   Runs:  in the frame interrupt (MSX: the PSG latch and PPI port C change)

	IF USE_CONTROLLERS

	IF COLECO
read_controllers:
	out ($c0),a		; joystick mode
	in a,($fc)
	cpl
	and $4f
	ld d,a
	in a,($ff)
	cpl
	and $4f
	ld e,a
	out ($80),a		; keypad mode
	in a,($fc)
	bit 6,a			; right fire
	jr nz,.no_fire1
	set 7,d
.no_fire1:
	and 15
	add a,keypad_table&255
	ld l,a
	adc a,keypad_table>>8
	sub l
	ld h,a
	ld a,(hl)
	ld (key1_data),a
	in a,($ff)
	bit 6,a
	jr nz,.no_fire2
	set 7,e
.no_fire2:
	and 15
	add a,keypad_table&255
	ld l,a
	adc a,keypad_table>>8
	sub l
	ld h,a
	ld a,(hl)
	ld (key2_data),a
	ld a,d
	ld (joy1_data),a
	ld a,e
	ld (joy2_data),a
	ret

; Key codes of the keypad lines to 0-9, 10 (*), 11 (#), 15 (none).
keypad_table:
	db 15,8,4,5,15,7,11,2,15,10,0,9,3,1,6,15
	ENDIF

	IF SG1000
read_controllers:
	in a,($dc)
	cpl
	ld d,a
	in a,($dd)
	cpl
	ld e,a
	ld a,d
	and 15
	ld hl,direction_table
	add a,l
	ld l,a
	jr nc,.dir0
	inc h
.dir0:
	ld a,(hl)
	bit 4,d
	jr z,.a1
	or 64
.a1:
	bit 5,d
	jr z,.b1
	or 128
.b1:
	ld (joy1_data),a
	ld a,e
	and 3
	add a,a
	add a,a
	ld b,a
	ld a,d
	rlca
	rlca
	and 3
	or b
	ld hl,direction_table
	add a,l
	ld l,a
	jr nc,.dir1
	inc h
.dir1:
	ld a,(hl)
	bit 2,e
	jr z,.a2
	or 64
.a2:
	bit 3,e
	jr z,.b2
	or 128
.b2:
	ld (joy2_data),a
	ret
	ENDIF

	IF MSX
; The tables are read with the high byte fixed: they start a new page when
; they would cross one.
	times ((($&255)+95)>>8)*(256-($&255)) db 0
; Row 8 turned by four bits (b0-3 left, up, down, right, b4 space; 0 while
; pressed) to controller bits.
cursor_key_table:
	db 79,71,78,70,75,67,74,66,77,69,76,68,73,65,72,64
	db 15,7,14,6,11,3,10,2,13,5,12,4,9,1,8,0

; Joystick lines (b0 up, b1 down, b2 left, b3 right, b4 A, b5 B; 0 while
; pressed) to controller bits.
stick_table:
	db 207,206,203,202,199,198,195,194,205,204,201,200,197,196,193,192
	db 143,142,139,138,135,134,131,130,141,140,137,136,133,132,129,128
	db 79,78,75,74,71,70,67,66,77,76,73,72,69,68,65,64
	db 15,14,11,10,7,6,3,2,13,12,9,8,5,4,1,0

read_controllers:
	; the joystick ports through PSG register 15 (port select) and 14
	ld a,15
	out (AY_ADDR),a
	in a,(AY_READ)
	and $bf			; port 1
	ld b,a
	out (AY_DATA),a
	ld a,14
	out (AY_ADDR),a
	in a,(AY_READ)
	ld d,a			; b0 up, b1 down, b2 left, b3 right, b4 A, b5 B
	ld a,15
	out (AY_ADDR),a
	ld a,b
	or $40			; port 2
	out (AY_DATA),a
	ld a,14
	out (AY_ADDR),a
	in a,(AY_READ)
	; controller 2: joystick port 2
	and 63
	add a,stick_table&255
	ld l,a
	ld h,stick_table>>8
	ld a,(hl)
	ld (joy2_data),a
	; controller 1: joystick port 1, cursor keys, space, M or GRAPH
	ld a,d
	and 63
	add a,stick_table&255
	ld l,a
	ld e,(hl)
	; keyboard rows through PPI port C (low four bits) and port B
	in a,($aa)
	and $f0
	ld c,a
	or 8
	out ($aa),a
	in a,($a9)		; row 8: b0 space, b4-7 left up down right
	rrca
	rrca
	rrca
	rrca
	and $1f
	add a,cursor_key_table&255
	ld l,a
	ld a,(hl)
	or e
	ld e,a
	ld a,c
	or 4
	out ($aa),a
	in a,($a9)
	ld b,a			; row 4: M in bit 2, active low
	ld a,c
	or 6
	out ($aa),a
	in a,($a9)		; row 6: GRAPH in bit 2
	and b
	and 4
	jr nz,.no_button2
	set 7,e
.no_button2:
	ld a,e
	ld (joy1_data),a
	; digits 0-9: rows 0 and 1, the lowest key held (0 while pressed)
	ld a,c
	out ($aa),a
	in a,($a9)
	cp $ff
	jr nz,.row0
	ld a,c
	inc a
	out ($aa),a
	in a,($a9)
	or $fc
	inc a
	ld b,8
	jr z,.none
	dec a
	jr .lowest
.none:
	ld a,15
	ld (key1_data),a
	ret
.row0:
	ld b,0
.lowest:
	rrca
	jr nc,.digit
	inc b
	jr .lowest
.digit:
	ld a,b
	ld (key1_data),a
	ret

	ENDIF

	IF SG1000
; Lines b0 up, b1 down, b2 left, b3 right -> controller bits.
direction_table:
	db 0,1,4,5,8,9,12,13,2,3,6,7,10,11,14,15
	ENDIF

	ENDIF
