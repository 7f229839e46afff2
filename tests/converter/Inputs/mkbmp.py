#!/usr/bin/env python3
"""Writes small BMP test pictures.

mkbmp.py OUT WIDTH HEIGHT [--bits 8|24|32] [--topdown] [--rows R/R/...]
         [--gradient] [--greys D] [--cells N] [--info SIZE] [--truncate N]
         [--set OFFSET:SIZE:VALUE ...]

--rows: hex digits, one TMS9918 palette index per pixel, rows separated by '/';
        the pattern is repeated to fill the picture (default: all 1, black).
--at X,Y:ROWS  paints ROWS (same form) with its top-left pixel at X,Y.
--gradient: a smooth photo-like picture instead of palette colours.
--greys D: grey levels that D bits can hold (D = 1, 2, 4 or 8), varied across the picture.
--cells N: N distinct 8x8 cells (up to 512), then they repeat.
--info SIZE: an info header of SIZE bytes (108 for V4, 124 for V5), zeros after the
        first 40; the palette and pixels follow it.
--truncate N: drop the last N bytes of the file.
--set: overwrite a little-endian header field after writing (e.g. 28:2:16).
"""
import math
import struct
import sys

PALETTE = [  # blue, green, red
    (64, 64, 64), (0, 0, 0), (69, 197, 37), (122, 218, 98), (232, 87, 85), (248, 119, 125),
    (78, 83, 208), (242, 234, 71), (86, 87, 248), (122, 123, 255), (88, 192, 211),
    (131, 205, 229), (61, 173, 37), (184, 93, 199), (204, 204, 204), (255, 255, 255),
]


def main(argv):
    out, width, height = argv[0], int(argv[1]), int(argv[2])
    bits, topdown, rows, gradient, cells, truncate, sets, paints = 24, False, "1", False, 0, 0, [], []
    greys, info = 0, 40
    i = 3
    while i < len(argv):
        a = argv[i]
        if a == "--bits":
            bits = int(argv[i + 1]); i += 1
        elif a == "--topdown":
            topdown = True
        elif a == "--rows":
            rows = argv[i + 1]; i += 1
        elif a == "--at":
            pos, pic = argv[i + 1].split(":"); i += 1
            x, y = map(int, pos.split(","))
            paints.append((x, y, pic.split("/")))
        elif a == "--gradient":
            gradient = True
        elif a == "--greys":
            greys = int(argv[i + 1]); i += 1
        elif a == "--info":
            info = int(argv[i + 1]); i += 1
        elif a == "--cells":
            cells = int(argv[i + 1]); i += 1
        elif a == "--truncate":
            truncate = int(argv[i + 1]); i += 1
        elif a == "--set":
            off, size, val = argv[i + 1].split(":"); i += 1
            sets.append((int(off), int(size), int(val, 0)))
        else:
            sys.exit("unknown argument " + a)
        i += 1

    pattern = rows.split("/")
    pic = [[0] * width for _ in range(height)]  # palette index, or a (b, g, r) triple
    for y in range(height):
        for x in range(width):
            if gradient:
                r = 128 + 127 * math.sin(x / 23.0) * math.cos(y / 31.0)
                g = 128 + 127 * math.sin((x + y) / 17.0)
                b = 255 * x / max(1, width - 1) * 0.5 + 255 * y / max(1, height - 1) * 0.5
                pic[y][x] = (int(b) & 255, int(g) & 255, int(r) & 255)
            elif greys:
                top = (1 << greys) - 1
                v = (x * 5 + y * 3 + (x * y) // 7) % (top + 1) * (255 // top)
                pic[y][x] = (v, v, v)
            elif cells:
                n = ((y // 8) * (width // 8) + x // 8) % cells
                # cell n: pattern byte n & 255, colour 15 on 1 (on 4 from cell 256 on)
                on = (n >> (7 - x % 8)) & 1
                pic[y][x] = 15 if on else (1 if n < 256 else 4)
            else:
                row = pattern[y % len(pattern)]
                pic[y][x] = int(row[x % len(row)], 16)
    for px, py, prow in paints:
        for dy, row in enumerate(prow):
            for dx, ch in enumerate(row):
                pic[py + dy][px + dx] = int(ch, 16)

    def bgr(v):
        return PALETTE[v] if isinstance(v, int) else v

    data = bytearray()
    order = range(height) if topdown else range(height - 1, -1, -1)
    for y in order:
        for x in range(width):
            v = pic[y][x]
            if bits == 8:
                data.append(v if isinstance(v, int) else 0)
            else:
                data += bytes(bgr(v))
                if bits == 32:
                    data.append(0)
    palette = bytearray()
    if bits == 8:
        for k in range(256):
            palette += bytes(PALETTE[k % 16]) + b"\0"
    offset = 14 + info + len(palette)
    h = -height if topdown else height
    header = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    header += struct.pack("<IiiHHIIiiII", info, width, h, 1, bits, 0, len(data), 3780, 3780, 0, 0)
    header += bytes(info - 40)
    blob = bytearray(header + palette + data)
    for off, size, val in sets:
        blob[off:off + size] = val.to_bytes(size, "little", signed=val < 0)
    if truncate:
        blob = blob[:-truncate]
    with open(out, "wb") as f:
        f.write(blob)


if __name__ == "__main__":
    main(sys.argv[1:])
