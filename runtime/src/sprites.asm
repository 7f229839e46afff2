; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
;------------------------------------------------------------------------
; Sprites
;------------------------------------------------------------------------
; Stack: index, y, x, pattern; A = colour.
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
	ld h,a
	inc a
	ld l,a
	ld a,(sprite_top)
	cp l
	jr nc,.top_ok
	ld a,l
	ld (sprite_top),a
.top_ok:
	ld a,h
	add a,a
	add a,a
	ld l,a
	ld h,0
	push de
	ld de,sprite_buf
	add hl,de
	pop de
	ld (hl),d
	inc hl
	ld (hl),e
	inc hl
	ld (hl),b
	inc hl
	ld (hl),c
	ld a,1
	ld (sprites_dirty),a
	ret

; All sprites hidden (y = $D1), in RAM and in VRAM.
sprites_hide:
	ld hl,sprite_buf
	ld b,32
.entry:
	ld (hl),$d1
	inc hl
	ld (hl),0
	inc hl
	ld (hl),0
	inc hl
	ld (hl),0
	inc hl
	djnz .entry
	xor a
	ld (sprite_top),a
	ld (flicker_pos),a
	inc a
	ld (sprites_dirty),a
	jp sprites_slow

; The order of the attribute table this frame: HL = first part, B = its
; length; DE = second part, A = its length (may be 0). With flicker the
; table starts one sprite further each frame, cycling over the sprites in
; use, so more than four on a line take turns.
sprite_order:
	ld a,(mode)
	and 4
	jr z,.flicker
	ld hl,sprite_buf
	ld b,128
	xor a
	ret
.flicker:
	ld a,(flicker_pos)
	ld c,a
	inc a
	ld hl,sprite_top
	cp (hl)
	jr c,.keep
	xor a
.keep:
	ld (flicker_pos),a
	ld a,c
	add a,a
	add a,a
	ld e,a
	ld d,0
	ld hl,sprite_buf
	add hl,de
	neg
	add a,128
	ld b,a
	ld a,e
	ld de,sprite_buf
	ret

; NC when the table must go out this frame: it changed, or flicker
; rotates it (on, with two or more sprites in use). Used where the copy is
; slow (a frame's work run late, during a long video routine).
sprites_needed:
	ld a,(mode)
	and 4
	jr nz,.fixed
	ld a,(sprite_top)
	cp 2
	jr c,.fixed
	or a
	ret
.fixed:
	ld a,(sprites_dirty)
	sub 1			; carry when 0
	ret c
	ld (sprites_dirty),a	; 0: taken
	ret

; In the vertical blank: full speed. sprite_buf starts RAM, so it sits at
; the start of a 256-byte page.
sprites_fast:
	xor a			; always out: cheaper here than the test
	ld (sprites_dirty),a
	out (VDP_CTRL),a	; write from $1B00
	ld a,$5b
	out (VDP_CTRL),a
	ld c,VDP_DATA
	ld hl,sprite_buf
	ld a,(mode)
	and 4
	jp nz,outi_chain	; flicker off: the table as it is
	ld a,(flicker_pos)
	ld b,a
	inc a
	ld hl,sprite_top
	cp (hl)
	jr c,.keep
	xor a
.keep:
	ld (flicker_pos),a
	ld hl,sprite_buf
	ld a,b
	add a,a
	add a,a
	jp z,outi_chain		; starting at sprite 0: one run
	ld l,a			; from sprite B to the end: 128 - 4 * B OUTIs
	add a,a
	ld e,a
	ld d,0
	ld ix,outi_chain
	add ix,de
	call .run
	ld l,d			; then sprites 0 to B - 1: 4 * B OUTIs
	ld a,e
	neg
	ld e,a
	ld ix,outi_chain
	add ix,de
.run:
	jp (ix)

; 128 OUTIs in a row: entered part way for fewer.
outi_chain:
	times 128 outi
	ret

; Anywhere in the frame: 30 cycles or more a byte.
sprites_slow:
	call sprites_needed
	ret c
	ld hl,$1b00
	call vdp_setwrite
	call sprite_order
	ld c,VDP_DATA
	call .out
	or a
	ret z
	ld b,a
	ex de,hl
.out:
	outi
	nop
	jp nz,.out
	ret
