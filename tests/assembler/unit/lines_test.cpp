// Line preparation, the word splitter, byte capture, labels and diagnostics.
#include "labels.h"
#include "source.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace zorvex;

TEST(Lines, PreparationUpperCasesOutsideQuotesAndComments)
{
    // Just one line ending is removed: of two newlines one remains, while a carriage return and
    // newline go together. An escaped quote does not close a string, so the C after "a\"b" is
    // outside it and is upper-cased. The byte 0xe9 passes through unchanged.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"\tld a,b ; Count\n", "\tLD A,B ; Count"},
        {"db \"Hi\\n\",'a' ; x\r\n", "DB \"Hi\\n\",'a' ; x"},
        {"ex af,af' ; rest keeps case\n", "EX AF,AF' ; rest keeps case"},
        {"db \"a\\\"b\" ,c\n", "DB \"a\\\"b\" ,C"},
        {"db \"open\n", "DB \"open"},
        {"nop\r", "NOP"},
        {"nop\n\n", "NOP\n"},
        {"a\xe9z", "A\xe9Z"},
    };
    for (const Case& c : cases) {
        std::string out;
        prepare_line(c.in, std::string(c.in).size(), out);
        EXPECT_EQ(out, c.out) << c.in;
    }
    // A NUL byte ends the line.
    std::string out;
    // The length is passed by hand, 3 + 1 + 4 = 8, because measuring the literal as a C string
    // would stop at the NUL and never test the bytes behind it.
    prepare_line("nop\0junk", 8, out);
    EXPECT_EQ(out, "NOP");
}

TEST(Lines, SeparateTakesWordsAndRemembersWhereTheyBegan)
{
    reset_state();
    zv.line = "  LD   A,B ;comment";
    zv.p = zv.line.c_str();
    separate();
    EXPECT_EQ(zv.part, "LD");
    // prev_p skips the two leading blanks, while p has already moved on to the start of the next
    // word.
    EXPECT_EQ(zv.prev_p, zv.line.c_str() + 2);
    EXPECT_EQ(std::string(zv.p), "A,B ;comment");
    separate();
    EXPECT_EQ(zv.part, "A,B");
    // A comment gives an empty word, just as the end of a line would.
    separate();
    EXPECT_EQ(zv.part, "");
}

TEST(Lines, EmitByteCapturesEightAndCountsInTheFinalPassOnly)
{
    reset_state();
    zv.assembler_step = 1;
    emit_byte(1);
    EXPECT_EQ(zv.address, 1);
    EXPECT_EQ(zv.g, 0);
    EXPECT_EQ(zv.bytes, 0);
    zv.assembler_step = 2;
    zv.output = std::tmpfile();
    ASSERT_NE(zv.output, nullptr);
    // The values exceed a byte on purpose: the eighth is 0x107 and must be captured as 7. Capture
    // stops at eight, but the counters and the file go on to ten.
    for (int i = 0; i < 10; i++)
        emit_byte(0x100 + i);
    EXPECT_EQ(zv.g, 8);
    EXPECT_EQ(zv.generated[7], 7);
    EXPECT_EQ(zv.bytes, 10);
    EXPECT_EQ(zv.address, 11);
    EXPECT_EQ(std::ftell(zv.output), 10);
    std::fclose(zv.output);
    zv.output = nullptr;
}

TEST(Labels, ListedInByteOrderWithTheirValues)
{
    reset_state();
    // Byte order puts # and . before digits, digits before capitals, and the underscore after Z. A
    // name also sorts before a longer one that starts with it.
    const char* names[] = {"_Z", "Z", "9", ".A", "#A", "MAIN.LOOP", "MAIN", "A"};
    for (const char* n : names)
        define_label(n, 1);
    define_label("NEG", -1);
    std::string order;
    for (const Label* l : sorted_labels())
        order += l->first + " ";
    EXPECT_EQ(order, "#A .A 9 A MAIN MAIN.LOOP NEG Z _Z ");
    std::FILE* f = std::tmpfile();
    sort_labels(f);
    std::rewind(f);
    char line[64];
    std::string all;
    while (std::fgets(line, sizeof line, f))
        all += line;
    std::fclose(f);
    // Values have at least four hex digits, but a negative one prints all eight.
    EXPECT_NE(all.find("NEG                  ffffffff\n"), std::string::npos);
    EXPECT_NE(all.find("MAIN.LOOP            0001\n"), std::string::npos);
}

TEST(Labels, LabelFieldsAreCreatedOnceThenUpdatedAndNoteMoves)
{
    reset_state();
    // In step 1 a second definition is an error and the first value stays. In step 2 a known label
    // takes the new value and sets change if it differs, while an unknown one is an error and is
    // not created.
    zv.assembler_step = 1;
    define_label_field("X", 5);
    define_label_field("X", 6);
    EXPECT_EQ(zv.errors, 1);  // Redefined label
    EXPECT_EQ(find_label("X")->second, 5);
    zv.assembler_step = 2;
    define_label_field("X", 5);
    EXPECT_EQ(zv.change, 0);
    define_label_field("X", 7);
    EXPECT_EQ(zv.change, 1);
    EXPECT_EQ(find_label("X")->second, 7);
    EXPECT_EQ(zv.last_label, find_label("X"));
    define_label_field("Y", 1);
    EXPECT_EQ(zv.errors, 2);  // Inconsistency
    EXPECT_EQ(find_label("Y"), nullptr);
}

TEST(Diagnostics, MessageGoesToTheListingWhileItIsOpenAndCheckEndDoesNot)
{
    reset_state();
    zv.listing = std::tmpfile();
    zv.line_number = 40;
    message(1, "relative jump too long");
    check_end("  5");
    check_end("  ; fine");
    EXPECT_EQ(zv.errors, 2);
    // The stream was just written, so it must be repositioned before it can be read.
    std::rewind(zv.listing);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, zv.listing), nullptr);
    EXPECT_STREQ(line, "Error: relative jump too long at line 40\n");
    // Two errors were counted but the listing has a single line, since the one from check_end is
    // not written there.
    EXPECT_EQ(std::fgets(line, sizeof line, zv.listing), nullptr);
    std::fclose(zv.listing);
    zv.listing = nullptr;
}
