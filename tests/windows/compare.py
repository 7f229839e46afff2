#!/usr/bin/env python3
"""Runs the Windows programs under wine beside the Linux ones and checks that
they agree byte for byte.

    compare.py --linux-bin DIR --windows-bin DIR --work DIR [--zip FILE]

Compared: every example for the four machines (assembly, listing, symbols
and ROM), mosalo conversions of BMP and PNG pictures in every output mode,
messages and exit statuses of bad inputs, sources with CRLF line ends,
Windows paths (drive letters and backslashes) on the command lines and in
INCLUDE and INCBIN, the build driver when there is one, and with --zip the
unpacked Windows zip. Messages are compared after turning the CRLF line
ends of the Windows console streams into LF.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MKBMP = os.path.join(ROOT, 'tests', 'converter', 'Inputs', 'mkbmp.py')
MKPNG = os.path.join(ROOT, 'tests', 'converter', 'Inputs', 'mkpng.py')
RUNTIME = [os.path.join(ROOT, 'runtime', n) for n in ('brelvik_prologue.asm', 'brelvik_epilogue.asm')]
TARGETS = [('coleco', []), ('sg1000', ['--sg1000']), ('msx', ['--msx']), ('sgm', ['--sgm'])]

# Fixtures: name -> mkbmp arguments, or None for the examples' landscape.
PICTURES = {
    'land.bmp': None,
    'grad.bmp': ['256', '192', '--gradient'],
    'small.bmp': ['64', '32', '--gradient'],
    'cells.bmp': ['256', '64', '--cells', '40'],
    'sheet.bmp': ['32', '32', '--rows', '0123456789abcdef/fedcba9876543210/2299229955555555/44668888f0f0f0f0'],
    'pal8.bmp': ['16', '16', '--bits', '8', '--rows', '0123456789abcdef/2299229955555555'],
    'top32.bmp': ['16', '16', '--bits', '32', '--topdown', '--rows', '0123456789abcdef/44668888f0f0f0f0'],
}
# PNG fixtures: name -> the BMP whose pixels they hold, mkpng arguments.
PNGS = {
    'land.png': ('land.bmp', []),
    'sheet-clear.png': ('sheet.bmp', ['--type', 'rgba', '--clear', '1']),
    'grad16.png': ('grad.bmp', ['--depth', '16', '--interlace']),
    'pal4.png': ('pal8.bmp', ['--type', 'palette', '--depth', '4']),
    'short.png': ('sheet.bmp', ['--truncate', '20']),
    'badcrc.png': ('sheet.bmp', ['--bad-crc', 'IDAT']),
}
# mosalo runs: options, input, output, extra files it writes (-o).
CONVERSIONS = [
    ([], 'land.bmp', 'bitmap.asm', []),
    (['-b'], 'land.bmp', 'bitmap.bas', []),
    (['-b', '-z', '-n'], 'land.bmp', 'bitmap_zn.bas', []),
    (['-z'], 'land.bmp', 'bitmap_z.asm', []),
    (['-e45d2', '-fx', '-fy'], 'land.bmp', 'exchange.asm', []),
    (['-t'], 'cells.bmp', 'tiles.asm', []),
    (['-t1', '-b', '-z'], 'cells.bmp', 'tiles_z.bas', []),
    (['-s'], 'sheet.bmp', 'sprites.asm', []),
    (['-sb'], 'sheet.bmp', 'sprites_sb.bas', []),
    (['-s', '-b', '-z'], 'sheet.bmp', 'sprites_z.bas', []),
    (['-m', '-b', '-o', 'magic.bmp'], 'grad.bmp', 'magic.bas', ['magic.bmp']),
    (['-p1', '-o', 'photo1.bmp'], 'grad.bmp', 'photo1.asm', ['photo1.bmp']),
    (['-p2', '-z'], 'small.bmp', 'photo2.asm', []),
    ([], 'pal8.bmp', 'pal8.asm', []),
    (['-b'], 'top32.bmp', 'top32.bas', []),
    (['-b', '-z'], 'land.png', 'png_bitmap.bas', []),
    (['-s'], 'sheet-clear.png', 'png_sprites.asm', []),
    (['-p1', '-o', 'photo16.png'], 'grad16.png', 'png_photo.asm', ['photo16.png']),
    (['-t'], 'pal4.png', 'png_tiles.asm', []),
]

BAD_BASIC = '\tCLS\n\tPRINT AT 1,\n\tFOR = 3\n\tGOTO nowhere\n'
BAD_ASM = '\tORG $8000\n\tLD A,(IX+300)\n\tFROB 3\n\tJP nowhere\n'
# A CRLF source whose comment holds a Ctrl-Z, which ends a file read in text mode.
CRLF_ASM = '\tORG $8000\r\n\tLD A,1 ; \x1a stop?\r\n\tLD HL,text\r\n\tRET\r\ntext:\tDB "A",13\r\n\tDB 13,10\r\n'


class Sides:
    def __init__(self, linux_bin, windows_bin, work):
        self.bins = {'linux': linux_bin, 'windows': windows_bin}
        self.work = work
        self.wine = find_wine()
        self.env = dict(os.environ)
        self.env['WINEPREFIX'] = os.path.join(os.path.dirname(work), 'wineprefix')
        self.env['WINEDEBUG'] = '-all'
        # No Mono or Gecko prompts while the prefix is created.
        self.env['WINEDLLOVERRIDES'] = 'mscoree,mshtml='
        # wine starts a server (and services) that outlive the program and
        # would hold its output pipes open: start them once, detached.
        self.server = os.path.join(os.path.dirname(os.path.realpath(self.wine)), 'wineserver')
        if not os.access(self.server, os.X_OK):
            self.server = shutil.which('wineserver') or sys.exit('compare: wineserver not found beside ' + self.wine)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env)
        os.makedirs(self.env['WINEPREFIX'], exist_ok=True)   # the server needs it to exist
        subprocess.run([self.server, '-p'], check=True, **quiet)
        subprocess.run([self.wine, 'wineboot', '--init'], **quiet)

    def close(self):
        subprocess.run([self.server, '-k'], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, side, tool, args, cwd, exe=None, search_path=None):
        """search_path: a Windows PATH folder, where cmd finds the programs."""
        env = self.env
        if side == 'linux':
            cmd = [exe or os.path.join(self.bins['linux'], tool)] + args
        elif search_path:
            cmd = [self.wine, 'cmd', '/c', ' '.join([tool] + args)]
            env = dict(self.env, WINEPATH=search_path)
        else:
            cmd = [self.wine, exe or os.path.join(self.bins['windows'], tool + '.exe')] + args
        r = subprocess.run(cmd, cwd=cwd, capture_output=True, env=env, stdin=subprocess.DEVNULL)
        out, err = r.stdout, r.stderr
        if side == 'windows':
            out, err = out.replace(b'\r\n', b'\n'), err.replace(b'\r\n', b'\n')
        return r.returncode, out, err


def find_wine():
    for name in ('wine64', 'wine'):
        path = shutil.which(name)
        if path:
            return path
    if os.access('/usr/lib/wine/wine64', os.X_OK):
        return '/usr/lib/wine/wine64'
    sys.exit('compare: wine is not installed (Debian package wine64)')


def windows_path(path):
    """The same file as wine's drive Z: names it, with backslashes."""
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(text.encode('latin-1') if isinstance(text, str) else text)


