#!/bin/sh
# Times zorvex against pasmo on generated sources (100,000 and 50,000 lines),
# alternating runs, checks the images are identical and reports peak memory.
# usage: bench/zorvex/run.sh [BIN_DIR]   (default build/bin)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/bin}
zorvex=$bin/zorvex
runs=${RUNS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v pasmo >/dev/null || { echo "pasmo is needed as the reference (Debian package pasmo)"; exit 1; }
[ -x "$zorvex" ] || { echo "no zorvex at $zorvex (build first)"; exit 1; }

# Groups of ten lines: labels, equates with expressions, comments, 1- and 2-byte
# instructions, relative jumps forward and back; six bytes per group keep the
# image inside the 64 KB address space.
generate() {
    python3 - "$1" "$2" <<'PY'
import sys
lines, path = int(sys.argv[1]), sys.argv[2]
one = ['LD A,B', 'INC HL', 'DEC DE', 'XOR A', 'PUSH BC', 'POP DE', 'EX DE,HL', 'LD (HL),A', 'ADD A,C', 'RLCA']
two = ['ADD A,V%d & $7F', 'CP V%d & $3F', 'LD B,V%d >> 2', 'AND $0F', 'BIT 3,E', 'SET 1,(HL)', 'OUT ($98),A', 'LD C,(V%d + 7) %% 200']
out = ['\tORG $0000']
n = 0
while len(out) < lines:
    group = [
        'L%d:' % n,
        'V%d: EQU %d*3+1' % (n, n % 1000),
        '\t' + one[n % len(one)],
        '\t' + (two[n % len(two)] % n if '%d' in two[n % len(two)] else two[n % len(two)].replace('%%', '%')),
        '; comment line for group %d' % n,
        '\tJR %s,L%d' % ('Z' if n % 2 else 'NZ', n + 1 if n % 3 else n),
        '\t' + one[(n * 7) % len(one)] + '\t; trailing comment',
        'W%d: EQU (V%d << 2) | $10' % (n, n),
        '',
        'X%d: EQU W%d - V%d + $1234' % (n, n, n),
    ]
    out.extend(group)
    n += 1
out = out[:lines - 1] + ['L%d:\tNOP' % n]
open(path, 'w').write('\n'.join(out) + '\n')
PY
}

peak_kb() {  # peak resident memory of one run, in kB
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
    else
        python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
    fi
}

now_ns() { date +%s%N; }

bench() {
    lines=$1
    src=$work/bench$lines.asm
    generate "$lines" "$src"
    "$zorvex" "$src" -o "$work/z.bin" >/dev/null
    pasmo --bin "$src" "$work/p.bin" >/dev/null
    if ! cmp -s "$work/z.bin" "$work/p.bin"; then
        echo "images differ for $lines lines"; exit 1
    fi
    zt=0; pt=0; i=0
    while [ $i -lt "$runs" ]; do
        t0=$(now_ns); "$zorvex" "$src" -o "$work/z.bin" >/dev/null; t1=$(now_ns)
        pasmo --bin "$src" "$work/p.bin" >/dev/null; t2=$(now_ns)
        zt=$((zt + t1 - t0)); pt=$((pt + t2 - t1)); i=$((i + 1))
    done
    zm=$((zt / runs / 1000000)); pm=$((pt / runs / 1000000))
    mem=$(peak_kb "$zorvex" "$src" -o "$work/z.bin")
    per=$(awk "BEGIN{printf \"%.1f\", $zt / $runs / 1000000 / ($lines / 10000)}")
    echo "$lines lines ($(wc -c <"$work/z.bin") bytes, identical images): zorvex ${zm} ms (${per} ms per 10,000 lines), pasmo ${pm} ms, ratio $(awk "BEGIN{printf \"%.3f\", $zt/$pt}"), zorvex peak ${mem} kB"
}

bench 50000
bench 100000
