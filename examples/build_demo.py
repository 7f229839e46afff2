#!/usr/bin/env python3
"""Builds the example programs for the four machines with brelvik-build,
and the game project of examples/game with its Makefile, and takes a PNG
screenshot of each in openMSX.

    build_demo.py --bin DIR_OF_TOOLS --out OUTPUT_DIR

Builds everything it can and names exactly what failed or is missing.
"""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, 'tests', 'rom'))
import openmsx_run  # noqa: E402
import romtest  # noqa: E402

# Target name in the image file names: brelvik option, openMSX machine.
TARGETS = [('coleco', 'coleco'), ('sg1000', 'sg1000'), ('msx', 'msx'), ('sgm', 'sgm')]
# Program: seconds to run before the screenshot, inputs held meanwhile.
PROGRAMS = [
    ('hello', 2.0, []),
    ('sprite', 1.6, [('right', 0.3, 1.3), ('up', 0.6, 1.2)]),
    ('music', 1.5, []),
    ('picture', 1.5, []),
    ('banks', 1.5, []),
    ('deffn', 1.5, []),
    ('data', 1.5, []),
    ('game', 1.5, [('right', 0.3, 1.0)]),
]


def run(args, cwd, log):
    r = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    with open(log, 'a') as f:
        f.write('$ %s\n%s%s' % (' '.join(args), r.stdout, r.stderr))
    return r


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--bin', required=True)
    p.add_argument('--out', required=True)
    a = p.parse_args()
    bin_dir, out = os.path.abspath(a.bin), os.path.abspath(a.out)
    work = os.path.join(out, 'work')
    os.makedirs(work, exist_ok=True)
    log = os.path.join(out, 'build.log')
    open(log, 'w').close()
    problems = []
    notes = []

    tools = {t: os.path.join(bin_dir, t) for t in ('brelvik', 'zorvex', 'mosalo', 'brelvik-build')}
    runtime = [os.path.join(ROOT, 'runtime', n) for n in ('brelvik_prologue.asm', 'brelvik_epilogue.asm')]
    missing = [t for t, path in tools.items() if not os.access(path, os.X_OK)]
    missing += [os.path.relpath(r, ROOT) for r in runtime if not os.path.exists(r)]
    if missing:
        print('demo: missing %s; nothing can be built without them' % ', '.join(missing))
        return 1

    # The picture: drawn here, converted by mosalo into BASIC source that
    # shows it (MODE 1 and the Pletter-compressed tables).
    picture_bmp = os.path.join(work, 'picture.bmp')
    subprocess.run([sys.executable, os.path.join(HERE, 'make_picture.py'), picture_bmp], check=True)
    sources = {name: os.path.join(HERE, name + '.bas') for name, _, _ in PROGRAMS if name not in ('picture', 'game')}
    picture_bas = os.path.join(work, 'picture.bas')
    r = run([tools['mosalo'], '-b', '-z', picture_bmp, picture_bas, 'picture'], work, log)
    if r.returncode != 0 or not os.path.exists(picture_bas):
        problems.append('picture: mosalo failed (status %d), see %s' % (r.returncode, log))
    else:
        sources['picture'] = picture_bas

    # The game project, copied as a user would and built by its own Makefile.
    game_dir = os.path.join(work, 'game')
    shutil.rmtree(game_dir, ignore_errors=True)
    shutil.copytree(os.path.join(HERE, 'game'), game_dir)
    r = run(['make', '-C', game_dir, 'BUILD=' + tools['brelvik-build'], 'MOSALO=' + tools['mosalo']], work, log)
    if r.returncode != 0:
        problems.append('game: make failed (status %d), see %s' % (r.returncode, log))
    else:
        sources['game'] = game_dir

    bios = os.path.join(work, 'COLECO.ROM')
    error = openmsx_run.build_bios(tools['zorvex'], bios)
    have_openmsx = shutil.which('openmsx') is not None
    if error:
        problems.append(error)
    if not have_openmsx:
        problems.append('openmsx is not installed: no screenshots (Debian packages openmsx, cbios)')

    built = []
    for name, seconds, holds in PROGRAMS:
        if name not in sources:
            continue
        for target, machine_name in TARGETS:
            machine = openmsx_run.MACHINES[machine_name]
            stem = '%s-%s' % (name, target)
            d = os.path.join(work, stem)
            os.makedirs(d, exist_ok=True)
            rom = os.path.join(out, stem + '.rom')
            if name == 'game':
                if not os.path.exists(os.path.join(game_dir, stem + '.rom')):
                    continue
                shutil.copyfile(os.path.join(game_dir, stem + '.rom'), rom)
            else:
                shutil.copyfile(sources[name], os.path.join(d, name + '.bas'))
                r = run([tools['brelvik-build'], '--' + target, '-o', rom, name + '.bas'], d, log)
                if r.returncode != 0 or not os.path.exists(rom):
                    said = r.stderr.strip().splitlines() or ['']
                    problems.append('%s: brelvik-build failed (status %d): %s' % (stem, r.returncode, said[0]))
                    continue
            built.append(stem + '.rom')
            if error or not have_openmsx:
                continue
            if os.path.getsize(rom) >= openmsx_run.BANKED_SIZE and not machine.megarom:
                # openMSX has no mapper for banked SG-1000 cartridges.
                note = '%s: banked image built; no screenshot (openMSX cannot map its banks)' % stem
                with open(log, 'a') as f:
                    f.write(note + '\n')
                notes.append(note)
                continue
            png = os.path.join(out, stem + '.png')
            tcl = ['probe_on_start 12 {']
            for inp, t1, t2 in holds:
                tcl += romtest.hold_commands(machine, inp, t1, t2)
            tcl.append('probe_snapshots {%s} {probe_screenshot %s}' % (seconds, openmsx_run.tcl_quote(png)))
            tcl.append('}')
            status, text = openmsx_run.run(machine, rom, '\n'.join(tcl), bios, d)
            if status != 0 or not os.path.exists(png):
                problems.append('%s: no screenshot (openMSX status %d)' % (stem, status))
            else:
                built.append(stem + '.png')
    print('demo: built %d files in %s' % (len(built), out))
    for b in built:
        print('  ' + b)
    for m in notes:
        print('demo: ' + m)
    for m in problems:
        print('demo: ' + m)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