ASCTIME = rb'[A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}'


def comparable(data, keep_command):
    """A text output with mosalo's run-specific header made comparable, also
    where it is echoed into brelvik's output and the listing: the time (after
    a check of its form) and the program's own name are left out, or with
    keep_command false the whole command line."""
    data = re.sub(rb'Created: ' + ASCTIME, b'Created: (time)', data)
    if keep_command:
        return re.sub(rb'Command: \S+', b'Command: (program)', data)
    return re.sub(rb'Command: [^\r\n]*', b'Command: (command line)', data)


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = []
        self.counts = {}

    def count(self, kind, n=1):
        self.counts[kind] = self.counts.get(kind, 0) + n

    def check(self, name, linux, windows, must_succeed=True):
        """linux, windows: (status, stdout, stderr, {file: bytes or None}).
        must_succeed: the Linux run has to succeed and write every file, so
        that two runs failing alike never pass for a comparison."""
        problems = []
        statuses = linux[0] if isinstance(linux[0], tuple) else (linux[0],)
        if must_succeed and (any(statuses) or None in linux[3].values()):
            problems.append('the linux run failed: status %r, missing %s'
                            % (statuses, [f for f, v in linux[3].items() if v is None]))
        for what, i in (('exit status', 0), ('standard output', 1), ('standard error', 2)):
            if linux[i] != windows[i]:
                problems.append('%s differs: linux %r, windows %r' % (what, short(linux[i]), short(windows[i])))
        for f in sorted(set(linux[3]) | set(windows[3])):
            a, b = linux[3].get(f), windows[3].get(f)
            if a != b:
                problems.append('%s differs: %s' % (f, describe(a, b)))
        if problems:
            self.failed.append((name, problems))
            print('FAIL: %s' % name)
            for p in problems:
                print('    ' + p)
        else:
            self.passed += 1
            print('ok: %s' % name)


