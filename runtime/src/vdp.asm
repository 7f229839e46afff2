; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; vdp.asm: access to the VDP. The bracket that keeps the frame interrupt's
; VDP traffic out of the main program's (nmi_off, nmi_on), the primitives
; every video routine builds on, VRAM fills, and the raw routines the
; generated code calls inside the bracket (LDIRVM, WRTVRM, RDVRM, WRTVDP).
;
; "+ a frame" in a Stack line: a frame that came meanwhile runs inside the
; routine (frame_deferred), which takes up to 20 bytes more, 26 with a frame
; hook plus what the hook's own code takes. The frame interrupt itself
; takes as much again, plus its return address.

; nmi_off (also NMI_OFF): opens the bracket around VDP access; a frame that
; comes meanwhile waits (its work runs in nmi_on).
;   Uses:  nothing        Stack: 2
;   Runs:  any; leaves interrupts off on SG-1000 and MSX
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

; nmi_on (also NMI_ON): closes the bracket and runs the frame that came
; inside it, if one did.
;   Uses:  nothing        Stack: 4 + a frame
;   Runs:  bracketed; on SG-1000 and MSX interrupts are on afterwards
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

; vdp_yield: inside a bracket, lets a frame that came meanwhile do its
; work; outside one it does nothing. The VDP address is lost afterwards:
; callers set it again.
;   Uses:  nothing        Stack: 6 + a frame
;   Runs:  any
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

; vdp_yield_blank: vdp_yield, for loops that need the display blanked: the
; frame's work may have turned it on (the frame hook), so it is blanked again.
;   Uses:  AF             Stack: 8 + a frame
;   Runs:  display blanked; bracketed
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

; vdp_setwrite / vdp_setread: the VDP's address for writing / reading.
;   In:    HL = VRAM address
;   Uses:  AF             Stack: 0
;   Runs:  bracketed; a read needs a few cycles before the first byte
vdp_setwrite:
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	or $40
	out (VDP_CTRL),a
	ret

vdp_setread:
	ld a,l
	out (VDP_CTRL),a
	ld a,h
	and $3f
	out (VDP_CTRL),a
	ret

; vdp_reg: writes a VDP register (vdp_r1, the copy of register 1, is the
; caller's to keep).
;   In:    B = value, C = register
;   Uses:  AF             Stack: 0
;   Runs:  bracketed
vdp_reg:
	ld a,b
	out (VDP_CTRL),a
	ld a,c
	or $80
	out (VDP_CTRL),a
	ret

	IF USE_VRAM_FILL
; vram_fill: fills VRAM, 29 cycles or more a byte.
;   In:    HL = VRAM address, BC = count (0: nothing), E = byte
;   Out:   HL = the address of the last 256-byte block begun
;   Uses:  AF BC HL       Stack: 8 + a frame (between blocks)
;   Runs:  display on or off; bracketed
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
	ENDIF

; vram_fill_fast: fills whole 256-byte blocks at full speed.
;   In:    HL = VRAM address (a multiple of 256), B = blocks, E = byte
;   Out:   HL past the last block, B = 0
;   Uses:  AF B H         Stack: 10 + a frame (between blocks)
;   Runs:  display blanked; bracketed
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

	IF USE_LDIRVM
; LDIRVM: copies RAM or ROM to VRAM, 29 cycles or more a byte.
;   In:    HL = source, DE = VRAM address, BC = count (0: nothing)
;   Out:   HL past the source
;   Uses:  AF BC DE HL    Stack: 8 + a frame (between 256-byte blocks)
;   Runs:  display on or off; bracketed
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
	ENDIF

	IF USE_VRAM
; WRTVRM: writes one VRAM byte.
;   In:    HL = VRAM address, A = byte
;   Uses:  AF             Stack: 2
;   Runs:  bracketed
WRTVRM:
	push af
	call vdp_setwrite
	pop af
	out (VDP_DATA),a
	ret

; RDVRM: reads one VRAM byte.
;   In:    HL = VRAM address
;   Out:   A = byte
;   Uses:  AF             Stack: 2
;   Runs:  bracketed
RDVRM:
	call vdp_setread
	ex (sp),hl		; the VDP fetches the byte meanwhile
	ex (sp),hl
	in a,(VDP_DATA)
	ret

; WRTVDP: writes VDP register C & 7 (the copy of register 1 kept).
;   In:    B = value, C = register
;   Uses:  AF C           Stack: 0
;   Runs:  bracketed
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
	ENDIF
