; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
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
