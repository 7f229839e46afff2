// The straightforward Pletter compressor: a plain walk of the pair chains and a
// parse that tries every match length. Slow on long runs and repeated
// patterns; the reference the real compressor must equal byte for byte.
#pragma once

#include <vector>

struct ReferenceMatch {
    int run;
    int distance[7];
    int length[7];
};

struct ReferenceResult {
    std::vector<unsigned char> streams[7];  // the stream written with offset mode 1-6
    std::vector<ReferenceMatch> matches;    // n + 1 records
    int mode_bits[7];                       // parse total per offset mode
    int mode;                               // the cheapest mode
};

ReferenceResult reference_pletter(const std::vector<unsigned char> &input);
