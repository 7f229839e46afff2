#!/usr/bin/env python3
"""ROM tests: builds each case for each machine, runs it in openMSX and
checks what it left in VRAM, RAM, VDP and sound-chip registers.

    romtest.py --bin BUILD/bin [--runtime DIR] [-j N] [--machines a,b] [--keep DIR] case...

A case is a BASIC program (.bas) or an assembly body (.asm) with directive
lines ('! in BASIC, ;! in assembly); README.md describes them.
"""

import argparse
import ast
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openmsx_run  # noqa: E402
from openmsx_run import MACHINES, ALL_MACHINES, BANKED_SIZE  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Controllers as a test names them: bits of joy1_data and the hardware
# inputs that produce them on each machine.
JOY_BITS = {'up': 1, 'right': 2, 'down': 4, 'left': 8, 'fire': 64, 'fire2': 128}
# MSX keyboard: row, mask.
MSX_KEYS = {'up': (8, 0x20), 'right': (8, 0x80), 'down': (8, 0x40), 'left': (8, 0x10),
            'fire': (8, 0x01), 'fire2': (6, 0x04)}
for _d in range(10):
    MSX_KEYS[str(_d)] = (0, 1 << _d) if _d < 8 else (1, 1 << (_d - 8))
# ColecoVision joystick mode (port $FC, active low).
COLECO_JOY = {'up': 0x01, 'right': 0x02, 'down': 0x04, 'left': 0x08, 'fire': 0x40}
# ColecoVision keypad mode: key code in bits 3-0, right fire clears bit 6.
COLECO_KEYPAD = {'0': 0xA, '1': 0xD, '2': 0x7, '3': 0xC, '4': 0x2, '5': 0x3, '6': 0xE,
                 '7': 0x5, '8': 0x1, '9': 0xB, '*': 0x9, '#': 0x6}
# SG-1000 port $DC, active low.
SG_JOY = {'up': 0x01, 'down': 0x02, 'left': 0x04, 'right': 0x08, 'fire': 0x10, 'fire2': 0x20}
# SG-1000 controller 2: port and bit.
SG_JOY2 = {'up': (0xDC, 0x40), 'down': (0xDC, 0x80), 'left': (0xDD, 0x01), 'right': (0xDD, 0x02),
           'fire': (0xDD, 0x04), 'fire2': (0xDD, 0x08)}
# MSX joystick ports through PSG register 14, active low.
MSX_STICK = {'up': 0x01, 'down': 0x02, 'left': 0x04, 'right': 0x08, 'fire': 0x10, 'fire2': 0x20}


# Appended to the prologue: the first line of the program proper, where the
# clock of a case starts (the runtime's start-up takes its own time).
START_LABEL = 'romtest_program_start'


class CaseError(Exception):
    pass


class Check:
    def __init__(self, expr, line):
        self.expr = expr
        self.line = line
        try:
            self.tree = ast.parse(expr, mode='eval')
        except SyntaxError as e:
            raise CaseError('line %d: bad expression %r: %s' % (line, expr, e))


