;BRELVIK FILE 1 game.bas
COLECO:	equ 1
BRELVIK_BANK_SWITCHING:	equ 0
; prologue
	; x = 1
brvline_1_1:
	LD A,1
	; y = x
brvline_1_2:
	LD (brv_Y),A
brvcode_end:
; epilogue
brelvik_rom_end:
