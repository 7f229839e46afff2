' SOUND for every channel, its target warnings, and every PLAY form.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && not %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
' RUN: cd %t && FileCheck %s --check-prefixes=MSG,COLECO --match-full-lines --implicit-check-not=Warning: --implicit-check-not=ERROR: < err.txt
' RUN: cd %t && not %brelvik --sg1000 %s sg.asm 2> sg.txt
' RUN: cd %t && FileCheck %s --check-prefixes=MSG,COLECO --match-full-lines --implicit-check-not=Warning: --implicit-check-not=ERROR: < sg.txt
' RUN: cd %t && not %brelvik --msx %s msx.asm 2> msx.txt
' RUN: cd %t && FileCheck %s --check-prefixes=MSG,MSX --match-full-lines --implicit-check-not=Warning: --implicit-check-not=ERROR: < msx.txt
' RUN: cd %t && not %brelvik --sgm %s sgm.asm 2> sgm.txt
' RUN: cd %t && FileCheck %s --check-prefix=MSG --match-full-lines --implicit-check-not=Warning: --implicit-check-not=ERROR: < sgm.txt
' Code is the same on every target; only the warnings differ, and the MSX
' output has its guards of $8000 (brvpage labels) between lines.
' RUN: cd %t && grep -v "^.; '" msx.asm | grep -v brvpage | FileCheck %s --match-full-lines
' CHECK: BRELVIK_MUSIC_PLAYER:	equ 1
	V = 1 : #F = 2
	SOUND 0, 1000, 15
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' CHECK:      ; 	SOUND 0, 1000, 15
' CHECK-NEXT: LD HL,1000
' CHECK-NEXT: LD A,$80
' CHECK-NEXT: CALL sn76489_freq
' CHECK-NEXT: LD A,15
' CHECK-NEXT: LD B,$90
' CHECK-NEXT: CALL sn76489_vol
' CHECK-NEXT: ; {{.*}}
	SOUND 0,,15
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD A,15
' CHECK-NEXT: LD B,$90
' CHECK-NEXT: CALL sn76489_vol
' CHECK-NEXT: ; {{.*}}
	SOUND 1, #F
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,(brv_#F)
' CHECK-NEXT: LD A,$a0
' CHECK-NEXT: CALL sn76489_freq
' CHECK-NEXT: ; {{.*}}
	SOUND 2, 10, V
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,10
' CHECK-NEXT: LD A,$c0
' CHECK-NEXT: CALL sn76489_freq
' CHECK-NEXT: LD A,(brv_V)
' CHECK-NEXT: LD B,$d0
' CHECK-NEXT: CALL sn76489_vol
' CHECK-NEXT: ; {{.*}}
	SOUND 3, 4, 8
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD A,4
' CHECK-NEXT: CALL sn76489_control
' CHECK-NEXT: LD A,8
' CHECK-NEXT: LD B,$f0
' CHECK-NEXT: CALL sn76489_vol
' CHECK-NEXT: ; {{.*}}
	SOUND 5, 500, 10
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,500
' CHECK-NEXT: LD A,$00
' CHECK-NEXT: CALL ay3_freq
' CHECK-NEXT: LD A,10
' CHECK-NEXT: LD B,$08
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: ; {{.*}}
	SOUND 6, 1, 2
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,1
' CHECK-NEXT: LD A,$02
' CHECK-NEXT: CALL ay3_freq
' CHECK-NEXT: LD A,2
' CHECK-NEXT: LD B,$09
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: ; {{.*}}
	SOUND 7, 500, 3
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,500
' CHECK-NEXT: LD A,$04
' CHECK-NEXT: CALL ay3_freq
' CHECK-NEXT: LD A,3
' CHECK-NEXT: LD B,$0a
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: ; {{.*}}
	SOUND 8, 1000, 9
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD HL,1000
' CHECK-NEXT: LD A,$0b
' CHECK-NEXT: CALL ay3_freq
' CHECK-NEXT: LD A,9
' CHECK-NEXT: LD B,$0d
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: ; {{.*}}
	SOUND 9, 7, $38
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: LD A,7
' CHECK-NEXT: LD B,$06
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: LD A,56
' CHECK-NEXT: LD B,$07
' CHECK-NEXT: CALL ay3_reg
' CHECK-NEXT: ; {{.*}}
' Channel 4 and channels above 9 compile nothing and leave the number.
	SOUND 4,100
' MSG: ERROR: Extra characters at line [[@LINE-1]] ({{.*}})
' CHECK-NEXT: ; {{.*}}
	SOUND 10,1
' COLECO: Warning: using SOUND 5-9 with non-MSX target at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; {{.*}}
	SOUND X
' MSG: ERROR: syntax error in SOUND at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; {{.*}}
	SOUND 3 4
' MSX: Warning: using SOUND 0-3 with MSX target at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: missing comma in sound at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: LD A,4
' CHECK-NEXT: CALL sn76489_control
' CHECK-NEXT: ; {{.*}}
	PLAY OFF
' CHECK-NEXT: LD HL,music_silence
' CHECK-NEXT: CALL music_play
' CHECK-NEXT: ; {{.*}}
	PLAY NONE
' CHECK-NEXT: XOR A
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: ; {{.*}}
	PLAY SIMPLE : PLAY SIMPLE NO DRUMS : PLAY FULL : PLAY FULL NO DRUMS
' CHECK-NEXT: LD A,3
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: LD A,2
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: LD A,4
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: ; {{.*}}
	PLAY SIMPLE NO 5
' MSG: ERROR: only allowed PLAY SIMPLE NO DRUMS at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: LD A,3
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: ; {{.*}}
	PLAY FULL NO SOUND
' MSG: ERROR: only allowed PLAY FULL NO DRUMS at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: LD A,5
' CHECK-NEXT: LD (music_mode),A
' CHECK-NEXT: ; {{.*}}
	PLAY TUNE
' CHECK-NEXT: LD HL,brv_TUNE
' CHECK-NEXT: CALL music_play
' CHECK-NEXT: ; {{.*}}
	PLAY 5 : CLS
' MSG: ERROR: bad syntax for PLAY at line [[@LINE-1]] ({{.*}})
' MSG: ERROR: Extra characters at line [[@LINE-2]] ({{.*}})
' CHECK-NEXT: ; {{.*}}
TUNE:
	MUSIC STOP
' PLAY includes the music player, which takes 33 bytes of the RAM budget.
' COLECO: 3 RAM bytes used of 781 bytes available.
' MSX: 3 RAM bytes used of 3853 bytes available.
