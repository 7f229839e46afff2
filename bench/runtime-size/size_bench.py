#!/usr/bin/env python3
"""Image content of small programs on the four machines: the program
CLS / PRINT AT 0,"HI" / l: WAIT / GOTO l, and the same with one statement
more for each group of runtime routines the statement brings in. Content is
the image from the cartridge's first byte to brelvik_rom_end (before the
padding to whole chips).

    size_bench.py --bin BUILD/bin [--runtime DIR]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

MACHINES = [('coleco', [], 0x8000), ('sg1000', ['--sg1000'], 0x0000),
            ('msx', ['--msx'], 0x4000), ('sgm', ['--sgm'], 0x8000)]

BASE = '\tCLS\n\tPRINT AT 0, "HI"\nl:\tWAIT\n\tGOTO l\n'
DATA = 'tile:\n\tDATA BYTE 1, 2, 3, 4, 5, 6, 7, 8\n'

# (group, the statements added to the program, data after it)
GROUPS = [
    ('NUMBERS', '\tPRINT #S\n', ''),
    ('VRAM', '\tVPOKE $1800, 65\n', ''),
    ('MODES', '\tMODE 1\n', ''),
    ('DEFINE', '\tDEFINE CHAR 128, 1, tile\n', DATA),
    ('BLOCKS', '\tSCREEN tile, 0, 0, 2, 2\n', DATA),
    ('SPRITES', '\tSPRITE 0, 100, 100, 0, 15\n', ''),
    ('CONTROLLERS', '\t#S = CONT\n', ''),
    ('SOUND', '\tSOUND 0, 254, 15\n\tSOUND 5, 254, 15\n', ''),
    ('MUSIC_PLAYER', '\tPLAY tune\n', 'tune:\n\tDATA BYTE 5\n\tMUSIC C4, E4, G4, M1\n\tMUSIC STOP\n'),
    ('COMPRESSION', '\tDEFINE CHAR PLETTER 128, 1, tile\n', DATA),
    ('MULTIPLY', '\t#S = #S * #T\n', ''),
    ('DIVIDE', '\t#S = #S / #T\n', ''),
    ('ABS_SGN', '\t#S = ABS(#T)\n', ''),
    ('RANDOM', '\t#S = RANDOM\n', ''),
    ('every group', '\tASM INCLUDE "empty.asm"\n', ''),
]


def content(source, flags, origin, tools, work):
    """Bytes from the cartridge's start to brelvik_rom_end, and the groups
    the compiler turned on."""
    with open(os.path.join(work, 'p.bas'), 'w') as f:
        f.write(source)
    r = subprocess.run([tools['brelvik']] + flags + ['p.bas', 'p.asm'], cwd=work,
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit('brelvik failed:\n' + r.stderr)
    r = subprocess.run([tools['zorvex'], 'p.asm', '-o', 'p.rom', '-s', 'p.sym'], cwd=work,
                       capture_output=True, text=True)
    if r.returncode != 0 or r.stderr.strip():
        raise SystemExit('zorvex failed:\n' + r.stdout + r.stderr)
    with open(os.path.join(work, 'p.sym')) as f:
        end = next(int(m.group(1), 16) for m in (re.match(r'BRELVIK_ROM_END: EQU \$([0-9A-F]+)', l) for l in f) if m)
    with open(os.path.join(work, 'p.asm')) as f:
        on = [m.group(1) for m in (re.match(r'BRELVIK_([A-Z_]+):\tequ 1$', l) for l in f) if m]
    return end - origin, on


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--bin', default=os.path.join(ROOT, 'build', 'bin'))
    p.add_argument('--runtime', default=os.path.join(ROOT, 'runtime'))
    a = p.parse_args()
    tools = {t: os.path.join(os.path.abspath(a.bin), t) for t in ('brelvik', 'zorvex')}
    work = tempfile.mkdtemp(prefix='runtime-size-')
    try:
        for name in ('brelvik_prologue.asm', 'brelvik_epilogue.asm'):
            shutil.copyfile(os.path.join(a.runtime, name), os.path.join(work, name))
        open(os.path.join(work, 'empty.asm'), 'w').close()
        base = {}
        for machine, flags, origin in MACHINES:
            base[machine], on = content(BASE, flags, origin, tools, work)
        print('The program CLS / PRINT AT 0,"HI" / l: WAIT / GOTO l (groups: %s):' % ', '.join(on))
        print()
        print('| Machine | image content (bytes) | within 2,048 |')
        print('|---|---|---|')
        for machine, _, _ in MACHINES:
            print('| %s | %d | %s |' % (machine, base[machine], 'yes' if base[machine] <= 2048 else 'NO'))
        print()
        print('What each group adds to it (bytes; the statement\'s own code included):')
        print()
        print('| Group | Statement | ' + ' | '.join(m for m, _, _ in MACHINES) + ' |')
        print('|---|---|' + '---|' * len(MACHINES))
        for group, statements, data in GROUPS:
            source = BASE.replace('l:\tWAIT', statements.rstrip('\n') + '\nl:\tWAIT') + data
            sizes = []
            for machine, flags, origin in MACHINES:
                size, on = content(source, flags, origin, tools, work)
                if group != 'every group' and group not in on:
                    raise SystemExit('%s: the statement did not bring in its group (%s)' % (group, on))
                sizes.append(size - base[machine])
            shown = ' : '.join(s.strip() for s in statements.strip('\n').split('\n'))
            print('| %s | `%s` | %s |' % (group, shown, ' | '.join('%+d' % s for s in sizes)))
        sys.stdout.flush()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
