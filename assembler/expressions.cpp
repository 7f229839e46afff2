// Precedence climbing over one table of binary operators; labels not yet
// defined count as 0 and are tallied in `undefined` for the caller to judge.
#include "expressions.h"

#include "instruction_table.h"
#include "labels.h"
#include "source.h"

#include <string_view>

namespace zorvex {

namespace {

enum BinaryOp { OP_OR, OP_XOR, OP_AND, OP_EQ, OP_NE, OP_LT, OP_GT, OP_LE, OP_GE,
                OP_SHL, OP_SHR, OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_MOD };

struct BinaryOperator {
    const char* text;
    int length;
    int level;  // 0 binds loosest; every level is left-associative
    BinaryOp op;
};

// Where one text begins another, the longer one comes first.
constexpr BinaryOperator binary_operators[] = {
    {"|", 1, 0, OP_OR},
    {"^", 1, 1, OP_XOR},
    {"&", 1, 2, OP_AND},
    {"==", 2, 3, OP_EQ}, {"=", 1, 3, OP_EQ}, {"<>", 2, 3, OP_NE}, {"!=", 2, 3, OP_NE},
    {"<=", 2, 3, OP_LE}, {">=", 2, 3, OP_GE},
    {"<<", 2, 4, OP_SHL}, {">>", 2, 4, OP_SHR},
    {"<", 1, 3, OP_LT}, {">", 1, 3, OP_GT},
    {"+", 1, 5, OP_ADD}, {"-", 1, 5, OP_SUB},
    {"*", 1, 6, OP_MUL}, {"/", 1, 6, OP_DIV}, {"%", 1, 6, OP_MOD},
};

enum KeywordOp { KEY_NOT, KEY_HIGH, KEY_LOW, KEY_DEFINED };

// The prefix words bind loosely, as in the sources people bring: HIGH and LOW
// take the whole expression to their right, NOT everything down to the
// comparisons (NOT A=B is NOT (A=B); NOT A & B is (NOT A) & B).
constexpr struct {
    std::string_view name;
    KeywordOp op;
    int operand_level;
} keyword_operators[] = {
    {"NOT", KEY_NOT, 3}, {"HIGH", KEY_HIGH, 0}, {"LOW", KEY_LOW, 0}, {"DEFINED", KEY_DEFINED, 0},
};

int32_t wrap_add(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
int32_t wrap_sub(int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }
int32_t wrap_mul(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

bool is_name_start(int c)
{
    return is_letter(c) || c == '_' || c == '.' || c == '#';
}

// Value of a digit in bases up to 16, or 16 for anything else.
int digit_value(int c)
{
    int d = hex_digit(c);
    return d < 0 ? 16 : d;
}

bool digits_in_base(const char* p, const char* end, int base)
{
    if (p == end)
        return false;
    for (; p < end; p++)
        if (digit_value((unsigned char)*p) >= base)
            return false;
    return true;
}

// Digits are taken while they fit the base; `_` is skipped where allowed.
const char* read_digits(const char* p, int base, bool underscores, int32_t* value)
{
    uint32_t v = 0;
    for (;; p++) {
        int d = digit_value((unsigned char)*p);
        if (d < base)
            v = v * (uint32_t)base + (uint32_t)d;
        else if (!(underscores && *p == '_'))
            break;
    }
    *value = (int32_t)v;
    return avoid_spaces(p);
}

// A number that begins with a decimal digit: a base suffix (0FFH, 0101B, 17O,
// 17Q), a prefix (0X, 0B, 0O) or plain decimal digits.
const char* match_number(const char* p, int32_t* value)
{
    const char* end = p;
    while (is_letter((unsigned char)*end) || is_digit((unsigned char)*end))
        end++;
    int last = upper((unsigned char)end[-1]);
    int suffix_base = last == 'H' ? 16 : last == 'B' ? 2 : last == 'O' || last == 'Q' ? 8 : 0;
    if (suffix_base && digits_in_base(p, end - 1, suffix_base)) {
        read_digits(p, suffix_base, false, value);
        return avoid_spaces(end);
    }
    int prefix = p[0] == '0' ? upper((unsigned char)p[1]) : 0;
    if (prefix == 'O' && digits_in_base(p + 2, end, 8))
        return read_digits(p + 2, 8, false, value);
    if (prefix == 'B')
        return read_digits(p + 2, 2, true, value);
    if (prefix == 'X' && digit_value((unsigned char)p[2]) < 16)
        return read_digits(p + 2, 16, false, value);
    return read_digits(p, 10, false, value);
}

const BinaryOperator* operator_at(const char* p)
{
    switch (*p) {
    case '|': case '^': case '&': case '=': case '<': case '>': case '!':
    case '+': case '-': case '*': case '/': case '%':
        break;
    default:
        return nullptr;
    }
    for (const BinaryOperator& op : binary_operators)
        if (p[0] == op.text[0] && (op.length == 1 || p[1] == op.text[1]))
            return &op;
    return nullptr;
}

int32_t apply(BinaryOp op, int32_t a, int32_t b)
{
    switch (op) {
    case OP_OR: return a | b;
    case OP_XOR: return a ^ b;
    case OP_AND: return a & b;
    case OP_EQ: return a == b ? truth : 0;
    case OP_NE: return a != b ? truth : 0;
    // Unsigned, as division is: -1 < 0 does not hold.
    case OP_LT: return (uint32_t)a < (uint32_t)b ? truth : 0;
    case OP_GT: return (uint32_t)a > (uint32_t)b ? truth : 0;
    case OP_LE: return (uint32_t)a <= (uint32_t)b ? truth : 0;
    case OP_GE: return (uint32_t)a >= (uint32_t)b ? truth : 0;
    case OP_SHL: {
        unsigned count = (uint32_t)b & 255u;
        return count >= 32 ? 0 : (int32_t)((uint32_t)a << count);
    }
    case OP_SHR: {
        unsigned count = (uint32_t)b & 255u;
        return a >> (count >= 32 ? 31 : count);
    }
    case OP_ADD: return wrap_add(a, b);
    case OP_SUB: return wrap_sub(a, b);
    case OP_MUL: return wrap_mul(a, b);
    case OP_DIV:
    case OP_MOD:
        if (b == 0) {
            if (zv.assembler_step == 2)
                message(1, op == OP_DIV ? "division by zero" : "modulo by zero");
            b = 1;
        }
        if (op == OP_DIV)
            return (int32_t)((uint32_t)a / (uint32_t)b);
        return b == -1 ? 0 : a % b;
    }
    return 0;
}

// Whether NOT, HIGH, LOW or DEFINED at this point is an operator: an operand
// follows in parentheses or after a blank. Otherwise the word stays a label,
// as it always was: `LOW+1`, `LOW -1` and `LD A,LOW NOP` keep their meaning.
bool keyword_operand_follows(const char* p)
{
    if (*p == '(')
        return true;
    if (!isspace_char((unsigned char)*p))
        return false;
    p = avoid_spaces(p);
    int c = (unsigned char)*p;
    if (c == '(' || c == '$' || c == '\'' || is_digit(c))
        return true;
    if (!is_name_start(c))
        return false;
    const char* start = p;
    while (islabel((unsigned char)*p))
        p++;
    return !is_reserved_word(std::string(start, p - start));
}

// A label name at p: its full name (a leading period adds the global label).
const char* read_name(const char* p, std::string& name)
{
    const char* start = p;
    while (islabel((unsigned char)*p))
        p++;
    if (*start == '.') {
        name = zv.global_label;
        name.append(start, p - start);
    } else {
        name.assign(start, p - start);
    }
    return p;
}

// DEFINED name or DEFINED(name): true when the label exists; never undefined.
const char* match_defined(const char* p, int32_t* value)
{
    p = avoid_spaces(p);
    bool parenthesis = *p == '(';
    if (parenthesis)
        p = avoid_spaces(p + 1);
    if (!is_name_start((unsigned char)*p))
        return nullptr;
    std::string name;
    p = avoid_spaces(read_name(p, name));
    if (parenthesis) {
        if (*p != ')')
            return nullptr;
        p = avoid_spaces(p + 1);
    }
    *value = find_label(name) ? truth : 0;
    return p;
}

const char* match_binary(const char* p, int32_t* value, int level);

const char* match_keyword_operator(KeywordOp op, int operand_level, const char* p, int32_t* value)
{
    if (op == KEY_DEFINED)
        return match_defined(p, value);
    p = match_binary(p, value, operand_level);
    if (!p)
        return nullptr;
    // NOT complements every bit: on a truth value that is the logical not,
    // and `AND NOT MASK` clears the mask's bits as other assemblers read it.
    if (op == KEY_NOT)
        *value = ~*value;
    else if (op == KEY_HIGH)
        *value = (*value >> 8) & 255;
    else
        *value &= 255;
    return p;
}

// A primary with its prefix operators; white space around it is skipped, so
// the operator loop sees operators directly.
const char* match_primary(const char* p, int32_t* value)
{
    p = avoid_spaces(p);
    int c = (unsigned char)*p;
    if (c == '(') {
        p = match_expression(p + 1, value);
        if (!p)
            return nullptr;
        p = avoid_spaces(p);
        if (*p != ')')
            return nullptr;
        return avoid_spaces(p + 1);
    }
    if (c == '-' || c == '+') {
        p = match_primary(p + 1, value);
        if (!p)
            return nullptr;
        if (c == '-')
            *value = wrap_sub(0, *value);
        return p;
    }
    if (is_digit(c))
        return match_number(p, value);
    if (c == '$' && digit_value((unsigned char)p[1]) < 16)
        return read_digits(p + 1, 16, false, value);
    if (c == '\'') {
        // Four apostrophes: the apostrophe written twice inside quotes.
        if (p[1] == '\'' && p[2] == '\'' && p[3] == '\'') {
            *value = '\'';
            return avoid_spaces(p + 4);
        }
        int code = 0;
        p = read_character(p + 1, &code);
        if (*p == '\'')
            p++;
        else
            message(1, "Missing apostrophe");
        *value = code;
        return avoid_spaces(p);
    }
    if (c == '$') {
        if (p[1] == '$') {
            *value = zv.start_address;
            return avoid_spaces(p + 2);
        }
        *value = zv.address;
        return avoid_spaces(p + 1);
    }
    if (is_name_start(c)) {
        std::string& name = zv.expr_name;
        const char* end = read_name(p, name);
        for (const auto& keyword : keyword_operators)
            if (name == keyword.name && keyword_operand_follows(end))
                return match_keyword_operator(keyword.op, keyword.operand_level, end, value);
        if (is_register_name(name))
            return nullptr;
        if (Label* label = find_label(name)) {
            *value = label->second;
        } else {
            *value = 0;
            zv.undefined++;
            zv.undefined_name = name;
        }
        return avoid_spaces(end);
    }
    return nullptr;
}

const char* match_binary(const char* p, int32_t* value, int level)
{
    p = match_primary(p, value);
    if (!p)
        return nullptr;
    while (const BinaryOperator* op = operator_at(p)) {
        if (op->level < level)
            break;
        int32_t b;
        p = match_binary(p + op->length, &b, op->level + 1);
        if (!p)
            return nullptr;
        *value = apply(op->op, *value, b);
    }
    return p;
}

} // namespace

bool is_register_name(const std::string& name)
{
    if (name.size() > 4)
        return false;
    for (const Register& r : regs)
        if (name == r.name)
            return true;
    return false;
}

const char* match_expression(const char* p, int32_t* value)
{
    return match_binary(p, value, 0);
}

void report_undefined_label()
{
    message(1, format("undefined label '%s'", zv.undefined_name.c_str()));
}

const char* read_character(const char* p, int* code)
{
    if (*p != '\\') {
        // The end of the line is not a character: stay on it.
        if (*p == 0) {
            *code = 0;
            return p;
        }
        *code = (unsigned char)*p;
        return p + 1;
    }
    switch (p[1]) {
    case '\'': *code = 39; return p + 2;
    case '"': *code = 34; return p + 2;
    case '\\': *code = 92; return p + 2;
    case 'a': *code = 7; return p + 2;
    case 'b': *code = 8; return p + 2;
    case 't': *code = 9; return p + 2;
    case 'n': *code = 10; return p + 2;
    case 'v': *code = 11; return p + 2;
    case 'f': *code = 12; return p + 2;
    case 'r': *code = 13; return p + 2;
    case 'e': *code = 27; return p + 2;
    default: break;
    }
    if (p[1] >= '0' && p[1] <= '7') {
        uint32_t v = 0;
        p++;
        while (*p >= '0' && *p <= '7')
            v = v * 8 + (uint32_t)(*p++ - '0');
        *code = (int)(v & 0x7fffffff);
        return p;
    }
    message(1, "bad escape inside string");
    return p;
}

int single_quoted_length(const char* p)
{
    int length = 0;
    for (p++;; length++) {
        if (*p == 0)
            return -1;
        if (*p == '\'') {
            if (p[1] != '\'')
                return length;
            p += 2;
        } else if (*p == '\\' && p[1] >= '0' && p[1] <= '7') {
            for (p++; *p >= '0' && *p <= '7'; p++) {
            }
        } else {
            p += *p == '\\' && p[1] ? 2 : 1;
        }
    }
}

} // namespace zorvex
