"""Writes a 256x192 24-bit BMP: stripes of two colours each, so the
conversion reports nothing."""
import struct
import sys

w, h = 256, 192
rows = []
for y in range(h):
    row = bytearray()
    for x in range(w):
        lit = (x // 8 + y // 8) % 3 == 0 and (x + y) % 4 < 2
        row += bytes((255, 255, 255)) if lit else (bytes((0, 0, 0)) if y < 96 else bytes((69, 197, 37)))
    rows.append(bytes(row))
data = b''.join(reversed(rows))
header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
header += struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
open(sys.argv[1], 'wb').write(header + data)
