	; stand-in runtime: the labels the expression code refers to
_mul16:	RET
_div16:	RET
_mod16:	RET
_abs16:	RET
_sgn16:	RET
random:	RET
nmi_off:	RET
nmi_on:	RET
RDVRM:	RET
read_pointer:	DW 0
joy1_data:	DB 0
joy2_data:	DB 0
key1_data:	DB 0
key2_data:	DB 0
frame:	DW 0
music_playing:	DB 0
ntsc:	DB 0
cursor:	DW 0
MYROUTINE:	RET
OTHER:	RET
