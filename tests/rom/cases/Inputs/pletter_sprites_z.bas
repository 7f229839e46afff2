	' Mosalo v1.0.0
	' Command: mosalo -b -s -z spr.bmp sz.bas sz 
	' Created: Tue Dec 22 01:59:38 2026

	'
	' Sample code:
	' DEFINE SPRITE PLETTER 0,2,sz
	'
sz:
	DATA BYTE $01,$84,$42,$21,$10,$08,$b9,$04
	DATA BYTE $ed,$0d,$00,$04,$88,$d5,$62,$75
	DATA BYTE $98,$1d,$a6,$00,$47,$a9,$11,$2a
	DATA BYTE $c4,$ca,$31,$32,$70,$4c,$03,$8c
	DATA BYTE $53,$23,$7d,$54,$17,$ff,$ff,$ff
	DATA BYTE $ff,$80
