; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; Brelvik runtime library, first half: cartridge header and vectors, start-up,
; frame interrupt, and every routine the generated code calls.
; One source for ColecoVision, SG-1000, MSX and ColecoVision with the Super
; Game Module, selected by COLECO, SG1000, MSX, SGM (written ahead of this file
; by the compiler) together with BRELVIK_MUSIC_PLAYER, BRELVIK_COMPRESSION and
; BRELVIK_BANK_SWITCHING.
;
; Provides: cls mode_0 mode_1 mode_2 ENASCR DISSCR nmi_off nmi_on (NMI_OFF,
; NMI_ON) print_string print_number print_number1..5 define_char
; define_color define_sprite define_char_unpack define_color_unpack unpack
; LDIRVM WRTVRM RDVRM WRTVDP update_sprite CPYBLK _mul16 _div16 _mod16
; _abs16 _sgn16 random sn76489_freq sn76489_vol sn76489_control ay3_freq
; ay3_reg and, with the music player, music_play music_silence (and, with
; bank switching, music_play_bank).
;
; RAM map (the variables themselves are reserved by the epilogue, at the
; start of RAM; the compiler's variables follow them; the stack grows down
; from the top of RAM):
;   ColecoVision  $7000-$73FF, stack from $7400
;   SG-1000       $C000-$C3FF, stack from $C400 ($C3FC with bank switching:
;                 the mapper registers mirror $C3FC-$C3FF)
;   MSX           $E000 up, stack from $F380 (below the BIOS work area)
;   SGM           $2000-$7FFF (module RAM), stack from $8000
;   runtime variables: 152 bytes (+23 with the music player, +2 more with
;   bank switching), which leaves 58 (68, 66) bytes of stack inside the 210
;   (243) bytes the compiler keeps.
;
; Video access: on SG-1000 and MSX nmi_off is DI and nmi_on checks the
; frame flag itself; on ColecoVision the frame interrupt is the NMI, so
; nmi_off raises a flag that makes the NMI handler leave the VDP alone and
; nmi_on runs the frame that came meanwhile. Long routines let a waiting
; frame run part way (vdp_yield), so frames inside a bracket still count.
; Loops that write or read VRAM while the display may be on keep at least
; 29 cycles between accesses; with the display blanked some go faster.
; On MSX the frame work runs from H.KEYI, which reads the VDP status
; itself, so the BIOS skips its own frame work.
;
; Conventions a program sees: cursor holds a name-table address ($1800-
; $1AFF); a position 0-767 stored there (PRINT AT) is taken as $1800 plus
; it. SOUND volumes are 0-15 with 15 loudest on both chips. The Pletter
; decoder copies through a buffer on the stack (24 bytes; 128 on MSX and
; SGM), so a decode inside the frame hook needs that much stack more.

	IF COLECO
VDP_DATA:	equ $be
VDP_CTRL:	equ $bf
	ELSE
	IF SG1000
VDP_DATA:	equ $be
VDP_CTRL:	equ $bf
	ELSE
VDP_DATA:	equ $98
VDP_CTRL:	equ $99
	ENDIF
	ENDIF

	IF COLECO
SN_PORT:	equ $ff
	ENDIF
	IF SG1000
SN_PORT:	equ $7f
	ENDIF
	IF MSX
AY_ADDR:	equ $a0
AY_DATA:	equ $a1
AY_READ:	equ $a2
	ENDIF
	IF SGM
AY_ADDR:	equ $50
AY_DATA:	equ $51
AY_READ:	equ $52
	ENDIF

; The music player drives the AY-3-8910 where there is one.
HAS_AY:		equ MSX|SGM
HAS_SN:		equ COLECO|SG1000

	IF COLECO
	IF SGM
BRELVIK_RAM:	equ $2000
BRELVIK_STACK:	equ $8000
	ELSE
BRELVIK_RAM:	equ $7000
BRELVIK_STACK:	equ $7400
	ENDIF
	ENDIF
	IF SG1000
BRELVIK_RAM:	equ $c000
	IF BRELVIK_BANK_SWITCHING
BRELVIK_STACK:	equ $c3fc
	ELSE
BRELVIK_STACK:	equ $c400
	ENDIF
	ENDIF
	IF MSX
BRELVIK_RAM:	equ $e000
BRELVIK_STACK:	equ $f380
	ENDIF

RAM_BLOCKS:	equ (BRELVIK_STACK-BRELVIK_RAM)/32

; Colour of text: white on black.
TEXT_COLOR:	equ $f1
; VDP register 1: 16 KB, display on, frame interrupt, 16x16 sprites.
R1_ON:		equ $e2

;------------------------------------------------------------------------
; Cartridge header and vectors
;------------------------------------------------------------------------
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
	jp brelvik_nmi		; VDP frame interrupt
	db "BRELVIK/PRESENTS/2026"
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
	push af			; frame interrupt
	in a,(VDP_CTRL)		; acknowledge
	call frame_save_run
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

;------------------------------------------------------------------------
; Start-up
;------------------------------------------------------------------------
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
; Counts loop passes between two frame flags: about 1810 at 60 Hz, 2160
; at 50 Hz. A = 1 for 60 Hz.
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

;------------------------------------------------------------------------
; Frame interrupt
;------------------------------------------------------------------------
	IF COLECO
brelvik_nmi:
	push af
	ld a,(vdp_busy)
	or a
	jr nz,.busy
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge
	call frame_save_run
	pop af
	retn
.busy:
	; The main program is using the VDP: the status stays unread, so no
	; further NMI comes; nmi_on runs this frame's work.
	ld a,1
	ld (frame_pending),a
	pop af
	retn
	ENDIF



; Runs the frame hook unless it is still running from an earlier frame.
frame_hook:
	ld a,(in_hook)
	or a
	ret nz
	inc a
	ld (in_hook),a
	IF COLECO
	ELSE
	ei			; frames during a long hook are still counted
	ENDIF
frame_hook_call:
;BRELVIK MARK DON'T CHANGE
frame_hook_done:
	IF COLECO
	ELSE
	di
	ENDIF
	xor a
	ld (in_hook),a
	ret

; Without a frame hook the frame work changes only AF, BC, DE, HL and IX,
; and only those are saved.
HOOKED:		equ frame_hook_done-frame_hook_call

	IF MSX
; Called through H.KEYI by the BIOS handler before it reads the status:
; reading it here serves the frame, and the BIOS, finding no frame flag,
; skips its own frame work (keyboard scan, timers).
; The BIOS has saved every register already.
msx_keyi:
	in a,(VDP_CTRL)
	rla
	ret nc
	call sprites_fast
	call frame_common
	IF HOOKED
	jp frame_hook
	ELSE
	ret
	ENDIF
	ENDIF

; The frame's work straight after the frame flag (vertical blank: sprites
; go out at full speed), then the frame hook.
frame_save_run:
	push bc
	push de
	push hl
	push ix
	IF HOOKED
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	ENDIF
	call sprites_fast
	call frame_common
	IF COLECO
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	call frame_hook
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	ENDIF
	pop ix
	pop hl
	pop de
	pop bc
	ret

; A frame that came while the main program used the VDP, run from nmi_on:
; the display may be active, so sprites go out at the slow rate.
frame_deferred:
	push af
	push bc
	push de
	push hl
	push ix
	IF HOOKED
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	ENDIF
	IF COLECO
	xor a
	ld (frame_pending),a
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge: the next NMI can come
	ENDIF
	call sprites_slow
	call frame_common
	IF COLECO
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	call frame_hook
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	ENDIF
	pop ix
	pop hl
	pop de
	pop bc
	pop af
	ret

