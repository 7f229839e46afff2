// Colour distance, nearest colour, replacements and the photo-mode pair search.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "mosalo.h"

using namespace mosalo;

namespace {

struct LabPair {
    double L1, a1, b1, L2, a2, b2, expected;
};

// Published CIEDE2000 reference pairs, including the hue-wrap and mean-hue boundary cases.
const LabPair reference_pairs[] = {
    {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
    {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
    {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
    {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
    {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
    {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
    {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
    {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
    {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
    {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
    {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
    {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
    {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
    {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
    {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
};

TEST(Colour, CIEDE2000MatchesReferencePairs)
{
    for (const LabPair &p : reference_pairs) {
        LabColor first{p.a1, p.b1, p.L1}, second{p.a2, p.b2, p.L2};
        EXPECT_NEAR(CIEDE2000(first, second), p.expected, 5e-5) << p.L1 << "," << p.a1 << "," << p.b1;
    }
}

TEST(Colour, ComparisonOfTriples)
{
    const uint8_t black[3] = {0, 0, 0}, white[3] = {255, 255, 255}, grey[3] = {128, 128, 128};
    const uint8_t orange[3] = {30, 140, 250};
    EXPECT_EQ(comparison(orange, orange), 0.0);
    EXPECT_NEAR(comparison(black, white), 100.0, 0.01);
    LabColor lab;
    rgb2lab(grey, lab);
    EXPECT_NEAR(lab.a, 0.0, 1e-2);  // the matrix constants are rounded
    EXPECT_NEAR(lab.b, 0.0, 1e-2);
    EXPECT_NEAR(lab.L, 53.585, 1e-2);
    rgb2lab(white, lab);
    EXPECT_NEAR(lab.L, 100.0, 1e-3);
}

// Exact doubles, computed apart from this code step by step in the same order. The first rows take
// each hue case: black (chroma zero), no wrap, each wrap of the hue difference with each wrap of the
// mean hue. The last rows move by one unit in the last place under a regrouping that the search
// would not notice otherwise: of the X sum, of SL, SH, T, of the final sum or of RT times the two
// terms, square roots taken apart, a cube root or powers of 7 by multiplication.
TEST(Colour, ComparisonIsBitExact)
{
    struct Case {
        uint8_t first[3], second[3];
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 0x1.9000003935531p+6},
        {{64, 64, 64}, {86, 87, 248}, 0x1.43c2031eb66a6p+5},
        {{121, 66, 189}, {242, 33, 6}, 0x1.fe5445a51f006p+4},
        {{240, 132, 119}, {98, 240, 243}, 0x1.1a46c635bccc2p+6},
        {{32, 81, 21}, {154, 15, 137}, 0x1.1cbe7d1d73ec2p+6},
        {{170, 114, 224}, {86, 40, 172}, 0x1.81844fe35735fp+4},
        {{191, 188, 230}, {151, 135, 54}, 0x1.8c19020fcaad3p+5},
        {{54, 245, 107}, {98, 254, 76}, 0x1.3d2f053758e15p+2},
        {{226, 50, 134}, {225, 63, 124}, 0x1.330fffd8cb2bbp+1},
        {{238, 249, 90}, {96, 229, 97}, 0x1.a378d659f3230p+4},
        {{208, 232, 184}, {189, 207, 99}, 0x1.7b65bae6b4d3bp+3},
        {{217, 245, 69}, {133, 160, 231}, 0x1.87eee86461d13p+5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(comparison(c.first, c.second), c.expected)
            << (int)c.first[0] << "," << (int)c.first[1] << "," << (int)c.first[2];
}

TEST(Colour, NearestColourAndReplacements)
{
    reset_state();
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(nearest_color(colors[i]), i);
    // Equidistant from medium green (2) and dark green (12): the lower index wins.
    const uint8_t between[3] = {65, 185, 37};
    EXPECT_EQ(nearest_color(between), 2);
    // Dark grey is transparent's model colour.
    const uint8_t dark[3] = {60, 66, 62};
    EXPECT_EQ(nearest_color(dark), 0);

    st.opt.replacements = {1, 2, 2, 3, 1, 5, 4, 0};
    EXPECT_EQ(replace_color(1), 2);  // first pair wins, no chains
    EXPECT_EQ(replace_color(2), 3);
    EXPECT_EQ(replace_color(4), 0);
    EXPECT_EQ(replace_color(7), 7);
    EXPECT_EQ(nearest_color(colors[4]), 0);
    reset_state();
}

// The pair search written out directly, every distance through `comparison`.
void reference_stripe(const uint8_t *pixels, int mode, int r, int c, uint8_t *out)
{
    auto mix = [](int c1, int c2, uint8_t *m) {
        for (int n = 0; n < 3; n++)
            m[n] = (uint8_t)((colors[c1][n] + colors[c2][n]) / 2);
    };
    double best_total = 1e38;
    int best1 = 0, best2 = 0;
    bool best_dither = false;
    for (int c1 = 1; c1 <= 14; c1++)
        for (int c2 = c1 + 1; c2 <= 15; c2++) {
            double total = 0;
            bool dither = false;
            for (int k = 0; k < 8; k++) {
                const uint8_t *p = pixels + 3 * k;
                double d1 = comparison(p, colors[c1]), d2 = comparison(p, colors[c2]);
                double d = d1 < d2 ? d1 : d2;
                if (mode == 2 && std::abs(colors[c2][2] - colors[c1][2]) < 96) {
                    uint8_t m[3];
                    mix(c1, c2, m);
                    double d3 = comparison(p, m);
                    d = d < d3 ? d : d3;
                    dither = true;
                }
                total += d;
            }
            if (total < best_total) {
                best_total = total;
                best1 = c1;
                best2 = c2;
                best_dither = dither;
            }
        }
    int c1 = replace_color(best1), c2 = replace_color(best2);
    for (int k = 0; k < 8; k++) {
        const uint8_t *p = pixels + 3 * k;
        double d1 = comparison(p, colors[c1]), d2 = comparison(p, colors[c2]);
        if (best_dither) {
            uint8_t m[3];
            mix(c1, c2, m);
            double d3 = comparison(p, m);
            if (d3 < d1 && d3 < d2) {
                out[k] = (uint8_t)(((r + c + k) % 2) ? c1 : c2);
                continue;
            }
        }
        out[k] = (uint8_t)(d1 < d2 ? c1 : c2);
    }
}

TEST(Photo, SameChoicesAsTheDirectSearch)
{
    const std::vector<std::vector<uint8_t>> replacement_sets = {
        {}, {1, 0}, {4, 5, 5, 4}, {2, 3, 3, 3, 14, 1}};
    std::mt19937 rng(12345);
    for (const auto &replacements : replacement_sets) {
        reset_state();
        st.opt.replacements = replacements;
        for (int trial = 0; trial < 60; trial++) {
            uint8_t pixels[24];
            // Mix of random stripes, stripes with repeated pixels and palette/mixed colours.
            for (int k = 0; k < 8; k++) {
                const uint8_t *pick = nullptr;
                uint8_t m[3];
                switch (rng() % 4) {
                case 0: pick = colors[rng() % 16]; break;
                case 1:
                    for (int n = 0; n < 3; n++)
                        m[n] = (uint8_t)((colors[4][n] + colors[5][n]) / 2);
                    pick = m;
                    break;
                case 2:
                    if (k > 0) {
                        std::memcpy(m, pixels + 3 * (k - 1), 3);
                        pick = m;
                        break;
                    }
                    [[fallthrough]];
                default:
                    for (int n = 0; n < 3; n++)
                        m[n] = (uint8_t)rng();
                    pick = m;
                }
                std::memcpy(pixels + 3 * k, pick, 3);
            }
            for (int mode = 1; mode <= 2; mode++) {
                int r = (int)(rng() % 64), c = (int)(rng() % 32) * 8;
                uint8_t fast[8], direct[8];
                photo_stripe(pixels, mode, r, c, fast);
                reference_stripe(pixels, mode, r, c, direct);
                ASSERT_EQ(0, std::memcmp(fast, direct, 8)) << "mode " << mode << " trial " << trial;
            }
        }
    }
    reset_state();
}

TEST(Photo, FlatStripesAndCheckerboard)
{
    reset_state();
    uint8_t pixels[24], out[8];
    // One flat palette colour: mode 1 keeps it on every pixel.
    for (int k = 0; k < 8; k++)
        std::memcpy(pixels + 3 * k, colors[9], 3);
    photo_stripe(pixels, 1, 0, 0, out);
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(out[k], 9);
    // Flat mixed colour of dark blue (4) and light blue (5): alternating, shifted on the next row.
    for (int k = 0; k < 8; k++)
        for (int n = 0; n < 3; n++)
            pixels[3 * k + n] = (uint8_t)((colors[4][n] + colors[5][n]) / 2);
    photo_stripe(pixels, 2, 0, 8, out);
    const uint8_t even_row[8] = {5, 4, 5, 4, 5, 4, 5, 4};
    EXPECT_EQ(0, std::memcmp(out, even_row, 8));
    photo_stripe(pixels, 2, 1, 8, out);
    const uint8_t odd_row[8] = {4, 5, 4, 5, 4, 5, 4, 5};
    EXPECT_EQ(0, std::memcmp(out, odd_row, 8));
    // Mode 1 never dithers: one colour for the whole stripe.
    photo_stripe(pixels, 1, 0, 8, out);
    for (int k = 1; k < 8; k++)
        EXPECT_EQ(out[k], out[0]);
    // A replacement can bring in transparent, which the search itself never picks.
    st.opt.replacements = {9, 0};
    for (int k = 0; k < 8; k++)
        std::memcpy(pixels + 3 * k, colors[9], 3);
    photo_stripe(pixels, 1, 0, 0, out);
    EXPECT_EQ(out[0], 0);
    reset_state();
}

TEST(Photo, TransparentPixels)
{
    // Pixels: four clear ones (stored as light red), three white, one light red.
    uint8_t pixels[24];
    const uint8_t clear[8] = {1, 1, 0, 1, 0, 0, 0, 1};
    const int shown[8] = {9, 9, 15, 9, 15, 15, 9, 9};
    for (int k = 0; k < 8; k++)
        std::memcpy(pixels + 3 * k, colors[shown[k]], 3);
    struct Case {
        std::vector<uint8_t> replacements;
        const uint8_t *mask;
        uint8_t expected[8];
    };
    const uint8_t all_clear[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    const Case cases[] = {
        {{}, clear, {0, 0, 15, 0, 15, 15, 15, 0}},
        {{0, 1, 15, 3}, clear, {1, 1, 3, 1, 3, 3, 3, 1}},
        {{}, all_clear, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        reset_state();
        st.opt.replacements = c.replacements;
        uint8_t out[8];
        photo_stripe_clear(pixels, c.mask, out);
        EXPECT_EQ(0, std::memcmp(out, c.expected, 8)) << c.replacements.size();
    }
    // In a picture, only stripes holding a clear pixel take this path.
    reset_state();
    st.size_x = 16;
    st.size_y = 1;
    std::vector<uint8_t> picture(16 * 3), mask(16, 0), out(16);
    std::memcpy(picture.data(), pixels, 24);
    std::memcpy(picture.data() + 24, pixels, 24);
    std::memcpy(mask.data() + 8, clear, 8);
    photo_picture(picture.data(), 1, out.data(), 2, mask.data());
    uint8_t plain[8];
    photo_stripe(pixels, 1, 0, 0, plain);
    EXPECT_EQ(0, std::memcmp(out.data(), plain, 8));
    EXPECT_EQ(0, std::memcmp(out.data() + 8, cases[0].expected, 8));
    reset_state();
}

TEST(Photo, ThreadCountDoesNotChangeTheResult)
{
    reset_state();
    st.size_x = 64;
    st.size_y = 40;
    std::vector<uint8_t> pixels(64 * 40 * 3);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) {
            uint8_t *p = &pixels[(y * 64 + x) * 3];
            p[0] = (uint8_t)(x * 4);
            p[1] = (uint8_t)(y * 6);
            p[2] = (uint8_t)((x * y) & 255);
        }
    for (int mode = 1; mode <= 2; mode++) {
        std::vector<uint8_t> one(64 * 40), many(64 * 40);
        photo_picture(pixels.data(), mode, one.data(), 1);
        photo_picture(pixels.data(), mode, many.data(), 7);
        EXPECT_EQ(one, many);
        uint8_t direct[8];
        reference_stripe(&pixels[(17 * 64 + 24) * 3], mode, 17, 24, direct);
        EXPECT_EQ(0, std::memcmp(&one[17 * 64 + 24], direct, 8));
    }
    reset_state();
}

}  // namespace
