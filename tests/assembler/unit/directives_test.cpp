// Data directives on fresh state.
#include "directives.h"
#include "instructions.h"
#include "state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zorvex;

namespace {

std::vector<int> assemble_line(const char* text)
{
    zv.assembler_step = 2;
    zv.line = text;
    zv.p = zv.line.c_str();
    zv.g = 0;
    separate();
    process_instruction_line();
    return std::vector<int>(zv.generated, zv.generated + zv.g);
}

} // namespace

TEST(Directives, DbStringMovesOnPastABadEscape)
{
    reset_state();
    EXPECT_EQ(assemble_line("DB \"a\\qb\\\",1"), (std::vector<int>{'a', 'b', '"', ',', '1'}));
    EXPECT_EQ(zv.errors, 2);  // \q, and \" is a quote inside the string, which stays open
    reset_state();
    EXPECT_EQ(assemble_line("DB \"a\\qb\\n\\101\",1"), (std::vector<int>{'a', 'b', 10, 65, 1}));
    EXPECT_EQ(zv.errors, 1);
    reset_state();
    EXPECT_EQ(assemble_line("DB \"\\"), (std::vector<int>{}));
    EXPECT_EQ(zv.errors, 2);  // the lone backslash, then the open string
}

TEST(Directives, TimesRepeatsWithTheAddressOfEachCopy)
{
    reset_state();
    zv.first_time = 0;
    zv.address = 0x8000;
    EXPECT_EQ(assemble_line("TIMES 3 DW $"), (std::vector<int>{0, 0x80, 2, 0x80, 4, 0x80}));
    reset_state();
    zv.first_time = 0;
    zv.address = 0x3ff0;
    assemble_line("TIMES $3FFF-$ DB $FF");
    EXPECT_EQ(zv.address, 0x3fff);
    EXPECT_EQ(zv.g, 8);
    EXPECT_EQ(zv.bytes, 15);
    reset_state();
    assemble_line("TIMES 2 NOP NOP");  // the repeated text is the whole rest of the line
    EXPECT_EQ(zv.bytes, 4);
    EXPECT_EQ(zv.errors, 0);
}
