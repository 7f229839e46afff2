' A bank-switched program assembled for the four targets: every bank lands at its
' file position, and its closing fill and identifying byte sit where the cartridge
' expects them.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s cv.asm && %zorvex cv.asm -o cv.rom 2> cv-asm.txt
' RUN: cd %t && %brelvik --sgm %s sgm.asm && %zorvex sgm.asm -o sgm.rom 2> sgm-asm.txt
' RUN: cd %t && %brelvik --sg1000 %s sg.asm && %zorvex sg.asm -o sg.rom 2> sg-asm.txt
' RUN: cd %t && %brelvik --msx %s msx.asm && %zorvex msx.asm -o msx.rom 2> msx-asm.txt
' RUN: cd %t && not grep -i error cv-asm.txt sgm-asm.txt sg-asm.txt msx-asm.txt
' ColecoVision: bank n at (n - 1) * 16 KB, the fixed bank last; selector byte 65 bytes before each end.
' The banks no BANK n wrote (physical 3 to 6) hold $FF.
' RUN: cd %t && %python %S/Inputs/image_bytes.py cv.rom 0x20000 0x0000=0xa1 0x3fbf=0xf8 0x3fc0=0xff 0x3fff=0xff 0x4000=0xa2 0x7fbf=0xf9 0x8000=0xa3 0xbfbf=0xfa 0xc000=0xff 0x10000=0xff 0x1bfff=0xff 0x1ffbf=0xff 0x1ffff=0xff
' RUN: cd %t && %python %S/Inputs/image_bytes.py sgm.rom 0x20000 0x0000=0xa1 0x3fbf=0xf8 0x4000=0xa2 0x7fbf=0xf9 0x8000=0xa3 0xbfbf=0xfa 0xc000=0xff 0x1bfff=0xff
' SG-1000 and MSX: bank n at n * 16 KB, its number in its last byte; the image
' has the declared 128 KB, banks 4 to 7 all $FF.
' RUN: cd %t && %python %S/Inputs/image_bytes.py sg.rom 0x20000 0x3ffe=0xff 0x3fff=0x00 0x4000=0xa1 0x7fff=0x01 0x8000=0xa2 0xbfff=0x02 0xc000=0xa3 0xffff=0x03 0x10000=0xff 0x17fff=0xff 0x1ffff=0xff
' RUN: cd %t && %python %S/Inputs/image_bytes.py msx.rom 0x20000 0x3fff=0x00 0x4000=0xa1 0x7fff=0x01 0x8000=0xa2 0xbfff=0x02 0xc000=0xa3 0xffff=0x03 0x10000=0xff 0x17fff=0xff 0x1ffff=0xff
' Every byte of an unused bank is $FF, not only the ones looked at.
' RUN: cd %t && %python -c "import sys; d=open('msx.rom','rb').read(); sys.exit(d[0x10000:] != b'\xff' * 0x10000)"
' RUN: cd %t && %python -c "import sys; d=open('cv.rom','rb').read(); sys.exit(d[0xc000:0x1c000] != b'\xff' * 0x10000)"
	BANK ROM 128
	X = 1
	BANK SELECT 2
	GOSUB far
	BANK SELECT 3
	GOSUB farther
stop:	GOTO stop
	BANK 1
	DATA BYTE $a1
	BANK 2
	DATA BYTE $a2
far:	PROCEDURE
	X = X + 1
	END
	BANK 3
	DATA BYTE $a3
farther:	PROCEDURE
	PRINT X
	END
