// Expression evaluation on fresh assembler state.
#include "expressions.h"
#include "labels.h"
#include "state.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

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

} // namespace

TEST(Expressions, ValuesFollowPrecedenceAndNumberForms)
{
    reset_state();
    zv.assembler_step = 1;
    zv.address = 0x8123;
    zv.start_address = 0x8000;
    define_label("MAIN.X", 42);
    define_label("IX", 7);
    zv.global_label = "MAIN";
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
    EXPECT_EQ(zv.errors, 0);
}

TEST(Expressions, MalformedTextAndRegistersFail)
{
    reset_state();
    const char* bad[] = {"5+", "(5", "", ")", "HL", "AF", "NZ", "A+1", "1+(HL)", "1 << ", "~1", "!1", "5*"};
    for (const char* text : bad)
        EXPECT_FALSE(eval(text).ok) << text;
    // The expression stops at the first character it cannot use.
    Eval e = eval("5 DB");
    EXPECT_TRUE(e.ok);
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
    EXPECT_EQ(eval("10/0").value, 10);
    EXPECT_EQ(eval("10%0").value, 0);
    EXPECT_EQ(zv.errors, 2);
}

TEST(Expressions, CharacterConstantErrorsAreCounted)
{
    reset_state();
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
    EXPECT_EQ(read_character(text, &code), text);
    EXPECT_EQ(zv.errors, 1);
}
