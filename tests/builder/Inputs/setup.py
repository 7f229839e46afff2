#!/usr/bin/env python3
"""Makes DIR/bin with a copy of brelvik-build and the stand-in tools, and
DIR/work with game.bas:  setup.py DRIVER DIR"""
import os
import shutil
import sys

driver, top = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
shutil.rmtree(top, ignore_errors=True)
os.makedirs(os.path.join(top, 'bin'))
os.makedirs(os.path.join(top, 'work'))
shutil.copy2(driver, os.path.join(top, 'bin', 'brelvik-build'))
for tool in ('brelvik', 'zorvex'):
    shutil.copy2(os.path.join(here, 'fake_tool.py'), os.path.join(top, 'bin', tool))
shutil.copyfile(os.path.join(here, 'marked.asm'), os.path.join(top, 'bin', 'brelvik.asm'))
shutil.copyfile(os.path.join(here, 'marked.sym'), os.path.join(top, 'bin', 'zorvex.sym'))
with open(os.path.join(top, 'bin', 'zorvex.rom'), 'wb') as f:
    f.write(bytes(16))
with open(os.path.join(top, 'bin', 'zorvex.lst'), 'w') as f:
    f.write('listing\n')
with open(os.path.join(top, 'work', 'game.bas'), 'w') as f:
    f.write('x = 1\ny = x\n')
