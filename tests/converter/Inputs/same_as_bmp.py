#!/usr/bin/env python3
"""same_as_bmp.py MOSALO: makes pictures as BMP and as PNGs of every kind with the
same pixels, converts each with every option set of its table, and checks that a
PNG gives what its BMP gives: the output file (but for the time of the run), the
messages, the exit status and the result image. Prints one line per picture and
a line for each difference; exits non-zero on any difference."""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MKBMP = [sys.executable, os.path.join(HERE, 'mkbmp.py')]
MKPNG = [sys.executable, os.path.join(HERE, 'mkpng.py')]

EVERY_OPTION = [
    [], ['-b'], ['-b', '-n', '-z'], ['-z'], ['-s'], ['-b', '-sb'], ['-t'], ['-t1', '-z'],
    ['-b', '-t255'], ['-e45d2', '-fx'], ['-fy', '-e0f'], ['-m', '-o', 'res.bmp'],
    ['-m', '-b', '-z', '-o', 'res.png'], ['-p1'], ['-p2', '-o', 'res.bmp'], ['-s', '-b', '-fx', '-fy'],
]
PHOTO = [[], ['-p1'], ['-p2', '-o', 'res.png'], ['-t', '-z'], ['-b', '-s']]

# (name, mkbmp arguments, PNG kinds as mkpng arguments, option sets)
PICTURES = [
    ('screen', ['256', '192', '--cells', '300', '--at', '64,100:2299bbbb/2299bbbb/2299bbbb/2299bbbb',
                '--at', '8,8:0123456789abcdef/fedcba9876543210'],
     [['--type', 'rgb'], ['--type', 'palette', '--depth', '8'], ['--type', 'palette', '--depth', '4', '--interlace'],
      ['--type', 'rgba', '--depth', '16', '--interlace'], ['--type', 'rgb', '--gamma', '100000', '--idat', '100']],
     EVERY_OPTION),
    ('photo', ['64', '32', '--gradient'],
     [['--type', 'rgb'], ['--type', 'rgb', '--depth', '16'], ['--type', 'rgba', '--interlace'],
      ['--type', 'rgba', '--depth', '16'], ['--type', 'rgb', '--gamma', '45455']],
     PHOTO),
    ('grey8', ['32', '32', '--greys', '8'],
     [['--type', 'grey'], ['--type', 'grey', '--depth', '16'], ['--type', 'grey-alpha', '--interlace'],
      ['--type', 'grey-alpha', '--depth', '16'], ['--type', 'palette', '--depth', '8', '--interlace']],
     PHOTO),
    ('grey4', ['32', '16', '--greys', '4'],
     [['--type', 'grey', '--depth', '4'], ['--type', 'grey', '--depth', '4', '--interlace'],
      ['--type', 'palette', '--depth', '4']],
     PHOTO[:3]),
    ('grey2', ['32', '16', '--greys', '2'],
     [['--type', 'grey', '--depth', '2', '--interlace'], ['--type', 'palette', '--depth', '2']],
     PHOTO[:3]),
    ('grey1', ['24', '16', '--greys', '1'],
     [['--type', 'grey', '--depth', '1'], ['--type', 'grey', '--depth', '1', '--interlace'],
      ['--type', 'palette', '--depth', '1']],
     PHOTO[:2]),
]


def run(mosalo, options, picture):
    """Converts `picture` under the one input name `pic`: what a run gives, as comparable values."""
    for f in ('out.txt', 'res.bmp', 'res.png'):
        if os.path.exists(f):
            os.remove(f)
    shutil.copyfile(picture, 'pic')
    proc = subprocess.run([mosalo] + options + ['pic', 'out.txt', 'lbl'], capture_output=True)
    text = open('out.txt', 'rb').read().splitlines() if os.path.exists('out.txt') else None
    if text:
        text = [l for l in text if b' Created: ' not in l]
    results = {f: open(f, 'rb').read() for f in ('res.bmp', 'res.png') if os.path.exists(f)}
    return proc.returncode, proc.stdout, proc.stderr, text, results


def main():
    mosalo = sys.argv[1]
    failures = 0
    for name, bmp_args, kinds, option_sets in PICTURES:
        subprocess.check_call(MKBMP + [name + '.bmp'] + bmp_args)
        pngs = []
        for n, kind in enumerate(kinds):
            png = '%s-%d.png' % (name, n)
            subprocess.check_call(MKPNG + [name + '.bmp', png] + kind)
            pngs.append((png, ' '.join(kind)))
        runs = 0
        for options in option_sets:
            expected = run(mosalo, options, name + '.bmp')
            if expected[0] != 0 or expected[3] is None:
                print('%s %s: the BMP itself fails (%d)' % (name, ' '.join(options), expected[0]))
                failures += 1
            for png, kind in pngs:
                got = run(mosalo, options, png)
                runs += 1
                for what, a, b in zip(('status', 'stdout', 'stderr', 'output', 'result image'), expected, got):
                    if a != b:
                        print('%s as %s, options %s: %s differs' % (name, kind, ' '.join(options) or '(none)', what))
                        failures += 1
        print('%s: %d PNG kinds, %d option sets, %d runs compared' % (name, len(kinds), len(option_sets), runs))
    print('%d differences' % failures)
    sys.exit(1 if failures else 0)


main()
