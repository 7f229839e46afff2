; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; vectors.asm: the cartridge header and the interrupt vectors, at the
; addresses each machine needs; the first bytes of the image.

	IF COLECO
	org $8000
	db $55,$aa		; no title screen
	dw 0,0,0,0		; pointers for BIOS routines, unused
	dw brelvik_start
	jp brelvik_rst		; RST $08
	jp brelvik_rst		; RST $10
	jp brelvik_rst		; RST $18
	jp brelvik_rst		; RST $20
	jp brelvik_rst		; RST $28
	jp brelvik_rst		; RST $30
	jp brelvik_int		; RST $38 / expansion interrupt
	; $8021: the VDP's frame interrupt (the NMI), here itself: with $55,$AA
	; the BIOS reads no title text at $8024.
;   Uses:  nothing        Stack: 8 + frame_work_fast
brelvik_nmi:
	push af
	ld a,(vdp_busy)
	or a
	jr nz,.busy
	in a,(VDP_CTRL)		; acknowledge: no further NMI before the next frame
	; flag, so vdp_busy stays 0 for the frame's own VDP work
	push bc
	push de
	push hl
	call frame_work_fast
	pop hl
	pop de
	pop bc
	pop af
	retn
.busy:
	; The main program is using the VDP: the status stays unread, so no
	; further NMI comes; nmi_on runs this frame's work (frame.asm).
	ld (frame_pending),a	; A is not 0
	pop af
	retn
brelvik_rst:
	ret
brelvik_int:
	reti
	ENDIF

	IF SG1000
	org $0000
	di
	im 1
	jp brelvik_start
	times $0038-$ db $ff
	; The frame interrupt: what the frame work changes saved (frame.asm).
	push af
	in a,(VDP_CTRL)		; acknowledge
	push bc
	push de
	push hl
	call frame_work_fast
	pop hl
	pop de
	pop bc
	pop af
	ei
	reti
	times $0066-$ db $ff
	retn			; pause button
	ENDIF

	IF MSX
	org $4000
	db "AB"
	dw brelvik_start
	dw 0,0,0
	db 0,0,0,0,0,0
	ENDIF
