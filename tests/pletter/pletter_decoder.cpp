/*
 * Rebuilds the data from a compressed stream while checking the stream's form. Single bits and
 * whole bytes share one read position, and a flag byte is fetched just when a bit is needed and
 * none is left, so bit and byte must be called in the order the writer used. Tokens are read until
 * the end mark or the first error.
 */
#include "pletter_decoder.h"

namespace {

struct Reader {
    const std::vector<unsigned char> &in;
    size_t pos = 0;
    int flags = 0, left = 0;
    bool overrun = false;

    int byte()
    {
        // Reads past the end yield 0, which also ends the gamma loop, and the mark stays set for a
        // later check.
        if (pos >= in.size()) {
            overrun = true;
            return 0;
        }
        return in[pos++];
    }
    int bit()
    {
        if (left == 0) {
            flags = byte();
            left = 8;
        }
        left--;
        return (flags >> left) & 1;
    }
};

}  // namespace

DecodeResult pletter_decode(const std::vector<unsigned char> &stream)
{
    DecodeResult r;
    Reader in{stream};
    for (int k = 0; k < 3; k++)
        r.mode = r.mode * 2 + in.bit();
    r.mode++;
    if (r.mode > 6) {
        r.error = "offset mode 7 or 8";
        return r;
    }
    r.data.push_back((unsigned char)in.byte());
    for (;;) {
        if (in.overrun) {
            r.error = "stream ends inside a token";
            return r;
        }
        if (in.bit() == 0) {
            r.data.push_back((unsigned char)in.byte());
            r.literals++;
            continue;
        }
        int v = 1;
        // Each 1 is followed by a data bit: 1 0 1 1 0 gives 5.
        while (v <= 0xffff && in.bit())
            v = v * 2 + in.bit();
        if (v > 0xffff) {
            // End mark: the flag and 33 more 1 bits, then zero padding.
            if (v != 0x1ffff || in.bit() != 1) {
                r.error = "malformed end mark";
                return r;
            }
            break;
        }
        int length = v + 1;
        int offset = in.byte();
        if (offset & 0x80) {
            int high = 0;
            for (int k = 0; r.mode >= 2 && k < r.mode; k++)
                high = high * 2 + in.bit();
            // In mode 2, byte 0xff and high bits 11 give 128 + 384 + 127 = 639, so distance 640.
            offset = 128 + high * 128 + (offset & 0x7f);
            r.long_matches++;
        } else {
            r.short_matches++;
        }
        size_t distance = (size_t)offset + 1;
        if (in.overrun || distance > r.data.size()) {
            r.error = "match reaches before the start";
            return r;
        }
        // Reading from the growing output lets a match overlap itself: distance 1 repeats the last
        // byte.
        for (int k = 0; k < length; k++)
            r.data.push_back(r.data[r.data.size() - distance]);
        if (length > r.longest)
            r.longest = length;
    }
    if (in.overrun)
        r.error = "stream ends inside the end mark";
    else if (in.left > 0 && (in.flags & ((1 << in.left) - 1)) != 0)
        r.error = "padding bits are not zero";
    else if (in.pos != stream.size())
        r.error = "bytes after the end mark";
    return r;
}
