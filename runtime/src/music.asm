; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; music.asm: the music player. PLAY starts a piece (music_play); the frame
; interrupt plays it (music_tick): a row every tempo frames, and every frame
; each channel's volume envelope, the drum and, on the AY-3-8910, the mixer.
;
; A piece: one byte, the frames each row lasts, then rows of four bytes:
; three channel bytes (bits 5-0 the note, 1-62 from C2, 63 silence, 0
; nothing new; bits 7-6 the instrument) and the drum (bits 1-0: 1 bass drum,
; 2 snare, 3 hi-hat). A first byte $FD starts the piece again, $FE ends it.
;
; music_mode: 0 leaves the chip to SOUND; 2 and 3 play the first two tone
; channels, 4 and 5 all three; odd values play the drums too. The channels
; the mode does not play are SOUND's (music_owned: those the player has).
;
; Channel records, four bytes each at music_chan: the frames of the envelope
; left (0: nothing to do until the next note), the low byte of the address
; of this frame's volume in instrument_envelopes, the volume written last,
; and the channel's last row byte (its note and instrument).
CHAN_ENV:	equ 1
CHAN_LAST:	equ 2
CHAN_NOTE:	equ 3

	IF USE_MUSIC

	IF BRELVIK_BANK_SWITCHING
; music_play: PLAY of a piece in the fixed bank.
;   In:    HL = music
;   Uses:  AF DE HL       Stack: 6 + a frame
;   Runs:  any
music_play:
	xor a
; music_play_bank: PLAY with BANK ROM. The player maps the music's bank
; while it reads a row and puts the program's bank back, whatever bank the
; program selects meanwhile.
;   In:    A = the bank of the music as BANK SELECT hands it to the mapper
;          (0: the fixed bank), HL = music
;   Uses:  AF DE HL       Stack: 6 + a frame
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
;   Uses:  AF DE HL       Stack: 4 + a frame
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
	xor a
	ld (music_drum_left),a
	dec a
	ld (music_mode_seen),a	; mode, owner and mixer looked at afresh
	IF HAS_AY
	ld (music_mix_seen),a
	ENDIF
	; No note on any channel; one whose envelope still runs is silenced.
	ld hl,music_chan
	ld e,3
.channel:
	ld a,(hl)
	or a
	jr z,.quiet
	ld (hl),1
	inc l
	ld (hl),ENV_SILENCE&255
	dec l
.quiet:
	inc l
	inc l
	inc l
	ld (hl),0		; the note
	inc l
	dec e
	jr nz,.channel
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
	ld a,$ff
	ld (music_mix_seen),a
	ld a,7
	jp ay_write
	ENDIF

; music_silence: a piece that stops at once (PLAY OFF).
music_silence:
	db 1
	db $fe,0,0,0

; music_tick: one frame of the player.
;   Uses:  AF BC DE HL    Stack: 14
;   Runs:  in the frame interrupt
music_tick:
	ld a,(music_playing)
	or a
	ret z
	ld hl,music_count
	dec (hl)
	call z,music_row
	ld a,(music_playing)	; the row may have ended the piece
	or a
	ret z
	; The mode's channels, and the hand-over when they changed.
	ld a,(music_mode)
	ld hl,music_mode_seen
	cp (hl)
	call nz,music_mode_change
	; Each channel the player drives: its envelope's volume for this frame,
	; written when it changed.
	ld a,(music_owned)
	ld b,a
	ld d,instrument_envelopes>>8
	srl b
	jr nc,.channel1
	ld hl,music_chan
	ld a,(hl)
	or a
	jr z,.channel1
	dec (hl)
	inc l
	ld e,(hl)
	inc (hl)
	ld a,(de)
	inc l
	cp (hl)
	jr z,.channel1
	ld (hl),a
	IF HAS_AY
	ld e,a
	ld a,8
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ELSE
	xor $9f			; $90 + 15 - volume
	out (SN_PORT),a
	ENDIF
.channel1:
	srl b
	jr nc,.channel2
	ld hl,music_chan+4
	ld a,(hl)
	or a
	jr z,.channel2
	dec (hl)
	inc l
	ld e,(hl)
	inc (hl)
	ld a,(de)
	inc l
	cp (hl)
	jr z,.channel2
	ld (hl),a
	IF HAS_AY
	ld e,a
	ld a,9
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ELSE
	xor $bf
	out (SN_PORT),a
	ENDIF
.channel2:
	srl b
	IF HAS_AY
	jp nc,drum_output_b	; C is SOUND's: the drum goes through B
	ld hl,music_chan+8
	ld a,(hl)
	or a
	jp z,drum_output
	dec (hl)
	inc l
	ld e,(hl)
	inc (hl)
	ld a,(de)
	ld (music_c_volume),a	; drum_output writes C: the louder of tone and drum
	jp drum_output
	ELSE
	jp nc,drum_output
	ld hl,music_chan+8
	ld a,(hl)
	or a
	jp z,drum_output
	dec (hl)
	inc l
	ld e,(hl)
	inc (hl)
	ld a,(de)
	inc l
	cp (hl)
	jp z,drum_output
	ld (hl),a
	xor $df
	out (SN_PORT),a
	jp drum_output
	ENDIF

