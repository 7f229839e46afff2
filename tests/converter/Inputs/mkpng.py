#!/usr/bin/env python3
"""Writes the pixels of a BMP (as mkbmp.py makes them) as a PNG of a chosen kind.

mkpng.py IN.bmp OUT.png [--type palette|grey|grey-alpha|rgb|rgba] [--depth N]
         [--interlace] [--alpha I:A ...] [--clear I ...] [--key I] [--gamma N]
         [--idat N] [--ihdr WIDTH,HEIGHT] [--truncate N] [--bad-crc CHUNK] [--no-iend]

--type/--depth: the PNG colour type and bit depth (default rgb, 8). Grey types need
        grey pixels that the depth can hold; palette types at most 2^depth colours.
--interlace: Adam7 interlacing.
--alpha I:A: pixels of TMS9918 palette colour I (hex digit) get alpha A (0-255);
        the others are opaque.
--clear I: pixels of colour I get alpha 0 and are stored as white, so that a reader
        that looks at their colour sees another colour.
--key I: a tRNS colour key (grey and rgb types): colour I is transparent.
--gamma N: a gAMA chunk with the value N (100000 = gamma 1.0).
--idat N: image data split into chunks of N bytes.
--ihdr W,H: IHDR claims this size while the data holds the real one.
--truncate N: drop the last N bytes.  --bad-crc CHUNK: spoil that chunk's CRC.
--no-iend: leave out the IEND chunk.
"""
import struct
import sys
import zlib

from mkbmp import PALETTE  # blue, green, red

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def read_bmp(path):
    """Rows top to bottom of (r, g, b) for 24-bit and 32-bit BMPs, and 8-bit with a palette."""
    d = open(path, 'rb').read()
    offset = struct.unpack_from('<I', d, 10)[0]
    info, width, height = struct.unpack_from('<Iii', d, 14)
    bits = struct.unpack_from('<H', d, 28)[0]
    rows = []
    for n in range(abs(height)):
        at = offset + n * width * (bits // 8)
        row = []
        for x in range(width):
            if bits == 8:
                p = 14 + info + 4 * d[at + x]
                b, g, r = d[p:p + 3]
            else:
                b, g, r = d[at + x * (bits // 8):at + x * (bits // 8) + 3]
            row.append((r, g, b))
        rows.append(row)
    if height > 0:
        rows.reverse()
    return rows


def chunk(kind, data, bad=False):
    crc = zlib.crc32(kind + data) ^ (1 if bad else 0)
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', crc)


def main(argv):
    src, out = argv[0], argv[1]
    kind, depth, interlace, alphas, key, gamma, idat, ihdr, truncate, bad, iend = \
        'rgb', 8, False, {}, None, None, 0, None, 0, None, True
    clear = set()
    i = 2
    while i < len(argv):
        a = argv[i]
        if a == '--type':
            kind = argv[i + 1]; i += 1
        elif a == '--depth':
            depth = int(argv[i + 1]); i += 1
        elif a == '--interlace':
            interlace = True
        elif a == '--alpha':
            c, v = argv[i + 1].split(':'); i += 1
            alphas[int(c, 16)] = int(v)
        elif a == '--clear':
            clear.add(int(argv[i + 1], 16)); i += 1
        elif a == '--key':
            key = int(argv[i + 1], 16); i += 1
        elif a == '--gamma':
            gamma = int(argv[i + 1]); i += 1
        elif a == '--idat':
            idat = int(argv[i + 1]); i += 1
        elif a == '--ihdr':
            ihdr = tuple(map(int, argv[i + 1].split(','))); i += 1
        elif a == '--truncate':
            truncate = int(argv[i + 1]); i += 1
        elif a == '--bad-crc':
            bad = argv[i + 1].encode(); i += 1
        elif a == '--no-iend':
            iend = False
        else:
            sys.exit('unknown argument ' + a)
        i += 1

    rgb_of = {tuple(reversed(p)): n for n, p in enumerate(PALETTE)}
    pixels = []  # rows of (r, g, b, a)
    for row in read_bmp(src):
        line = []
        for p in row:
            n = rgb_of.get(p)
            if n in clear:
                line.append((255, 255, 255, 0))
            else:
                line.append(p + (alphas.get(n, 255),))
        pixels.append(line)
    height, width = len(pixels), len(pixels[0])
    top = (1 << depth) - 1

    def grey(p):
        if not p[0] == p[1] == p[2] or (depth < 8 and p[0] % (255 // top)):
            sys.exit('pixel %s cannot be grey at depth %d' % (p[:3], depth))
        return p[0] * 257 if depth == 16 else p[0] // (255 // top) if depth < 8 else p[0]

    def wide(v):
        return v * 257 if depth == 16 else v

    colour_type = {'grey': 0, 'rgb': 2, 'palette': 3, 'grey-alpha': 4, 'rgba': 6}[kind]
    table = []
    if kind == 'palette':
        for row in pixels:
            for p in row:
                if p not in table:
                    table.append(p)
        if len(table) > 1 << depth:
            sys.exit('%d colours do not fit a palette of depth %d' % (len(table), depth))
    index = {p: n for n, p in enumerate(table)}

    def samples(p):
        if kind == 'palette':
            return [index[p]]
        if kind == 'grey':
            return [grey(p)]
        if kind == 'grey-alpha':
            return [grey(p), wide(p[3])]
        if kind == 'rgb':
            return [wide(v) for v in p[:3]]
        return [wide(v) for v in p]

    def pack(row):
        if depth >= 8:
            fmt = '>H' if depth == 16 else 'B'
            return b''.join(struct.pack(fmt, s) for p in row for s in samples(p))
        bits, out = 0, bytearray()
        count = 0
        for p in row:
            bits = bits << depth | samples(p)[0]
            count += depth
            if count == 8:
                out.append(bits); bits = count = 0
        if count:
            out.append(bits << (8 - count))
        return bytes(out)

    raw = bytearray()
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    for x0, y0, dx, dy in passes:
        sub = [row[x0::dx] for row in pixels[y0::dy]]
        if not sub or not sub[0]:
            continue
        for row in sub:
            raw += b'\0' + pack(row)

    w, h = ihdr or (width, height)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, depth, colour_type, 0, 0, 1 if interlace else 0),
                 bad == b'IHDR')
    if gamma is not None:
        png += chunk(b'gAMA', struct.pack('>I', gamma), bad == b'gAMA')
    if kind == 'palette':
        png += chunk(b'PLTE', b''.join(bytes(p[:3]) for p in table), bad == b'PLTE')
        if any(p[3] != 255 for p in table):
            png += chunk(b'tRNS', bytes(p[3] for p in table), bad == b'tRNS')
    if key is not None:
        r, g, b = reversed(PALETTE[key])
        data = struct.pack('>H', grey((r, g, b))) if kind == 'grey' else struct.pack('>HHH', *map(wide, (r, g, b)))
        png += chunk(b'tRNS', data, bad == b'tRNS')
    packed = zlib.compress(bytes(raw), 9)
    step = idat or len(packed)
    for at in range(0, len(packed), step):
        png += chunk(b'IDAT', packed[at:at + step], bad == b'IDAT')
    if iend:
        png += chunk(b'IEND', b'', bad == b'IEND')
    if truncate:
        png = png[:-truncate]
    with open(out, 'wb') as f:
        f.write(png)


if __name__ == '__main__':
    main(sys.argv[1:])
