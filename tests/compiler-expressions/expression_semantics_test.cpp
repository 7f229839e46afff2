// The code of random expressions, run on a small model of the Z80
// instructions the generator writes, must give the value an independent
// evaluator of the BASIC rules gives: 8-bit and 16-bit wrapping, the typing of
// literals and variables, comparisons as 0 or 255, and conditions that jump
// exactly when the value is zero.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brelvik.h"
#include "expression.h"

namespace {

// ------------------------------------------------------------- machine model

uint16_t random_result() { return 12345; }
// The machine's routines and the reference evaluator share these helpers, so a change here moves
// both sides together and no test would notice it. Division by zero yields 65535.
uint16_t divide(uint16_t a, uint16_t b) { return b == 0 ? 65535 : a / b; }
// A zero divisor returns the dividend: 7 % 0 is 7.
uint16_t remainder(uint16_t a, uint16_t b) { return b == 0 ? a : a % b; }
// Bit 15 is the sign. 65535 becomes 1, while 32768 has no positive counterpart in 16 bits and
// stays 32768.
uint16_t absolute(uint16_t a) { return (a & 0x8000) ? static_cast<uint16_t>(0 - a) : a; }
// Values from 32768 up count as negative and give 65535, which is -1 in 16 bits.
uint16_t sign(uint16_t a) { return a == 0 ? 0 : (a & 0x8000) ? 65535 : 1; }
// A made-up device whose answer differs for each port number, so reading the wrong port shows up
// as a wrong value.
uint8_t port(uint8_t p) { return static_cast<uint8_t>(p ^ 0x5a); }
// Made-up video memory: the factor is odd, so addresses with different low bytes give different
// results. Address 2 reads as 17.
uint8_t video(uint16_t address) { return static_cast<uint8_t>(address * 7 + 3); }

struct Memory {
    std::array<uint8_t, 65536> bytes{};
    uint16_t word(uint16_t address) const
    {
        // Low byte first. The cast wraps the second address from 65535 to 0, which keeps it inside
        // the array.
        return static_cast<uint16_t>(bytes[address] | bytes[static_cast<uint16_t>(address + 1)] << 8);
    }
};

// Reference::primary, random_memory and reference_statement repeat these addresses as plain
// numbers, so they have to change together. Names with # hold 16-bit values and take two bytes
// each.
const std::map<std::string, uint16_t> label_addresses = {
    {"brv_A", 0x7000}, {"brv_B", 0x7001}, {"brv_#X", 0x7002}, {"brv_#Y", 0x7004},
    {"array_M", 0x7100}, {"array_#M", 0x7200},
};

// Runs the generated assembly straight from its text. Operands are resolved through get8, set8,
// indirect and immediate, and anything the model does not know goes into failure, so new
// instructions from the generator stop a test instead of being ignored.
struct Machine {
    uint8_t a = 0, b = 0, c = 0, d = 0, e = 0, h = 0, l = 0;
    bool zero = false, carry = false;
    // Kept apart from memory, so pushes never overwrite variables and there is no stack pointer to
    // model.
    std::vector<uint16_t> stack;
    Memory memory;
    // Set when a JP is taken, which also ends the run; the condition test reads it as "the value
    // was zero".
    bool jumped = false;
    // Empty while all is well; once it is set, run stops before the next line.
    std::string failure;

    uint16_t hl() const { return static_cast<uint16_t>(h << 8 | l); }
    uint16_t de() const { return static_cast<uint16_t>(d << 8 | e); }
    void set_hl(unsigned v) { h = static_cast<uint8_t>(v >> 8); l = static_cast<uint8_t>(v); }
    void set_de(unsigned v) { d = static_cast<uint8_t>(v >> 8); e = static_cast<uint8_t>(v); }

