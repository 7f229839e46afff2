	' Mosalo v1.0.0
	' Command: mosalo -b -s spr.bmp sr.bas sr 
	' Created: Tue Dec 22 01:59:38 2026

	'
	' Sample code:
	' DEFINE SPRITE 0,2,sr
	'
sr:
	DATA BYTE $84,$42,$21,$10,$08,$84,$42,$21
	DATA BYTE $10,$08,$84,$42,$21,$10,$08,$84
	DATA BYTE $21,$10,$08,$84,$42,$21,$10,$08
	DATA BYTE $84,$42,$21,$10,$08,$84,$42,$21
	DATA BYTE $88,$d5,$62,$75,$98,$1d,$a6,$47
	DATA BYTE $a9,$11,$2a,$c4,$ca,$31,$32,$4c
	DATA BYTE $ca,$31,$32,$4c,$8c,$53,$23,$54
	DATA BYTE $88,$d5,$62,$75,$98,$1d,$a6,$47
