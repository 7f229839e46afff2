; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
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
