; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; sprites.asm: SPRITE and the frame's copy of the sprite attributes. SPRITE
; writes a RAM copy of the attribute table (sprite_buf, at the start of a
; 256-byte page); the frame interrupt copies it to $1B00. With flicker on
; (mode bit 2 clear) the copy starts one sprite further each frame, cycling
; over the sprites in use, and wraps around the 32 slots, so more than four
; sprites on a line take turns.
; On MSX and SGM, which have the RAM, the copy is kept twice in a row (256
; bytes), so any turn is one run of the OUTI chain.
; Without the group, every MODE just hides the 32 sprites in VRAM.
SPRITE_MIRROR:	equ MSX|SGM

	IF USE_SPRITES
; update_sprite: SPRITE index, y, x, pattern, colour.
;   In:    stack: index, y, x, pattern (each in the high byte of a word);
;          A = colour
;   Out:   the four words taken off the stack; sprite index & 31 set in the
;          RAM copy, sprite_top raised to cover it
;   Uses:  AF BC DE HL    Stack: 0
;   Runs:  any (no VDP access)
update_sprite:
	ld c,a
	pop hl
	pop af
	ld b,a			; pattern
	pop af
	ld e,a			; x
	pop af
	ld d,a			; y
	pop af			; index
	push hl
	and 31
	add a,a
	add a,a
	ld l,a			; the sprite's place in the copy
	add a,4
	ld h,a
	ld a,(sprite_top)
	cp h
	jr nc,.top_ok
	ld a,h
	ld (sprite_top),a
.top_ok:
	ld h,sprite_buf>>8
	ld (hl),d
	inc l
	ld (hl),e
	inc l
	ld (hl),b
	inc l
	ld (hl),c
	IF SPRITE_MIRROR
	set 7,l			; the second copy
	ld (hl),c
	dec l
	ld (hl),b
	dec l
	ld (hl),e
	dec l
	ld (hl),d
	ENDIF
	ld a,1
	ld (sprites_dirty),a
	ret

; sprite_turn: the first sprite of this frame's copy; with flicker on, one
; further than last frame's, over the sprites in use.
;   Out:   A = 4 * the first sprite (0 with flicker off), Z when 0
;   Uses:  AF C HL        Stack: 0
sprite_turn:
	ld a,(mode)
	and 4
	jr nz,.off
	ld hl,flicker_pos
	ld a,(hl)
	ld c,a
	add a,4
	inc l			; sprite_top
	cp (hl)
	dec l
	jr c,.keep
	xor a
.keep:
	ld (hl),a
	ld a,c
	or a
	ret
.off:
	xor a
	ret

; sprites_fast: the copy in the vertical blank, at full speed (OUTI).
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame interrupt, right after the frame flag
sprites_fast:
	xor a
	out (VDP_CTRL),a	; writing from $1B00
	ld a,$5b
	out (VDP_CTRL),a
	ld c,VDP_DATA
	; The first sprite: sprite_turn written out here; its CALL costs 35
	; cycles a frame, and the 60 Hz MSX frame is 0.02 % within its budget.
	ld a,(mode)
	and 4
	jr nz,.in_order		; flicker off: from sprite 0
	ld hl,flicker_pos
	ld a,(hl)
	ld b,a
	add a,4
	inc l			; sprite_top
	cp (hl)
	dec l
	jr c,.keep
	xor a
.keep:
	ld (hl),a
	ld l,b
	ld h,sprite_buf>>8
	IF SPRITE_MIRROR
	jp outi_chain		; 128 bytes from the first sprite on
	ELSE
	ld a,b
	or a
	jr z,.in_order_hl	; from sprite 0: one run
	; From sprite j to the end, then sprites 0 to j - 1: the OUTI chain
	; (page-aligned) entered at 8j for the first run and at 256 - 8j for the
	; second.
	add a,a
	ld e,a
	ld d,outi_chain>>8
	neg			; kept through the first run
	ld b,l
	ld hl,.second
	push hl
	push de
	ld l,b
	ld h,sprite_buf>>8
	ret			; into the chain: the first run, then .second
.second:
	ld l,sprite_buf&255
	ld e,a
	push de
	ret
	ENDIF
.in_order:
	ld hl,sprite_buf
.in_order_hl:
	jp outi_chain

	IF 1-SPRITE_MIRROR
	; The chain starts a 256-byte page: the two runs enter it by its low byte.
	times (256-($&255))&255 db 0
	ENDIF

; outi_chain: 128 OUTIs in a row, entered 2 * (128 - n) bytes in for n.
outi_chain:
	times 128 outi
	ret

; sprites_slow: the copy anywhere in the frame, 34 cycles a byte; only when
; the table changed or flicker turns it (two sprites in use or more).
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame's work run late (frame_deferred), display on or off
sprites_slow:
	ld a,(mode)
	and 4
	jr nz,.fixed
	ld a,(sprite_top)
	cp 8
	jr nc,.copy
.fixed:
	ld a,(sprites_dirty)
	or a
	ret z
.copy:
	xor a
	ld (sprites_dirty),a
	ld hl,$1b00
	call vdp_setwrite
	call sprite_turn
	ld l,a
	ld h,sprite_buf>>8
	ld c,VDP_DATA
	IF SPRITE_MIRROR
	ld b,128
	ELSE
	ld e,a
	neg
	add a,128
	ld b,a			; from sprite j to the end
	call .out
	ld a,e
	or a
	ret z
	ld b,a			; then sprites 0 to j - 1
	ld l,sprite_buf&255
	ENDIF
.out:
	outi
	nop
	jp nz,.out
	ret
	ENDIF

; sprites_hide: every sprite hidden (y = $D1), in VRAM and in the RAM copy.
;   Uses:  AF BC D HL     Stack: 0
;   Runs:  bracketed; 30 cycles or more a byte
sprites_hide:
	IF USE_SPRITES
	ld hl,sprite_buf
	IF SPRITE_MIRROR
	ld b,64
	ELSE
	ld b,32
	ENDIF
.entry:
	ld (hl),$d1
	inc l
	ld (hl),0
	inc l
	ld (hl),0
	inc l
	ld (hl),0
	inc l
	djnz .entry
	xor a
	ld (sprite_top),a
	ld (flicker_pos),a
	ENDIF
	ld hl,$1b00
	call vdp_setwrite
	ld d,32
.vram:
	ld hl,sprite_hidden
	ld bc,$0400+VDP_DATA
.byte:
	outi
	nop
	jp nz,.byte
	dec d
	jr nz,.vram
	ret

sprite_hidden:
	db $d1,0,0,0
