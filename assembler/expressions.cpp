// Recursive descent over seven precedence levels; labels not yet defined count
// as 0 and are tallied in `undefined` for the caller to judge.
#include "expressions.h"

#include "instruction_table.h"
#include "labels.h"

namespace zorvex {

static int32_t wrap_add(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
static int32_t wrap_sub(int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }
static int32_t wrap_mul(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }

static bool is_hex(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

static int hex_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

static bool is_letter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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
    p = match_expression_level1(p, value);
    if (!p)
        return nullptr;
    while (*p == '|') {
        int32_t b;
        p = match_expression_level1(p + 1, &b);
        if (!p)
            return nullptr;
        *value |= b;
    }
    return p;
}

const char* match_expression_level1(const char* p, int32_t* value)
{
    p = match_expression_level2(p, value);
    if (!p)
        return nullptr;
    while (*p == '^') {
        int32_t b;
        p = match_expression_level2(p + 1, &b);
        if (!p)
            return nullptr;
        *value ^= b;
    }
    return p;
}

const char* match_expression_level2(const char* p, int32_t* value)
{
    p = match_expression_level3(p, value);
    if (!p)
        return nullptr;
    while (*p == '&') {
        int32_t b;
        p = match_expression_level3(p + 1, &b);
        if (!p)
            return nullptr;
        *value &= b;
    }
    return p;
}

const char* match_expression_level3(const char* p, int32_t* value)
{
    p = match_expression_level4(p, value);
    if (!p)
        return nullptr;
    while ((p[0] == '<' && p[1] == '<') || (p[0] == '>' && p[1] == '>')) {
        bool left = p[0] == '<';
        int32_t b;
        p = match_expression_level4(p + 2, &b);
        if (!p)
            return nullptr;
        unsigned count = (uint32_t)b & 255u;
        if (left)
            *value = count >= 32 ? 0 : (int32_t)((uint32_t)*value << count);
        else
            *value = *value >> (count >= 32 ? 31 : count);
    }
    return p;
}

const char* match_expression_level4(const char* p, int32_t* value)
{
    p = match_expression_level5(p, value);
    if (!p)
        return nullptr;
    while (*p == '+' || *p == '-') {
        char op = *p;
        int32_t b;
        p = match_expression_level5(p + 1, &b);
        if (!p)
            return nullptr;
        *value = op == '+' ? wrap_add(*value, b) : wrap_sub(*value, b);
    }
    return p;
}

const char* match_expression_level5(const char* p, int32_t* value)
{
    p = match_expression_level6(p, value);
    if (!p)
        return nullptr;
    while (*p == '*' || *p == '/' || *p == '%') {
        char op = *p;
        int32_t b;
        p = match_expression_level6(p + 1, &b);
        if (!p)
            return nullptr;
        if (op == '*') {
            *value = wrap_mul(*value, b);
            continue;
        }
        if (b == 0) {
            if (zv.assembler_step == 2)
                message(1, op == '/' ? "division by zero" : "modulo by zero");
            b = 1;
        }
        if (op == '/')
            *value = (int32_t)((uint32_t)*value / (uint32_t)b);
        else
            *value = b == -1 ? 0 : *value % b;
    }
    return p;
}

// A primary; white space around it is skipped, so every level sees operators directly.
const char* match_expression_level6(const char* p, int32_t* value)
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
        p = match_expression_level6(p + 1, value);
        if (!p)
            return nullptr;
        if (c == '-')
            *value = wrap_sub(0, *value);
        return p;
    }
    if (c == '0' && (p[1] == 'b' || p[1] == 'B')) {
        uint32_t v = 0;
        p += 2;
        while (*p == '0' || *p == '1' || *p == '_') {
            if (*p != '_')
                v = v * 2 + (uint32_t)(*p - '0');
            p++;
        }
        *value = (int32_t)v;
        return avoid_spaces(p);
    }
    if ((c == '0' && (p[1] == 'x' || p[1] == 'X') && is_hex((unsigned char)p[2])) ||
        (c == '$' && is_hex((unsigned char)p[1]))) {
        p += c == '$' ? 1 : 2;
        uint32_t v = 0;
        while (is_hex((unsigned char)*p))
            v = v * 16 + (uint32_t)hex_value((unsigned char)*p++);
        *value = (int32_t)v;
        return avoid_spaces(p);
    }
    if (c == '\'') {
        int code = 0;
        p = read_character(p + 1, &code);
        if (*p == '\'')
            p++;
        else
            message(1, "Missing apostrophe");
        *value = code;
        return avoid_spaces(p);
    }
    if (c >= '0' && c <= '9') {
        uint32_t v = 0;
        while (*p >= '0' && *p <= '9')
            v = v * 10 + (uint32_t)(*p++ - '0');
        *value = (int32_t)v;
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
    if (is_letter(c) || c == '_' || c == '.' || c == '#') {
        const char* start = p;
        while (islabel((unsigned char)*p))
            p++;
        std::string& name = zv.expr_name;
        if (c == '.') {
            name = zv.global_label;
            name.append(start, p - start);
        } else {
            name.assign(start, p - start);
        }
        if (is_register_name(name))
            return nullptr;
        if (Label* label = find_label(name)) {
            *value = label->second;
        } else {
            *value = 0;
            zv.undefined++;
            zv.undefined_name = name;
        }
        return avoid_spaces(p);
    }
    return nullptr;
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

} // namespace zorvex
