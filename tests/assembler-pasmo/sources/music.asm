; Three-voice music player for an AY-3-8910 PSG (MSX ports), written the
; way such players usually are: equates, note and envelope tables, pattern
; data and a player called once per frame.

PSG_ADDR	equ	0A0h		; register select
PSG_WRITE	equ	0A1h		; data write
PSG_READ	equ	0A2h

VOICES		equ	3
ROWS		equ	16		; rows per pattern
SPEED		equ	6		; frames per row
NOTE_OFF	equ	0FFh
NOTE_END	equ	0FEh
FLAG_LOOP	equ	10000000b
FLAG_NOISE	equ	01000000b
MIXER_TONES	equ	00111000b	; tones on, noise off (active low)

; channel record offsets
CH_PTR		equ	0		; word: pattern pointer
CH_NOTE		equ	2
CH_VOL		equ	3
CH_ENV		equ	4		; word: envelope pointer
CH_INSTR	equ	6
CH_SIZE		equ	8

	org	4000h

	defm	"AB"			; cartridge header
	defw	init, 0, 0, 0
	defs	8

; ---------------------------------------------------------------------------
; init: silences the chip and points every voice at its first pattern.
; uses AF, BC, DE, HL, IX
init	di
	ld	sp,0F380h
	call	psg_silence
	ld	ix,channels
	ld	hl,song_start
	ld	b,VOICES
init_voice
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	(ix+CH_PTR),e
	ld	(ix+CH_PTR+1),d
	ld	(ix+CH_NOTE),NOTE_OFF
	ld	(ix+CH_VOL),0
	ld	(ix+CH_INSTR),0
	ld	de,CH_SIZE
	add	ix,de
	djnz	init_voice
	ld	a,SPEED
	ld	(tick),a
	ld	a,MIXER_TONES
	ld	(mixer),a
	ei
main_loop
	halt
	call	play_frame
	jr	main_loop

; ---------------------------------------------------------------------------
; psg_silence: volume 0 on the three voices, mixer all off.
; uses AF, B
psg_silence
	ld	b,3
	ld	a,8
psg_silence_loop
	out	(PSG_ADDR),a
	push	af
	xor	a
	out	(PSG_WRITE),a
	pop	af
	inc	a
	djnz	psg_silence_loop
	ld	a,7
	out	(PSG_ADDR),a
	ld	a,0BFh
	out	(PSG_WRITE),a
	ret

; psg_set: writes E to register A.
psg_set	out	(PSG_ADDR),a
	ld	a,e
	out	(PSG_WRITE),a
	ret

; ---------------------------------------------------------------------------
; play_frame: every SPEED frames reads a row, every frame steps envelopes
; and writes the registers.
play_frame
	ld	hl,tick
	dec	(hl)
	jr	nz,pf_envelopes
	ld	(hl),SPEED
	ld	ix,channels
	ld	b,VOICES
pf_row	push	bc
	call	read_row
	pop	bc
	ld	de,CH_SIZE
	add	ix,de
	djnz	pf_row
pf_envelopes
	ld	ix,channels
	ld	c,0			; voice number
pf_voice
	call	step_envelope
	call	write_voice
	ld	de,CH_SIZE
	add	ix,de
	inc	c
	ld	a,c
	cp	VOICES
	jr	c,pf_voice
	ld	a,7
	ld	hl,mixer
	ld	e,(hl)
	jp	psg_set

