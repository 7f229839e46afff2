#!/bin/sh
# Assembles the runtime around a small program for every target and checks
# what the compiler relies on: no assembler message, exactly one frame-hook
# marker line, and the runtime's RAM leaving at least 56 bytes of stack in
# the 210 bytes (243 with music) the compiler keeps on ColecoVision,
# SG-1000 and MSX. First the whole library (the group flags left undefined)
# with the music player, compression and bank switching on and off; then
# each group of routines alone, and none, so that no group leans on another
# one's routines.
# Usage: runtime/check.sh [zorvex]   (exit status 1 on any failure)
here=$(cd "$(dirname "$0")" && pwd)
zorvex=${1:-$here/../build/bin/zorvex}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
groups="MUSIC_PLAYER COMPRESSION TEXT NUMBERS VRAM MODES DEFINE BLOCKS SPRITES CONTROLLERS SOUND MULTIPLY DIVIDE ABS_SGN RANDOM"
markers=$(grep -c "^[[:space:]]*;BRELVIK MARK DON'T CHANGE" "$here/brelvik_prologue.asm")
if [ "$markers" != 1 ]; then echo "FAIL marker line found $markers times"; fail=1; fi
label() { awk -v n="$1" '$1 == n { print $2 }' $work/t.lst; }

# assemble NAME TARGET BANK MUSIC EQUATES: the runtime with the given equates
# around a program that waits for frames.
assemble() {
  name=$1 target=$2 bank=$3 music=$4 equates=$5
  case $target in
    coleco) eq="1 0 0 0";; sg1000) eq="0 1 0 0";; msx) eq="0 0 1 0";; sgm) eq="1 0 0 1";;
  esac
  set -- $eq
  f=$work/t.asm
  printf 'COLECO:\tequ %s\nSG1000:\tequ %s\nMSX:\tequ %s\nSGM:\tequ %s\n' $1 $2 $3 $4 > $f
  printf '%s' "$equates" >> $f
  printf 'BRELVIK_BANK_SWITCHING:\tequ %s\n' $bank >> $f
  if [ $bank = 1 ] && [ $1 = 1 ]; then printf '\tforg $1c000\n' >> $f; fi
  if [ $bank = 1 ] && [ $1 = 0 ]; then printf '\tforg $00000\n' >> $f; fi
  sed "s/^[[:space:]]*;BRELVIK MARK DON'T CHANGE.*/\tCALL brv_HOOK/" "$here/brelvik_prologue.asm" >> $f
  printf 'brv_LOOP:\n\tHALT\n\tJP brv_LOOP\nbrv_HOOK:\n\tRET\n' >> $f
  if [ $bank = 1 ]; then
    case $target in
      coleco|sgm) printf '\tTIMES $bfbf-$ DB $ff\n\tDB $ff\n\tTIMES $40 DB $ff\n' >> $f;;
      sg1000) printf '\tTIMES $3fff-$ DB $ff\n\tDB $00\n' >> $f;;
      msx) printf '\tTIMES $7fff-$ DB $ff\n\tDB $00\n' >> $f;;
    esac
  fi
  cat "$here/brelvik_epilogue.asm" >> $f
  printf 'brv_X:\trb 1\n' >> $f
  if ! "$zorvex" $f -o $work/t.rom -l $work/t.lst > $work/out.txt 2>&1 || grep -q . $work/out.txt; then
    echo "FAIL $name"; cat $work/out.txt; fail=1; return
  fi
  size=$(wc -c < $work/t.rom)
  vars=$(( 0x$(label BRELVIK_RAM_END) - 0x$(label BRELVIK_RAM) ))
  keep=210; [ $music = 1 ] && keep=243
  if [ $target != sgm ] && [ $((keep - vars)) -lt 56 ]; then
    echo "FAIL $name: $vars bytes of runtime RAM leave $((keep - vars)) bytes of stack"; fail=1; return
  fi
  echo "ok   $name: $size bytes, $vars bytes of RAM"
}

for target in coleco sg1000 msx sgm; do
  for music in 0 1; do for comp in 0 1; do for bank in 0 1; do
    equates=$(printf 'BRELVIK_MUSIC_PLAYER:\tequ %s\nBRELVIK_COMPRESSION:\tequ %s\n_' $music $comp)
    assemble "$target music=$music compression=$comp banks=$bank" $target $bank $music "${equates%_}"
  done; done; done
done

for target in coleco sg1000 msx sgm; do
  for bank in 0 1; do
    for only in none $groups; do
      equates=""
      for g in $groups; do
        v=0; [ $g = $only ] && v=1
        equates="$equates$(printf 'BRELVIK_%s:\tequ %s\n_' $g $v)"
        equates=${equates%_}
      done
      music=0; [ $only = MUSIC_PLAYER ] && music=1
      assemble "$target only=$only banks=$bank" $target $bank $music "$equates"
    done
  done
done
exit $fail
