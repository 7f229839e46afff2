; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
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