    // label, label+n, label-n or a decimal number
    uint16_t immediate(const std::string &text)
    {
        if (!text.empty() && text[0] >= '0' && text[0] <= '9')
            return static_cast<uint16_t>(std::stoi(text));
        size_t sign_at = text.find_first_of("+-");
        // Without a sign, sign_at is npos and the whole text is the label. "array_M+3" splits into
        // array_M and 3 and gives 0x7103.
        std::string label = text.substr(0, sign_at);
        auto found = label_addresses.find(label);
        if (found == label_addresses.end()) {
            failure = "unknown label " + label;
            return 0;
        }
        int offset = 0;
        if (sign_at != std::string::npos) {
            offset = std::stoi(text.substr(sign_at + 1));
            if (text[sign_at] == '-')
                offset = -offset;
        }
        return static_cast<uint16_t>(found->second + offset);
    }

    // Returns null for anything but a single register name, which tells get8 and set8 to try
    // memory next.
    uint8_t *reg8(const std::string &name)
    {
        if (name == "A") return &a;
        if (name == "B") return &b;
        if (name == "C") return &c;
        if (name == "D") return &d;
        if (name == "E") return &e;
        if (name == "H") return &h;
        if (name == "L") return &l;
        return nullptr;
    }

    uint16_t indirect(const std::string &operand)
    {
        // Drops the parentheses, leaving a register pair or an address that immediate can resolve.
        std::string inner = operand.substr(1, operand.size() - 2);
        if (inner == "HL") return hl();
        if (inner == "DE") return de();
        return immediate(inner);
    }

    uint8_t get8(const std::string &operand)
    {
        if (uint8_t *r = reg8(operand)) return *r;
        if (operand[0] == '(') return memory.bytes[indirect(operand)];
        // A constant is cut to its low byte, so 300 loads as 44.
        return static_cast<uint8_t>(immediate(operand));
    }

    void set8(const std::string &operand, uint8_t v)
    {
        if (uint8_t *r = reg8(operand)) *r = v;
        else if (operand[0] == '(') memory.bytes[indirect(operand)] = v;
        else failure = "cannot store into " + operand;
    }

    bool condition(const std::string &cc) const
    {
        // Only the zero and carry flags are modelled; any other condition code reads as false.
        if (cc == "Z") return zero;
        if (cc == "NZ") return !zero;
        if (cc == "C") return carry;
        if (cc == "NC") return !carry;
        return false;
    }

    void arithmetic(const std::string &op, uint8_t v)
    {
        unsigned r;
        // The sum is formed in a wider type so that the carry can be seen: 200 + 100 is 300, which
        // sets carry and leaves 44 in A.
        if (op == "ADD") { r = a + v; carry = r > 255; a = static_cast<uint8_t>(r); }
        else if (op == "SUB" || op == "CP") {
            // The borrow has to be taken before A changes. 5 - 7 sets carry and gives 254.
            carry = v > a;
            r = static_cast<uint8_t>(a - v);
            zero = r == 0;
            if (op == "SUB") a = static_cast<uint8_t>(r);
            // CP leaves A alone, so it must not reach the zero test below, which looks at A and
            // not at the difference.
            return;
        }
        else if (op == "AND") { a &= v; carry = false; }
        else if (op == "OR") { a |= v; carry = false; }
        else { a ^= v; carry = false; }
        zero = a == 0;
    }

    void call(const std::string &routine)
    {
        // The 16-bit routines take HL, and DE where there are two operands, and answer in HL;
        // RDVRM answers in A. The model leaves all other registers and the flags as they were.
        if (routine == "_mul16") set_hl(static_cast<uint16_t>(hl() * de()));
        else if (routine == "_div16") set_hl(divide(hl(), de()));
        else if (routine == "_mod16") set_hl(remainder(hl(), de()));
        else if (routine == "_abs16") set_hl(absolute(hl()));
        else if (routine == "_sgn16") set_hl(sign(hl()));
        else if (routine == "random") set_hl(random_result());
        else if (routine == "RDVRM") a = video(hl());
        else if (routine != "nmi_off" && routine != "nmi_on") failure = "unknown routine " + routine;
    }

