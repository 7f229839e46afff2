	; End of the stand-in runtime: routines, then RAM.
program_end:
	jp program_end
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
	org $7000
cursor:	rb 2
frame:	rb 2
read_pointer:	rb 2
joy1_data:	rb 1
joy2_data:	rb 1
key1_data:	rb 1
key2_data:	rb 1
music_playing:	rb 1
ntsc:	rb 1
music_mode:	rb 1
mode:	rb 1
