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
