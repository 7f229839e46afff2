; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; Brelvik runtime library, second half: made by the build from the modules in
; runtime/src (runtime/generate.cmake). Change the modules, not this file.

; ---- runtime/src/stop.asm
; stop.asm: the start of the epilogue, after the program's last line: the
; stop loop a program reaches when it runs past its end, the check that the
; program fits its cartridge, and the padding of the image. With bank
; switching the epilogue lands after the last bank and emits no byte: only
; the RAM reservations of ram.asm.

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

; ---- runtime/src/ram.asm
; ram.asm: the runtime's variables, at the start of RAM; the compiler's
; storage lines follow them. A group's variables are there only with it.

	org BRELVIK_RAM
	IF USE_SPRITES
	; the sprite attributes (start a 256-byte page; on SGM and MSX twice
	; in a row, on MSX above the program's RAM)
	IF MSX
sprite_buf:	equ BRELVIK_STACK
	ELSE
	IF SGM
sprite_buf:	rb 256
	ELSE
sprite_buf:	rb 128
	ENDIF
	ENDIF
	ENDIF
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
	IF USE_SPRITES
flicker_pos:	rb 1		; 4 * the first sprite of the next copy
sprite_top:	rb 1		; 4 * the sprites in use (right after flicker_pos)
sprites_dirty:	rb 1
	ENDIF
	IF USE_RANDOM
random_seed:	rb 2
random_frame:	rb 1		; frame's low byte at the last reading
	ENDIF
	IF USE_COMPRESSION
pl_bits:	rb 1
	ENDIF
	IF USE_MUSIC
music_ptr:	rb 2
music_start:	rb 2
music_tempo:	rb 1
music_count:	rb 1
music_chan:	rb 12		; three channel records (music.asm)
music_renew:	rb 3		; the notes again, for a new owner
music_drum:	rb 1
	IF HAS_AY
music_drum_held: rb 1
music_drums_on:	rb 1
	ENDIF
music_mode_seen: rb 1
music_owned:	rb 1		; right after music_mode_seen
music_noise_last: rb 1
	IF BRELVIK_BANK_SWITCHING
music_bank:	rb 1
music_window:	rb 1
	ENDIF
	ENDIF
brelvik_ram_end:

	; Tables read with the high byte fixed must not cross a page.
	IF USE_SPRITES
	IF sprite_buf&255
	ERROR "runtime: sprite_buf must start a 256-byte page"
	ENDIF
	IF ((flicker_pos&255)+1)>>8
	ERROR "runtime: flicker_pos and sprite_top must share a 256-byte page"
	ENDIF
	ENDIF
	IF USE_MUSIC
	IF ((music_chan&255)+11)>>8
	ERROR "runtime: music_chan crosses a 256-byte page"
	ENDIF
	IF ((music_mode_seen&255)+1)>>8
	ERROR "runtime: music_mode_seen and music_owned must share a 256-byte page"
	ENDIF
	ENDIF
