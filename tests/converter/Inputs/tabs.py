#!/usr/bin/env python3
"""tabs.py [FILE]: copies FILE (or standard input) with every tab shown as the two characters \\t."""
import sys

data = open(sys.argv[1]).read() if len(sys.argv) > 1 else sys.stdin.read()
sys.stdout.write(data.replace("\t", "\\t"))
