"""Runs one program on generated inputs of a size a user may really feed it
and prints, per case, the exit status, the first and last message lines and
whether peak memory stayed within a bound proportional to the input.

limits.py zorvex|brelvik|mosalo BINARY [RUNTIME_DIR]
"""
import os
import struct
import subprocess
import sys
import zlib

MB = 1 << 20
# Fixed allowance for the program itself (and a sanitizer's shadow memory),
# then a multiple of the input size.
BASE = 100 * MB
FACTOR = 24


def shorten(line):
    return line if len(line) <= 100 else line[:50] + '...' + line[-40:]


def run(name, argv, input_bytes, cwd='.'):
    with open(name + '.err', 'wb') as err:
        # A sanitizer may keep freed memory aside; keep that small.
        env = dict(os.environ, ASAN_OPTIONS='quarantine_size_mb=16:' + os.environ.get('ASAN_OPTIONS', ''))
        proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=err, cwd=cwd, env=env)
        _, status, usage = os.wait4(proc.pid, 0)
    peak = usage.ru_maxrss * 1024
    code = os.waitstatus_to_exitcode(status)
    lines = [l for l in open(name + '.err', 'rb').read().decode('latin-1').splitlines() if l.strip()]
    errors = [l for l in lines if l.startswith(('ERROR', 'Error'))]
    told = [l for l in lines if not l.startswith('Brelvik compiler')]
    first = told[0] if told else ''
    last = lines[-1] if lines else ''
    bound = BASE + FACTOR * input_bytes
    memory = 'memory ok' if peak <= bound else 'memory %d MB over bound %d MB' % (peak // MB, bound // MB)
    print('%s: exit %d, %d errors, %s' % (name, code, len(errors), memory))
    if os.environ.get('LIMITS_SHOW_PEAK'):
        print('%s: peak %d MB for %d input bytes' % (name, peak // MB, input_bytes))
    print('%s first message: %s' % (name, shorten(first)))
    print('%s last message: %s' % (name, shorten(last)))


def write(name, text):
    data = text.encode() if isinstance(text, str) else text
    open(name, 'wb').write(data)
    return len(data)


def zorvex(binary):
    n = write('long_line.asm', '\tNOP ;' + 'x' * (8 * MB) + '\n\tRET\n')
    run('long_line', [binary, 'long_line.asm', '-o', 'long_line.rom'], n)
    n = write('million.asm', '\tNOP\n' * 1000000 + '\tRET\n')
    run('million', [binary, 'million.asm', '-o', 'million.rom', '-l', 'million.lst'], n)
    print('million image: %d bytes' % os.path.getsize('million.rom'))
    depth = 100000
    n = write('nested.asm', '\tIF 1\n' * depth + '\tDB 7\n' + '\tENDIF\n' * depth + '\tDB 8\n')
    run('nested', [binary, 'nested.asm', '-o', 'nested.rom'], n)
    print('nested image: %s' % open('nested.rom', 'rb').read().hex())
    n = write('labels.asm', ''.join('L%d:\tDW L%d\n' % (i, 99999 - i) for i in range(100000)))
    run('labels', [binary, 'labels.asm', '-o', 'labels.rom', '-l', 'labels.lst'], n)
    image = open('labels.rom', 'rb').read()
    print('labels image: %d bytes, last word %d' % (len(image), struct.unpack('<H', image[-2:])[0]))


def brelvik(binary, runtime):
    for f in ('brelvik_prologue.asm', 'brelvik_epilogue.asm'):
        write(f, open(os.path.join(runtime, f), 'rb').read())
    n = write('long_line.bas', 'X = 1 \' ' + 'x' * (8 * MB) + '\nY = 2\n')
    run('long_line', [binary, 'long_line.bas', 'long_line.asm'], n)
    n = write('million.bas', 'X = X + 1\n' * 1000000)
    run('million', [binary, 'million.bas', 'million.asm'], n)
    depth = 10000
    text = ''.join('IF X = %d THEN\nFOR I = 1 TO 2\n' % (i % 256) for i in range(depth))
    text += 'X = 7\n' + 'NEXT I\nEND IF\n' * depth
    n = write('nested.bas', text)
    run('nested', [binary, 'nested.bas', 'nested.asm'], n)
    n = write('labels.bas', ''.join('L%d:\tGOTO L%d\n' % (i, 99999 - i) for i in range(100000)))
    run('labels', [binary, 'labels.bas', 'labels.asm'], n)


def bmp(width, height, bits, pixel_bytes):
    header = b'BM' + struct.pack('<IHHI', 54 + len(pixel_bytes), 0, 0, 54)
    header += struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, 0, 2835, 2835, 0, 0)
    return header + pixel_bytes


def png(width, height, depth, colour_type, interlace, raw):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    ihdr = struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, interlace)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def mosalo(binary):
    # 8192 x 4096 pixels of 24 bits: a 100 MB promise in a 54-byte file.
    n = write('claim.bmp', bmp(8192, 4096, 24, b''))
    run('claim', [binary, 'claim.bmp', 'claim.asm'], n)
    n = write('claim_topdown.bmp', bmp(65528, -32760, 32, b'\0' * 4096))
    run('claim_topdown', [binary, 'claim_topdown.bmp', 'claim_topdown.asm'], n)
    # 8192 x 8192 pixels, 1 bit each, a 470 MB promise for the picture arrays, in a
    # 100-byte PNG; also interlaced, and with a few real rows.
    n = write('claim.png', png(8192, 8192, 1, 0, 0, b''))
    run('claim_png', [binary, 'claim.png', 'claim_png.asm'], n)
    n = write('claim_adam7.png', png(8192, 8192, 16, 6, 1, bytes(100000)))
    run('claim_adam7', [binary, 'claim_adam7.png', 'claim_adam7.asm'], n)
    # A genuine large picture is converted.
    n = write('large.png', png(2048, 1024, 8, 2, 0, (b'\0' + bytes(range(256)) * 24) * 1024))
    run('large_png', [binary, '-t', 'large.png', 'large_png.asm'], n)
    n = write('large.bmp', bmp(2048, 1024, 24, bytes(range(256)) * (2048 * 1024 * 3 // 256)))
    run('large', [binary, '-t', 'large.bmp', 'large.asm'], n)


if __name__ == '__main__':
    what, binary = sys.argv[1], sys.argv[2]
    if what == 'brelvik':
        brelvik(binary, sys.argv[3])
    else:
        globals()[what](binary)
