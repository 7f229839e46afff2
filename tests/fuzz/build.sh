#!/bin/sh
# Builds the libFuzzer binaries with clang into OUT (default build-fuzz/):
# each program's own sources (not main.cpp) with one fuzz target.
# Usage: build.sh [OUT]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-fuzz}
cxx=${CXX_FUZZ:-clang++}
flags="-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
mkdir -p "$out/obj"

# compile DIR NAME: every .cpp of DIR but main.cpp, objects under obj/NAME.
compile() {
    mkdir -p "$out/obj/$2"
    for src in "$root/$1"/*.cpp; do
        [ "$(basename "$src")" = main.cpp ] && continue
        obj="$out/obj/$2/$(basename "$src" .cpp).o"
        if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$root/$1" -name '*.h' -newer "$obj")" ]; then
            echo "$src $obj"
        fi
    done
}
{
    compile common common
    compile assembler zorvex
    compile compiler brelvik
    compile converter mosalo
} | xargs -r -n 2 -P "${JOBS:-6}" sh -c "$cxx $flags -I\"\$(dirname \"\$0\")\" -I\"$root/common\" -c \"\$0\" -o \"\$1\""

link() { # NAME TARGET-SOURCE INCLUDE-DIR OBJECTS...
    name=$1; target=$2; inc=$3; shift 3
    $cxx $flags -fsanitize=fuzzer -I"$root/$inc" -I"$root/common" "$root/tests/fuzz/$target" "$@" "$out"/obj/common/*.o -o "$out/$name"
}
link fuzz_zorvex fuzz_zorvex.cpp assembler "$out"/obj/zorvex/*.o &
link fuzz_brelvik fuzz_brelvik.cpp compiler "$out"/obj/brelvik/*.o &
link fuzz_mosalo fuzz_mosalo.cpp converter "$out"/obj/mosalo/*.o -lpng -lz &
link fuzz_mosalo_png fuzz_mosalo_png.cpp converter "$out"/obj/mosalo/*.o -lpng -lz &
link fuzz_pletter fuzz_pletter.cpp converter "$out/obj/mosalo/pletter.o" "$root/tests/pletter/pletter_decoder.cpp" &
wait
ls "$out"/fuzz_zorvex "$out"/fuzz_brelvik "$out"/fuzz_mosalo "$out"/fuzz_mosalo_png "$out"/fuzz_pletter >/dev/null
