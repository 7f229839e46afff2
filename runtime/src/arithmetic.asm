; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; arithmetic.asm: 16-bit multiply, divide, remainder, ABS and SGN.

	IF USE_MULTIPLY
; _mul16: HL * DE, the low 16 bits.
;   In:    HL, DE
;   Out:   HL = product
;   Uses:  AF BC DE HL    Stack: 0
;   Runs:  any; 326 T-states at most
; With a = H, b = L, c = D, d = E:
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

	ENDIF

	IF USE_DIVIDE
; _div16: HL / DE, unsigned; division by 0 gives 65535.
;   In:    HL, DE
;   Out:   HL = quotient
;   Uses:  AF DE HL       Stack: 2
;   Runs:  any; 709 T-states at most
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

; _mod16: HL mod DE, unsigned; modulo 0 gives the dividend.
;   In:    HL, DE
;   Out:   HL = remainder
;   Uses:  AF DE HL       Stack: 2
;   Runs:  any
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

; divide_narrow: HL / E for a divisor below 256. The remainder can pass
; 255 for a moment (carry out of RLA): then it is above E anyway.
;   In:    HL, E (not 0)
;   Out:   HL = quotient, A = remainder
;   Uses:  AF HL          Stack: 0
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

; divide_wide: HL / DE for a divisor of 256 or more: the quotient fits in
; 8 bits, so the top byte of the dividend starts as the remainder and eight
; steps remain.
;   In:    HL, DE (256 or more)
;   Out:   HL = quotient, DE = remainder
;   Uses:  AF DE HL       Stack: 0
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

	ENDIF

	IF USE_ABS_SGN
; _abs16: |HL|, HL read as signed.
;   In:    HL
;   Out:   HL
;   Uses:  AF HL          Stack: 0
;   Runs:  any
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

; _sgn16: -1, 0 or 1 by the sign of HL.
;   In:    HL
;   Out:   HL = $FFFF, 0 or 1
;   Uses:  AF HL          Stack: 0
;   Runs:  any
_sgn16:
	ld a,h
	or l
	ret z
	bit 7,h
	ld hl,1
	ret z
	ld hl,$ffff
	ret
	ENDIF

	IF USE_MULTIPLY
; q(n) = n*n/4 for n = 0-511: low bytes, then high bytes; page-aligned.
	times (256-($&255))&255 db 0
