; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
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