frame_common:
	ld hl,(frame)
	inc hl
	ld (frame),hl
	ld hl,random_seed	; the state moves on every frame: readings
	inc (hl)		; depend on time
	IF BRELVIK_MUSIC_PLAYER
	call read_controllers
	jp music_tick
	ELSE
	jp read_controllers
	ENDIF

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

;------------------------------------------------------------------------
; Screen
;------------------------------------------------------------------------
ENASCR:
	call nmi_off
	ld a,(vdp_r1)
	or $40
	jr set_r1
DISSCR:
	call nmi_off
	ld a,(vdp_r1)
	and $bf
set_r1:
	ld (vdp_r1),a
	ld b,a
	ld c,1
	call vdp_reg
	jp nmi_on

cls:
	call nmi_off
	call clear_names
	jp nmi_on

clear_names:
	ld hl,$1800
	ld (cursor),hl
	ld bc,$0300
	ld e,32
	jp vram_fill

; HL = table of 8 register values (register 1 as it will be at the end).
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
mode_graphics1_regs:
	db $00,R1_ON,$06,$80,$00,$36,$07,$01

; MODE 0: Graphics II, the font in all three thirds.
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

; MODE 1: Graphics II bitmap, name table 0-255 in each third.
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

; MODE 2: Graphics I with the font.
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

; DE = VRAM address of character 32. Only with the display blanked.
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

;------------------------------------------------------------------------
; Text and numbers
;------------------------------------------------------------------------
; HL = cursor made an address inside the name table: positions 0-767 and
; addresses $1800-$1AFF both work, anything else is taken modulo 768.
cursor_address:
	ld hl,(cursor)
	ld a,h
	sub $18
	cp 3
	ret c
	ld a,h
.mod3:
	sub 3
	jr nc,.mod3
	add a,3+$18
	ld h,a
	ld (cursor),hl
	ret

; HL = text, A = length.
print_string:
	or a
	ret z
	call nmi_off
	ld b,a
	ex de,hl		; DE = text
	call cursor_address
	push hl
	push bc
	call vdp_setwrite
	ex de,hl		; HL = text, DE = address
	ld a,d
	cp $1a
	jr nz,.one_piece
	ld a,e
	add a,b
	jr nc,.one_piece
	jr z,.one_piece		; ends exactly at the end of the table
	; The end of the name table comes first: B = what fits, A = the rest.
	ld c,a
	xor a
	sub e
	ld b,a
	ld a,c
	ld c,VDP_DATA
.first:
	outi
	nop
	jp nz,.first
	ld b,a
	push hl
	ld hl,$1800
	call vdp_setwrite
	pop hl
.one_piece:
	ld c,VDP_DATA
.chars:
	outi
	nop
	jp nz,.chars
	pop bc
	pop hl
	ld c,b
	ld b,0
	add hl,bc
	call cursor_store
	jp nmi_on

; HL = new cursor, brought back into the name table.
cursor_store:
	ld a,h
	cp $1b
	jr c,.ok
	push bc
	ld bc,-$0300
	add hl,bc
	pop bc
.ok:
	ld (cursor),hl
	ret

; A = character at the cursor, which advances.
put_char:
	push hl
	push af
	call cursor_address
	call vdp_setwrite
	pop af
	out (VDP_DATA),a
	inc hl
	call cursor_store
	pop hl
	ret

; HL = value, printed without leading zeros.
print_number:
	call nmi_off
	ld b,0
	jr print_digits

; HL = value, C = fill character; exactly 1 to 5 characters, right-aligned.
; Entered inside the bracket; closes it.
print_number1:
	ld b,1
	jr print_digits
print_number2:
	ld b,2
	jr print_digits
print_number3:
	ld b,3
	jr print_digits
print_number4:
	ld b,4
	jr print_digits
print_number5:
	ld b,5

; HL = value, B = width (0: as many as needed), C = fill.
print_digits:
	push ix
	ld ix,number_powers
	ld e,5			; digit place, 5 = ten-thousands
	ld d,0			; becomes 1 at the first significant digit
.digit:
	push de
	ld e,(ix+0)
	ld d,(ix+1)
	ld a,'0'-1
.sub:
	inc a
	or a
	sbc hl,de
	jr nc,.sub
	add hl,de
	pop de
	cp '0'
	jr nz,.significant
	ld a,e
	dec a
	jr z,.significant_zero	; the units are always printed
	ld a,d
	or a
	ld a,'0'
	jr nz,.show
	ld a,c			; a leading zero: fill, or nothing
	jr .fill
.significant_zero:
	ld a,'0'
.significant:
	ld d,1
.show:
.fill:
	push af
	ld a,b
	or a
	jr z,.free
	cp e			; inside the field?
	jr c,.skip
	pop af
	call put_char
	jr .next
.free:
	ld a,d
	or a
	jr z,.skip
	pop af
	call put_char
	jr .next
.skip:
	pop af
.next:
	inc ix
	inc ix
	dec e
	jr nz,.digit
	pop ix
	jp nmi_on

number_powers:
	dw 10000,1000,100,10,1

;------------------------------------------------------------------------
; Tables in VRAM
;------------------------------------------------------------------------
; Stack: first number; A = count (0 = 256); HL = data.
define_char:
	pop bc
	pop de
	push bc
	call nmi_off
	call table_span		; DE = first * 8, BC = count * 8
	jr define_in_thirds

define_color:
	pop bc
	pop de
	push bc
	call nmi_off
	push af
	ld a,(mode)
	and 3
	cp 2
	jr z,.graphics1
	pop af
	call table_span
	set 5,d			; + $2000
	jr define_in_thirds
.graphics1:
	pop af
	ld c,a			; one byte per group of eight characters
	ld b,0
	or a
	jr nz,.count
	inc b
.count:
	push hl
	ld hl,$2000
	add hl,de
	ex de,hl
	pop hl
	call LDIRVM
	jp nmi_on

; Copies to DE, and in MODE 0 also to DE + $0800 and DE + $1000.
define_in_thirds:
	ld a,(mode)
	and 3
	jr nz,.once
	push hl
	push de
	push bc
	call LDIRVM
	pop bc
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
	push hl
	push de
	push bc
	call LDIRVM
	pop bc
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
.once:
	call LDIRVM
	jp nmi_on

; DE = first, A = count (0 = 256) -> DE = first * 8, BC = count * 8.
table_span:
	push hl
	ld l,a
	ld h,0
	or a
	jr nz,.count
	inc h
.count:
	add hl,hl
	add hl,hl
	add hl,hl
	ld b,h
	ld c,l
	ex de,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ex de,hl
	pop hl
	ret

; Stack: first sprite; A = count; HL = data. Kept inside the sprite
; pattern table ($3800-$3FFF, 64 sprites).
define_sprite:
	pop bc
	pop de
	push bc
	call nmi_off
	ld c,a
	ld a,d
	or a
	jr nz,.none
	ld a,e
	cp 64
	jr nc,.none
	neg
	add a,64		; room left
	cp c
	jr nc,.fits
	ld c,a