    // Runs the lines; a jump to the false label ends the run.
    void run(const std::string &code)
    {
        std::vector<std::string> lines;
        std::istringstream in(code);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Indexed rather than a range loop because JR skips a line by advancing i.
        for (size_t i = 0; i < lines.size() && failure.empty(); i++) {
            const std::string &line = lines[i];
            // Instructions are indented with a tab, so a label or an empty line in the output
            // counts as a failure.
            if (line.empty() || line[0] != '\t') {
                failure = "unexpected line " + line;
                break;
            }
            size_t space = line.find(' ');
            // For "LD A,5" behind its tab the space is at 3, so two characters from position 1
            // give the operation, and the rest splits at the comma into x and y.
            std::string op = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            std::string x, y;
            if (space != std::string::npos) {
                std::string operands = line.substr(space + 1);
                size_t comma = operands.find(',');
                x = operands.substr(0, comma);
                if (comma != std::string::npos) y = operands.substr(comma + 1);
            }
            if (op == "LD") {
                if (x == "HL" || x == "DE") {
                    // Parentheses mean a word read from memory; otherwise the operand is the
                    // constant or the label's address itself.
                    uint16_t v = y[0] == '(' ? memory.word(indirect(y)) : immediate(y);
                    if (x == "HL") set_hl(v); else set_de(v);
                } else if (y == "HL") {
                    // Stores the pair with L first, the order in which Memory::word reads it back.
                    uint16_t address = indirect(x);
                    memory.bytes[address] = l;
                    memory.bytes[static_cast<uint16_t>(address + 1)] = h;
                } else {
                    set8(x, get8(y));
                }
            } else if (op == "INC" || op == "DEC") {
                int step = op == "INC" ? 1 : -1;
                // INC and DEC of a pair touch no flags, while the 8-bit forms set zero and leave
                // carry alone. A pair wraps: DEC of 0 gives 65535.
                if (x == "HL") set_hl(hl() + step);
                else if (x == "DE") set_de(de() + step);
                else { set8(x, static_cast<uint8_t>(get8(x) + step)); zero = get8(x) == 0; }
            } else if (op == "ADD" && x == "HL") {
                // Only carry is set and zero keeps its earlier value, as on the Z80. 40000 + 40000
                // sets carry and leaves 14464.
                unsigned r = hl() + (y == "HL" ? hl() : de());
                carry = r > 65535;
                set_hl(r);
            } else if (op == "ADD") {
                arithmetic("ADD", get8(y));
            } else if (op == "SUB" || op == "AND" || op == "OR" || op == "XOR" || op == "CP") {
                arithmetic(op, get8(x));
            } else if (op == "SBC") {
                // Held in a wider type because DE at 65535 plus the carry makes 65536. With HL and
                // DE both 5 and carry set, 6 exceeds 5, so carry stays set and HL becomes 65535.
                unsigned subtrahend = de() + (carry ? 1 : 0);
                carry = subtrahend > hl();
                set_hl(hl() - subtrahend);
                zero = hl() == 0;
            } else if (op == "NEG") {
                a = static_cast<uint8_t>(0 - a);
            } else if (op == "CPL") {
                a = static_cast<uint8_t>(~a);
            } else if (op == "SRL") {
                // Modelled only as the first half of SRL H, RR L, which halves HL: the low bit of
                // H travels through carry into the top of L. 0x0103 becomes 0x0081, or 259 / 2 =
                // 129.
                carry = h & 1;
                h = static_cast<uint8_t>(h >> 1);
            } else if (op == "RR") {
                // The outgoing bit is saved first, since the next line still needs the old carry
                // and overwrites L.
                bool out = l & 1;
                l = static_cast<uint8_t>(l >> 1 | (carry ? 0x80 : 0));
                carry = out;
            } else if (op == "PUSH") {
                // Pushing AF stores A in the high byte and zeros for the flags; popping it
                // restores A alone. Popping into BC therefore brings a pushed A into B.
                stack.push_back(x == "HL" ? hl() : x == "DE" ? de() : static_cast<uint16_t>(a << 8));
            } else if (op == "POP") {
                if (stack.empty()) { failure = "stack underflow"; break; }
                uint16_t v = stack.back();
                stack.pop_back();
                if (x == "HL") set_hl(v);
                else if (x == "DE") set_de(v);
                else if (x == "BC") { b = static_cast<uint8_t>(v >> 8); c = static_cast<uint8_t>(v); }
                else a = static_cast<uint8_t>(v >> 8);
            } else if (op == "EX") {
                uint16_t t = hl();
                set_hl(de());
                set_de(t);
            } else if (op == "JR") {
                // JR itself takes two bytes, so $+3 lands just past a single one-byte instruction;
                // other distances cannot be mapped to lines here.
                if (y != "$+3") { failure = "unexpected JR " + y; break; }
                if (condition(x)) i++;    // skips the one-byte instruction after it
            } else if (op == "JP") {
                // With one operand the jump is unconditional and x is the label. The label is not
                // compared with anything, and the return skips the stack check below.
                if (y.empty() || condition(x)) { jumped = true; return; }
            } else if (op == "CALL") {
                call(x);
            } else if (op == "IN") {
                a = port(c);
            } else {
                failure = "unknown instruction " + line;
            }
        }
        // Code that runs to its end must have popped everything it pushed.
        if (failure.empty() && !stack.empty())
            failure = "unbalanced stack";
    }
};

// ------------------------------------------------------------- reference evaluator

struct Value {
    // Each Value is built already cut to its width, so comparisons and indexing can use v
    // directly.
    unsigned v;
    bool wide;
};

// Recursive descent over the same text with the language's own rules.
struct Reference {
    // Split at blanks only, so the text must have a space around every operator and parenthesis.
    std::vector<std::string> tokens;
    size_t at = 0;
    // A reference, not a copy: evaluation sees the memory as it is at that moment, and the memory
    // must outlive this object.
    const Memory &memory;

