// Expression evaluation on fresh assembler state.
#include "expressions.h"
#include "labels.h"
#include "state.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// After a failure rest is empty, just as after a complete read, so ok has to be checked as well.
struct Eval {
    bool ok;
    int32_t value;
    std::string rest;
};

Eval eval(const char* text)
{
    int32_t value = 0;
    const char* end = match_expression(text, &value);
    return {end != nullptr, value, end ? end : ""};
}

// Leaving rest out demands that the whole text is consumed, because the default is compared like a
// given value.
struct Expected {
    const char* text;
    int32_t value;
    const char* rest = "";  // where the expression stops
};

void expect_values(std::initializer_list<Expected> cases)
{
    for (const Expected& c : cases) {
        Eval e = eval(c.text);
        EXPECT_TRUE(e.ok) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.rest, c.rest) << c.text;
    }
}

} // namespace

TEST(Expressions, ValuesFollowPrecedenceAndNumberForms)
{
    reset_state();
    zv.assembler_step = 1;
    // The address and the start differ, so the cases for $ and $$ cannot be confused: $-$$ is
    // 0x8123 - 0x8000 = 0x123.
    zv.address = 0x8123;
    zv.start_address = 0x8000;
    define_label("MAIN.X", 42);
    define_label("IX", 7);
    // A name that begins with a dot is completed with the global label, so .X finds MAIN.X and
    // gives 42.
    zv.global_label = "MAIN";
    // Values wrap to 32 bits, and the operators differ in how they treat the sign. Division is
    // unsigned: -8 is 0xFFFFFFF8, and half of that is 0x7FFFFFFC, or 2147483644. Remainder and
    // right shift keep the sign, so -7%2 is -1 and -16>>2 is -4. Shifting left by 32 gives 0, and
    // shifting -1 right by 40 leaves -1.
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"1<<4|1", 17}, {"6&3^1", 3}, {"-2*3", -6},
        {"$FF", 255}, {"0xff", 255}, {"0XFF", 255}, {"255", 255}, {"0b1111_1111", 255}, {"0b", 0},
        {"$", 0x8123}, {"$$", 0x8000}, {"$-$$", 0x123},
        {"1<<32", 0}, {"1<<31", INT32_MIN}, {"-16>>2", -4}, {"-1>>40", -1}, {"256>>8", 1},
        {"-8/2", 2147483644}, {"-7%2", -1}, {"7%-2", 1}, {"10/0", 10}, {"10%0", 0},
        {"'A'", 65}, {"'\\n'", 10}, {"'\\101'", 65}, {"'\\''", 39}, {"'\\e'", 27},
        {".X", 42}, {"MAIN.X+1", 43}, {"IX", 7}, {"+-+3", -3},
        {"4294967295", -1}, {"$100000001", 1}, {"65536*65536", 0},
        {" ( 1 + 2 ) * 3 ", 9}, {"2147483647+1", INT32_MIN},
    };
    for (const Case& c : cases) {
        Eval e = eval(c.text);
        EXPECT_TRUE(e.ok) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.rest, "") << c.text;
    }
    // The table contains divisions by zero, so this holds only because assembler_step is 1; in
    // step 2 they count as errors.
    EXPECT_EQ(zv.errors, 0);
}

TEST(Expressions, MalformedTextAndRegistersFail)
{
    reset_state();
    // Register and condition names are refused as operands even when more text follows, as in A+1,
    // while IX is read as a label in the test above.
    const char* bad[] = {"5+", "(5", "", ")", "HL", "AF", "NZ", "A+1", "1+(HL)", "1 << ", "~1", "!1", "5*"};
    for (const char* text : bad)
        EXPECT_FALSE(eval(text).ok) << text;
    // The expression stops at the first character it cannot use.
    Eval e = eval("5 DB");
    EXPECT_TRUE(e.ok);
    // The blank after the 5 has been skipped, so the caller finds the next word directly.
    EXPECT_EQ(e.rest, "DB");
    EXPECT_EQ(eval("1!2").rest, "!2");
}

TEST(Expressions, UndefinedLabelsCountAsZeroAndAreNamed)
{
    reset_state();
    zv.global_label = std::string(1, 'G');
    Eval e = eval("FIRST+.SECOND+3");
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.value, 3);
    EXPECT_EQ(zv.undefined, 2);
    // Both labels are counted, but the name kept is that of the later one, in its full form with
    // the global label in front.
    EXPECT_EQ(zv.undefined_name, "G.SECOND");
    EXPECT_EQ(zv.errors, 0);
}

TEST(Expressions, DivisionByZeroIsReportedInTheFinalPassOnly)
{
    reset_state();
    zv.assembler_step = 1;
    eval("10/0");
    eval("10%0");
    EXPECT_EQ(zv.errors, 0);
    zv.assembler_step = 2;
    // The value is the same in both steps, the left operand for / and 0 for %, so reporting the
    // error does not change the result.
    EXPECT_EQ(eval("10/0").value, 10);
    EXPECT_EQ(eval("10%0").value, 0);
    EXPECT_EQ(zv.errors, 2);
}

TEST(Expressions, CharacterConstantErrorsAreCounted)
{
    reset_state();
    // The missing apostrophe is noticed at the B. The constant still yields 65, and reading
    // resumes there without skipping anything.
    Eval e = eval("'AB'");
    EXPECT_EQ(zv.errors, 1);  // Missing apostrophe
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.value, 'A');
    EXPECT_EQ(e.rest, "B'");
    reset_state();
    eval("'");  // the end of the line is no character
    EXPECT_EQ(zv.errors, 1);
    reset_state();
    eval("'\\Q'");  // bad escape, then no apostrophe where expected
    EXPECT_EQ(zv.errors, 2);
}

TEST(Expressions, ReadCharacterEscapes)
{
    reset_state();
    // The code is an int because it need not fit a byte: \777 is 7*64 + 7*8 + 7 = 511. The byte
    // 0xe9 must come back as 233, not as a negative char. An octal escape takes at most three
    // digits, so \101x has length 4 and leaves the x.
    struct Case {
        const char* text;
        int code;
        int length;
    } cases[] = {
        {"a", 'a', 1}, {"\\'", 39, 2}, {"\\\"", 34, 2}, {"\\\\", 92, 2}, {"\\a", 7, 2}, {"\\b", 8, 2},
        {"\\t", 9, 2}, {"\\n", 10, 2}, {"\\v", 11, 2}, {"\\f", 12, 2}, {"\\r", 13, 2}, {"\\e", 27, 2},
        {"\\0", 0, 2}, {"\\101x", 65, 4}, {"\\777", 511, 4}, {"\xe9", 0xe9, 1},
    };
    for (const Case& c : cases) {
        int code = -1;
        const char* end = read_character(c.text, &code);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(end - c.text, c.length) << c.text;
    }
    EXPECT_EQ(zv.errors, 0);
    const char* text = "\\N";
    int code = -1;
    // This compares pointers: a bad escape returns the start of the text, so nothing is consumed.
    // Case matters here, since \n is a valid escape and \N is not.
    EXPECT_EQ(read_character(text, &code), text);
    EXPECT_EQ(zv.errors, 1);
}

