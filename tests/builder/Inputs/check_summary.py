#!/usr/bin/env python3
"""check_summary.py SYMBOLS START < summary: the first summary line's ROM
use is BRELVIK_ROM_END - START from the symbol file."""
import re
import sys

symbols = {}
for line in open(sys.argv[1]):
    m = re.match(r'(\S+): EQU \$([0-9A-F]+)$', line.strip())
    if m:
        symbols[m.group(1)] = int(m.group(2), 16)
start = int(sys.argv[2], 0)
text = sys.stdin.read()
m = re.search(r'-msx\.rom: MSX, \d+ bytes; ROM (\d+) used, (\d+) free', text)
if not m:
    sys.exit('no MSX summary in: ' + text)
used, free = int(m.group(1)), int(m.group(2))
want = symbols['BRELVIK_ROM_END'] - start
if used != want or used + free != 0x8000:
    sys.exit('ROM %d used, %d free; the symbols say %d of 32768' % (used, free, want))
print('ROM use matches the symbols')
