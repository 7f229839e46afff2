; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; Brelvik runtime library, first half: made by the build from the modules in
; runtime/src (runtime/generate.cmake). Change the modules, not this file.

; ---- runtime/src/config.asm
; config.asm: what the whole library shares. The target and the groups of
; routines the program uses, the ports, the RAM map, and the library's
; conventions.
;
; One source for ColecoVision, SG-1000, MSX and ColecoVision with the Super
; Game Module, selected by COLECO, SG1000, MSX, SGM (written ahead of this
; file by the compiler, 0 or 1 each) and BRELVIK_BANK_SWITCHING.
;
; Groups: the compiler writes one flag per group of routines, 1 when the
; program names one of its routines or variables, and only those groups are
; assembled. A flag left undefined (a program put together by hand) counts as
; 1, so such a program gets the whole library.
;   BRELVIK_TEXT         cls print_string
;   BRELVIK_NUMBERS      print_number print_number1..print_number5
;   BRELVIK_VRAM         LDIRVM WRTVRM RDVRM WRTVDP ENASCR DISSCR
;   BRELVIK_MODES        mode_1 mode_2 (mode_0 is always there: start-up)
;   BRELVIK_DEFINE       define_char define_color define_sprite
;   BRELVIK_BLOCKS       CPYBLK
;   BRELVIK_SPRITES      update_sprite, and the frame's copy of the sprites
;   BRELVIK_CONTROLLERS  the frame's reading of joy1_data ... key2_data
;   BRELVIK_SOUND        sn76489_freq sn76489_vol sn76489_control ay3_freq
;                        ay3_reg
;   BRELVIK_MUSIC_PLAYER music_play music_play_bank music_silence, the
;                        frame's player
;   BRELVIK_COMPRESSION  unpack define_char_unpack define_color_unpack
;   BRELVIK_MULTIPLY     _mul16
;   BRELVIK_DIVIDE       _div16 _mod16
;   BRELVIK_ABS_SGN      _abs16 _sgn16
;   BRELVIK_RANDOM       random
; Always there: the header, start-up, the frame interrupt (frame count, the
; frame hook), nmi_off nmi_on, mode_0 and the font, and the variables cursor
; frame read_pointer joy1_data joy2_data key1_data key2_data ntsc mode
; music_mode music_playing.
;
; RAM map (the variables are reserved by ram.asm, at the start of RAM; the
; compiler's variables follow them; the stack grows down from the top of RAM):
;   ColecoVision  $7000-$73FF, stack from $7400
;   SG-1000       $C000-$C3FF, stack from $C400 ($C3FC with bank switching:
;                 the mapper registers mirror $C3FC-$C3FF)
;   MSX           $E000 up, stack from $F200; $F200-$F2FF: the sprites
;                 (below the BIOS work area at $F380)
;   SGM           $2000-$7FFF (module RAM), stack from $8000
; The runtime's variables leave at least 56 bytes of stack inside the 210
; (243 with the music player) bytes the compiler keeps (runtime/check.sh).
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
; Contracts: every routine that another module or the generated code calls
; is headed by
;   In / Out   registers and variables read and set
;   Uses       every register it may change (F included when it says AF)
;   Stack      bytes it needs below the return address, its calls included
;   Runs       whether the display may be on, whether it may run inside the
;              frame hook, and the bracket it needs: "bracketed" (inside
;              nmi_off/nmi_on: interrupts held off), "any" (brackets itself
;              where it must, interrupts may be on)
;
; Conventions a program sees: cursor holds a name-table address ($1800-
; $1AFF); a position 0-767 stored there (PRINT AT) is taken as $1800 plus
; it. SOUND volumes are 0-15 with 15 loudest on both chips. The Pletter
; decoder copies through a buffer on the stack (24 bytes; 128 on MSX and
; SGM), so a decode inside the frame hook needs that much stack more.

	IFDEF BRELVIK_TEXT
USE_TEXT:	equ BRELVIK_TEXT
	ELSE
USE_TEXT:	equ 1
	ENDIF
	IFDEF BRELVIK_NUMBERS
USE_NUMBERS:	equ BRELVIK_NUMBERS
	ELSE
USE_NUMBERS:	equ 1
	ENDIF
	IFDEF BRELVIK_VRAM
USE_VRAM:	equ BRELVIK_VRAM
	ELSE
USE_VRAM:	equ 1
	ENDIF
	IFDEF BRELVIK_MODES
USE_MODES:	equ BRELVIK_MODES
	ELSE
USE_MODES:	equ 1
	ENDIF
	IFDEF BRELVIK_DEFINE
USE_DEFINE:	equ BRELVIK_DEFINE
	ELSE
USE_DEFINE:	equ 1
	ENDIF
	IFDEF BRELVIK_BLOCKS
USE_BLOCKS:	equ BRELVIK_BLOCKS
	ELSE
USE_BLOCKS:	equ 1
	ENDIF
	IFDEF BRELVIK_SPRITES
USE_SPRITES:	equ BRELVIK_SPRITES
	ELSE
USE_SPRITES:	equ 1
	ENDIF
	IFDEF BRELVIK_CONTROLLERS
USE_CONTROLLERS: equ BRELVIK_CONTROLLERS
	ELSE
USE_CONTROLLERS: equ 1
	ENDIF
	IFDEF BRELVIK_SOUND
USE_SOUND:	equ BRELVIK_SOUND
	ELSE
USE_SOUND:	equ 1
	ENDIF
	IFDEF BRELVIK_MUSIC_PLAYER
USE_MUSIC:	equ BRELVIK_MUSIC_PLAYER
	ELSE
USE_MUSIC:	equ 1
	ENDIF
	IFDEF BRELVIK_COMPRESSION
USE_COMPRESSION: equ BRELVIK_COMPRESSION
	ELSE
USE_COMPRESSION: equ 1
	ENDIF
	IFDEF BRELVIK_MULTIPLY
USE_MULTIPLY:	equ BRELVIK_MULTIPLY
	ELSE
USE_MULTIPLY:	equ 1
	ENDIF
	IFDEF BRELVIK_DIVIDE
USE_DIVIDE:	equ BRELVIK_DIVIDE
	ELSE
USE_DIVIDE:	equ 1
	ENDIF
	IFDEF BRELVIK_ABS_SGN
USE_ABS_SGN:	equ BRELVIK_ABS_SGN
	ELSE
USE_ABS_SGN:	equ 1
	ENDIF
	IFDEF BRELVIK_RANDOM
USE_RANDOM:	equ BRELVIK_RANDOM
	ELSE
USE_RANDOM:	equ 1
	ENDIF

; Routines that several groups share.
USE_CURSOR:	equ USE_TEXT|USE_NUMBERS	; cursor_address cursor_store
USE_LDIRVM:	equ USE_VRAM|USE_DEFINE		; define_* copy through LDIRVM
USE_VRAM_FILL:	equ USE_TEXT|USE_MODES		; cls and mode_2 fill slowly
USE_MUSIC_BANK:	equ USE_MUSIC&BRELVIK_BANK_SWITCHING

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
BRELVIK_STACK:	equ $f200
	ENDIF

RAM_BLOCKS:	equ (BRELVIK_STACK-BRELVIK_RAM)/32

; Colour of text: white on black.
TEXT_COLOR:	equ $f1
; VDP register 1: 16 KB, display on, frame interrupt, 16x16 sprites.
R1_ON:		equ $e2

; ---- runtime/src/vectors.asm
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

; ---- runtime/src/startup.asm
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

; ---- runtime/src/frame.asm
; frame.asm: the frame interrupt. Every frame: the sprites out to VRAM, the
; frame count, the controllers, the music, then the program's frame hook
; (ON FRAME GOSUB).
;
; What the handler saves follows from the contracts of what it calls:
;   sprites_fast, sprites_slow              AF BC DE HL
;   read_controllers, music_tick            AF BC DE HL
;   the frame hook                          any register (BASIC code, ASM)
; So the vector (vectors.asm: brelvik_nmi on ColecoVision, $0038 on
; SG-1000) saves AF, BC, DE and HL around frame_work_fast, frame_deferred
; the same around frame_work_slow, and frame_hook saves IX, IY and the
; alternate set around the hook. On MSX the BIOS has saved every register
; before H.KEYI.
; A frame that falls inside the main program's bracket (nmi_off) runs from
; nmi_on, through frame_deferred, with the sprites at the slow rate.

; frame_hook_body: the program's frame hook; the marker line becomes the
; CALL of the ON FRAME GOSUB procedure, or nothing.
frame_hook_body:
;BRELVIK MARK DON'T CHANGE
frame_hook_end:
	ret
HOOKED:		equ frame_hook_end-frame_hook_body

; frame_deferred: a frame that came while the main program used the VDP.
;   In:    inside the bracket (nmi_off); ColecoVision: frame_pending set
;   Out:   the bracket still held; ColecoVision: frame_pending 0
;   Uses:  nothing        Stack: 8 + frame_work_slow
;   Runs:  display on or off; interrupts off
frame_deferred:
	push af
	IF COLECO
	xor a
	ld (frame_pending),a
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge: the next NMI can come
	ENDIF
	push bc
	push de
	push hl
	call frame_work_slow
	pop hl
	pop de
	pop bc
	pop af
	ret

	IF MSX
; msx_keyi: called through H.KEYI by the BIOS handler before it reads the
; status: reading it here serves the frame, and the BIOS, finding no frame
; flag, skips its own frame work (keyboard scan, timers).
;   Uses:  any (the BIOS has saved every register)
;   Stack: frame_work_fast
msx_keyi:
	in a,(VDP_CTRL)
	rla
	ret nc			; on into frame_work_fast
	ENDIF

; frame_work_fast / frame_work_slow: the frame's work and the frame hook;
; the sprites at full speed (vertical blank) or at the slow rate.
;   In:    ColecoVision: vdp_busy = 1 when run late (frame_deferred), so
;          that a frame flag raised meanwhile waits
;   Out:   frame + 1; ColecoVision: vdp_busy = 0 before the hook runs
;   Uses:  AF BC DE HL    Stack: 4 + the largest of sprites_*,
;                         read_controllers, music_tick, frame_hook
;   Runs:  interrupts off
frame_work_fast:
	IF USE_SPRITES
	call sprites_fast
	ENDIF
frame_work:
	ld hl,frame
	inc (hl)
	jr nz,.counted
	inc hl
	inc (hl)
.counted:
	IF USE_CONTROLLERS
	call read_controllers
	ENDIF
	IF COLECO
	IF USE_MUSIC
	call music_tick
	ENDIF
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	IF USE_MUSIC&(1-COLECO)
	call music_tick
	ENDIF
	jp frame_hook
	ELSE
	IF USE_MUSIC&(1-COLECO)
	jp music_tick
	ELSE
	ret
	ENDIF
	ENDIF

	IF USE_SPRITES
frame_work_slow:
	call sprites_slow
	jp frame_work
	ELSE
frame_work_slow:	equ frame_work
	ENDIF

	IF HOOKED
; frame_hook: runs the hook unless it is still running from an earlier
; frame (those frames are counted, their hook call skipped). The hook may
; change any register: IX, IY and the alternate set are saved here, the
; rest by the frame work's callers.
;   Uses:  AF BC DE HL (the hook's)   Stack: 12 + the hook's
;   Runs:  interrupts off on entry and exit; on SG-1000 and MSX they are on
;          while the hook runs, so frames during a long hook still count
frame_hook:
	ld a,(in_hook)
	or a
	ret nz
	inc a
	ld (in_hook),a
	push ix
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	IF COLECO
	ELSE
	ei
	ENDIF
	call frame_hook_body
	IF COLECO
	ELSE
	di
	ENDIF
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	pop ix
	xor a
	ld (in_hook),a
	ret
	ENDIF

; ---- runtime/src/vdp.asm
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

; ---- runtime/src/screen.asm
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

; ---- runtime/src/text.asm
; text.asm: PRINT. Strings and numbers at the cursor, inside the name table.

	IF USE_CURSOR
; cursor_address: the cursor made an address inside the name table:
; positions 0-767 and addresses $1800-$1AFF both work, anything else is
; taken modulo 768.
;   Out:   HL = cursor = the address
;   Uses:  AF HL          Stack: 0
;   Runs:  any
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

; cursor_store: a new cursor, brought back into the name table.
;   In:    HL = cursor, $1800-$1DFF
;   Out:   cursor = HL = the address inside $1800-$1AFF
;   Uses:  AF HL          Stack: 2
;   Runs:  any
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

	ENDIF

	IF USE_TEXT
; print_string: the string's bytes into the name table at the cursor,
; wrapping from $1AFF to $1800.
;   In:    HL = text, A = length (0: nothing)
;   Out:   cursor advanced by the length
;   Uses:  AF BC DE HL    Stack: 10 + a frame
;   Runs:  any; 34 cycles a byte (display on or off)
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
	ENDIF

	IF USE_NUMBERS
; put_char: one character at the cursor, which advances.
;   In:    A = character
;   Uses:  AF             Stack: 6
;   Runs:  bracketed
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

; print_number: the value in decimal, without leading zeros or blanks.
;   In:    HL = value
;   Out:   cursor advanced by the digits
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  any
print_number:
	call nmi_off
	ld b,0
	jr print_digits

; print_number1 ... print_number5: exactly that many characters, right-
; aligned, the free places filled with C; a longer value shows its lowest
; digits.
;   In:    HL = value, B = 2 (as the compiler writes it, unused), C = fill
;          (32 blank, 48 zero)
;   Out:   cursor advanced by the width
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  entered inside the bracket (after nmi_off); closes it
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

; print_digits: the digits of HL; B = width (0: as many as needed), C =
; fill. Entered inside the bracket; closes it. Uses AF BC DE HL.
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
	ENDIF

; ---- runtime/src/tables.asm
; tables.asm: DEFINE CHAR, COLOR, SPRITE and their PLETTER forms, DEFINE
; VRAM PLETTER, and SCREEN with a block (CPYBLK).

	IF USE_DEFINE
; define_char / define_color: DEFINE CHAR / DEFINE COLOR. count * 8 bytes to
; the pattern / colour table at first * 8, in MODE 0 to all three thirds; in
; MODE 2 define_color copies count bytes to $2000 + first. Characters past
; the table of the mode are left out (clip_chars), so a first of 300 never
; reaches the name table.
;   In:    stack: first (16 bits); A = count (0 = 256); HL = data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 18 + a frame
;   Runs:  any
define_char:
	pop bc
	pop de
	push bc
	call nmi_off
	call clip_chars
	jp c,nmi_on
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
	call clip_chars
	jp c,nmi_on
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

; define_in_thirds: LDIRVM to DE, and in MODE 0 also to DE + $0800 and
; DE + $1000; then closes the bracket.
;   In:    HL = source, DE = VRAM address, BC = count
;   Uses:  AF BC DE HL    Stack: 14 + a frame
;   Runs:  bracketed (it closes the bracket)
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

; clip_chars: keeps the characters first to first + count - 1 inside the
; table of the mode: 768 patterns in MODE 1, 256 characters in MODE 0 (each
; third) and MODE 2. A first past the table leaves nothing to copy; a count
; that runs past its end is cut there.
;   In:    DE = first, A = count (0 = 256)
;   Out:   carry: nothing to copy; else A = the count kept (0 = 256)
;   Uses:  AF             Stack: 6
;   Runs:  any
clip_chars:
	push hl
	push bc
	ld c,a
	ld b,0
	or a
	jr nz,.counted
	inc b			; BC = 256
.counted:
	ld a,(mode)
	and 3
	dec a
	ld hl,256
	jr nz,.limit
	ld hl,768
.limit:
	or a
	sbc hl,de		; HL = characters left from first
	jr c,.none
	jr z,.none
	sbc hl,bc		; carry is clear here
	jr nc,.keep
	add hl,bc		; fewer left than count, so fewer than 256
	ld c,l
.keep:
	ld a,c
	pop bc
	pop hl
	or a
	ret
.none:
	pop bc
	pop hl
	scf
	ret

	ENDIF

	IF USE_DEFINE|USE_COMPRESSION
; table_span: the place and size of count characters.
;   In:    DE = first, A = count (0 = 256)
;   Out:   DE = first * 8, BC = count * 8
;   Uses:  AF BC DE       Stack: 2
;   Runs:  any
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

	ENDIF

	IF USE_DEFINE
; define_sprite: DEFINE SPRITE. count * 32 bytes to $3800 + first * 32,
; kept inside the sprite pattern table ($3800-$3FFF, 64 sprites).
;   In:    stack: first (16 bits); A = count; HL = data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 10 + a frame
;   Runs:  any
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

	ENDIF

	IF USE_COMPRESSION
; define_char_unpack / define_color_unpack: DEFINE CHAR / COLOR PLETTER,
; the data decoded from a Pletter stream and placed as define_char /
; define_color place it.
;   In:    stack: first (16 bits); A = count (0 = 256); HL = Pletter data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 20 + pletter_vram
;   Runs:  any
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

; unpack_in_thirds: pletter_safe to DE, and in MODE 0 also to DE + $0800
; and DE + $1000; then closes the bracket.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 8 + pletter_safe
;   Runs:  bracketed (it closes the bracket)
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

; unpack: DEFINE VRAM PLETTER: a Pletter stream decoded into VRAM.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 4 + pletter_safe
;   Runs:  any
unpack:
	call nmi_off
	call pletter_safe
	jp nmi_on

; pletter_safe: pletter_vram with IX and IY kept.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 6 + pletter_vram
;   Runs:  bracketed
pletter_safe:
	push ix
	push iy
	call pletter_vram
	pop iy
	pop ix
	ret

	ENDIF

	IF USE_BLOCKS
; CPYBLK: SCREEN with a block. height rows of width bytes to the name table
; (rows 32 bytes apart), from rows of the given length in the source.
;   In:    stack: source, VRAM address, width (high byte), height (high
;          byte); A = source row length
;   Out:   the four values taken off the stack
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  any; 34 cycles a byte (display on or off)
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
	ENDIF

; ---- runtime/src/sprites.asm
; sprites.asm: SPRITE and the frame's copy of the sprite attributes. SPRITE
; writes a RAM copy of the attribute table (sprite_buf, at the start of a
; 256-byte page); the frame interrupt copies it to $1B00. With flicker on
; (mode bit 2 clear) the copy starts one sprite further each frame, cycling
; over the sprites in use, and wraps around the 32 slots, so more than four
; sprites on a line take turns.
; On MSX and SGM, which have the RAM, the copy is kept twice in a row (256
; bytes), so any turn is one run of the OUTI chain.
; Without the group, every MODE just hides the 32 sprites in VRAM.
SPRITE_MIRROR:	equ MSX|SGM

	IF USE_SPRITES
; update_sprite: SPRITE index, y, x, pattern, colour.
;   In:    stack: index, y, x, pattern (each in the high byte of a word);
;          A = colour
;   Out:   the four words taken off the stack; sprite index & 31 set in the
;          RAM copy, sprite_top raised to cover it
;   Uses:  AF BC DE HL    Stack: 0
;   Runs:  any (no VDP access)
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
	add a,a
	add a,a
	ld l,a			; the sprite's place in the copy
	add a,4
	ld h,a
	ld a,(sprite_top)
	cp h
	jr nc,.top_ok
	ld a,h
	ld (sprite_top),a
.top_ok:
	ld h,sprite_buf>>8
	ld (hl),d
	inc l
	ld (hl),e
	inc l
	ld (hl),b
	inc l
	ld (hl),c
	IF SPRITE_MIRROR
	set 7,l			; the second copy
	ld (hl),c
	dec l
	ld (hl),b
	dec l
	ld (hl),e
	dec l
	ld (hl),d
	ENDIF
	ld a,1
	ld (sprites_dirty),a
	ret

; sprite_turn: the first sprite of this frame's copy; with flicker on, one
; further than last frame's, over the sprites in use.
;   Out:   A = 4 * the first sprite (0 with flicker off), Z when 0
;   Uses:  AF C HL        Stack: 0
sprite_turn:
	ld a,(mode)
	and 4
	jr nz,.off
	ld hl,flicker_pos
	ld a,(hl)
	ld c,a
	add a,4
	inc l			; sprite_top
	cp (hl)
	dec l
	jr c,.keep
	xor a
.keep:
	ld (hl),a
	ld a,c
	or a
	ret
.off:
	xor a
	ret

; sprites_fast: the copy in the vertical blank, at full speed (OUTI).
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame interrupt, right after the frame flag
sprites_fast:
	xor a
	out (VDP_CTRL),a	; writing from $1B00
	ld a,$5b
	out (VDP_CTRL),a
	ld c,VDP_DATA
	; The first sprite: sprite_turn written out here; its CALL costs 35
	; cycles a frame, and the 60 Hz MSX frame is 0.02 % within its budget.
	ld a,(mode)
	and 4
	jr nz,.in_order		; flicker off: from sprite 0
	ld hl,flicker_pos
	ld a,(hl)
	ld b,a
	add a,4
	inc l			; sprite_top
	cp (hl)
	dec l
	jr c,.keep
	xor a
.keep:
	ld (hl),a
	ld l,b
	ld h,sprite_buf>>8
	IF SPRITE_MIRROR
	jp outi_chain		; 128 bytes from the first sprite on
	ELSE
	ld a,b
	or a
	jr z,.in_order_hl	; from sprite 0: one run
	; From sprite j to the end, then sprites 0 to j - 1: the OUTI chain
	; (page-aligned) entered at 8j for the first run and at 256 - 8j for the
	; second.
	add a,a
	ld e,a
	ld d,outi_chain>>8
	neg			; kept through the first run
	ld b,l
	ld hl,.second
	push hl
	push de
	ld l,b
	ld h,sprite_buf>>8
	ret			; into the chain: the first run, then .second
.second:
	ld l,sprite_buf&255
	ld e,a
	push de
	ret
	ENDIF
.in_order:
	ld hl,sprite_buf
.in_order_hl:
	jp outi_chain

	IF 1-SPRITE_MIRROR
	; The chain starts a 256-byte page: the two runs enter it by its low byte.
	times (256-($&255))&255 db 0
	ENDIF

; outi_chain: 128 OUTIs in a row, entered 2 * (128 - n) bytes in for n.
outi_chain:
	times 128 outi
	ret

; sprites_slow: the copy anywhere in the frame, 34 cycles a byte; only when
; the table changed or flicker turns it (two sprites in use or more).
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame's work run late (frame_deferred), display on or off
sprites_slow:
	ld a,(mode)
	and 4
	jr nz,.fixed
	ld a,(sprite_top)
	cp 8
	jr nc,.copy
.fixed:
	ld a,(sprites_dirty)
	or a
	ret z
.copy:
	xor a
	ld (sprites_dirty),a
	ld hl,$1b00
	call vdp_setwrite
	call sprite_turn
	ld l,a
	ld h,sprite_buf>>8
	ld c,VDP_DATA
	IF SPRITE_MIRROR
	ld b,128
	ELSE
	ld e,a
	neg
	add a,128
	ld b,a			; from sprite j to the end
	call .out
	ld a,e
	or a
	ret z
	ld b,a			; then sprites 0 to j - 1
	ld l,sprite_buf&255
	ENDIF
.out:
	outi
	nop
	jp nz,.out
	ret
	ENDIF

; sprites_hide: every sprite hidden (y = $D1), in VRAM and in the RAM copy.
;   Uses:  AF BC D HL     Stack: 0
;   Runs:  bracketed; 30 cycles or more a byte
sprites_hide:
	IF USE_SPRITES
	ld hl,sprite_buf
	IF SPRITE_MIRROR
	ld b,64
	ELSE
	ld b,32
	ENDIF
.entry:
	ld (hl),$d1
	inc l
	ld (hl),0
	inc l
	ld (hl),0
	inc l
	ld (hl),0
	inc l
	djnz .entry
	xor a
	ld (sprite_top),a
	ld (flicker_pos),a
	ENDIF
	ld hl,$1b00
	call vdp_setwrite
	ld d,32
.vram:
	ld hl,sprite_hidden
	ld bc,$0400+VDP_DATA
.byte:
	outi
	nop
	jp nz,.byte
	dec d
	jr nz,.vram
	ret

sprite_hidden:
	db $d1,0,0,0

; ---- runtime/src/controllers.asm
; controllers.asm: the frame's reading of the controllers into joy1_data,
; joy2_data (bits UP 1, RIGHT 2, DOWN 4, LEFT 8, BUTTON 64, BUTTON2 128, set
; while pressed) and key1_data, key2_data (the key held: 0-9, 10 *, 11 #,
; 15 none).
;
; read_controllers: one reading of every controller.
;   Out:   joy1_data joy2_data key1_data key2_data
;   Uses:  AF BC DE HL    Stack: 0
;   Runs:  in the frame interrupt (MSX: the PSG latch and PPI port C change)

	IF USE_CONTROLLERS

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
	and 15
	add a,keypad_table&255
	ld l,a
	adc a,keypad_table>>8
	sub l
	ld h,a
	ld a,(hl)
	ld (key1_data),a
	in a,($ff)
	bit 6,a
	jr nz,.no_fire2
	set 7,e
.no_fire2:
	and 15
	add a,keypad_table&255
	ld l,a
	adc a,keypad_table>>8
	sub l
	ld h,a
	ld a,(hl)
	ld (key2_data),a
	ld a,d
	ld (joy1_data),a
	ld a,e
	ld (joy2_data),a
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
; The tables are read with the high byte fixed: they start a new page when
; they would cross one.
	times ((($&255)+95)>>8)*(256-($&255)) db 0
; Row 8 turned by four bits (b0-3 left, up, down, right, b4 space; 0 while
; pressed) to controller bits.
cursor_key_table:
	db 79,71,78,70,75,67,74,66,77,69,76,68,73,65,72,64
	db 15,7,14,6,11,3,10,2,13,5,12,4,9,1,8,0

; Joystick lines (b0 up, b1 down, b2 left, b3 right, b4 A, b5 B; 0 while
; pressed) to controller bits.
stick_table:
	db 207,206,203,202,199,198,195,194,205,204,201,200,197,196,193,192
	db 143,142,139,138,135,134,131,130,141,140,137,136,133,132,129,128
	db 79,78,75,74,71,70,67,66,77,76,73,72,69,68,65,64
	db 15,14,11,10,7,6,3,2,13,12,9,8,5,4,1,0

read_controllers:
	; the joystick ports through PSG register 15 (port select) and 14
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
	and 63
	add a,stick_table&255
	ld l,a
	ld h,stick_table>>8
	ld a,(hl)
	ld (joy2_data),a
	; controller 1: joystick port 1, cursor keys, space, M or GRAPH
	ld a,d
	and 63
	add a,stick_table&255
	ld l,a
	ld e,(hl)
	; keyboard rows through PPI port C (low four bits) and port B
	in a,($aa)
	and $f0
	ld c,a
	or 8
	out ($aa),a
	in a,($a9)		; row 8: b0 space, b4-7 left up down right
	rrca
	rrca
	rrca
	rrca
	and $1f
	add a,cursor_key_table&255
	ld l,a
	ld a,(hl)
	or e
	ld e,a
	ld a,c
	or 4
	out ($aa),a
	in a,($a9)
	ld b,a			; row 4: M in bit 2, active low
	ld a,c
	or 6
	out ($aa),a
	in a,($a9)		; row 6: GRAPH in bit 2
	and b
	and 4
	jr nz,.no_button2
	set 7,e
.no_button2:
	ld a,e
	ld (joy1_data),a
	; digits 0-9: rows 0 and 1, the lowest key held (0 while pressed)
	ld a,c
	out ($aa),a
	in a,($a9)
	cp $ff
	jr nz,.row0
	ld a,c
	inc a
	out ($aa),a
	in a,($a9)
	or $fc
	inc a
	ld b,8
	jr z,.none
	dec a
	jr .lowest
.none:
	ld a,15
	ld (key1_data),a
	ret
.row0:
	ld b,0
.lowest:
	rrca
	jr nc,.digit
	inc b
	jr .lowest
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

	ENDIF

; ---- runtime/src/sound.asm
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

; ---- runtime/src/music.asm
; music.asm: the music player. PLAY starts a piece (music_play); the frame
; interrupt plays it (music_tick): a row every tempo frames, and every frame
; each channel's volume envelope and the drum.
;
; A piece: one byte, the frames each row lasts, then rows of four bytes:
; three channel bytes (bits 5-0 the note, 1-62 from C2, 63 silence, 0
; nothing new; bits 7-6 the instrument) and the drum (bits 1-0: 1 bass drum,
; 2 snare, 3 hi-hat). A first byte $FD starts the piece again, $FE ends it.
;
; music_mode: 0 leaves the chip to SOUND; 2 and 3 play the first two tone
; channels, 4 and 5 all three; odd values play the drums too. The channels
; the mode does not play are SOUND's (music_owned: those the player has,
; bits 0-2).
;
; The volumes of the instruments and drums, a frame each, are in one table
; in one 256-byte page (envelopes), so a pointer into it is one byte. An
; envelope ends with ENV_END, where its pointer stays.
; Channel records, four bytes each at music_chan: the channel's last row
; byte (its note and instrument), the pointer of this frame's volume, the
; volume written last, one byte unused. music_drum: the drum's pointer.
CHAN_NOTE:	equ 0
CHAN_ENV:	equ 1
CHAN_LAST:	equ 2
ENV_END:	equ $80

	IF USE_MUSIC

	IF BRELVIK_BANK_SWITCHING
; music_play: PLAY of a piece in the fixed bank.
;   In:    HL = music
;   Uses:  AF B DE HL     Stack: 6 + a frame
;   Runs:  any
music_play:
	xor a
; music_play_bank: PLAY with BANK ROM. The player maps the music's bank
; while it reads a row and puts the program's bank back, whatever bank the
; program selects meanwhile.
;   In:    A = the bank of the music as BANK SELECT hands it to the mapper
;          (0: the fixed bank), HL = music
;   Uses:  AF B DE HL     Stack: 6 + a frame
;   Runs:  any
music_play_bank:
	call nmi_off
	ld (music_bank),a
	call music_map
	ld a,(hl)
	push af
	call music_unmap
	pop af
	ELSE
; music_play: PLAY label; PLAY OFF plays music_silence.
;   In:    HL = music
;   Uses:  AF B DE HL     Stack: 4 + a frame
;   Runs:  any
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
	ld a,ENV_NONE&255
	ld (music_drum),a
	IF HAS_AY
	ld (music_drum_held),a
	ENDIF
	ld a,$ff
	ld (music_mode_seen),a	; mode and owner looked at afresh
	; No note on any channel; one whose envelope still runs is silenced.
	ld hl,music_chan
	ld d,envelopes>>8
	ld b,3
.channel:
	ld (hl),0		; CHAN_NOTE
	inc l
	ld e,(hl)
	ld a,(de)
	or a
	jp m,.quiet		; ended
	ld (hl),ENV_SILENCE&255
.quiet:
	inc l
	inc l
	inc l
	djnz .channel
	jp nmi_on

; music_claim: SOUND is about to write tone channel A. A channel that the
; mode leaves to SOUND stops being the player's, so the player's hand-back
; never silences what SOUND wrote after the PLAY that gave the channel back.
;   In:    A = tone channel 0-2 (other values: nothing)
;   Uses:  AF             Stack: 6
;   Runs:  bracketed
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
	ld a,$ff
	ld (music_mode_seen),a	; the owner changed: looked at next frame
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
; ay_noise_off: the noise of tone channels given back to SOUND off, as at
; start.
;   In:    E = channels (bits 0-2)
;   Uses:  AF E           Stack: 2
;   Runs:  bracketed, or in the frame interrupt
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
	out (AY_ADDR),a
	jp ay_write_mixer
	ENDIF

; music_silence: a piece that stops at once (PLAY OFF).
music_silence:
	db 1
	db $fe,0,0,0

; music_tick: one frame of the player.
;   Uses:  AF BC DE HL    Stack: 10
;   Runs:  in the frame interrupt
music_tick:
	ld a,(music_playing)
	or a
	ret z
	ld hl,music_count
	dec (hl)
	jp z,.row
.mode:
	; The mode's channels, and the hand-over when they changed.
	ld a,(music_mode)
	ld hl,music_mode_seen
	cp (hl)
	jp nz,.mode_change
.owned:
	; Each channel the player drives: its envelope's volume for this frame,
	; written when it changed.
	inc l			; music_owned
	ld b,(hl)
	ld d,envelopes>>8
	srl b
	jr nc,.channel1
	ld hl,music_chan+CHAN_ENV
	ld e,(hl)
	ld a,(de)
	or a
	jp m,.channel1		; the envelope ended: its last volume holds
	inc (hl)
	inc l
	cp (hl)
	jr z,.channel1
	ld (hl),a
	IF HAS_AY
	ld a,8
	out (AY_ADDR),a
	ld a,(hl)
	out (AY_DATA),a
	ELSE
	xor $9f			; $90 + 15 - volume
	out (SN_PORT),a
	ENDIF
.channel1:
	srl b
	jr nc,.channel2
	ld hl,music_chan+4+CHAN_ENV
	ld e,(hl)
	ld a,(de)
	or a
	jp m,.channel2
	inc (hl)
	inc l
	cp (hl)
	jr z,.channel2
	ld (hl),a
	IF HAS_AY
	ld a,9
	out (AY_ADDR),a
	ld a,(hl)
	out (AY_DATA),a
	ELSE
	xor $bf
	out (SN_PORT),a
	ENDIF
.channel2:
	IF HAS_AY
	srl b
	jr nc,.drum_b		; C is SOUND's: the drum goes through B
	ld hl,music_chan+8+CHAN_ENV
	ld e,(hl)
	ld a,(de)
	or a
	jp m,.c_held
	inc (hl)
.c_tone:
	; C's volume: the louder of its tone and the drum (music_drum is none
	; in a mode without drums).
	ld b,a
	ld hl,music_drum
	ld e,(hl)
	ld a,(de)
	or a
	jr z,.write_c		; no drum
	jp m,.c_drum_end
	inc (hl)
	cp b
	jr c,.write_c
	ld b,a
