#!/usr/bin/env python3
"""Stands in for brelvik or zorvex beside a copy of brelvik-build. What it
does comes from files beside it named after it (brelvik.say, zorvex.status,
...): it records its arguments in NAME.args, prints NAME.say on standard
error, writes its outputs from NAME.asm or NAME.rom/.lst/.sym, sleeps
NAME.sleep seconds (after writing NAME.started) and exits NAME.status."""
import os
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(sys.argv[0]))
name = os.path.basename(sys.argv[0])
args = sys.argv[1:]


def setting(suffix, default=None):
    path = os.path.join(here, name + suffix)
    if not os.path.exists(path):
        return default
    with open(path) as f:
        return f.read()


with open(os.path.join(here, name + '.args'), 'a') as f:
    f.write(' '.join(args) + '\n')
if name == 'brelvik':
    shutil.copyfile(os.path.join(here, 'brelvik.asm'), args[-1])
else:
    for option, suffix in (('-o', '.rom'), ('-l', '.lst'), ('-s', '.sym')):
        source = os.path.join(here, 'zorvex' + suffix)
        if option in args and os.path.exists(source):
            shutil.copyfile(source, args[args.index(option) + 1])
sys.stderr.write(setting('.say', ''))
sys.stderr.flush()
if setting('.sleep'):
    open(os.path.join(here, name + '.started'), 'w').close()
    time.sleep(float(setting('.sleep')))
    open(os.path.join(here, name + '.finished'), 'w').close()
sys.exit(int(setting('.status', '0')))
