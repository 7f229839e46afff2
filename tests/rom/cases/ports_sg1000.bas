' OUT and INP on the SG-1000 ports: the sound chip and the controller read
' with a direction held.
'! machines: sg1000
'! hold up 0.2 0.6
'! at 0.4
'! expect sn_volume(0) == 12
'! expect var('V') == 0xFE and var('W') & 0x0F == 0x0F
	OUT $7F, $9C
loop:
	V = INP($DC)
	W = INP($DD)
	WAIT
	GOTO loop
