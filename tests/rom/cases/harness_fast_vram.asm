; The harness must notice VRAM writes that come faster than the VDP takes
; them during the display.
;! raw
;! vram-timing: must-trip
;! vram-gap: must-trip
;! at 0.2
;! expect vdpreg(1) & 0x40
	include "Inputs/raw_header.asm"
start:
	di
	ld a,$c0		; display on
	out (VDP_CTRL),a
	ld a,$81
	out (VDP_CTRL),a
again:
	ld a,$00
	out (VDP_CTRL),a
	ld a,$40
	out (VDP_CTRL),a
	ld hl,$0000
	ld c,VDP_DATA
	outi			; 16 or 18 cycles a byte
	outi
	outi
	outi
	outi
	outi
	outi
	outi
	jr again