.write_c:
	ld a,b
	ld hl,music_chan+8+CHAN_LAST
	cp (hl)
	ret z
	ld (hl),a
	ld a,10
	out (AY_ADDR),a
	ld a,b
	out (AY_DATA),a
	ret
.c_drum_end:
	call music_drum_end
	jr .write_c
.drum_b:
	ld a,(music_owned)
	bit 1,a
	jr nz,.b_drum
	; No tone channel of the player's: the drum alone on C, in a mode with
	; drums.
	ld a,(music_mode)
	rrca
	ret nc
	ld b,0
	ld hl,music_drum
	ld e,(hl)
	ld a,(de)
	or a
	jr z,.write_c
	jp m,.c_drum_end
	inc (hl)
	ld b,a
	jr .write_c
.b_drum:
	; With the first two channels only, the drum goes out through B at the
	; louder of its tone and the drum, so C stays SOUND's.
	; music_noise_last: the drum's volume written there last.
	ld c,0
	ld hl,music_drum
	ld e,(hl)
	ld a,(de)
	or a
	jr z,.b_volume
	jp m,.b_drum_end
	inc (hl)
	ld c,a
.b_volume:
	ld hl,music_noise_last
	ld a,c
	or (hl)
	ret z			; no drum now nor the frame before
	ld (hl),c
	ld a,(music_chan+4+CHAN_LAST)	; B's tone volume
	cp c
	jr nc,.write_b
	ld a,c
