; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; stop.asm: the start of the epilogue, after the program's last line: the
; stop loop a program reaches when it runs past its end, the check that the
; program fits its cartridge, and the padding of the image. With bank
; switching the epilogue lands after the last bank and emits no byte: only
; the RAM reservations of ram.asm.

	IF BRELVIK_BANK_SWITCHING
	ELSE
brelvik_stop:
	jp brelvik_stop		; interrupts go on: music plays, the screen stays

; Where the program's ROM content ends, before the padding.
brelvik_rom_end:
	; A program past the cartridge space would assemble into an image whose
	; end the machine never sees.
	IF COLECO
	IF ($10000-$)>>31
	IF SGM
	ERROR "the program does not fit the ColecoVision with SGM cartridge: 32 KB at $8000-$FFFF, ",$-$10000," bytes over (use BANK ROM)"
	ELSE
	ERROR "the program does not fit the ColecoVision cartridge: 32 KB at $8000-$FFFF, ",$-$10000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF
	ENDIF
	IF SG1000
	IF ($c000-$)>>31
	ERROR "the program does not fit the SG-1000 cartridge: 48 KB at $0000-$BFFF, ",$-$c000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF
	IF MSX
	IF ($c000-$)>>31
	ERROR "the program does not fit the MSX cartridge: 32 KB at $4000-$BFFF, ",$-$c000," bytes over (use BANK ROM)"
	ENDIF
	ENDIF

	IF MSX
	; 8, 16 or 32 KB at $4000
	times ($2000-($&$1fff))&$1fff db $ff
	IF ($-$4000)^$6000
	ELSE
	times $2000 db $ff
	ENDIF
	ELSE
	; whole 8 KB chips
	times ($2000-($&$1fff))&$1fff db $ff
	ENDIF
	ENDIF
