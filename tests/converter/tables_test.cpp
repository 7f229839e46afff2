// Stripe encoding, tile reduction, sprite buffer and the magic-sprite search on fresh state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mosalo.h"

using namespace mosalo;

namespace {

void picture(int w, int h)
{
    reset_state();
    st.size_x = w;
    st.size_y = h;
    size_t n = (size_t)w * h;
    st.source.assign(n, 0);
    st.source2.assign(n, 0);
    st.ignore.assign(n, 0);
    st.bitmap.assign(n / 8, 0);
    st.color.assign(n / 8, 0);
    st.pattern.assign(n / 64, 0);
}

void put_stripe(int x, int y, const char *hex)
{
    for (int k = 0; hex[k]; k++)
        st.source[(size_t)y * st.size_x + x + k] = (uint8_t)std::stoi(std::string(1, hex[k]), nullptr, 16);
}

TEST(Stripes, EncodingTable)
{
    struct Case {
        const char *pixels;
        uint8_t pattern, colour;
        bool marked;
    };
    const Case cases[8] = {
        {"55555555", 0xff, 0x51, false}, {"11111111", 0x00, 0xf1, false},
        {"00000000", 0x00, 0x10, false}, {"22992299", 0x33, 0x92, false},
        {"44668888", 0x30, 0x64, true},  {"f0f0f0f0", 0xaa, 0xf0, false},
        {"12345678", 0x40, 0x21, true},  {"eeeeeee1", 0xfe, 0xe1, false},
    };
    picture(8, 8);
    for (int y = 0; y < 8; y++)
        put_stripe(0, y, cases[y].pixels);
    testing::internal::CaptureStderr();
    encode_stripes();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "More than 2 colors in stripe 0,4 (found 8 with 4 and 6 already)\n"
              "More than 2 colors in stripe 0,6 (found 3 with 1 and 2 already)\n");
    for (int y = 0; y < 8; y++) {
        EXPECT_EQ(st.bitmap[y], cases[y].pattern) << cases[y].pixels;
        EXPECT_EQ(st.color[y], cases[y].colour) << cases[y].pixels;
        for (int k = 0; k < 8; k++)
            EXPECT_EQ((st.source[y * 8 + k] & 16) != 0, cases[y].marked) << cases[y].pixels;
    }
}

TEST(Stripes, ByteOrderIsCellByCell)
{
    picture(16, 16);
    put_stripe(8, 0, "55555555");   // cell 1, row 0
    put_stripe(0, 9, "55555555");   // cell 2, row 1
    encode_stripes();
    EXPECT_EQ(st.bitmap[8], 0xff);
    EXPECT_EQ(st.color[8], 0x51);
    EXPECT_EQ(st.bitmap[17], 0xff);
    EXPECT_EQ(st.color[17], 0x51);
    EXPECT_EQ(st.bitmap[16], 0x00);  // transparent stripe: foreground 1, background 0
    EXPECT_EQ(st.color[16], 0x10);
    EXPECT_EQ(st.color[1], 0x10);
}

// Cell n of a picture gets pattern byte (n & 255) on colour pair 15/1 (plus n >> 8 in the colours).
void distinct_cells(int cells_x, int cells_y)
{
    picture(cells_x * 8, cells_y * 8);
    for (int n = 0; n < cells_x * cells_y; n++)
        for (int row = 0; row < 8; row++) {
            st.bitmap[n * 8 + row] = (uint8_t)n;
            st.color[n * 8 + row] = (uint8_t)(0xf1 - (n >> 8));
        }
}

TEST(Tiles, RepeatedCellGivesOneTile)
{
    picture(32, 16);
    for (size_t i = 0; i < st.source.size(); i++)
        st.source[i] = (i % 8 % 3) ? 4 : 11;
    encode_stripes();
    st.opt.start_tile = 7;
    testing::internal::CaptureStderr();
    reduce_tiles();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Total used tiles: 1 ($07-$07)\n");
    EXPECT_EQ(tile_count(), 1);
    for (uint8_t p : st.pattern)
        EXPECT_EQ(p, 7);
}

TEST(Tiles, SamePatternOtherColoursIsAnotherTile)
{
    distinct_cells(2, 1);
    std::memset(&st.bitmap[8], 0, 8);  // both cells pattern 0, colours differ
    st.color[8] = 0x21;
    std::memset(&st.bitmap[0], 0, 8);
    testing::internal::CaptureStderr();
    reduce_tiles();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Total used tiles: 2 ($00-$01)\n");
    EXPECT_EQ(st.pattern[0], 0);
    EXPECT_EQ(st.pattern[1], 1);
}

TEST(Tiles, OverflowFromStartTileOne)
{
    // 16x17 cells: 272 distinct cells; from tile 1 the 256th distinct cell (n = 255) overflows.
    distinct_cells(16, 17);
    st.opt.start_tile = 1;
    testing::internal::CaptureStderr();
    reduce_tiles();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Too many tiles at 15,15\n"
              "Total used tiles: 256 ($01-$100)\n");
    EXPECT_EQ(tile_count(), 256);
    EXPECT_EQ(st.pattern[0], 1);
    EXPECT_EQ(st.pattern[254], 255);
    for (int n = 255; n < 272; n++)
        EXPECT_EQ(st.pattern[n], 0) << n;
    EXPECT_EQ(std::memcmp(&st.bit[255 * 8], &st.bitmap[254 * 8], 8), 0);
    // The tile after the table, which the writer covers, is zeros.
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(st.bit[256 * 8 + i], 0);
        EXPECT_EQ(st.col[256 * 8 + i], 0);
    }
}

TEST(Sprites, BufferCutsWholeBands)
{
    picture(32, 24);  // one whole band, plus 8 rows that form no band
    for (size_t i = 0; i < st.bitmap.size(); i++)
        st.bitmap[i] = (uint8_t)i;
    std::vector<uint8_t> buffer = sprite_buffer();
    ASSERT_EQ(buffer.size(), 64u);
    EXPECT_EQ(sprite_count(), 2);
    // Column 0: cell 0 (bytes 0-7) then the cell below it (cell 4, bytes 32-39).
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(buffer[i], i);
        EXPECT_EQ(buffer[8 + i], 32 + i);
        EXPECT_EQ(buffer[16 + i], 8 + i);   // column 1: cell 1
        EXPECT_EQ(buffer[24 + i], 40 + i);  // and cell 5
    }
}

void fill_two_colour_screen()
{
    picture(256, 192);
    for (int y = 0; y < 192; y++)
        for (int x = 0; x < 256; x++)
            st.source[(size_t)y * 256 + x] = ((x / 8 + y) % 2) ? 4 : 15;
}

TEST(Magic, ThirdColourMovesIntoOneSprite)
{
    fill_two_colour_screen();
    const int x0 = 64;
    for (int y = 100; y <= 103; y++)
        put_stripe(x0, y, "2299bbbb");
    // A stripe of four colours counts once.
    put_stripe(128, 0, "23454545");
    EXPECT_EQ(check_triple_color(), 5);
    put_stripe(128, 0, "44444444");
    EXPECT_EQ(check_triple_color(), 4);
    const uint8_t *list = st.usage[(100 / 8) * 32 + x0 / 8];
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 9);
    EXPECT_EQ(list[2], 11);
    EXPECT_EQ(list[3], 255);
    magic_sprite_search();
    EXPECT_EQ(st.magic_count, 1);
    const uint8_t attr0[4] = {87, x0, 0, 2};
    EXPECT_EQ(std::memcmp(st.attr, attr0, 4), 0);
    for (int i = 4; i < 128; i++)
        EXPECT_EQ(st.attr[i], 209);
    for (int i = 0; i < 32; i++)
        EXPECT_EQ(st.sprites[i], (i >= 12 && i <= 15) ? 0xc0 : 0) << i;
    for (int y = 100; y <= 103; y++) {
        const uint8_t expect[8] = {11, 11, 9, 9, 11, 11, 11, 11};
        EXPECT_EQ(std::memcmp(&st.source[(size_t)y * 256 + x0], expect, 8), 0) << y;
    }
    EXPECT_EQ(check_triple_color(), 0);
}

TEST(Magic, TopRowsClampAndNothingToDo)
{
    fill_two_colour_screen();
    magic_sprite_search();
    EXPECT_EQ(st.magic_count, 0);
    for (uint8_t a : st.attr)
        EXPECT_EQ(a, 209);

    fill_two_colour_screen();
    put_stripe(0, 0, "25f55555");
    put_stripe(0, 1, "d5f55555");  // same cell: list 2, 5, f, d
    magic_sprite_search();
    ASSERT_GE(st.magic_count, 1);
    EXPECT_EQ(st.attr[0], 255);  // box at row 0: Y is -1 as a byte
    EXPECT_EQ(st.attr[1], 1);  // column 0 holds no 5: the box starts at the first one
    EXPECT_EQ(st.attr[3], 5);  // 5 (like 15) clears both stripes, 2 only one: the greatest gain wins
    EXPECT_EQ(check_triple_color(), 0);
}

TEST(Magic, StopsAfterThirtyTwoSprites)
{
    fill_two_colour_screen();
    // 40 separate over-coloured stripes, each at least 16 pixels from the next.
    for (int n = 0; n < 40; n++)
        put_stripe((n % 8) * 32, (n / 8) * 32 + 4, "29e99999");
    testing::internal::CaptureStderr();
    magic_sprite_search();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "More than 32 sprites\n");
    EXPECT_EQ(st.magic_count, 32);
    EXPECT_EQ(check_triple_color(), 8);
    EXPECT_EQ(st.attr[4 * 31 + 2], 124);
}

}  // namespace
