	; Stand-in runtime for the statement tests: every routine the generated
	; code may call lives here, in the fixed bank, and only returns.
	if COLECO
	org $8000
	endif
	if SG1000
	org $0000
	endif
	if MSX
	org $4000
	endif
	jp program_start
frame_hook:
	;BRELVIK MARK DON'T CHANGE
	ret
cls:
ENASCR:
DISSCR:
mode_0:
mode_1:
mode_2:
nmi_off:
nmi_on:
print_string:
print_number:
print_number1:
print_number2:
print_number3:
print_number4:
print_number5:
define_sprite:
define_char:
define_color:
define_char_unpack:
define_color_unpack:
unpack:
LDIRVM:
WRTVRM:
RDVRM:
WRTVDP:
update_sprite:
CPYBLK:
music_play:
music_play_bank:
sn76489_freq:
sn76489_vol:
sn76489_control:
ay3_freq:
ay3_reg:
_mul16:
_div16:
_mod16:
_abs16:
_sgn16:
random:
	ret
music_silence:
	db 0,0,0,0
program_start:
