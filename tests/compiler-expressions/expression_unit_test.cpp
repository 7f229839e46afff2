// Expression parser, tree folding and code generation driven directly on fresh
// compiler state: each case parses one expression from a line of its own.
#include <gtest/gtest.h>

#include <string>

#include "brelvik.h"
#include "expression.h"

namespace {

// Checks how expression text becomes a typed tree and then Z80 assembly, by comparing trees and
// instructions with exact expected text. For trees, a case goes through parse(), which resets the
// compiler, adds the fixture symbols, parses one line and prints the tree with shape(). For code,
// generate() runs evaluate_expression() and hands back what gathered in brv.output. Lexer
// position, symbols, output, error code and known register contents are shared compiler state, so
// a test either resets it first or deliberately carries on from the previous line. Most cases are
// table rows fed to a few parameterized tests, and errors are checked by capturing stderr.
const char *const kind_names[] = {
    "OR_8", "OR_16", "XOR_8", "XOR_16", "AND_8", "AND_16", "EQ_8", "EQ_16", "NE_8", "NE_16",
    "LT_8", "LT_16", "LE_8", "LE_16", "GT_8", "GT_16", "GE_8", "GE_16", "ADD_8", "ADD_16",
    "SUB_8", "SUB_16", "MUL_8", "MUL_16", "DIV_16", "MOD_16", "NEG_8", "NEG_16", "NOT_8", "NOT_16",
    "WIDEN", "NARROW", "VAR_8", "VAR_16", "STORE_8", "STORE_16", "READ_8", "READ_16", "CONST_8", "CONST_16",
    "PEEK_8", "PEEK_16", "VPEEK", "INP", "ABS", "SGN", "JOY1", "JOY2", "KEY1", "KEY2",
    "RANDOM", "FRAME", "MUSIC_PLAYING", "NTSC", "CURSOR", "ADDRESS", "USR_CALL",
};
// shape() indexes the table by node kind, so the names must stand in the same order as the
// enumerators. The assertion catches a missing or extra name, but not two names that have changed
// places.
static_assert(sizeof(kind_names) / sizeof(kind_names[0]) == NODE_USR_CALL + 1);

// A tree as text: 8-bit constants end in a period, variables show their name,
// addresses an ampersand and the symbol name.
std::string shape(const Node *tree)
{
    // The kinds handled here are leaves whose text comes from the node's value or symbol; the
    // others fall through to the name table.
    switch (tree->kind) {
    // The period keeps the width visible: 44 as a byte prints "44." and as a word "44", so a
    // constant folded to the wrong width fails a case.
    case NODE_CONST_8: return std::to_string(tree->value) + ".";
    case NODE_CONST_16: return std::to_string(tree->value);
    case NODE_VAR_8:
    case NODE_VAR_16: return tree->symbol->name;
    case NODE_ADDRESS: return "&" + tree->symbol->name;
    default: break;
    }
    std::string text = kind_names[tree->kind];
    // A node without a left child prints as a bare name, such as RANDOM, and its right child is
    // not looked at. A unary node therefore has to keep its operand on the left.
    if (tree->left == nullptr)
        return text;
    text += "(" + shape(tree->left);
    if (tree->right != nullptr)
        text += "," + shape(tree->right);
    return text + ")";
}

// Symbols some cases refer to: dimensioned arrays A and #T, constants K and #K,
// the line label MAIN and the scalar variable V.
void define_fixture_symbols()
{
    // The length is set by hand because no DIM statement is parsed here. IndexedRecord expects
    // this 10 again when it looks up A.
    array_add("A")->length = 10;
    array_add("#T")->length = 10;
    // 300 is too large for a byte on purpose: K has no # and so reads as 300 - 256 = 44, while #K
    // keeps all of 1000.
    constant_add("K")->value = 300;
    constant_add("#K")->value = 1000;
    label_add("MAIN")->flags = LABEL_DEFINED;
    // LABEL_READ is left out, so V counts as a variable that no expression has read yet.
    label_add("V")->flags = TYPE_8 | LABEL_VARIABLE;
}

// Puts the compiler in a known state and makes text the current line. Calling it again in the
// middle of a test discards output, symbols and register knowledge; a test that needs those calls
// lex_start_line() alone.
void start(const std::string &text)
{
    compiler_reset();
    define_fixture_symbols();
    lex_start_line(text);
}

// Holds text and numbers copied out of the tree, so it stays valid after the tree has been
// deleted.
struct Parsed {
    std::string shape;
    int type;
    int next_token;
};

// Parses without generating code. Symbols and error code stay in brv afterwards, and tests look
// them up there until the next reset.
Parsed parse(const std::string &text)
{
    start(text);
    // Set beforehand so that the value handed back is defined even if the parser did not write it.
    int type = -1;
    Node *tree = evaluate_level_0(&type);
    // shape() has to run before node_delete(). brv.lex is the token the parser stopped at, which
    // shows whether the whole line was consumed.
    Parsed result{shape(tree), type, brv.lex};
    node_delete(tree);
    return result;
}

// Parses and generates in one go, returning all output since the reset. convert, wanted and
// false_label go to evaluate_expression() unchanged; the fields of CodeCase show their effect.
std::string generate(const std::string &text, int convert, int wanted, int false_label)
{
    start(text);
    evaluate_expression(convert, wanted, false_label);
    // Leftover text would mean that only the front part of the expression was compiled. The check
    // does not stop the test, so the code is still compared and both failures show up.
    EXPECT_EQ(brv.lex, LEX_END) << text;
    return brv.output;
}

// ------------------------------------------------------------- parsing and folding

struct ShapeCase {
    const char *text;
    const char *shape;
    // Type of the whole expression, which may differ from that of its operands: "#X < #Y" compares
    // words but gives TYPE_8.
    int type;
};

class ParseShape : public ::testing::TestWithParam<ShapeCase> {};

// Besides tree and type, a row must use up its line and write nothing to stderr. Expressions that
// give a warning therefore need a test of their own.
TEST_P(ParseShape, BuildsFoldedTree)
{
    const ShapeCase &c = GetParam();
    // Capturing starts before the parse and ends before the first check, so messages from failed
    // expectations are not taken for compiler output.
    testing::internal::CaptureStderr();
    Parsed p = parse(c.text);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.shape, c.shape) << c.text;
    EXPECT_EQ(p.type, c.type) << c.text;
    EXPECT_EQ(p.next_token, LEX_END) << c.text;
    EXPECT_EQ(errors, "") << c.text;
    EXPECT_EQ(brv.err_code, 0) << c.text;
}

// A number without a period is a word and pulls a byte operand up with it, so X + 1 widens X while
// X + 1. stays in bytes. AND binds tighter than XOR and XOR tighter than OR, NOT binds tighter
// than =, and subtraction groups from the left. A string gives its first character, with a
// backslash number read as decimal: \200 is 200. A byte constant keeps its low 8 bits, so 300.
// becomes 44.
INSTANTIATE_TEST_SUITE_P(Typing, ParseShape, ::testing::Values(
    ShapeCase{"X + 1", "ADD_16(WIDEN(X),1)", TYPE_16},
    ShapeCase{"X + 1.", "ADD_8(X,1.)", TYPE_8},
    ShapeCase{"X < Y", "LT_8(X,Y)", TYPE_8},
    ShapeCase{"#X < #Y", "LT_16(#X,#Y)", TYPE_8},
    ShapeCase{"(X < Y) + 1", "ADD_16(WIDEN(LT_8(X,Y)),1)", TYPE_16},
    ShapeCase{"#X * 2", "MUL_16(#X,2)", TYPE_16},
    ShapeCase{"X * 2", "MUL_16(WIDEN(X),2)", TYPE_16},
    ShapeCase{"X * Y", "MUL_16(WIDEN(X),WIDEN(Y))", TYPE_16},
    ShapeCase{"X OR Y XOR Z AND W", "OR_8(X,XOR_8(Y,AND_8(Z,W)))", TYPE_8},
    ShapeCase{"X - Y - Z", "SUB_8(SUB_8(X,Y),Z)", TYPE_8},
    ShapeCase{"NOT X = Y", "EQ_8(NOT_8(X),Y)", TYPE_8},
    ShapeCase{"-#X + 1", "ADD_16(NEG_16(#X),1)", TYPE_16},
    ShapeCase{"\"A\"", "65.", TYPE_8},
    ShapeCase{"\"\\200z\"", "200.", TYPE_8},
    ShapeCase{"300.", "44.", TYPE_8},
    ShapeCase{"$FF.", "255.", TYPE_8},
    ShapeCase{"65535", "65535", TYPE_16}));

