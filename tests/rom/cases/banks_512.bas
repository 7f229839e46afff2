' BANK ROM 512: every one of the 31 switched banks reached with BANK SELECT
' from the fixed bank; each bank's code reads its own data. Layout checked
' on every machine, run on MSX (ASCII16) and ColecoVision (MegaCart).
'! py PHYS = lambda n: n - 1 if coleco else n
'! rom rom_size == 512 * 1024
'! rom all(image.find(b'TAG%02d' % n) // 16384 == PHYS(n) for n in range(1, 32))
'! rom coleco or all(rom(n * 16384 + 16383) == n for n in range(1, 32))
'! rom not coleco or all(rom(PHYS(n) * 16384 + 16384 - 65) == 0xE0 | PHYS(n) for n in range(1, 32))
'! at 1.0
'! expect array('R', 32)[1:] == [n * 3 % 256 for n in range(1, 32)]
	BANK ROM 512
	DIM R(32)
	BANK SELECT 1 : GOSUB in_bank1
	BANK SELECT 2 : GOSUB in_bank2
	BANK SELECT 3 : GOSUB in_bank3
	BANK SELECT 4 : GOSUB in_bank4
	BANK SELECT 5 : GOSUB in_bank5
	BANK SELECT 6 : GOSUB in_bank6
	BANK SELECT 7 : GOSUB in_bank7
	BANK SELECT 8 : GOSUB in_bank8
	BANK SELECT 9 : GOSUB in_bank9
	BANK SELECT 10 : GOSUB in_bank10
	BANK SELECT 11 : GOSUB in_bank11
	BANK SELECT 12 : GOSUB in_bank12
	BANK SELECT 13 : GOSUB in_bank13
	BANK SELECT 14 : GOSUB in_bank14
	BANK SELECT 15 : GOSUB in_bank15
	BANK SELECT 16 : GOSUB in_bank16
	BANK SELECT 17 : GOSUB in_bank17
	BANK SELECT 18 : GOSUB in_bank18
	BANK SELECT 19 : GOSUB in_bank19
	BANK SELECT 20 : GOSUB in_bank20
	BANK SELECT 21 : GOSUB in_bank21
	BANK SELECT 22 : GOSUB in_bank22
	BANK SELECT 23 : GOSUB in_bank23
	BANK SELECT 24 : GOSUB in_bank24
	BANK SELECT 25 : GOSUB in_bank25
	BANK SELECT 26 : GOSUB in_bank26
	BANK SELECT 27 : GOSUB in_bank27
	BANK SELECT 28 : GOSUB in_bank28
	BANK SELECT 29 : GOSUB in_bank29
	BANK SELECT 30 : GOSUB in_bank30
	BANK SELECT 31 : GOSUB in_bank31
stop:	GOTO stop
	BANK 1
in_bank1: PROCEDURE
	R(1) = tag1(5)
	END
tag1:
	DATA BYTE "TAG01", 3
	BANK 2
in_bank2: PROCEDURE
	R(2) = tag2(5)
	END
tag2:
	DATA BYTE "TAG02", 6
	BANK 3
in_bank3: PROCEDURE
	R(3) = tag3(5)
	END
tag3:
	DATA BYTE "TAG03", 9
	BANK 4
in_bank4: PROCEDURE
	R(4) = tag4(5)
	END
tag4:
	DATA BYTE "TAG04", 12
	BANK 5
in_bank5: PROCEDURE
	R(5) = tag5(5)
	END
tag5:
	DATA BYTE "TAG05", 15
	BANK 6
in_bank6: PROCEDURE
	R(6) = tag6(5)
	END
tag6:
	DATA BYTE "TAG06", 18
	BANK 7
in_bank7: PROCEDURE
	R(7) = tag7(5)
	END
tag7:
	DATA BYTE "TAG07", 21
	BANK 8
in_bank8: PROCEDURE
	R(8) = tag8(5)
	END
tag8:
	DATA BYTE "TAG08", 24
	BANK 9
in_bank9: PROCEDURE
	R(9) = tag9(5)
	END
tag9:
	DATA BYTE "TAG09", 27
	BANK 10
in_bank10: PROCEDURE
	R(10) = tag10(5)
	END
tag10:
	DATA BYTE "TAG10", 30
	BANK 11
in_bank11: PROCEDURE
	R(11) = tag11(5)
	END
tag11:
	DATA BYTE "TAG11", 33
	BANK 12
in_bank12: PROCEDURE
	R(12) = tag12(5)
	END
tag12:
	DATA BYTE "TAG12", 36
	BANK 13
in_bank13: PROCEDURE
	R(13) = tag13(5)
	END
tag13:
	DATA BYTE "TAG13", 39
	BANK 14
in_bank14: PROCEDURE
	R(14) = tag14(5)
	END
tag14:
	DATA BYTE "TAG14", 42
	BANK 15
in_bank15: PROCEDURE
	R(15) = tag15(5)
	END
tag15:
	DATA BYTE "TAG15", 45
	BANK 16
in_bank16: PROCEDURE
	R(16) = tag16(5)
	END
tag16:
	DATA BYTE "TAG16", 48
	BANK 17
in_bank17: PROCEDURE
	R(17) = tag17(5)
	END
tag17:
	DATA BYTE "TAG17", 51
	BANK 18
in_bank18: PROCEDURE
	R(18) = tag18(5)
	END
tag18:
	DATA BYTE "TAG18", 54
	BANK 19
in_bank19: PROCEDURE
	R(19) = tag19(5)
	END
tag19:
	DATA BYTE "TAG19", 57
	BANK 20
in_bank20: PROCEDURE
	R(20) = tag20(5)
	END
tag20:
	DATA BYTE "TAG20", 60
	BANK 21
in_bank21: PROCEDURE
	R(21) = tag21(5)
	END
tag21:
	DATA BYTE "TAG21", 63
	BANK 22
in_bank22: PROCEDURE
	R(22) = tag22(5)
	END
tag22:
	DATA BYTE "TAG22", 66
	BANK 23
in_bank23: PROCEDURE
	R(23) = tag23(5)
	END
tag23:
	DATA BYTE "TAG23", 69
	BANK 24
in_bank24: PROCEDURE
	R(24) = tag24(5)
	END
tag24:
	DATA BYTE "TAG24", 72
	BANK 25
in_bank25: PROCEDURE
	R(25) = tag25(5)
	END
tag25:
	DATA BYTE "TAG25", 75
	BANK 26
in_bank26: PROCEDURE
	R(26) = tag26(5)
	END
tag26:
	DATA BYTE "TAG26", 78
	BANK 27
in_bank27: PROCEDURE
	R(27) = tag27(5)
	END
tag27:
	DATA BYTE "TAG27", 81
	BANK 28
in_bank28: PROCEDURE
	R(28) = tag28(5)
	END
tag28:
	DATA BYTE "TAG28", 84
	BANK 29
in_bank29: PROCEDURE
	R(29) = tag29(5)
	END
tag29:
	DATA BYTE "TAG29", 87
	BANK 30
in_bank30: PROCEDURE
	R(30) = tag30(5)
	END
tag30:
	DATA BYTE "TAG30", 90
	BANK 31
in_bank31: PROCEDURE
	R(31) = tag31(5)
	END
tag31:
	DATA BYTE "TAG31", 93
