// Lexer: turns the current line into tokens, one per get_lex call, serving
// pushed-back tokens first.
#include "brelvik.h"

#include <cstdlib>
#include <new>

namespace {

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex(int c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
// Needs a character that passed is_hex: 'b' becomes 'B' and gives 1 + 10 = 11.
int hex_digit(int c) { return is_digit(c) ? c - '0' : upper(c) - 'A' + 10; }

// Character at `pos` of the line; 0 past its end.
int at(int pos)
{
    // The cast keeps bytes above 127 positive. A zero byte inside the line also reads as 0, so a
    // caller that must tell it from the end compares brv.line_pos with brv.line_size.
    return pos < brv.line_size ? static_cast<unsigned char>(brv.line[pos]) : 0;
}

// Names followed by a colon at a line start that stay statements.
bool is_statement_before_colon(const std::string& name)
{
    static const char* const words[] = {"RETURN", "CLS", "WAIT", "RESTORE", "WEND", "DO", "NEXT"};
    for (const char* word : words)
        if (name == word)
            return true;
    return false;
}

// The current token stops being current: a macro's last pending token releases its mark.
void release_origin()
{
    MacroRecord* origin = brv.lex_origin;
    brv.lex_origin = nullptr;
    if (origin != nullptr && --origin->pending <= 0) {
        origin->pending = 0;
        origin->recursion = 0;
    }
}

void scan_name()
{
    int c = at(brv.line_pos);
    if (c == '.') {
        // A local label is stored under its global label, and the loop below adds the dot itself:
        // after LOOP, ".a" becomes "LOOP.A". The value 1 tells compile_line not to make it the new
        // global label.
        brv.name = brv.global_label;
        brv.value = 1;
    } else {
        brv.value = 0;
    }
    do {
        // Characters beyond the limit are dropped but still consumed, so names that differ only
        // after it are the same name. The global label's prefix counts towards the limit.
        if (static_cast<int>(brv.name.size()) <= NAME_LIMIT - 1)
            brv.name += static_cast<char>(upper(c));
        brv.line_pos++;
        c = at(brv.line_pos);
    } while (is_letter(c) || is_digit(c) || c == '_' || c == '#');
    brv.name_size = static_cast<int>(brv.name.size());
    // Only the first token of a line can be a label, and the colon must touch it. For "CLS:" the
    // colon stays in the line and is read next as LEX_COLON.
    if (c == ':' && brv.line_start && !is_statement_before_colon(brv.name)) {
        brv.line_pos++;
        brv.lex = LEX_LABEL;
    } else {
        brv.lex = LEX_NAME;
    }
    brv.line_start = 0;
}

// Number in `base` from the current position (after its prefix, $ or &);
// the caller checked the first digit. Its low 16 bits are what any use takes:
// more is a warning.
void scan_number(int base)
{
    unsigned number = 0;
    bool wide = false;
    int start = brv.line_pos - (base == 10 ? 0 : 1);
    for (;;) {
        int c = at(brv.line_pos);
        int digit;
        if (base == 10 && is_digit(c))
            digit = c - '0';
        else if (base == 16 && is_hex(c))
            digit = hex_digit(c);
        else if (base == 2 && (c == '0' || c == '1'))
            digit = c - '0';
        else
            break;
        number = number * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // This has to stick once set: the unsigned number wraps at 32 bits, so 4294967296 ends as
        // 0 and would look small again. Wrapping leaves the low 16 bits correct.
        wide = wide || number > 65535;
        brv.line_pos++;
    }
    if (wide)
        emit_warning("number " + brv.line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(brv.line_pos - start))
                     + " does not fit in 16 bits, " + std::to_string(number & 65535) + " is used");
    // The value is not cut here: 70000 is stored as 70000, while the warning names 4464.
    brv.value = static_cast<int>(number);
    if (at(brv.line_pos) == '.') {
        brv.line_pos++;
        // A dot right after the number is consumed and recorded as the name "1"; without it the
        // name stays empty, as get_lex cleared it.
        brv.name.assign(1, '1');
    }
    brv.lex = LEX_NUMBER;
    brv.line_start = 0;
}

void scan_string()
{
    brv.line_pos++;     // opening quote
    auto store = [](int byte) {
        if (static_cast<int>(brv.name.size()) <= NAME_LIMIT - 1)
            brv.name += static_cast<char>(byte);
    };
    for (;;) {
        int c = at(brv.line_pos);
        // The end is judged by position and not by c == 0, since a zero byte may be part of the
        // string. An unfinished string still yields a LEX_STRING with the bytes collected so far.
        if (brv.line_pos >= brv.line_size) {
            emit_error("unfinished string");
            break;
        }
        if (c == '"') {
            brv.line_pos++;
            break;
        }
        brv.line_pos++;
        if (c != '\\') {
            store(c);
            continue;
        }
        int next = at(brv.line_pos);
        if (brv.line_pos < brv.line_size && (next == '"' || next == '\\')) {
            store(next);
            brv.line_pos++;
        } else if (brv.line_pos < brv.line_size && is_digit(next)) {
            int number = 0;
            // At most three decimal digits belong to the escape: \0655 is byte 65 followed by the
            // character 5. Values such as 300 are stored as 255.
            for (int digits = 0; digits < 3 && brv.line_pos < brv.line_size && is_digit(at(brv.line_pos)); digits++)
                number = number * 10 + at(brv.line_pos++) - '0';
            store(number > 255 ? 255 : number);
        } else {
            store(0);   // the character after the backslash is read normally
        }
    }
    brv.name_size = static_cast<int>(brv.name.size());
    brv.lex = LEX_STRING;
    brv.line_start = 0;
}

void scan_other()
{
    brv.line_start = 0;
    // The character is consumed before it is examined, so even an unknown one moves the scan
    // forward.
    int c = at(brv.line_pos++);
    int next = at(brv.line_pos);
    switch (c) {
    case '\'':
        // An apostrophe starts a comment; moving to the end of the line makes the following
        // get_lex calls return LEX_END too.
        brv.line_pos = brv.line_size;
        brv.lex = LEX_END;
        return;
    case '<':
        if (next == '=') {
            brv.line_pos++;
            brv.lex = LEX_LESS_EQUAL;
        } else if (next == '>') {
            brv.line_pos++;
            brv.lex = LEX_NOT_EQUAL;
        } else {
            brv.lex = LEX_LESS;
        }
        return;
    case '>':
        if (next == '=') {
            brv.line_pos++;
            brv.lex = LEX_GREATER_EQUAL;
        } else {
            brv.lex = LEX_GREATER;
        }
        return;
    case '=': brv.lex = LEX_EQUAL; return;
    case '%': brv.lex = LEX_MOD; return;
    case '(': brv.lex = LEX_LPAREN; return;
    case ')': brv.lex = LEX_RPAREN; return;
    case '*': brv.lex = LEX_MUL; return;
    case '+': brv.lex = LEX_PLUS; return;
    case ',': brv.lex = LEX_COMMA; return;
    case '-': brv.lex = LEX_MINUS; return;
    case '.': brv.lex = LEX_PERIOD; return;
    case '/': brv.lex = LEX_DIV; return;
    case ':': brv.lex = LEX_COLON; return;
    // LEX_OTHER is also the parameter marker in a macro's replacement list, which is why
    // compile_def rejects it when it comes from source text.
    default: brv.lex = LEX_OTHER; return;
    }
}

}  // namespace