// A number past 16 bits keeps its low 16 bits, with a warning naming it as written.
TEST(ParseShapeWide, KeepsLowBitsAndWarns)
{
    // Worked out, 70000 - 65536 = 4464 and $12345 - $10000 = $2345 = 9029. The last number is far
    // beyond 32 and 64 bits; it is one less than 10^20, which is a multiple of 65536, so its low
    // 16 bits are all ones.
    const ShapeCase cases[] = {
        {"70000", "4464", TYPE_16},
        {"$12345", "9029", TYPE_16},
        {"99999999999999999999", "65535", TYPE_16},
    };
    for (const ShapeCase &c : cases) {
        testing::internal::CaptureStderr();
        Parsed p = parse(c.text);
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(p.shape, c.shape) << c.text;
        EXPECT_EQ(p.type, c.type) << c.text;
        EXPECT_EQ(errors, "Warning: number " + std::string(c.text) + " does not fit in 16 bits, " + c.shape
                              + " is used at line 0 ()\n");
        // A warning leaves the error code at 0, unlike the messages in the Errors cases.
        EXPECT_EQ(brv.err_code, 0) << c.text;
    }
}

// Results wrap at their width: 10 - 20 is 65526 and 3. - 5. is 254. Constants move to the right of
// + and *, but not of -, where order matters. Two word constants in a row merge, so (#X - 5) + 7
// subtracts 5 - 7 = -2, stored as 65534; the byte form stays as two additions. Modulo 8 becomes
// AND 7, while modulo 1 stays, since 1 does not count as a power of two. Division and modulo by 0
// are not folded but left to run time.
INSTANTIATE_TEST_SUITE_P(Folding, ParseShape, ::testing::Values(
    ShapeCase{"2 + 3 * 4", "14", TYPE_16},
    ShapeCase{"10 - 20", "65526", TYPE_16},
    ShapeCase{"255. + 1.", "0.", TYPE_8},
    ShapeCase{"3. - 5.", "254.", TYPE_8},
    ShapeCase{"65535 * 65535", "1", TYPE_16},
    ShapeCase{"100 / 7", "14", TYPE_16},
    ShapeCase{"100 % 7", "2", TYPE_16},
    ShapeCase{"$F0F0 AND $FF00", "61440", TYPE_16},
    ShapeCase{"$FF00 OR $00FF", "65535", TYPE_16},
    ShapeCase{"$FF XOR $0F", "240", TYPE_16},
    ShapeCase{"-5", "65531", TYPE_16},
    ShapeCase{"-5.", "251.", TYPE_8},
    ShapeCase{"NOT 0.", "255.", TYPE_8},
    ShapeCase{"NOT 0", "65535", TYPE_16},
    ShapeCase{"5 + #X", "ADD_16(#X,5)", TYPE_16},
    ShapeCase{"5 - #X", "SUB_16(5,#X)", TYPE_16},
    ShapeCase{"3 * #X", "MUL_16(#X,3)", TYPE_16},
    ShapeCase{"(#X + 1) + 2", "ADD_16(#X,3)", TYPE_16},
    ShapeCase{"(#X - 5) - 3", "SUB_16(#X,8)", TYPE_16},
    ShapeCase{"(#X + 5) - 5", "ADD_16(#X,0)", TYPE_16},
    ShapeCase{"(#X - 5) + 7", "SUB_16(#X,65534)", TYPE_16},
    ShapeCase{"(X + 1.) + 2.", "ADD_8(ADD_8(X,1.),2.)", TYPE_8},
    ShapeCase{"#X % 8", "AND_16(#X,7)", TYPE_16},
    ShapeCase{"#X % 6", "MOD_16(#X,6)", TYPE_16},
    ShapeCase{"#X % 1", "MOD_16(#X,1)", TYPE_16},
    ShapeCase{"#X / 1", "#X", TYPE_16},
    ShapeCase{"#X * 1", "MUL_16(#X,1)", TYPE_16},
    ShapeCase{"#X * 0", "0", TYPE_16},
    ShapeCase{"0 * RANDOM", "0", TYPE_16},
    ShapeCase{"#X AND 0", "0", TYPE_16},
    ShapeCase{"#X AND 65535", "#X", TYPE_16},
    ShapeCase{"255. AND X", "X", TYPE_8},
    ShapeCase{"X OR 255.", "255.", TYPE_8},
    ShapeCase{"0 OR #X", "#X", TYPE_16},
    ShapeCase{"X XOR 0.", "X", TYPE_8},
    ShapeCase{"X + 0.", "X", TYPE_8},
    ShapeCase{"0. - X", "SUB_8(0.,X)", TYPE_8},
    ShapeCase{"#X - 0", "#X", TYPE_16},
    ShapeCase{"10 / 0", "DIV_16(10,0)", TYPE_16},
    ShapeCase{"10 % 0", "MOD_16(10,0)", TYPE_16},
    ShapeCase{"-X", "NEG_8(X)", TYPE_8},
    ShapeCase{"NOT #X", "NOT_16(#X)", TYPE_16}));

// A byte comparison against a constant turns <= into < and > into >= by adding one, so X <= 10
// becomes X < 11. At 255 the addition would wrap to 0 and reverse the meaning, so LE and GT stay,
// as they do for words at 65535. A constant over 255 forces X to be widened. A constant on the
// left is not narrowed, which is why 5 = X compares words, and 1 = 1 is not folded.
INSTANTIATE_TEST_SUITE_P(Comparisons, ParseShape, ::testing::Values(
    ShapeCase{"X <= 10", "LT_8(X,11.)", TYPE_8},
    ShapeCase{"X > 10", "GE_8(X,11.)", TYPE_8},
    ShapeCase{"X > 255", "GT_8(X,255.)", TYPE_8},
    ShapeCase{"X <= 255", "LE_8(X,255.)", TYPE_8},
    ShapeCase{"X = 300", "EQ_16(WIDEN(X),300)", TYPE_8},
    ShapeCase{"X <> 5", "NE_8(X,5.)", TYPE_8},
    ShapeCase{"X >= 0", "GE_8(X,0.)", TYPE_8},
    ShapeCase{"5 = X", "EQ_16(5,WIDEN(X))", TYPE_8},
    ShapeCase{"#X <= 100", "LT_16(#X,101)", TYPE_8},
    ShapeCase{"#X > 100", "GE_16(#X,101)", TYPE_8},
    ShapeCase{"#X <= 65535", "LE_16(#X,65535)", TYPE_8},
    ShapeCase{"1 = 1", "EQ_16(1,1)", TYPE_8}));

