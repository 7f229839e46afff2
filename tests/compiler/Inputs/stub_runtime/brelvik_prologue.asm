	; Stand-in runtime for compiler tests: every label the generated code
	; may refer to, with routines that only return.
	org $8000
start:
	di
	ld sp,$7400
	jp program_start
frame_hook:
	;BRELVIK MARK DON'T CHANGE
	ret
program_start:
