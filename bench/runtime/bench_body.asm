; Runtime benchmark program: each section sits between mark_ labels where
; the benchmark's breakpoints take the emulated time.
;! equ BRELVIK_MUSIC_PLAYER=1
;! equ BRELVIK_COMPRESSION=1

	; 16-bit multiply and divide on operands the benchmark pokes in,
	; with interrupts off where they can be turned off.
	di
	; Calibration: 100 NOPs are 400 clock cycles without the opcode-fetch
	; wait state and 500 with it.
mark_n0:
	times 100 nop
mark_n1:
mul_loop:
	ld hl,(op_a)
	ld de,(op_b)
mark_m0:
	call _mul16
mark_m1:
	ld hl,(op_a)
	ld de,(op_b)
mark_d0:
	call _div16
mark_d1:
	ld a,(op_more)
	or a
	jr nz,mul_loop
	ei

	; print_string: 255 characters, five times, each right after a frame.
	ld b,5
print_loop:
	push bc
	halt
	ld hl,$1800
	ld (cursor),hl
	ld hl,bench_text
	ld a,255
mark_p0:
	call print_string
mark_p1:
	pop bc
	djnz print_loop

	; LDIRVM of 4096 bytes with the screen on, three times.
	ld b,3
copy_loop:
	push bc
	halt
mark_l0:
	call nmi_off
	ld hl,bench_text
	ld de,$0000
	ld bc,4096
	call LDIRVM
	call nmi_on
mark_l1:
	pop bc
	djnz copy_loop

	; Pletter streams of two 6144-byte pattern tables unpacked into VRAM.
	halt
mark_u0:
	ld hl,landscape_bitmap
	ld de,$0000
	call unpack
mark_u1:
	halt
mark_v0:
	ld hl,noise_bitmap
	ld de,$0000
	call unpack
mark_v1:

	; The landscape again with the display blanked, as the converter's
	; ready-made code does it.
	halt
	call DISSCR
mark_w0:
	ld hl,landscape_bitmap
	ld de,$0000
	call unpack
mark_w1:
	call ENASCR

	; The frame interrupt with 32 sprites (flicker on) and music playing.
	ld b,32
sprite_loop:
	push bc
	ld a,b
	dec a
	push af			; index
	add a,a
	add a,a
	add a,a
	push af			; y
	add a,a
	push af			; x
	ld a,0
	push af			; pattern
	ld a,15			; colour
	call update_sprite
	pop bc
	djnz sprite_loop
	ld hl,bench_music
	call music_play
mark_i0:
	halt
mark_i1:
	jr mark_i0

bench_music:
	db 6
	db $19,$1d,$20,$01
	db $5a,$1e,$a1,$00
	db $9b,$20,$e2,$02
	db $dc,$21,$23,$03
	db $fd,$00,$00,$00

	include "landscape.asm"
	include "noise.asm"

; Any bytes will do as text and as copy source: the cartridge's first 4 KB.
	IF COLECO
bench_text:	equ $8000
	ENDIF
	IF SG1000
bench_text:	equ $0000
	ENDIF
	IF MSX
bench_text:	equ $4000
	ENDIF
;! ram
op_a:	rb 2
op_b:	rb 2
op_more: rb 1