; music_row: the next row, its bank in the window.
;   Uses:  AF BC DE HL    Stack: 10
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
	ld de,music_chan
	ld c,0
.channel:
	ld a,(hl)
	inc hl
	push hl
	ld h,d
	ld l,e
	ld e,a
	and 63
	jr z,.next		; no new note
	ld a,e
	call music_note		; HL = the record, A = the row byte
	call nz,music_period_driven
.next:
	ld de,4
	add hl,de
	ex de,hl
	pop hl
	inc c
	ld a,c
	cp 3
	jr nz,.channel
	ld a,(hl)
	inc hl
	ld (music_ptr),hl
	and 3
	ret z
	; The drum: eight frames of its volumes.
	dec a
	ld c,a			; the drum 0-2
	add a,a
	add a,a
	add a,a
	add a,drum_envelopes&255
	ld l,a
	adc a,drum_envelopes>>8
	sub l
	ld h,a
	ld (music_drum_ptr),hl
	ld a,8
	ld (music_drum_left),a
	ld a,(music_mode)
	rrca
	ret nc			; drums off in this mode
	ld a,c

; drum_start: the noise of a drum.
;   In:    A = the drum 0-2
;   Uses:  AF E HL        Stack: 2
drum_start:
	add a,drum_noise&255
	ld l,a
	adc a,drum_noise>>8
	sub l
	ld h,a
	ld e,(hl)
	IF HAS_AY
	ld a,6
	jp ay_write
	ELSE
	ld a,e
	out (SN_PORT),a
	ret
	ENDIF

; music_note: a record takes a row byte: the note's envelope from its start,
; or a silence written once.
;   In:    HL = record, A = row byte (bits 5-0: 1-62 a note, 0 or 63 silence)
;   Out:   the record's note; A = the note and NZ, or Z for a silence
;   Uses:  AF E           Stack: 0
music_note:
	ld e,a
	inc l
	inc l
	inc l
	ld (hl),a		; CHAN_NOTE
	dec l
	dec l
	dec l
	and 63
	jr z,.silent
	cp 63
	jr z,.silent
	ld (hl),32		; the frames of an envelope
	inc l
	ld a,e
	and $c0
	rrca			; instrument * 32
	add a,instrument_envelopes&255
	ld (hl),a
	dec l
	ld a,e
	and 63
	ret
.silent:
	ld (hl),1
	inc l
	ld (hl),ENV_SILENCE&255
	dec l
	xor a
	ret

; music_period_driven: the note's period to channel C when the player drives
; it (bit C of B).
;   In:    A = note, B = the channels driven, C = channel
;   Uses:  AF DE          Stack: 4
music_period_driven:
	push bc
	push hl
	ld l,a
	ld a,c
	inc a
	ld h,b
.bit:
	rr h
	dec a
	jr nz,.bit
	ld b,l
	call c,channel_period
	pop hl
	pop bc
	ret

; music_stop: the piece ends: the player's channels and the drum silent.
;   Uses:  AF BC DE HL    Stack: 6
music_stop:
	xor a
	ld (music_playing),a
	ld (music_drum_left),a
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

; music_mode_change: music_mode or the player's channels changed.
;   In:    A = music_mode, HL = music_mode_seen
;   Uses:  AF BC DE HL    Stack: 10
;   Runs:  in the frame interrupt
music_mode_change:
	ld (hl),a
	call music_channels
	ld b,a
	ld a,(music_owned)
	cp b
	ret z

; music_new_owner: the player drives the channels B from now on. Those it
; gives back are silenced (and their noise switched off); every channel's
; envelope starts again, with its note's period, so the chip is written
; afresh.
;   In:    A = the channels it drove, B = the channels it drives now
;   Uses:  AF BC DE HL    Stack: 8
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
	push bc
	ld hl,music_chan
	ld c,0
.channel:
	inc l
	inc l
	ld (hl),$ff		; the volume written last: none
	inc l
	ld a,(hl)		; the note
	dec l
	dec l
	dec l
	call music_note
	call nz,music_period_driven
	inc l
	inc l
	inc l
	inc l
	inc c
	ld a,c
	cp 3
	jr nz,.channel
	pop bc
	ld a,b
	cpl
	and c			; the channels given back: silent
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

; channel_period: a note's period to a tone channel; a note below the
; SN76489's range goes an octave up there.
;   In:    B = note 1-62, C = channel 0-2
;   Uses:  AF DE HL       Stack: 4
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

; channel_volume: a tone channel's volume, written when it changed.
;   In:    C = channel 0-2, E = volume 0-15 (15 loudest)
;   Uses:  AF HL          Stack: 2
channel_volume:
	ld a,c
	add a,a
	add a,a
	add a,music_chan+CHAN_LAST&255
	ld l,a
	ld h,music_chan>>8
	ld a,(hl)
	cp e
	ret z
	ld (hl),e

