	; End of the stand-in runtime: only RAM, so it emits no byte after the banks.
	if COLECO
	org $7000
	endif
	if SG1000
	org $c000
	endif
	if MSX
	org $e000
	endif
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
