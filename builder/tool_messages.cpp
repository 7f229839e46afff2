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

// Finds the last "line N" of a message: where N starts, its value and what
// follows it.
bool split_line_reference(std::string_view message, std::size_t& at, int& number, std::string_view& rest)
{
    std::size_t pos = message.size();
    while (pos > 0) {
        pos = message.rfind(" line ", pos - 1);
        if (pos == std::string_view::npos)
            return false;
        std::size_t digits = pos + 6;
        std::size_t end = digits;
        long n = 0;
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])) && n < 100000000)
            n = n * 10 + (message[end++] - '0');
        if (end > digits) {
            at = digits;
            number = static_cast<int>(n);
            rest = message.substr(end);
            return true;
        }
    }
    return false;
}

std::string map_assembler_message(const std::string& message, const AssemblyInfo& info)
{
    std::size_t at = 0;
    int number = 0;
    std::string_view rest;
    // A line of an included assembly file carries that file's name: keep it.
    if (!split_line_reference(message, at, number, rest) || !rest.empty())
        return message;
    const LineCode* code = line_of_assembly(info, number);
    const SourceFile* file = code != nullptr ? source_file(info, code->file) : nullptr;
    if (file == nullptr)
        return message;
    return message.substr(0, at) + std::to_string(code->line) + " (" + file->path
        + ", assembly line " + std::to_string(number) + ")";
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