def short(v):
    if isinstance(v, bytes):
        v = v.decode('latin-1')
    return v if not isinstance(v, str) or len(v) < 300 else v[:300] + '...'


def describe(a, b):
    if a is None or b is None:
        return 'only the %s run wrote it' % ('windows' if a is None else 'linux')
    n = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
    return 'sizes %d and %d, first difference at byte %d (%r / %r)' % (len(a), len(b), n, a[n:n + 16], b[n:n + 16])


def collect(d, names, keep_command=True):
    files = {}
    for n in names:
        p = os.path.join(d, n)
        if not os.path.exists(p):
            files[n] = None
        elif os.path.splitext(n)[1] in ('.rom', '.bmp', '.png'):
            files[n] = read(p)
        else:
            files[n] = comparable(read(p), keep_command)
    return files


def build_rom(sides, side, d, stem, flags, report_kind=None):
    """brelvik then zorvex in d; the run's statuses, messages and files."""
    s1, o1, e1 = sides.run(side, 'brelvik', flags + [stem + '.bas', stem + '.asm'], d)
    s2, o2, e2 = sides.run(side, 'zorvex', [stem + '.asm', '-o', stem + '.rom', '-l', stem + '.lst', '-s', stem + '.sym'], d)
    return ((s1, s2), o1 + o2, e1 + e2, collect(d, [stem + '.asm', stem + '.rom', stem + '.lst', stem + '.sym']))


def prepare(work, side, name, files):
    d = os.path.join(work, side, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    for src in files:
        shutil.copyfile(src, os.path.join(d, os.path.basename(src)))
    return d


def examples(sides, rep, pictures):
    sources = sorted(glob.glob(os.path.join(ROOT, 'examples', '*.bas')))
    # The examples' picture, converted as the demo converts it.
    conv = {}
    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'picture-convert', [pictures['land.bmp']])
        s, o, e = sides.run(side, 'mosalo', ['-b', '-z', 'land.bmp', 'picture.bas', 'picture'], d)
        conv[side] = (s, o, e, collect(d, ['picture.bas']))
    rep.check('mosalo -b -z landscape (examples picture)', conv['linux'], conv['windows'])
    rep.count('converter outputs')
    for src in sources + ['picture']:
        stem = os.path.splitext(os.path.basename(src))[0]
        for target, flags in TARGETS:
            results = {}
            for side in ('linux', 'windows'):
                inputs = RUNTIME + ([src] if src != 'picture' else [os.path.join(sides.work, side, 'picture-convert', 'picture.bas')])
                d = prepare(sides.work, side, '%s-%s' % (stem, target), inputs)
                results[side] = build_rom(sides, side, d, stem, flags)
            rep.check('example %s for %s' % (stem, target), results['linux'], results['windows'])
            rep.count('ROMs')


