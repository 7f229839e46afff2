#!/usr/bin/env python3
"""rom_picture.py ROOT BIN_DIR: converts two 256x192 pictures to BASIC, compiles them into
cartridges for each machine and runs them in openMSX (through the ROM test harness). A photo-like
picture with -b -z -m: the VRAM must hold exactly the uncompressed bitmap, colour and magic-sprite
tables of the assembly output. A picture of 40 distinct cells with -b -t1 -z: the tiles in all
three thirds of the pattern table, their colours and the name table."""
import os
import subprocess
import sys
import tempfile

root, bin_dir = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
mosalo = os.path.join(bin_dir, "mosalo")

with tempfile.TemporaryDirectory() as work:
    pic = os.path.join(work, "pic.bmp")
    subprocess.check_call([sys.executable, os.path.join(here, "mkbmp.py"), pic, "256", "192", "--gradient"])
    subprocess.check_call([mosalo, "-b", "-z", "-m", pic, os.path.join(work, "image.bas")],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    plain = os.path.join(work, "plain.asm")
    subprocess.check_call([mosalo, "-m", pic, plain], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(work, "image.bas")) as f:
        sprites = sum(1 for line in f if line.startswith("\tSPRITE "))
    if sprites == 0:
        sys.exit("the test picture made no magic sprite")
    case = os.path.join(work, "picture.bas")
    with open(case, "w") as f:
        f.write("""'! py import re
'! py T = open(%r).read()
'! py tables = lambda text: bytes(int(h, 16) for h in re.findall(r'\\$([0-9a-f]{2})', text))
'! py B = tables(T.split('image_color:')[0].split('image_bitmap:')[1])
'! py C = tables(T.split('image_color:')[1].split('image_sprites:')[0])
'! py S = tables(T.split('image_sprites:')[1].split('image_sprites_attr:')[0])
'! py A = tables(T.split('image_sprites_attr:')[1])
'! py N = %d
'! at 3
'! expect vram(0x0000, 6144) == B
'! expect vram(0x2000, 6144) == C
'! expect vram(0x3800, 32 * N) == S[:32 * N]
'! expect sorted(list(sprite(i)) for i in range(N)) == sorted(list(A[4 * i:4 * i + 4]) for i in range(N))
\tINCLUDE "image.bas"
""" % (plain, sprites))
    tiles_dir = os.path.join(work, "tiles")
    os.mkdir(tiles_dir)
    cells = os.path.join(tiles_dir, "cells.bmp")
    subprocess.check_call([sys.executable, os.path.join(here, "mkbmp.py"), cells, "256", "192", "--cells", "40"])
    subprocess.check_call([mosalo, "-b", "-t1", "-z", cells, os.path.join(tiles_dir, "image.bas")],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    tiles_plain = os.path.join(tiles_dir, "plain.asm")
    subprocess.check_call([mosalo, "-t1", cells, tiles_plain], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    tiles_case = os.path.join(tiles_dir, "tiles.bas")
    with open(tiles_case, "w") as f:
        f.write("""'! py import re
'! py T = open(%r).read()
'! py tables = lambda text: bytes(int(h, 16) for h in re.findall(r'\\$([0-9a-f]{2})', text))
'! py P = tables(T.split('image_char:')[1].split('image_color:')[0])
'! py C = tables(T.split('image_color:')[1].split('image_pattern:')[0])
'! py N = tables(T.split('image_pattern:')[1])
'! at 3
'! expect len(P) == 320 and len(N) == 768
'! expect all(vram(third + 8, 320) == P for third in (0x0000, 0x0800, 0x1000))
'! expect all(vram(third + 8, 320) == C for third in (0x2000, 0x2800, 0x3000))
'! expect vram(0x1800, 768) == N
\tINCLUDE "image.bas"
""" % tiles_plain)
    sys.exit(subprocess.call([sys.executable, os.path.join(root, "tests", "rom", "romtest.py"),
                              "--bin", bin_dir, "--runtime", os.path.join(root, "runtime"),
                              "--machines", "msx,coleco,sgm", "-j", "2", case, tiles_case]))
