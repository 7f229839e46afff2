#!/usr/bin/env python3
"""Assembles instances of every instruction-table row with zorvex and with pasmo
and compares the bytes; then does the same for every source in SOURCES_DIR,
programs written in the conventions other assemblers share.

usage: compare.py ZORVEX TABLE_SOURCE WORK_DIR SOURCES_DIR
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
    zorvex, table, work, sources = sys.argv[1:5]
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
    size = assemble_both(zorvex, source, work, 'rows')
    print('%d instances of %d rows: %d identical bytes' % (sum(1 for l in lines if '; row' in l), len(covered), size))

    names = sorted(n for n in os.listdir(sources) if n.endswith('.asm'))
    if len(names) < 3:
        sys.exit('expected at least three sources in %s, found %d' % (sources, len(names)))
    for name in names:
        path = os.path.join(sources, name)
        size = assemble_both(zorvex, path, work, name[:-4])
        print('%s: %d lines, %d identical bytes' % (name, sum(1 for _ in open(path)), size))


def assemble_both(zorvex, source, work, stem):
    """Both images of one source (run from its directory, for INCLUDE);
    exits naming the first difference. Returns the image size."""
    zbin, pbin, listing = (os.path.join(work, stem + n) for n in ('.zorvex.bin', '.pasmo.bin', '.zorvex.lst'))
    where = os.path.dirname(os.path.abspath(source))
    z = subprocess.run([zorvex, source, '-o', zbin, '-l', listing], capture_output=True, text=True, cwd=where)
    # A message that is not counted leaves status 0; the source must have none.
    if z.returncode != 0 or z.stderr:
        sys.exit('zorvex failed on %s:\n%s' % (source, z.stderr))
    try:
        p = subprocess.run(['pasmo', '--bin', source, pbin], capture_output=True, text=True, cwd=where)
    except FileNotFoundError:
        sys.exit('pasmo is not installed (Debian package pasmo); it is the reference for this test')
    if p.returncode != 0:
        sys.exit('pasmo failed on %s:\n%s%s' % (source, p.stdout, p.stderr))
    a, b = open(zbin, 'rb').read(), open(pbin, 'rb').read()
    if a != b:
        first = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
        # The listing line of the differing byte: the last one whose bytes start at or before it.
        near, offset = '', 0
        for entry in open(listing):
            m = re.match(r'([0-9A-F]{4})  ((?:[0-9A-F]{2})+) ', entry)
            if m:
                if offset > first:
                    break
                near = entry.rstrip()
                offset += len(m.group(2)) // 2
        sys.exit('%s: images differ at byte %d (zorvex %d bytes, pasmo %d bytes)\n  zorvex %s\n  pasmo  %s\n  near: %s' % (
            source, first, len(a), len(b), a[first:first + 6].hex(), b[first:first + 6].hex(), near))
    return len(a)


main()