quarter_squares:
	db $00,$00,$01,$02,$04,$06,$09,$0c,$10,$14,$19,$1e,$24,$2a,$31,$38
	db $40,$48,$51,$5a,$64,$6e,$79,$84,$90,$9c,$a9,$b6,$c4,$d2,$e1,$f0
	db $00,$10,$21,$32,$44,$56,$69,$7c,$90,$a4,$b9,$ce,$e4,$fa,$11,$28
	db $40,$58,$71,$8a,$a4,$be,$d9,$f4,$10,$2c,$49,$66,$84,$a2,$c1,$e0
	db $00,$20,$41,$62,$84,$a6,$c9,$ec,$10,$34,$59,$7e,$a4,$ca,$f1,$18
	db $40,$68,$91,$ba,$e4,$0e,$39,$64,$90,$bc,$e9,$16,$44,$72,$a1,$d0
	db $00,$30,$61,$92,$c4,$f6,$29,$5c,$90,$c4,$f9,$2e,$64,$9a,$d1,$08
	db $40,$78,$b1,$ea,$24,$5e,$99,$d4,$10,$4c,$89,$c6,$04,$42,$81,$c0
	db $00,$40,$81,$c2,$04,$46,$89,$cc,$10,$54,$99,$de,$24,$6a,$b1,$f8
	db $40,$88,$d1,$1a,$64,$ae,$f9,$44,$90,$dc,$29,$76,$c4,$12,$61,$b0
	db $00,$50,$a1,$f2,$44,$96,$e9,$3c,$90,$e4,$39,$8e,$e4,$3a,$91,$e8
	db $40,$98,$f1,$4a,$a4,$fe,$59,$b4,$10,$6c,$c9,$26,$84,$e2,$41,$a0
	db $00,$60,$c1,$22,$84,$e6,$49,$ac,$10,$74,$d9,$3e,$a4,$0a,$71,$d8
	db $40,$a8,$11,$7a,$e4,$4e,$b9,$24,$90,$fc,$69,$d6,$44,$b2,$21,$90
	db $00,$70,$e1,$52,$c4,$36,$a9,$1c,$90,$04,$79,$ee,$64,$da,$51,$c8
	db $40,$b8,$31,$aa,$24,$9e,$19,$94,$10,$8c,$09,$86,$04,$82,$01,$80
	db $00,$80,$01,$82,$04,$86,$09,$8c,$10,$94,$19,$9e,$24,$aa,$31,$b8
	db $40,$c8,$51,$da,$64,$ee,$79,$04,$90,$1c,$a9,$36,$c4,$52,$e1,$70
	db $00,$90,$21,$b2,$44,$d6,$69,$fc,$90,$24,$b9,$4e,$e4,$7a,$11,$a8
	db $40,$d8,$71,$0a,$a4,$3e,$d9,$74,$10,$ac,$49,$e6,$84,$22,$c1,$60
	db $00,$a0,$41,$e2,$84,$26,$c9,$6c,$10,$b4,$59,$fe,$a4,$4a,$f1,$98
	db $40,$e8,$91,$3a,$e4,$8e,$39,$e4,$90,$3c,$e9,$96,$44,$f2,$a1,$50
	db $00,$b0,$61,$12,$c4,$76,$29,$dc,$90,$44,$f9,$ae,$64,$1a,$d1,$88
	db $40,$f8,$b1,$6a,$24,$de,$99,$54,$10,$cc,$89,$46,$04,$c2,$81,$40
	db $00,$c0,$81,$42,$04,$c6,$89,$4c,$10,$d4,$99,$5e,$24,$ea,$b1,$78
	db $40,$08,$d1,$9a,$64,$2e,$f9,$c4,$90,$5c,$29,$f6,$c4,$92,$61,$30
	db $00,$d0,$a1,$72,$44,$16,$e9,$bc,$90,$64,$39,$0e,$e4,$ba,$91,$68
	db $40,$18,$f1,$ca,$a4,$7e,$59,$34,$10,$ec,$c9,$a6,$84,$62,$41,$20
	db $00,$e0,$c1,$a2,$84,$66,$49,$2c,$10,$f4,$d9,$be,$a4,$8a,$71,$58
	db $40,$28,$11,$fa,$e4,$ce,$b9,$a4,$90,$7c,$69,$56,$44,$32,$21,$10
	db $00,$f0,$e1,$d2,$c4,$b6,$a9,$9c,$90,$84,$79,$6e,$64,$5a,$51,$48
	db $40,$38,$31,$2a,$24,$1e,$19,$14,$10,$0c,$09,$06,$04,$02,$01,$00
	db $00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00
	db $00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00
	db $01,$01,$01,$01,$01,$01,$01,$01,$01,$01,$01,$01,$01,$01,$02,$02
	db $02,$02,$02,$02,$02,$02,$02,$02,$03,$03,$03,$03,$03,$03,$03,$03
	db $04,$04,$04,$04,$04,$04,$04,$04,$05,$05,$05,$05,$05,$05,$05,$06
	db $06,$06,$06,$06,$06,$07,$07,$07,$07,$07,$07,$08,$08,$08,$08,$08
	db $09,$09,$09,$09,$09,$09,$0a,$0a,$0a,$0a,$0a,$0b,$0b,$0b,$0b,$0c
	db $0c,$0c,$0c,$0c,$0d,$0d,$0d,$0d,$0e,$0e,$0e,$0e,$0f,$0f,$0f,$0f
	db $10,$10,$10,$10,$11,$11,$11,$11,$12,$12,$12,$12,$13,$13,$13,$13
	db $14,$14,$14,$15,$15,$15,$15,$16,$16,$16,$17,$17,$17,$18,$18,$18
	db $19,$19,$19,$19,$1a,$1a,$1a,$1b,$1b,$1b,$1c,$1c,$1c,$1d,$1d,$1d
	db $1e,$1e,$1e,$1f,$1f,$1f,$20,$20,$21,$21,$21,$22,$22,$22,$23,$23
	db $24,$24,$24,$25,$25,$25,$26,$26,$27,$27,$27,$28,$28,$29,$29,$29
	db $2a,$2a,$2b,$2b,$2b,$2c,$2c,$2d,$2d,$2d,$2e,$2e,$2f,$2f,$30,$30
	db $31,$31,$31,$32,$32,$33,$33,$34,$34,$35,$35,$35,$36,$36,$37,$37
	db $38,$38,$39,$39,$3a,$3a,$3b,$3b,$3c,$3c,$3d,$3d,$3e,$3e,$3f,$3f
	db $40,$40,$41,$41,$42,$42,$43,$43,$44,$44,$45,$45,$46,$46,$47,$47
	db $48,$48,$49,$49,$4a,$4a,$4b,$4c,$4c,$4d,$4d,$4e,$4e,$4f,$4f,$50
	db $51,$51,$52,$52,$53,$53,$54,$54,$55,$56,$56,$57,$57,$58,$59,$59
	db $5a,$5a,$5b,$5c,$5c,$5d,$5d,$5e,$5f,$5f,$60,$60,$61,$62,$62,$63
	db $64,$64,$65,$65,$66,$67,$67,$68,$69,$69,$6a,$6a,$6b,$6c,$6c,$6d
	db $6e,$6e,$6f,$70,$70,$71,$72,$72,$73,$74,$74,$75,$76,$76,$77,$78
	db $79,$79,$7a,$7b,$7b,$7c,$7d,$7d,$7e,$7f,$7f,$80,$81,$82,$82,$83
	db $84,$84,$85,$86,$87,$87,$88,$89,$8a,$8a,$8b,$8c,$8d,$8d,$8e,$8f
	db $90,$90,$91,$92,$93,$93,$94,$95,$96,$96,$97,$98,$99,$99,$9a,$9b
	db $9c,$9d,$9d,$9e,$9f,$a0,$a0,$a1,$a2,$a3,$a4,$a4,$a5,$a6,$a7,$a8
	db $a9,$a9,$aa,$ab,$ac,$ad,$ad,$ae,$af,$b0,$b1,$b2,$b2,$b3,$b4,$b5
	db $b6,$b7,$b7,$b8,$b9,$ba,$bb,$bc,$bd,$bd,$be,$bf,$c0,$c1,$c2,$c3
	db $c4,$c4,$c5,$c6,$c7,$c8,$c9,$ca,$cb,$cb,$cc,$cd,$ce,$cf,$d0,$d1
	db $d2,$d3,$d4,$d4,$d5,$d6,$d7,$d8,$d9,$da,$db,$dc,$dd,$de,$df,$e0
	db $e1,$e1,$e2,$e3,$e4,$e5,$e6,$e7,$e8,$e9,$ea,$eb,$ec,$ed,$ee,$ef
	db $f0,$f1,$f2,$f3,$f4,$f5,$f6,$f7,$f8,$f9,$fa,$fb,$fc,$fd,$fe,$ff
	ENDIF