TEST(Expressions, FormsOfOtherAssemblersKeepEveryOlderReading)
{
    reset_state();
    zv.assembler_step = 1;
    define_label("TEN", 10);
    define_label("MAIN.X", 1);
    zv.global_label = "MAIN";
    // Some of these look alike but group differently. In 1|2=3 the comparison goes first, giving
    // 1|0 = 1, while 1+2=3 adds first and holds. NOT 0+1 is NOT 1, or -2, but NOT 0&1 is -1&1 = 1.
    // HIGH 1|$300 takes the high byte of $301, which is 3. Since -1 compares as 0xFFFFFFFF, -1<0
    // is false.
    expect_values({
        // Suffixes, only where every digit fits the base; prefixes as before.
        {"0FFH", 255}, {"0ffh", 255}, {"1AH", 26}, {"0BH", 11}, {"0B1H", 0xb1}, {"0101B", 5}, {"0B", 0},
        {"17O", 15}, {"17Q", 15}, {"0O17", 15}, {"0O", 0}, {"0B101", 5}, {"0X1F", 31}, {"0b1111_1111", 255},
        {"''''", 39}, {"'''", 39},
        // Comparisons: -1 when they hold, unsigned, one level, looser than shifts.
        {"1=1", -1}, {"1==2", 0}, {"1<>2", -1}, {"1!=1", 0}, {"1<2", -1}, {"2<=2", -1}, {"3>2", -1},
        {"2>=3", 0}, {"-1<0", 0}, {"$FFFF=-1", 0}, {"1<<2<5", -1}, {"1+2=3", -1}, {"1|2=3", 1},
        {"6&3=2", 0}, {"1=2<3", -1}, {"1<2=2", 0},
        // NOT complements and reaches down to the comparisons; HIGH and LOW
        // take everything to their right.
        {"NOT 0", -1}, {"NOT 5", -6}, {"NOT 1=1", 0}, {"NOT 2=3", -1}, {"NOT 0&1", 1}, {"NOT 0+1", -2},
        {"NOT NOT 5", 5}, {"NOT(1<2)", 0}, {"HIGH $1234", 0x12}, {"LOW $1234", 0x34}, {"HIGH($1234)", 0x12},
        {"HIGH $1234+1", 0x12}, {"HIGH 1|$300", 3}, {"(HIGH $1234)+1", 0x13}, {"HIGH(-1)", 255},
        {"LOW NOT 0", 255}, {"1+HIGH $300", 4},
        {"DEFINED TEN", -1}, {"DEFINED(TEN)", -1}, {"DEFINED NOWHERE", 0}, {"DEFINED .X", -1},
        {"DEFINED ( TEN )", -1}, {"NOT DEFINED TEN", 0},
    });
    // DEFINED never counts a label as undefined.
    EXPECT_EQ(zv.undefined, 0);
    EXPECT_EQ(zv.errors, 0);

    // Where an older reading exists it is kept: a prefix word with no operand
    // after it is a label, and a number that reads two ways or none stops early.
    define_label("LOW", 0x100);
    define_label("HIGH", 7);
    define_label("NOT", 3);
    // LOW -1 subtracts from the label, 0x100 - 1 = 0xff, and does not take the low byte of -1. In
    // 19B the 9 is no binary digit, so the number is decimal 19 and the B is left over.
    expect_values({
        {"LOW+1", 0x101}, {"LOW -1", 0xff}, {"HIGH", 7}, {"NOT*2", 6},
        {"LOW NOP", 0x100, "NOP"},  // the word after it is the next instruction
        {"HIGH DB", 7, "DB"},
        {"19B", 19, "B"}, {"8O", 8, "O"}, {"0B1B", 1, "B"}, {"0X1FH", 31, "H"}, {"0O8", 0, "O8"}, {"1!2", 1, "!2"},
    });
    // HIGH and NOT are labels by now, yet an opening parenthesis after them still commits to the
    // prefix reading, so the text fails instead of falling back to the label.
    const char* bad[] = {"1<", "1=", "NOT (", "HIGH (", "DEFINED 5", "DEFINED(TEN", "NOT(", "1 <> "};
    for (const char* text : bad)
        EXPECT_FALSE(eval(text).ok) << text;
}

TEST(Expressions, SingleQuotedLength)
{
    // The length counts characters after decoding: a doubled apostrophe or an escape is one. In
    // ''' the last two form such a pair and nothing closes the text, hence -1. Text after the
    // closing apostrophe is ignored, so 'a' 'b' gives 1.
    struct Case {
        const char* text;
        int length;
    } cases[] = {
        {"'A'", 1}, {"'it''s'", 4}, {"''", 0}, {"''''", 1}, {"'''", -1}, {"'ab", -1}, {"'\\n'", 1},
        {"'\\101x'", 2}, {"'\\''", 1}, {"'a' 'b'", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(single_quoted_length(c.text), c.length) << c.text;
}