int lex_skip_spaces()
{
    int start = brv.line_pos;
    while (brv.line_pos < brv.line_size && is_space(at(brv.line_pos)))
        brv.line_pos++;
    // Position 0 counts as preceded by space, so that ".A" at the start of a line is a local
    // label. In "X.A" nothing was skipped, and the dot becomes LEX_PERIOD.
    return start == 0 || brv.line_pos != start;
}

// The last token pushed is the first one read, so a sequence has to be pushed in reverse, as
// replace_macro does.
void accumulated_push(int kind, int value, const std::string& text, MacroRecord* origin)
{
    try {
        if (brv.accumulated.size() == brv.accumulated.capacity())
            brv.accumulated.reserve((brv.accumulated.capacity() + 1) * 2);
        brv.accumulated.push_back(Token{kind, value, text, origin});
    } catch (const std::bad_alloc&) {
        emit_error("out of memory in accumulated_push");
        std::exit(1);
    }
    if (origin != nullptr)
        origin->pending++;
}

void accumulated_clear()
{
    // Dropped tokens must give back their pending counts like tokens that were read, or their
    // macros would keep their marks into later lines.
    for (const Token& token : brv.accumulated)
        if (token.origin != nullptr && --token.origin->pending <= 0) {
            token.origin->pending = 0;
            token.origin->recursion = 0;
        }
    brv.accumulated.clear();
    release_origin();
}

// Needs a non-empty stack. The outgoing token's origin is released first, because the assignment
// below overwrites brv.lex_origin.
void accumulated_pop()
{
    release_origin();
    Token& top = brv.accumulated.back();
    brv.lex = top.kind;
    brv.value = top.value;
    brv.name = std::move(top.text);
    brv.lex_origin = top.origin;    // its pending count is released when it stops being current
    if (brv.lex == LEX_NAME || brv.lex == LEX_STRING || brv.lex == LEX_LABEL)
        brv.name_size = static_cast<int>(brv.name.size());
    brv.accumulated.pop_back();
}

void get_lex()
{
    if (!brv.accumulated.empty()) {
        accumulated_pop();
        return;
    }
    release_origin();
    // The scan functions append to the name, so it has to start empty.
    brv.name.clear();
    bool preceded = lex_skip_spaces();
    if (brv.line_pos >= brv.line_size) {
        brv.lex = LEX_END;
        return;
    }
    int c = at(brv.line_pos);
    int before = brv.line_pos > 0 ? at(brv.line_pos - 1) : 0;
    if (is_letter(c) || c == '#' || (c == '.' && (preceded || before == ',' || before == ':'))) {
        scan_name();
    } else if (is_digit(c)) {
        scan_number(10);
    } else if (c == '$' && is_hex(at(brv.line_pos + 1))) {
        // A $ with no hex digit after it, or an & not followed by 0 or 1, goes to scan_other and
        // becomes LEX_OTHER.
        brv.line_pos++;
        scan_number(16);
    } else if (c == '&' && (at(brv.line_pos + 1) == '0' || at(brv.line_pos + 1) == '1')) {
        brv.line_pos++;
        scan_number(2);
    } else if (c == '"') {
        scan_string();
    } else {
        scan_other();
    }
}

// Leaves the current token alone and returns the next character in upper case, or 0 at the end.
// With tokens pushed back it can only tell "(" from anything else. compile_line uses it to
// separate END from END IF.
int lex_sneak_peek()
{
    if (!brv.accumulated.empty())
        return brv.accumulated.back().kind == LEX_LPAREN ? '(' : 0;
    lex_skip_spaces();
    if (brv.line_pos >= brv.line_size)
        return 0;
    return upper(at(brv.line_pos));
}

// Does not empty the pushed-back stack. compile_basic clears it first, since get_lex would
// otherwise serve an old token before the new text.
void lex_start_line(const std::string& text)
{
    brv.line = text;
    brv.line_size = static_cast<int>(text.size());
    brv.line_pos = 0;
    brv.line_start = 1;
    get_lex();
}

bool lex_is_name(const char* keyword)
{
    // Names were folded to upper case by scan_name, so the keyword has to be given in upper case.
    return brv.lex == LEX_NAME && brv.name == keyword;
}

bool lex_check(int kind, const std::string& message)
{
    if (brv.lex == kind)
        return true;
    emit_error(message);
    return false;
}

namespace {

// On a mismatch the current token stays in place, so the caller can go on parsing from it.
bool read_past(bool present, const std::string& message)
{
    if (present)
        get_lex();
    else
        emit_error(message);
    return present;
}

}  // namespace

bool lex_expect(int kind, const std::string& message)
{
    return read_past(brv.lex == kind, message);
}

bool lex_expect_name(const char* keyword, const std::string& message)
{
    return read_past(lex_is_name(keyword), message);
}

bool lex_expect_comma(const std::string& message)
{
    if (brv.lex == LEX_COMMA) {
        get_lex();
        return true;
    }
    // With nothing left to read as an argument, the whole line is given up.
    if (brv.lex == LEX_END || brv.lex == LEX_COLON) {
        abandon_line(message);
        return false;
    }
    // Read on as if it were there; more commas missing in the line say nothing new.
    if (brv.comma_missing_line != brv.lines_read)
        emit_error(message);
    brv.comma_missing_line = brv.lines_read;
    return false;
}
