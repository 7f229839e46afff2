// Token stream of single lines, on fresh compiler state.
#include <gtest/gtest.h>

#include "brelvik.h"

#include <string>
#include <vector>

namespace {

// Feeds single source lines to the lexer and checks what it leaves in the shared state `brv`: the
// kind in `lex`, the text in `name`, the number in `value`. lex_start_line already reads the first
// token, so checks look at `brv` before the next get_lex. Because that state is global, each case
// starts with compiler_reset, and a global label is set between the reset and the start of the
// line. The later tests push tokens back and follow the order in which pending tokens and the rest
// of the line are delivered.
struct Seen {
    int kind;
    std::string name;
    int value;
    // The name counts for numbers too: "10." must give the name "1", while "10" must leave it
    // empty.
    bool operator==(const Seen& other) const
    {
        return kind == other.kind && name == other.name && value == other.value;
    }
};

// gtest finds this operator by argument-dependent lookup and prints readable tokens when a vector
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Seen& t)
{
    return out << "{" << t.kind << ",\"" << t.name << "\"," << t.value << "}";
}

// Every token of `text` up to LEX_END; the value is compared for numbers and names only.
std::vector<Seen> tokens(const std::string& text, const std::string& global_label = "")
{
    compiler_reset();
    // Has to precede lex_start_line, which reads the first token at once: a leading ".LOOP:" takes
    // its prefix from this label.
    brv.global_label = global_label;
    std::vector<Seen> out;
    lex_start_line(text);
    // The guard ends the loop after 100 tokens, so a lexer that never reaches LEX_END fails the
    // comparison instead of hanging the test.
    for (int guard = 0; brv.lex != LEX_END && guard < 100; guard++) {
        // Other kinds record 0, so a value left over from an earlier token cannot disturb the
        // comparison. The name is recorded for every kind, which means punctuation has to leave it
        // empty.
        bool has_value = brv.lex == LEX_NUMBER || brv.lex == LEX_NAME || brv.lex == LEX_LABEL;
        out.push_back({brv.lex, brv.name, has_value ? brv.value : 0});
        get_lex();
    }
    return out;
}