// An indexed name becomes a PEEK of base plus offset: word elements double the index, so #T(3)
// reads at offset 6, and index 0 leaves just the base. VARPTR gives the same address without the
// PEEK. CONT joins both controllers with OR, its key reading with AND, and a direction or button
// masks one bit. RANDOM(n) is a modulo and folds like one, so RANDOM(16) becomes AND 15. LEN
// counts an escape such as \0 as one character.
INSTANTIATE_TEST_SUITE_P(Primaries, ParseShape, ::testing::Values(
    ShapeCase{"PEEK(#P)", "PEEK_8(#P)", TYPE_8},
    ShapeCase{"PEEK(VARPTR X)", "PEEK_8(&X)", TYPE_8},
    ShapeCase{"VPEEK(X)", "VPEEK(WIDEN(X))", TYPE_8},
    ShapeCase{"INP(1.)", "INP(1)", TYPE_8},
    ShapeCase{"ABS(#X)", "ABS(#X)", TYPE_16},
    ShapeCase{"SGN(X)", "SGN(WIDEN(X))", TYPE_16},
    ShapeCase{"CONT", "OR_8(JOY1,JOY2)", TYPE_8},
    ShapeCase{"CONT.UP", "AND_8(OR_8(JOY1,JOY2),1.)", TYPE_8},
    ShapeCase{"CONT.RIGHT", "AND_8(OR_8(JOY1,JOY2),2.)", TYPE_8},
    ShapeCase{"CONT.DOWN", "AND_8(OR_8(JOY1,JOY2),4.)", TYPE_8},
    ShapeCase{"CONT.LEFT", "AND_8(OR_8(JOY1,JOY2),8.)", TYPE_8},
    ShapeCase{"CONT.BUTTON", "AND_8(OR_8(JOY1,JOY2),64.)", TYPE_8},
    ShapeCase{"CONT.BUTTON2", "AND_8(OR_8(JOY1,JOY2),128.)", TYPE_8},
    ShapeCase{"CONT.KEY", "AND_8(KEY1,KEY2)", TYPE_8},
    ShapeCase{"CONT1", "JOY1", TYPE_8},
    ShapeCase{"CONT2.UP", "AND_8(JOY2,1.)", TYPE_8},
    ShapeCase{"CONT1.KEY", "KEY1", TYPE_8},
    ShapeCase{"CONT2.KEY", "KEY2", TYPE_8},
    ShapeCase{"RANDOM", "RANDOM", TYPE_16},
    ShapeCase{"RANDOM(16)", "AND_16(RANDOM,15)", TYPE_16},
    ShapeCase{"RANDOM(10)", "MOD_16(RANDOM,10)", TYPE_16},
    ShapeCase{"RANDOM(X)", "MOD_16(RANDOM,WIDEN(X))", TYPE_16},
    ShapeCase{"FRAME", "FRAME", TYPE_16},
    ShapeCase{"MUSIC.PLAYING", "MUSIC_PLAYING", TYPE_8},
    ShapeCase{"NTSC", "NTSC", TYPE_8},
    ShapeCase{"USR FOO", "USR_CALL", TYPE_16},
    ShapeCase{"USR FOO(X)", "USR_CALL(WIDEN(X))", TYPE_16},
    ShapeCase{"VARPTR X", "&X", TYPE_16},
    ShapeCase{"VARPTR #A(3)", "ADD_16(&#A,6)", TYPE_16},
    ShapeCase{"VARPTR A(I)", "ADD_16(&A,WIDEN(I))", TYPE_16},
    ShapeCase{"VARPTR A(0)", "&A", TYPE_16},
    ShapeCase{"LEN(\"HELLO\")", "5", TYPE_16},
    ShapeCase{"LEN(\"A\\0B\")", "3", TYPE_16},
    ShapeCase{"POS(0)", "SUB_16(CURSOR,6144)", TYPE_16},
    ShapeCase{"A(3)", "PEEK_8(ADD_16(&A,3))", TYPE_8},
    ShapeCase{"A(0)", "PEEK_8(&A)", TYPE_8},
    ShapeCase{"A(I)", "PEEK_8(ADD_16(&A,WIDEN(I)))", TYPE_8},
    ShapeCase{"A (I + 1)", "PEEK_8(ADD_16(&A,ADD_16(WIDEN(I),1)))", TYPE_8},
    ShapeCase{"#T(I)", "PEEK_16(ADD_16(&#T,MUL_16(WIDEN(I),2)))", TYPE_16},
    ShapeCase{"#T(#I)", "PEEK_16(ADD_16(&#T,MUL_16(#I,2)))", TYPE_16},
    ShapeCase{"#T(3)", "PEEK_16(ADD_16(&#T,6))", TYPE_16},
    ShapeCase{"MAIN(I)", "PEEK_8(ADD_16(&MAIN,WIDEN(I)))", TYPE_8},
    ShapeCase{"K", "44.", TYPE_8},
    ShapeCase{"#K", "1000", TYPE_16}));

// The constant K (300) is read as an 8-bit constant 44.
TEST(ParseShapeFixture, EightBitConstantKeepsLowByte)
{
    // 300 is cut to 44 before the addition, so the fold gives 44 + 1 = 45 with the period of a
    // byte.
    EXPECT_EQ(parse("K + 1.").shape, "45.");
}

// ------------------------------------------------------------- narrowing

struct NarrowCase {
    const char *text;
    const char *shape;
};

class Narrowing : public ::testing::TestWithParam<NarrowCase> {};

// Asks node_create() to wrap a parsed tree in NARROW and checks what comes back. The simplifying
// happens inside node_create(), so the result can be a rewritten tree with no NARROW node at its
// root.
TEST_P(Narrowing, NarrowsToEightBits)
{
    start(GetParam().text);
    int type;
    // The parsed tree is handed over here and may be altered or replaced. From now on only the
    // returned pointer is used and deleted.
    Node *tree = node_create(NODE_NARROW, 0, evaluate_level_0(&type), nullptr);
    EXPECT_EQ(shape(tree), GetParam().shape) << GetParam().text;
    node_delete(tree);
}

// The low byte of a sum, difference, product or bitwise result depends on the low bytes of the
// operands alone, so the work can move to bytes. X + 300 becomes X + 44. Division cannot move: 256
// / 2 is 128, but its low byte 0 / 2 gives 0. A product moves only if the low byte of its factor
// is a power of two: 258 gives 2, whereas 256 gives 0 and 3 is none, so both stay words. Two word
// variables, or a constant on the left of a minus, also stay wide.
INSTANTIATE_TEST_SUITE_P(Rules, Narrowing, ::testing::Values(
    NarrowCase{"300", "44."},
    NarrowCase{"X * 4", "MUL_8(X,4.)"},
    NarrowCase{"X * 258", "MUL_8(X,2.)"},
    NarrowCase{"X * 256", "NARROW(MUL_16(WIDEN(X),256))"},
    NarrowCase{"X * 3", "NARROW(MUL_16(WIDEN(X),3))"},
    NarrowCase{"X + 300", "ADD_8(X,44.)"},
    NarrowCase{"X - 1", "SUB_8(X,1.)"},
    NarrowCase{"X AND 15", "AND_8(X,15.)"},
    NarrowCase{"X OR $100", "OR_8(X,0.)"},
    NarrowCase{"X XOR 3", "XOR_8(X,3.)"},
    NarrowCase{"#X + 1", "ADD_8(NARROW(#X),1.)"},
    NarrowCase{"(X + 1) * 2", "MUL_8(ADD_8(X,1.),2.)"},
    NarrowCase{"(#X + 1) * 2", "MUL_8(ADD_8(NARROW(#X),1.),2.)"},
    NarrowCase{"#X / 2", "NARROW(DIV_16(#X,2))"},
    NarrowCase{"#X + #Y", "NARROW(ADD_16(#X,#Y))"},
    NarrowCase{"5 - X", "NARROW(SUB_16(5,WIDEN(X)))"}));

TEST(NodeCreate, PowersOfTwo)
{
    int count = 0;
    // Scanning from -1 to past 65536 shows that nothing else in the range is accepted, which the
    // single checks below could not.
    for (int n = -1; n <= 70000; n++)
        if (is_power_of_two(n))
            count++;
    // The fifteen accepted values are 2, 4, 8 and so on up to 32768.
    EXPECT_EQ(count, 15);
    for (int bit = 1; bit <= 15; bit++)
        EXPECT_TRUE(is_power_of_two(1 << bit));
    EXPECT_FALSE(is_power_of_two(0));
    // Leaving out 1 is what keeps #X % 1 a MOD_16 instead of an AND with 0.
    EXPECT_FALSE(is_power_of_two(1));
    // 65536 is a power of two but does not fit in a 16-bit operand, so it must be refused.
    EXPECT_FALSE(is_power_of_two(65536));
}

// ------------------------------------------------------------- code generation

struct CodeCase {
    const char *text;
    // With 0 the expression keeps its own width, so "Y + 1" ends in HL; with 1 the result is
    // brought to the width in wanted. The two rows with 2 expect no code at all.
    int convert;
    // Counts when convert is 1: 0 leaves the result in A, and 1 leaves it in HL.
    int wanted;
    // Number of the label to jump to when the expression is false, written as qz7 for 7. With 0
    // there is no jump and the value stays in a register.
    int false_label;
    const char *code;
};

class Generate : public ::testing::TestWithParam<CodeCase> {};

// Compares the instructions character by character, so a shorter but equivalent sequence also
// fails and its row has to be updated along with the generator.
TEST_P(Generate, WritesExactInstructions)
{
    const CodeCase &c = GetParam();
    testing::internal::CaptureStderr();
    std::string code = generate(c.text, c.convert, c.wanted, c.false_label);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code) << c.text;
    EXPECT_EQ(errors, "") << c.text;
}