.write_b:
	ld c,a
	ld a,9
	out (AY_ADDR),a
	ld a,c
	out (AY_DATA),a
	ret
.b_drum_end:
	call music_drum_end
	jr .b_volume
.c_held:
	dec e			; the envelope ended: its last volume holds
	ld a,(de)
	jp .c_tone
	ELSE
	srl b
	jr nc,.drum
	ld hl,music_chan+8+CHAN_ENV
	ld e,(hl)
	ld a,(de)
	or a
	jp m,.drum
	inc (hl)
	inc l
	cp (hl)
	jr z,.drum
	ld (hl),a
	xor $df
	out (SN_PORT),a
.drum:
	; The drum's volume on the noise channel, written when it changed; in a
	; mode without drums the noise channel is left alone.
	ld a,(music_mode)
	rrca
	ret nc
	ld c,0
	ld hl,music_drum
	ld e,(hl)
	ld a,(de)
	or a
	jr z,.noise
	jp m,.drum_end
	inc (hl)
	ld c,a
.noise:
	ld hl,music_noise_last
	ld a,(hl)
	cp c
	ret z
	ld (hl),c
	ld a,c
	xor $ff			; $F0 + 15 - volume
	out (SN_PORT),a
	ret
.drum_end:
	ld (hl),ENV_NONE&255
	jr .noise
	ENDIF
