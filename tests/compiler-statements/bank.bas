' Bank switching with a 128 KB ROM on the three cartridge layouts.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' BANK 9 lands on bank 1 again, which would overwrite it: an error, the code still written.
' RUN: cd %t && not %brelvik %s cv.asm 2> cv.txt && not %brelvik --sgm %s sgm.asm 2> sgm.txt
' RUN: cd %t && not %brelvik --sg1000 %s sg.asm 2> sg.txt && not %brelvik --msx %s msx.asm 2> msx.txt
' RUN: cd %t && cat cv.txt sgm.txt sg.txt msx.txt | FileCheck %s --check-prefix=REUSE
' REUSE-COUNT-4: ERROR: BANK 9 would overwrite a bank already written at line 64 ({{.*}}bank.bas)
' REUSE-NOT: ERROR
' RUN: cd %t && grep -v "^.; '" cv.asm | FileCheck %s --check-prefixes=CHECK,CV --match-full-lines
' RUN: cd %t && grep -v "^.; '" sgm.asm | FileCheck %s --check-prefixes=CHECK,CV --match-full-lines
' RUN: cd %t && grep -v "^.; '" sg.asm | FileCheck %s --check-prefixes=CHECK,SG --match-full-lines
' RUN: cd %t && grep -v "^.; '" msx.asm | FileCheck %s --check-prefixes=CHECK,MSX --match-full-lines
' CHECK:      BRELVIK_BANK_SWITCHING:	equ 1
' CV-NEXT:    forg $1c000
' SG-NEXT:    forg $00000
' MSX-NEXT:   forg $00000
	BANK ROM 128
' CHECK:      ; 	BANK ROM 128
' CHECK-NEXT: ; {{.*}}
	BANK SELECT 1 : BANK SELECT 3
' CV-NEXT:    LD A,($fff8)
' CV-NEXT:    LD A,($fffa)
' SG-NEXT:    LD A,1
' SG-NEXT:    LD ($fffe),A
' SG-NEXT:    LD A,3
' SG-NEXT:    LD ($fffe),A
' MSX-NEXT:   LD A,1
' MSX-NEXT:   LD ($7000),A
' MSX-NEXT:   LD A,3
' MSX-NEXT:   LD ($7000),A
' CHECK-NEXT: ; {{.*}}
	BANK 1
' CV-NEXT:    IF ($bfbf-$)>>31
' CV-NEXT:    ERROR "the fixed bank overflows its 16 KB by ",$-$bfbf," bytes"
' CV-NEXT:    ELSE
' CV-NEXT:    TIMES $bfbf-$ DB $ff
' CV-NEXT:    ENDIF
' CV-NEXT:    DB $ff
' CV-NEXT:    TIMES $40 DB $ff
' CV-NEXT:    FORG $00000
' CV-NEXT:    ORG $c000
' SG-NEXT:    IF ($3fff-$)>>31
' SG-NEXT:    ERROR "the fixed bank overflows its 16 KB by ",$-$3fff," bytes"
' SG-NEXT:    ELSE
' SG-NEXT:    TIMES $3fff-$ DB $ff
' SG-NEXT:    ENDIF
' SG-NEXT:    DB $00
' SG-NEXT:    FORG $04000
' SG-NEXT:    ORG $4000
' MSX-NEXT:   IF ($7fff-$)>>31
' MSX-NEXT:   ERROR "the fixed bank overflows its 16 KB by ",$-$7fff," bytes"
' MSX-NEXT:   ELSE
' MSX-NEXT:   TIMES $7fff-$ DB $ff
' MSX-NEXT:   ENDIF
' MSX-NEXT:   DB $00
' MSX-NEXT:   FORG $04000
' MSX-NEXT:   ORG $8000
' CHECK-NEXT: ; {{.*}}
	Y = 2
' CHECK-NEXT: LD A,2
' CHECK-NEXT: LD (brv_Y),A
' CHECK-NEXT: ; {{.*}}
' The bank number is masked for its place, but the closing byte keeps it.
	BANK 9
' CV-NEXT:    IF ($ffbf-$)>>31
' CV-NEXT:    ERROR "BANK 1 overflows its 16 KB by ",$-$ffbf," bytes"
' CV-NEXT:    ELSE
' CV-NEXT:    TIMES $ffbf-$ DB $ff
' CV-NEXT:    ENDIF
' CV-NEXT:    DB $f8
' CV-NEXT:    TIMES $40 DB $ff
' CV-NEXT:    FORG $00000
' CV-NEXT:    ORG $c000
' SG-NEXT:    IF ($7fff-$)>>31
' SG-NEXT:    ERROR "BANK 1 overflows its 16 KB by ",$-$7fff," bytes"
' SG-NEXT:    ELSE
' SG-NEXT:    TIMES $7fff-$ DB $ff
' SG-NEXT:    ENDIF
' SG-NEXT:    DB $01
' SG-NEXT:    FORG $04000
' SG-NEXT:    ORG $4000
' MSX-NEXT:   IF ($bfff-$)>>31
' MSX-NEXT:   ERROR "BANK 1 overflows its 16 KB by ",$-$bfff," bytes"
' MSX-NEXT:   ELSE
' MSX-NEXT:   TIMES $bfff-$ DB $ff
' MSX-NEXT:   ENDIF
' MSX-NEXT:   DB $01
' MSX-NEXT:   FORG $04000
' MSX-NEXT:   ORG $8000
' CHECK-NEXT: ; {{.*}}
' A new bank forgets what A held.
	X = Y
' CHECK-NEXT: LD A,(brv_Y)
' CHECK-NEXT: LD (brv_X),A
' The driver closes the last bank before the epilogue.
' CV-NEXT:    IF ($ffbf-$)>>31
' CV-NEXT:    ERROR "BANK 9 overflows its 16 KB by ",$-$ffbf," bytes"
' CV-NEXT:    ELSE
' CV-NEXT:    TIMES $ffbf-$ DB $ff
' CV-NEXT:    ENDIF
' CV-NEXT:    DB $f8
' CV-NEXT:    TIMES $40 DB $ff
' SG-NEXT:    IF ($7fff-$)>>31
' SG-NEXT:    ERROR "BANK 9 overflows its 16 KB by ",$-$7fff," bytes"
' SG-NEXT:    ELSE
' SG-NEXT:    TIMES $7fff-$ DB $ff
' SG-NEXT:    ENDIF
' SG-NEXT:    DB $09
' MSX-NEXT:   IF ($bfff-$)>>31
' MSX-NEXT:   ERROR "BANK 9 overflows its 16 KB by ",$-$bfff," bytes"
' MSX-NEXT:   ELSE
' MSX-NEXT:   TIMES $bfff-$ DB $ff
' MSX-NEXT:   ENDIF
' MSX-NEXT:   DB $09
' CHECK-NEXT: ; End of the stand-in runtime{{.*}}
