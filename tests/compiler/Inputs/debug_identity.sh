#!/bin/sh
# debug_identity.sh BRELVIK ZORVEX PROGRAM...: for every program and machine,
# the output of -g without its marker lines is the default output, and both
# assemble to the same ROM. One line per build; status 1 at the first difference.
brelvik=$1
zorvex=$2
shift 2
for program in "$@"; do
    for machine in --coleco --sg1000 --msx --sgm; do
        option=$machine
        [ "$machine" = --coleco ] && option=
        name="$(basename "$program" .bas) $machine"
        $brelvik $option "$program" plain.asm 2> plain.err || { echo "$name: compile failed"; cat plain.err; exit 1; }
        $brelvik -g $option "$program" debug.asm 2> debug.err || { echo "$name: compile with -g failed"; exit 1; }
        grep -v -e '^;BRELVIK FILE [0-9]* ' -e '^brvline_[0-9]*_[0-9]*\(_b[0-9]*\)\{0,1\}:$' \
            -e '^brvbank_[0-9]*_end:$' -e '^brvcode_end:$' debug.asm > stripped.asm
        cmp -s plain.asm stripped.asm || { echo "$name: the markers changed other lines"; exit 1; }
        $zorvex plain.asm -o plain.rom 2> plain.err || { echo "$name: assembly failed"; cat plain.err; exit 1; }
        $zorvex debug.asm -o debug.rom 2> debug.err || { echo "$name: assembly with markers failed"; cat debug.err; exit 1; }
        cmp -s plain.rom debug.rom || { echo "$name: the ROMs differ"; exit 1; }
        echo "$name: $(grep -c '^brvline_' debug.asm) line markers, $(grep -c '^brvbank_' debug.asm) bank ends, same ROM of $(wc -c < plain.rom) bytes"
    done
done
