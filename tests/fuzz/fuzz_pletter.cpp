// Pletter round trip: whatever the compressor writes must be a well-formed
// stream that decodes to exactly the input.
#include "fuzz_support.h"
#include "pletter.h"
#include "../pletter/pletter_decoder.h"

#include <cstdlib>

// Feeds the input to the compressor, decodes the packed bytes and compares the outcome with the
// input; any failure aborts, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    unsigned char* packed = nullptr;
    unsigned int packed_length = 0;
    pletter(data, static_cast<unsigned int>(size), &packed, &packed_length);
    if (size == 0) {
        // Empty input must leave the null pointer and zero length as initialised, and it returns
        // before decoding.
        if (packed || packed_length)
            std::abort();
        return 0;
    }
    DecodeResult result = pletter_decode(std::vector<unsigned char>(packed, packed + packed_length));
    // The decoder was given its own copy of the bytes, so the buffer can go before the checks.
    std::free(packed);
    if (!result.error.empty()) {
        std::fprintf(stderr, "pletter stream of %zu bytes is malformed: %s\n", size, result.error.c_str());
        std::abort();
    }
    // Vector comparison includes the length, so missing or extra trailing bytes also fail.
    if (result.data != std::vector<unsigned char>(data, data + size)) {
        std::fprintf(stderr, "pletter stream of %zu bytes decodes to %zu different bytes\n", size,
                     result.data.size());
        std::abort();
    }
    return 0;
}
