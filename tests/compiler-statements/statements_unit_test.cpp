// Statement state that golden output cannot show, on fresh compiler state.
#include <gtest/gtest.h>

#include "brelvik.h"

#include <string>

namespace {

void compile_line(const std::string& text)
{
    lex_start_line(text);
    compile_statement(0);
}

// Rows of mixed widths push the shared counter past every group; the rows must
// stay inside the collected bytes and leave the neighbouring state alone.
TEST(Bitmap, MixedWidthsStayInsideTheGroup)
{
    compiler_reset();
    compile_line("MUSIC C4X,D4Y,E4Z");
    for (int i = 0; i < 9; i++)
        compile_line("BITMAP \"XXXXXXXXXXXXXXXX\"");
    for (int i = 0; i < 40; i++)
        compile_line("BITMAP \"XXXXXXXX\"");
    compile_line("BITMAP \"XXXXXXXXXXXXXXXX\"");
    EXPECT_EQ(brv.bitmap_byte, 9 + 40 + 1);
    EXPECT_EQ(brv.previous[0], 0x40);
    EXPECT_EQ(brv.previous[1], 0x80);
    EXPECT_EQ(brv.previous[2], 0xc0);
    EXPECT_EQ(brv.previous[3], 0);
    EXPECT_EQ(brv.err_code, 0);
    EXPECT_EQ(brv.output.find("\tDB $ff,$ff"), std::string::npos);
}

}  // namespace
