' Every built-in function and variable of expressions.
' RUN: rm -rf %t && mkdir -p %t && cp %stub/*.asm %t
' RUN: cd %t && %brelvik %s out.asm 2> err.txt
' RUN: cd %t && grep -v "^.; '" out.asm | FileCheck %s --match-full-lines
	CONST LIMIT = 300
	CONST #LIMIT = 300
X = INP(P) : X = VPEEK(#P)
' CHECK:      ; X = INP(P) : X = VPEEK(#P)
' CHECK-NEXT: LD A,(brv_P)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD C,L
' CHECK-NEXT: IN A,(C)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,(brv_#P)
' CHECK-NEXT: CALL nmi_off
' CHECK-NEXT: CALL RDVRM
' CHECK-NEXT: CALL nmi_on
' CHECK-NEXT: LD (brv_X),A
#X = ABS(#Y) : #X = SGN(#Y)
' CHECK-NEXT: ; #X = ABS(#Y) : #X = SGN(#Y)
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: CALL _abs16
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD HL,(brv_#Y)
' CHECK-NEXT: CALL _sgn16
' CHECK-NEXT: LD (brv_#X),HL
X = CONT : X = CONT1 : X = CONT2
' CHECK-NEXT: ; X = CONT : X = CONT1 : X = CONT2
' CHECK-NEXT: LD A,(joy2_data)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(joy1_data)
' CHECK-NEXT: OR B
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(joy1_data)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(joy2_data)
' CHECK-NEXT: LD (brv_X),A
X = CONT.BUTTON2 : X = CONT1.UP : X = CONT2.LEFT
' CHECK-NEXT: ; X = CONT.BUTTON2 : X = CONT1.UP : X = CONT2.LEFT
' CHECK-NEXT: LD A,(joy2_data)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(joy1_data)
' CHECK-NEXT: OR B
' CHECK-NEXT: AND 128
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(joy1_data)
' CHECK-NEXT: AND 1
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(joy2_data)
' CHECK-NEXT: AND 8
' CHECK-NEXT: LD (brv_X),A
X = CONT.KEY : X = CONT1.KEY : X = CONT2.KEY
' CHECK-NEXT: ; X = CONT.KEY : X = CONT1.KEY : X = CONT2.KEY
' CHECK-NEXT: LD A,(key2_data)
' CHECK-NEXT: LD B,A
' CHECK-NEXT: LD A,(key1_data)
' CHECK-NEXT: AND B
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(key1_data)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(key2_data)
' CHECK-NEXT: LD (brv_X),A
#X = RANDOM : #X = RANDOM(16) : #X = RANDOM(10)
' CHECK-NEXT: ; #X = RANDOM : #X = RANDOM(16) : #X = RANDOM(10)
' CHECK-NEXT: CALL random
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: CALL random
' CHECK-NEXT: LD A,L
' CHECK-NEXT: AND 15
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: CALL random
' CHECK-NEXT: LD DE,10
' CHECK-NEXT: CALL _mod16
' CHECK-NEXT: LD (brv_#X),HL
#X = FRAME : X = MUSIC.PLAYING : X = NTSC : #X = POS(0)
' CHECK-NEXT: ; #X = FRAME : X = MUSIC.PLAYING : X = NTSC : #X = POS(0)
' CHECK-NEXT: LD HL,(frame)
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD A,(music_playing)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,(ntsc)
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,(cursor)
' CHECK-NEXT: LD DE,6144
' CHECK-NEXT: OR A
' CHECK-NEXT: SBC HL,DE
' CHECK-NEXT: LD (brv_#X),HL
' The routine is called by its name as written, upper-cased.
#X = USR myroutine(X) : #X = USR other
' CHECK-NEXT: ; #X = USR myroutine(X) : #X = USR other
' CHECK-NEXT: LD A,(brv_X)
' CHECK-NEXT: LD L,A
' CHECK-NEXT: LD H,0
' CHECK-NEXT: CALL MYROUTINE
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: CALL OTHER
' CHECK-NEXT: LD (brv_#X),HL
#X = LEN("HELLO") : X = "A" : X = LIMIT : #X = #LIMIT
' CHECK-NEXT: ; #X = LEN("HELLO") : X = "A" : X = LIMIT : #X = #LIMIT
' CHECK-NEXT: LD HL,5
' CHECK-NEXT: LD (brv_#X),HL
' CHECK-NEXT: LD A,65
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,44
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD HL,300
' CHECK-NEXT: LD (brv_#X),HL
X = 0 : X = 5. + 1.
' CHECK-NEXT: ; X = 0 : X = 5. + 1.
' CHECK-NEXT: SUB A
' CHECK-NEXT: LD (brv_X),A
' CHECK-NEXT: LD A,6
' CHECK-NEXT: LD (brv_X),A
