' A plain image of about 30 KB: data at its far end is read from BASIC (on
' MSX through page 2, which the runtime switches to the cartridge), and the
' image is padded to a size the machine's loaders take.
'! rom rom_size in ((8192, 16384, 24576, 32768) if coleco else (8192, 16384, 32768) if msx else tuple(range(8192, 49153, 8192)))
'! rom rom_size > 24576
'! expect var('X') == 0x5A and var('Y') == 0xA5 and var('Z') == 0xA5
'! expect label('brv_LAST') - label('brv_BIG') == 24000
	X = last(0)
	Y = big(23999)
	Z = big(0)
stop:
	GOTO stop
big:
	ASM TIMES 24000 DB $A5
last:
	DATA BYTE $5A
