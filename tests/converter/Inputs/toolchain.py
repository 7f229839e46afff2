#!/usr/bin/env python3
"""toolchain.py MOSALO BRELVIK ZORVEX PICTURE OPTIONS [/ OPTIONS ...]

For each option set: converts PICTURE (sp.bmp for the sprite modes) to BASIC, includes it in a
program, compiles it and assembles the result. Prints "ok OPTIONS" or "FAILED OPTIONS" with the
tool's messages."""
import subprocess
import sys

mosalo, brelvik, zorvex, picture = sys.argv[1:5]
sets = " ".join(sys.argv[5:]).split("/")
for options in sets:
    opts = options.split()
    pic = "sp.bmp" if any(o.startswith("-s") for o in opts) else picture
    steps = [
        [mosalo] + opts + [pic, "image.bas"],
        [brelvik, "game.bas", "game.asm"],
        [zorvex, "game.asm", "-o", "game.rom"],
    ]
    with open("game.bas", "w") as f:
        f.write('\tINCLUDE "image.bas"\n')
    failed = None
    for step in steps:
        r = subprocess.run(step, capture_output=True, text=True)
        if r.returncode != 0 or "ERROR" in r.stderr or "Error" in r.stderr:
            failed = "%s: exit %d\n%s%s" % (step[0], r.returncode, r.stdout, r.stderr)
            break
    print(("ok " + options) if not failed else ("FAILED " + options + "\n" + failed))
