#!/usr/bin/env python3
"""png_seed.py PICK IN.png OUT: a seed for fuzz_mosalo_png: the option-set byte
PICK, then the chunks of IN.png without signature and CRCs, with the image data
uncompressed (the form the target rebuilds a PNG from)."""
import struct
import sys
import zlib

pick, src, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
d = open(src, 'rb').read()[8:]
chunks, packed, at = [], b'', 0
while at + 12 <= len(d):
    length, kind = struct.unpack_from('>I4s', d, at)
    body = d[at + 8:at + 8 + length]
    at += 12 + length
    if kind == b'IDAT':
        if packed:
            packed += body
            continue
        packed = body
    chunks.append((kind, body))
seed = bytes([pick])
for kind, body in chunks:
    if kind == b'IDAT':
        body = zlib.decompress(packed)
    seed += struct.pack('>I', len(body)) + kind + body
open(out, 'wb').write(seed)