class Case:
    """A parsed case file."""

    def __init__(self, path, need_checks=True):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.kind = 'asm' if path.endswith('.asm') else 'bas'
        self.machines = list(ALL_MACHINES)
        self.times = []          # snapshot times, seconds after the start
        self.checks = []         # (snapshot index, Check)
        self.rom_checks = []     # Checks on the image alone
        self.python = []         # code run before the checks
        self.holds = []          # (input name, t1, t2)
        self.equates = {}
        self.hook = None
        self.raw = False
        self.must_trip = False
        self.gap_must_trip = False
        self.screenshot = None
        self.mosalo = []         # converter runs before the build
        self.code = []
        self.ram = []
        prefix = ";!" if self.kind == 'asm' else "'!"
        with open(path, encoding='latin-1') as f:
            lines = f.read().splitlines()
        in_ram = False
        for number, text in enumerate(lines, 1):
            stripped = text.strip()
            if stripped.startswith(prefix):
                self.directive(stripped[2:].strip(), number)
                if stripped[2:].strip() == 'ram':
                    in_ram = True
                continue
            (self.ram if in_ram else self.code).append(text)
        if need_checks and not (self.checks or self.rom_checks or self.must_trip or self.gap_must_trip):
            raise CaseError('%s: no checks' % path)

    def directive(self, text, number):
        word, _, rest = text.partition(' ')
        rest = rest.strip()
        if word == 'machines:':
            names = rest.split()
            bad = [n for n in names if n not in MACHINES]
            if bad:
                raise CaseError('line %d: unknown machine %s' % (number, ' '.join(bad)))
            self.machines = names
        elif word == 'at':
            self.times.append(float(rest))
        elif word == 'expect':
            if not self.times:
                self.times.append(1.0)
            self.checks.append((len(self.times) - 1, Check(rest, number)))
        elif word == 'rom':
            self.rom_checks.append(Check(rest, number))
        elif word == 'py':
            self.python.append(rest)
        elif word == 'hold':
            parts = rest.split()
            if len(parts) != 3:
                raise CaseError('line %d: hold INPUT FROM UNTIL' % number)
            self.holds.append((parts[0], float(parts[1]), float(parts[2])))
        elif word == 'equ':
            name, _, value = rest.partition('=')
            self.equates[name.strip()] = value.strip()
        elif word == 'hook':
            self.hook = rest
        elif word == 'raw':
            self.raw = True
        elif word == 'ram':
            pass
        elif word == 'vram-timing:' and rest == 'must-trip':
            self.must_trip = True
        elif word == 'vram-gap:' and rest == 'must-trip':
            self.gap_must_trip = True
        elif word == 'mosalo':
            self.mosalo.append(rest.split())
        elif word == 'screenshot':
            self.screenshot = float(rest)
        else:
            raise CaseError('line %d: unknown directive %r' % (number, text))


# ---------------------------------------------------------------- building

def equates_for(machine, case):
    values = {
        'COLECO': int(machine.coleco), 'SG1000': int(machine.name == 'sg1000'),
        'MSX': int(machine.msx), 'SGM': int(machine.name == 'sgm'),
        'BRELVIK_MUSIC_PLAYER': 0, 'BRELVIK_COMPRESSION': 0, 'BRELVIK_BANK_SWITCHING': 0,
    }
    values.update(case.equates)
    return ''.join('%s:\tequ %s\n' % item for item in values.items())


def assemble_body(case, machine, runtime):
    """Prologue, body and epilogue as brelvik would put them together."""
    out = [equates_for(machine, case)]
    if case.raw:
        return out[0] + '\n'.join(case.code) + '\n'
    with open(os.path.join(runtime, 'brelvik_prologue.asm'), encoding='latin-1') as f:
        for line in f:
            if line.lstrip().startswith(";BRELVIK MARK DON'T CHANGE"):
                if case.hook:
                    out.append('\tCALL %s\n' % case.hook)
                continue
            out.append(line)
    out.append(START_LABEL + ':\n')
    out.append('\n'.join(case.code) + '\n')
    with open(os.path.join(runtime, 'brelvik_epilogue.asm'), encoding='latin-1') as f:
        out.append(f.read())
    out.append('\n'.join(case.ram) + '\n')
    return ''.join(out)