// A label needs the start of the line and a colon directly behind it: "MAIN:" is one token that
// includes the colon, "MAIN :" is two. Comparison signs join only when adjacent and in the right
// order, so "< =" and "=<" each give two tokens. A prefix without a fitting digit becomes
// LEX_OTHER and reading goes on behind it, as in "&2", where 2 is no binary digit.
TEST(Lexer, TokenKinds)
{
    struct Case {
        const char* line;
        std::vector<Seen> expected;
    } cases[] = {
        {"MAIN:", {{LEX_LABEL, "MAIN", 0}}},
        {"MAIN :", {{LEX_NAME, "MAIN", 0}, {LEX_COLON, "", 0}}},
        {"X = 1: MAIN: ", {{LEX_NAME, "X", 0}, {LEX_EQUAL, "", 0}, {LEX_NUMBER, "", 1},
                           {LEX_COLON, "", 0}, {LEX_NAME, "MAIN", 0}, {LEX_COLON, "", 0}}},
        {"print #score", {{LEX_NAME, "PRINT", 0}, {LEX_NAME, "#SCORE", 0}}},
        {"Cont1.Up", {{LEX_NAME, "CONT1", 0}, {LEX_PERIOD, "", 0}, {LEX_NAME, "UP", 0}}},
        {"10 $0A &1010 10. $ff. 65536", {{LEX_NUMBER, "", 10}, {LEX_NUMBER, "", 10}, {LEX_NUMBER, "", 10},
                                         {LEX_NUMBER, "1", 10}, {LEX_NUMBER, "1", 255},
                                         {LEX_NUMBER, "", 65536}}},
        {"$ $G &2", {{LEX_OTHER, "", 0}, {LEX_OTHER, "", 0}, {LEX_NAME, "G", 0}, {LEX_OTHER, "", 0},
                     {LEX_NUMBER, "", 2}}},
        {"< <= <> > >= = =< => ><", {{LEX_LESS, "", 0}, {LEX_LESS_EQUAL, "", 0}, {LEX_NOT_EQUAL, "", 0},
                                      {LEX_GREATER, "", 0}, {LEX_GREATER_EQUAL, "", 0}, {LEX_EQUAL, "", 0},
                                      {LEX_EQUAL, "", 0}, {LEX_LESS, "", 0}, {LEX_EQUAL, "", 0},
                                      {LEX_GREATER, "", 0}, {LEX_GREATER, "", 0}, {LEX_LESS, "", 0}}},
        {"< =", {{LEX_LESS, "", 0}, {LEX_EQUAL, "", 0}}},
        {"%()*+,-/:!", {{LEX_MOD, "", 0}, {LEX_LPAREN, "", 0}, {LEX_RPAREN, "", 0}, {LEX_MUL, "", 0},
                        {LEX_PLUS, "", 0}, {LEX_COMMA, "", 0}, {LEX_MINUS, "", 0}, {LEX_DIV, "", 0},
                        {LEX_COLON, "", 0}, {LEX_OTHER, "", 0}}},
        {"A = 1 ' note: B", {{LEX_NAME, "A", 0}, {LEX_EQUAL, "", 0}, {LEX_NUMBER, "", 1}}},
        {"_X", {{LEX_OTHER, "", 0}, {LEX_NAME, "X", 0}}},
        {"A_1#B.C", {{LEX_NAME, "A_1#B", 0}, {LEX_PERIOD, "", 0}, {LEX_NAME, "C", 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.line), c.expected) << c.line;
}

// These words can be whole statements, so the colon behind them must come out as a separator.
// Taken as a label, "CLS:" would define a name instead of clearing the screen.
TEST(Lexer, StatementWordsBeforeColonAreNotLabels)
{
    for (const char* word : {"RETURN", "CLS", "WAIT", "RESTORE", "WEND", "DO", "NEXT"}) {
        std::vector<Seen> expected = {{LEX_NAME, word, 0}, {LEX_COLON, "", 0}};
        EXPECT_EQ(tokens(std::string(word) + ":"), expected) << word;
    }
    // The counterpart: an ordinary word in the same place does become a label.
    EXPECT_EQ(tokens("LOOP:"), (std::vector<Seen>{{LEX_LABEL, "LOOP", 0}}));
}

// A period at the start of the line or after a space, comma or colon begins a local name, which
// gets the global label in front: ".A" under LOOP1 is "LOOP1.A". Directly behind a name it is a
// LEX_PERIOD of its own. The expected value is 1 for local names and 0 for plain ones.
TEST(Lexer, LocalNames)
{
    struct Case {
        const char* line;
        std::vector<Seen> expected;
    } cases[] = {
        {".LOOP:", {{LEX_LABEL, "LOOP1.LOOP", 1}}},
        {"GOTO .A", {{LEX_NAME, "GOTO", 0}, {LEX_NAME, "LOOP1.A", 1}}},
        {"X.A", {{LEX_NAME, "X", 0}, {LEX_PERIOD, "", 0}, {LEX_NAME, "A", 0}}},
        {"X,.A:.B", {{LEX_NAME, "X", 0}, {LEX_COMMA, "", 0}, {LEX_NAME, "LOOP1.A", 1},
                     {LEX_COLON, "", 0}, {LEX_NAME, "LOOP1.B", 1}}},
        {"X .A.B", {{LEX_NAME, "X", 0}, {LEX_NAME, "LOOP1.A", 1}, {LEX_PERIOD, "", 0}, {LEX_NAME, "B", 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.line, "LOOP1"), c.expected) << c.line;
}

// A backslash takes up to three decimal digits, so "\0066" is byte 6 followed by the character 6,
// and "\256" is held at 255. Before any other character except a quote or backslash it gives a
// zero byte and the character stays: "X\Y" has three bytes.
TEST(Lexer, StringsAndEscapes)
{
    struct Case {
        const char* line;
        std::string bytes;
        bool unfinished;
    } cases[] = {
        {"\"A\\\"B\"", "A\"B", false},
        {"\"\\255\\256\"", "\xff\xff", false},
        {"\"\\65\\0066\"", "A\x06" "6", false},
        {"\"X\\Y\"", std::string("X\0Y", 3), false},
        {"\"a\\\\b\"", "a\\b", false},
        {"\"abc", "abc", true},
        {"\"ab\\", std::string("ab\0", 3), true},
        {"\"\"", "", false},
    };
    for (const Case& c : cases) {
        // Clears err_code as well, or an unfinished string would make the rows after it fail.
        compiler_reset();
        lex_start_line(c.line);
        EXPECT_EQ(brv.lex, LEX_STRING) << c.line;
        EXPECT_EQ(brv.name, c.bytes) << c.line;
        EXPECT_EQ(brv.name_size, static_cast<int>(c.bytes.size())) << c.line;
        EXPECT_EQ(brv.err_code, c.unfinished ? 1 : 0) << c.line;
        get_lex();
        EXPECT_EQ(brv.lex, LEX_END) << c.line;
    }
}

// With an empty quote the letters form a name, otherwise a string; both have the same limit. The
// surplus is consumed, not left for the next token: after 5000 letters the next name is "B".
TEST(Lexer, LongNamesAndStringsKeep1023Characters)
{
    for (const char* quote : {"", "\""}) {
        compiler_reset();
        std::string text = quote + std::string(5000, 'A') + quote + " B";
        lex_start_line(text);
        EXPECT_EQ(brv.name.size(), 1023u);
        EXPECT_EQ(brv.name_size, 1023);
        get_lex();
        EXPECT_EQ(brv.name, "B");
    }
    // The local prefix counts towards the limit.
    compiler_reset();
    brv.global_label = std::string(1000, 'G');
    lex_start_line(".PART_OF_A_LONG_LOCAL_NAME");
    EXPECT_EQ(brv.name.size(), 1023u);
    // The 1000 letters of the label leave room for 23 characters, period included.
    EXPECT_EQ(brv.name.substr(1000), ".PART_OF_A_LONG_LOCAL_N");
}

// Pushed tokens form a stack: the parenthesis goes in last and comes out first. X is already
// current when they are pushed, so the line continues with Y afterwards.
TEST(Lexer, PushedBackTokensComeFirst)
{
    compiler_reset();
    lex_start_line("X Y");
    accumulated_push(LEX_NUMBER, 7, "1");
    accumulated_push(LEX_LPAREN, 0, "");
    EXPECT_EQ(lex_sneak_peek(), '(');
    get_lex();
    EXPECT_EQ(brv.lex, LEX_LPAREN);
    EXPECT_EQ(lex_sneak_peek(), 0);     // a number on top
    get_lex();
    EXPECT_EQ(brv.lex, LEX_NUMBER);
    EXPECT_EQ(brv.value, 7);
    EXPECT_EQ(brv.name, "1");
    EXPECT_EQ(lex_sneak_peek(), 'Y');
    get_lex();
    EXPECT_EQ(brv.name, "Y");

    // A pushed string keeps its length even with a zero byte inside.
    accumulated_push(LEX_STRING, 0, std::string("A\0B", 3));
    get_lex();
    EXPECT_EQ(brv.name_size, 3);
}

TEST(Lexer, MacroMarkLastsWhilePendingTokensAreRead)
{
    compiler_reset();
    MacroRecord* macro = macro_add("F");
    macro->recursion = 1;
    // Set directly rather than through lex_start_line, so no token has been read yet and Z is
    // still waiting behind the pushed ones.
    brv.line = "Z";
    brv.line_size = 1;
    accumulated_push(LEX_NAME, 0, "B", macro);
    accumulated_push(LEX_NAME, 0, "A", macro);
    get_lex();
    EXPECT_EQ(brv.name, "A");
    get_lex();
    EXPECT_EQ(brv.name, "B");
    EXPECT_EQ(macro->recursion, 1);     // B, its last token, is still current
    // Nothing is pending now, so the lexer turns to the line, and only then is the macro's mark
    // taken back.
    get_lex();
    EXPECT_EQ(brv.name, "Z");
    EXPECT_EQ(macro->recursion, 0);
}

// The peek moves past both spaces, and the lexer then finds the period right behind X. Without the
// peek the same text would give the local name "L.A".
TEST(Lexer, PeekSkipsSpacesForGood)
{
    compiler_reset();
    brv.global_label = "L";
    lex_start_line("X  .A");
    EXPECT_EQ(lex_sneak_peek(), '.');
    get_lex();
    EXPECT_EQ(brv.lex, LEX_PERIOD);     // no longer preceded by white space
}

}  // namespace
