#!/usr/bin/env python3
"""rom_picture.py ROOT BIN_DIR: converts a photo-like 256x192 picture with -b -z -m, compiles it
into a cartridge for each machine and runs it in openMSX (through the ROM test harness): the VRAM
must hold exactly the uncompressed bitmap, colour and magic-sprite tables of the assembly output."""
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
    sys.exit(subprocess.call([sys.executable, os.path.join(root, "tests", "rom", "romtest.py"),
                              "--bin", bin_dir, "--runtime", os.path.join(root, "runtime"),
                              "--machines", "msx,coleco,sgm", "-j", "2", case]))