def build(case, machine, tools, work):
    """Returns (image bytes, labels) or raises CaseError with the tool output."""
    asm = os.path.join(work, 'program.asm')
    for args in case.mosalo:
        for a in args:
            src = os.path.join(os.path.dirname(case.path), a)
            if not a.startswith('-') and os.path.isfile(src):
                os.makedirs(os.path.dirname(os.path.join(work, a)), exist_ok=True)
                shutil.copyfile(src, os.path.join(work, a))
        r = subprocess.run([tools.mosalo] + args, cwd=work, capture_output=True, text=True)
        if r.returncode != 0:
            raise CaseError('mosalo %s failed (status %d):\n%s' % (' '.join(args), r.returncode, r.stderr[-2000:]))
    # Files the case includes are found beside it.
    for extra in re.findall(r'(?im)^\s*(?:INCLUDE|INCBIN)\s+"([^"]+)"', '\n'.join(case.code)):
        if not os.path.exists(os.path.join(os.path.dirname(case.path), extra)):
            continue    # made by a mosalo directive
        dst = os.path.join(work, extra)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(os.path.join(os.path.dirname(case.path), extra), dst)
    if case.kind == 'bas':
        for name in ('brelvik_prologue.asm', 'brelvik_epilogue.asm'):
            shutil.copyfile(os.path.join(tools.runtime, name), os.path.join(work, name))
        with open(os.path.join(work, 'brelvik_prologue.asm'), 'a') as f:
            f.write('\n' + START_LABEL + ':\n')
        shutil.copyfile(case.path, os.path.join(work, 'program.bas'))
        args = [tools.brelvik] + ([machine.flag] if machine.flag else []) + ['program.bas', 'program.asm']
        r = subprocess.run(args, cwd=work, capture_output=True, text=True)
        if r.returncode != 0:
            raise CaseError('brelvik failed (status %d):\n%s' % (r.returncode, r.stderr))
    else:
        with open(asm, 'w', encoding='latin-1') as f:
            f.write(assemble_body(case, machine, tools.runtime))
    r = subprocess.run([tools.zorvex, 'program.asm', '-o', 'program.rom', '-l', 'program.lst'],
                       cwd=work, capture_output=True, text=True)
    if r.returncode != 0 or not os.path.exists(os.path.join(work, 'program.rom')):
        raise CaseError('zorvex failed (status %d):\n%s' % (r.returncode, r.stderr[-3000:]))
    with open(os.path.join(work, 'program.rom'), 'rb') as f:
        image = f.read()
    return image, read_labels(os.path.join(work, 'program.lst'))


def read_labels(listing):
    labels = {}
    with open(listing, encoding='latin-1') as f:
        lines = f.read().splitlines()
    try:
        start = next(i for i, l in enumerate(lines) if l.startswith('LABEL ') and 'VALUE/ADDRESS' in l)
    except StopIteration:
        return labels
    for line in lines[start + 1:]:
        parts = line.split()
        if len(parts) == 2:
            labels[parts[0].upper()] = int(parts[1], 16) & 0xFFFFFFFF
    return labels


# ---------------------------------------------------------------- checking

class Snapshot:
    """What a check sees of the machine at one moment."""

    def __init__(self, sections, labels):
        self.s = sections
        self.labels = labels

    def addr(self, where):
        if isinstance(where, str):
            key = where.upper()
            for name in (key, 'BRV_' + key):
                if name in self.labels:
                    return self.labels[name]
            raise KeyError('no label %s' % where)
        return where

    def mem(self, where, n):
        a = self.addr(where)
        return bytes(self.s['memory'][(a + i) & 0xFFFF] for i in range(n))

    def peek(self, where):
        return self.mem(where, 1)[0]

    def peek16(self, where):
        b = self.mem(where, 2)
        return b[0] | b[1] << 8

    def var(self, name):
        """A BASIC variable: #NAME is 16-bit, any other name 8-bit."""
        return self.peek16(name) if name.startswith('#') else self.peek(name)

    def array(self, name, n):
        a = self.labels['ARRAY_' + name.upper()]
        if name.startswith('#'):
            return [self.peek16(a + 2 * i) for i in range(n)]
        return list(self.mem(a, n))

    def vram(self, a, n):
        return bytes(self.s['vram'][(a + i) & 0x3FFF] for i in range(n))

    def vpeek(self, a):
        return self.s['vram'][a & 0x3FFF]

    def name(self, pos, n):
        return self.vram(0x1800 + pos, n).decode('latin-1')

    def line(self, row):
        """One row of the name table as text, trailing blanks removed."""
        return self.name(row * 32, 32).rstrip(' ')

    def screen(self):
        return [self.line(r) for r in range(24)]

    def sprite(self, i):
        return tuple(self.vram(0x1B00 + 4 * i, 4))

    def vdpreg(self, r):
        return self.s['vdpregs'][r]

    def vdpstatus(self):
        return self.s['vdpstatus'][0]

    def psg(self, r):
        if 'psg' not in self.s:
            raise KeyError('this machine has no AY-3-8910')
        return self.s['psg'][r]

    def sn(self, r):
        if 'sn' not in self.s:
            raise KeyError('this machine has no SN76489')
        return self.s['sn'][r]

    def sn_period(self, ch):
        """Tone period of SN76489 channel 0-2."""
        return self.sn(3 * ch) | self.sn(3 * ch + 1) << 4

    def sn_volume(self, ch):
        """Attenuation of SN76489 channel 0-2, or 3 for noise (15 = off)."""
        return self.sn(10) if ch == 3 else self.sn(3 * ch + 2)

    def sn_noise(self):
        return self.sn(9)

    def ay_period(self, ch):
        return self.psg(2 * ch) | (self.psg(2 * ch + 1) & 15) << 8

    def reg(self, name):
        order = ['A', 'F', 'B', 'C', 'D', 'E', 'H', 'L', "A'", "F'", "B'", "C'", "D'", "E'",
                 "H'", "L'", 'IXH', 'IXL', 'IYH', 'IYL', 'PCH', 'PCL', 'SPH', 'SPL']
        c = self.s['cpu']
        pairs = {'BC': 2, 'DE': 4, 'HL': 6, 'IX': 16, 'IY': 18, 'PC': 20, 'SP': 22}
        if name.upper() in pairs:
            i = pairs[name.upper()]
            return c[i] << 8 | c[i + 1]
        return c[order.index(name.upper())]

    @property
    def fast(self):
        return int(self.s['fast'])

    @property
    def time(self):
        return float(self.s['time'])


