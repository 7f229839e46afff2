#!/usr/bin/env python3
"""Draws the demo's picture (a 256x192 landscape) as a 24-bit BMP."""
import math
import struct
import sys

W, H = 256, 192


def colour_at(x, y):
    # Sky in bands from dark to light blue, a sun, two mountain ridges,
    # a lake reflecting the sky, and a meadow with a path.
    ridge1 = 100 + 22 * math.sin(x / 23.0) + 9 * math.sin(x / 7.0)
    ridge2 = 122 + 12 * math.sin(x / 31.0 + 2) + 5 * math.sin(x / 5.0)
    if (x - 196) ** 2 + (y - 46) ** 2 < 20 ** 2:
        return (255, 240, 80) if (x - 196) ** 2 + (y - 46) ** 2 < 15 ** 2 else (255, 200, 60)
    if y < ridge1:
        band = y // 24
        return [(20, 30, 120), (40, 60, 190), (80, 110, 230), (120, 170, 250), (170, 210, 255)][min(band, 4)]
    if y < ridge1 + 6 and y < ridge2:
        return (240, 240, 250)              # snow on the far ridge
    if y < ridge2:
        return (204, 204, 204)
    if y < 140:
        return (40, 140, 60)
    if y < 158:
        return (60, 120, 220) if (x + y) % 7 else (200, 220, 255)   # lake
    if abs(x - 128 - (y - 158) * 1.5) < 6 + (y - 158) * 0.6:
        return (190, 150, 90)               # path
    return (30, 170, 40) if (x * 3 + y * 5) % 11 else (20, 110, 30)


def main(path):
    row_bytes = W * 3
    pixels = bytearray()
    for y in range(H - 1, -1, -1):          # BMP rows run bottom to top
        for x in range(W):
            r, g, b = colour_at(x, y)
            pixels += bytes((b, g, r))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    assert len(pixels) == row_bytes * H
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


if __name__ == '__main__':
    main(sys.argv[1])