.mode_change:
	call music_mode_change
	ld hl,music_mode_seen
	jp .owned
.row:
	call music_row
	ld a,(music_playing)	; the row may have ended the piece
	or a
	jp nz,.mode
	ret

	IF HAS_AY
; music_drum_end: the drum's last frame: no drum from now on, its noise off.
;   In:    HL = music_drum
;   Uses:  AF E HL        Stack: 2
music_drum_end:
	ld (hl),ENV_NONE&255
	push bc
	ld c,$ff		; noise off: its bit set
	call music_noise
	pop bc
	ret

; music_noise: the drum's noise on or off in the mixer, the rest as it is
; (music_mixer has made it the player's).
;   In:    C = $FF: off, 0: on
;   Uses:  AF C E HL      Stack: 0
music_noise:
	ld a,(music_owned)
	and 6
	cp 2
	ld e,$10		; B: the drum there (the first two channels only)
	jr z,.bit
	ld e,$20
.bit:
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	ld l,a			; as it was
	or e
	inc c
	jr z,.set
	xor e
.set:
	cp l
	ret z
	ld e,a
	ld a,7
	out (AY_ADDR),a
	ld a,e			; read back: the port bits are right already
	out (AY_DATA),a
	ret
	ENDIF

; music_row: the next row, its bank in the window.
;   Uses:  AF BC DE HL    Stack: 6
;   Runs:  in the frame interrupt
music_row:
	IF BRELVIK_BANK_SWITCHING
	call music_map
	call music_row_read
	jp music_unmap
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
	jp z,music_stop
.not_repeat:
	cp $fe			; STOP
	jp z,music_stop
	call music_channels
	ld b,a			; the channels driven get their periods now
	call music_notes
	ld a,(hl)
	inc hl
	ld (music_ptr),hl
	and 3
	ret z
	; The drum: its volumes from this frame on.
	ld c,a			; the drum 1-3
	add a,(drum_starts-1)&255
	ld e,a			; D: the envelopes' page (music_notes)
	ld a,(de)
	ld hl,music_drum
	IF HAS_AY
	ld b,a
	ld a,(music_drums_on)
	or a
	jr nz,.drums
	ld a,b
	ld (music_drum_held),a	; played when the mode plays drums
	jr .kept
.drums:
	ld e,(hl)		; the drum before
	ld (hl),b
.kept:
	ELSE
	ld (hl),a
	ENDIF
	ld a,(music_mode)
	rrca
	ret nc			; drums off in this mode: its noise not set up
	IF HAS_AY
	; Its noise on; after a change of mode the mixer is looked at this
	; frame anyway.
	ld a,(music_mode_seen)
	ld hl,music_mode
	cp (hl)
	jr nz,.noise_on
	ld a,(de)		; a drum sounding already: its noise is on
	dec a
	cp 15
	jr c,.noise_on
	push bc
	ld c,0
	call music_noise
	pop bc
.noise_on:
	ENDIF
	ld a,c

; drum_start: the noise of a drum.
;   In:    A = the drum 1-3
;   Uses:  AF E           Stack: 0
drum_start:
	add a,(drum_noise-1)&255
	ld e,a
	ld d,envelopes>>8
	ld a,(de)
	IF HAS_AY
	ld e,a
	ld a,6
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ELSE
	out (SN_PORT),a
	ENDIF
	ret

; music_note: one channel's byte of a row, written out for each channel
; (music_notes) so the frame pays no loop. Falls through to done.
;   voice: the channel's offset in music_chan; driven: its bit in B;
;   tone: its AY tone register (low byte); latch: its SN76489 period latch;
;   done: the label after it; hush: its silence, music_silent.
music_note	MACRO voice, driven, tone, latch, done, hush
	ld a,(hl)
	and 63
	jr z,done		; nothing new
	cp 63
	jp z,hush
	ld c,a			; the note
	ld a,(hl)
	ld (music_chan+voice+CHAN_NOTE),a
	rlca			; its instrument's envelope from the start
	rlca
	and 3
	add a,instrument_starts&255
	ld e,a
	ld a,(de)
	ld (music_chan+voice+CHAN_ENV),a
	bit driven,b
	jr z,done		; SOUND's channel: its period if it comes back
	ld a,c
	add a,a
	add a,(note_periods-2)&255
	ld e,a
	adc a,(note_periods-2)>>8
	sub e
	ld d,a
	IF HAS_AY
	ld a,tone
	out (AY_ADDR),a
	ld a,(de)
	out (AY_DATA),a
	ld a,tone+1
	out (AY_ADDR),a
	inc de
	ld a,(de)
	out (AY_DATA),a
	ELSE
	ld a,(de)		; the period's low four bits
	or latch
	out (SN_PORT),a
	inc de
	ld a,(de)		; the high six
	out (SN_PORT),a
	ENDIF
	ld d,envelopes>>8
done:
	ENDM

; music_silent: a silence in a channel's byte, written once; back to done.
music_silent	MACRO voice, done
	ld a,(hl)
	ld (music_chan+voice+CHAN_NOTE),a
	ld a,ENV_SILENCE&255
	ld (music_chan+voice+CHAN_ENV),a
	jp done
	ENDM

; music_notes: the three channel bytes of a row: a channel with a new note
; starts its instrument's envelope and, when the player drives it, gets the
; note's period; a silence is written once.
;   In:    HL = the bytes (bits 5-0: 1-62 a note, 63 a silence, 0 nothing
;          new), B = the channels driven
;   Out:   HL past them
;   Uses:  AF C DE HL     Stack: 0
;   Runs:  in the frame interrupt
music_notes:
	ld d,envelopes>>8
	music_note 0, 0, 0, $80, .next0, .silent0
	inc hl
	music_note 4, 1, 2, $a0, .next1, .silent1
	inc hl
	music_note 8, 2, 4, $c0, .next2, .silent2
	inc hl
	ret
.silent0:
	music_silent 0, .next0
.silent1:
	music_silent 4, .next1
.silent2:
	music_silent 8, .next2

; music_stop: the piece ends: the player's channels and the drum silent.
;   Uses:  AF BC DE HL    Stack: 4
music_stop:
	xor a
	ld (music_playing),a
	ld a,ENV_NONE&255
	ld (music_drum),a
	IF HAS_AY
	ld (music_drum_held),a
	ENDIF
	call music_channels
	ld b,a
	call music_drop
	jp drum_off

; music_drop: channels silenced.
;   In:    B = the channels (bits)
;   Uses:  AF BC E HL     Stack: 2
music_drop:
	ld c,1
	ld e,0
.channel:
	ld a,b
	and c
	call nz,channel_volume
	sla c
	bit 3,c
	jr z,.channel
	ret

	IF HAS_AY
; music_drums_switch: the mode plays drums from now on, or no more: the
; drum sounding is kept aside (music_drum_held) while it plays none, and
; goes on from where it was when drums come back.
;   In:    A = 1: drums, 0: none; HL = music_drums_on
;   Uses:  AF HL          Stack: 0
music_drums_switch:
	ld (hl),a
	ld hl,music_drum
	or a
	jr z,.off
	ld a,(music_drum_held)
	ld (hl),a
	ret
.off:
	ld a,(hl)
	ld (music_drum_held),a
	ld (hl),ENV_NONE&255
	ret
	ENDIF

; music_mode_change: music_mode or the player's channels changed.
;   In:    A = music_mode, HL = music_mode_seen
;   Uses:  AF BC DE HL    Stack: 8
;   Runs:  in the frame interrupt
music_mode_change:
	ld (hl),a
	IF HAS_AY
	and 1			; the drums: kept while the mode has none
	ld hl,music_drums_on
	cp (hl)
	call nz,music_drums_switch
	ENDIF
	call music_channels
	ld b,a
	ld a,(music_owned)
	cp b
	IF HAS_AY
	jp z,music_mixer	; the drums may have come or gone
	ELSE
	ret z
	ENDIF

; music_new_owner: the player drives the channels B from now on. Those it
; gives back are silenced (and their noise switched off); every channel's
; envelope starts again, with its note's period, when it is next played,
; so the chip is written afresh.
;   In:    A = the channels it drove, B = the channels it drives now
;   Uses:  AF BC DE HL    Stack: 6
;   Runs:  in the frame interrupt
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
	ld a,b
	cpl
	and c
	push af			; the channels given back
	; Every channel afresh: its note (or a silence for none) again.
	ld a,$ff
	ld (music_chan+CHAN_LAST),a
	ld (music_chan+4+CHAN_LAST),a
	ld (music_chan+8+CHAN_LAST),a
	ld hl,music_chan+CHAN_NOTE
	ld de,music_renew
	ld c,3
.note:
	ld a,(hl)
	and 63
	ld a,(hl)
	jr nz,.keep
	ld a,63
.keep:
	ld (de),a
	inc de
	ld a,l
	add a,4
	ld l,a
	dec c
	jr nz,.note
	ld hl,music_renew
	call music_notes
	pop bc			; B = the channels given back: silent
	call music_drop
	IF HAS_AY
	jp music_mixer
	ELSE
	ret
	ENDIF

; music_channels: the channels the player drives in this mode.
;   Out:   A = channels (bits 0-2)
;   Uses:  AF             Stack: 0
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

; channel_volume: a tone channel's volume, written when it changed.
;   In:    C = channel (bit 1, 2 or 4), E = volume 0-15 (15 loudest)
;   Uses:  AF HL          Stack: 0
channel_volume:
	ld a,c
	and 6
	add a,a			; the record: 4 bytes a channel
	add a,(music_chan+CHAN_LAST)&255
	ld l,a
	ld h,music_chan>>8
	ld a,(hl)
	cp e
	ret z
	ld (hl),e

; volume_out: a tone channel's volume to the chip.
;   In:    C = channel (bit 1, 2 or 4), E = volume 0-15 (15 loudest)
;   Uses:  AF             Stack: 0
volume_out:
	IF HAS_AY
	ld a,c
	srl a
	add a,8
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ret
	ELSE
	ld a,c
	and 6
	add a,a
	add a,a
	add a,a
	add a,a
	or $9f			; $90 + 32 * channel + 15 - volume
	xor e
	out (SN_PORT),a
	ret
	ENDIF

	IF HAS_AY
; music_mixer: the mixer as the player wants it: the tones of its channels
; on; the drum's noise on while a drum sounds and off otherwise (on C in a
; mode with drums, on B with the first two channels only; C's noise is left
; alone in a mode without drums). Written when it differs. Called when the
; mode or the player's channels change, and after SOUND 9 writes the mixer
; (the next frame).
;   Uses:  AF C DE HL     Stack: 0
;   Runs:  in the frame interrupt
music_mixer:
	ld a,(music_owned)
	ld e,a
	ld hl,$ff00		; H: the bits kept, L: the bits set
	and 6
	cp 2
	ld d,$10		; B's noise: managed in every mode
	jr z,.drum
	ld a,(music_mode)
	rrca
	jr nc,.write		; no drums: C's noise left alone
	ld d,$20