def data_block(path, label):
    """The bytes of the DATA BYTE (or db) lines under label in a source file."""
    out = bytearray()
    inside = False
    with open(path, encoding='latin-1') as f:
        for line in f:
            text = line.strip()
            if text.rstrip(':').upper() == label.upper() and text.endswith(':'):
                inside = True
                continue
            if not inside:
                continue
            m = re.match(r'(?i)(DATA BYTE|db)\s+(.*)', text)
            if not m:
                if text:
                    break
                continue
            out += bytes(int(v.strip().lstrip('$'), 16) for v in m.group(2).split(','))
    return bytes(out)


def environment(machine, image, labels, snapshots, case, work=None):
    env = {
        'data': lambda path, label: data_block(os.path.join(work, path), label),
        'machine': machine.name, 'hz': machine.hz, 'ntsc': int(machine.hz == 60),
        'coleco': machine.coleco, 'msx': machine.msx, 'sg1000': machine.name == 'sg1000',
        'sgm': machine.name == 'sgm',
        'has_sn': machine.name != 'msx' and machine.name != 'msxjp',
        'has_ay': machine.msx or machine.name == 'sgm',
        'rom': lambda off, n=1: image[off] if n == 1 else image[off:off + n],
        'rom_size': len(image),
        'image': image,
        'label': lambda name: labels[name.upper()],
        'labels': labels,
        'snap': lambda i: snapshots[i],
    }
    for code in case.python:
        exec(code, env)
    return env


def evaluate(check, env, snapshot):
    """Returns None when the check holds, else a message with the values."""
    local = dict(env)
    if snapshot is not None:
        for name in ('mem', 'peek', 'peek16', 'var', 'array', 'vram', 'vpeek', 'name', 'line',
                     'screen', 'sprite', 'vdpreg', 'vdpstatus', 'psg', 'sn', 'reg',
                     'sn_period', 'sn_volume', 'sn_noise', 'ay_period'):
            local[name] = getattr(snapshot, name)
        local['fast'] = snapshot.fast
        local['now'] = snapshot.time

    def value(node):
        return eval(compile(ast.Expression(node), check.expr, 'eval'), local)

    def explain(node):
        """The part of a false expression that is false, with its values."""
        if isinstance(node, ast.BoolOp) and isinstance(node.op, ast.And):
            for part in node.values:
                if not value(part):
                    return explain(part)
        if isinstance(node, ast.Compare):
            shown = []
            for part in [node.left] + node.comparators:
                try:
                    shown.append(repr(value(part)))
                except Exception:
                    shown.append('?')
            return ' (%s: %s)' % (ast.get_source_segment(check.expr, node), ', '.join(shown))
        return ''

    try:
        if value(check.tree.body):
            return None
        return 'line %d: %s%s' % (check.line, check.expr, explain(check.tree.body))
    except Exception as e:  # a check that cannot be evaluated fails
        return 'line %d: %s raised %s: %s' % (check.line, check.expr, type(e).__name__, e)


