/*
 * Checks the compressor against fixed streams, a strict decoder and a plain reference. compress
 * goes through the public call, while compress_every_mode runs the inner steps itself to get a
 * stream for each offset mode. The inner steps share global state, so their order matters, and
 * tests that look at that state must do so before the compressor runs again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pletter.h"
#include "pletter_decoder.h"
#include "pletter_inputs.h"
#include "pletter_reference.h"

namespace {

using namespace pletter_core;

struct Compressed {
    Bytes stream;
    std::string progress;   // what went to standard output
};

Compressed compress(const Bytes &data)
{
    // Only one stdout capture can be active at a time, so it has to be closed before compress is
    // called again.
    testing::internal::CaptureStdout();
    unsigned char *out = nullptr;
    unsigned int size = 0;
    pletter(data.data(), (unsigned int)data.size(), &out, &size);
    // The bytes are copied before the free below releases the buffer. The braces evaluate in
    // order, so the text is collected last.
    Compressed result{Bytes(out, out + size), testing::internal::GetCapturedStdout()};
    std::free(out);
    return result;
}

// The stream and parse total of every offset mode, from one match search.
struct EveryMode {
    // Modes count from 1, so entry 0 stays unused.
    Bytes stream[MODES + 1];
    int bits[MODES + 1];
};

EveryMode compress_every_mode(const Bytes &data)
{
    testing::internal::CaptureStdout();
    EveryMode result{};
    reset();
    source_size = (unsigned int)data.size();
    d = data;
    // The zero after the data is not counted in source_size; the reference adds the same one, so
    // both see equal pairs at the end.
    d.push_back(0);
    initvarcost();
    // This takes no arguments, so the data and its size have to be in place first. One search then
    // serves every mode in the loop.
    createmetadata();
    for (int mode = 1; mode <= MODES; mode++) {
        result.bits[mode] = getlen(p[mode], mode);
        save(p[mode], mode);
        done();
        // Copied out at once, as the next mode is saved through the same buffer; only the part up
        // to data_pos belongs to the stream.
        result.stream[mode].assign(s.buffer.begin(), s.buffer.begin() + s.data_pos);
    }
    testing::internal::GetCapturedStdout();
    return result;
}

std::string progress_line(size_t in, size_t out)
{
    return "....... ...... Compressed: " + std::to_string(in) + " -> " + std::to_string(out) + "\n";
}

TEST(Pletter, KnownStreamsAndProgressLine)
{
    // In the second case 0x1e holds mode bits 000, a match flag and the gamma bits 1 1 1 0, and
    // the top bit of 0x7f closes the code: 6, so length 7. Offset byte 0x00 means distance 1,
    // which turns one literal into eight equal bytes. The 34 ones of the end mark fill the rest.
    struct Case {
        Bytes input, stream;
    } cases[] = {
        {{0x41}, {0x1f, 0x41, 0xff, 0xff, 0xff, 0xf8}},
        {Bytes(8, 0x07), {0x1e, 0x07, 0x7f, 0x00, 0xff, 0xff, 0xff, 0xe0}},
        {{1, 2, 3, 4, 5, 6, 7, 8},
         {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x3f, 0x07, 0x08, 0xff, 0xff, 0xff, 0xf0}},
        {{0x41, 0x42, 0x41, 0x42, 0x41, 0x42, 0x41, 0x42, 0x41, 0x42, 0x41, 0x42},
         {0x0d, 0x41, 0x42, 0x6f, 0x01, 0xff, 0xff, 0xff, 0xfc}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        Compressed out = compress(c.input);
        EXPECT_EQ(out.stream, c.stream);
        EXPECT_EQ(out.progress, progress_line(c.input.size(), c.stream.size()));
    }
}

TEST(Pletter, GammaCodesAndTheirCosts)
{
    struct Case {
        int v;
        const char *bits;
    } cases[] = {{1, "0"},
                 {2, "100"},
                 {3, "110"},
                 {5, "10110"},
                 {65535, "1111111111111111111111111111110"}};
    reset();
    initvarcost();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.v);
        // A small size is enough here: the longest code, for 65535, takes 31 bits and so fits in 4
        // bytes.
        source_size = 8;
        init();
        addvar(c.v);
        done();
        std::string written;
        for (int k = 0; k < s.data_pos; k++)
            for (int b = 7; b >= 0; b--)
                written += (s.buffer[k] >> b) & 1 ? '1' : '0';
        std::string expected = c.bits;
        EXPECT_EQ(written.substr(0, expected.size()), expected);
        EXPECT_EQ(written.find('1', expected.size()), std::string::npos);   // zero padding
        // The cost table must agree with the bits really written, or the parse would choose by
        // wrong prices; 5 costs 2 * 2 + 1 = 5.
        EXPECT_EQ(varcost[c.v], (int)expected.size());
    }
}

// A repeat at distance D decides the mode: the cheapest mode whose window
// reaches D, and mode 1 when a short match or none serves.
TEST(Pletter, FarthestUsefulRepeatPicksTheMode)
{
    // The distances sit on both sides of each window's edge. From 129 to 256 mode 1 already has
    // long matches, and at 8321 no window reaches the repeat, so the tie goes to the lowest mode.
    struct Case {
        size_t distance;
        int mode;
    } cases[] = {{1, 1},    {128, 1},  {129, 1},  {256, 1},  {257, 2},  {640, 2},
                 {641, 3},  {1152, 3}, {1153, 4}, {2176, 4}, {2177, 5}, {4224, 5},
                 {4225, 6}, {8320, 6}, {8321, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.distance);
        // Forty bytes make the match worth taking even at the highest price: in mode 6 it costs 9
        // + 6 + 11 = 26 bits against 360 for literals.
        Bytes data = repeat_at(c.distance, 40);
        DecodeResult back = pletter_decode(compress(data).stream);
        ASSERT_EQ(back.error, "");
        EXPECT_EQ(back.data, data);
        EXPECT_EQ(back.mode, c.mode);
        EXPECT_EQ(back.short_matches, c.distance <= 128 ? 1 : 0);
        EXPECT_EQ(back.long_matches, c.distance > 128 && c.distance <= 8320 ? 1 : 0);
        if (c.distance <= 128 || c.distance > 8320) {
            // Nothing a long match could do: every mode costs the same.
            EveryMode all = compress_every_mode(data);
            for (int mode = 2; mode <= MODES; mode++)
                EXPECT_EQ(all.bits[mode], all.bits[1]) << "mode " << mode;
        }
    }
}

TEST(Pletter, EveryModeDecodesBackToItsInput)
{
    for (const NamedInput &input : generated_inputs(false)) {
        SCOPED_TRACE(input.name);
        EveryMode all = compress_every_mode(input.data);
        int cheapest = 1;
        for (int mode = 1; mode <= MODES; mode++) {
            SCOPED_TRACE(mode);
            DecodeResult back = pletter_decode(all.stream[mode]);
            ASSERT_EQ(back.error, "");
            EXPECT_EQ(back.mode, mode);
            EXPECT_TRUE(back.data == input.data);
            // The parse total is exactly the stream's bits less the 36 fixed ones.
            EXPECT_EQ(all.stream[mode].size(), (size_t)(all.bits[mode] + 36 + 7) / 8);
            // Strictly less, so a tie keeps the lower mode, which is the one the public call is
            // expected to pick.
            if (all.bits[mode] < all.bits[cheapest])
                cheapest = mode;
        }
        EXPECT_TRUE(compress(input.data).stream == all.stream[cheapest]);
    }
}

TEST(Pletter, SameMatchesAndStreamsAsThePlainChainWalk)
{
    for (const NamedInput &input : generated_inputs(true)) {
        SCOPED_TRACE(input.name);
        ReferenceResult plain = reference_pletter(input.data);
        EveryMode all = compress_every_mode(input.data);
        int mismatches = 0;
        // Stops after five differing positions, so that one early error does not flood the report.
        for (size_t i = 0; i < input.data.size() && mismatches < 5; i++) {
            // These records are what compress_every_mode left behind; they are compared before the
            // compress call at the end runs the compressor again.
            bool same = m[i].run == plain.matches[i].run;
            for (int w = 0; w < WINDOWS; w++)
                same = same && m[i].length[w] == plain.matches[i].length[w] &&
                       m[i].distance[w] == plain.matches[i].distance[w];
            if (!same) {
                ADD_FAILURE() << "match records differ at position " << i;
                mismatches++;
            }
        }
        for (int mode = 1; mode <= MODES; mode++) {
            EXPECT_EQ(all.bits[mode], plain.mode_bits[mode]) << "mode " << mode;
            EXPECT_TRUE(all.stream[mode] == plain.streams[mode]) << "mode " << mode;
        }
        EXPECT_TRUE(compress(input.data).stream == plain.streams[plain.mode]);
    }
}

TEST(Pletter, EmptyBlockGivesNoBytesAndNoProgress)
{
    // Both results start with values that differ from the expected ones, so the test fails if the
    // call leaves them untouched.
    unsigned char byte = 0x41, *out = &byte;
    unsigned int size = 99;
    testing::internal::CaptureStdout();
    pletter(&byte, 0, &out, &size);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(size, 0u);
}

// Matches longer than the gamma code can carry are cut to 65536 bytes.
TEST(Pletter, BlocksOver64KilobytesLimitMatchLengths)
{
    Bytes period = random_bytes(200, 256, 21);
    Bytes periodic;
    for (int k = 0; k < 400; k++)
        periodic.insert(periodic.end(), period.begin(), period.end());
    // After the first literal, 65537 equal bytes leave a match of exactly 65536, the limit. The
    // 200000 zeros need several matches, and the 80000 periodic bytes pass the limit at distance
    // 200, which lies in the window of every mode.
    const Bytes inputs[] = {Bytes(200000, 0), periodic, Bytes(65537, 0x33)};
    for (const Bytes &data : inputs) {
        SCOPED_TRACE(data.size());
        EveryMode all = compress_every_mode(data);
        for (int mode = 1; mode <= MODES; mode++) {
            DecodeResult back = pletter_decode(all.stream[mode]);
            ASSERT_EQ(back.error, "") << "mode " << mode;
            EXPECT_TRUE(back.data == data) << "mode " << mode;
            EXPECT_EQ(back.longest, 65536) << "mode " << mode;
        }
    }
}

// Nothing repeats: the all-literal stream, the longest there is, which for
// blocks under 6 bytes is longer than twice the input.
TEST(Pletter, UnmatchableBlocksFitTheirBuffer)
{
    for (size_t n : {1, 2, 3, 4, 5, 6, 7, 40, 1000, 65536}) {
        SCOPED_TRACE(n);
        Bytes data = unrepeated(n);
        // Each byte costs 9 bits. The other 36 are 3 mode bits and 34 end mark bits, less the flag
        // the first byte does not have. One byte thus takes 45 bits, rounded up to 6 bytes.
        size_t longest = (9 * n + 36 + 7) / 8;
        reset();
        source_size = (unsigned int)n;
        init();
        // The buffer size is checked on its own first, before the block is really compressed.
        EXPECT_GE(s.buffer.size(), longest);

        Bytes stream = compress(data).stream;
        EXPECT_EQ(stream.size(), longest);
        DecodeResult back = pletter_decode(stream);
        ASSERT_EQ(back.error, "");
        EXPECT_TRUE(back.data == data);
        // The decoder does not count the first byte, which comes without a flag.
        EXPECT_EQ(back.literals, (int)n - 1);
    }
}

}  // namespace
