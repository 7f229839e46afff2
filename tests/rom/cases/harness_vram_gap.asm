; The harness must notice VRAM writes 27 cycles apart during the display:
; too close for the chip, though openMSX itself still takes them.
;! raw
;! vram-gap: must-trip
;! at 0.2
;! expect fast == 0
	include "Inputs/raw_header.asm"
start:
	di
	ld a,$c0		; display on
	out (VDP_CTRL),a
	ld a,$81
	out (VDP_CTRL),a
	ld a,$00
	out (VDP_CTRL),a
	ld a,$40
	out (VDP_CTRL),a
again:
	out (VDP_DATA),a	; 12 cycles with the fetch wait state
	nop			; and 3 x 5
	nop
	nop
	out (VDP_DATA),a
	nop
	nop
	nop
	jr again
