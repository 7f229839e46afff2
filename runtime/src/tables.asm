; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; tables.asm: DEFINE CHAR, COLOR, SPRITE and their PLETTER forms, DEFINE
; VRAM PLETTER, and SCREEN with a block (CPYBLK).

	IF USE_DEFINE
; define_char / define_color: DEFINE CHAR / DEFINE COLOR. count * 8 bytes to
; the pattern / colour table at first * 8, in MODE 0 to all three thirds; in
; MODE 2 define_color copies count bytes to $2000 + first. Characters past
; the table of the mode are left out (clip_chars), so a first of 300 never
; reaches the name table.
;   In:    stack: first (16 bits); A = count (0 = 256); HL = data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 18 + a frame
;   Runs:  any
define_char:
	pop bc
	pop de
	push bc
	call nmi_off
	call clip_chars
	jp c,nmi_on
	call table_span		; DE = first * 8, BC = count * 8
	jr define_in_thirds

define_color:
	pop bc
	pop de
	push bc
	call nmi_off
	push af
	ld a,(mode)
	and 3
	cp 2
	jr z,.graphics1
	pop af
	call clip_chars
	jp c,nmi_on
	call table_span
	set 5,d			; + $2000
	jr define_in_thirds
.graphics1:
	pop af
	ld c,a			; one byte per group of eight characters
	ld b,0
	or a
	jr nz,.count
	inc b
.count:
	push hl
	ld hl,$2000
	add hl,de
	ex de,hl
	pop hl
	call LDIRVM
	jp nmi_on

; define_in_thirds: LDIRVM to DE, and in MODE 0 also to DE + $0800 and
; DE + $1000; then closes the bracket.
;   In:    HL = source, DE = VRAM address, BC = count
;   Uses:  AF BC DE HL    Stack: 14 + a frame
;   Runs:  bracketed (it closes the bracket)
define_in_thirds:
	ld a,(mode)
	and 3
	jr nz,.once
	push hl
	push de
	push bc
	call LDIRVM
	pop bc
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
	push hl
	push de
	push bc
	call LDIRVM
	pop bc
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
.once:
	call LDIRVM
	jp nmi_on

; clip_chars: keeps the characters first to first + count - 1 inside the
; table of the mode: 768 patterns in MODE 1, 256 characters in MODE 0 (each
; third) and MODE 2. A first past the table leaves nothing to copy; a count
; that runs past its end is cut there.
;   In:    DE = first, A = count (0 = 256)
;   Out:   carry: nothing to copy; else A = the count kept (0 = 256)
;   Uses:  AF             Stack: 6
;   Runs:  any
clip_chars:
	push hl
	push bc
	ld c,a
	ld b,0
	or a
	jr nz,.counted
	inc b			; BC = 256
.counted:
	ld a,(mode)
	and 3
	dec a
	ld hl,256
	jr nz,.limit
	ld hl,768
.limit:
	or a
	sbc hl,de		; HL = characters left from first
	jr c,.none
	jr z,.none
	sbc hl,bc		; carry is clear here
	jr nc,.keep
	add hl,bc		; fewer left than count, so fewer than 256
	ld c,l
.keep:
	ld a,c
	pop bc
	pop hl
	or a
	ret
.none:
	pop bc
	pop hl
	scf
	ret

	ENDIF

	IF USE_DEFINE|USE_COMPRESSION
; table_span: the place and size of count characters.
;   In:    DE = first, A = count (0 = 256)
;   Out:   DE = first * 8, BC = count * 8
;   Uses:  AF BC DE       Stack: 2
;   Runs:  any
table_span:
	push hl
	ld l,a
	ld h,0
	or a
	jr nz,.count
	inc h
.count:
	add hl,hl
	add hl,hl
	add hl,hl
	ld b,h
	ld c,l
	ex de,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ex de,hl
	pop hl
	ret

	ENDIF

	IF USE_DEFINE
