// Shared state, diagnostics, the word splitter and the byte emitter.
#include "state.h"

#include <cstdarg>
#include <cstring>

namespace zorvex {

// The shared state that the whole assembler works on. For each line, separate() moves the cursor
// zv.p through the prepared text, emit_byte() advances zv.address, and message() and check_end()
// raise the error count that expand() compares to stop a failing expansion.
State zv;

void reset_state()
{
    zv = State{};
}

std::string format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    // The measuring call uses up ap, so the writing call needs its own copy.
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string s(n > 0 ? n : 0, '\0');
    if (n > 0)
        std::vsnprintf(s.data(), n + 1, fmt, ap2);
    va_end(ap2);
    return s;
}

// Lines of an included file name that file, as INCLUDE named it.
static std::string file_part()
{
    // do_assembly raises the depth before reading, so the input file itself is at 1.
    return zv.include_depth > 1 ? " (" + zv.input_filename + ")" : std::string();
}

// Innermost use first; of a deep chain the two innermost and the outermost.
static std::string expansion_context()
{
    std::string text;
    size_t depth = zv.expansions.size();
    for (size_t i = depth; i-- > 0;) {
        // With five expansions, 4 and 3 are printed, then i jumps from 2 to 0 and the outermost
        // ends the list.
        if (depth > 3 && i == depth - 3) {
            text += ", ...";
            i = 0;
        }
        text += format("%s%s line %d", text.empty() ? " (" : ", ", zv.expansions[i].title.c_str(),
                       zv.expansions[i].line);
    }
    return text.empty() ? text : text + ")";
}

// "line N", then the file and the expansions it stands in.
static std::string line_place()
{
    return format("line %d%s%s", zv.line_number, file_part().c_str(), expansion_context().c_str());
}

std::string diagnostic_text(int flag, const std::string& text)
{
    return format("%s: %s at %s\n", flag ? "Error" : "Warning", text.c_str(), line_place().c_str());
}

void message(int flag, const std::string& text)
{
    std::string out = diagnostic_text(flag, text);
    std::fputs(out.c_str(), stderr);
    if (flag)
        zv.errors++;
    else
        zv.warnings++;
    if (zv.listing)
        std::fputs(out.c_str(), zv.listing);
}

bool isspace_char(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool islabel(int c)
{
    // '#' keeps the unique names expand() makes for LOCAL, such as LOOP#1, in one word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '#';
}

bool is_letter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int upper(int c)
{
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

int hex_digit(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = upper(c);
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const char* avoid_spaces(const char* p)
{
    while (isspace_char((unsigned char)*p))
        p++;
    return p;
}

void check_end(const char* p)
{
    p = avoid_spaces(p);
    if (*p && *p != ';') {
        std::fprintf(stderr, "Error: extra characters at end of %s\n", line_place().c_str());
        zv.errors++;
    }
}

void separate()
{
    // For "LOOP: LD A,5" part becomes "LOOP:" and zv.p stops at "LD"; prev_p keeps the word's
    // start, which tells take_label_field whether it stood in the first column.
    const char* p = avoid_spaces(zv.p);
    zv.prev_p = p;
    const char* start = p;
    while (*p && *p != ';' && !isspace_char((unsigned char)*p))
        p++;
    zv.part.assign(start, p - start);
    zv.p = avoid_spaces(p);
}

void emit_byte(int value)
{
    if (zv.assembler_step == 2) {
        // Only the eight bytes a listing line shows are kept; read_line resets g for each line.
        if (zv.g < 8)
            zv.generated[zv.g++] = (uint8_t)value;
        if (zv.output)
            std::putc((unsigned char)value, zv.output);
        zv.bytes++;
    }
    // The address advances in every pass, so labels get values before any byte is written.
    // Unsigned addition avoids signed overflow.
    zv.address = (int32_t)((uint32_t)zv.address + 1u);
}

} // namespace zorvex
