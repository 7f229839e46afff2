' MUSIC rows: notes, sharps, octaves, letters remembered per channel, S, drums, REPEAT, STOP.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
' RUN: cd %t && FileCheck %s --check-prefix=MSG --match-full-lines --implicit-check-not=ERROR: < err.txt
' Rows are data only; without PLAY the player is not included.
' CHECK: BRELVIK_MUSIC_PLAYER:	equ 0
	MUSIC C4,E4,G4
' CHECK:      ; 	MUSIC C4,E4,G4
' CHECK-NEXT: db $19,$1d,$20,$00
	MUSIC C4#Y,-,S,M2
' CHECK-NEXT: ; 	MUSIC C4#Y,-,S,M2
' CHECK-NEXT: db $9a,$00,$3f,$02
	MUSIC C4, D3X, E5Z, M3
' CHECK-NEXT: ; 	MUSIC C4, D3X, E5Z, M3
' CHECK-NEXT: db $99,$4f,$e9,$03
' S carries no letter bits; a later note of the channel keeps them.
	MUSIC S, E2, -, M1
' CHECK-NEXT: ; 	MUSIC S, E2, -, M1
' CHECK-NEXT: db $3f,$45,$00,$01
	MUSIC C7W, B6#, C2Y
' CHECK-NEXT: ; 	MUSIC C7W, B6#, C2Y
' CHECK-NEXT: db $3d,$7d,$81,$00
	MUSIC A6
' CHECK-NEXT: ; 	MUSIC A6
' CHECK-NEXT: db $3a,$00,$00,$00
	MUSIC REPEAT
' CHECK-NEXT: ; 	MUSIC REPEAT
' CHECK-NEXT: db $fd,$00,$00,$00
	MUSIC STOP
' CHECK-NEXT: ; 	MUSIC STOP
' CHECK-NEXT: db $fe,$00,$00,$00
' Errors: each row is still written.
	MUSIC D7
' MSG: ERROR: bad syntax for note in MUSIC at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC D7
' CHECK-NEXT: db $03,$00,$00,$00
	MUSIC -,REPEAT
' MSG: ERROR: bad syntax for note in MUSIC at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: bad syntax for note in MUSIC at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC -,REPEAT
' CHECK-NEXT: db $00,$41,$00,$00
	MUSIC C4,C4,C4,M1,C4
' MSG: ERROR: too many arguments for MUSIC at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC C4,C4,C4,M1,C4
' CHECK-NEXT: db $19,$59,$99,$01
	MUSIC C4,-,-,M4
' MSG: ERROR: bad syntax for drum in MUSIC at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC C4,-,-,M4
' CHECK-NEXT: db $19,$00,$00,$00
	MUSIC C4,,E4
' MSG: ERROR: bad syntax for MUSIC at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC C4,,E4
' CHECK-NEXT: db $19,$00,$00,$00
	MUSIC 5
' MSG: ERROR: bad syntax for MUSIC at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; 	MUSIC 5
' CHECK-NEXT: db $00,$00,$00,$00