    Reference(const std::string &text, const Memory &m) : memory(m)
    {
        std::istringstream in(text);
        for (std::string t; in >> t;)
            tokens.push_back(t);
    }

    const std::string &peek() const
    {
        // Static so that a reference can be returned past the last token; it matches no operator
        // and so ends every level.
        static const std::string end;
        return at < tokens.size() ? tokens[at] : end;
    }

    static unsigned cut(unsigned v, bool wide) { return v & (wide ? 0xffffu : 0xffu); }

    Value binary(const std::string &op, Value x, Value y)
    {
        // One 16-bit side makes the result 16-bit, and products, quotients and remainders always
        // are. So "255. + 1." wraps to 0, but "255. * 7." is 1785.
        bool wide = x.wide || y.wide;
        if (op == "*" || op == "/" || op == "%")
            wide = true;
        unsigned a = x.v, b = y.v, r;
        if (op == "OR") r = a | b;
        else if (op == "XOR") r = a ^ b;
        else if (op == "AND") r = a & b;
        else if (op == "+") r = a + b;
        else if (op == "-") r = a - b;
        else if (op == "*") r = a * b;
        else if (op == "/") r = divide(static_cast<uint16_t>(a), static_cast<uint16_t>(b));
        else if (op == "%") r = remainder(static_cast<uint16_t>(a), static_cast<uint16_t>(b));
        else {
            // Comparisons are unsigned on the full values, whatever the widths, and their result
            // is an 8-bit 255 or 0, which NOT turns into the other.
            bool t = op == "=" ? a == b : op == "<>" ? a != b : op == "<" ? a < b
                   : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
            return {t ? 255u : 0u, false};
        }
        return {cut(r, wide), wide};
    }

    // One precedence level: next parses the tighter operands, and equal operators fold from the
    // left, so 8 - 3 - 2 is 3 and not 7.
    template <class Next>
    Value level(const std::vector<std::string> &ops, Next next)
    {
        Value x = next();
        for (;;) {
            bool found = false;
            for (const std::string &op : ops)
                found = found || peek() == op;
            if (!found)
                return x;
            std::string op = tokens[at++];
            x = binary(op, x, next());
        }
    }

