' SOUND on the AY-3-8910: tone channels, envelope, noise and mixer; the
' SN76489 channels reach that chip on the SGM and do no harm on MSX.
'! machines: msx msxjp sgm
'! at 0.3
'! expect [ay_period(c) for c in range(3)] == [254, 4095, 57]
'! expect [psg(r) & 31 for r in (8, 9, 10)] == [12, 16, 0]
'! expect psg(11) | psg(12) << 8 == 1000 and psg(13) == 14
'! expect psg(6) & 31 == 7 and psg(7) == 0xB8
'! expect not sgm or (sn_period(0) == 428 and sn_volume(0) == 13 and sn_noise() == 5)
'! expect var('DONE') == 1
'! at 0.8
'! expect [psg(r) & 31 for r in (8, 9, 10)] == [12, 3, 0]
'! expect ay_period(1) == 4095 and psg(7) == 0xB8
	SOUND 5, 254, 12
	SOUND 6, 4095, 16
	SOUND 7, 57, 0
	SOUND 8, 1000, 14
	SOUND 9, 7, $B8
	SOUND 0, 428, 2
	SOUND 3, 5, 11
	DONE = 1
	FOR I = 1 TO 30 : WAIT : NEXT I
	SOUND 6,, 3
