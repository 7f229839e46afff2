; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
;------------------------------------------------------------------------
; Frame interrupt
;------------------------------------------------------------------------
	IF COLECO
brelvik_nmi:
	push af
	ld a,(vdp_busy)
	or a
	jr nz,.busy
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge
	call frame_save_run
	pop af
	retn
.busy:
	; The main program is using the VDP: the status stays unread, so no
	; further NMI comes; nmi_on runs this frame's work.
	ld a,1
	ld (frame_pending),a
	pop af
	retn
	ENDIF



; Runs the frame hook unless it is still running from an earlier frame.
frame_hook:
	ld a,(in_hook)
	or a
	ret nz
	inc a
	ld (in_hook),a
	IF COLECO
	ELSE
	ei			; frames during a long hook are still counted
	ENDIF
frame_hook_call:
;BRELVIK MARK DON'T CHANGE
frame_hook_done:
	IF COLECO
	ELSE
	di
	ENDIF
	xor a
	ld (in_hook),a
	ret

; Without a frame hook the frame work changes only AF, BC, DE, HL and IX,
; and only those are saved.
HOOKED:		equ frame_hook_done-frame_hook_call

	IF MSX
; Called through H.KEYI by the BIOS handler before it reads the status:
; reading it here serves the frame, and the BIOS, finding no frame flag,
; skips its own frame work (keyboard scan, timers).
; The BIOS has saved every register already.
msx_keyi:
	in a,(VDP_CTRL)
	rla
	ret nc
	call sprites_fast
	call frame_common
	IF HOOKED
	jp frame_hook
	ELSE
	ret
	ENDIF
	ENDIF

; The frame's work straight after the frame flag (vertical blank: sprites
; go out at full speed), then the frame hook.
frame_save_run:
	push bc
	push de
	push hl
	push ix
	IF HOOKED
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	ENDIF
	call sprites_fast
	call frame_common
	IF COLECO
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	call frame_hook
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	ENDIF
	pop ix
	pop hl
	pop de
	pop bc
	ret

; A frame that came while the main program used the VDP, run from nmi_on:
; the display may be active, so sprites go out at the slow rate.
frame_deferred:
	push af
	push bc
	push de
	push hl
	push ix
	IF HOOKED
	push iy
	exx
	push bc
	push de
	push hl
	ex af,af'
	push af
	ENDIF
	IF COLECO
	xor a
	ld (frame_pending),a
	inc a
	ld (vdp_busy),a
	in a,(VDP_CTRL)		; acknowledge: the next NMI can come
	ENDIF
	call sprites_slow
	call frame_common
	IF COLECO
	xor a
	ld (vdp_busy),a
	ENDIF
	IF HOOKED
	call frame_hook
	pop af
	ex af,af'
	pop hl
	pop de
	pop bc
	exx
	pop iy
	ENDIF
	pop ix
	pop hl
	pop de
	pop bc
	pop af
	ret

frame_common:
	ld hl,(frame)
	inc hl
	ld (frame),hl
	ld hl,random_seed	; the state moves on every frame: readings
	inc (hl)		; depend on time
	IF BRELVIK_MUSIC_PLAYER
	call read_controllers
	jp music_tick
	ELSE
	jp read_controllers
	ENDIF
