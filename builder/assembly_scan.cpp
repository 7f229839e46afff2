// What the compiler's debug markers say about the assembly text: the BASIC
// files it read, and which assembly lines hold the code of which BASIC line.
#include "builder.h"

#include <algorithm>

namespace builder {

namespace {

constexpr std::string_view file_comment = ";BRELVIK FILE ";
constexpr std::string_view line_prefix = "brvline_";
constexpr std::string_view bank_prefix = "brvbank_";
constexpr std::string_view bank_equate = "brelvik_bank_switching:";
constexpr std::string_view code_end = "brvcode_end:";

// brvline_<n>_<line>: or brvline_<n>_<line>_b<B>: at the start of a line.
bool parse_line_marker(std::string_view text, LineCode& code)
{
    if (!starts_with_nocase(text, line_prefix))
        return false;
    std::size_t pos = line_prefix.size();
    if (!read_number(text, pos, code.file) || pos >= text.size() || text[pos++] != '_'
        || !read_number(text, pos, code.line))
        return false;
    code.bank = -1;
    if (pos + 1 < text.size() && text[pos] == '_' && (text[pos + 1] == 'b' || text[pos + 1] == 'B')) {
        pos += 2;
        if (!read_number(text, pos, code.bank))
            return false;
    }
    if (pos >= text.size() || text[pos] != ':')
        return false;
    code.label = upper(text.substr(0, pos));
    return true;
}

bool parse_bank_marker(std::string_view text, int& bank)
{
    if (!starts_with_nocase(text, bank_prefix))
        return false;
    std::size_t pos = bank_prefix.size();
    return read_number(text, pos, bank) && starts_with_nocase(text.substr(pos), "_end:");
}

bool parse_file_comment(std::string_view text, SourceFile& file)
{
    if (text.substr(0, file_comment.size()) != file_comment)
        return false;
    std::size_t pos = file_comment.size();
    if (!read_number(text, pos, file.number) || pos >= text.size() || text[pos] != ' ')
        return false;
    file.path = std::string(text.substr(pos + 1));
    return true;
}

// The compiler's equates ahead of the prologue: NAME:<tab>equ value.
bool is_equate(std::string_view line)
{
    std::size_t colon = line.find(":\t");
    return colon != std::string_view::npos && colon > 0 && starts_with_nocase(line.substr(colon + 2), "equ ");
}

// What the compiler writes after the epilogue: a variable or an array
// (NAME:<tab>rb n), the fill of an unused bank, an empty line.
bool is_after_epilogue(std::string_view line)
{
    std::size_t colon = line.find(":\t");
    bool storage = colon != std::string_view::npos && colon > 0
        && (starts_with_nocase(line, "brv_") || starts_with_nocase(line, "array_"))
        && starts_with_nocase(line.substr(colon + 2), "rb ");
    return line.empty() || storage || starts_with_nocase(line, "\tforg $") || starts_with_nocase(line, "\ttimes $4000 db $ff");
}

}  // namespace

void scan_assembly(std::string_view text, AssemblyInfo& info)
{
    info = AssemblyInfo{};
    int number = 0;
    long open = -1;             // the BASIC line whose code is being read
    bool header = true;         // the file table and the equates
    int code_end_line = 0;
    int tail = 0;               // first line of the run of lines after the epilogue
    for_each_line(text, [&](std::string_view line) {
        number++;
        SourceFile file;
        LineCode code;
        int bank = 0;
        bool names_file = parse_file_comment(line, file);
        if (header && !names_file && !is_equate(line)) {
            header = false;
            info.prologue_first = number;
        }
        if (code_end_line > 0)
            tail = is_after_epilogue(line) ? (tail > 0 ? tail : number) : 0;
        if (names_file) {
            info.files.push_back(file);
        } else if (parse_line_marker(line, code)) {
            if (open >= 0)
                info.lines[open].end_asm_line = number;
            code.first_asm_line = number;
            info.lines.push_back(code);
            open = static_cast<long>(info.lines.size()) - 1;
        } else if (bool fill = parse_bank_marker(line, bank); fill || starts_with_nocase(line, code_end)) {
            // A bank's fill, or the end of the program's code: the open line's
            // code ends (what follows is the runtime's epilogue).
            if (fill)
                info.bank_ends.push_back(bank);
            else
                code_end_line = number;
            if (open >= 0)
                info.lines[open].end_asm_line = number;
            open = -1;
        } else if (starts_with_nocase(line, bank_equate)) {
            std::string_view value = line.substr(bank_equate.size());
            std::size_t digit = value.find_first_of("0123456789");
            info.banked = digit != std::string_view::npos && value[digit] != '0';
        }
    });
    if (open >= 0)
        info.lines[open].end_asm_line = number + 1;
    if (!info.bank_ends.empty())
        info.banked = true;
    if (code_end_line > 0) {
        info.prologue_end = info.lines.empty() ? code_end_line : info.lines.front().first_asm_line;
        info.epilogue_first = code_end_line + 1;
        info.epilogue_end = tail > 0 ? tail : number + 1;
    } else {
        info.prologue_first = 0;
    }
}

const char* runtime_part(const AssemblyInfo& info, int asm_line)
{
    if (asm_line >= info.prologue_first && asm_line < info.prologue_end)
        return "prologue";
    if (asm_line >= info.epilogue_first && asm_line < info.epilogue_end)
        return "epilogue";
    return nullptr;
}

// The lines are in the order of the text: the last one starting at or
// before asm_line is the only one that can hold it.
const LineCode* line_of_assembly(const AssemblyInfo& info, int asm_line)
{
    auto after = std::upper_bound(info.lines.begin(), info.lines.end(), asm_line,
                                  [](int n, const LineCode& code) { return n < code.first_asm_line; });
    if (after == info.lines.begin())
        return nullptr;
    const LineCode& code = *(after - 1);
    return asm_line < code.end_asm_line ? &code : nullptr;
}

const SourceFile* source_file(const AssemblyInfo& info, int number)
{
    for (const SourceFile& file : info.files)
        if (file.number == number)
            return &file;
    return nullptr;
}

}  // namespace builder
