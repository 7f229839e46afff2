#!/usr/bin/env python3
"""brelvik-build --run in openMSX headless: on every machine a breakpoint on
a BASIC line inside a loop stops there, twice, with the variables read
through the symbols; in switched banks the breakpoint holds only in its own
bank; and where openMSX has no ColecoVision BIOS the driver says which file
to put where.

    driver_run.py --bin BUILD/bin [-j N]
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openmsx_run  # noqa: E402

LOOP = '''\tCLS
\tx = 5
\t#score = 100
loop:
\tx = x + 1
\t#score = #score + 10
\tPRINT AT 0, x
\tWAIT
\tGOTO loop
'''
LOOP_LINE = 6   # #score = #score + 10: x is one ahead of the count of passes

# Two procedures in banks 2 and 3, both at the start of the window: the
# breakpoint on the bank 3 line must not stop in bank 2.
BANKED = '''\tBANK ROM 128
\tx = 0
\t#score = 0
main:
\tBANK SELECT 2
\tGOSUB work2
\tBANK SELECT 3
\tGOSUB work3
\tWAIT
\tGOTO main
\tBANK 2
work2:\tPROCEDURE
\tx = x + 1
\tEND
\tBANK 3
work3:\tPROCEDURE
\tx = x + 10
\tEND
\tBANK 7
'''
BANK2_LINE, BANK3_LINE = 13, 17

# Stops twice on the line, writes where it was and the values, and quits.
CHECK = '''set throttle off
set ::stops {}
proc stopped {} {
    lappend ::stops "[bas_where] [bas_peek x] [bas_peek #score] [peek %(x)s]"
    if {[llength $::stops] < 2} {
        after break stopped
        debug cont
        return
    }
    set f [open {%(result)s} w]
    puts $f [join $::stops \\n]
    close $f
    exit 0
}
bas_break %(file)s %(line)d
after break stopped
after time 30 { exit 4 }
'''

MACHINES = [('coleco', 'Brelvik_ColecoVision'), ('sgm', 'Brelvik_ColecoVision_SGM'),
            ('sg1000', None), ('msx', None)]


def read_symbols(path):
    symbols = {}
    with open(path) as f:
        for line in f:
            m = re.match(r'(\S+): EQU \$([0-9A-Fa-f]+)$', line.strip())
            if m:
                symbols[m.group(1)] = int(m.group(2), 16)
    return symbols


def map_lines(path):
    lines = {}
    with open(path) as f:
        for text in f:
            part = text.split()
            if part and part[0] == 'LINE':
                lines[int(part[2])] = int(part[3].lstrip('$'), 16)
    return lines


def breakpoint_run(tools, env, work, target, machine, source, text, line, expected):
    """Builds, reads the symbols, then --run with a script that stops on the
    line twice; returns a list of problems."""
    os.makedirs(work)
    with open(os.path.join(work, source), 'w') as f:
        f.write(text)
    stem = os.path.splitext(source)[0]
    build = [tools, '--' + target, source]
    r = subprocess.run(build, cwd=work, env=env, capture_output=True, text=True)
    if r.returncode != 0:
        return ['build failed (status %d): %s' % (r.returncode, r.stderr.strip())]
    symbols = read_symbols(os.path.join(work, stem + '.sym'))
    result = os.path.join(work, 'result.txt')
    with open(os.path.join(work, 'check.tcl'), 'w') as f:
        f.write(CHECK % {'x': hex(symbols['BRV_X']), 'result': result, 'file': source, 'line': line})
    run = build + ['--run', '--script', 'check.tcl'] + (['--machine', machine] if machine else [])
    try:
        r = subprocess.run(run, cwd=work, env=env, capture_output=True, text=True, timeout=120,
                           stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return ['--run did not end within 120 s']
    if r.returncode != 0 or not os.path.exists(result):
        return ['--run status %d: %s' % (r.returncode, r.stderr.strip()[-1500:])]
    with open(result) as f:
        seen = f.read().split('\n')[:2]
    return [] if seen == expected else ['stops %r, expected %r' % (seen, expected)]


def loop_case(tools, env, scratch, target, machine):
    # x is 6 and #score 100 at the first stop; one pass later 7 and 110.
    expected = ['loop.bas:%d %d %d %d' % (LOOP_LINE, x, score, x) for x, score in ((6, 100), (7, 110))]
    return breakpoint_run(tools, env, os.path.join(scratch, 'loop-' + target), target, machine,
                          'loop.bas', LOOP, LOOP_LINE, expected)


def banked_case(tools, env, scratch, target, machine):
    work = os.path.join(scratch, 'banked-' + target)
    # At the first stop in bank 3 the bank 2 procedure has run once (x = 1);
    # one pass later x = 1 + 10 + 1.
    expected = ['banked.bas:%d %d 0 %d' % (BANK3_LINE, x, x) for x in (1, 12)]
    problems = breakpoint_run(tools, env, work, target, machine, 'banked.bas', BANKED, BANK3_LINE, expected)
    if not problems:
        lines = map_lines(os.path.join(work, 'banked.map'))
        if lines.get(BANK2_LINE) != lines.get(BANK3_LINE):
            problems.append('the two bank lines do not share an address: %r' % lines)
    return problems


def bios_case(tools, scratch):
    """No BIOS in openMSX's user directory: the driver names the file and
    the folder."""
    work = os.path.join(scratch, 'bios')
    os.makedirs(work)
    with open(os.path.join(work, 'loop.bas'), 'w') as f:
        f.write(LOOP)
    home = os.path.join(scratch, 'empty-home')
    env = dict(os.environ, OPENMSX_HOME=home, OPENMSX_USER_DATA=os.path.join(home, 'share'),
               SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    r = subprocess.run([tools, '--coleco', '--run', 'loop.bas'], cwd=work, env=env,
                       capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL)
    want = ('brelvik-build: openMSX has no ColecoVision BIOS: put the 8 KB BIOS ROM file COLECO.ROM '
            '(sha1 45bedc4cbdeac66c7df59e9e599195c778d86a92) into %s; openMSX finds it there by '
            'its sha1, under any file name' % os.path.join(home, 'share', 'systemroms'))
    problems = []
    if r.returncode != 3:
        problems.append('status %d, not 3' % r.returncode)
    if want not in r.stderr.splitlines():
        problems.append('no BIOS hint in:\n' + r.stderr.strip()[-1500:])
    return problems


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--bin', required=True)
    p.add_argument('-j', '--jobs', type=int, default=2)
    a = p.parse_args()
    if shutil.which('openmsx') is None:
        print('openmsx is not installed (Debian packages openmsx and cbios)', file=sys.stderr)
        return 1
    bin_dir = os.path.abspath(a.bin)
    tools = os.path.join(bin_dir, 'brelvik-build')
    scratch = tempfile.mkdtemp(prefix='driver-run-')
    try:
        bios = os.path.join(scratch, 'COLECO.ROM')
        error = openmsx_run.build_bios(os.path.join(bin_dir, 'zorvex'), bios)
        if error:
            print(error)
            return 1
        home = openmsx_run.make_user_dir(bios, scratch)
        env = dict(os.environ, OPENMSX_HOME=home, OPENMSX_USER_DATA=os.path.join(home, 'share'),
                   SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
        jobs = [('loop on ' + t, loop_case, (tools, env, scratch, t, m)) for t, m in MACHINES]
        jobs += [('banked on ' + t, banked_case, (tools, env, scratch, t, m))
                 for t, m in MACHINES if t != 'sg1000']
        jobs.append(('BIOS hint', bios_case, (tools, scratch)))
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            futures = [(name, pool.submit(f, *args)) for name, f, args in jobs]
            for name, future in futures:
                problems = future.result()
                print('%-4s %s' % ('FAIL' if problems else 'PASS', name))
                for m in problems:
                    print('     ' + m.replace('\n', '\n     '))
                failed += bool(problems)
        print('%d of %d runs failed' % (failed, len(jobs)))
        return 1 if failed else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
