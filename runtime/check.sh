#!/bin/sh
# Assembles the runtime around a small program for every target with the
# music player, compression and bank switching on and off.
# Usage: runtime/check.sh [zorvex]   (exit status 1 on any failure)
here=$(cd "$(dirname "$0")" && pwd)
zorvex=${1:-$here/../build/bin/zorvex}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for target in coleco sg1000 msx sgm; do
  case $target in
    coleco) eq="1 0 0 0";; sg1000) eq="0 1 0 0";; msx) eq="0 0 1 0";; sgm) eq="1 0 0 1";;
  esac
  for music in 0 1; do for comp in 0 1; do for bank in 0 1; do
    set -- $eq
    f=$work/t.asm
    printf 'COLECO:\tequ %s\nSG1000:\tequ %s\nMSX:\tequ %s\nSGM:\tequ %s\n' $1 $2 $3 $4 > $f
    printf 'BRELVIK_MUSIC_PLAYER:\tequ %s\nBRELVIK_COMPRESSION:\tequ %s\nBRELVIK_BANK_SWITCHING:\tequ %s\n' $music $comp $bank >> $f
    if [ $bank = 1 ] && [ $1 = 1 ]; then printf '\tforg $1c000\n' >> $f; fi
    if [ $bank = 1 ] && [ $1 = 0 ]; then printf '\tforg $00000\n' >> $f; fi
    cat "$here/brelvik_prologue.asm" >> $f
    printf '\tCALL cls\nbrv_LOOP:\n\tHALT\n\tJP brv_LOOP\n' >> $f
    if [ $bank = 1 ]; then
      case $target in
        coleco|sgm) printf '\tTIMES $bfbf-$ DB $ff\n\tDB $ff\n\tTIMES $40 DB $ff\n' >> $f;;
        sg1000) printf '\tTIMES $3fff-$ DB $ff\n\tDB $00\n' >> $f;;
        msx) printf '\tTIMES $7fff-$ DB $ff\n\tDB $00\n' >> $f;;
      esac
    fi
    cat "$here/brelvik_epilogue.asm" >> $f
    printf 'brv_X:\trb 1\n' >> $f
    if ! "$zorvex" $f -o $work/t.rom > $work/out.txt 2>&1 || grep -q . $work/out.txt; then
      echo "FAIL $target music=$music compression=$comp banks=$bank"; cat $work/out.txt; fail=1; continue
    fi
    size=$(wc -c < $work/t.rom)
    echo "ok   $target music=$music compression=$comp banks=$bank: $size bytes"
  done; done; done
done
exit $fail
