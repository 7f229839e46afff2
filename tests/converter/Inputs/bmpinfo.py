#!/usr/bin/env python3
"""bmpinfo.py FILE X,Y ...: prints the header fields of a 24-bit BMP and the colour of each pixel
given (X, Y counted from the top-left), as blue,green,red."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
size, offset, info, width, height, planes, bits, codec, image, xppm, yppm, used, important = \
    struct.unpack("<2xI4xIIiiHHIIiiII", data[:54])
print("magic=%s filesize=%d actual=%d offset=%d info=%d width=%d height=%d planes=%d bits=%d "
      "codec=%d image=%d ppm=%d,%d used=%d important=%d" % (
          data[:2].decode(), size, len(data), offset, info, width, height, planes, bits, codec,
          image, xppm, yppm, used, important))
for arg in sys.argv[2:]:
    x, y = map(int, arg.split(","))
    at = offset + ((height - 1 - y) * width + x) * 3
    print("%d,%d: %d,%d,%d" % ((x, y) + tuple(data[at:at + 3])))
