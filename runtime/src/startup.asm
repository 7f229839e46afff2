; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; startup.asm: from reset to the program's first line. The machine set up,
; RAM cleared, the VDP in MODE 0 with the font, sound silent, the frame
; interrupt running; then it jumps to brelvik_main, the generated code.

brelvik_start:
	di
	IF SGM
	; Module RAM at $2000-$7FFF; it may be there already (tested first).
	ld hl,$2000
	ld a,(hl)
	cpl
	ld (hl),a
	cp (hl)
	jr z,.ram_ok
	ld a,$01
	out ($53),a
.ram_ok:
	ENDIF
	ld sp,BRELVIK_STACK
	IF COLECO
	im 1
	ENDIF
	IF MSX
	; Page 2 to our own slot, so a 32 KB image runs whole.
	call $0138		; RSLREG
	rrca
	rrca
	and 3
	ld c,a
	ld b,0
	ld hl,$fcc1		; EXPTBL
	add hl,bc
	ld a,(hl)
	and $80
	jr z,.not_expanded
	or c
	ld c,a
	inc hl
	inc hl
	inc hl
	inc hl			; SLTTBL
	ld a,(hl)
	and $0c
	or c
	ld c,a
.not_expanded:
	ld a,c
	ld h,$80
	call $0024		; ENASLT, returns with interrupts off
	di
	IF BRELVIK_BANK_SWITCHING
	xor a
	ld ($6000),a
	inc a
	ld ($7000),a
	ENDIF
	ENDIF
	IF SG1000
	IF BRELVIK_BANK_SWITCHING
	xor a
	ld ($fffc),a
	ld ($fffd),a
	inc a
	ld ($fffe),a
	inc a
	ld ($ffff),a
	ENDIF
	ENDIF

	; All RAM to zero, runtime and program variables alike, 32 bytes a
	; turn through the stack pointer (nothing can interrupt yet).
	ld hl,0
	ld de,RAM_BLOCKS
.clear_ram:
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	push hl
	dec de
	ld a,d
	or e
	jr nz,.clear_ram
	ld sp,BRELVIK_STACK

	; No frame hook before the program's first line.
	ld a,1
	ld (in_hook),a

	; VDP: display off, no interrupt, before touching VRAM.
	ld bc,$8001
	call vdp_reg
	ld a,$a2
	ld (vdp_r1),a

	call sound_init

	ld a,15
	ld (key1_data),a
	ld (key2_data),a
	ld a,5
	ld (music_mode),a

	IF COLECO
	ld a,($0069)		; 60 on NTSC machines, 50 on PAL ones
	sub 55
	ld a,1
	jr nc,.hz_coleco
	xor a
.hz_coleco:
	ENDIF
	IF MSX
	ld a,($002b)		; bit 7 set on 50 Hz machines
	rla
	ld a,0
	jr c,.hz_msx
	inc a
.hz_msx:
	ENDIF
	IF SG1000
	call sg_measure_hz
	ENDIF
	ld (ntsc),a

	IF MSX
	xor a
	ld ($f3db),a		; no key click
	ld a,$c3		; H.KEYI: JP msx_keyi
	ld ($fd9a),a
	ld hl,msx_keyi
	ld ($fd9b),hl
	ENDIF

	; Name table, sprite tables and the rest mode_0 leaves alone to zero
	; (display off: fast writes are safe).
	call nmi_off
	ld hl,$1800
	ld b,8
	ld e,0
	call vram_fill_fast
	ld hl,$3800
	ld b,8
	call vram_fill_fast

	call mode_0

	ld hl,0
	ld (frame),hl
	xor a
	ld (in_hook),a
	IF COLECO
	ELSE
	ei
	ENDIF
	jp brelvik_main

	IF SG1000
; sg_measure_hz: whether the machine runs at 60 Hz, from the loop passes
; between two frame flags (about 1810 at 60 Hz, 2160 at 50 Hz).
;   Out:   A = 1 at 60 Hz, 0 at 50 Hz
;   Uses:  AF DE HL        Stack: 0
;   Runs:  start-up only (frame interrupt off)
sg_measure_hz:
	in a,(VDP_CTRL)
.wait1:
	in a,(VDP_CTRL)
	rla
	jr nc,.wait1
	ld hl,0
.wait2:
	inc hl
	in a,(VDP_CTRL)
	rla
	jr nc,.wait2
	ld de,-2600		; a missed flag doubles the count: measure again
	add hl,de
	jr c,sg_measure_hz
	ld de,2600-1986
	add hl,de
	ld a,0
	ret c
	inc a
	ret
	ENDIF
