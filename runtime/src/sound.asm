; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
;------------------------------------------------------------------------
; Sound chips
;------------------------------------------------------------------------
sound_init:
	IF HAS_SN
	ld a,$9f
	out (SN_PORT),a
	ld a,$bf
	out (SN_PORT),a
	ld a,$df
	out (SN_PORT),a
	ld a,$ff
	out (SN_PORT),a
	ENDIF
	IF HAS_AY
	ld a,7			; tones on, noise off: SOUND needs only a volume
	ld e,$b8
	call ay_write
	ld a,8
	ld e,0
	call ay_write
	ld a,9
	call ay_write
	ld a,10
	call ay_write
	ENDIF
	ret

	IF HAS_AY
; A = register, E = value. On MSX the mixer keeps port A input, B output.
ay_write:
	out (AY_ADDR),a
	IF MSX
	cp 7
	jr nz,.plain
	ld a,e
	and $3f
	or $80
	out (AY_DATA),a
	ret
.plain:
	ENDIF
	ld a,e
	out (AY_DATA),a
	ret
	ENDIF

; A = $80/$a0/$c0 (channel), HL = tone period.
sn76489_freq:
	IF HAS_SN
	call nmi_off
	IF BRELVIK_MUSIC_PLAYER
	IF HAS_AY
	ELSE
	ld b,a
	rlca
	rlca
	rlca
	and 3
	call music_claim
	ld a,b
	ENDIF
	ENDIF
	ld b,a
	ld a,l
	and 15
	or b
	out (SN_PORT),a
	ld a,l
	srl h
	rra
	srl h
	rra
	srl h
	rra
	srl h
	rra
	and 63
	out (SN_PORT),a
	jp nmi_on
	ELSE
	ret
	ENDIF

; A = volume 0-15 (15 loudest), B = $90/$b0/$d0/$f0 (channel).
sn76489_vol:
	IF HAS_SN
	IF BRELVIK_MUSIC_PLAYER
	IF HAS_AY
	ELSE
	call nmi_off
	ld c,a
	ld a,b
	rlca
	rlca
	rlca
	and 3			; 3: noise
	call music_claim
	ld a,c
	call .out
	jp nmi_on
.out:
	ENDIF
	ENDIF
	and 15
	xor 15
	or b
	out (SN_PORT),a
	ENDIF
	ret

; A = noise control (bit 2 white noise, bits 1-0 rate).
sn76489_control:
	IF HAS_SN
	and 7
	or $e0
	out (SN_PORT),a
	ENDIF
	ret

; A = first register, HL = value: low byte there, high byte in the next.
ay3_freq:
	IF HAS_AY
	call nmi_off
	IF BRELVIK_MUSIC_PLAYER
	ld b,a
	srl a			; 0-2: tone periods
	call music_claim
	ld a,b
	ENDIF
	ld e,l
	push af
	call ay_write
	pop af
	inc a
	ld e,h
	call ay_write
	jp nmi_on
	ELSE
	ret
	ENDIF

; A = value, B = register.
ay3_reg:
	IF HAS_AY
	call nmi_off
	ld e,a
	ld a,b
	and 15
	IF BRELVIK_MUSIC_PLAYER
	ld b,a
	sub 8			; 8-10: volumes
	jr nc,.claim
	ld a,b
	srl a			; 0-5: tone periods
.claim:
	call music_claim
	ld a,b
	ENDIF
	call ay_write
	jp nmi_on
	ELSE
	ret
	ENDIF