def conversions(sides, rep, pictures):
    for opts, pic, out, extra in CONVERSIONS:
        results = {}
        for side in ('linux', 'windows'):
            d = prepare(sides.work, side, 'convert-' + os.path.splitext(out)[0], [pictures[pic]])
            s, o, e = sides.run(side, 'mosalo', opts + [pic, out, 'pic'], d)
            results[side] = (s, o, e, collect(d, [out] + extra))
        rep.check('mosalo %s %s' % (' '.join(opts), pic), results['linux'], results['windows'])
        rep.count('converter outputs', 1 + len(extra))


def bad_inputs(sides, rep, pictures):
    write(os.path.join(sides.work, 'fixtures', 'bad.bas'), BAD_BASIC)
    write(os.path.join(sides.work, 'fixtures', 'bad.asm'), BAD_ASM)
    write(os.path.join(sides.work, 'fixtures', 'text.bmp'), 'BM this is no picture\n')
    trunc = read(pictures['land.bmp'])
    write(os.path.join(sides.work, 'fixtures', 'short.bmp'), trunc[:len(trunc) // 2])
    f = lambda n: os.path.join(sides.work, 'fixtures', n)  # noqa: E731
    # name, tool, arguments, files in its directory, files it may write, Linux status.
    cases = [
        ('brelvik syntax errors', 'brelvik', ['bad.bas', 'bad.asm'], [f('bad.bas')] + RUNTIME, ['bad.asm'], 1),
        ('brelvik missing source', 'brelvik', ['--msx', 'none.bas', 'none.asm'], RUNTIME, ['none.asm'], 2),
        ('brelvik usage', 'brelvik', [], [], [], 1),
        ('zorvex assembler errors', 'zorvex', ['bad.asm', '-o', 'bad.rom', '-l', 'bad.lst'], [f('bad.asm')], ['bad.rom', 'bad.lst'], 1),
        ('zorvex missing source', 'zorvex', ['none.asm', '-o', 'none.rom'], [], ['none.rom'], 1),
        ('mosalo text as BMP', 'mosalo', ['text.bmp', 'text.asm'], [f('text.bmp')], ['text.asm'], 3),
        ('mosalo truncated BMP', 'mosalo', ['-b', 'short.bmp', 'short.bas'], [f('short.bmp')], ['short.bas'], 3),
        ('mosalo truncated PNG', 'mosalo', ['short.png', 'short.asm'], [pictures['short.png']], ['short.asm'], 3),
        ('mosalo PNG with a bad checksum', 'mosalo', ['-b', 'badcrc.png', 'badcrc.bas'], [pictures['badcrc.png']], ['badcrc.bas'], 3),
        ('mosalo missing picture', 'mosalo', ['none.bmp', 'none.asm'], [], ['none.asm'], 2),
        ('mosalo usage', 'mosalo', [], [], [], 0),
    ]
    for name, tool, args, inputs, outputs, status in cases:
        results = {}
        for side in ('linux', 'windows'):
            d = prepare(sides.work, side, 'bad-' + name.replace(' ', '-'), inputs)
            s, o, e = sides.run(side, tool, args, d)
            results[side] = (s, o, e, collect(d, outputs))
        # The case means something only while Linux still rejects the input as it did.
        if results['linux'][0] != status:
            rep.failed.append((name, ['linux exit status %d, expected %d' % (results['linux'][0], status)]))
            print('FAIL: %s: linux exit status %d, expected %d' % (name, results['linux'][0], status))
            continue
        rep.check(name, results['linux'], results['windows'], must_succeed=False)
        rep.count('bad inputs')


def crlf_sources(sides, rep):
    hello = read(os.path.join(ROOT, 'examples', 'hello.bas')).replace(b'\r\n', b'\n').replace(b'\n', b'\r\n')
    write(os.path.join(sides.work, 'fixtures', 'crlf', 'crlf.bas'), hello)
    write(os.path.join(sides.work, 'fixtures', 'crlf', 'ctrlz.asm'), CRLF_ASM)
    results = {}
    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'crlf', RUNTIME + [os.path.join(sides.work, 'fixtures', 'crlf', n) for n in ('crlf.bas', 'ctrlz.asm')])
        r = build_rom(sides, side, d, 'crlf', ['--sg1000'])
        s, o, e = sides.run(side, 'zorvex', ['ctrlz.asm', '-o', 'ctrlz.rom', '-l', 'ctrlz.lst'], d)
        results[side] = (r[0] + (s,), r[1] + o, r[2] + e, dict(r[3], **collect(d, ['ctrlz.rom', 'ctrlz.lst'])))
    rep.check('sources with CRLF line ends (and a Ctrl-Z in a comment)', results['linux'], results['windows'])
    rep.count('ROMs', 2)


def windows_paths(sides, rep, pictures):
    """Drive-letter paths with backslashes on the Windows side; the Linux side
    builds the same files with its own paths. Only the products are compared:
    the echoed INCLUDE lines and mosalo's command header differ by nature."""
    part = '\tPRINT AT 64, "FROM A SUB FOLDER"\n\tINCLUDE "%s"\n'
    deeper = '\tPRINT AT 96, "AND DEEPER"\n'
    results = {}
    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'paths', RUNTIME + [pictures['sheet.bmp']])
        sep = '\\' if side == 'windows' else '/'
        # INCLUDE names are relative to the current directory, or absolute.
        deep_name = windows_path(os.path.join(d, 'sub', 'deep', 'more.bas')) if side == 'windows' else 'sub/deep/more.bas'
        write(os.path.join(d, 'main.bas'), '\tCLS\n\tINCLUDE "sub%spart.bas"\nloop:\tWAIT\n\tGOTO loop\n' % sep)
        write(os.path.join(d, 'sub', 'part.bas'), part % deep_name)
        write(os.path.join(d, 'sub', 'deep', 'more.bas'), deeper)
        write(os.path.join(d, 'sub', 'data.bin'), bytes(range(256)))
        # defs.asm includes a file beside itself; -I names a folder for the last one.
        write(os.path.join(d, 'sub', 'defs.asm'), 'VALUE:\tEQU 42\n\tINCLUDE "more.asm"\n')
        write(os.path.join(d, 'sub', 'more.asm'), 'MORE:\tEQU 7\n\tINCLUDE "extra.asm"\n')
        write(os.path.join(d, 'incdir', 'extra.asm'), 'EXTRA:\tEQU 9\n')
        # In an INCBIN name a backslash makes the next character literal: doubled it is one.
        write(os.path.join(d, 'lib.asm'), '\tORG $8000\n\tINCLUDE "sub%sdefs.asm"\n\tLD A,VALUE+MORE+EXTRA\n\tINCBIN "sub%sdata.bin",16,32\n'
              % (sep, sep * 2 if side == 'windows' else sep))
        out = os.path.join(d, 'out')
        os.makedirs(out)
        p = windows_path if side == 'windows' else (lambda x: x)
        st, msgs = [], b''
        # Twice: the second run replaces the outputs of the first.
        for tool, args in 2 * (
                ('brelvik', ['--msx', p(os.path.join(d, 'main.bas')), p(os.path.join(out, 'main.asm'))]),
                ('zorvex', [p(os.path.join(out, 'main.asm')), '-o', p(os.path.join(out, 'main.rom')), '-l', p(os.path.join(out, 'main.lst'))]),
                ('zorvex', [p(os.path.join(d, 'lib.asm')), '-o', p(os.path.join(out, 'lib.rom')), '-I', p(os.path.join(d, 'incdir'))]),
                ('mosalo', ['-s', '-o', p(os.path.join(out, 'sheet.bmp')), p(os.path.join(d, 'sheet.bmp')), p(os.path.join(out, 'sheet.asm'))])):
            s, o, e = sides.run(side, tool, args, d)
            st.append(s)
            msgs += e.replace(os.path.abspath(d).encode(), b'DIR')
        results[side] = (tuple(st), b'', b'', dict(collect(out, ['main.rom', 'lib.rom', 'sheet.bmp']),
                                                    **collect(out, ['sheet.asm'], keep_command=False)))
        if any(st):
            print('    %s messages: %s' % (side, short(msgs)))
    rep.check('Windows paths: Z:\\ and backslashes in arguments, -I, INCLUDE and INCBIN; outputs replaced', results['linux'], results['windows'])
    rep.count('ROMs', 2)
    rep.count('converter outputs', 2)