    Value expression()
    {
        // The loosest operator is outermost. "1 + 2 = 3 AND 5" adds first, compares to get 255,
        // and then AND gives 5.
        return level({"OR"}, [&] {
            return level({"XOR"}, [&] {
                return level({"AND"}, [&] {
                    return level({"=", "<>", "<", "<=", ">", ">="}, [&] {
                        return level({"+", "-"}, [&] { return level({"*", "/", "%"}, [&] { return prefix(); }); });
                    });
                });
            });
        });
    }

    Value prefix()
    {
        // A sign or NOT applies to the next primary only and keeps its width: "- 1." is 255, while
        // "- 1" is 65535.
        if (peek() == "-" || peek() == "NOT") {
            bool negate = tokens[at++] == "-";
            Value x = primary();
            return {cut(negate ? 0 - x.v : ~x.v, x.wide), x.wide};
        }
        return primary();
    }

    Value argument()
    {
        // Parentheses are stepped over without a check; callers compare at with the number of
        // tokens afterwards to see that the text was used up.
        at++;    // (
        Value x = expression();
        at++;    // )
        return x;
    }

    Value primary()
    {
        std::string t = tokens[at++];
        if (t == "(") {
            Value x = expression();
            at++;
            return x;
        }
        if (t == "A") return {memory.bytes[0x7000], false};
        if (t == "B") return {memory.bytes[0x7001], false};
        if (t == "#X") return {memory.word(0x7002), true};
        if (t == "#Y") return {memory.word(0x7004), true};
        if (t == "RANDOM") return {random_result(), true};
        if (t == "ABS") return {absolute(static_cast<uint16_t>(argument().v)), true};
        if (t == "SGN") return {sign(static_cast<uint16_t>(argument().v)), true};
        // An argument is at most 65535, so it always falls inside the 65536 bytes.
        if (t == "PEEK") return {memory.bytes[argument().v], false};
        if (t == "VPEEK") return {video(static_cast<uint16_t>(argument().v)), false};
        if (t == "INP") return {port(static_cast<uint8_t>(argument().v)), false};
        if (t == "M") return {memory.bytes[static_cast<uint16_t>(0x7100 + argument().v)], false};
        // Elements of #M are two bytes apart, so #M ( 1 ) is at 0x7202. Indexes are not checked
        // against the length; the address just wraps.
        if (t == "#M") return {memory.word(static_cast<uint16_t>(0x7200 + 2 * argument().v)), true};
        if (t == "VARPTR") {
            // The name is taken as a token and not evaluated, since its address is wanted and not
            // its content.
            std::string name = tokens[at++];
            if (name == "A") return {0x7000, true};
            if (name == "#Y") return {0x7004, true};
            return {(0x7100 + argument().v) & 0xffffu, true};    // M ( e )
        }
        // A trailing dot makes a literal 8-bit, so "255." and "255" have the same value but
        // different widths. stoi stops at the dot.
        if (t.back() == '.') return {static_cast<unsigned>(std::stoi(t)) & 255u, false};
        return {static_cast<unsigned>(std::stoi(t)) & 65535u, true};
    }
};

// ------------------------------------------------------------- random expressions

struct Generator {
    std::mt19937 random;
    explicit Generator(unsigned seed) : random(seed) {}

    // A plain modulo of the engine's output, because standard distributions may give different
    // numbers in different libraries.
    int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    std::string primary(int depth)
    {
        static const char *const leaves[] = {"A", "B", "#X", "#Y", "0", "1", "2", "3", "4", "5", "8", "16",
                                             "255", "256", "300", "65535", "0.", "1.", "7.", "255.", "RANDOM"};
        static const char *const functions[] = {"ABS", "SGN", "PEEK", "VPEEK", "INP", "M", "#M", "VARPTR M"};
        static const char *const addresses[] = {"VARPTR A", "VARPTR #Y"};
        // At depth 0 only the first seven choices remain, and none of them recurses, so generation
        // ends.
        int choice = depth > 0 ? pick(12) : pick(7);
        if (choice < 5)
            return leaves[pick(sizeof(leaves) / sizeof(leaves[0]))];
        if (choice < 6)
            return addresses[pick(2)];
        // Entries 5 to 7 are the array forms, which therefore also occur at depth 0. They have to
        // stay at the end of the table.
        if (choice < 7)
            return std::string(functions[5 + pick(3)]) + " ( " + leaves[pick(sizeof(leaves) / sizeof(leaves[0]))] + " )";
        if (choice < 9)
            return "( " + expression(depth - 1) + " )";
        return std::string(functions[pick(8)]) + " ( " + expression(depth - 1) + " )";
    }

    std::string operand(int depth)
    {
        int choice = pick(8);
        if (choice == 0)
            return "- " + primary(depth);
        if (choice == 1)
            return "NOT " + primary(depth);
        return primary(depth);
    }

    std::string expression(int depth)
    {
        // The repeated +, - and * are drawn twice as often as the others.
        static const char *const operators[] = {"OR", "XOR", "AND", "=", "<>", "<", "<=", ">", ">=",
                                                "+", "-", "*", "/", "%", "+", "-", "*"};
        if (depth <= 0 || pick(4) == 0)
            return operand(depth);
        // The halves are joined without parentheses, so precedence and not the way the text was
        // built decides the grouping.
        return expression(depth - 1) + " " + operators[pick(sizeof(operators) / sizeof(operators[0]))] + " "
               + expression(depth - 1);
    }
};

Memory random_memory(std::mt19937 &random)
{
    Memory memory;
    // Random bytes everywhere make a load from a wrong address likely to give a wrong value.
    for (auto &byte : memory.bytes)
        byte = static_cast<uint8_t>(random());
    // Small values and edges make equalities and zero tests meaningful.
    static const uint8_t bytes[] = {0, 1, 2, 5, 127, 128, 255};
    static const uint16_t words[] = {0, 1, 2, 255, 256, 300, 32768, 65535};
    // The moduli here and below are the sizes of the two tables and must follow them.
    memory.bytes[0x7000] = bytes[random() % 7];
    memory.bytes[0x7001] = bytes[random() % 7];
    uint16_t x = words[random() % 8], y = words[random() % 8];
    memory.bytes[0x7002] = static_cast<uint8_t>(x);
    memory.bytes[0x7003] = static_cast<uint8_t>(x >> 8);
    memory.bytes[0x7004] = static_cast<uint8_t>(y);
    memory.bytes[0x7005] = static_cast<uint8_t>(y >> 8);
    return memory;
}

std::string compile(const std::string &text, int convert, int wanted, int false_label)
{
    compiler_reset();
    // Declared after the reset and before the text is read, so that M and #M are known as arrays.
    array_add("M")->length = 10;
    array_add("#M")->length = 10;
    lex_start_line(text);
    evaluate_expression(convert, wanted, false_label);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(brv.lex, LEX_END) << text;
    EXPECT_EQ(brv.err_code, 0) << text;
    return brv.output;
}

TEST(ExpressionSemantics, GeneratedCodeComputesTheLanguageValue)
{
    // Texts and memory contents come from separate engines, so a change in how expressions are
    // drawn does not shift the memory values.
    Generator generator(20261222);
    std::mt19937 random(7);
    int conditions_taken = 0;
    for (int trial = 0; trial < 3000; trial++) {
        std::string text = generator.expression(4);
        Memory memory = random_memory(random);
        Reference reference(text, memory);
        Value expected = reference.expression();
        // Leftover tokens would mean the evaluator stopped early and its value covers only part of
        // the text.
        ASSERT_EQ(reference.at, reference.tokens.size()) << text;

        for (int wanted = 0; wanted <= 1; wanted++) {
            std::string code = compile(text, 1, wanted, 0);
            Machine machine;
            // A copy, so whatever one run stores cannot reach the reference or the next run.
            machine.memory = memory;
            machine.run(code);
            ASSERT_EQ(machine.failure, "") << text << "\n" << code;
            unsigned got = wanted == TYPE_16 ? machine.hl() : machine.a;
            // As 8 bits only the low byte counts, so 300 must arrive as 44 in A; as 16 bits an
            // 8-bit value must arrive in HL with H zero.
            unsigned want = wanted == TYPE_16 ? expected.v : expected.v & 255u;
            ASSERT_EQ(got, want) << text << " as " << (wanted ? "16" : "8") << " bits\n" << code;
            ASSERT_FALSE(machine.jumped) << text;
        }

        std::string code = compile(text, 0, 0, 7);
        Machine machine;
        machine.memory = memory;
        machine.run(code);
        ASSERT_EQ(machine.failure, "") << text << "\n" << code;
        // The whole value decides, even for an 8-bit looking result: 256 has a zero low byte and
        // still must not jump.
        ASSERT_EQ(machine.jumped, expected.v == 0) << text << " as a condition\n" << code;
        conditions_taken += machine.jumped;
    }
    // Both outcomes of conditions occurred often.
    EXPECT_GT(conditions_taken, 300);
    // The bounds are a tenth and nine tenths of the 3000 trials.
    EXPECT_LT(conditions_taken, 2700);
}


// ------------------------------------------------------------- statement sequences

// Assignments and POKEs on one compiler state, so that what A and HL are known
// to hold carries from one statement to the next; the stores, array elements
// and POKEs through VARPTR make a statement change the memory an earlier load
// left in a register.
struct StatementGenerator {
    Generator values;
    explicit StatementGenerator(unsigned seed) : values(seed) {}

