' With bank switching, PLAY hands the music player the bank of the music as
' BANK SELECT hands it to the mapper (0 for the fixed bank), through an
' equate written after the last bank: for music further on, music before,
' and music in the fixed bank. PLAY OFF plays the runtime's silence, in the
' fixed bank. The output assembles against the stand-in runtime.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s cv.asm && %brelvik --sgm %s sgm.asm && %brelvik --sg1000 %s sg.asm && %brelvik --msx %s msx.asm
' RUN: cd %t && %zorvex cv.asm -o cv.rom 2> asm.txt && %zorvex sgm.asm -o sgm.rom 2>> asm.txt && %zorvex sg.asm -o sg.rom 2>> asm.txt && %zorvex msx.asm -o msx.rom 2>> asm.txt
' RUN: cd %t && not grep -i error asm.txt
' RUN: cd %t && grep -v "^.; '" cv.asm | FileCheck %s --check-prefixes=CHECK,CV --match-full-lines
' RUN: cd %t && grep -v "^.; '" sgm.asm | FileCheck %s --check-prefixes=CHECK,CV --match-full-lines
' RUN: cd %t && grep -v "^.; '" sg.asm | FileCheck %s --check-prefixes=CHECK,SG --match-full-lines
' RUN: cd %t && grep -v "^.; '" msx.asm | FileCheck %s --check-prefixes=CHECK,SG --match-full-lines
	BANK ROM 256
	PLAY later
' CHECK:      LD A,brvtune_LATER
' CHECK-NEXT: LD HL,brv_LATER
' CHECK-NEXT: CALL music_play_bank
	PLAY home
' CHECK:      LD A,brvtune_HOME
' CHECK-NEXT: LD HL,brv_HOME
' CHECK-NEXT: CALL music_play_bank
	PLAY OFF
' CHECK:      LD HL,music_silence
' CHECK-NEXT: CALL music_play
	GOSUB far
stop:	GOTO stop
home:
	DATA BYTE 1
	MUSIC STOP
	BANK 3
early:
	DATA BYTE 2
	MUSIC C4
	MUSIC STOP
	BANK 9
far:	PROCEDURE
	PLAY early
' CHECK:      LD A,brvtune_EARLY
' CHECK-NEXT: LD HL,brv_EARLY
' CHECK-NEXT: CALL music_play_bank
	END
later:
	DATA BYTE 3
	MUSIC REPEAT
' The equates follow the closing fill of the last bank.
' CV:         TIMES $40 DB $ff
' SG:         DB $09
' CV-DAG:     brvtune_LATER:	equ $f8
' CV-DAG:     brvtune_EARLY:	equ $f2
' SG-DAG:     brvtune_LATER:	equ $09
' SG-DAG:     brvtune_EARLY:	equ $03
' CHECK-DAG:  brvtune_HOME:	equ $00
' CHECK:      ; End of the stand-in runtime{{.*}}
