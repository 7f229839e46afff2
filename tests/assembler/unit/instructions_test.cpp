// Register reading, row selection in table order and encodings.
#include "instruction_table.h"
#include "instructions.h"
#include "labels.h"
#include "state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorvex;

namespace {

// Assembles one line's words in the final pass and returns the captured bytes.
std::vector<int> assemble(const char* text)
{
    // Step 2 is needed because bytes are not captured in step 1.
    zv.assembler_step = 2;
    zv.line = text;
    // p points into the buffer of zv.line, so it must be set after the assignment, and the line
    // must stay unchanged until the words are processed.
    zv.p = zv.line.c_str();
    zv.g = 0;
    // Clearing the row makes a line without a match visible as -1 instead of leaving the row of
    // the line before.
    zv.matched_row = -1;
    separate();
    process_instruction();
    return std::vector<int>(zv.generated, zv.generated + zv.g);
}

} // namespace

TEST(InstructionTable, HasEveryRowAndAnIndexInTableOrder)
{
    int rows = 0;
    // The table ends with a row whose mnemonic is empty. The count excludes that row, so
    // instruction_count is also its index.
    while (instruction_set[rows].mnemonic[0])
        rows++;
    EXPECT_EQ(rows, instruction_count);
    EXPECT_STREQ(instruction_set[instruction_count].operands, "");
    const std::vector<int>* ld = rows_for_mnemonic("LD");
    ASSERT_NE(ld, nullptr);
    int count = 0;
    for (int i = 0; i < instruction_count; i++)
        count += std::string(instruction_set[i].mnemonic) == "LD";
    EXPECT_EQ((int)ld->size(), count);
    // Strictly rising indexes rule out duplicates, and with the equal count above they mean that
    // the index holds every LD row in table order. That order decides which encoding wins when
    // several rows fit.
    for (size_t i = 1; i < ld->size(); i++)
        EXPECT_LT((*ld)[i - 1], (*ld)[i]);
    EXPECT_EQ(rows_for_mnemonic("LDX"), nullptr);
    EXPECT_EQ(rows_for_mnemonic(""), nullptr);
}

