#!/bin/sh
# big_block.sh BRELVIK ZORVEX NAME FILL LINE...: an MSX program whose second
# block starts at $6000 and passes 16 KB (so it never moves): its jump, FILL
# bytes, the LINEs (DATA lines, tabs as \t), then 8 KB more. Compiled and
# assembled into NAME.rom with the listing NAME.lst.
set -e
brelvik=$1 zorvex=$2 name=$3 fill=$4
shift 4
{
    printf '\tGOTO stop\n\tASM TIMES $6000-$ DB 0\nstop:\tGOTO stop\n\tASM DS %s\n' "$fill"
    for line in "$@"; do printf "$line\n"; done
    printf '\tASM DS $2000\n'
} > "$name.bas"
"$brelvik" --msx "$name.bas" "$name.asm" > /dev/null
"$zorvex" "$name.asm" -o "$name.rom" -l "$name.lst"
