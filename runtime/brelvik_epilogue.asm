; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; Brelvik runtime library, second half: the stop loop a program reaches
; after its last line, image padding, and the runtime's RAM.
; With bank switching this file lands after the last bank and emits no
; byte: only the RAM reservations below.
;
; RAM (from the start of RAM; the compiler's variables follow):
;   sprite_buf 128   sprite attributes, copied to $1B00 every frame
;   cursor 2, frame 2, read_pointer 2
;   joy1_data joy2_data key1_data key2_data ntsc mode music_mode
;   music_playing vdp_r1 vdp_busy frame_pending in_hook flicker_pos
;   sprite_top sprites_dirty (1 each), random_seed 2, pl_bits 1 = 152 bytes
;   with the music player 23 more (music_ptr ... music_noise_last), and
;   2 more with bank switching (music_bank music_window)
; The stack grows down from the top of RAM (see the prologue).

	IF BRELVIK_BANK_SWITCHING
	ELSE
brelvik_stop:
	jp brelvik_stop		; interrupts go on: music plays, the screen stays

; Where the program's ROM content ends, before the padding.
brelvik_rom_end:
	; A program past the cartridge space would assemble into an image whose
	; end the machine never sees.
	IF COLECO
	IF ($10000-$)>>31
	IF SGM
	ERROR "the program does not fit the ColecoVision with SGM cartridge: 32 KB at $8000-$FFFF, ",$-$10000," bytes over (use BANK ROM)"
	ELSE
	ERROR "the program does not fit the ColecoVision cartridge: 32 KB at $8000-$FFFF, ",$-$10000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF
	ENDIF
	IF SG1000
	IF ($c000-$)>>31
	ERROR "the program does not fit the SG-1000 cartridge: 48 KB at $0000-$BFFF, ",$-$c000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF
	IF MSX
	IF ($c000-$)>>31
	ERROR "the program does not fit the MSX cartridge: 32 KB at $4000-$BFFF, ",$-$c000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF

	IF MSX
	; 8, 16 or 32 KB at $4000
	times ($2000-($&$1fff))&$1fff db $ff
	IF ($-$4000)^$6000
	ELSE
	times $2000 db $ff
	ENDIF
	ELSE
	; whole 8 KB chips
	times ($2000-($&$1fff))&$1fff db $ff
	ENDIF
	ENDIF

	org BRELVIK_RAM
sprite_buf:	rb 128
cursor:		rb 2
frame:		rb 2
read_pointer:	rb 2
joy1_data:	rb 1
joy2_data:	rb 1
key1_data:	rb 1
key2_data:	rb 1
ntsc:		rb 1
mode:		rb 1
music_mode:	rb 1
music_playing:	rb 1
vdp_r1:		rb 1
vdp_busy:	rb 1
frame_pending:	rb 1
in_hook:	rb 1
flicker_pos:	rb 1
sprite_top:	rb 1
sprites_dirty:	rb 1
random_seed:	rb 2
pl_bits:	rb 1
	IF BRELVIK_MUSIC_PLAYER
music_ptr:	rb 2
music_start:	rb 2
music_tempo:	rb 1
music_count:	rb 1
music_chan:	rb 12
music_drum:	rb 1
music_drum_step: rb 1
music_owned:	rb 1
music_c_volume:	rb 1
music_noise_last: rb 1
	IF BRELVIK_BANK_SWITCHING
music_bank:	rb 1
music_window:	rb 1
	ENDIF
	ENDIF
brelvik_ram_end:
