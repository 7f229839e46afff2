# msx_layout.py IMAGE LISTING CHECK...: evaluates each CHECK, a Python
# expression, on a plain MSX image (first byte at $4000) and its listing:
# mem(address, n) gives the image bytes at a CPU address, label(name) a
# label's value from the listing's table (any case).
import re
import sys

image = open(sys.argv[1], 'rb').read()
labels = {}
for line in open(sys.argv[2], errors='replace'):
    m = re.match(r'^(\S+)\s+([0-9a-fA-F]{4,})$', line.rstrip('\n'))
    if m:
        labels[m.group(1).upper()] = int(m.group(2), 16)


def mem(address, n):
    return image[address - 0x4000:address - 0x4000 + n]


def label(name):
    return labels[name.upper()]


failed = False
for check in sys.argv[3:]:
    if not eval(check):
        print('failed: %s' % check)
        failed = True
sys.exit(1 if failed else 0)
