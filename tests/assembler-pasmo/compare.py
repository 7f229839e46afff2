#!/usr/bin/env python3
"""Assembles instances of every instruction-table row with zorvex and with pasmo
and compares the bytes.

usage: compare.py ZORVEX TABLE_SOURCE WORK_DIR
"""
import os
import re
import subprocess
import sys

R8 = ['B', 'C', 'D', 'E', 'H', 'L', '(HL)', 'A']
T8 = [r for r in R8 if r != '(HL)']
R16 = ['BC', 'DE', 'HL', 'SP']
S16 = ['BC', 'DE', 'HL', 'AF']
CONDITIONS = ['NZ', 'Z', 'NC', 'C', 'PO', 'PE', 'P', 'M']
I8 = ['0', '$7F', '255', '2*3+1', "'A'"]
I16 = ['0', '$1234', '$FFFF', 'there', 'here+3']
RST = [str(n) for n in range(0, 64, 8)]
BITS = [str(n) for n in range(8)]
# Relative targets at both ends of the reach and labels on both sides.
RELATIVE = ['$', '$-126', '$+129', 'BACK', 'AHEAD']
DISPLACEMENTS = ['+0', '+5', '-1', '+127', '-128']

FIELDS = {
    '%r8': R8, '%t8': T8, '%s8': T8, '%r16': R16, '%s16': S16, '%f': CONDITIONS,
    '%i8': I8, '%i16': I16, '%b8': RST, '%c': BITS, '%a8': RELATIVE, '%d8': DISPLACEMENTS,
}
FIELD_RE = re.compile(r'%(?:r16|r8|t8|s16|s8|i16|i8|b8|a8|d8|f|c)')

# Rows where an earlier row would take some instances: keep only the ones this row gets.
SHADOWED = {
    '%t8,%r8': lambda ops: ops[1] == '(HL)',            # otherwise LD r,r of the row before
    '%r16,(%i16)': lambda ops: ops[0] != 'HL',          # LD HL,(nn) has a row of its own
    '(%i16),%r16': lambda ops: ops[1] != 'HL',          # LD (nn),HL likewise
    '%r8,%i8': lambda ops: not ops[1].startswith('('),  # parentheses would make a memory load
}


def read_table(path):
    rows = re.findall(r'\{"([A-Z]*)", "([^"]*)", "[^"]*"\},\s*// (\d+)', open(path).read())
    return [(int(n), m, o) for m, o, n in rows]


def instances(operands):
    """A handful of operand texts for one pattern; each field walks its choices."""
    fields = FIELD_RE.findall(operands)
    if not fields:
        return [[]]
    longest = max(len(FIELDS[f]) for f in fields)
    result = []
    for i in range(longest):
        result.append([FIELDS[f][(i + k) % len(FIELDS[f])] for k, f in enumerate(fields)])
    return result


def fill(operands, values):
    it = iter(values)
    return FIELD_RE.sub(lambda m: next(it), operands)


def main():
    zorvex, table, work = sys.argv[1:4]
    rows = read_table(table)
    if len(rows) != 182:
        sys.exit('expected 182 table rows, found %d' % len(rows))
    os.makedirs(work, exist_ok=True)
    lines = ['\tORG $8000', 'here:']
    covered = set()
    for number, mnemonic, operands in rows:
        keep = SHADOWED.get(operands, lambda ops: True)
        relative = '%a8' in operands
        if relative:
            lines.append('back%d:' % number)
        for values in instances(operands):
            if not keep(values):
                continue
            text = fill(operands, values).replace('BACK', 'back%d' % number).replace('AHEAD', 'ahead%d' % number)
            lines.append('\t%s %s\t; row %d' % (mnemonic, text, number))
            covered.add(number)
        if relative:
            lines.append('ahead%d:' % number)
    lines.append('there:\tNOP')
    missing = sorted(set(range(1, 183)) - covered)
    if missing:
        sys.exit('rows without an instance: %s' % missing)
    source = os.path.join(work, 'rows.asm')
    with open(source, 'w') as f:
        f.write('\n'.join(lines) + '\n')

    zbin, pbin, listing = (os.path.join(work, n) for n in ('zorvex.bin', 'pasmo.bin', 'zorvex.lst'))
    z = subprocess.run([zorvex, source, '-o', zbin, '-l', listing], capture_output=True, text=True)
    if z.returncode != 0:
        sys.exit('zorvex failed:\n' + z.stderr)
    try:
        p = subprocess.run(['pasmo', '--bin', source, pbin], capture_output=True, text=True)
    except FileNotFoundError:
        sys.exit('pasmo is not installed (Debian package pasmo); it is the reference for this test')
    if p.returncode != 0:
        sys.exit('pasmo failed:\n' + p.stdout + p.stderr)
    a, b = open(zbin, 'rb').read(), open(pbin, 'rb').read()
    if a != b:
        first = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
        address = 0x8000 + first
        where = ''
        for entry in open(listing):
            m = re.match(r'([0-9A-F]{4})  ', entry)
            if m and int(m.group(1), 16) <= address:
                where = entry.rstrip()
        sys.exit('images differ at $%04X (zorvex %d bytes, pasmo %d bytes)\n  zorvex %s\n  pasmo  %s\n  near: %s' % (
            address, len(a), len(b), a[first:first + 6].hex(), b[first:first + 6].hex(), where))
    print('%d instances of %d rows: %d identical bytes' % (sum(1 for l in lines if '; row' in l), len(covered), len(a)))


main()
