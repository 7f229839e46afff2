' OUT and INP on the ColecoVision ports: the sound chip, the controller
' mode and the controller read (with a direction held), and on the SGM the
' AY-3-8910, the one port pair that reads back.
'! machines: coleco sgm
'! hold up 0.2 0.6
'! at 0.4
'! expect sn_volume(0) == 12
'! expect var('V') & 0x4F == 0x4E
'! expect not sgm or (psg(2) == 77 and var('R') == 77)
	OUT $FF, $9C
	IF PEEK($0069) = 60 THEN GOSUB sgm_test
	FOR I = 1 TO 18 : WAIT : NEXT I
loop:
	CALL NMI_OFF
	OUT $C0, 0
	V = INP($FC)
	CALL NMI_ON
	WAIT
	GOTO loop
sgm_test: PROCEDURE
	OUT $50, 2
	OUT $51, 77
	OUT $50, 2
	R = INP($52)
	END
