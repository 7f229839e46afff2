#!/usr/bin/env python3
"""Speed of the runtime library, measured in openMSX as emulated time
between breakpoints: the frame interrupt with 32 sprites and music,
print_string, LDIRVM, unpack of 6 KB Pletter streams, _mul16 and _div16.

    runtime_bench.py --bin BUILD/bin [--machines sg1000,coleco,...]

Cycles are Z80 clock cycles at 3.579545 MHz, wait states included (the
ColecoVision and MSX add one per opcode fetch; the SG-1000 adds none).
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'rom'))
import openmsx_run  # noqa: E402
import romtest  # noqa: E402

CLOCK = 3579545
FRAME_CYCLES = {50: 313 * 228, 60: 262 * 228}
# openMSX runs every machine with one wait state per opcode fetch (100 NOPs
# take 500 cycles, measured by the calibration section), so CALL nn is 18.
CALL_CYCLES = 18


def operand_pairs():
    """Extremes, every single-bit pattern and random pairs; each is run
    three times and the fastest run counts (an interrupt can only add)."""
    special = [0, 1, 2, 3, 255, 256, 0x5555, 0xAAAA, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF]
    pairs = [(a, b) for a in special for b in special]
    pairs += [(0xFFFF, 1 << k) for k in range(16)] + [(1 << k, 0xFFFF) for k in range(16)]
    rng = random.Random(6)
    pairs += [(rng.randrange(65536), rng.randrange(65536)) for _ in range(100)]
    pairs += [(rng.randrange(65536), rng.randrange(1, 256)) for _ in range(50)]
    return pairs


def make_pictures(mosalo, zorvex_dir):
    """The demo landscape and a picture of noise (little to compress) as
    Pletter-compressed assembly from mosalo."""
    sys.path.insert(0, os.path.join(ROOT, 'examples'))
    import make_picture
    make_picture.main(os.path.join(zorvex_dir, 'landscape.bmp'))
    rng = random.Random(9)
    palette = [(0, 0, 0), (255, 255, 255), (200, 40, 40), (40, 200, 40), (40, 40, 200), (220, 220, 60)]
    saved = make_picture.colour_at
    make_picture.colour_at = lambda x, y: palette[rng.randrange(len(palette))]
    make_picture.main(os.path.join(zorvex_dir, 'noise.bmp'))
    make_picture.colour_at = saved
    for name in ('landscape', 'noise'):
        r = subprocess.run([mosalo, '-z', name + '.bmp', name + '.asm', name], cwd=zorvex_dir,
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit('mosalo failed on %s: %s' % (name, r.stderr[-500:]))


def bench_tcl(labels, pairs, machine):
    def addr(name):
        return labels[name.upper()]
    cond = '{[pc_in_slot %d]}' % machine.cart_slot if machine.cart_slot is not None else '{}'
    vector = 0x66 if machine.coleco else 0x38
    lines = [
        'set ::log [open [file join $::probe_dir bench.txt] w]',
        'proc mark {name} { puts $::log "$name [machine_info time]" }',
        'set ::pairs {%s}' % ' '.join('%d %d' % p for p in pairs),
        'set ::irq 0',
        'set ::frames 0',
        'proc operands {} {',
        '  if {[llength $::pairs] == 0} { debug write memory %d 0; return }' % addr('op_more'),
        '  set a [lindex $::pairs 0]; set b [lindex $::pairs 1]; set ::pairs [lrange $::pairs 2 end]',
        '  debug write memory %d [expr {$a & 255}]; debug write memory %d [expr {$a >> 8}]' % (addr('op_a'), addr('op_a') + 1),
        '  debug write memory %d [expr {$b & 255}]; debug write memory %d [expr {$b >> 8}]' % (addr('op_b'), addr('op_b') + 1),
        '  debug write memory %d 1' % addr('op_more'),
        '  puts $::log "pair $a $b"',
        '}',
        'proc frame_end {} {',
        '  if {!$::irq} return',
        '  mark i1',
        '  if {[incr ::frames] >= 120} { close $::log; exit 0 }',
        '}',
    ]
    for label in ('n0', 'n1', 'm0', 'm1', 'd0', 'd1', 'p0', 'p1', 'l0', 'l1', 'u0', 'u1', 'v0', 'v1', 'w0', 'w1'):
        command = 'mark %s' % label
        if label == 'd1':
            command = 'mark d1; operands'
        lines.append('debug set_bp %d %s {%s}' % (addr('mark_' + label), cond, command))
    # The first operands go in when the program first reaches the loop
    # (after the runtime has cleared its RAM).
    lines.append('set ::first_done 0')
    lines.append('debug set_bp %d %s {if {!$::first_done} {set ::first_done 1; operands}}' % (addr('mul_loop'), cond))
    lines.append('debug set_bp %d %s {set ::irq 1}' % (addr('mark_i0'), cond))
    lines.append('debug set_bp %d {} {if {$::irq} {mark i0}}' % vector)
    lines.append('debug set_bp %d %s {frame_end}' % (addr('mark_i1'), cond))
    if machine.msx:
        # The runtime's own part of the MSX interrupt: from the BIOS's call
        # of a hook (H.KEYI, H.TIMI) that holds a JP back to the BIOS.
        for hook, kind in ((0xFD9A, 'k'), (0xFD9F, 'h')):
            lines.append(('debug set_bp %d {} {if {$::irq && [peek %d] == 0xC3} {mark %s0; '
                          'if {![info exists ::ret_%s]} {set ::ret_%s [peek16 [reg SP]]; '
                          'debug set_bp $::ret_%s {} {if {$::irq} {mark %s1}}}}}')
                         % (hook, hook, kind, kind, kind, kind, kind))
    lines.append('after time 60 {close $::log; exit 4}')
    return '\n'.join(lines)


def fetch_tcl(labels, pairs, machine):
    """Counts the opcode fetches (M1 cycles) of _mul16 and _div16 for the
    given pairs, so that the fetch wait states can be taken off."""
    def addr(name):
        return labels[name.upper()]
    cond = '{[pc_in_slot %d]}' % machine.cart_slot if machine.cart_slot is not None else '{}'
    return '\n'.join([
        'set ::log [open [file join $::probe_dir fetches.txt] w]',
        'set ::pairs {%s}' % ' '.join('%d %d' % p for p in pairs),
        'set ::counting 0',
        'set ::m1 0',
        'proc operands {} {',
        '  if {[llength $::pairs] == 0} { close $::log; exit 0 }',
        '  set a [lindex $::pairs 0]; set b [lindex $::pairs 1]; set ::pairs [lrange $::pairs 2 end]',
        '  debug write memory %d [expr {$a & 255}]; debug write memory %d [expr {$a >> 8}]' % (addr('op_a'), addr('op_a') + 1),
        '  debug write memory %d [expr {$b & 255}]; debug write memory %d [expr {$b >> 8}]' % (addr('op_b'), addr('op_b') + 1),
        '  debug write memory %d 1' % addr('op_more'),
        '}',
        # One fetch per instruction, two for the CB, ED, DD and FD prefixes
        # (DD CB and FD CB: two as well).
        'proc count {} {',
        '  set op [peek [reg PC]]',
        '  incr ::m1',
        '  if {$op == 0xCB || $op == 0xED || (($op == 0xDD || $op == 0xFD) && [peek [expr {[reg PC] + 1}]] != 0xCB)} { incr ::m1 }',
        '  if {($op == 0xDD || $op == 0xFD) && [peek [expr {[reg PC] + 1}]] == 0xCB} { incr ::m1 }',
        '}',
        'debug set_condition {$::counting} count',
        'set ::first_done 0',
        'debug set_bp %d %s {if {!$::first_done} {set ::first_done 1; operands}}' % (addr('mul_loop'), cond),
        'debug set_bp %d %s {set ::m1 0; set ::counting 1}' % (addr('mark_m0'), cond),
        'debug set_bp %d %s {set ::counting 0; puts $::log "m $::m1"}' % (addr('mark_m1'), cond),
        'debug set_bp %d %s {set ::m1 0; set ::counting 1}' % (addr('mark_d0'), cond),
        'debug set_bp %d %s {set ::counting 0; puts $::log "d $::m1"; operands}' % (addr('mark_d1'), cond),
        'after time 30 {close $::log; exit 4}',
    ])


def analyse(path, machine):
    events = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if parts[0] == 'pair':
                events.append(('pair', (int(parts[1]), int(parts[2]))))
            else:
                events.append((parts[0], float(parts[1])))
    res = {}
    spans = {}
    pair = None
    mul, div = {}, {}
    start = {}
    for name, value in events:
        if name == 'pair':
            pair = value
            continue
        kind, edge = name[0], name[1]
        if edge == '0':
            start[kind] = value
        elif kind in start:
            cycles = (value - start.pop(kind)) * CLOCK
            if kind == 'm' and pair:
                mul[pair] = min(mul.get(pair, 1e9), cycles)
            elif kind == 'd' and pair:
                div[pair] = min(div.get(pair, 1e9), cycles)
            else:
                spans.setdefault(kind, []).append(cycles)
    frame = FRAME_CYCLES[machine.hz]
    res['mul_all'] = {k: v - CALL_CYCLES for k, v in mul.items()}
    res['div_all'] = {k: v - CALL_CYCLES for k, v in div.items()}
    res['mul'] = max(res['mul_all'].values()), max(mul, key=mul.get)
    res['div'] = max(res['div_all'].values()), max(div, key=div.get)
    res['nop100'] = spans['n'][0]
    res['print'] = 255 * frame / min(spans['p'])
    res['ldirvm'] = 4096 * frame / min(spans['l'])
    res['landscape'] = spans['u'][0] / frame
    res['noise'] = spans['v'][0] / frame
    res['blanked'] = spans['w'][0] / frame
    irq = spans['i'][5:]   # the first frames start the music and sprites
    res['irq_avg'] = sum(irq) / len(irq) / frame * 100
    res['irq_max'] = max(irq) / frame * 100
    hooks = [spans[k][5:] for k in 'kh' if k in spans]
    if hooks:
        res['hook_avg'] = sum(sum(h) / len(h) for h in hooks) / frame * 100
        res['hook_max'] = sum(max(h) for h in hooks) / frame * 100
    return res


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--bin', default=os.path.join(ROOT, 'build', 'bin'))
    p.add_argument('--runtime', default=os.path.join(ROOT, 'runtime'))
    p.add_argument('--machines', default='sg1000,coleco,sgm,msxjp,msx')
    p.add_argument('--keep')
    a = p.parse_args()
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix='runtime-bench-', dir=a.keep)
    try:
        shutil.copyfile(os.path.join(HERE, 'bench_body.asm'), os.path.join(scratch, 'bench_body.asm'))
        make_pictures(os.path.join(os.path.abspath(a.bin), 'mosalo'), scratch)
        tools = romtest.Tools(os.path.abspath(a.bin), os.path.abspath(a.runtime), scratch)
        case = romtest.Case(os.path.join(scratch, 'bench_body.asm'), need_checks=False)
        pairs = [p for p in operand_pairs() for _ in range(3)]
        print('| Machine | frame IRQ avg / max (% of frame) | print_string (chars/frame) | '
              'LDIRVM (bytes/frame) | unpack 6 KB landscape / noise / landscape blanked (frames) | '
              '_mul16 worst: cycles / T-states, operands | _div16 worst: cycles / T-states, operands |')
        print('|---|---|---|---|---|---|---|')
        for name in a.machines.split(','):
            machine = openmsx_run.MACHINES[name]
            work = tempfile.mkdtemp(prefix=name + '-', dir=scratch)
            image, labels = romtest.build(case, machine, tools, work)
            status, log = openmsx_run.run(machine, os.path.join(work, 'program.rom'),
                                          bench_tcl(labels, pairs, machine), tools.bios, work, timeout=900)
            if status != 0:
                print('| %s | benchmark run failed (status %d) |' % (name, status))
                print(log[-1500:], file=sys.stderr)
                continue
            try:
                r = analyse(os.path.join(work, 'bench.txt'), machine)
            except (KeyError, ValueError) as e:
                print('| %s | a section did not finish (%s missing) |' % (name, e))
                continue
            # T-states without the fetch wait states, for the slowest pairs.
            worst = []
            for key in ('mul_all', 'div_all'):
                worst += sorted(r[key], key=r[key].get, reverse=True)[:4]
            status, log = openmsx_run.run(machine, os.path.join(work, 'program.rom'),
                                          fetch_tcl(labels, worst, machine), tools.bios, work, timeout=600)
            fetches = [l.split() for l in open(os.path.join(work, 'fetches.txt'))]
            m_f = [int(v) for k, v in fetches if k == 'm']
            d_f = [int(v) for k, v in fetches if k == 'd']
            plain = {'mul': max(r['mul_all'][p] - (f - 1) for p, f in zip(worst, m_f)),
                     'div': max(r['div_all'][p] - (f - 1) for p, f in zip(worst, d_f))}
            r['mul_plain'], r['div_plain'] = plain['mul'], plain['div']
            irq = '%.1f / %.1f' % (r['irq_avg'], r['irq_max'])
            if 'hook_avg' in r:
                irq += ' (runtime alone %.1f / %.1f)' % (r['hook_avg'], r['hook_max'])
            print('| %s (%d Hz) | %s | %.0f | %.0f | %.2f / %.2f / %.2f | %.0f / %.0f, $%04X*$%04X | %.0f / %.0f, $%04X/$%04X |' % (
                name, machine.hz, irq, r['print'], r['ldirvm'],
                r['landscape'], r['noise'], r['blanked'], r['mul'][0], r['mul_plain'], r['mul'][1][0], r['mul'][1][1],
                r['div'][0], r['div_plain'], r['div'][1][0], r['div'][1][1]))
            sys.stdout.flush()
    finally:
        if not a.keep:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
