# outputs.py BRELVIK concurrent|kill: the output file is always one complete
# run's bytes or absent, and no temporary file is left beside it.
#   concurrent: 20 runs of different programs write one output name at once;
#               the file left is exactly one of their outputs.
#   kill:       runs killed by SIGTERM or SIGINT at growing delays while they
#               compile and write a large file.
# Prints one summary line; exits 1 at the first fault.
import os
import signal
import subprocess
import sys
import time

brelvik, mode = sys.argv[1], sys.argv[2]


def program(name, lines):
    with open(name, 'w') as f:
        for i in range(lines):
            f.write('#A%d = %d\n' % (i % 97, i))


def compile_alone(source, output):
    subprocess.run([brelvik, source, output], stderr=subprocess.DEVNULL, check=True)
    with open(output, 'rb') as f:
        return f.read()


def leftovers(target):
    base = os.path.basename(target)
    return [n for n in os.listdir('.') if n != base and n.startswith('.' + base)]


def fail(text):
    print(text)
    sys.exit(1)


if mode == 'concurrent':
    expected = []
    for i in range(20):
        program('p%d.bas' % i, 200 + 150 * i)
        expected.append(compile_alone('p%d.bas' % i, 'alone%d.asm' % i))
    for attempt in range(3):
        runs = [subprocess.Popen([brelvik, 'p%d.bas' % i, 'shared.asm'], stderr=subprocess.DEVNULL)
                for i in range(20)]
        if any(run.wait() != 0 for run in runs):
            fail('a concurrent run failed')
        with open('shared.asm', 'rb') as f:
            result = f.read()
        if result not in expected:
            fail('attempt %d: shared.asm (%d bytes) is none of the 20 outputs' % (attempt, len(result)))
        if leftovers('shared.asm'):
            fail('temporary files left: %s' % leftovers('shared.asm'))
    print('concurrent: 3 x 20 runs, each time one complete output')
elif mode == 'kill':
    program('big.bas', 250000)
    expected = compile_alone('big.bas', 'alone.asm')
    start = time.monotonic()
    compile_alone('big.bas', 'timed.asm')
    took = time.monotonic() - start
    # Most of a run is compiling; the delays close in on its end, where the
    # file is written.
    seen = {'absent': 0, 'complete': 0}
    for n in range(10):
        delay = took * (0.7 + 0.35 * n / 9)
        for sig in (signal.SIGTERM, signal.SIGINT):
            if os.path.exists('out.asm'):
                os.remove('out.asm')
            run = subprocess.Popen([brelvik, 'big.bas', 'out.asm'], stderr=subprocess.DEVNULL)
            time.sleep(delay)
            run.send_signal(sig)
            run.wait()
            if os.path.exists('out.asm'):
                with open('out.asm', 'rb') as f:
                    if f.read() != expected:
                        fail('signal %d after %.3f s left a cut output' % (sig, delay))
                seen['complete'] += 1
            else:
                seen['absent'] += 1
            if leftovers('out.asm'):
                fail('signal %d left temporary files: %s' % (sig, leftovers('out.asm')))
    print('kill: 20 runs, output complete or absent, no temporary left')
