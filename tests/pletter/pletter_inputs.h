// Generated blocks for the compressor's tests and benchmark, all seeded so
// that every run sees the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The first n bytes of a sequence in which no two-byte pair occurs twice
// (n up to 65536): nothing in it can be matched.
Bytes unrepeated(size_t n);

// `distance` unrepeated bytes followed by their first `length` bytes again:
// the only matches lie exactly `distance` back.
Bytes repeat_at(size_t distance, size_t length);

// Random bytes drawn from the first `alphabet` byte values.
Bytes random_bytes(size_t n, int alphabet, uint32_t seed);

// Runs of random bytes with random lengths 1 … longest_run.
Bytes random_runs(size_t n, int longest_run, uint32_t seed);

// The pattern table (or, with `colours`, the colour table) of a synthetic
// width × height bitmap picture: flat areas, boxes, a dithered area and some
// noise, stored as 8 bytes per 8×8 cell like the video chip's bitmap tables.
// `flat` leaves out the dither and noise: large areas of one byte. There are
// `boxes_per_screen` boxes per 256x192 of picture.
Bytes picture_table(int width, int height, bool colours, bool flat, uint32_t seed,
                    int boxes_per_screen = 12);

struct NamedInput {
    std::string name;
    Bytes data;
};

// The table of inputs the tests run every check over; `small` keeps those on
// which the plain chain walk finishes quickly.
std::vector<NamedInput> generated_inputs(bool small);