def hold_commands(machine, name, t1, t2):
    """Tcl lines that hold one input between t1 and t2 on this machine.
    Controller 2 inputs start with p2- (p2-up, p2-fire, ...); on MSX,
    stick-up and so on hold joystick port 1 instead of the keyboard."""
    if name.startswith('p2-') or name.startswith('stick-'):
        second, what = name.startswith('p2-'), name.split('-', 1)[1]
        if machine.msx:
            if what not in MSX_STICK:
                raise CaseError('input %s does not exist on MSX' % name)
            return ['probe_hold_port 0xA2 %d 0 %s %s psg%d' % (0xFF & ~MSX_STICK[what], t1, t2, 2 if second else 1)]
        if not second:
            return hold_commands(machine, what, t1, t2)
        if machine.coleco:
            if what in COLECO_JOY:
                return ['probe_hold_port 0xFF %d 0 %s %s joy' % (0xFF & ~COLECO_JOY[what], t1, t2)]
            if what == 'fire2':
                return ['probe_hold_port 0xFF 0xBF 0 %s %s key' % (t1, t2)]
        elif what in SG_JOY2:
            port, bit = SG_JOY2[what]
            return ['probe_hold_port %d %d 0 %s %s' % (port, 0xFF & ~bit, t1, t2)]
        raise CaseError('input %s does not exist on %s' % (name, machine.name))
    if machine.msx:
        if name not in MSX_KEYS:
            raise CaseError('input %s does not exist on MSX' % name)
        row, mask = MSX_KEYS[name]
        return ['probe_hold_key %d %d %s %s' % (row, mask, t1, t2)]
    if machine.coleco:
        # One port reads the joystick or the keypad, by the mode last chosen.
        if name in COLECO_JOY:
            return ['probe_hold_port 0xFC %d 0 %s %s joy' % (0xFF & ~COLECO_JOY[name], t1, t2)]
        if name in COLECO_KEYPAD:
            return ['probe_hold_port 0xFC 0xF0 %d %s %s key' % (COLECO_KEYPAD[name], t1, t2)]
        if name == 'fire2':
            return ['probe_hold_port 0xFC 0xBF 0 %s %s key' % (t1, t2)]
        raise CaseError('input %s does not exist on ColecoVision' % name)
    if name not in SG_JOY:
        raise CaseError('input %s does not exist on SG-1000' % name)
    return ['probe_hold_port 0xDC %d 0 %s %s' % (0xFF & ~SG_JOY[name], t1, t2)]


def run_one(case, machine, tools, keep):
    """Builds and runs one case on one machine: returns (status, messages)."""
    work = tempfile.mkdtemp(prefix='romtest-%s-%s-' % (case.name, machine.name), dir=keep)
    try:
        try:
            image, labels = build(case, machine, tools, work)
        except CaseError as e:
            return 'FAIL', [str(e)]
        env = environment(machine, image, labels, [], case, work)
        failures = [m for m in (evaluate(c, env, None) for c in case.rom_checks) if m]
        banked = len(image) >= BANKED_SIZE
        if banked and not machine.megarom:
            # openMSX cannot map these banks: the layout checks are all.
            return ('FAIL' if failures else 'PASS (layout only)'), failures
        if not case.times and not case.must_trip and not case.gap_must_trip:
            return ('FAIL' if failures else 'PASS'), failures
        times = case.times or [1.0]
        tcl = []
        strict = tools.strict or case.gap_must_trip
        if strict:
            ports = (0x98, 0x99) if machine.msx else (0xBE, 0xBF)
            tcl.append('probe_watch_gaps %d %d %d' % (ports + (int(machine.name == 'sg1000'),)))
        tcl.append('probe_on_start 12 {')
        for name, t1, t2 in case.holds:
            tcl += hold_commands(machine, name, t1, t2)
        finish = 'exit 0'
        if case.screenshot is not None:
            finish = 'probe_screenshot %s' % openmsx_run.tcl_quote(os.path.join(work, 'shot.png'))
        tcl.append('probe_snapshots {%s} {%s}' % (' '.join(str(t) for t in times), finish))
        tcl.append('}')
        start = None if case.raw else labels.get(START_LABEL.upper())
        status, log = openmsx_run.run(machine, os.path.join(work, 'program.rom'), '\n'.join(tcl),
                                      tools.bios, work, timeout=60 + 10 * max(times), start_pc=start)
        failure_file = os.path.join(work, 'failure.txt')
        if os.path.exists(failure_file):
            with open(failure_file) as f:
                return 'FAIL', failures + ['openMSX: ' + f.read().strip()]
        snapshots = []
        for i in range(len(times)):
            path = os.path.join(work, 'snap%d' % i)
            if not os.path.exists(path):
                return 'FAIL', failures + ['no snapshot %d (openMSX status %d):\n%s' % (i, status, log[-2000:])]
            snapshots.append(Snapshot(openmsx_run.read_sections(path), labels))
        env['snap'] = lambda i: snapshots[i]
        for index, check in case.checks:
            message = evaluate(check, env, snapshots[index])
            if message:
                failures.append(message)
        fast = snapshots[-1].fast
        if case.must_trip:
            if fast == 0:
                failures.append('the too-fast VRAM access check did not trip')
        elif fast:
            failures.append('%d VRAM accesses faster than the VDP allows (first at %s)'
                            % (fast, snapshots[-1].s['fast_pcs'].decode()))
        gaps = int(snapshots[-1].s.get('gaps', b'0'))
        if case.gap_must_trip:
            if gaps == 0:
                failures.append('the 29-cycle VRAM gap check did not trip')
        elif gaps and strict:
            failures.append('%d VRAM accesses closer than 29 cycles during the display (first at %s)'
                            % (gaps, snapshots[-1].s['gap_pcs'].decode()))
        if case.screenshot is not None and keep:
            shutil.copyfile(os.path.join(work, 'shot.png'),
                            os.path.join(keep, '%s-%s.png' % (case.name, machine.name)))
        return ('FAIL' if failures else 'PASS'), failures
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