    // #X (2 here) and #Y (1) index without touching A, and name the same
    // elements as the constant indexes.
    std::string index(bool wide)
    {
        // The AND forms keep the index small, 0 to 3 for M and 0 or 1 for #M, so statements often
        // meet on the same elements.
        static const char *const narrow[] = {"2", "#X", "A AND 3"};
        static const char *const words[] = {"1", "#Y", "B AND 1"};
        const char *const *table = wide ? words : narrow;
        return table[values.pick(3)];
    }

    std::string value()
    {
        static const char *const constants[] = {"5", "300", "7.", "0"};
        static const char *const reads[] = {"A", "B", "#X", "#Y"};
        // Reads of M take two of the six cases, which raises the chance of loading an element that
        // was just stored.
        switch (values.pick(6)) {
        case 0: return constants[values.pick(4)];
        case 1: return reads[values.pick(4)];
        case 2:
        case 3: return "M ( " + index(false) + " )";
        case 4: return "#M ( " + index(true) + " )";
        default: return values.expression(1);
        }
    }

    std::string address()
    {
        // These are the same places the assignments write, so a POKE can change a variable whose
        // value a register still holds.
        switch (values.pick(3)) {
        case 0: return "VARPTR A";
        case 1: return "VARPTR #Y";
        default: return "VARPTR M ( " + index(false) + " )";
        }
    }