; define_sprite: DEFINE SPRITE. count * 32 bytes to $3800 + first * 32,
; kept inside the sprite pattern table ($3800-$3FFF, 64 sprites).
;   In:    stack: first (16 bits); A = count; HL = data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 10 + a frame
;   Runs:  any
define_sprite:
	pop bc
	pop de
	push bc
	call nmi_off
	ld c,a
	ld a,d
	or a
	jr nz,.none
	ld a,e
	cp 64
	jr nc,.none
	neg
	add a,64		; room left
	cp c
	jr nc,.fits
	ld c,a
.fits:
	ld a,c
	or a
	jr z,.none
	push hl
	ld l,c
	ld h,0
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ld b,h
	ld c,l
	ex de,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	add hl,hl
	ld de,$3800
	add hl,de
	ex de,hl
	pop hl
	call LDIRVM
.none:
	jp nmi_on

	ENDIF

	IF USE_COMPRESSION
; define_char_unpack / define_color_unpack: DEFINE CHAR / COLOR PLETTER,
; the data decoded from a Pletter stream and placed as define_char /
; define_color place it.
;   In:    stack: first (16 bits); A = count (0 = 256); HL = Pletter data
;   Out:   first taken off the stack
;   Uses:  AF BC DE HL    Stack: 20 + pletter_vram
;   Runs:  any
define_char_unpack:
	pop bc
	pop de
	push bc
	call nmi_off
	call table_span
	jr unpack_in_thirds

define_color_unpack:
	pop bc
	pop de
	push bc
	call nmi_off
	push af
	ld a,(mode)
	and 3
	cp 2
	jr z,.graphics1
	pop af
	call table_span
	set 5,d
	jr unpack_in_thirds
.graphics1:
	pop af
	push hl
	ld hl,$2000
	add hl,de
	ex de,hl
	pop hl
	call pletter_safe
	jp nmi_on

; unpack_in_thirds: pletter_safe to DE, and in MODE 0 also to DE + $0800
; and DE + $1000; then closes the bracket.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 8 + pletter_safe
;   Runs:  bracketed (it closes the bracket)
unpack_in_thirds:
	ld a,(mode)
	and 3
	jr nz,.once
	push hl
	push de
	call pletter_safe
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
	push hl
	push de
	call pletter_safe
	pop de
	pop hl
	ld a,d
	add a,8
	ld d,a
.once:
	call pletter_safe
	jp nmi_on

; unpack: DEFINE VRAM PLETTER: a Pletter stream decoded into VRAM.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 4 + pletter_safe
;   Runs:  any
unpack:
	call nmi_off
	call pletter_safe
	jp nmi_on

; pletter_safe: pletter_vram with IX and IY kept.
;   In:    HL = Pletter data, DE = VRAM address
;   Uses:  AF BC DE HL    Stack: 6 + pletter_vram
;   Runs:  bracketed
pletter_safe:
	push ix
	push iy
	call pletter_vram
	pop iy
	pop ix
	ret

	ENDIF

	IF USE_BLOCKS
; CPYBLK: SCREEN with a block. height rows of width bytes to the name table
; (rows 32 bytes apart), from rows of the given length in the source.
;   In:    stack: source, VRAM address, width (high byte), height (high
;          byte); A = source row length
;   Out:   the four values taken off the stack
;   Uses:  AF BC DE HL    Stack: 12 + a frame
;   Runs:  any; 34 cycles a byte (display on or off)
CPYBLK:
	ld e,a
	pop hl
	pop bc			; B = height
	pop af			; A = width
	ld c,a
	ld a,e
	pop de
	ex (sp),hl		; HL = source; the return address back on top
	call nmi_off
	inc b
	dec b
	jr z,.done
	inc c
	dec c
	jr z,.done
.row:
	push bc
	push hl
	push de
	push af
	ex de,hl
	call vdp_setwrite
	ex de,hl
	ld b,c
	ld c,VDP_DATA
.byte:
	outi
	nop
	jp nz,.byte
	pop af
	pop hl
	ld de,32
	add hl,de
	ex de,hl
	pop hl
	ld c,a
	ld b,0
	add hl,bc
	pop bc
	call vdp_yield
	djnz .row
.done:
	jp nmi_on
	ENDIF
