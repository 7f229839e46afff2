; Copyright (c) 2026 The Brelvik toolchain authors
; SPDX-License-Identifier: MIT-0
; MIT No Attribution licence (full text in LICENSE): the runtime library,
; its font included, may be used, changed and shipped inside any cartridge
; without conditions; it comes without warranty.
;
; handover.asm: the end of the prologue. The start-up jumps to brelvik_main,
; the generated program, which follows here.
brelvik_main:
