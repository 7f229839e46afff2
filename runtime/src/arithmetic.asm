; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
;------------------------------------------------------------------------
; Arithmetic
;------------------------------------------------------------------------
; HL = HL * DE, low 16 bits. With a = H, b = L, c = D, d = E:
; b*d + ((b*c + a*d) mod 256) * 256, each byte product from quarter
; squares: x*y = q(x+y) - q(|x-y|), q(n) = n*n/4 rounded down.
_mul16:
	ld b,h
	ld c,l
	; a*d, low byte
	ld a,b
	add a,e
	ld l,a
	ld a,0
	adc a,quarter_squares>>8
	ld h,a
	ld a,b
	sub e
	jr nc,.p1
	neg
.p1:
	ld b,(hl)
	ld l,a
	ld h,quarter_squares>>8
	ld a,b
	sub (hl)
	ld b,a
	; + b*c, low byte
	ld a,c
	add a,d
	ld l,a
	ld a,0
	adc a,quarter_squares>>8
	ld h,a
	ld a,c
	sub d
	jr nc,.p2
	neg
.p2:
	ld d,(hl)
	ld l,a
	ld h,quarter_squares>>8
	ld a,d
	sub (hl)
	add a,b
	ld b,a
	; b*d, 16 bits
	ld a,c
	add a,e
	ld l,a
	ld a,0
	adc a,quarter_squares>>8
	ld h,a
	ld a,c
	sub e
	jr nc,.p3
	neg
.p3:
	ld e,(hl)
	inc h
	inc h
	ld d,(hl)		; DE = q(b+d)
	ld l,a
	ld h,quarter_squares>>8
	ld a,e
	sub (hl)
	ld c,a
	inc h
	inc h
	ld a,d
	sbc a,(hl)
	add a,b
	ld h,a
	ld l,c
	ret

; HL = HL / DE, unsigned; division by 0 gives 65535.
_div16:
	ld a,d
	or a
	jp nz,divide_wide
	or e
	jr z,.by_zero
	jp divide_narrow
.by_zero:
	ld hl,$ffff
	ret

; HL = HL mod DE, unsigned; modulo 0 gives the dividend.
_mod16:
	ld a,d
	or a
	jr nz,.wide
	or e
	ret z
	call divide_narrow
	ld l,a
	ld h,0
	ret
.wide:
	call divide_wide
	ex de,hl
	ret

; Divisor E below 256: HL = quotient, A = remainder. The remainder can
; pass 255 for a moment (carry out of RLA): then it is above E anyway.
divide_narrow:
	xor a
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	add hl,hl
	rla
	jr c,$+5
	cp e
	jr c,$+4
	sub e
	inc l
	ret

; Divisor DE of 256 or more: the quotient fits in 8 bits, so the top byte
; of the dividend starts as the remainder and eight steps remain.
; HL = quotient, DE = remainder.
divide_wide:
	bit 7,d
	jr nz,.large
	ld a,l
	ld l,h
	ld h,0
	; quotient bits go in inverted through the carry
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	adc hl,hl
	sbc hl,de
	jr nc,$+3
	add hl,de
	rla
	cpl
	ex de,hl
	ld l,a
	ld h,0
	ret
.large:
	; divisor 32768 or more: quotient 0 or 1
	or a
	sbc hl,de
	jr nc,.one
	add hl,de
	ex de,hl
	ld hl,0
	ret
.one:
	ex de,hl
	ld hl,1
	ret

; HL = |HL|, HL read as signed.
_abs16:
	bit 7,h
	ret z
	xor a
	sub l
	ld l,a
	sbc a,a
	sub h
	ld h,a
	ret

; HL = -1, 0 or 1 by the sign of HL.
_sgn16:
	ld a,h
	or l
	ret z
	bit 7,h
	ld hl,1
	ret z
	ld hl,$ffff
	ret
