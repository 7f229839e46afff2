; Runtime routines called from assembly with the documented registers, a
; frame hook through the marker line, and variables after the epilogue.
;! hook count_frames
;! at 0.5
;! expect line(0) == "ASM 4660" and name(32, 5) == "00042"
;! expect peek('read_back') == 0x5A and vpeek(0x1850) == 0x5A
;! expect peek16('product') == 1234 * 56 % 65536 and peek16('quotient') == 60000 // 7 and peek16('remainder') == 60000 % 7
;! expect vdpreg(7) == 0x1E
;! at 1.5
;! expect abs(snap(1).peek16('hook_count') - snap(0).peek16('hook_count') - (int(snap(1).s['frames']) - int(snap(0).s['frames']))) <= 1
	ld hl,$1800
	ld (cursor),hl
	ld hl,text
	ld a,4
	call print_string
	ld hl,$1234
	call print_number
	ld hl,$1820
	ld (cursor),hl
	call nmi_off
	ld hl,42
	ld b,2
	ld c,'0'
	call print_number5
	call nmi_off
	ld hl,$1850
	ld a,$5a
	call WRTVRM
	call nmi_on
	call nmi_off
	ld hl,$1850
	call RDVRM
	call nmi_on
	ld (read_back),a
	call nmi_off
	ld b,$1e
	ld c,7
	call WRTVDP
	call nmi_on
	ld hl,1234
	ld de,56
	call _mul16
	ld (product),hl
	ld hl,60000
	ld de,7
	call _div16
	ld (quotient),hl
	ld hl,60000
	ld de,7
	call _mod16
	ld (remainder),hl
stop:
	jr stop
count_frames:
	ld hl,(hook_count)
	inc hl
	ld (hook_count),hl
	ret
text:
	db "ASM "
;! ram
hook_count:	rb 2
read_back:	rb 1
product:	rb 2
quotient:	rb 2
remainder:	rb 2