; read_row: one byte of the voice's pattern: a note, NOTE_OFF, or NOTE_END
; (back to the voice's loop point). A byte with FLAG_LOOP set picks an
; instrument in its low bits.
read_row
	ld	l,(ix+CH_PTR)
	ld	h,(ix+CH_PTR+1)
rr_again
	ld	a,(hl)
	inc	hl
	cp	NOTE_END
	jr	nz,rr_not_end
	ld	a,(hl)
	inc	hl
	ld	h,(hl)
	ld	l,a
	jr	rr_again
rr_not_end
	bit	7,a
	jr	z,rr_note
	cp	NOTE_OFF
	jr	z,rr_off
	and	NOT FLAG_LOOP
	ld	(ix+CH_INSTR),a
	jr	rr_again
rr_off	ld	(ix+CH_NOTE),a
	ld	(ix+CH_VOL),0
	jr	rr_store
rr_note	ld	(ix+CH_NOTE),a
	push	hl
	ld	a,(ix+CH_INSTR)
	add	a,a
	ld	e,a
	ld	d,0
	ld	hl,instruments
	add	hl,de
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	ld	(ix+CH_ENV),e
	ld	(ix+CH_ENV+1),d
	pop	hl
rr_store
	ld	(ix+CH_PTR),l
	ld	(ix+CH_PTR+1),h
	ret

; step_envelope: the next volume of the voice's envelope; 80h ends it and
; keeps the last volume.
step_envelope
	ld	a,(ix+CH_NOTE)
	cp	NOTE_OFF
	ret	z
	ld	l,(ix+CH_ENV)
	ld	h,(ix+CH_ENV+1)
	ld	a,(hl)
	cp	80h
	ret	z
	ld	(ix+CH_VOL),a
	inc	hl
	ld	(ix+CH_ENV),l
	ld	(ix+CH_ENV+1),h
	ret

; write_voice: period registers 2C, 2C+1 and volume register 8+C.
write_voice
	ld	a,(ix+CH_NOTE)
	cp	NOTE_OFF
	jr	z,wv_volume
	add	a,a
	ld	e,a
	ld	d,0
	ld	hl,note_periods
	add	hl,de
	ld	a,c
	add	a,a
	push	af
	ld	e,(hl)
	call	psg_set
	pop	af
	inc	a
	inc	hl
	ld	e,(hl)
	call	psg_set
wv_volume
	ld	a,c
	add	a,8
	ld	e,(ix+CH_VOL)
	jp	psg_set

; ---------------------------------------------------------------------------
; tables

; tone periods for a 1.7897725 MHz clock, octaves 2 to 5, C first
note_periods
	defw	0D5Dh, 0C9Ch, 0BE7h, 0B3Ch, 0A9Bh, 0A02h, 0973h, 08EBh, 086Bh, 07F2h, 0780h, 0714h
	defw	06AFh, 064Eh, 05F4h, 059Eh, 054Eh, 0501h, 04BAh, 0476h, 0436h, 03F9h, 03C0h, 038Ah
	defw	0357h, 0327h, 02FAh, 02CFh, 02A7h, 0281h, 025Dh, 023Bh, 021Bh, 01FDh, 01E0h, 01C5h
	defw	01ACh, 0194h, 017Dh, 0168h, 0153h, 0140h, 012Eh, 011Dh, 010Dh, 00FEh, 00F0h, 00E3h
NOTES	equ	($ - note_periods) / 2

	if NOTES != 48
	defb	"the note table lost a row"
	endif

instruments
	defw	env_pluck, env_organ, env_drum, env_swell

env_pluck
	defb	15, 14, 13, 11, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 80h
env_organ
	defb	12, 13, 14, 14, 13, 12, 12, 80h
env_drum
	defb	15, 10, 6, 3, 1, 0, 80h
env_swell
	defb	2, 4, 6, 8, 10, 12, 13, 14, 15, 80h

; volume scaling: 16 levels, the loudest first, as shifts of a 4-bit value
volume_curve
	defb	15, 14, 13, 12, 11, 10, 9, 8
	defb	7o, 6o, 5o, 4o, 3o, 2o, 1o, 0q

; the three voices of the song: start of each pattern list
song_start
	defw	voice_a, voice_b, voice_c

C2	equ	0
D2	equ	2
E2	equ	4
F2	equ	5
G2	equ	7
A2	equ	9
B2	equ	11
C3	equ	12
O	equ	12			; one octave up

voice_a
	defb	FLAG_LOOP | 0
voice_a_loop
	defb	C3+O, E2+O+O, G2+O+O, C3+O+O, NOTE_OFF, G2+O+O, E2+O+O, C3+O
	defb	D2+O+O, F2+O+O, A2+O+O, D2+O+O+O, NOTE_OFF, A2+O+O, F2+O+O, D2+O+O
	defb	NOTE_END
	defw	voice_a_loop

voice_b
	defb	FLAG_LOOP | 1
voice_b_loop
	defb	C2+O, NOTE_OFF, C2+O, NOTE_OFF, G2, NOTE_OFF, G2, NOTE_OFF
	defb	D2+O, NOTE_OFF, D2+O, NOTE_OFF, A2, NOTE_OFF, A2, NOTE_OFF
	defb	NOTE_END
	defw	voice_b_loop

voice_c
	defb	FLAG_LOOP | 2
voice_c_loop
	defb	C2, NOTE_OFF, NOTE_OFF, NOTE_OFF, C2, NOTE_OFF, C2, NOTE_OFF
	defb	FLAG_LOOP | 3, C3, NOTE_OFF, NOTE_OFF, FLAG_LOOP | 2, C2, NOTE_OFF, C2, C2
	defb	NOTE_END
	defw	voice_c_loop

; period of every note as two bytes, high first, for a debugger display
period_bytes
	defb	high 0D5Dh, low 0D5Dh, high(0C9Ch), low(0C9Ch)
	defb	high (note_periods + 2), low (note_periods + 2)

title	defm	'Frame player v1.2 - (c) somebody''s studio',0
	defs	(100h - ($ & 0FFh)) & 0FFh, 0FFh	; align the next table to a page

; shape table on its own page
shapes	defb	0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
	defs	16, 0

	if ($ - 4000h) >= 4000h
	defb	"player too large"
	endif

	defs	4800h - $, 0FFh		; pad the block to 2 KB

; RAM
channels	equ	0E000h
tick		equ	channels + VOICES * CH_SIZE
mixer		equ	tick + 1

	end
This text after END is ignored: notes for the musician.
ld a,(hl