// Adding up to 3 to HL uses repeated INC HL, and larger amounts go through DE. OR A before SBC
// HL,DE clears the carry, which SBC would otherwise subtract too. Powers of two become doublings
// or shifts; a factor of 256 moves L into H, and 512 adds one doubling. Division by 16 calls
// _div16 although 4 is shifted. A right operand that is more than a plain load is computed first
// and kept on the stack while the left one is worked out. Negating HL complements both bytes and
// adds one.
INSTANTIATE_TEST_SUITE_P(Arithmetic, Generate, ::testing::Values(
    CodeCase{"Y + 1", 1, 0, 0, "\tLD A,(brv_Y)\n\tINC A\n"},
    CodeCase{"Y - 1", 1, 0, 0, "\tLD A,(brv_Y)\n\tDEC A\n"},
    CodeCase{"Y + 7", 1, 0, 0, "\tLD A,(brv_Y)\n\tADD A,7\n"},
    CodeCase{"Y - 7", 1, 0, 0, "\tLD A,(brv_Y)\n\tSUB 7\n"},
    CodeCase{"Y + 1", 0, 0, 0, "\tLD A,(brv_Y)\n\tLD L,A\n\tLD H,0\n\tINC HL\n"},
    CodeCase{"#Y + 3", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tINC HL\n\tINC HL\n\tINC HL\n"},
    CodeCase{"#Y + 4", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD DE,4\n\tADD HL,DE\n"},
    CodeCase{"#Y - 2", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tDEC HL\n\tDEC HL\n"},
    CodeCase{"#Y - 4", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD DE,4\n\tOR A\n\tSBC HL,DE\n"},
    CodeCase{"#X + 0 + #Y - #Y", 1, 1, 0,
             "\tLD HL,(brv_#X)\n\tLD DE,(brv_#Y)\n\tADD HL,DE\n\tLD DE,(brv_#Y)\n\tOR A\n\tSBC HL,DE\n"},
    CodeCase{"#Y * 8", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tADD HL,HL\n\tADD HL,HL\n\tADD HL,HL\n"},
    CodeCase{"#Y * 10", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD DE,10\n\tCALL _mul16\n"},
    CodeCase{"#Y * 1", 1, 1, 0, "\tLD HL,(brv_#Y)\n"},
    CodeCase{"#Y * 256", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD H,L\n\tLD L,0\n"},
    CodeCase{"#Y * 512", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD H,L\n\tLD L,0\n\tADD HL,HL\n"},
    CodeCase{"#Y / 4", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tSRL H\n\tRR L\n\tSRL H\n\tRR L\n"},
    CodeCase{"#Y / 16", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD DE,16\n\tCALL _div16\n"},
    CodeCase{"#Y % 10", 1, 1, 0, "\tLD HL,(brv_#Y)\n\tLD DE,10\n\tCALL _mod16\n"},
    CodeCase{"10 / 0", 1, 1, 0, "\tLD HL,10\n\tLD DE,0\n\tCALL _div16\n"},
    CodeCase{"#X * #Y", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD DE,(brv_#Y)\n\tCALL _mul16\n"},
    CodeCase{"#X + A", 1, 1, 0,
             "\tLD A,(brv_A)\n\tLD L,A\n\tLD H,0\n\tEX DE,HL\n\tLD HL,(brv_#X)\n\tADD HL,DE\n"},
    CodeCase{"(#X + 5) * (#Y + 7)", 1, 1, 0,
             "\tLD HL,(brv_#Y)\n\tLD DE,7\n\tADD HL,DE\n\tPUSH HL\n\tLD HL,(brv_#X)\n\tLD DE,5\n\tADD HL,DE\n"
             "\tPOP DE\n\tCALL _mul16\n"},
    CodeCase{"X * 8", 1, 0, 0, "\tLD A,(brv_X)\n\tADD A,A\n\tADD A,A\n\tADD A,A\n"},
    CodeCase{"X + Y", 1, 0, 0, "\tLD A,(brv_Y)\n\tLD B,A\n\tLD A,(brv_X)\n\tADD A,B\n"},
    CodeCase{"(X + 1.) - Y", 1, 0, 0,
             "\tLD A,(brv_Y)\n\tPUSH AF\n\tLD A,(brv_X)\n\tINC A\n\tPOP BC\n\tSUB B\n"},
    CodeCase{"0.", 1, 0, 0, "\tSUB A\n"},
    CodeCase{"7", 1, 0, 0, "\tLD A,7\n"},
    CodeCase{"7.", 1, 1, 0, "\tLD HL,7\n"},
    CodeCase{"-X", 1, 0, 0, "\tLD A,(brv_X)\n\tNEG\n"},
    CodeCase{"NOT X", 1, 0, 0, "\tLD A,(brv_X)\n\tCPL\n"},
    CodeCase{"-#X", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD A,H\n\tCPL\n\tLD H,A\n\tLD A,L\n\tCPL\n\tLD L,A\n\tINC HL\n"},
    CodeCase{"NOT #X", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD A,H\n\tCPL\n\tLD H,A\n\tLD A,L\n\tCPL\n\tLD L,A\n"},
    CodeCase{"#X", 1, 0, 0, "\tLD HL,(brv_#X)\n\tLD A,L\n"},
    CodeCase{"X", 1, 1, 0, "\tLD A,(brv_X)\n\tLD L,A\n\tLD H,0\n"}));

// A constant mask is applied to H and L separately, and a byte it would not change gets no code:
// AND 255 only clears H, OR 1 only touches L. Bytes with a fixed outcome are loaded directly, such
// as LD H,255 for OR $FF00, and XOR with 255 becomes CPL. For $1200 the high byte is $12, hence
// XOR 18 on H alone.
INSTANTIATE_TEST_SUITE_P(Bitwise, Generate, ::testing::Values(
    CodeCase{"#X AND 255", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD H,0\n"},
    CodeCase{"#X AND $FF00", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD L,0\n"},
    CodeCase{"#X AND $0F0F", 1, 1, 0,
             "\tLD HL,(brv_#X)\n\tLD A,L\n\tAND 15\n\tLD L,A\n\tLD A,H\n\tAND 15\n\tLD H,A\n"},
    CodeCase{"#X OR $FF00", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD H,255\n"},
    CodeCase{"#X OR 1", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD A,L\n\tOR 1\n\tLD L,A\n"},
    CodeCase{"#X XOR 255", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD A,L\n\tCPL\n\tLD L,A\n"},
    CodeCase{"#X XOR $1200", 1, 1, 0, "\tLD HL,(brv_#X)\n\tLD A,H\n\tXOR 18\n\tLD H,A\n"},
    CodeCase{"#X OR #Y", 1, 1, 0,
             "\tLD HL,(brv_#X)\n\tLD DE,(brv_#Y)\n\tLD A,L\n\tOR E\n\tLD L,A\n\tLD A,H\n\tOR D\n\tLD H,A\n"},
    CodeCase{"X AND Y", 1, 0, 0, "\tLD A,(brv_Y)\n\tLD B,A\n\tLD A,(brv_X)\n\tAND B\n"},
    CodeCase{"X XOR 3.", 1, 0, 0, "\tLD A,(brv_X)\n\tXOR 3\n"}));

// True is 255 and false is 0. LD A,0 is used since it leaves the flags of the comparison intact,
// which SUB A would not. JR takes two bytes and DEC A one, so $+3 skips just the DEC that turns 0
// into 255. Comparing with 65535 increments HL, which wraps to 0 only for that value; INC HL sets
// no flags, so H and L are then combined with OR to test for zero.
INSTANTIATE_TEST_SUITE_P(Comparisons, Generate, ::testing::Values(
    CodeCase{"X = Y", 1, 0, 0,
             "\tLD A,(brv_Y)\n\tLD B,A\n\tLD A,(brv_X)\n\tCP B\n\tLD A,0\n\tJR NZ,$+3\n\tDEC A\n"},
    CodeCase{"X = 5", 0, 0, 0, "\tLD A,(brv_X)\n\tCP 5\n\tLD A,0\n\tJR NZ,$+3\n\tDEC A\n"},
    CodeCase{"#X < #Y", 0, 0, 0,
             "\tLD HL,(brv_#X)\n\tLD DE,(brv_#Y)\n\tOR A\n\tSBC HL,DE\n\tLD A,0\n\tJR NC,$+3\n\tDEC A\n"},
    CodeCase{"#X = 65535", 0, 0, 0, "\tLD HL,(brv_#X)\n\tINC HL\n\tLD A,H\n\tOR L\n\tLD A,0\n\tJR NZ,$+3\n\tDEC A\n"},
    CodeCase{"#X <> 0", 0, 0, 0, "\tLD HL,(brv_#X)\n\tLD A,H\n\tOR L\n\tLD A,0\n\tJR Z,$+3\n\tDEC A\n"}));

// The jump is taken when the condition is false, so it tests the opposite: = jumps on NZ and < on
// NC. For > and <= between variables the operands are swapped, because carry after CP only tells
// less from not less: A > B computes B - A and jumps on NC. A constant condition needs no test: 0
// jumps outright and 1 writes nothing. A mask that fits in a byte, as in #F AND 4, loads only the
// low byte, which Z80 stores first. After a word XOR, A already holds H, so OR L is enough.
INSTANTIATE_TEST_SUITE_P(Conditions, Generate, ::testing::Values(
    CodeCase{"A = 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 5\n\tJP NZ,qz7\n"},
    CodeCase{"A = 0", 0, 0, 7, "\tLD A,(brv_A)\n\tAND A\n\tJP NZ,qz7\n"},
    CodeCase{"A <> 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 5\n\tJP Z,qz7\n"},
    CodeCase{"A < 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 5\n\tJP NC,qz7\n"},
    CodeCase{"A >= 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 5\n\tJP C,qz7\n"},
    CodeCase{"A <= 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 6\n\tJP NC,qz7\n"},
    CodeCase{"A > 5", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 6\n\tJP C,qz7\n"},
    CodeCase{"A > B", 0, 0, 7, "\tLD A,(brv_A)\n\tLD B,A\n\tLD A,(brv_B)\n\tCP B\n\tJP NC,qz7\n"},
    CodeCase{"A <= B", 0, 0, 7, "\tLD A,(brv_A)\n\tLD B,A\n\tLD A,(brv_B)\n\tCP B\n\tJP C,qz7\n"},
    CodeCase{"A > 255", 0, 0, 7, "\tLD A,(brv_A)\n\tLD B,A\n\tLD A,255\n\tCP B\n\tJP NC,qz7\n"},
    CodeCase{"A > B + 1.", 0, 0, 7,
             "\tLD A,(brv_A)\n\tPUSH AF\n\tLD A,(brv_B)\n\tINC A\n\tPOP BC\n\tCP B\n\tJP NC,qz7\n"},
    CodeCase{"5. > A", 0, 0, 7, "\tLD A,(brv_A)\n\tCP 5\n\tJP NC,qz7\n"},
    CodeCase{"0. <= A", 0, 0, 7, "\tLD A,(brv_A)\n\tAND A\n\tJP C,qz7\n"},
    CodeCase{"#A < #B", 0, 0, 7, "\tLD HL,(brv_#A)\n\tLD DE,(brv_#B)\n\tOR A\n\tSBC HL,DE\n\tJP NC,qz7\n"},
    CodeCase{"#A >= 1000", 0, 0, 7, "\tLD HL,(brv_#A)\n\tLD DE,1000\n\tOR A\n\tSBC HL,DE\n\tJP C,qz7\n"},
    CodeCase{"#A <= #B", 0, 0, 7, "\tLD HL,(brv_#B)\n\tLD DE,(brv_#A)\n\tOR A\n\tSBC HL,DE\n\tJP C,qz7\n"},
    CodeCase{"#A > #B", 0, 0, 7, "\tLD HL,(brv_#B)\n\tLD DE,(brv_#A)\n\tOR A\n\tSBC HL,DE\n\tJP NC,qz7\n"},
    CodeCase{"5 > #A", 0, 0, 7, "\tLD HL,(brv_#A)\n\tLD DE,5\n\tOR A\n\tSBC HL,DE\n\tJP NC,qz7\n"},
    CodeCase{"#A + 5 <= #B + 7", 0, 0, 7,
             "\tLD HL,(brv_#A)\n\tLD DE,5\n\tADD HL,DE\n\tPUSH HL\n\tLD HL,(brv_#B)\n\tLD DE,7\n\tADD HL,DE\n"
             "\tPOP DE\n\tOR A\n\tSBC HL,DE\n\tJP C,qz7\n"},
    CodeCase{"5 = A", 0, 0, 7,
             "\tLD A,(brv_A)\n\tLD L,A\n\tLD H,0\n\tEX DE,HL\n\tLD HL,5\n\tOR A\n\tSBC HL,DE\n\tJP NZ,qz7\n"},
    CodeCase{"#A = 0", 0, 0, 7, "\tLD HL,(brv_#A)\n\tLD A,H\n\tOR L\n\tJP NZ,qz7\n"},
    CodeCase{"#A <> 1", 0, 0, 7, "\tLD HL,(brv_#A)\n\tDEC HL\n\tLD A,H\n\tOR L\n\tJP Z,qz7\n"},
    CodeCase{"A", 0, 0, 7, "\tLD A,(brv_A)\n\tOR A\n\tJP Z,qz7\n"},
    CodeCase{"#A", 0, 0, 7, "\tLD HL,(brv_#A)\n\tLD A,H\n\tOR L\n\tJP Z,qz7\n"},
    CodeCase{"A + 1", 0, 0, 7, "\tLD A,(brv_A)\n\tLD L,A\n\tLD H,0\n\tINC HL\n\tLD A,H\n\tOR L\n\tJP Z,qz7\n"},
    CodeCase{"0", 0, 0, 7, "\tJP qz7\n"},
    CodeCase{"1", 0, 0, 7, ""},
    CodeCase{"0.", 0, 0, 7, "\tJP qz7\n"},
    CodeCase{"1 = 1", 0, 0, 7, "\tLD HL,1\n\tDEC HL\n\tLD A,H\n\tOR L\n\tJP NZ,qz7\n"},
    CodeCase{"#F AND 4", 0, 0, 7, "\tLD A,(brv_#F)\n\tAND 4\n\tJP Z,qz7\n"},
    CodeCase{"#F AND 256", 0, 0, 7, "\tLD HL,(brv_#F)\n\tLD L,0\n\tLD A,H\n\tAND 1\n\tLD H,A\n\tLD A,H\n\tOR L\n\tJP Z,qz7\n"},
    CodeCase{"A AND B", 0, 0, 7, "\tLD A,(brv_B)\n\tLD B,A\n\tLD A,(brv_A)\n\tAND B\n\tJP Z,qz7\n"},
    CodeCase{"#A XOR #B", 0, 0, 7,
             "\tLD HL,(brv_#A)\n\tLD DE,(brv_#B)\n\tLD A,L\n\tXOR E\n\tLD L,A\n\tLD A,H\n\tXOR D\n\tLD H,A\n"
             "\tOR L\n\tJP Z,qz7\n"},
    CodeCase{"A = 1 AND B = 2", 0, 0, 7,
             "\tLD A,(brv_B)\n\tCP 2\n\tLD A,0\n\tJR NZ,$+3\n\tDEC A\n\tPUSH AF\n"
             "\tLD A,(brv_A)\n\tCP 1\n\tLD A,0\n\tJR NZ,$+3\n\tDEC A\n\tPOP BC\n\tAND B\n\tJP Z,qz7\n"},
    CodeCase{"A", 2, 1, 0, ""},
    CodeCase{"0", 2, 0, 7, ""}));

// Constant offsets go into the operand, so #T(2) reads array_#T+4 directly, while a variable index
// is added to the base in HL. Fetching a word through HL keeps the low byte in A until the high
// byte has been read, since loading L earlier would spoil the pointer. A byte wanted as a word can
// go straight into L, because its address is no longer needed. Arrays use the prefix array_ and
// labels brv_, even when a label is indexed.
INSTANTIATE_TEST_SUITE_P(Memory, Generate, ::testing::Values(
    CodeCase{"A(3)", 1, 0, 0, "\tLD A,(array_A+3)\n"},
    CodeCase{"A(0)", 1, 0, 0, "\tLD A,(array_A)\n"},
    CodeCase{"A(I)", 1, 0, 0, "\tLD A,(brv_I)\n\tLD L,A\n\tLD H,0\n\tLD DE,array_A\n\tADD HL,DE\n\tLD A,(HL)\n"},
    CodeCase{"A(I)", 1, 1, 0, "\tLD A,(brv_I)\n\tLD L,A\n\tLD H,0\n\tLD DE,array_A\n\tADD HL,DE\n\tLD L,(HL)\n\tLD H,0\n"},
    CodeCase{"A(3)", 1, 1, 0, "\tLD A,(array_A+3)\n\tLD L,A\n\tLD H,0\n"},
    CodeCase{"#T(2)", 1, 1, 0, "\tLD HL,(array_#T+4)\n"},
    CodeCase{"#T(I)", 1, 1, 0,
             "\tLD A,(brv_I)\n\tLD L,A\n\tLD H,0\n\tADD HL,HL\n\tLD DE,array_#T\n\tADD HL,DE\n"
             "\tLD A,(HL)\n\tINC HL\n\tLD H,(HL)\n\tLD L,A\n"},
    CodeCase{"MAIN(I)", 1, 0, 0, "\tLD A,(brv_I)\n\tLD L,A\n\tLD H,0\n\tLD DE,brv_MAIN\n\tADD HL,DE\n\tLD A,(HL)\n"},
    CodeCase{"PEEK(#P)", 1, 0, 0, "\tLD HL,(brv_#P)\n\tLD A,(HL)\n"},
    CodeCase{"PEEK(#P)", 1, 1, 0, "\tLD HL,(brv_#P)\n\tLD L,(HL)\n\tLD H,0\n"},
    CodeCase{"PEEK(VARPTR X)", 1, 0, 0, "\tLD A,(brv_X)\n"},
    CodeCase{"PEEK(VARPTR X - 2)", 1, 0, 0, "\tLD A,(brv_X-2)\n"},
    CodeCase{"VARPTR X", 1, 1, 0, "\tLD HL,brv_X\n"},
    CodeCase{"VARPTR X + 300", 1, 1, 0, "\tLD HL,brv_X+300\n"},
    CodeCase{"VARPTR X - 1", 1, 1, 0, "\tLD HL,brv_X-1\n"},
    CodeCase{"VARPTR A(2)", 1, 1, 0, "\tLD HL,array_A+2\n"},
    CodeCase{"VARPTR A(I)", 1, 1, 0, "\tLD A,(brv_I)\n\tLD L,A\n\tLD H,0\n\tLD DE,array_A\n\tADD HL,DE\n"},
    CodeCase{"#P - VARPTR X", 1, 1, 0, "\tLD HL,brv_X\n\tEX DE,HL\n\tLD HL,(brv_#P)\n\tOR A\n\tSBC HL,DE\n"},
    CodeCase{"VARPTR X - #P", 1, 1, 0, "\tLD HL,brv_X\n\tLD DE,(brv_#P)\n\tOR A\n\tSBC HL,DE\n"}));

// VPEEK places its RDVRM call between nmi_off and nmi_on, so that order must be kept. INP takes
// the port from the low byte of its argument. Routine names come out in upper case: usr bar calls
// BAR. RANDOM(10) passes the random word in HL to _mod16 with 10 in DE, whereas RANDOM(16) masks L
// with 15 and clears H, a step it leaves out when a byte is wanted.
INSTANTIATE_TEST_SUITE_P(BuiltIns, Generate, ::testing::Values(
    CodeCase{"VPEEK(#P)", 1, 0, 0, "\tLD HL,(brv_#P)\n\tCALL nmi_off\n\tCALL RDVRM\n\tCALL nmi_on\n"},
    CodeCase{"INP(#P)", 1, 0, 0, "\tLD HL,(brv_#P)\n\tLD C,L\n\tIN A,(C)\n"},
    CodeCase{"ABS(#X)", 1, 1, 0, "\tLD HL,(brv_#X)\n\tCALL _abs16\n"},
    CodeCase{"SGN(#X)", 1, 1, 0, "\tLD HL,(brv_#X)\n\tCALL _sgn16\n"},
    CodeCase{"USR FOO(#X)", 1, 1, 0, "\tLD HL,(brv_#X)\n\tCALL FOO\n"},
    CodeCase{"usr bar", 1, 1, 0, "\tCALL BAR\n"},
    CodeCase{"RANDOM", 1, 1, 0, "\tCALL random\n"},
    CodeCase{"RANDOM(10)", 1, 1, 0, "\tCALL random\n\tLD DE,10\n\tCALL _mod16\n"},
    CodeCase{"RANDOM(16)", 1, 1, 0, "\tCALL random\n\tLD A,L\n\tAND 15\n\tLD L,A\n\tLD H,0\n"},
    CodeCase{"RANDOM(16)", 1, 0, 0, "\tCALL random\n\tLD A,L\n\tAND 15\n"},
    CodeCase{"FRAME", 1, 1, 0, "\tLD HL,(frame)\n"},
    CodeCase{"POS(0)", 1, 1, 0, "\tLD HL,(cursor)\n\tLD DE,6144\n\tOR A\n\tSBC HL,DE\n"},
    CodeCase{"CONT1", 1, 0, 0, "\tLD A,(joy1_data)\n"},
    CodeCase{"CONT2", 1, 0, 0, "\tLD A,(joy2_data)\n"},
    CodeCase{"CONT", 1, 0, 0, "\tLD A,(joy2_data)\n\tLD B,A\n\tLD A,(joy1_data)\n\tOR B\n"},
    CodeCase{"CONT.UP", 0, 0, 7,
             "\tLD A,(joy2_data)\n\tLD B,A\n\tLD A,(joy1_data)\n\tOR B\n\tAND 1\n\tJP Z,qz7\n"},
    CodeCase{"CONT.KEY", 1, 0, 0, "\tLD A,(key2_data)\n\tLD B,A\n\tLD A,(key1_data)\n\tAND B\n"},
    CodeCase{"CONT1.KEY", 1, 0, 0, "\tLD A,(key1_data)\n"},
    CodeCase{"CONT2.KEY", 1, 0, 0, "\tLD A,(key2_data)\n"},
    CodeCase{"MUSIC.PLAYING", 1, 0, 0, "\tLD A,(music_playing)\n"},
    CodeCase{"NTSC", 1, 0, 0, "\tLD A,(ntsc)\n"},
    CodeCase{"LEN(\"HELLO\")", 1, 1, 0, "\tLD HL,5\n"},
    CodeCase{"\"A\"", 1, 0, 0, "\tLD A,65\n"}));

// ------------------------------------------------------------- stores, DATA reads, tracking

// Generates a tree built by hand from a value expression and an address expression.
std::string generate_store(int kind, const std::string &value_text, const std::string &address_text)
{
    // The address is parsed first, on the line that start() sets up; the value follows on a second
    // line in the same state, so symbols made by the first are still there.
    start(address_text);
    int type;
    Node *address = evaluate_level_0(&type);
    lex_start_line(value_text);
    Node *value = evaluate_level_0(&type);
    // The value is the left child and the address the right one. Both then belong to the store
    // node, and a single node_delete() releases all three.
    Node *store = node_create(kind, 0, value, address);
    node_generate(store, 0);
    node_delete(store);
    return brv.output;
}

// A fixed address is written in one instruction after the value is loaded. A computed address is
// worked out first and pushed, because loading the value may need HL; it is popped just before the
// write. A byte constant avoids the stack, as LD (HL),5 needs no register for the value. The word
// case pops into DE, since HL then holds the value, and stores the low byte before the high one.
TEST(GenerateTrees, Stores)
{
    EXPECT_EQ(generate_store(NODE_STORE_8, "X", "VARPTR A(3)"), "\tLD A,(brv_X)\n\tLD (array_A+3),A\n");
    EXPECT_EQ(generate_store(NODE_STORE_8, "5.", "VARPTR A(#I)"),
              "\tLD HL,(brv_#I)\n\tLD DE,array_A\n\tADD HL,DE\n\tLD (HL),5\n");
    EXPECT_EQ(generate_store(NODE_STORE_8, "X", "VARPTR A(#I)"),
              "\tLD HL,(brv_#I)\n\tLD DE,array_A\n\tADD HL,DE\n\tPUSH HL\n\tLD A,(brv_X)\n\tPOP HL\n\tLD (HL),A\n");
    EXPECT_EQ(generate_store(NODE_STORE_16, "#X", "VARPTR #T(2)"), "\tLD HL,(brv_#X)\n\tLD (array_#T+4),HL\n");
    EXPECT_EQ(generate_store(NODE_STORE_16, "#X", "VARPTR #T(#I)"),
              "\tLD HL,(brv_#I)\n\tADD HL,HL\n\tLD DE,array_#T\n\tADD HL,DE\n\tPUSH HL\n\tLD HL,(brv_#X)\n"
              "\tPOP DE\n\tLD A,L\n\tLD (DE),A\n\tINC DE\n\tLD A,H\n\tLD (DE),A\n");
}

TEST(GenerateTrees, DataReads)
{
    // A plain reset is enough, as a DATA read refers to no symbol and parses no line.
    compiler_reset();
    Node *byte = node_create(NODE_READ_8, 0, nullptr, nullptr);
    node_generate(byte, 0);
    node_delete(byte);
    EXPECT_EQ(brv.output, "\tLD HL,(read_pointer)\n\tLD A,(HL)\n\tINC HL\n\tLD (read_pointer),HL\n");

    // The second reset empties the output, so that the word read can be compared on its own.
    compiler_reset();
    Node *word = node_create(NODE_READ_16, 0, nullptr, nullptr);
    node_generate(word, 0);
    node_delete(word);
    // The word is gathered in DE because HL is busy as the pointer. The pointer moves on by two
    // and is saved before EX DE,HL brings the result into HL.
    EXPECT_EQ(brv.output,
              "\tLD HL,(read_pointer)\n\tLD E,(HL)\n\tINC HL\n\tLD D,(HL)\n\tINC HL\n\tLD (read_pointer),HL\n\tEX DE,HL\n");
}

// Register contents survive from one expression to the next.
TEST(GenerateTrees, RegisterTrackingAcrossExpressions)
{
    start("X + 1.");
    evaluate_expression(1, 0, 0);
    // lex_start_line() is used without start() from here on, since a reset would make the compiler
    // forget what the registers hold.
    lex_start_line("X");
    evaluate_expression(1, 0, 0);    // A holds X + 1: X is loaded again
    lex_start_line("X = 3");
    // A still holds X from the load before, so this adds just CP 3 and the jump.
    evaluate_expression(0, 0, 4);
    lex_start_line("X");
    evaluate_expression(1, 0, 0);    // CP and a conditional jump keep A known
    lex_start_line("#Y");
    evaluate_expression(1, 1, 0);
    lex_start_line("#Y");
    // HL already holds #Y, so the repeated read adds nothing.
    evaluate_expression(1, 1, 0);
    // Six expressions leave only two loads of X and one of #Y. An extra load would mean lost
    // knowledge, a missing one a stale register.
    EXPECT_EQ(brv.output, "\tLD A,(brv_X)\n\tINC A\n\tLD A,(brv_X)\n\tCP 3\n\tJP NZ,qz4\n\tLD HL,(brv_#Y)\n");
}

// A constant stored through HL may overwrite the very byte A is known to hold.
TEST(GenerateTrees, ConstantStoreThroughHlForgetsA)
{
    // Loads element 3 into A, and the compare and jump leave it there, so the compiler now knows A
    // equals array_A+3.
    start("A(3) = 1");
    evaluate_expression(0, 0, 4);
    // Copied so that the code for the store and the second read can be compared apart from this
    // first part.
    std::string before = brv.output;
    int type;
    // #J is known only at run time. If it is 3, the store writes the byte that A mirrors.
    lex_start_line("VARPTR A(#J)");
    Node *address = evaluate_level_0(&type);
    Node *store = node_create(NODE_STORE_8, 0, node_create(NODE_CONST_8, 5, nullptr, nullptr), address);
    node_generate(store, 0);
    node_delete(store);
    lex_start_line("A(3)");
    // The load has to appear again. Without it A would still hold the old element whenever #J is
    // 3, although memory holds 5.
    evaluate_expression(1, 0, 0);
    EXPECT_EQ(before, "\tLD A,(array_A+3)\n\tCP 1\n\tJP NZ,qz4\n");
    EXPECT_EQ(brv.output.substr(before.size()),
              "\tLD HL,(brv_#J)\n\tLD DE,array_A\n\tADD HL,DE\n\tLD (HL),5\n\tLD A,(array_A+3)\n");
}

// ------------------------------------------------------------- symbols

TEST(Symbols, VariablesAreCreatedAndMarkedRead)
{
    Parsed p = parse("COUNT + #COUNT");
    // Stops here on a mismatch, as the symbol checks below make sense only if both names were
    // parsed as variables.
    ASSERT_EQ(p.shape, "ADD_16(WIDEN(COUNT),#COUNT)");
    LabelRecord *small = label_search("COUNT");
    LabelRecord *wide = label_search("#COUNT");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(wide, nullptr);
    // Exact equality also shows that no other flag was set. The # in front of the name alone
    // decides between TYPE_8 and TYPE_16, and the two names get separate records.
    EXPECT_EQ(small->flags, TYPE_8 | LABEL_VARIABLE | LABEL_READ);
    EXPECT_EQ(wide->flags, TYPE_16 | LABEL_VARIABLE | LABEL_READ);
}

// Taking an address creates the variable but does not count as reading its value, so LABEL_READ
// must stay off.
TEST(Symbols, VarptrCreatesVariableWithoutReadMark)
{
    parse("VARPTR #W");
    LabelRecord *record = label_search("#W");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->flags, TYPE_16 | LABEL_VARIABLE);
}

// Indexing a name not seen before yields a label record without an error. The value is fetched as
// a byte, so the index 2 is added without scaling.
TEST(Symbols, LabelIndexedLikeArrayIsCreatedAsLabel)
{
    EXPECT_EQ(parse("TABLE(2)").shape, "PEEK_8(ADD_16(&TABLE,2))");
    LabelRecord *record = label_search("TABLE");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->flags & LABEL_VARIABLE, 0);
}

// Which record an indexed name reaches under each rule, for each kind of name.
struct IndexedCase {
    // Tells indexed_record() what the access is for; the same name can give a different record
    // under a different rule.
    int rule;
    const char *name;
    bool array;           // the record is an array (else a label record)
    const char *message;  // reported, "" for none
};

class IndexedRecord : public ::testing::TestWithParam<IndexedCase> {};

TEST_P(IndexedRecord, FindsStorageByRule)
{
    const IndexedCase &c = GetParam();
    // Only the fixture symbols are needed, since indexed_record() is given the name directly and
    // parses nothing.
    start("");
    testing::internal::CaptureStderr();
    LabelRecord *record = indexed_record(c.name, c.rule);
    std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_NE(record, nullptr);
    // Compares pointers, so the record must be the one kept in the symbol table, including when
    // the call has just created it.
    EXPECT_EQ(record, c.array ? array_search(c.name) : label_search(c.name)) << c.name;
    EXPECT_EQ(symbol_label(record), std::string(c.array ? "array_" : "brv_") + c.name);
    EXPECT_EQ(record->length, c.array ? 10 : 0) << c.name;   // A is DIM(10); a made array too
    if (*c.message == '\0') {
        EXPECT_EQ(errors, "") << c.name;
    } else {
        // Looks for part of the message only, leaving out the severity word and the position
        // around it.
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.name << ": " << errors;
    }
}

// A finds its array under all three rules. Reading falls back to a label record, and reports V
// because it is a scalar variable. Storing never falls back: MAIN, V and NEW each get a new array
// of length 10 with a message, even though MAIN and V already exist as labels. INDEX_SOURCE gives
// the same records as reading but accepts V silently.
INSTANTIATE_TEST_SUITE_P(Symbols, IndexedRecord, ::testing::Values(
    IndexedCase{INDEX_READ, "A", true, ""},
    IndexedCase{INDEX_READ, "MAIN", false, ""},
    IndexedCase{INDEX_READ, "V", false, "using array but not defined"},
    IndexedCase{INDEX_READ, "NEW", false, ""},
    IndexedCase{INDEX_STORE, "A", true, ""},
    IndexedCase{INDEX_STORE, "MAIN", true, "using array without previous DIM, autoassigning DIM(10)"},
    IndexedCase{INDEX_STORE, "V", true, "using array without previous DIM, autoassigning DIM(10)"},
    IndexedCase{INDEX_STORE, "NEW", true, "using array without previous DIM, autoassigning DIM(10)"},
    IndexedCase{INDEX_SOURCE, "A", true, ""},
    IndexedCase{INDEX_SOURCE, "MAIN", false, ""},
    IndexedCase{INDEX_SOURCE, "V", false, ""},
    IndexedCase{INDEX_SOURCE, "NEW", false, ""}));

TEST(Symbols, UsrAddsTheRoutineOnce)
{
    // The first use has an argument and the second has none; both must lead to the same record.
    parse("USR FOO(1) + USR FOO");
    FunctionRecord *function = function_search("FOO");
    ASSERT_NE(function, nullptr);
    int count = 0;
    // Goes through all records because function_search() returns a single one and would hide a
    // duplicate.
    for (FunctionRecord &record : brv.function_hash.records)
        count += record.name == "FOO";
    EXPECT_EQ(count, 1);
}

TEST(Symbols, ProcessUsrForCall)
{
    start("PLAYER(#X)");
    // The line starts at the routine name, as no USR keyword comes first. The argument 1 selects
    // the CALL form, which shows in the wording of its error message.
    Node *call = process_usr(1);
    EXPECT_EQ(shape(call), "USR_CALL(#X)");
    // The node points at the record in the function table, not at a separate one.
    EXPECT_EQ(call->symbol, function_search("PLAYER"));
    node_delete(call);
}

// ------------------------------------------------------------- errors

struct ErrorCase {
    const char *text;
    const char *message;
    const char *shape;    // the tree parsing goes on with
    int next_token;       // current token afterwards
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// Compares all of stderr, so one mistake must produce exactly one message. Parsing has to go on
// with a usable tree, and the token it stops at shows how much input was skipped.
TEST_P(Errors, ReportsAndGoesOn)
{
    const ErrorCase &c = GetParam();
    testing::internal::CaptureStderr();
    Parsed p = parse(c.text);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, std::string("ERROR: ") + c.message + " at line 0 ()\n") << c.text;
    // Unlike a warning, an error sets the code to 1.
    EXPECT_EQ(brv.err_code, 1) << c.text;
    EXPECT_EQ(p.shape, c.shape) << c.text;
    EXPECT_EQ(p.next_token, c.next_token) << c.text;
}

// A missing operand counts as the word 0, so X + ) folds to a widened X. In "- -X" the first minus
// gets that 0, and the second then acts as subtraction, giving SUB_16(0,WIDEN(X)). A wrong
// character where a parenthesis belongs is skipped by the built-in functions: PEEK[5) still reads
// its argument, and PEEK(5,2 stops at the 2. A plain group leaves it, so (X + 1, stops at the
// comma. An unknown name after CONT. is skipped, while a number there stays the current token.
INSTANTIATE_TEST_SUITE_P(Messages, Errors, ::testing::Values(
    ErrorCase{"(X + 1", "missing right parenthesis", "ADD_16(WIDEN(X),1)", LEX_END},
    ErrorCase{"(X + 1,", "missing right parenthesis", "ADD_16(WIDEN(X),1)", LEX_COMMA},
    ErrorCase{"\"\"", "empty string", "0.", LEX_END},
    ErrorCase{")", "bad syntax por expression", "0", LEX_RPAREN},
    ErrorCase{"X + )", "bad syntax por expression", "WIDEN(X)", LEX_RPAREN},
    ErrorCase{"- -X", "bad syntax por expression", "SUB_16(0,WIDEN(X))", LEX_END},
    ErrorCase{"PEEK[5)", "missing left parenthesis in PEEK", "PEEK_8(5)", LEX_END},
    ErrorCase{"PEEK(5", "missing right parenthesis in PEEK", "PEEK_8(5)", LEX_END},
    ErrorCase{"PEEK(5,2", "missing right parenthesis in PEEK", "PEEK_8(5)", LEX_NUMBER},
    ErrorCase{"INP[5)", "missing left parenthesis in INP", "INP(5)", LEX_END},
    ErrorCase{"INP(5", "missing right parenthesis in INP", "INP(5)", LEX_END},
    ErrorCase{"VPEEK[#P)", "missing left parenthesis in VPEEK", "VPEEK(#P)", LEX_END},
    ErrorCase{"VPEEK(#P", "missing right parenthesis in VPEEK", "VPEEK(#P)", LEX_END},
    ErrorCase{"ABS[#P)", "missing left parenthesis in ABS", "ABS(#P)", LEX_END},
    ErrorCase{"ABS(#P", "missing right parenthesis in ABS", "ABS(#P)", LEX_END},
    ErrorCase{"SGN[#P)", "missing left parenthesis in SGN", "SGN(#P)", LEX_END},
    ErrorCase{"SGN(#P", "missing right parenthesis in SGN", "SGN(#P)", LEX_END},
    ErrorCase{"RANDOM(6,", "missing right parenthesis in RANDOM", "MOD_16(RANDOM,6)", LEX_END},
    ErrorCase{"LEN \"AB\")", "missing left parenthesis in LEN", "2", LEX_END},
    ErrorCase{"LEN(\"AB\"", "missing right parenthesis in LEN", "2", LEX_END},
    ErrorCase{"LEN()", "missing string inside LEN", "0", LEX_END},
    ErrorCase{"POS 0)", "missing left parenthesis in POS", "SUB_16(CURSOR,6144)", LEX_END},
    ErrorCase{"POS(0", "missing right parenthesis in POS", "SUB_16(CURSOR,6144)", LEX_END},
    ErrorCase{"CONT.5", "CONT syntax error", "OR_8(JOY1,JOY2)", LEX_NUMBER},
    ErrorCase{"CONT1.", "CONT1 syntax error", "JOY1", LEX_END},
    ErrorCase{"CONT2.FIRE", "CONT2 syntax error", "JOY2", LEX_END},
    ErrorCase{"CONT.FIRE", "CONT syntax error", "OR_8(JOY1,JOY2)", LEX_END},
    ErrorCase{"MUSIC PLAYING", "missing period in MUSIC", "MUSIC_PLAYING", LEX_NAME},
    ErrorCase{"MUSIC.STOP", "only allowed MUSIC.PLAYING", "MUSIC_PLAYING", LEX_NAME},
    ErrorCase{"MAIN + 1", "variable name 'MAIN' already defined with other purpose", "ADD_16(WIDEN(MAIN),1)",
              LEX_END},
    ErrorCase{"VARPTR MAIN", "variable name 'MAIN' already defined with other purpose", "&MAIN", LEX_END},
    ErrorCase{"V(1)", "using array but not defined", "PEEK_8(ADD_16(&V,1))", LEX_END},
    ErrorCase{"VARPTR V(1)", "using array but not defined", "ADD_16(&V,1)", LEX_END},
    ErrorCase{"A(1", "missing right parenthesis in array access", "PEEK_8(ADD_16(&A,1))", LEX_END},
    ErrorCase{"VARPTR 5", "missing variable name for VARPTR", "0", LEX_NUMBER},
    ErrorCase{"VARPTR K", "constants doesn't have address for VARPTR", "0", LEX_END},
    ErrorCase{"USR 5", "missing function name in USR", "USR_CALL", LEX_END},
    ErrorCase{"USR F(1", "missing right parenthesis", "USR_CALL(1)", LEX_END}));

TEST(ErrorsMore, ProcessUsrForCallWithoutName)
{
    start("5");
    testing::internal::CaptureStderr();
    // The message says CALL where the USR form says USR. The node is deleted at once, as only the
    // message is checked.
    node_delete(process_usr(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: missing function name in CALL at line 0 ()\n");
}

// After "variable name ... already defined" a variable record stands in front
// of the label, so a second use finds the variable without a new error.
TEST(ErrorsMore, LabelUsedAsVariableReportsOnce)
{
    start("MAIN + MAIN");
    testing::internal::CaptureStderr();
    int type;
    // Both uses sit in one expression, so the second is resolved after the first has added the
    // variable record.
    node_delete(evaluate_level_0(&type));
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "ERROR: variable name 'MAIN' already defined with other purpose at line 0 ()\n");
    LabelRecord *record = label_search("MAIN");
    ASSERT_NE(record, nullptr);
    // The search by name now returns the variable, although the label MAIN was defined first.
    EXPECT_NE(record->flags & LABEL_VARIABLE, 0);
}

} // namespace
