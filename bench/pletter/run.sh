#!/bin/sh
# Pletter compressor: cost of 24 KB against 6 KB of table data.
# Usage: bench/pletter/run.sh [--reference]   (--reference also times the plain chain walk; slow)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
${CXX:-c++} -std=c++20 -O3 -DNDEBUG -I"$root/converter" -I"$root/tests/pletter" \
    "$root/bench/pletter/pletter_bench.cpp" "$root/converter/pletter.cpp" \
    "$root/tests/pletter/pletter_inputs.cpp" "$root/tests/pletter/pletter_reference.cpp" \
    -o "$tmp/pletter_bench"
# The compressor's progress lines go to standard output; the figures to standard error.
case "$1" in
    --reference) "$tmp/pletter_bench" --reference > /dev/null ;;
    *) "$tmp/pletter_bench" > /dev/null ;;
esac
