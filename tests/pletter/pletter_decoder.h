// A strict Pletter decoder: besides the data it checks that the stream is
// exactly what the format allows (end mark, zero padding, no spare bytes).
#pragma once

#include <string>
#include <vector>

struct DecodeResult {
    std::string error;               // empty when the stream is well formed
    std::vector<unsigned char> data;
    int mode = 0;
    int literals = 0, short_matches = 0, long_matches = 0;
    int longest = 0;                 // longest match length seen
};

DecodeResult pletter_decode(const std::vector<unsigned char> &stream);
