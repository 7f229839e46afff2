; The harness itself, without the runtime: VRAM, RAM and VDP register
; snapshots, and a held controller patched into the port reads.
;! raw
;! at 0.3
;! expect name(0, 5) == "HELLO"
;! expect peek(label('RAM')) == 0x5A
;! expect vdpreg(1) == 0xC0 and vdpreg(7) == 0xF4
;! expect msx or peek(label('RAM') + 1) & 0x4F == 0x4F
;! hold left 0.5 1.0
;! at 0.8
;! expect msx or peek(label('RAM') + 1) & 0x4F == (0x47 if coleco else 0x4B)
;! at 1.2
;! expect msx or peek(label('RAM') + 1) & 0x4F == 0x4F
	include "Inputs/raw_header.asm"
start:
	di
	ld sp,RAM+$100
	ld a,$c0		; display on, no interrupt
	out (VDP_CTRL),a
	ld a,$81
	out (VDP_CTRL),a
	ld a,$f4
	out (VDP_CTRL),a
	ld a,$87
	out (VDP_CTRL),a
	ld a,$00
	out (VDP_CTRL),a
	ld a,$58		; write from $1800
	out (VDP_CTRL),a
	ld hl,message
	ld b,5
write:
	ld a,(hl)		; 37 cycles a byte: slow enough during the display
	out (VDP_DATA),a
	inc hl
	djnz write
	ld a,$5a
	ld (RAM),a
	IF COLECO
	out ($c0),a		; joystick mode
	ENDIF
read:
	in a,(JOYPORT)
	ld (RAM+1),a
	jr read
message:
	db "HELLO"