def build_driver(sides, rep):
    """brelvik-build: every output for the four machines, a build with Windows
    paths, and a failing build."""
    outputs = ('rom', 'lst', 'sym', 'map', 'tcl')
    source = os.path.join(ROOT, 'examples', 'data.bas')
    results = {}
    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'driver-all', [source])
        s, o, e = sides.run(side, 'brelvik-build', ['--all', 'data.bas'], d)
        names = ['data-%s.%s' % (m, x) for m, _ in TARGETS for x in outputs]
        results[side] = (s, o, e, collect(d, names))
    rep.check('brelvik-build --all (ROM, listing, symbols, line map, openMSX script)', results['linux'], results['windows'])
    rep.count('ROMs', 4)

    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'driver-paths', [])
        sep = '\\' if side == 'windows' else '/'
        write(os.path.join(d, 'game.bas'), '\tCLS\n\tINCLUDE "src%spart.bas"\nloop:\tWAIT\n\tGOTO loop\n' % sep)
        write(os.path.join(d, 'src', 'part.bas'), '\tPRINT AT 66, "PART"\n')
        os.makedirs(os.path.join(d, 'out'))
        p = windows_path if side == 'windows' else (lambda x: x)
        s, o, e = sides.run(side, 'brelvik-build', ['--sgm', '-o', p(os.path.join(d, 'out', 'game.rom')), p(os.path.join(d, 'game.bas'))], d)
        results[side] = (s, b'', b'', collect(os.path.join(d, 'out'), ['game.rom']))
    rep.check('brelvik-build with Windows paths', results['linux'], results['windows'])
    rep.count('ROMs')

    for side in ('linux', 'windows'):
        d = prepare(sides.work, side, 'driver-bad', [])
        write(os.path.join(d, 'bad.bas'), BAD_BASIC)
        s, o, e = sides.run(side, 'brelvik-build', ['--msx', 'bad.bas'], d)
        results[side] = (s, o, e, collect(d, ['bad.' + x for x in outputs]))
    if results['linux'][0] != 1:
        rep.failed.append(('brelvik-build syntax errors', ['linux exit status %d, expected 1' % results['linux'][0]]))
        print('FAIL: brelvik-build syntax errors: linux exit status %d, expected 1' % results['linux'][0])
    else:
        rep.check('brelvik-build syntax errors', results['linux'], results['windows'], must_succeed=False)
        rep.count('bad inputs')