; volume_out: a tone channel's volume to the chip.
;   In:    C = channel 0-2, E = volume 0-15 (15 loudest)
;   Uses:  AF             Stack: 0
volume_out:
	IF HAS_AY
	ld a,c
	add a,8
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ret
	ELSE
	ld a,c
	rrca
	rrca
	rrca
	or $9f			; $90 + 32 * channel + 15 - volume
	xor e
	out (SN_PORT),a
	ret
	ENDIF

; drum_step: the drum's volume this frame.
;   Out:   E = volume (unchanged when no drum sounds)
;   Uses:  AF E HL        Stack: 0
drum_step:
	ld a,(music_drum_left)
	or a
	ret z
	dec a
	ld (music_drum_left),a
	ld hl,(music_drum_ptr)
	ld e,(hl)
	inc hl
	ld (music_drum_ptr),hl
	ret

	IF HAS_AY
; drum_output: after the tone channels, with the drum on C: the mixer (the
; player's tones on, C's noise while a drum sounds), then C's volume, the
; louder of its tone (music_c_volume) and the drum.
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame interrupt
drum_output:
	ld de,0			; D = the noise bit the drum drives, E = volume
	ld a,(music_mode)
	rrca
	jr nc,.mixer
	ld d,$20
	call drum_step
.mixer:
	call drum_mixer
	ld a,(music_owned)
	bit 2,a
	jr z,.no_c
	ld a,(music_c_volume)
	cp e
	jr c,.write
	ld e,a
	jr .write
.no_c:
	ld a,d
	or a
	ret z			; neither tone nor drum on C
.write:
	ld hl,music_chan+8+CHAN_LAST
	ld a,(hl)
	cp e
	ret z
	ld (hl),e
	ld a,10
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ret

; drum_output_b: with the first two tone channels only, the drum's noise
; goes out through B at the louder of its tone and the drum, so C stays
; SOUND's. music_noise_last: the drum's volume written there last.
;   Uses:  AF BC DE HL    Stack: 4
;   Runs:  in the frame interrupt
drum_output_b:
	ld a,(music_owned)
	bit 1,a
	jr z,drum_output	; no tone channel of the player's: the drum on C
	ld de,$1000		; B's noise off unless a drum sounds
	ld a,(music_mode)
	rrca
	call c,drum_step
	call drum_mixer
	ld hl,music_noise_last
	ld a,e
	or (hl)
	ret z			; no drum now nor the frame before
	ld (hl),e
	ld a,(music_chan+4+CHAN_LAST)	; B's tone volume
	cp e
	jr c,.write
	ld e,a
.write:
	ld a,9
	out (AY_ADDR),a
	ld a,e
	out (AY_DATA),a
	ret

; drum_mixer: the mixer for this frame: the player's tones on and the noise
; bit D set (off) unless the drum sounds (E not 0). Written only when that
; or the player's channels changed since it was last looked at (SOUND 9
; makes it look again).
;   In:    D = noise bit (0: none), E = drum volume
;   Uses:  AF C HL        Stack: 0
drum_mixer:
	ld a,e
	or a
	jr z,.key
	ld a,$40
.key:
	or d
	ld hl,music_owned
	or (hl)
	ld hl,music_mix_seen
	cp (hl)
	ret z
	ld (hl),a
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	ld c,a			; as it was
	ld a,(music_owned)
	cpl
	and c
	or d
	inc e
	dec e
	jr z,.set
	xor d			; the drum sounds: its noise on
.set:
	cp c
	ret z
	ld c,a
	ld a,7
	out (AY_ADDR),a
	ld a,c
	IF MSX
	and $3f			; port A input, B output
	or $80
	ENDIF
	out (AY_DATA),a
	ret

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
	ld c,1
	ld e,a
	call volume_out
.mixer:
	ld a,$ff
	ld (music_mix_seen),a
	ld a,7
	out (AY_ADDR),a
	in a,(AY_READ)
	or d
	ld e,a
	ld a,7
	jp ay_write

	ELSE
; drum_output: the drum's volume on the noise channel, written when it
; changed; in a mode without drums the noise channel is left alone.
;   Uses:  AF E HL        Stack: 2
;   Runs:  in the frame interrupt
drum_output:
	ld a,(music_mode)
	rrca
	ret nc
	ld e,0
	call drum_step
	ld hl,music_noise_last
	ld a,(hl)
	cp e
	ret z
	ld (hl),e
	ld a,e
	xor $ff			; $F0 + 15 - volume
	out (SN_PORT),a
	ret

; drum_off: the drum silent when the piece stops.
;   Uses:  AF             Stack: 0
drum_off:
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

; Four instruments, 32 frames each, then the last value holds. Read with
; the high byte fixed: the table starts a new page when it would cross one.
	times ((($&255)+127)>>8)*(256-($&255)) db 0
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
; A silence: a volume of 0 (Z's last), read once.
ENV_SILENCE:	equ instrument_envelopes+127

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
