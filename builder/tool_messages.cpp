// The messages of brelvik and zorvex as the driver shows them: each once,
// without the compiler's banner, and assembler messages about a line that
// came from BASIC told by that BASIC file and line.
#include "builder.h"

#include <algorithm>
#include <cctype>

namespace builder {

namespace {

constexpr std::string_view banner = "Brelvik compiler";
constexpr std::string_view finished = "Compilation finished.";
constexpr std::string_view error_prefix = "ERROR: ";

bool blank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void show_once(ToolOutput& out, std::string text)
{
    if (out.seen.insert(text).second)
        out.shown.push_back(std::move(text));
}

// "%d RAM bytes used of %d bytes available."
bool parse_ram_line(std::string_view line, RamUse& ram)
{
    constexpr std::string_view middle = " RAM bytes used of ";
    constexpr std::string_view end = " bytes available.";
    std::size_t pos = 0;
    int used = 0, available = 0;
    if (!read_number(line, pos, used) || line.substr(pos, middle.size()) != middle)
        return false;
    pos += middle.size();
    if (!read_number(line, pos, available) || line.substr(pos) != end)
        return false;
    ram = RamUse{true, used, available};
    return true;
}

}  // namespace

bool is_error_line(std::string_view line)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    return line.substr(0, 5) == "Error" || line.substr(0, 5) == "ERROR";
}

void filter_compiler_output(std::string_view text, ToolOutput& out)
{
    for_each_line(text, [&](std::string_view line) {
        if (blank(line) || line.substr(0, banner.size()) == banner || line == finished)
            return;
        if (parse_ram_line(line, out.ram))
            return;
        if (line.substr(0, error_prefix.size()) == error_prefix)
            parse_ram_line(line.substr(error_prefix.size()), out.ram);
        out.error |= is_error_line(line);
        show_once(out, std::string(line));
    });
}

// Finds the last "at line N" (or "of line N") of a message: where N starts,
// its value and what follows it. A macro's own line numbers that may follow
// ("macro NAME line 1") are not it.
bool split_line_reference(std::string_view message, std::size_t& at, int& number, std::string_view& rest)
{
    for (std::size_t pos = message.size(); pos > 0;) {
        pos = message.rfind(" line ", pos - 1);
        if (pos == std::string_view::npos || pos < 3)
            return false;
        std::string_view before = message.substr(pos - 3, 3);
        if (before != " at" && before != " of")
            continue;
        std::size_t end = pos + 6;
        if (!read_number(message, end, number))
            continue;
        at = pos + 6;
        rest = message.substr(end);
        return true;
    }
    return false;
}

std::string map_assembler_message(const std::string& message, const AssemblyInfo& info)
{
    std::size_t at = 0;
    int number = 0;
    std::string_view rest;
    // A line of an included assembly file carries that file's name: keep it.
    // A macro's expansion names the line of its use in the text, then the macro.
    constexpr std::string_view macro = " (macro ";
    if (!split_line_reference(message, at, number, rest) || (!rest.empty() && rest.substr(0, macro.size()) != macro))
        return message;
    const LineCode* code = line_of_assembly(info, number);
    const SourceFile* file = code != nullptr ? source_file(info, code->file) : nullptr;
    if (file == nullptr) {
        // Not a BASIC line: "at line N" would read as one. "of line N" keeps
        // its words ("at end of line").
        const char* part = runtime_part(info, number);
        if (part == nullptr)
            return message;
        std::size_t cut = message.compare(at - 9, 9, " at line ") == 0 ? at - 9 : at - 1;
        return message.substr(0, cut) + " (in the runtime's " + part + ", assembly line " + std::to_string(number)
            + ")" + std::string(rest);
    }
    return message.substr(0, at) + std::to_string(code->line) + " (" + file->path
        + ", assembly line " + std::to_string(number) + ")" + std::string(rest);
}

void filter_assembler_output(std::string_view text, const AssemblyInfo& info, ToolOutput& out)
{
    for_each_line(text, [&](std::string_view line) {
        if (blank(line))
            return;
        out.error |= is_error_line(line);
        show_once(out, map_assembler_message(std::string(line), info));
    });
}

}  // namespace builder
