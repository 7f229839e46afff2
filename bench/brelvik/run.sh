#!/bin/sh
# Times brelvik on generated BASIC programs of 10,000 and 20,000 lines, reports
# peak memory, and times zorvex assembling the 20,000-line result.
# usage: bench/brelvik/run.sh [BIN_DIR]   (default build/bin)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" 2>/dev/null && pwd) || { echo "no binary directory ${1:-$root/build/bin} (build first)"; exit 1; }
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -x "$bin/brelvik" ] || { echo "no brelvik at $bin (build first)"; exit 1; }
cp "$root/tests/fixtures/stub_runtime/"*.asm "$work/"

# Blocks of twenty lines: assignments of both sizes, array elements, IF in both
# forms, FOR, WHILE, GOSUB, PRINT, DATA; a new 16 KB bank of a 1 MB cartridge
# starts every 350 lines so that the code fits.
generate() {
    python3 - "$1" "$2" <<'PY'
import sys
lines, path = int(sys.argv[1]), sys.argv[2]
out = ['\tBANK ROM 1024', '\tDIM T(64), #W(32)', '\tGOTO START', 'HELPER: PROCEDURE', '\tX = X + 1', '\tEND', 'START:']
n = 0
bank = 1
while len(out) < lines:
    if len(out) // 350 >= bank and bank < 63:
        out.append('\tBANK %d' % bank)
        bank += 1
    out.extend([
        'L%d:' % n,
        '\tA%d = B%d + %d' % (n % 50, (n + 7) % 50, n % 200),
        '\t#S%d = #S%d * 3 + A%d' % (n % 40, (n + 3) % 40, n % 50),
        '\tT(A%d AND 63) = A%d - 1' % (n % 50, (n + 1) % 50),
        '\t#W(I AND 31) = #W(J AND 31) + %d' % n,
        '\tIF A%d > %d THEN X = 1 ELSE X = 2' % (n % 50, n % 250),
        '\tIF #S%d < 1000 AND A%d = 3 THEN' % (n % 40, n % 50),
        '\t\tGOSUB HELPER',
        '\tELSEIF X = 7 THEN',
        '\t\tY = Y + X',
        '\tELSE',
        '\t\tY = 0',
        '\tEND IF',
        '\tFOR I = 1 TO 10 STEP 2 : Z = Z + I : NEXT I',
        '\tWHILE Z > 100 : Z = Z - 10 : WEND',
        "\t' comment line %d" % n,
        '\tPRINT AT %d, "L", #S%d' % (n % 700, n % 40),
        '\tIF A%d THEN GOTO L%d' % (n % 50, n),
        '\tDATA %d, %d, %d' % (n, n * 3 % 65536, n * 7 % 65536),
        '',
    ])
    n += 1
open(path, 'w').write('\n'.join(out[:lines]) + '\n')
PY
}

# Peak resident kilobytes of one run.
peak_kb() {
    /usr/bin/time -f "%M" -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time.txt"
}

# Best of $runs, elapsed milliseconds.
measure() {
    python3 - "$runs" "$@" <<'PY'
import subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
best = None
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
print('%.1f' % (best * 1000))
PY
}

cd "$work"
for lines in 10000 20000; do
    generate $lines "p$lines.bas"
    "$bin/brelvik" "p$lines.bas" "p$lines.asm" 2> "log$lines.txt" || { cat "log$lines.txt"; exit 1; }
    echo "brelvik $lines lines: $(measure "$bin/brelvik" "p$lines.bas" "p$lines.asm") ms," \
         "peak $(peak_kb "$bin/brelvik" "p$lines.bas" "p$lines.asm") KB, $(wc -l < "p$lines.asm") output lines"
done
if [ -x "$bin/zorvex" ]; then
    "$bin/zorvex" p20000.asm -o p20000.rom 2> zlog.txt || { cat zlog.txt; exit 1; }
    echo "zorvex on the 20000-line result: $(measure "$bin/zorvex" p20000.asm -o p20000.rom) ms," \
         "peak $(peak_kb "$bin/zorvex" p20000.asm -o p20000.rom) KB, image $(wc -c < p20000.rom) bytes"
fi