def unpacked_zip(sides, rep, zip_path):
    """The unpacked zip's programs, found through PATH, build a ROM in a
    directory without runtime files: brelvik.exe finds them beside itself."""
    d = os.path.join(sides.work, 'zip')
    shutil.rmtree(d, ignore_errors=True)
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(d)
    tops = os.listdir(d)
    top = os.path.join(d, tops[0]) if len(tops) == 1 else d
    wanted = ['brelvik.exe', 'zorvex.exe', 'mosalo.exe', 'LICENSE', 'README.md', 'runtime/brelvik_prologue.asm',
              'runtime/brelvik_epilogue.asm', 'docs/index.md', 'docs/basic.md', 'examples/hello.bas']
    driver = os.path.exists(os.path.join(sides.bins['linux'], 'brelvik-build'))
    if driver:
        wanted += ['brelvik-build.exe', 'examples/game/game.bas']
    missing = [w for w in wanted if not os.path.exists(os.path.join(top, w))]
    results = {}
    for side in ('linux', 'windows'):
        w = os.path.join(sides.work, side, 'zip-build')
        shutil.rmtree(w, ignore_errors=True)
        os.makedirs(w)
        shutil.copyfile(os.path.join(ROOT, 'examples', 'hello.bas'), os.path.join(w, 'hello.bas'))
        if side == 'linux':
            results[side] = build_rom(sides, side, w, 'hello', ['--msx'])
        else:
            # As a user who put the unpacked folder on PATH types the commands.
            folder = windows_path(top)
            s1, o1, e1 = sides.run(side, 'brelvik', ['--msx', 'hello.bas', 'hello.asm'], w, search_path=folder)
            s2, o2, e2 = sides.run(side, 'zorvex', ['hello.asm', '-o', 'hello.rom', '-l', 'hello.lst', '-s', 'hello.sym'], w,
                                   search_path=folder)
            results[side] = ((s1, s2), o1 + o2, e1 + e2, collect(w, ['hello.asm', 'hello.rom', 'hello.lst', 'hello.sym']))
        if driver:
            # The driver runs the brelvik and zorvex beside it.
            args = ['--sgm', '-o', 'driven.rom', 'hello.bas']
            if side == 'linux':
                r = sides.run(side, 'brelvik-build', args, w)
            else:
                r = sides.run(side, 'brelvik-build', args, w, search_path=folder)
            names = ['driven.' + x for x in ('rom', 'lst', 'sym', 'map', 'tcl')]
            results[side] = (results[side][0] + (r[0],), results[side][1] + r[1], results[side][2] + r[2],
                             dict(results[side][3], **collect(w, names)))
    if missing:
        rep.failed.append(('Windows zip layout', ['missing: ' + ', '.join(missing)]))
        print('FAIL: Windows zip layout: missing %s' % ', '.join(missing))
    else:
        rep.passed += 1
        print('ok: Windows zip layout')
    rep.check('ROMs built by the unpacked zip through PATH (runtime found beside brelvik.exe)', results['linux'], results['windows'])
    rep.count('ROMs', 2 if driver else 1)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--linux-bin', required=True)
    p.add_argument('--windows-bin', required=True)
    p.add_argument('--work', required=True)
    p.add_argument('--zip')
    a = p.parse_args()
    work = os.path.abspath(a.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    sides = Sides(os.path.abspath(a.linux_bin), os.path.abspath(a.windows_bin), work)
    driver = ['brelvik-build'] if os.path.exists(os.path.join(sides.bins['linux'], 'brelvik-build')) else []
    for tool in ['brelvik', 'zorvex', 'mosalo'] + driver:
        for path in (os.path.join(sides.bins['linux'], tool), os.path.join(sides.bins['windows'], tool + '.exe')):
            if not os.path.exists(path):
                sys.exit('compare: %s is missing' % path)
    pictures = {}
    fixtures = os.path.join(work, 'fixtures')
    os.makedirs(fixtures)
    for name, args in PICTURES.items():
        path = os.path.join(fixtures, name)
        if args is None:
            subprocess.check_call([sys.executable, os.path.join(ROOT, 'examples', 'make_picture.py'), path])
        else:
            subprocess.check_call([sys.executable, MKBMP, path] + args)
        pictures[name] = path
    for name, (bmp, args) in PNGS.items():
        path = os.path.join(fixtures, name)
        subprocess.check_call([sys.executable, MKPNG, pictures[bmp], path] + args)
        pictures[name] = path

    rep = Report()
    try:
        examples(sides, rep, pictures)
        conversions(sides, rep, pictures)
        bad_inputs(sides, rep, pictures)
        crlf_sources(sides, rep)
        windows_paths(sides, rep, pictures)
        if os.path.exists(os.path.join(sides.bins['linux'], 'brelvik-build')):
            build_driver(sides, rep)
        if a.zip:
            unpacked_zip(sides, rep, a.zip)
    finally:
        sides.close()
    print('compared %s' % ', '.join('%d %s' % (n, k) for k, n in sorted(rep.counts.items())))
    print('%d passed, %d failed' % (rep.passed, len(rep.failed)))
    return 1 if rep.failed else 0


if __name__ == '__main__':
    sys.exit(main())
