// The assembler's symbol file: one "NAME: EQU $XXXX" line per label.
#include "builder.h"

#include <cctype>

namespace builder {

// Lines of any other shape are skipped: the file is only read, never trusted
// to hold nothing else.
static void read_symbol_line(std::string_view line, Symbols& symbols)
{
    std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos)
        return;
    std::string_view name = line.substr(0, colon);
    std::size_t pos = colon + 1;
    auto skip_blanks = [&] {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            pos++;
    };
    skip_blanks();
    if (!starts_with_nocase(line.substr(pos), "equ"))
        return;
    pos += 3;
    skip_blanks();
    if (pos >= line.size() || line[pos] != '$')
        return;
    pos++;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (pos < line.size() && std::isxdigit(static_cast<unsigned char>(line[pos])) && digits < 8) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[pos++])));
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
        digits++;
    }
    if (digits == 0)
        return;
    symbols[upper(name)] = static_cast<std::uint32_t>(value);
}

// The MSX guard's labels, one set per line of code, are equates of 0 or 1: a
// debugger would name addresses 0 and 1 after them. The file the user loads
// goes without them.
std::string without_guard_labels(std::string_view text)
{
    std::string out;
    for_each_line(text, [&](std::string_view line) {
        if (!starts_with_nocase(line, "brvpage"))
            out.append(line).push_back('\n');
    });
    return out;
}

void read_symbols(std::string_view text, Symbols& symbols)
{
    for_each_line(text, [&](std::string_view line) { read_symbol_line(line, symbols); });
}

}  // namespace builder
