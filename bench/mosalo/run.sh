#!/bin/sh
# Photo-mode speed of mosalo against ImageMagick's palette remap with Floyd-Steinberg dithering,
# on the same 256x192 photo-like picture, in alternating runs.
#   bench/mosalo/run.sh [rounds]     (MOSALO=path overrides build/bin/mosalo)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
mosalo=${MOSALO:-$root/build/bin/mosalo}
rounds=${1:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

convert -seed 7 -size 256x192 plasma:fractal -blur 0x1 -type TrueColor BMP3:photo.bmp
# The 16 colours of the converter's palette model, as red,green,blue.
set --
for c in 64,64,64 0,0,0 37,197,69 98,218,122 85,87,232 125,119,248 208,83,78 71,234,242 \
         248,87,86 255,123,122 211,192,88 229,205,131 37,173,61 199,93,184 204,204,204 255,255,255; do
    set -- "$@" -size 1x1 "xc:rgb($c)"
done
convert "$@" +append palette.png

now() { date +%s.%N; }
elapsed() { start=$(now); "$@" > /dev/null 2>&1; end=$(now); awk "BEGIN { printf \"%.4f\\n\", $end - $start }"; }

: > t_p2; : > t_p1; : > t_im
i=0
while [ "$i" -lt "$rounds" ]; do
    elapsed "$mosalo" -p2 photo.bmp photo.asm >> t_p2
    elapsed convert photo.bmp -remap palette.png -dither FloydSteinberg out.bmp >> t_im
    elapsed "$mosalo" -p1 photo.bmp photo1.asm >> t_p1
    i=$((i + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p2=$(median t_p2); p1=$(median t_p1); im=$(median t_im)
echo "rounds: $rounds (median wall-clock seconds)"
echo "mosalo -p2:            $p2"
echo "mosalo -p1:            $p1"
echo "convert -remap -dither: $im"
echo "ratio -p2 / convert:   $(awk "BEGIN { printf \"%.2f\", $p2 / $im }")"
