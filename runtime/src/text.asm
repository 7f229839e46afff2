; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; text.asm: PRINT. Strings and numbers at the cursor, inside the name table.

	IF USE_CURSOR
; cursor_address: the cursor made an address inside the name table:
; positions 0-767 and addresses $1800-$1AFF both work, anything else is
; taken modulo 768.
;   Out:   HL = cursor = the address
;   Uses:  AF HL          Stack: 0
;   Runs:  any
cursor_address:
	ld hl,(cursor)
	ld a,h
	sub $18
	cp 3
	ret c
	ld a,h
.mod3:
	sub 3
	jr nc,.mod3
	add a,3+$18
	ld h,a
	ld (cursor),hl
	ret

; cursor_store: a new cursor, brought back into the name table.
;   In:    HL = cursor, $1800-$1DFF
;   Out:   cursor = HL = the address inside $1800-$1AFF
;   Uses:  AF HL          Stack: 2
;   Runs:  any
cursor_store:
	ld a,h
	cp $1b
	jr c,.ok
	push bc
	ld bc,-$0300
	add hl,bc
	pop bc
.ok:
	ld (cursor),hl
	ret

	ENDIF

	IF USE_TEXT
; print_string: the string's bytes into the name table at the cursor,
; wrapping from $1AFF to $1800.
;   In:    HL = text, A = length (0: nothing)
;   Out:   cursor advanced by the length
;   Uses:  AF BC DE HL    Stack: 10 + a frame
;   Runs:  any; 34 cycles a byte (display on or off)
print_string:
	or a
	ret z
	call nmi_off
	ld b,a
	ex de,hl		; DE = text
	call cursor_address
	push hl
	push bc
	call vdp_setwrite
	ex de,hl		; HL = text, DE = address
	ld a,d
	cp $1a
	jr nz,.one_piece
	ld a,e
	add a,b
	jr nc,.one_piece
	jr z,.one_piece		; ends exactly at the end of the table
	; The end of the name table comes first: B = what fits, A = the rest.
	ld c,a
	xor a
	sub e
	ld b,a
	ld a,c
	ld c,VDP_DATA
.first:
	outi
	nop
	jp nz,.first
	ld b,a
	push hl
	ld hl,$1800
	call vdp_setwrite
	pop hl
.one_piece:
	ld c,VDP_DATA
.chars:
	outi
	nop
	jp nz,.chars
	pop bc
	pop hl
	ld c,b
	ld b,0
	add hl,bc
	call cursor_store
	jp nmi_on
	ENDIF

	IF USE_NUMBERS
; put_char: one character at the cursor, which advances.
;   In:    A = character
;   Uses:  AF             Stack: 6
;   Runs:  bracketed
put_char:
	push hl
	push af
	call cursor_address
	call vdp_setwrite
	pop af
	out (VDP_DATA),a
	inc hl
	call cursor_store
	pop hl
	ret

; print_number: the value in decimal, without leading zeros or blanks.
;   In:    HL = value
;   Out:   cursor advanced by the digits
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  any
print_number:
	call nmi_off
	ld b,0
	jr print_digits

; print_number1 ... print_number5: exactly that many characters, right-
; aligned, the free places filled with C; a longer value shows its lowest
; digits.
;   In:    HL = value, B = 2 (as the compiler writes it, unused), C = fill
;          (32 blank, 48 zero)
;   Out:   cursor advanced by the width
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  entered inside the bracket (after nmi_off); closes it
print_number1:
	ld b,1
	jr print_digits
print_number2:
	ld b,2
	jr print_digits
print_number3:
	ld b,3
	jr print_digits
print_number4:
	ld b,4
	jr print_digits
print_number5:
	ld b,5

; print_digits: the digits of HL; B = width (0: as many as needed), C =
; fill. Entered inside the bracket; closes it. Uses AF BC DE HL.
print_digits:
	push ix
	ld ix,number_powers
	ld e,5			; digit place, 5 = ten-thousands
	ld d,0			; becomes 1 at the first significant digit
.digit:
	push de
	ld e,(ix+0)
	ld d,(ix+1)
	ld a,'0'-1
.sub:
	inc a
	or a
	sbc hl,de
	jr nc,.sub
	add hl,de
	pop de
	cp '0'
	jr nz,.significant
	ld a,e
	dec a
	jr z,.significant_zero	; the units are always printed
	ld a,d
	or a
	ld a,'0'
	jr nz,.show
	ld a,c			; a leading zero: fill, or nothing
	jr .fill
.significant_zero:
	ld a,'0'
.significant:
	ld d,1
.show:
.fill:
	push af
	ld a,b
	or a
	jr z,.free
	cp e			; inside the field?
	jr c,.skip
	pop af
	call put_char
	jr .next
.free:
	ld a,d
	or a
	jr z,.skip
	pop af
	call put_char
	jr .next
.skip:
	pop af
.next:
	inc ix
	inc ix
	dec e
	jr nz,.digit
	pop ix
	jp nmi_on

number_powers:
	dw 10000,1000,100,10,1
	ENDIF
