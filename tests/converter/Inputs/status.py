#!/usr/bin/env python3
"""status.py CODE COMMAND...: runs COMMAND and succeeds only when it exits with CODE."""
import subprocess
import sys

code = subprocess.call(sys.argv[2:])
if code != int(sys.argv[1]):
    sys.exit("expected exit status %s, got %d" % (sys.argv[1], code))
