' OUT and INP, on the SGM's sound-chip ports (the one readable port pair).
'! machines: sgm
'! expect psg(2) == 77 and var('V') == 77
'! expect sn_volume(0) == 12
	OUT $50, 2
	OUT $51, 77
	OUT $50, 2
	V = INP($52)
	OUT $FF, $9C
