#!/usr/bin/env python3
"""SIGTERM or SIGINT to brelvik-build while the assembler runs: the driver
stops the assembler, removes its temporary directory and the stale ROM, and
dies of the signal.   interrupt.py DRIVER DIR"""
import os
import signal
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
driver, top = sys.argv[1], sys.argv[2]


def wait_for(path, seconds=30):
    end = time.time() + seconds
    while not os.path.exists(path):
        if time.time() > end:
            return False
        time.sleep(0.05)
    return True


failed = 0
for sig in (signal.SIGTERM, signal.SIGINT):
    subprocess.run([sys.executable, os.path.join(here, 'setup.py'), driver, top], check=True)
    bin_dir, work = os.path.join(top, 'bin'), os.path.join(top, 'work')
    with open(os.path.join(bin_dir, 'zorvex.sleep'), 'w') as f:
        f.write('30')
    with open(os.path.join(work, 'game.rom'), 'w') as f:
        f.write('stale')
    p = subprocess.Popen([os.path.join(bin_dir, 'brelvik-build'), 'game.bas'], cwd=work,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    problems = []
    if not wait_for(os.path.join(bin_dir, 'zorvex.started')):
        problems.append('the assembler never started')
    p.send_signal(sig)
    try:
        status = p.wait(timeout=20)
    except subprocess.TimeoutExpired:
        p.kill()
        status = 'still running'
    if status != -sig:
        problems.append('status %s, not death by the signal' % status)
    time.sleep(0.5)
    left = sorted(os.listdir(work))
    if left != ['game.bas']:
        problems.append('left behind: %s' % ' '.join(left))
    if os.path.exists(os.path.join(bin_dir, 'zorvex.finished')):
        problems.append('the assembler ran on')
    name = signal.Signals(sig).name
    print('%s %s%s' % ('ok' if not problems else 'FAIL', name, ''.join('; ' + m for m in problems)))
    failed += bool(problems)
sys.exit(1 if failed else 0)