class Tools:
    def __init__(self, bin_dir, runtime, work, strict=False):
        self.strict = strict
        self.brelvik = os.path.join(bin_dir, 'brelvik')
        self.zorvex = os.path.join(bin_dir, 'zorvex')
        self.mosalo = os.path.join(bin_dir, 'mosalo')
        self.runtime = runtime
        self.bios = os.path.join(work, 'COLECO.ROM')
        error = openmsx_run.build_bios(self.zorvex, self.bios)
        if error:
            raise CaseError(error)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--bin', default=os.path.join(ROOT, 'build', 'bin'))
    p.add_argument('--runtime', default=os.path.join(ROOT, 'runtime'))
    p.add_argument('-j', '--jobs', type=int, default=2)
    p.add_argument('--machines', help='comma-separated subset of ' + ','.join(ALL_MACHINES))
    p.add_argument('--no-strict-vram', dest='strict_vram', action='store_false',
                   help='do not fail on VRAM data accesses closer than 29 cycles during the display '
                        '(openMSX itself only drops those closer than about 23)')
    p.add_argument('--keep', help='keep the build and run files of every case in this directory')
    p.add_argument('cases', nargs='+')
    a = p.parse_args()
    if shutil.which('openmsx') is None:
        print('openmsx is not installed (Debian packages openmsx and cbios)', file=sys.stderr)
        return 1
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)
        a.keep = os.path.abspath(a.keep)
    only = a.machines.split(',') if a.machines else None
    scratch = tempfile.mkdtemp(prefix='romtest-')
    try:
        tools = Tools(os.path.abspath(a.bin), os.path.abspath(a.runtime), scratch, a.strict_vram)
        jobs = []
        for path in a.cases:
            case = Case(path)
            for name in case.machines:
                if only is None or name in only:
                    jobs.append((case, MACHINES[name]))
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            futures = [(c, m, pool.submit(run_one, c, m, tools, a.keep)) for c, m in jobs]
            for case, machine, future in futures:
                status, messages = future.result()
                print('%-4s %s on %s' % (status.split()[0], case.name, machine.name)
                      + (' ' + ' '.join(status.split()[1:]) if ' ' in status else ''))
                for m in messages:
                    print('     ' + m.replace('\n', '\n     '))
                failed += status == 'FAIL'
        print('%d of %d runs failed' % (failed, len(jobs)))
        return 1 if failed else 0
    except CaseError as e:
        print('error: %s' % e, file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
