' BANK ROM, BANK n and BANK SELECT: code in every switched bank, called
' from the fixed bank, reads data of its own bank. The image layout is
' checked on every machine; openMSX runs it with the ASCII16 and
' ColecoMegaCart mappers (it has no SG-1000 mapper). Then the frame hook and
' the music run every frame while code in a switched bank runs.
'! py PHYS = lambda n: n - 1 if coleco else n
'! py WINDOW = (0xC000, 0xFFBF) if coleco else (0x8000, 0xBFFF) if msx else (0x4000, 0x7FFF)
'! rom rom_size == 128 * 1024
'! rom all(image.find(b'TAG%d' % n) // 16384 == PHYS(n) for n in range(1, 8))
'! rom all(rom(PHYS(n) * 16384 + 16383) == n for n in range(1, 8)) if not coleco else True
'! rom all(rom(PHYS(n) * 16384 + 16384 - 65) == 0xF8 | PHYS(n) and rom(PHYS(n) * 16384 + 16320, 64) == b'\xff' * 64 for n in range(1, 8)) if coleco else rom(16383) == 0
'! rom rom(7 * 16384 + 16384 - 65) == 0xFF if coleco else True
'! at 1.0
'! expect array('R', 8)[1:] == [10 + n for n in range(1, 8)]
'! expect all(WINDOW[0] <= a <= WINDOW[1] for a in array('#A', 8)[1:])
'! expect var('DONE') == 1
'! at 2.0
'! expect abs((snap(1).var('#H') - snap(0).var('#H')) - (int(snap(1).s['frames']) - int(snap(0).s['frames']))) <= 1
'! expect var('#IN3') > 0 and peek('music_playing') != 0
	BANK ROM 128
	DIM R(8), #A(8)
	BANK SELECT 1
	GOSUB in_bank1
	BANK SELECT 2
	GOSUB in_bank2
	BANK SELECT 3
	GOSUB in_bank3
	BANK SELECT 4
	GOSUB in_bank4
	BANK SELECT 5
	GOSUB in_bank5
	BANK SELECT 6
	GOSUB in_bank6
	BANK SELECT 7
	GOSUB in_bank7
	DONE = 1
	ON FRAME GOSUB tick
	PLAY tune
	BANK SELECT 3
	GOSUB spin
stop:	GOTO stop
tick: PROCEDURE
	#H = #H + 1
	END
tune:
	DATA BYTE 8
	MUSIC C4, E4, G4, M1
	MUSIC D4, F4, A4, -
	MUSIC REPEAT
	BANK 1
in_bank1: PROCEDURE
	R(1) = tag1(4)
	#A(1) = VARPTR tag1(0)
	END
tag1:
	DATA BYTE "TAG1", 11
	BANK 2
in_bank2: PROCEDURE
	R(2) = tag2(4)
	#A(2) = VARPTR tag2(0)
	END
tag2:
	DATA BYTE "TAG2", 12
	BANK 3
spin:
	#IN3 = #IN3 + 1
	GOTO spin
in_bank3: PROCEDURE
	R(3) = tag3(4)
	#A(3) = VARPTR tag3(0)
	END
tag3:
	DATA BYTE "TAG3", 13
	BANK 4
in_bank4: PROCEDURE
	R(4) = tag4(4)
	#A(4) = VARPTR tag4(0)
	END
tag4:
	DATA BYTE "TAG4", 14
	BANK 5
in_bank5: PROCEDURE
	R(5) = tag5(4)
	#A(5) = VARPTR tag5(0)
	END
tag5:
	DATA BYTE "TAG5", 15
	BANK 6
in_bank6: PROCEDURE
	R(6) = tag6(4)
	#A(6) = VARPTR tag6(0)
	END
tag6:
	DATA BYTE "TAG6", 16
	BANK 7
in_bank7: PROCEDURE
	R(7) = tag7(4)
	#A(7) = VARPTR tag7(0)
	END
tag7:
	DATA BYTE "TAG7", 17
