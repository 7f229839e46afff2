; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; pletter.asm: the Pletter decoder, straight into VRAM (DEFINE ... PLETTER).
; The stream format is the one the image converter writes.

	IF USE_COMPRESSION
; Bytes copied through the stack per VRAM read.
	IF MSX|SGM
PL_BUF:		equ 128
	ELSE
PL_BUF:		equ 24
	ENDIF

; pletter_vram: a Pletter stream decoded into VRAM.
;   In:    HL = stream, DE = VRAM address
;   Uses:  AF BC DE HL IX IY   Stack: PL_BUF + 10 + a frame
;   Runs:  bracketed; display on (29 cycles or more between VRAM accesses)
;          or blanked (full speed)
; Registers while decoding: A bits not yet used (with a marker bit),
; HL stream, C the VDP data port, IY the VRAM address being written, B
; the literals since the last match (counting down), IX a buffer of
; PL_BUF bytes on the stack for copies out of VRAM. The buffer is given
; back while a waiting frame does its work.
pletter_vram:
	ld ix,-PL_BUF
	add ix,sp
	ld sp,ix
	push de
	pop iy
	ex de,hl
	call vdp_setwrite
	ex de,hl
	ld c,VDP_DATA
	ld a,(hl)		; three bits: offset mode - 1
	inc hl
	scf
	rla
	ld b,0
	rl b
	add a,a
	call z,pl_reload
	rl b
	add a,a
	call z,pl_reload
	rl b
	ex af,af'
	ld a,b			; extra offset bits: none in mode 1, else the mode,
	or a			; kept as a marker bit that leaves a byte after them
	jr z,.mode1
	ld a,$80
.marker:
	rrca
	djnz .marker
.mode1:
	ld (pl_bits),a
	ex af,af'
	ld b,0
	outi			; the first byte, as it is
	inc iy
.literal:
	add a,a
	jr z,.literal_reload
.literal_bit:
	jr c,.match
	outi
	inc iy
	jp nz,.literal
	ld ix,PL_BUF		; 256 literals: a waiting frame may run
	add ix,sp
	ld sp,ix
	call pl_yield
	ld ix,-PL_BUF
	add ix,sp
	ld sp,ix
	jp .literal
.literal_reload:
	ld a,(hl)
	inc hl
	rla
	jp .literal_bit
.gamma_reload1:
	ld a,(hl)
	inc hl
	rla
	jp .gamma_bit1
.gamma_reload2:
	ld a,(hl)
	inc hl
	rla
	jp .gamma_bit2
.match:
	ld de,1			; length - 1, gamma code
.gamma:
	add a,a
	jr z,.gamma_reload1
.gamma_bit1:
	jr nc,.gamma_end
	add a,a
	jr z,.gamma_reload2
.gamma_bit2:
	rl e
	jr nc,.gamma		; eight bits are enough for most
	rl d
.gamma16:
	add a,a
	call z,pl_reload
	jr nc,.gamma_end
	add a,a
	call z,pl_reload
	rl e
	rl d
	jr nc,.gamma16
	ld ix,PL_BUF		; longer than 16 bits: the end mark
	add ix,sp
	ld sp,ix
	ret
.gamma_end:
	inc de			; DE = length
	ex af,af'		; the bits wait in A'
	ld a,(hl)		; offset byte
	inc hl
	or a
	jp m,.long_offset
	push hl
	cpl
	ld c,a
	ld b,$ff		; BC = -distance, distance 1 to 128
	push iy
	pop hl
	add hl,bc		; HL = source in VRAM
	ld a,d
	or a
	jr nz,.short_other
	ld a,e
	cp PL_BUF+1
	jr nc,.short_other
	xor a
	sub c
	cp e
	jr c,.short_other	; overlapping
.apart:
	; the whole match through the buffer: one read, one write
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	out (VDP_CTRL),a
	push ix			; the VDP fetches the first byte meanwhile
	pop hl
	ld c,VDP_DATA
	ld a,(vdp_r1)
	and $40
	jr z,.blanked
	IF SG1000
	ld a,e			; each byte counted twice: by INI and by DJNZ,
	add a,a			; 29 cycles without wait states
	ld b,a
.in_byte:
	ini
	djnz .in_byte
	ELSE
	ld b,e
.in_byte:
	ini			; 29 cycles or more apart
	jp nz,.in_byte
	ENDIF
	push iy
	pop hl
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	or $40
	out (VDP_CTRL),a
	add iy,de
	push ix
	pop hl
	IF SG1000
	ld a,e
	add a,a
	ld b,a
.out_byte:
	outi
	djnz .out_byte
	ELSE
	ld b,e
.out_byte:
	outi
	jp nz,.out_byte
	ENDIF
	jp .copied
.blanked:
	ld b,e
	inir
	push iy
	pop hl
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	or $40
	out (VDP_CTRL),a
	add iy,de
	push ix
	pop hl
	ld b,e
	otir
	jp .copied
.short_other:
	xor a
	sub c
	ld c,a
	ld b,0			; BC = distance
	jr .copy
.long_offset:
	ld c,a			; 128 + low seven bits
	ld a,(pl_bits)
	ld b,a
	ex af,af'
	inc b
	dec b
	jr z,.no_extra
.extra:
	add a,a
	jr z,.extra_reload
.extra_bit:
	rl b
	jr nc,.extra		; until the marker comes out
.no_extra:
	ex af,af'
	srl b			; BC = extra * 128 + C = distance - 1
	jr nc,.even
	res 7,c
	inc b
.even:
	push hl
	push iy
	pop hl
	scf
	sbc hl,bc		; HL = source in VRAM
	ld a,d
	or a
	jr nz,.long_copy
	ld a,e
	cp PL_BUF+1
	jp c,.apart		; the distance is above the buffer's length
