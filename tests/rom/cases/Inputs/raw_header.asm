; A bare cartridge header for the harness's own cases (no runtime):
; VDP_DATA, VDP_CTRL, RAM and JOYPORT for the machine, then start: runs.
	IF COLECO
VDP_DATA:	equ $be
VDP_CTRL:	equ $bf
RAM:		equ $7000
JOYPORT:	equ $fc
	org $8000
	db $55,$aa
	dw 0,0,0,0
	dw start
	times $8024-$ db $c9
	ENDIF
	IF SG1000
VDP_DATA:	equ $be
VDP_CTRL:	equ $bf
RAM:		equ $c000
JOYPORT:	equ $dc
	org $0000
	di
	jp start
	times $0038-$ db $ff
	ei
	reti
	times $0066-$ db $ff
	retn
	ENDIF
	IF MSX
VDP_DATA:	equ $98
VDP_CTRL:	equ $99
RAM:		equ $e000
JOYPORT:	equ $a9
	org $4000
	db "AB"
	dw start
	times $4010-$ db 0
	ENDIF
