	ASM INCLUDE "more.asm"