.long_copy:
	inc bc			; BC = distance
.copy:
	call pl_copy
.copied:
	IF COLECO		; a frame waiting?
	ld a,(frame_pending)
	or a
	ELSE
	in a,(VDP_CTRL)
	rla
	ENDIF
	pop hl
	IF COLECO
	jr nz,.frame
	ELSE
	jr c,.frame
	ENDIF
	ex af,af'
	ld bc,VDP_DATA		; B = 0: no literals yet
	jp .literal
.extra_reload:
	ld a,(hl)
	inc hl
	rla
	jp .extra_bit
.frame:
	; the frame's work runs now, with the buffer given back
	ex af,af'
	ld ix,PL_BUF
	add ix,sp
	ld sp,ix
	IF COLECO
	call pl_yield
	ELSE
	call pl_frame		; its flag is read already
	ENDIF
	ld ix,-PL_BUF
	add ix,sp
	ld sp,ix
	ld bc,VDP_DATA
	jp .literal

; pl_reload: the next byte of bits. In: HL = stream. Out: A = byte
; shifted left into CF with a marker bit. Uses AF HL.
pl_reload:
	ld a,(hl)
	inc hl
	rla
	ret

	IF COLECO
	ELSE
; pl_frame: the frame whose flag the decoder found, run with the buffer
; given back; the VDP then writes at IY again. Uses nothing.
pl_frame:
	push af
	push hl
	push bc
	call frame_deferred
	di
	ld a,1
	ld (vdp_busy),a
	push iy
	pop hl
	call vdp_setwrite
	pop bc
	pop hl
	pop af
	ret
	ENDIF

; pl_yield: vdp_yield, then the VDP writes at IY again. Uses nothing.
pl_yield:
	push af
	push hl
	push bc
	call vdp_yield
	push iy
	pop hl
	call vdp_setwrite
	pop bc
	pop hl
	pop af
	ret

; pl_copy: a match the decoder does not copy in one piece. With the
; display blanked the bytes move at full speed.
;   In:    HL = source in VRAM, DE = length, BC = distance, IY = destination,
;          IX = buffer
;   Out:   the VDP writing at the new IY (IY + DE)
;   Uses:  AF BC DE HL IY  Stack: 6
pl_copy:
	ld a,b
	or a
	jr nz,.chunks
	ld a,c
	dec a
	jr z,.run		; distance 1: one byte, written again and again
	cp PL_BUF
	jr nc,.chunks
	; distance up to the buffer's length, below the length: its bytes repeat
	push de
	ld b,c
	ld e,c
	call pl_read
	push iy
	pop hl
	call vdp_setwrite
	pop bc			; BC = length
	add iy,bc
.pattern:
	push ix
	pop hl
	ld d,e
.pattern_byte:
	ld a,(hl)
	out (VDP_DATA),a
	inc hl
	dec bc
	ld a,b
	or c
	ret z
	dec d
	jr nz,.pattern_byte
	jr .pattern
.run:
	call vdp_setread
	push iy			; the VDP fetches the byte meanwhile
	pop hl
	add iy,de
	in a,(VDP_DATA)
	ld c,a
	call vdp_setwrite
	ld a,c
	ld b,e			; DE times: B, then D more rounds of 256
	dec de
	inc d
.run_byte:
	out (VDP_DATA),a	; 29 cycles or more apart
	nop
	IF SG1000
	dec b
	jp nz,.run_byte
	ELSE
	djnz .run_byte
	ENDIF
	dec d
	jr nz,.run_byte
	ret
.chunks:
	; the distance above the buffer's length: a buffer at a time
	ld a,d
	or a
	jr nz,.full
	ld a,e
	cp PL_BUF
	jr c,.part
.full:
	ld a,PL_BUF
.part:
	push de			; the length left
	ld e,a
	ld d,0			; DE = this piece
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	out (VDP_CTRL),a
	add hl,de
	push hl			; the next source
	push ix			; the VDP fetches the first byte meanwhile
	pop hl
	ld c,VDP_DATA
	ld a,(vdp_r1)
	and $40
	jr z,.blanked
	IF SG1000
	ld a,e			; each byte counted by INI and by DJNZ: 29
	add a,a			; cycles without wait states
	ld b,a
.in_byte:
	ini
	djnz .in_byte
	call .write_address
	ld a,e
	add a,a
	ld b,a
.out_byte:
	outi
	djnz .out_byte
	ELSE
	ld b,e
.in_byte:
	ini			; 29 cycles or more apart
	jp nz,.in_byte
	call .write_address
	ld b,e
.out_byte:
	outi
	jp nz,.out_byte
	ENDIF
.next:
	pop hl
	ex (sp),hl
	or a
	sbc hl,de
	ex de,hl		; DE = the length left
	pop hl			; HL = the next source
	ld a,d
	or e
	jr nz,.chunks
	ret
.blanked:
	ld b,e
	inir
	call .write_address
	ld b,e
	otir
	jr .next
; The VDP writing at IY, IY moved past DE bytes, HL = buffer.
.write_address:
	push iy
	pop hl
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	or $40
	out (VDP_CTRL),a
	add iy,de
	push ix
	pop hl
	ret

; pl_read: B bytes of VRAM at HL into the buffer at IX.
;   Uses:  AF BC HL       Stack: 2
pl_read:
	call vdp_setread
	push ix			; the VDP fetches the first byte meanwhile
	pop hl
	ld c,VDP_DATA
	ld a,(vdp_r1)
	and $40
	jr nz,.slow
	inir
	ret
.slow:
	ini			; 29 cycles or more apart
	IF SG1000
	nop			; no wait states here
	ENDIF
	jp nz,.slow
	ret
	ENDIF
