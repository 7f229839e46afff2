; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; random.asm: RANDOM.

	IF USE_RANDOM
; random: a pseudo-random number. The state steps through all 65536 values
; (x * 5 + $3619) and goes out through an invertible xorshift, so the
; results cover every value too. Every frame adds 1 to the state's low
; byte, so readings depend on time: added here, the frames since the last
; reading at once (frame's low byte against random_frame).
;   Out:   HL = the number
;   Uses:  AF DE HL       Stack: 0
;   Runs:  any
random:
	ld a,(frame)
	ld hl,random_frame
	ld e,(hl)
	ld (hl),a
	sub e
	ld hl,random_seed
	add a,(hl)
	ld (hl),a
	ld hl,(random_seed)
	ld d,h
	ld e,l
	add hl,hl
	add hl,hl
	add hl,de
	ld de,$3619
	add hl,de
	ld (random_seed),hl
	ld a,h
	rra
	ld a,l
	rra
	xor h
	ld h,a
	ld a,l
	rra
	ld a,h
	rra
	xor l
	ld l,a
	xor h
	ld h,a
	ret
	ENDIF
