#!/usr/bin/env python3
"""runs.py MOSALO: many runs on one output name, and runs killed while they write.

concurrent: rounds of twenty runs at once, each with its own picture or label,
    writing one output and one result image; afterwards each file must be the
    complete output of one of the runs.
SIGTERM, SIGINT: runs killed while their output is being written (seen by its
    temporary file, or by the file itself changing); afterwards the output
    name holds the previous complete output or the new one, never a part.
In both, no temporary file may be left behind. Prints a line per check and one
per fault; exits non-zero on a fault."""
import os
import random
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
faults = 0


def fault(text):
    global faults
    faults += 1
    print('FAULT: ' + text)


def body(path):
    """The file without the line holding the time of the run; None when absent."""
    if not os.path.exists(path):
        return None
    return [l for l in open(path, 'rb').read().splitlines(True) if b' Created: ' not in l]


def temporaries():
    return [n for n in os.listdir('.') if n.startswith('.') and n.endswith('.tmp')]


def command(mosalo, picture, label):
    return [mosalo, '-z', '-o', 'res.bmp', picture, 'out.asm', label]


def concurrent(mosalo, pictures, rounds=3, runs=20):
    refs, results = [], []
    for i in range(runs):
        subprocess.run(command(mosalo, pictures[i % len(pictures)], 'l%d' % i), capture_output=True, check=True)
        refs.append(body('out.asm'))
        results.append(open('res.bmp', 'rb').read())
    for r in range(rounds):
        procs = [subprocess.Popen(command(mosalo, pictures[i % len(pictures)], 'l%d' % i),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for i in range(runs)]
        codes = [p.wait() for p in procs]
        if any(codes):
            fault('round %d: exit statuses %s' % (r, codes))
        if body('out.asm') not in refs:
            fault('round %d: the output is no run\'s output' % r)
        if open('res.bmp', 'rb').read() not in results:
            fault('round %d: the result image is no run\'s result image' % r)
        if temporaries():
            fault('round %d: temporaries left: %s' % (r, temporaries()))
    print('concurrent: %d rounds of %d runs on one output name checked' % (rounds, runs))


def killed(mosalo, picture, sig, runs=6):
    subprocess.run(command(mosalo, picture, 'new'), capture_output=True, check=True)
    new = body('out.asm')
    mid_write = 0
    for n in range(runs):
        with open('out.asm', 'w') as f:
            f.write('old\n')
        proc = subprocess.Popen(command(mosalo, picture, 'new'), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        # Writing has begun: a temporary is there, or the file itself changed.
        while proc.poll() is None and not any(t.startswith('.out.asm') for t in temporaries()) \
                and open('out.asm', 'rb').read() == b'old\n':
            time.sleep(0.001)
        time.sleep(random.uniform(0, 0.05))
        writing = proc.poll() is None
        proc.send_signal(sig)
        code = proc.wait()
        if writing and code == -sig:
            mid_write += 1
        elif code != 0 and code != -sig:
            fault('%s: exit status %d' % (sig.name, code))
        if body('out.asm') not in ([b'old\n'], new):
            fault('%s: the output is cut' % sig.name)
        if temporaries():
            fault('%s: temporaries left: %s' % (sig.name, temporaries()))
    print('%s: %s runs killed while writing; output old or complete'
          % (sig.name, 'some' if mid_write else 'no'))


def main():
    mosalo = sys.argv[1]
    pictures = []
    for n in range(4):
        name = 'p%d.bmp' % n
        subprocess.check_call([sys.executable, os.path.join(HERE, 'mkbmp.py'), name, '512', '512',
                               '--cells', str(500 + n)])
        pictures.append(name)
    subprocess.check_call([sys.executable, os.path.join(HERE, 'mkbmp.py'), 'big.bmp', '1024', '1024',
                           '--cells', '512'])
    concurrent(mosalo, pictures)
    for sig in (signal.SIGTERM, signal.SIGINT):
        killed(mosalo, 'big.bmp', sig)
    print('%d faults' % faults)
    sys.exit(1 if faults else 0)


main()
