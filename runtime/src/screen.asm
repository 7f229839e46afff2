; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; screen.asm: the screen modes (MODE 0 at start, MODE 1 and 2), the font
; loader, CLS, and the display switch (SCREEN ENABLE / DISABLE).

	IF USE_VRAM
; ENASCR / DISSCR: the display on / off (blanked, the border colour shown).
;   Uses:  AF BC          Stack: 6 + a frame
;   Runs:  any
ENASCR:
	call nmi_off
	ld a,(vdp_r1)
	or $40
	jr set_r1
DISSCR:
	call nmi_off
	ld a,(vdp_r1)
	and $bf
	ENDIF
; set_r1: VDP register 1 and its copy, then closes the bracket.
;   In:    A = value
;   Uses:  AF BC          Stack: 4 + a frame
;   Runs:  bracketed (it closes the bracket)
set_r1:
	ld (vdp_r1),a
	ld b,a
	ld c,1
	call vdp_reg
	jp nmi_on

	IF USE_TEXT
; cls: the name table filled with blanks (32), the cursor at its start.
;   Out:   cursor = $1800
;   Uses:  AF BC E HL     Stack: 12 + a frame
;   Runs:  any
cls:
	call nmi_off
	ld hl,$1800
	ld (cursor),hl
	ld bc,$0300
	ld e,32
	call vram_fill
	jp nmi_on
	ENDIF

; mode_registers: VDP registers 0-7 from a table, the display blanked
; (register 1 without its display bit, kept in vdp_r1).
;   In:    HL = the eight values
;   Uses:  AF BC HL       Stack: 2
;   Runs:  bracketed
mode_registers:
	ld c,0
.reg:
	ld b,(hl)
	ld a,c
	cp 1
	jr nz,.write
	ld a,b
	and $bf			; blanked while the tables are rebuilt
	ld (vdp_r1),a
	ld b,a
.write:
	call vdp_reg
	inc hl
	inc c
	ld a,c
	cp 8
	jr nz,.reg
	ret

mode_graphics2_regs:
	db $02,R1_ON,$06,$ff,$03,$36,$07,$01
	IF USE_MODES
mode_graphics1_regs:
	db $00,R1_ON,$06,$80,$00,$36,$07,$01
	ENDIF

; mode_0: MODE 0, Graphics II with the font in all three thirds; mode_1:
; MODE 1, the Graphics II bitmap (name table 0-255 in each third, patterns
; and colours cleared); mode_2: MODE 2, Graphics I with the font. Each hides
; the sprites and clears the name table (32; MODE 1: the bitmap's names).
;   Out:   cursor = $1800; mode bits 1-0 = the mode
;   Uses:  AF BC DE HL    Stack: 16 + a frame
;   Runs:  any (blanks the display while it works; on at the end)
mode_0:
	call nmi_off
	ld a,(mode)
	and $fc
	ld (mode),a
	ld hl,mode_graphics2_regs
	call mode_registers
	ld hl,$0000		; patterns cleared, then the font
	ld b,24
	ld e,0
	call vram_fill_fast
	ld hl,$2000		; colours
	ld b,24
	ld e,TEXT_COLOR
	call vram_fill_fast
	ld de,$0100
	call load_font
	ld de,$0900
	call load_font
	ld de,$1100
	call load_font
	jp mode_finish

	IF USE_MODES
mode_1:
	call nmi_off
	ld a,(mode)
	and $fc
	or 1
	ld (mode),a
	ld hl,mode_graphics2_regs
	call mode_registers
	ld hl,$0000
	ld b,24
	ld e,0
	call vram_fill_fast
	ld hl,$2000
	ld b,24
	ld e,0
	call vram_fill_fast
	call sprites_hide
	ld hl,$1800
	ld (cursor),hl
	call vdp_setwrite
	ld c,3
.third:
	xor a
.name:
	out (VDP_DATA),a
	inc a
	nop
	jr nz,.name
	dec c
	jr nz,.third
	jr mode_display_on

mode_2:
	call nmi_off
	ld a,(mode)
	and $fc
	or 2
	ld (mode),a
	ld hl,mode_graphics1_regs
	call mode_registers
	ld hl,$0000
	ld b,8
	ld e,0
	call vram_fill_fast
	ld de,$0100
	call load_font
	ld hl,$2000
	ld bc,32
	ld e,TEXT_COLOR
	call vram_fill
	ENDIF
mode_finish:
	call sprites_hide
	ld hl,$1800
	ld (cursor),hl
	ld b,3
	ld e,32
	call vram_fill_fast
mode_display_on:
	ld a,(vdp_r1)
	or $40
	jp set_r1

; load_font: the font (characters 32-127) into a pattern table.
;   In:    DE = VRAM address of character 32
;   Uses:  AF BC DE HL    Stack: 12 + a frame (between 256-byte blocks)
;   Runs:  display blanked; bracketed
load_font:
	ld hl,brelvik_font
	ex de,hl
	ld b,3
.block:
	call vdp_setwrite
	push bc
	ex de,hl
	ld bc,VDP_DATA
	otir
	ex de,hl
	pop bc
	inc h
	call vdp_yield_blank
	djnz .block
	ret
