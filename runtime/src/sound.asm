; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; sound.asm: the sound chips. Silence at start, and SOUND: the SN76489 on
; ColecoVision and SG-1000 (sn76489_*), the AY-3-8910 on MSX and the Super
; Game Module (ay3_*). A routine for a chip the machine lacks does nothing.
; With the music player, SOUND on a tone channel takes it from the player
; when the mode leaves it to SOUND (music_claim).

; sound_init: every channel silent; on the AY-3-8910 the three tones on and
; noise off in the mixer, so SOUND needs only a volume.
;   Uses:  AF E           Stack: 2
;   Runs:  start-up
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
	ld a,7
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
; ay_write: an AY-3-8910 register. On MSX the mixer (7) keeps port A input
; and B output; after a mixer write the music player looks at it again.
; ay_write_mixer: the mixer's value, its address written already (the
; player's own mixer writes).
;   In:    A = register, E = value
;   Uses:  AF             Stack: 0
;   Runs:  bracketed, or in the frame interrupt
ay_write:
	out (AY_ADDR),a
	cp 7
	jr z,.mixer
	ld a,e
	out (AY_DATA),a
	ret
.mixer:
	IF USE_MUSIC
	ld a,$ff
	ld (music_mode_seen),a
	ENDIF
ay_write_mixer:
	ld a,e
	IF MSX
	and $3f
	or $80
	ENDIF
	out (AY_DATA),a
	ret
	ENDIF

	IF USE_SOUND
; sn76489_freq: SOUND 0-2, the tone period.
;   In:    A = $80 / $A0 / $C0 (the channel), HL = period (10 bits used)
;   Uses:  AF BC HL       Stack: 8 + a frame
;   Runs:  any
sn76489_freq:
	IF HAS_SN
	call nmi_off
	IF USE_MUSIC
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

; sn76489_vol: SOUND 0-3, the volume.
;   In:    A = volume 0-15 (15 loudest), B = $90 / $B0 / $D0 / $F0 (channel)
;   Uses:  AF C           Stack: 8 + a frame
;   Runs:  any
sn76489_vol:
	IF HAS_SN
	IF USE_MUSIC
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

; sn76489_control: SOUND 3, the noise control.
;   In:    A = control (bit 2 white noise, bits 1-0 rate)
;   Uses:  AF             Stack: 0
;   Runs:  any
sn76489_control:
	IF HAS_SN
	and 7
	or $e0
	out (SN_PORT),a
	ENDIF
	ret

; ay3_freq: SOUND 5-8, a 16-bit value into two registers.
;   In:    A = first register, HL = value: low byte there, high byte next
;   Uses:  AF BC E        Stack: 8 + a frame
;   Runs:  any
ay3_freq:
	IF HAS_AY
	call nmi_off
	IF USE_MUSIC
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

; ay3_reg: SOUND 5-9, one register.
;   In:    A = value, B = register (0-15)
;   Uses:  AF B E         Stack: 8 + a frame
;   Runs:  any
ay3_reg:
	IF HAS_AY
	call nmi_off
	ld e,a
	ld a,b
	and 15
	IF USE_MUSIC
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
	ENDIF
