// mosalo on PNG files. The first byte picks the option set. The rest is
// written to in.png as it is when it starts with the PNG signature; otherwise
// it is read as chunks without their CRCs (4-byte big-endian length, 4-byte
// type, data) whose IDAT data is uncompressed: the target adds the signature,
// compresses the image data into one IDAT and computes every CRC, so that
// mutations reach the decoder instead of the checksums.
#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "fuzz_mosalo.h"

static void put32(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(v >> shift));
}

static void put_chunk(std::string& out, const std::string& type, const std::string& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    std::string body = type + data;
    out += body;
    put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

static std::string build_png(const uint8_t* data, size_t size)
{
    struct Chunk {
        std::string type, data;
    };
    std::vector<Chunk> chunks;
    std::string pixels;
    bool idat_placed = false;
    size_t at = 0;
    while (at + 8 <= size) {
        uint32_t length = uint32_t(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
        at += 8;
        size_t n = std::min<size_t>(length, size - at);
        std::string body(reinterpret_cast<const char*>(data + at), n);
        at += n;
        if (type == "IDAT") {
            pixels += body;
            if (idat_placed)
                continue;
            idat_placed = true;
        }
        chunks.push_back({type, body});
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    for (auto& c : chunks) {
        if (c.type != "IDAT") {
            put_chunk(out, c.type, c.data);
            continue;
        }
        uLongf packed_size = compressBound(pixels.size());
        std::string packed(packed_size, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                  reinterpret_cast<const Bytef*>(pixels.data()), pixels.size(), 1);
        packed.resize(packed_size);
        put_chunk(out, c.type, packed);
    }
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::enter_private_dir();
    fuzz::clean_dir();
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size - 1 >= 8 && std::memcmp(data + 1, signature, 8) == 0)
        fuzz::write_file("in.png", data + 1, size - 1);
    else
        fuzz::write_file("in.png", build_png(data + 1, size - 1));
    fuzz::run_mosalo(data[0], "in.png");
    return 0;
}