.drum:
	ld a,(music_mode)
	rrca
	jr nc,.off
	ld a,(music_drum)
	ld l,a
	ld h,envelopes>>8
	ld a,(hl)
	or a
	jr z,.off
	jp m,.off
	ld a,d			; a drum sounds: its noise on
	cpl
	ld h,a
	ld l,0
	jr .write
.off:
	ld h,$ff
	ld l,d
.write:
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	ld c,a			; as it was
	ld a,e
	cpl
	and c			; the player's tones on
	and h
	or l
	cp c
	ret z
	ld e,a
	ld a,7
	out (AY_ADDR),a
	jp ay_write_mixer

; drum_off: the drum silent when the piece stops.
;   Uses:  AF C DE        Stack: 2
drum_off:
	ld d,$20		; noise off on the drum's channel
	ld a,(music_owned)
	and 6
	cp 2
	jr nz,.mixer
	ld d,$10		; B: the drum louder than the tone there
	xor a
	ld (music_noise_last),a
	ld c,2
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
; drum_off: the drum silent when the piece stops.
;   Uses:  AF             Stack: 0
drum_off:
	xor a
	ld (music_noise_last),a
	ld a,$ff
	out (SN_PORT),a
	ret
	ENDIF

; Notes 1-62 (C2 to C#7), equal temperament, A4 = 440 Hz; the same period
; serves the SN76489 at 3.58 MHz and the AY-3-8910 at 1.79 MHz. For the
; SN76489 each period is split as the chip takes it (the low four bits, then
; the high six), and the notes below its range go an octave up.
note_periods:
	IF HAS_AY
	dw 1710,1614,1524,1438,1357,1281,1209,1141,1077,1017,960,906
	dw 855,807,762,719,679,641,605,571,539,508,480,453
	dw 428,404,381,360,339,320,302,285,269,254,240,226
	dw 214,202,190,180,170,160,151,143,135,127,120,113
	dw 107,101,95,90,85,80,76,71,67,64,60,57
	dw 53,50
	ELSE
	db 7,53,7,50,10,47,15,44,6,42,0,40
	db 12,37,10,35,10,33,9,63,0,60,10,56
	db 7,53,7,50,10,47,15,44,7,42,1,40
	db 13,37,11,35,11,33,12,31,0,30,5,28
	db 12,26,4,25,13,23,8,22,3,21,0,20
	db 14,18,13,17,13,16,14,15,0,15,2,14
	db 6,13,10,12,14,11,4,11,10,10,0,10
	db 7,9,15,8,7,8,15,7,8,7,1,7
	db 11,6,5,6,15,5,10,5,5,5,0,5
	db 12,4,7,4,3,4,0,4,12,3,9,3
	db 5,3,2,3
	ENDIF

; The envelopes, read with the high byte fixed: the table starts a new page
; when it would cross one. Four instruments of 32 frames (then the last
; volume holds) and three drums (then the drum's volume is 0), with the
; starts of each and the drums' noise.
	times ((($&255)+166)>>8)*(256-($&255)) db 0
envelopes:
	; W: piano, quick attack and long decay
	db 15,14,13,13,12,12,11,11,10,10,10,9,9,9,8,8
	db 8,8,7,7,7,7,6,6,6,6,5,5,5,5,4,4,ENV_END
	; X: clarinet, steady
	db 11,13,13,12,12,12,12,12,12,12,12,12,12,12,12,12
	db 12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,ENV_END
	; Y: flute, soft attack, slight swell
	db 6,8,10,11,12,12,12,11,11,12,12,11,11,12,12,11
	db 11,12,12,11,11,12,12,11,11,12,12,11,11,11,11,11,ENV_END
	; Z: bass, strong and short
	db 15,15,14,13,12,11,10,9,8,8,7,7,6,6,5,5
	db 4,4,3,3,2,2,1,1,0,0,0,0,0,0,0,0,ENV_END
drum_envelopes:
	db 15,14,12,9,6,3,1,ENV_END	; bass drum
	db 14,12,10,8,6,4,2,ENV_END	; snare
	db 11,7,3,ENV_END,0,0,0,0	; hi-hat
instrument_starts:
	db envelopes&255,(envelopes+33)&255,(envelopes+66)&255,(envelopes+99)&255
drum_starts:
	db drum_envelopes&255,(drum_envelopes+8)&255,(drum_envelopes+16)&255
drum_noise:
	IF HAS_AY
	db 24,10,1		; noise periods: bass drum, snare, hi-hat
	ELSE
	db $e6,$e5,$e4		; white noise, slow to fast
	ENDIF
envelopes_end:
; A silence: a volume of 0 (Z's last), then the end. No drum: a 0 that stays.
ENV_SILENCE:	equ envelopes+3*33+31
ENV_NONE:	equ drum_envelopes+23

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

; music_map: the music's bank into the window; the program's kept in
; music_window.
;   Uses:  AF DE          Stack: 0
music_map:
	ld a,(music_bank)
	or a
	ret z			; the music is in the fixed bank
	ld a,(BANK_ID)
	ld (music_window),a
	ld a,(music_bank)
	jr bank_map

; music_unmap: the program's bank back into the window.
;   Uses:  AF DE          Stack: 0
music_unmap:
	ld a,(music_bank)
	or a
	ret z
	ld a,(music_window)

; bank_map: a bank into the switched window.
;   In:    A = the bank as BANK SELECT hands it to the mapper
;   Uses:  AF DE          Stack: 0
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

	ENDIF

; ---- runtime/src/pletter.asm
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

; ---- runtime/src/arithmetic.asm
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

; ---- runtime/src/random.asm
; random.asm: RANDOM.

	IF USE_RANDOM
; random: a pseudo-random number. The state steps through all 65536 values
; (x * 5 + $3619) and goes out through an invertible xorshift, so the
; results cover every value too. Every frame adds 1 to the state's low
; byte, so readings depend on time: added here, the frames since the last
; reading at once (frame's low byte against random_frame).
;   Out:   HL = the number
;   Uses:  AF DE HL       Stack: 0
;   Runs:  any
random:
	ld a,(frame)
	ld hl,random_frame
	ld e,(hl)
	ld (hl),a
	sub e
	ld hl,random_seed
	add a,(hl)
	ld (hl),a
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
	ENDIF

; ---- runtime/src/font.asm
; font.asm: the font, of our own design and under the licence above:
; characters 32 to 127, 8x8, one row per line (MODE 0 and MODE 2).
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

; ---- runtime/src/handover.asm
; handover.asm: the end of the prologue. The start-up jumps to brelvik_main,
; the generated program, which follows here.
brelvik_main:
