; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; frame.asm: the frame interrupt. Every frame: the sprites out to VRAM, the
; frame count, the controllers, the music, then the program's frame hook
; (ON FRAME GOSUB).
;
; What the handler saves follows from the contracts of what it calls:
;   sprites_fast, sprites_slow              AF BC DE HL
;   read_controllers, music_tick            AF BC DE HL
;   the frame hook                          any register (BASIC code, ASM)
; So the vector (vectors.asm: brelvik_nmi on ColecoVision, $0038 on
; SG-1000) saves AF, BC, DE and HL around frame_work_fast, frame_deferred
; the same around frame_work_slow, and frame_hook saves IX, IY and the
; alternate set around the hook. On MSX the BIOS has saved every register
; before H.KEYI.
; A frame that falls inside the main program's bracket (nmi_off) runs from
; nmi_on, through frame_deferred, with the sprites at the slow rate.

; frame_hook_body: the program's frame hook; the marker line becomes the
; CALL of the ON FRAME GOSUB procedure, or nothing.
frame_hook_body:
;BRELVIK MARK DON'T CHANGE
frame_hook_end:
	ret
HOOKED:		equ frame_hook_end-frame_hook_body

; frame_deferred: a frame that came while the main program used the VDP.
;   In:    inside the bracket (nmi_off); ColecoVision: frame_pending set
;   Out:   the bracket still held; ColecoVision: frame_pending 0
;   Uses:  nothing        Stack: 8 + frame_work_slow
;   Runs:  display on or off; interrupts off
frame_deferred:
	push af
	IF COLECO
	xor a
	ld (frame_pending),a
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge: the next NMI can come
	ENDIF
	push bc
	push de
	push hl
	call frame_work_slow
	pop hl
	pop de
	pop bc
	pop af
	ret

	IF MSX
; msx_keyi: called through H.KEYI by the BIOS handler before it reads the
; status: reading it here serves the frame, and the BIOS, finding no frame
; flag, skips its own frame work (keyboard scan, timers).
;   Uses:  any (the BIOS has saved every register)
;   Stack: frame_work_fast
msx_keyi:
	in a,(VDP_CTRL)
	rla
	ret nc			; on into frame_work_fast
	ENDIF

; frame_work_fast / frame_work_slow: the frame's work and the frame hook;
; the sprites at full speed (vertical blank) or at the slow rate.
;   In:    ColecoVision: vdp_busy = 1 when run late (frame_deferred), so
;          that a frame flag raised meanwhile waits
;   Out:   frame + 1; ColecoVision: vdp_busy = 0 before the hook runs
;   Uses:  AF BC DE HL    Stack: 4 + the largest of sprites_*,
;                         read_controllers, music_tick, frame_hook
;   Runs:  interrupts off
frame_work_fast:
	IF USE_SPRITES
	call sprites_fast
	ENDIF
frame_work:
	ld hl,frame
	inc (hl)
	jr nz,.counted
	inc hl
	inc (hl)
.counted:
	IF USE_CONTROLLERS
	call read_controllers
	ENDIF
	IF COLECO
	IF USE_MUSIC
	call music_tick
	ENDIF
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	IF USE_MUSIC&(1-COLECO)
	call music_tick
	ENDIF
	jp frame_hook
	ELSE
	IF USE_MUSIC&(1-COLECO)
	jp music_tick
	ELSE
	ret
	ENDIF
	ENDIF

	IF USE_SPRITES
frame_work_slow:
	call sprites_slow
	jp frame_work
	ELSE
frame_work_slow:	equ frame_work
	ENDIF

	IF HOOKED
; frame_hook: runs the hook unless it is still running from an earlier
; frame (those frames are counted, their hook call skipped). The hook may
; change any register: IX, IY and the alternate set are saved here, the
; rest by the frame work's callers.
;   Uses:  AF BC DE HL (the hook's)   Stack: 12 + the hook's
;   Runs:  interrupts off on entry and exit; on SG-1000 and MSX they are on
;          while the hook runs, so frames during a long hook still count
frame_hook:
	ld a,(in_hook)
	or a
	ret nz
	inc a
	ld (in_hook),a
	push ix
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	IF COLECO
	ELSE
	ei
	ENDIF
	call frame_hook_body
	IF COLECO
	ELSE
	di
	ENDIF
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	pop ix
	xor a
	ld (in_hook),a
	ret
	ENDIF