.fits:
	ld a,c
	or a
	jr z,.none
	push hl
	ld l,c
	ld h,0
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ld b,h
	ld c,l
	ex de,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ld de,$3800
	add hl,de
	ex de,hl
	pop hl
	call LDIRVM
.none:
	jp nmi_on

; Stack: first number; A = count; HL = Pletter data.
define_char_unpack:
	pop bc
	pop de
	push bc
	call nmi_off
	call table_span
	jr unpack_in_thirds

define_color_unpack:
	pop bc
	pop de
	push bc
	call nmi_off
	push af
	ld a,(mode)
	and 3
	cp 2
	jr z,.graphics1
	pop af
	call table_span
	set 5,d
	jr unpack_in_thirds
.graphics1:
	pop af
	push hl
	ld hl,$2000
	add hl,de
	ex de,hl
	pop hl
	call pletter_safe
	jp nmi_on

unpack_in_thirds:
	ld a,(mode)
	and 3
	jr nz,.once
	push hl
	push de
	call pletter_safe
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
	push hl
	push de
	call pletter_safe
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
.once:
	call pletter_safe
	jp nmi_on

; HL = Pletter data, DE = VRAM address.
unpack:
	call nmi_off
	call pletter_safe
	jp nmi_on

pletter_safe:
	push ix
	push iy
	call pletter_vram
	pop iy
	pop ix
	ret

; Stack: source, VRAM address, width, height; A = source row length.
CPYBLK:
	ld e,a
	pop hl
	pop bc			; B = height
	pop af			; A = width
	ld c,a
	ld a,e
	pop de
	ex (sp),hl		; HL = source; the return address back on top
	call nmi_off
	inc b
	dec b
	jr z,.done
	inc c
	dec c
	jr z,.done
.row:
	push bc
	push hl
	push de
	push af
	ex de,hl
	call vdp_setwrite
	ex de,hl
	ld b,c
	ld c,VDP_DATA
.byte:
	outi
	nop
	jp nz,.byte
	pop af
	pop hl
	ld de,32
	add hl,de
	ex de,hl
	pop hl
	ld c,a
	ld b,0
	add hl,bc
	pop bc
	call vdp_yield
	djnz .row
.done:
	jp nmi_on

;------------------------------------------------------------------------
; Sprites
;------------------------------------------------------------------------
; Stack: index, y, x, pattern; A = colour.
update_sprite:
	ld c,a
	pop hl
	pop af
	ld b,a			; pattern
	pop af
	ld e,a			; x
	pop af
	ld d,a			; y
	pop af			; index
	push hl
	and 31
	ld h,a
	inc a
	ld l,a
	ld a,(sprite_top)
	cp l
	jr nc,.top_ok
	ld a,l
	ld (sprite_top),a
.top_ok:
	ld a,h
	add a,a
	add a,a
	ld l,a
	ld h,0
	push de
	ld de,sprite_buf
	add hl,de
	pop de
	ld (hl),d
	inc hl
	ld (hl),e
	inc hl
	ld (hl),b
	inc hl
	ld (hl),c
	ld a,1
	ld (sprites_dirty),a
	ret

; All sprites hidden (y = $D1), in RAM and in VRAM.
sprites_hide:
	ld hl,sprite_buf
	ld b,32
.entry:
	ld (hl),$d1
	inc hl
	ld (hl),0
	inc hl
	ld (hl),0
	inc hl
	ld (hl),0
	inc hl
	djnz .entry
	xor a
	ld (sprite_top),a
	ld (flicker_pos),a
	inc a
	ld (sprites_dirty),a
	jp sprites_slow

; The order of the attribute table this frame: HL = first part, B = its
; length; DE = second part, A = its length (may be 0). With flicker the
; table starts one sprite further each frame, cycling over the sprites in
; use, so more than four on a line take turns.
sprite_order:
	ld a,(mode)
	and 4
	jr z,.flicker
	ld hl,sprite_buf
	ld b,128
	xor a
	ret
.flicker:
	ld a,(flicker_pos)
	ld c,a
	inc a
	ld hl,sprite_top
	cp (hl)
	jr c,.keep
	xor a
.keep:
	ld (flicker_pos),a
	ld a,c
	add a,a
	add a,a
	ld e,a
	ld d,0
	ld hl,sprite_buf
	add hl,de
	neg
	add a,128
	ld b,a
	ld a,e
	ld de,sprite_buf
	ret

