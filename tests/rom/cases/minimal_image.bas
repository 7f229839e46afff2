' A program carries only the groups of runtime routines it uses: the
' smallest useful one stays within 2 KB of image content on every machine
' (from the cartridge's first byte to brelvik_rom_end), and runs: MODE 0 and
' its font at start, every sprite hidden, the frame counting.
'! py START = 0x4000 if msx else 0x8000 if coleco else 0
'! rom label('brelvik_rom_end') - START <= 2048
'! at 0.5
'! expect line(0) == "HI" and all(line(r) == "" for r in range(1, 24))
'! expect vram(0x0100 + 8 * (ord('H') - 32), 8) == vram(0x0900 + 8 * (ord('H') - 32), 8) != bytes(8)
'! expect all(sprite(i)[0] == 0xD1 for i in range(32))
'! at 1.5
'! expect snap(1).peek16('frame') - snap(0).peek16('frame') >= 45
	CLS
	PRINT AT 0, "HI"
l:	WAIT
	GOTO l
