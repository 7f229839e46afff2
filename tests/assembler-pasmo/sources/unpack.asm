; LZ-style decompressor with a bit reader, an RLE unpacker for screens, and
; the tables both use. Stream format: a control bit per item, 0 = literal
; byte, 1 = match; a match is a length of 2 + gamma-coded bits and an
; offset byte, extended by 4 more bits when the offset flag is set.

BUFFER		equ	0C000h
SCREEN		equ	1800h		; name table in VRAM
VDP_DATA	equ	98h
VDP_CTRL	equ	99h
RLE_ESCAPE	equ	0
MAX_OFFSET	equ	0FFFh
LONG_OFFSET	equ	10000000b

	org	8000h

start	ld	sp,0F000h
	ld	hl,packed_data
	ld	de,BUFFER
	call	unpack
	ld	hl,packed_screen
	ld	de,SCREEN
	call	rle_to_vram
	ld	hl,BUFFER
	ld	de,check_copy
	ld	bc,UNPACKED_SIZE
	call	compare
	jr	nz,failed
	ld	a,'O'
	ld	(result),a
	jr	done
failed	ld	a,'X'
	ld	(result),a
done	halt
	jr	done

; ---------------------------------------------------------------------------
; unpack: HL source stream, DE destination. Returns DE after the last byte.
; uses AF, BC, DE, HL, AF'
unpack	ld	a,80h			; empty bit buffer: marker bit only
	ex	af,af'
unpack_literal
	ldi
unpack_item
	call	get_bit
	jr	nc,unpack_literal
	; a match: length
	ld	bc,1
unpack_length
	call	get_bit
	jr	nc,unpack_length_done
	call	get_bit
	rl	c
	rl	b
	jr	c,unpack_end		; 17 bits of length: the end marker
	jr	unpack_length
unpack_length_done
	inc	bc
	; offset
	ld	a,(hl)
	inc	hl
	push	hl
	ld	l,a
	ld	h,0
	bit	7,l
	jr	z,unpack_short
	res	7,l
	call	get_nibble
	; the four bits go above the seven
	rlca
	rlca
	rlca
	rlca
	and	0F0h
	rla
	ld	h,a
	ld	a,0
	adc	a,0
	or	l
	ld	l,a
unpack_short
	inc	hl
	push	de
	ex	de,hl
	; HL = DE - offset
	ld	a,l
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	pop	de
	ldir
	pop	hl
	jr	unpack_item
unpack_end
	ret

; get_bit: next bit of the stream in carry; refills from (HL).
; uses AF'
get_bit	ex	af,af'
	add	a,a
	jr	nz,get_bit_done
	ld	a,(hl)
	inc	hl
	rla
get_bit_done
	ex	af,af'
	ret

; get_nibble: four bits of the stream, first the highest, in A.
get_nibble
	push	bc
	ld	b,4
	xor	a
get_nibble_loop
	ld	c,a
	call	get_bit
	ld	a,c
	rla
	djnz	get_nibble_loop
	pop	bc
	ret

; ---------------------------------------------------------------------------
; rle_to_vram: HL packed screen, DE VRAM address. RLE_ESCAPE, count, byte
; repeats byte count times; count 0 ends the screen.
rle_to_vram
	ld	a,e
	out	(VDP_CTRL),a
	ld	a,d
	or	01000000b		; write
	out	(VDP_CTRL),a
rle_next
	ld	a,(hl)
	inc	hl
	cp	RLE_ESCAPE
	jr	z,rle_run
	out	(VDP_DATA),a
	jr	rle_next
rle_run	ld	b,(hl)
	inc	hl
	ld	a,b
	or	a
	ret	z
	ld	a,(hl)
	inc	hl
rle_run_loop
	out	(VDP_DATA),a
	nop				; the VDP needs its time
	djnz	rle_run_loop
	jr	rle_next

; compare: BC bytes at HL against DE; Z when equal.
compare	ld	a,(de)
	cpi
	ret	nz
	inc	de
	jp	pe,compare
	cp	a
	ret

; fast copy of 256 bytes: sixteen LDI per loop
copy_page
	ld	b,16
copy_page_loop
	rept	16
	ldi
	endm
	djnz	copy_page_loop
	ret

; ---------------------------------------------------------------------------
; tables

bit_masks
	defb	00000001b, 00000010b, 00000100b, 00001000b
	defb	00010000b, 00100000b, 01000000b, 10000000b
inverse_masks
	defb	not 00000001b & 0FFh, not 00000010b & 0FFh, not 00000100b & 0FFh, not 00001000b & 0FFh
	defb	not 00010000b & 0FFh, not 00100000b & 0FFh, not 01000000b & 0FFh, not 10000000b & 0FFh

; nibble reversal, for mirrored tiles
reverse_nibble
	defb	0000b, 1000b, 0100b, 1100b, 0010b, 1010b, 0110b, 1110b
	defb	0001b, 1001b, 0101b, 1101b, 0011b, 1011b, 0111b, 1111b

; gamma code lengths of the values 1 to 16
gamma_bits
	defb	1, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7, 7, 7, 7, 7, 9

; offsets seen at the four block starts, low byte then high
block_offsets
	defw	0, 100h, 200h, 300h
	defb	low 1234h, high 1234h, low(MAX_OFFSET), high(MAX_OFFSET)

; messages, both quote styles
msg_ok	defm	"unpacked ", 'O', 'K', 0
msg_bad	defm	'checksum doesn''t match', 0
msg_q	defb	'''', '"', "'", 0

; ---------------------------------------------------------------------------
; test data: "ABRACADABRA ABRACADABRA" packed by hand
packed_data
	defb	01000000b		; control: literal follows the first one, ...
	defb	'A', 'B', 'R', 'A', 'C', 'A', 'D'
	defb	00001010b
	defb	7
	defb	' '
	defb	11111111b, 11111111b, 11111111b
packed_end

check_copy
	defm	"ABRACADABRA ABRACADABRA"
UNPACKED_SIZE	equ	$ - check_copy

packed_screen
	defb	'S', 'C', 'O', 'R', 'E'
	defb	RLE_ESCAPE, 27, ' '
	defb	'H', 'I'
	defb	RLE_ESCAPE, 30, 0
	defb	RLE_ESCAPE, 0

	if (packed_end - packed_data) > UNPACKED_SIZE
	defm	"packing made it bigger"
	endif

	if defined DEBUG
	defm	"debug build"
	else
	defm	"release"
	endif

result	defs	1
	defs	2000h - ($ - start), 0FFh	; 8 KB block
	end
