' SOUND on the SN76489 channels, and an AY-3-8910 channel that reaches the
' chip on the SGM and does no harm without it.
'! machines: coleco sgm sg1000
'! py ATT = lambda v: 15 - v
'! at 0.3
'! expect [sn_period(c) for c in range(3)] == [428, 1017, 57]
'! expect [sn_volume(c) for c in range(4)] == [ATT(2), ATT(9), ATT(0), ATT(11)]
'! expect sn_noise() == 5
'! expect not sgm or (ay_period(0) == 300 and psg(8) & 15 == 10)
'! expect var('DONE') == 1
'! at 0.8
'! expect [sn_period(c) for c in range(3)] == [428, 1017, 57]
'! expect [sn_volume(c) for c in range(4)] == [ATT(0), ATT(13), ATT(0), ATT(11)]
'! expect sn_noise() == 2
	SOUND 0, 428, 2
	SOUND 1, 1017, 9
	SOUND 2, 57, 0
	SOUND 3, 5, 11
	SOUND 5, 300, 10
	DONE = 1
	FOR I = 1 TO 30 : WAIT : NEXT I
	SOUND 0,, 0
	SOUND 1,, 13
	SOUND 3, 2
