# image_bytes.py IMAGE SIZE OFFSET=VALUE...: checks the size of a ROM image and
# the bytes at the given offsets (numbers in any Python base, e.g. 0x3fff=0x01).
import sys

image = open(sys.argv[1], 'rb').read()
failed = False
if len(image) != int(sys.argv[2], 0):
    print('size %d, expected %s' % (len(image), sys.argv[2]))
    failed = True
for pair in sys.argv[3:]:
    offset, value = (int(text, 0) for text in pair.split('='))
    actual = image[offset] if offset < len(image) else None
    if actual != value:
        print('byte at 0x%05x is %s, expected 0x%02x' % (offset, actual if actual is None else hex(actual), value))
        failed = True
sys.exit(1 if failed else 0)
