' OUT and INP on the MSX ports: an AY-3-8910 register written and read
' back, with interrupts off so that the BIOS handler cannot move the latch.
'! machines: msx msxjp
'! at 0.4
'! expect psg(2) == 77 and var('R') == 77
	ASM DI
	OUT $A0, 2
	OUT $A1, 77
	OUT $A0, 2
	R = INP($A2)
	ASM EI
