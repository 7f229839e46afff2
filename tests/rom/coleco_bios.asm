; Stand-in ColecoVision BIOS for the ROM tests (the real one is not free).
; It only starts a cartridge and routes the restart and NMI vectors into
; the cartridge's jump slots; no BIOS routine is provided.

	org $0000
	di
	jp boot

	times $0008-$ db $ff
	jp $800c		; RST $08
	times $0010-$ db $ff
	jp $800f		; RST $10
	times $0018-$ db $ff
	jp $8012		; RST $18
	times $0020-$ db $ff
	jp $8015		; RST $20
	times $0028-$ db $ff
	jp $8018		; RST $28
	times $0030-$ db $ff
	jp $801b		; RST $30
	times $0038-$ db $ff
	jp $801e		; RST $38 and maskable interrupts

	times $0066-$ db $ff
	jp $8021		; NMI: the VDP frame interrupt
	db 60			; $0069: 60 Hz (NTSC) console

boot:
	ld sp,$7400
	ld hl,($8000)		; a cartridge starts with $aa,$55 or $55,$aa
	ld a,l
	xor h
	inc a			; the two bytes complement each other
	jr nz,no_cartridge
	ld a,l
	cp $aa
	jr z,start
	cp $55
	jr nz,no_cartridge
start:
	ld hl,($800a)		; the cartridge's start address
	jp (hl)
no_cartridge:
	jr no_cartridge

	times $2000-$ db $ff