    std::string statement()
    {
        static const char *const scalars[] = {"A", "B", "#X", "#Y"};
        switch (values.pick(4)) {
        case 0: return std::string(scalars[values.pick(4)]) + " = " + value();
        case 1: return "M ( " + index(false) + " ) = " + value();
        case 2: return "#M ( " + index(true) + " ) = " + value();
        default: return "POKE " + address() + " , " + value();
        }
    }
};

// The language's effect of one statement on memory.
void reference_statement(const std::string &text, Memory &memory)
{
    // Evaluates against the memory as the statements before this one left it.
    auto value_of = [&](const std::string &expression) {
        Reference reference(expression, memory);
        Value v = reference.expression();
        EXPECT_EQ(reference.at, reference.tokens.size()) << expression;
        return v.v;
    };
    // Low byte first, as in Memory::word; a POKE or an 8-bit target writes one byte and leaves its
    // neighbour alone.
    auto store = [&](unsigned address, unsigned v, bool wide) {
        memory.bytes[static_cast<uint16_t>(address)] = static_cast<uint8_t>(v);
        if (wide)
            memory.bytes[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(v >> 8);
    };
    // rfind with position 0 is a test for the prefix, whose five characters are then skipped.
    // Generated expressions contain no comma, so the first one separates address and value.
    if (text.rfind("POKE ", 0) == 0) {
        size_t comma = text.find(" , ");
        store(value_of(text.substr(5, comma - 5)), value_of(text.substr(comma + 3)), false);
        return;
    }
    // The first " = " is the assignment, because generated indexes contain no comparison; later
    // ones belong to the value.
    size_t equal = text.find(" = ");
    std::string target = text.substr(0, equal);
    unsigned v = value_of(text.substr(equal + 3));
    if (target == "A") store(0x7000, v, false);
    else if (target == "B") store(0x7001, v, false);
    else if (target == "#X") store(0x7002, v, true);
    else if (target == "#Y") store(0x7004, v, true);
    else {
        bool wide = target[0] == '#';
        size_t open = target.find("( ");
        // For "M ( 2 )" open is 2 and the size is 7, so one character from position 4 is the
        // index.
        unsigned i = value_of(target.substr(open + 2, target.size() - open - 4));
        store(wide ? 0x7200 + 2 * i : 0x7100 + i, v, wide);
    }
}

TEST(ExpressionSemantics, RegisterContentsCarriedAcrossStatementsStayTrue)
{
    StatementGenerator generator(424242);
    std::mt19937 random(11);
    auto fresh = [] {
        compiler_reset();
        array_add("M")->length = 10;
        array_add("#M")->length = 10;
    };
    int carried = 0;
    for (int trial = 0; trial < 400; trial++) {
        std::vector<std::string> statements;
        for (int i = 0; i < 10; i++)
            statements.push_back(generator.statement());
        Memory memory = random_memory(random);
        // Sets #X to 2 and #Y to 1, so at the start they name the same elements as the constant
        // indexes.
        memory.bytes[0x7002] = 2;
        memory.bytes[0x7003] = 0;
        memory.bytes[0x7004] = 1;
        memory.bytes[0x7005] = 0;
        // The reference applies the statements in order to its own copy, leaving memory as the
        // machine's starting point.
        Memory expected = memory;
        for (const std::string &statement : statements)
            reference_statement(statement, expected);

        // Each statement alone, then all of them on one state.
        size_t alone = 0;
        for (const std::string &statement : statements) {
            // A reset before each statement means nothing is known about the registers, which
            // gives the full length of its code.
            fresh();
            lex_start_line(statement);
            compile_statement(0);
            alone += brv.output.size();
        }
        // Only one reset for the whole sequence: the output collects all statements, and knowledge
        // about registers may pass between them.
        fresh();
        std::string program;
        for (const std::string &statement : statements) {
            program += statement + "\n";
            lex_start_line(statement);
            compile_statement(0);
            ASSERT_EQ(brv.lex, LEX_END) << statement;
            ASSERT_EQ(brv.err_code, 0) << statement;
        }
        // Less text than the separate compilations together means that some code was left out.
        carried += brv.output.size() < alone;

        Machine machine;
        machine.memory = memory;
        machine.run(brv.output);
        ASSERT_EQ(machine.failure, "") << program << brv.output;
        ASSERT_FALSE(machine.jumped) << program;
        for (uint16_t address : {0x7000, 0x7001, 0x7002, 0x7003, 0x7004, 0x7005})
            ASSERT_EQ(machine.memory.bytes[address], expected.bytes[address])
                << "address " << address << "\n" << program << brv.output;
        // 24 bytes cover all ten elements of either array and a few bytes past the twenty of #M,
        // where a stray store would show.
        for (int i = 0; i < 24; i++) {
            ASSERT_EQ(machine.memory.bytes[0x7100 + i], expected.bytes[0x7100 + i]) << program << brv.output;
            ASSERT_EQ(machine.memory.bytes[0x7200 + i], expected.bytes[0x7200 + i]) << program << brv.output;
        }
    }
    // Loads were dropped across statements in many of the sequences.
    EXPECT_GT(carried, 100);
}

} // namespace