TEST(Instructions, MatchRegisterReadsOnlyWholeNamesOfTheClass)
{
    // The class selects the set of names and their numbers: AF is 3 in class 2 but unknown in
    // class 1, where SP has that number. C is a condition in class 3 and gives 3. A leading blank
    // is skipped, but one inside (HL) is not.
    struct Case {
        const char* text;
        int register_class;
        int number;  // -1: no match
    } cases[] = {
        {"B", 0, 0}, {" A,", 0, 7}, {"(HL)", 0, 6}, {"( HL)", 0, -1}, {"AF", 0, -1}, {"IX", 0, -1},
        {"I", 0, -1}, {"B1", 0, -1}, {"B.", 0, -1}, {"B#", 0, -1},
        {"SP", 1, 3}, {"AF", 1, -1}, {"AF", 2, 3}, {"SP", 2, -1}, {"HL,", 2, 2}, {"HLX", 1, -1},
        {"NZ", 3, 0}, {"Z,", 3, 1}, {"PE", 3, 5}, {"M", 3, 7}, {"M1", 3, -1}, {"LABEL", 3, -1}, {"C", 3, 3},
    };
    for (const Case& c : cases) {
        int number = -1;
        const char* end = match_register(c.text, c.register_class, &number);
        if (c.number < 0) {
            EXPECT_EQ(end, nullptr) << c.text << " class " << c.register_class;
        } else {
            ASSERT_NE(end, nullptr) << c.text << " class " << c.register_class;
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}

TEST(Instructions, FirstMatchingRowWins)
{
    reset_state();
    define_label("ITEM", 0x1234);
    define_label("M1", 0x4000);
    struct Case {
        const char* text;
        int row;  // 1-based, as numbered in the table
        std::vector<int> bytes;
        int errors = 0;
    } cases[] = {
        {"LD A,(HL)", 164, {0x7e}},
        {"LD (HL),A", 163, {0x77}},
        {"LD B,C", 163, {0x41}},
        {"LD HL,(5)", 4, {0x2a, 5, 0}},
        {"LD BC,(5)", 102, {0xed, 0x4b, 5, 0}},
        {"LD (5),HL", 27, {0x22, 5, 0}},
        {"LD (5),DE", 96, {0xed, 0x53, 5, 0}},
        {"LD A,(5)", 5, {0x3a, 5, 0}},
        {"LD A,5", 162, {0x3e, 5}},
        {"ADD A,(5)", 173, {0xc6, 5}},
        {"LD A,(IX+5)", 2, {0xdd, 0x7e, 5}},
        {"LD A,(IX)", 5, {0x3a, 0, 0}, 1},  // IX is a label here, and there is none
        {"LD A,+ITEM", 162, {0x3e, 0x34}},
        {"CALL M1", 54, {0xcd, 0, 0x40}},
        {"CALL M,M1", 40, {0xfc, 0, 0x40}},
        {"JP (HL)", 91, {0xe9}},
        {"IN (HL),(C)", 93, {0xed, 0x70}},
        {"OUT (C),(HL)", 94, {0xed, 0x71}},
        {"LD (IY-1),7", 9, {0xfd, 0x36, 0xff, 7}},
        {"BIT 7,(IX+2)", 82, {0xdd, 0xcb, 2, 0x7e}},
        {"RST $38", 42, {0xff}},
        {"EX AF,AF'", 16, {0x08}},
        {"LD A, B", 163, {0x78}},
        {"LD A ,B", 163, {0x78}},
        {"LD (IX+1) , C", 6, {0xdd, 0x71, 1}},
        {"EX AF , AF'", 16, {0x08}},
        {"JP C ,5", 39, {0xda, 5, 0}},
        {"ld a,b", -1, {}},  // lines reach the matcher upper-cased
    };
    for (const Case& c : cases) {
        zv.errors = 0;
        std::vector<int> bytes = assemble(c.text);
        // Rows are written from 1 and matched_row counts from 0, so row 164 is expected as 163.
        // The -1 for no match stays as it is, and such a line must count one error.
        EXPECT_EQ(zv.matched_row, c.row - (c.row > 0 ? 1 : 0)) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
        EXPECT_EQ(zv.errors, c.row > 0 ? c.errors : 1) << c.text;
    }
}

TEST(Instructions, AMatchMayStopEarlyAndTheRestIsTheNextWord)
{
    reset_state();
    define_label("ITEM", 0x1234);
    // The mnemonic and operands that match are emitted at once, and what is left is tried as a
    // further instruction. A leftover that is none costs one error, but the bytes already emitted
    // stay.
    struct Case {
        const char* text;
        std::vector<int> bytes;
        int errors;
    } cases[] = {
        {"LD A,ITEM", {0xed, 0x57}, 1},  // LD A,I then the word TEM
        {"IM 10", {0xed, 0x56}, 1},      // IM 1 then the word 0
        {"SUB A,B", {0x97}, 1},          // SUB A then the word ,B
        {"NOP NOP", {0, 0}, 0},
        {"PUSH HL POP DE", {0xe5, 0xd1}, 0},
        {"NOP DB 1", {0}, 1},            // further words are instructions only
    };
    for (const Case& c : cases) {
        zv.errors = 0;
        EXPECT_EQ(assemble(c.text), c.bytes) << c.text;
        EXPECT_EQ(zv.errors, c.errors) << c.text;
    }
}

TEST(Instructions, RangeChecksInTheFinalPassStillEmitTheByte)
{
    reset_state();
    zv.address = 0x8000;
    // The displacement counts from the end of the two-byte jump. $+129 gives 127, the largest that
    // fits, and $+130 gives 128, which is reported but still emitted as 0x80. Backwards, $-126
    // gives -128. BIT 8,A differs from the rest: it reports an error and emits nothing.
    struct Case {
        const char* text;
        std::vector<int> bytes;
        int errors;
    } cases[] = {
        {"JR NZ,$+3", {0x20, 0x01}, 0},
        {"JR $+129", {0x18, 0x7f}, 0},
        {"JR $-126", {0x18, 0x80}, 0},
        {"JR $+130", {0x18, 0x80}, 1},
        {"DJNZ $-127", {0x10, 0x7f}, 1},
        {"LD A,(IX+127)", {0xdd, 0x7e, 0x7f}, 0},
        {"LD A,(IX+128)", {0xdd, 0x7e, 0x80}, 1},
        {"LD A,(IY-129)", {0xfd, 0x7e, 0x7f}, 1},
        {"RST 7", {0xc7}, 1},
        {"RST 64", {0xc7}, 1},
        {"BIT LATER,A", {0xcb, 0x47}, 1},  // an undefined bit number is 0, and an error
        {"BIT 8,A", {}, 1},
    };
    for (const Case& c : cases) {
        zv.errors = 0;
        // Assembling a case advances the address, so it is put back to give $ the same value in
        // every case.
        zv.address = 0x8000;
        EXPECT_EQ(assemble(c.text), c.bytes) << c.text;
        EXPECT_EQ(zv.errors, c.errors) << c.text;
    }
    // The first pass only counts addresses.
    reset_state();
    // The helper above would force step 2, so the setup is repeated here. The distance of 298 is
    // out of range, yet this step reports nothing and still advances the address by the two bytes.
    zv.assembler_step = 1;
    zv.line = "JR $+300";
    zv.p = zv.line.c_str();
    separate();
    process_instruction();
    EXPECT_EQ(zv.address, 2);
    EXPECT_EQ(zv.errors, 0);
    EXPECT_EQ(zv.g, 0);
    EXPECT_EQ(zv.bytes, 0);
}
