; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
;------------------------------------------------------------------------
; The bracket around video access from the main program
;------------------------------------------------------------------------
nmi_off:
	IF COLECO
	ELSE
	di
	ENDIF
	push af
	ld a,1
	ld (vdp_busy),a
	pop af
	ret

nmi_on:
	push af
	IF COLECO
.again:
	xor a
	ld (vdp_busy),a
	ld a,(frame_pending)
	or a
	jr nz,.run
	pop af
	ret
.run:
	call frame_deferred
	jr .again
	ELSE
	di
	xor a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; a frame flag raised meanwhile is ours to serve
	rla
	call c,frame_deferred
	pop af
	ei
	ret
	ENDIF

; Inside a bracket: lets a frame that came meanwhile do its work. The VDP
; address is lost afterwards; callers set it again.
vdp_yield:
	push af
	ld a,(vdp_busy)
	or a
	jr z,.open
	pop af
	call nmi_on
	jp nmi_off
.open:
	pop af
	ret

; Same, for loops that need the display blanked.
vdp_yield_blank:
	call vdp_yield
	push bc
	ld a,(vdp_r1)
	and $bf
	ld b,a
	ld c,1
	call vdp_reg
	pop bc
	ret

;------------------------------------------------------------------------
; VDP primitives (callers hold the bracket)
;------------------------------------------------------------------------
; HL = VRAM address to write from. Changes A.
vdp_setwrite:
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	or $40
	out (VDP_CTRL),a
	ret

; HL = VRAM address to read from. Changes A.
vdp_setread:
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	out (VDP_CTRL),a
	ret

; B = value, C = register. Changes A.
vdp_reg:
	ld a,b
	out (VDP_CTRL),a
	ld a,c
	or $80
	out (VDP_CTRL),a
	ret

; HL = RAM source, DE = VRAM address, BC = count (0: nothing). 30 cycles a
; byte at least, safe with the display on.
LDIRVM:
	ld a,b
	or c
	ret z
	ex de,hl
	call vdp_setwrite
	ex de,hl
.chunk:
	ld a,b
	or a
	jr z,.last
	push bc
	ld bc,VDP_DATA
.full:
	outi
	nop
	jp nz,.full
	pop bc
	dec b
	inc d
	ld a,b
	or c
	ret z
	call vdp_yield
	ex de,hl
	call vdp_setwrite
	ex de,hl
	jr .chunk
.last:
	ld b,c
	ld c,VDP_DATA
.part:
	outi
	nop
	jp nz,.part
	ret

; HL = VRAM address, A = byte.
WRTVRM:
	push af
	call vdp_setwrite
	pop af
	out (VDP_DATA),a
	ret

; HL = VRAM address; A = byte read.
RDVRM:
	call vdp_setread
	ex (sp),hl		; the VDP fetches the byte meanwhile
	ex (sp),hl
	in a,(VDP_DATA)
	ret

; B = value, C = register.
WRTVDP:
	ld a,c
	and 7
	ld c,a
	dec a
	jr nz,.not_r1
	ld a,b
	ld (vdp_r1),a
.not_r1:
	jp vdp_reg

; HL = VRAM address, BC = count, E = byte. Safe with the display on.
vram_fill:
	ld a,b
	or c
	ret z
.chunk:
	call vdp_setwrite
	ld a,b
	or a
	jr z,.last
	push bc
	ld b,0
	call .fill
	pop bc
	inc h
	dec b
	ld a,b
	or c
	ret z
	call vdp_yield
	jr .chunk
.last:
	ld b,c
.fill:
	ld a,e
.byte:
	out (VDP_DATA),a
	nop
	nop
	djnz .byte
	ret

; HL = VRAM address (multiple of 256), B = number of 256-byte blocks,
; E = byte. Only with the display blanked.
vram_fill_fast:
	call vdp_setwrite
	push bc
	ld a,e
	ld b,32
.byte:
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	out (VDP_DATA),a
	djnz .byte
	pop bc
	inc h
	call vdp_yield_blank
	djnz vram_fill_fast
	ret