; NC when the table must go out this frame: it changed, or flicker
; rotates it (on, with two or more sprites in use). Used where the copy is
; slow (a frame's work run late, during a long video routine).
sprites_needed:
	ld a,(mode)
	and 4
	jr nz,.fixed
	ld a,(sprite_top)
	cp 2
	jr c,.fixed
	or a
	ret
.fixed:
	ld a,(sprites_dirty)
	sub 1			; carry when 0
	ret c
	ld (sprites_dirty),a	; 0: taken
	ret

; In the vertical blank: full speed. sprite_buf starts RAM, so it sits at
; the start of a 256-byte page.
sprites_fast:
	xor a			; always out: cheaper here than the test
	ld (sprites_dirty),a
	out (VDP_CTRL),a	; write from $1B00
	ld a,$5b
	out (VDP_CTRL),a
	ld c,VDP_DATA
	ld hl,sprite_buf
	ld a,(mode)
	and 4
	jp nz,outi_chain	; flicker off: the table as it is
	ld a,(flicker_pos)
	ld b,a
	inc a
	ld hl,sprite_top
	cp (hl)
	jr c,.keep
	xor a
.keep:
	ld (flicker_pos),a
	ld hl,sprite_buf
	ld a,b
	add a,a
	add a,a
	jp z,outi_chain		; starting at sprite 0: one run
	ld l,a			; from sprite B to the end: 128 - 4 * B OUTIs
	add a,a
	ld e,a
	ld d,0
	ld ix,outi_chain
	add ix,de
	call .run
	ld l,d			; then sprites 0 to B - 1: 4 * B OUTIs
	ld a,e
	neg
	ld e,a
	ld ix,outi_chain
	add ix,de
.run:
	jp (ix)

; 128 OUTIs in a row: entered part way for fewer.
outi_chain:
	times 128 outi
	ret

; Anywhere in the frame: 30 cycles or more a byte.
sprites_slow:
	call sprites_needed
	ret c
	ld hl,$1b00
	call vdp_setwrite
	call sprite_order
	ld c,VDP_DATA
	call .out
	or a
	ret z
	ld b,a
	ex de,hl
.out:
	outi
	nop
	jp nz,.out
	ret

;------------------------------------------------------------------------
; Controllers
;------------------------------------------------------------------------
	IF COLECO
read_controllers:
	out ($c0),a		; joystick mode
	in a,($fc)
	cpl
	and $4f
	ld d,a
	in a,($ff)
	cpl
	and $4f
	ld e,a
	out ($80),a		; keypad mode
	in a,($fc)
	bit 6,a			; right fire
	jr nz,.no_fire1
	set 7,d
.no_fire1:
	call keypad_code
	ld (key1_data),a
	in a,($ff)
	bit 6,a
	jr nz,.no_fire2
	set 7,e
.no_fire2:
	call keypad_code
	ld (key2_data),a
	ld a,d
	ld (joy1_data),a
	ld a,e
	ld (joy2_data),a
	ret

keypad_code:
	and 15
	ld hl,keypad_table
	ld c,a
	ld b,0
	add hl,bc
	ld a,(hl)
	ret

; Key codes of the keypad lines to 0-9, 10 (*), 11 (#), 15 (none).
keypad_table:
	db 15,8,4,5,15,7,11,2,15,10,0,9,3,1,6,15
	ENDIF

	IF SG1000
read_controllers:
	in a,($dc)
	cpl
	ld d,a
	in a,($dd)
	cpl
	ld e,a
	ld a,d
	and 15
	ld hl,direction_table
	add a,l
	ld l,a
	jr nc,.dir0
	inc h
.dir0:
	ld a,(hl)
	bit 4,d
	jr z,.a1
	or 64
.a1:
	bit 5,d
	jr z,.b1
	or 128
.b1:
	ld (joy1_data),a
	ld a,e
	and 3
	add a,a
	add a,a
	ld b,a
	ld a,d
	rlca
	rlca
	and 3
	or b
	ld hl,direction_table
	add a,l
	ld l,a
	jr nc,.dir1
	inc h
.dir1:
	ld a,(hl)
	bit 2,e
	jr z,.a2
	or 64
.a2:
	bit 3,e
	jr z,.b2
	or 128
.b2:
	ld (joy2_data),a
	ret
	ENDIF

	IF MSX
; Row 8 turned by four bits (b0-3 left, up, down, right, b4 space) to
; controller bits.
cursor_key_table:
	db 0,8,1,9,4,12,5,13,2,10,3,11,6,14,7,15
	db 64,72,65,73,68,76,69,77,66,74,67,75,70,78,71,79

; Joystick lines b0 up, b1 down, b2 left, b3 right, b4 A, b5 B to
; controller bits.
stick_table:
	db 0,1,4,5,8,9,12,13,2,3,6,7,10,11,14,15
	db 64,65,68,69,72,73,76,77,66,67,70,71,74,75,78,79
	db 128,129,132,133,136,137,140,141,130,131,134,135,138,139,142,143
	db 192,193,196,197,200,201,204,205,194,195,198,199,202,203,206,207

; A table that stays inside one 256-byte page is read with L alone.
STICK_SPLIT:	equ ((stick_table&255)+63)>>8
KEYS_SPLIT:	equ ((cursor_key_table&255)+31)>>8

read_controllers:
	; joystick ports through PSG register 15 (port select) and 14
	ld a,15
	out (AY_ADDR),a
	in a,(AY_READ)
	and $bf			; port 1
	ld b,a
	out (AY_DATA),a
	ld a,14
	out (AY_ADDR),a
	in a,(AY_READ)
	ld d,a			; b0 up, b1 down, b2 left, b3 right, b4 A, b5 B
	ld a,15
	out (AY_ADDR),a
	ld a,b
	or $40			; port 2
	out (AY_DATA),a
	ld a,14
	out (AY_ADDR),a
	in a,(AY_READ)
	; controller 2: joystick port 2
	cpl
	and 63
	IF STICK_SPLIT
	ld hl,stick_table
	add a,l
	ld l,a
	jr nc,.port2
	inc h
.port2:
	ELSE
	add a,stick_table&255
	ld l,a
	ld h,stick_table>>8
	ENDIF
	ld a,(hl)
	ld (joy2_data),a
	; controller 1: joystick port 1, cursor keys, space, M or GRAPH
	ld a,d
	cpl
	and 63
	IF STICK_SPLIT
	ld hl,stick_table
	add a,l
	ld l,a
	jr nc,.port1
	inc h
.port1:
	ELSE
	add a,stick_table&255
	ld l,a
	ld h,stick_table>>8
	ENDIF
	ld e,(hl)
	; keyboard rows through PPI port C (low four bits) and port B
	in a,($aa)
	and $f0
	ld c,a
	or 8
	out ($aa),a
	in a,($a9)
	cpl			; row 8: b0 space, b4-7 left up down right
	rrca
	rrca
	rrca
	rrca
	and $1f
	IF KEYS_SPLIT
	ld hl,cursor_key_table
	add a,l
	ld l,a
	jr nc,.keys
	inc h
.keys:
	ELSE
	add a,cursor_key_table&255
	ld l,a
	ld h,cursor_key_table>>8
	ENDIF
	ld a,(hl)
	or e
	ld e,a
	ld a,c
	or 4
	out ($aa),a
	in a,($a9)
	and 4			; M, active low
	jr z,.button2
	ld a,c
	or 6
	out ($aa),a
	in a,($a9)
	and 4			; GRAPH
	jr nz,.no_button2
.button2:
	set 7,e
.no_button2:
	ld a,e
	ld (joy1_data),a
	; digits 0-9: rows 0 and 1
	ld a,c
	out ($aa),a
	in a,($a9)
	cpl
	ld b,0
	or a
	jr z,.row1
.lowest:
	rrca
	jr c,.digit
	inc b
	jr .lowest
.row1:
	ld a,c
	inc a
	out ($aa),a
	in a,($a9)
	cpl
	and 3
	ld b,15
	jr z,.digit
	ld b,8
	rrca
	jr c,.digit
	inc b
.digit:
	ld a,b
	ld (key1_data),a
	ret

	ENDIF

	IF SG1000
; Lines b0 up, b1 down, b2 left, b3 right -> controller bits.
direction_table:
	db 0,1,4,5,8,9,12,13,2,3,6,7,10,11,14,15
	ENDIF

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

;------------------------------------------------------------------------
; Music player
;------------------------------------------------------------------------
	IF BRELVIK_MUSIC_PLAYER
	IF BRELVIK_BANK_SWITCHING
; HL = music in the fixed bank: frames per row, then rows of four bytes.
music_play:
	xor a
; A = the bank of the music as BANK SELECT hands it to the mapper (0: the
; fixed bank), HL = music. The player maps that bank while it reads the
; music and puts the program's bank back, whatever bank the program selects
; meanwhile. Changes AF, DE, HL.
music_play_bank:
	call nmi_off
	ld (music_bank),a
	call music_map
	ld a,(hl)
	push af
	call music_unmap
	pop af
	ELSE
; HL = music: frames per row, then rows of four bytes. Changes AF, HL.
music_play:
	call nmi_off
	ld a,(hl)
	ENDIF
	or a
	jr nz,.tempo
	inc a
.tempo:
	ld (music_tempo),a
	inc hl
	ld (music_start),hl
	ld (music_ptr),hl
	ld a,1
	ld (music_count),a
	ld (music_playing),a
	xor a
	ld (music_drum),a
	ld (music_chan),a
	ld (music_chan+4),a
	ld (music_chan+8),a
	jp nmi_on

; A = the tone channel 0-2 that SOUND writes next (other values: none). A
; channel that the mode leaves to SOUND stops being the player's, so the
; player's hand-back never silences what SOUND wrote after the PLAY that gave
; the channel back. Called with the frame interrupt held off; keeps BC, DE, HL.
music_claim:
	cp 3
	ret nc
	push bc
	ld b,1
	or a
	jr z,.bit
.shift:
	sla b
	dec a
	jr nz,.shift
.bit:
	call music_channels
	and b
	jr nz,.player		; the mode drives it
	ld a,(music_owned)
	and b
	jr z,.player		; SOUND's already
	ld a,(music_owned)
	xor b
	ld (music_owned),a
	IF HAS_AY
	push de
	ld e,b
	call ay_noise_off	; a drum may have left it on
	pop de
	ENDIF
.player:
	pop bc
	ret

	IF HAS_AY
; E = tone channels (bits 0-2) given back to SOUND: their noise off, as at
; start. Changes A, E.
ay_noise_off:
	ld a,e
	add a,a
	add a,a
	add a,a
	ld e,a
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	or e
	ld e,a
	ld a,7
	jp ay_write
	ENDIF

; A piece that stops at once.
music_silence:
	db 1
	db $fe,0,0,0

; One frame of the player (inside the frame interrupt).
music_tick:
	ld a,(music_playing)
	or a
	ret z
	ld hl,music_count
	dec (hl)
	call z,music_row
	ld a,(music_playing)
	or a
	ret z
	jp music_output

music_row:
	IF BRELVIK_BANK_SWITCHING
	call music_map
	call music_row_read
	jp music_unmap

; The next row of the music, its bank in the window. Changes AF, BC, DE,
; HL, IX.
music_row_read:
	ENDIF
	ld a,(music_tempo)
	ld (music_count),a
	ld hl,(music_ptr)
	ld a,(hl)
	cp $fd			; REPEAT
	jr nz,.not_repeat
	ld hl,(music_start)
	ld a,(hl)
	cp $fd
	jr z,music_stop
.not_repeat:
	cp $fe			; STOP
	jr z,music_stop
	ld ix,music_chan
	ld de,4
	ld b,3
.channel:
	ld a,(hl)
	inc hl
	ld c,a
	and 63
	jr z,.next		; no new note
	cp 63
	jr nz,.note
	xor a			; S: silence
.note:
	ld (ix+0),a
	ld a,c
	and $c0
	rrca			; instrument * 32
	ld (ix+1),a
	ld (ix+2),0		; envelope from its start
.next:
	add ix,de
	djnz .channel
	ld a,(hl)
	inc hl
	ld (music_ptr),hl
	and 3
	ret z
	ld (music_drum),a
	xor a
	ld (music_drum_step),a
	ld a,(music_mode)
	rrca
	ret nc			; drums off in this mode
	jp drum_start

music_stop:
	xor a
	ld (music_playing),a
	ld (music_drum),a
	call music_channels
	ld e,0
	ld c,0
.silence:
	rrca
	push af
	call c,channel_volume
	pop af
	inc c
	ld b,a
	ld a,c
	cp 3
	ld a,b
	jr nz,.silence
	jp drum_off

	IF BRELVIK_BANK_SWITCHING
; Every bank ends with the byte BANK SELECT hands the mapper for it (the
; compiler's closing byte), so the window shows which bank the program has
; there, also after a switch by the program's own code.
	IF COLECO
BANK_ID:	equ $ffbf
	ENDIF
	IF SG1000
BANK_ID:	equ $7fff
	ENDIF
	IF MSX
BANK_ID:	equ $bfff
	ENDIF

; The music's bank into the window; the program's kept in music_window.
; Changes AF, DE.
music_map:
	ld a,(music_bank)
	or a
	ret z			; the music is in the fixed bank
	ld a,(BANK_ID)
	ld (music_window),a
	ld a,(music_bank)
	jr bank_map

; The program's bank back into the window. Changes AF, DE.
music_unmap:
	ld a,(music_bank)
	or a
	ret z
	ld a,(music_window)

; A = a bank as BANK SELECT hands it to the mapper: into the window.
; Changes AF, DE.
bank_map:
	IF COLECO
	ld e,a
	ld d,$ff
	ld a,(de)		; reading $FFC0 + bank selects it
	ENDIF
	IF SG1000
	ld ($fffe),a
	ENDIF
	IF MSX
	ld ($7000),a
	ENDIF
	ret
	ENDIF

; A = channels the player drives in this mode (bits 0-2).
music_channels:
	ld a,(music_mode)
	cp 2
	jr c,.none
	cp 4
	ld a,3
	ret c
	ld a,7
	ret
.none:
	xor a
	ret

; Volumes and periods of this frame. A channel whose envelope has ended
; (step 32) needs nothing until its next note. Channel records of four
; bytes at music_chan: note, instrument * 32, envelope step, last volume.
music_output:
	call music_channels
	ld b,a
	ld a,(music_owned)	; channels given back to SOUND: silent
	cp b
	call nz,music_new_owner
	; B = channels left to drive, one block per channel
.channel0:
	srl b
	jr nc,.channel1
	ld c,0
	ld hl,music_chan+0
	ld a,(hl)		; note
	or a
	jr z,.silent0
	inc hl
	ld e,(hl)		; instrument * 32
	inc hl
	ld a,(hl)		; step
	cp 32
	jr z,.channel1
	inc (hl)
	or a
	call z,.period		; a new note
	or e
	ld e,a
	ld d,instrument_envelopes>>8
	ld a,(de)
	inc hl			; last volume
.volume0:
	cp (hl)
	jr z,.channel1
	ld (hl),a
	ld e,a
	call volume_out
	jr .channel1
.silent0:
	inc hl
	inc hl
	ld a,(hl)
	cp 32
	jr z,.channel1
	ld (hl),32		; silence written once
	inc hl
	xor a
	jr .volume0
.channel1:
	srl b
	jr nc,.channel2
	ld c,1
	ld hl,music_chan+4
	ld a,(hl)		; note
	or a
	jr z,.silent1
	inc hl
	ld e,(hl)		; instrument * 32
	inc hl
	ld a,(hl)		; step
	cp 32
	jr z,.channel2
	inc (hl)
	or a
	call z,.period		; a new note
	or e
	ld e,a
	ld d,instrument_envelopes>>8
	ld a,(de)
	inc hl			; last volume
.volume1:
	cp (hl)
	jr z,.channel2
	ld (hl),a
	ld e,a
	call volume_out
	jr .channel2
.silent1:
	inc hl
	inc hl
	ld a,(hl)
	cp 32
	jr z,.channel2
	ld (hl),32		; silence written once
	inc hl
	xor a
	jr .volume1
.channel2:
	srl b
	IF HAS_AY
	jr nc,.drum_b
	ELSE
	jr nc,.drum
	ENDIF
	ld c,2
	ld hl,music_chan+8
	ld a,(hl)		; note
	or a
	jr z,.silent2
	inc hl
	ld e,(hl)		; instrument * 32
	inc hl
	ld a,(hl)		; step
	cp 32
	jr z,.drum
	inc (hl)
	or a
	call z,.period		; a new note
	or e
	ld e,a
	ld d,instrument_envelopes>>8
	ld a,(de)
	inc hl			; last volume
.volume2:
	IF HAS_AY
	ld (music_c_volume),a	; channel C: drum_output writes it
	jp drum_output
	ELSE
	cp (hl)
	jr z,.drum
	ld (hl),a
	ld e,a
	call volume_out
	jp drum_output
	ENDIF
.silent2:
	inc hl
	inc hl
	ld a,(hl)
	cp 32
	jr z,.drum
	ld (hl),32		; silence written once
	inc hl
	xor a
	jr .volume2
.drum:
	jp drum_output
	IF HAS_AY
.drum_b:
	jp drum_output_b
	ENDIF
; HL at the step, C = channel: the note's period to the chip. A = 0 after.
.period:
	push hl
	push de
	push bc
	dec hl
	dec hl
	ld b,(hl)
	call channel_period
	pop bc
	pop de
	pop hl
	xor a
	ret

; B = the channels the player drives from now on.
music_new_owner:
	ld c,a
	ld a,b
	ld (music_owned),a
	IF HAS_AY
	cpl			; noise off on the channels given back, and on
	and c			; B when the drum moves to C
	bit 2,b
	jr z,.given
	or 2
.given:
	or a
	ld e,a
	call nz,ay_noise_off
	ENDIF
	ld hl,music_chan+2	; periods and volumes written afresh
	ld e,3
.reset:
	ld (hl),0
	inc hl
	ld (hl),$ff
	inc hl
	inc hl
	inc hl
	dec e
	jr nz,.reset
	ld a,b
	cpl
	and c
	ret z
	ld c,0
.drop:
	rrca
	push af
	ld e,0
	call c,channel_volume
	pop af
	inc c
	ld d,a
	ld a,c
	cp 3
	ld a,d
	jr nz,.drop
	ret

; B = note, C = channel: the note's period to the chip. Changes DE, HL.
channel_period:
	push bc
	ld a,b
	dec a
	add a,a
	ld e,a
	ld d,0
	ld hl,note_periods
	add hl,de
	ld e,(hl)
	inc hl
	ld d,(hl)
	IF HAS_AY
	ld a,c
	add a,a
	call ay_write
	ld a,c
	add a,a
	inc a
	ld e,d
	call ay_write
	ELSE
	ld a,d			; below the lowest note of the chip: an octave up
	cp 4
	jr c,.fits
	srl d
	rr e
.fits:
	ld a,c
	rrca
	rrca
	rrca
	or $80
	ld b,a
	ld a,e
	and 15
	or b
	out (SN_PORT),a
	ld a,e
	srl d
	rra
	srl d
	rra
	srl d
	rra
	srl d
	rra
	and 63
	out (SN_PORT),a
	ENDIF
	pop bc
	ret

; C = channel 0-2, E = volume 0-15 (15 loudest); written when it changed.
channel_volume:
	push bc
	ld a,c
	add a,a
	add a,a
	add a,3
	ld l,a
	ld h,0
	ld bc,music_chan
	add hl,bc
	pop bc
	ld a,(hl)
	cp e
	ret z
	ld (hl),e

; C = channel, E = volume: to the chip.
volume_out:
	IF HAS_AY
	ld a,c
	add a,8
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ret
	ELSE
	push bc
	ld a,c
	rrca
	rrca
	rrca
	or $90
	ld b,a
	ld a,e
	xor 15
	or b
	out (SN_PORT),a
	pop bc
	ret
	ENDIF

; The drum that a row started: noise set up.
drum_start:
	ld a,(music_drum)
	dec a
	ld e,a
	ld d,0
	ld hl,drum_noise
	add hl,de
	ld e,(hl)
	IF HAS_AY
	ld a,6
	jp ay_write
	ELSE
	ld a,e
	out (SN_PORT),a
	ret
	ENDIF

; The drum's volume this frame; on the AY it shares channel C when the player
; drives all three.
drum_output:
	ld e,0
	ld a,(music_mode)
	rrca
	sbc a,a
	ld c,a			; $FF when the mode plays drums
	jr z,.volume
	ld a,(music_drum)
	or a
	jr z,.volume
	ld hl,music_drum_step
	ld d,(hl)
	bit 3,d
	jr nz,.ended		; eight steps done
	inc (hl)
	add a,a
	add a,a
	add a,a
	add a,d
	ld hl,drum_envelopes-8
	add a,l
	ld l,a
	jr nc,.envelope
	inc h
.envelope:
	ld e,(hl)
	jr .volume
.ended:
	xor a
	ld (music_drum),a
.volume:
	IF HAS_AY
	; mixer: tones of the player's channels on, noise on C while a drum sounds
	ld a,(music_owned)
	ld b,a
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	ld l,a			; as it was
	ld a,b
	cpl
	and l
	ld d,a
	inc c
	dec c
	jr z,.mixer		; noise on C left alone without drums
	set 5,d
	ld a,e
	or a
	jr z,.mixer
	res 5,d
.mixer:
	ld a,l
	cp d
	jr z,.mixer_same
	ld a,7
	out (AY_ADDR),a
	ld a,d
	IF MSX
	and $3f			; port A input, B output
	or $80
	ENDIF
	out (AY_DATA),a
.mixer_same:
	bit 2,b
	jr z,.no_c
	ld a,(music_c_volume)	; the louder of tone and drum
	cp e
	jr c,.write_c
	ld e,a
	jr .write_c
.no_c:
	inc c
	dec c
	ret z
.write_c:
	ld hl,music_chan+11	; channel C's last volume
	ld a,(hl)
	cp e
	ret z
	ld (hl),e
	ld c,2
	jp volume_out
	ELSE
	inc c
	dec c
	ret z
	ld a,(music_noise_last)
	cp e
	ret z
	ld a,e
	ld (music_noise_last),a
	xor 15
	or $f0
	out (SN_PORT),a
	ret
	ENDIF

	IF HAS_AY
; With the first two tone channels only, the drum's noise goes out through
; channel B at the louder of its tone and the drum, so channel C stays
; SOUND's. music_noise_last holds the drum's volume written there last.
drum_output_b:
	ld a,(music_owned)
	bit 1,a
	jp z,drum_output	; no tone channel of the player's
	ld b,a
	ld e,0
	ld a,(music_mode)
	rrca
	jr nc,.volume		; no drums in this mode
	ld a,(music_drum)
	or a
	jr z,.volume
	ld hl,music_drum_step
	ld d,(hl)
	bit 3,d
	jr nz,.ended		; eight steps done
	inc (hl)
	add a,a
	add a,a
	add a,a
	add a,d
	ld hl,drum_envelopes-8
	add a,l
	ld l,a
	jr nc,.envelope
	inc h
.envelope:
	ld e,(hl)
	jr .volume
.ended:
	xor a
	ld (music_drum),a
.volume:
	; mixer: tones of the player's channels on, noise on B while a drum sounds
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	ld l,a			; as it was
	ld a,b
	cpl
	and l
	or $10
	ld d,a
	ld a,e
	or a
	jr z,.mixer
	res 4,d
.mixer:
	ld a,l
	cp d
	jr z,.mixer_same
	ld a,7
	out (AY_ADDR),a
	ld a,d
	IF MSX
	and $3f			; port A input, B output
	or $80
	ENDIF
	out (AY_DATA),a
.mixer_same:
	ld hl,music_noise_last
	ld a,e
	or (hl)
	ret z			; no drum now nor the frame before
	ld (hl),e
	ld a,(music_chan+7)	; channel B's tone volume
	cp e
	jr c,.write
	ld e,a
.write:
	ld c,1
	jp volume_out
	ENDIF

drum_off:
	IF HAS_AY
	ld d,$20		; noise off on the drum's channel
	ld a,(music_owned)
	and 6
	cp 2
	jr nz,.mixer
	ld d,$10		; B: the drum louder than the tone there
	xor a
	ld (music_noise_last),a
	ld c,1
	ld e,a
	call volume_out
.mixer:
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	or d
	ld e,a
	ld a,7
	jp ay_write
	ELSE
	xor a
	ld (music_noise_last),a
	ld a,$ff
	out (SN_PORT),a
	ret
	ENDIF

	IF HAS_AY
drum_noise:
	db 24,10,1		; noise periods: bass drum, snare, hi-hat
	ELSE
drum_noise:
	db $e6,$e5,$e4		; white noise, slow to fast
	ENDIF

drum_envelopes:
	db 15,14,12,9,6,3,1,0	; bass drum
	db 14,12,10,8,6,4,2,0	; snare
	db 11,7,3,0,0,0,0,0	; hi-hat

; Notes 1-62 (C2 to C#7), equal temperament, A4 = 440 Hz; the same period
; serves the SN76489 at 3.58 MHz and the AY-3-8910 at 1.79 MHz.
note_periods:
	dw 1710,1614,1524,1438,1357,1281,1209,1141,1077,1017,960,906
	dw 855,807,762,719,679,641,605,571,539,508,480,453
	dw 428,404,381,360,339,320,302,285,269,254,240,226
	dw 214,202,190,180,170,160,151,143,135,127,120,113
	dw 107,101,95,90,85,80,76,71,67,64,60,57
	dw 53,50
	ENDIF

;------------------------------------------------------------------------
; Pletter decoder, straight into VRAM
;------------------------------------------------------------------------
; Bytes copied through the stack per VRAM read.
	IF MSX|SGM
PL_BUF:		equ 128
	ELSE
PL_BUF:		equ 24
	ENDIF

; HL = stream, DE = VRAM address; inside the bracket. Changes IX, IY.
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

pl_reload:
	ld a,(hl)
	inc hl
	rla
	ret

	IF COLECO
	ELSE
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

; Matches the decoder does not copy in one piece: HL = source in VRAM,
; DE = length, BC = distance, IY = destination, IX = buffer. Leaves the
; VDP writing at the new IY. Changes A too. With the display blanked the
; bytes move at full speed.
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

; HL = VRAM address, B = count, IX = buffer. Changes C.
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

; HL = pseudo-random number. The state steps through all 65536 values
; (x * 5 + $3619) and goes out through an invertible xorshift, so the
; results cover every value too; every frame adds 1 to the state.
random:
	ld hl,(random_seed)
	ld d,h
	ld e,l
	add hl,hl
	add hl,hl
	add hl,de
	ld de,$3619
	add hl,de
	ld (random_seed),hl
	ld a,h
	rra
	ld a,l
	rra
	xor h
	ld h,a
	ld a,l
	rra
	ld a,h
	rra
	xor l
	ld l,a
	xor h
	ld h,a
	ret

;------------------------------------------------------------------------
; Data
;------------------------------------------------------------------------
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

	IF BRELVIK_MUSIC_PLAYER
; Four instruments, 32 frames each, then the last value holds. Right
; after the quarter squares, so it starts a 256-byte page.
instrument_envelopes:
	; W: piano, quick attack and long decay
	db 15,14,13,13,12,12,11,11,10,10,10,9,9,9,8,8
	db 8,8,7,7,7,7,6,6,6,6,5,5,5,5,4,4
	; X: clarinet, steady
	db 11,13,13,12,12,12,12,12,12,12,12,12,12,12,12,12
	db 12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12
	; Y: flute, soft attack, slight swell
	db 6,8,10,11,12,12,12,11,11,12,12,11,11,12,12,11
	db 11,12,12,11,11,12,12,11,11,12,12,11,11,11,11,11
	; Z: bass, strong and short
	db 15,15,14,13,12,11,10,9,8,8,7,7,6,6,5,5
	db 4,4,3,3,2,2,1,1,0,0,0,0,0,0,0,0

	ENDIF

; The font, of our own design and under the licence above: characters 32
; to 127, 8x8, one row per line.
brelvik_font:
	; 32 space
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 33 !
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	db 0b00011000
	db 0b00000000
	; 34 "
	db 0b01100110
	db 0b01100110
	db 0b00100100
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 35 #
	db 0b00100100
	db 0b00100100
	db 0b01111110
	db 0b00100100
	db 0b01111110
	db 0b00100100
	db 0b00100100
	db 0b00000000
	; 36 $
	db 0b00010000
	db 0b00111110
	db 0b01010000
	db 0b00111000
	db 0b00001010
	db 0b01111100
	db 0b00001000
	db 0b00000000
	; 37 %
	db 0b01100010
	db 0b01100100
	db 0b00001000
	db 0b00010000
	db 0b00100000
	db 0b01001100
	db 0b10001100
	db 0b00000000
	; 38 &
	db 0b00110000
	db 0b01001000
	db 0b00110000
	db 0b01100101
	db 0b10011010
	db 0b10001100
	db 0b01110010
	db 0b00000000
	; 39 '
	db 0b00011000
	db 0b00011000
	db 0b00110000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 40 (
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00011000
	db 0b00001100
	db 0b00000000
	; 41 )
	db 0b00110000
	db 0b00011000
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b00000000
	; 42 *
	db 0b00000000
	db 0b01001000
	db 0b00110000
	db 0b11111100
	db 0b00110000
	db 0b01001000
	db 0b00000000
	db 0b00000000
	; 43 +
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b01111110
	db 0b00011000
	db 0b00011000
	db 0b00000000
	db 0b00000000
	; 44 ,
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00110000
	; 45 -
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b01111110
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 46 .
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	; 47 /
	db 0b00000010
	db 0b00000110
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b01100000
	db 0b01000000
	db 0b00000000
	; 48 0
	db 0b00111100
	db 0b01100110
	db 0b01101110
	db 0b01111110
	db 0b01110110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 49 1
	db 0b00011000
	db 0b00111000
	db 0b01111000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b01111110
	db 0b00000000
	; 50 2
	db 0b00111100
	db 0b01100110
	db 0b00000110
	db 0b00011100
	db 0b00110000
	db 0b01100000
	db 0b01111110
	db 0b00000000
	; 51 3
	db 0b00111100
	db 0b01100110
	db 0b00000110
	db 0b00011100
	db 0b00000110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 52 4
	db 0b00001100
	db 0b00011100
	db 0b00111100
	db 0b01101100
	db 0b01111110
	db 0b00001100
	db 0b00001100
	db 0b00000000
	; 53 5
	db 0b01111110
	db 0b01100000
	db 0b01111100
	db 0b00000110
	db 0b00000110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 54 6
	db 0b00011100
	db 0b00110000
	db 0b01100000
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 55 7
	db 0b01111110
	db 0b00000110
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00000000
	; 56 8
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 57 9
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000110
	db 0b00001100
	db 0b00111000
	db 0b00000000
	; 58 :
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	db 0b00000000
	; 59 ;
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	db 0b00011000
	db 0b00011000
	db 0b00110000
	db 0b00000000
	; 60 <
	db 0b00000110
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b00011000
	db 0b00001100
	db 0b00000110
	db 0b00000000
	; 61 =
	db 0b00000000
	db 0b00000000
	db 0b01111110
	db 0b00000000
	db 0b01111110
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 62 >
	db 0b01100000
	db 0b00110000
	db 0b00011000
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b01100000
	db 0b00000000
	; 63 ?
	db 0b00111100
	db 0b01100110
	db 0b00000110
	db 0b00001100
	db 0b00011000
	db 0b00000000
	db 0b00011000
	db 0b00000000
	; 64 @
	db 0b00111100
	db 0b01000010
	db 0b01011101
	db 0b01010101
	db 0b01011110
	db 0b01000000
	db 0b00111100
	db 0b00000000
	; 65 A
	db 0b00011000
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b01111110
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 66 B
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b00000000
	; 67 C
	db 0b00111100
	db 0b01100110
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 68 D
	db 0b01111000
	db 0b01101100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01101100
	db 0b01111000
	db 0b00000000
	; 69 E
	db 0b01111110
	db 0b01100000
	db 0b01100000
	db 0b01111100
	db 0b01100000
	db 0b01100000
	db 0b01111110
	db 0b00000000
	; 70 F
	db 0b01111110
	db 0b01100000
	db 0b01100000
	db 0b01111100
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b00000000
	; 71 G
	db 0b00111100
	db 0b01100110
	db 0b01100000
	db 0b01101110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000000
	; 72 H
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01111110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 73 I
	db 0b00111100
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00111100
	db 0b00000000
	; 74 J
	db 0b00011110
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b01101100
	db 0b00111000
	db 0b00000000
	; 75 K
	db 0b01100110
	db 0b01101100
	db 0b01111000
	db 0b01110000
	db 0b01111000
	db 0b01101100
	db 0b01100110
	db 0b00000000
	; 76 L
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b01111110
	db 0b00000000
	; 77 M
	db 0b01100011
	db 0b01110111
	db 0b01111111
	db 0b01101011
	db 0b01100011
	db 0b01100011
	db 0b01100011
	db 0b00000000
	; 78 N
	db 0b01100110
	db 0b01110110
	db 0b01111110
	db 0b01111110
	db 0b01101110
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 79 O
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 80 P
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b00000000
	; 81 Q
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01101110
	db 0b00111100
	db 0b00001110
	db 0b00000000
	; 82 R
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b01111000
	db 0b01101100
	db 0b01100110
	db 0b00000000
	; 83 S
	db 0b00111100
	db 0b01100110
	db 0b01100000
	db 0b00111100
	db 0b00000110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 84 T
	db 0b01111110
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	; 85 U
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 86 V
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00011000
	db 0b00000000
	; 87 W
	db 0b01100011
	db 0b01100011
	db 0b01100011
	db 0b01101011
	db 0b01111111
	db 0b01110111
	db 0b01100011
	db 0b00000000
	; 88 X
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00011000
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 89 Y
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	; 90 Z
	db 0b01111110
	db 0b00000110
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b01100000
	db 0b01111110
	db 0b00000000
	; 91 [
	db 0b00111100
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00111100
	db 0b00000000
	; 92 \
	db 0b01000000
	db 0b01100000
	db 0b00110000
	db 0b00011000
	db 0b00001100
	db 0b00000110
	db 0b00000010
	db 0b00000000
	; 93 ]
	db 0b00111100
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b00111100
	db 0b00000000
	; 94 ^
	db 0b00011000
	db 0b00111100
	db 0b01100110
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 95 _
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b11111111
	; 96 `
	db 0b00110000
	db 0b00011000
	db 0b00001000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 97 a
	db 0b00000000
	db 0b00000000
	db 0b00111100
	db 0b00000110
	db 0b00111110
	db 0b01100110
	db 0b00111110
	db 0b00000000
	; 98 b
	db 0b01100000
	db 0b01100000
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b00000000
	; 99 c
	db 0b00000000
	db 0b00000000
	db 0b00111100
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b00111100
	db 0b00000000
	; 100 d
	db 0b00000110
	db 0b00000110
	db 0b00111110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000000
	; 101 e
	db 0b00000000
	db 0b00000000
	db 0b00111100
	db 0b01100110
	db 0b01111110
	db 0b01100000
	db 0b00111100
	db 0b00000000
	; 102 f
	db 0b00011100
	db 0b00110000
	db 0b01111100
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00000000
	; 103 g
	db 0b00000000
	db 0b00000000
	db 0b00111110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000110
	db 0b00111100
	; 104 h
	db 0b01100000
	db 0b01100000
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 105 i
	db 0b00011000
	db 0b00000000
	db 0b00111000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00111100
	db 0b00000000
	; 106 j
	db 0b00001100
	db 0b00000000
	db 0b00011100
	db 0b00001100
	db 0b00001100
	db 0b00001100
	db 0b01101100
	db 0b00111000
	; 107 k
	db 0b01100000
	db 0b01100000
	db 0b01100110
	db 0b01101100
	db 0b01111000
	db 0b01101100
	db 0b01100110
	db 0b00000000
	; 108 l
	db 0b00111000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00111100
	db 0b00000000
	; 109 m
	db 0b00000000
	db 0b00000000
	db 0b01100110
	db 0b01111111
	db 0b01101011
	db 0b01101011
	db 0b01100011
	db 0b00000000
	; 110 n
	db 0b00000000
	db 0b00000000
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00000000
	; 111 o
	db 0b00000000
	db 0b00000000
	db 0b00111100
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00000000
	; 112 p
	db 0b00000000
	db 0b00000000
	db 0b01111100
	db 0b01100110
	db 0b01100110
	db 0b01111100
	db 0b01100000
	db 0b01100000
	; 113 q
	db 0b00000000
	db 0b00000000
	db 0b00111110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000110
	db 0b00000110
	; 114 r
	db 0b00000000
	db 0b00000000
	db 0b01101100
	db 0b01110110
	db 0b01100000
	db 0b01100000
	db 0b01100000
	db 0b00000000
	; 115 s
	db 0b00000000
	db 0b00000000
	db 0b00111110
	db 0b01100000
	db 0b00111100
	db 0b00000110
	db 0b01111100
	db 0b00000000
	; 116 t
	db 0b00110000
	db 0b00110000
	db 0b01111100
	db 0b00110000
	db 0b00110000
	db 0b00110000
	db 0b00011100
	db 0b00000000
	; 117 u
	db 0b00000000
	db 0b00000000
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000000
	; 118 v
	db 0b00000000
	db 0b00000000
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111100
	db 0b00011000
	db 0b00000000
	; 119 w
	db 0b00000000
	db 0b00000000
	db 0b01100011
	db 0b01101011
	db 0b01101011
	db 0b01111111
	db 0b00110110
	db 0b00000000
	; 120 x
	db 0b00000000
	db 0b00000000
	db 0b01100110
	db 0b00111100
	db 0b00011000
	db 0b00111100
	db 0b01100110
	db 0b00000000
	; 121 y
	db 0b00000000
	db 0b00000000
	db 0b01100110
	db 0b01100110
	db 0b01100110
	db 0b00111110
	db 0b00000110
	db 0b00111100
	; 122 z
	db 0b00000000
	db 0b00000000
	db 0b01111110
	db 0b00001100
	db 0b00011000
	db 0b00110000
	db 0b01111110
	db 0b00000000
	; 123 {
	db 0b00001110
	db 0b00011000
	db 0b00011000
	db 0b01110000
	db 0b00011000
	db 0b00011000
	db 0b00001110
	db 0b00000000
	; 124 |
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00011000
	db 0b00000000
	; 125 }
	db 0b01110000
	db 0b00011000
	db 0b00011000
	db 0b00001110
	db 0b00011000
	db 0b00011000
	db 0b01110000
	db 0b00000000
	; 126 ~
	db 0b00000000
	db 0b00000000
	db 0b00110010
	db 0b01001100
	db 0b00000000
	db 0b00000000
	db 0b00000000
	db 0b00000000
	; 127 block
	db 0b11111111
	db 0b10000001
	db 0b10111101
	db 0b10100101
	db 0b10100101
	db 0b10111101
	db 0b10000001
	db 0b11111111

; The generated program follows.
brelvik_main:
