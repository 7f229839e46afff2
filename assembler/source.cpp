// One call of do_assembly reads one file; INCLUDE recurses into it with its own
// conditional nesting. Macro and REPT bodies are kept as read and assembled
// again, line by line, wherever they are used.
#include "source.h"

#include "directives.h"
#include "expressions.h"
#include "instructions.h"
#include "labels.h"
#include "listing.h"

#include "file_checks.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <unordered_set>

namespace zorvex {

// Longest piece of a physical line read at once; the rest becomes further lines.
constexpr size_t max_line_length = 4095;

// Lines all macro and REPT expansions of one pass may assemble together:
// far more than any cartridge needs, few enough that LOCAL labels made by a
// stray REPT count cannot fill the memory.
constexpr int64_t max_expanded_lines = 1 << 22;

// Quoted runs as every reader of a line sees them: a quote not preceded by a
// backslash opens a run that the same quote closes. True for the characters
// of a run, its quotes included.
static bool in_quotes(char& quote, char c, bool escaped)
{
    if (quote) {
        if (c == quote && !escaped)
            quote = 0;
        return true;
    }
    if ((c == '"' || c == '\'') && !escaped) {
        quote = c;
        return true;
    }
    return false;
}

void prepare_line(const char* text, size_t length, std::string& out)
{
    // The line ends at a NUL byte, as a C string would.
    if (const void* nul = std::memchr(text, 0, length))
        length = (const char*)nul - text;
    out.assign(text, length);
    char quote = 0;
    for (size_t i = 0; i < out.size(); i++) {
        char c = out[i];
        if (in_quotes(quote, c, i > 0 && out[i - 1] == '\\'))
            continue;
        if (c == ';')
            break;
        out[i] = (char)upper((unsigned char)c);
    }
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
}

// A problem with a file as a whole: an included file's is reported at its
// INCLUDE line, the input file's on its own.
static void file_error(const std::string& text)
{
    if (zv.include_depth > 0) {
        message(1, text);
    } else {
        std::fprintf(stderr, "Error: %s\n", text.c_str());
        zv.errors++;
    }
}

// The text of a source file, read on first use; nullptr when it cannot be
// read (reported). Included files must be regular files: a FIFO or a device
// would block or never end.
static const std::string* source_text(const std::string& filename)
{
    auto found = zv.source_texts.find(filename);
    if (found != zv.source_texts.end())
        return &found->second;
    bool included = zv.include_depth > 0;
    std::string text;
    switch (files::read_file(filename, text, files::max_input_bytes, included)) {
    case files::ReadResult::ok:
        break;
    case files::ReadResult::not_regular:
        file_error(format("'%s' is not a regular file", filename.c_str()));
        return nullptr;
    case files::ReadResult::too_large:
        file_error(format("'%s' is larger than 64 MB", filename.c_str()));
        return nullptr;
    default:
        file_error(format("cannot open '%s' for input", filename.c_str()));
        return nullptr;
    }
    if (included)
        zv.included_files.push_back(filename);
    return &zv.source_texts.emplace(filename, std::move(text)).first->second;
}

std::string find_file(const std::string& name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(name);
    if (name.empty() || path.is_absolute() || fs::exists(path, ec))
        return name;
    std::vector<fs::path> dirs{fs::path(zv.input_filename).parent_path()};
    dirs.insert(dirs.end(), zv.include_dirs.begin(), zv.include_dirs.end());
    for (const fs::path& dir : dirs) {
        fs::path candidate = dir / path;
        if (!dir.empty() && fs::exists(candidate, ec))
            return candidate.string();
    }
    return name;
}

namespace {

// A MACRO or REPT body being collected.
struct Block {
    bool open = false;
    bool is_macro = false;
    std::string name;          // the macro's; empty when its definition was refused
    std::vector<std::string> parameters;
    int32_t count = 0;         // REPT copies
    int depth = 0;             // MACRO and REPT lines inside the body not yet closed
    int line_number = 0;       // where it began
    std::vector<std::string> lines;
};

// The state of one file, or of one copy of an expansion.
struct Reader {
    int depth = 0;   // nesting of IF, IFDEF, IFNDEF
    int skip = -1;   // depth of the directive that began skipping, or -1
    Block block;
    bool assembling() const { return skip == -1 || depth < skip; }
};

using Substitutions = std::vector<std::pair<std::string, std::string>>;

// What a line asks for once its listing line is written.
struct Pending {
    bool include = false;
    std::string include_name;
    PendingIncbin incbin;
    bool expand = false;
    std::string title;
    const std::vector<std::string>* lines = nullptr;  // a macro's body, or owned_lines
    std::vector<std::string> owned_lines;
    Substitutions substitutions;
    int32_t copies = 0;
    int line_number = 0;  // a REPT is used where it begins
};

struct Line {
    Reader& reader;
    Pending& pending;
    std::string label;  // the label field as written, without its colon
};

void read_line(Reader& reader);

std::string upper_case(std::string text)
{
    for (char& c : text)
        c = (char)upper((unsigned char)c);
    return text;
}

bool is_name(const std::string& word)
{
    if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return false;
    for (char c : word)
        if (!islabel((unsigned char)c))
            return false;
    return true;
}

const Macro* find_macro(const std::string& name)
{
    auto it = zv.macros.find(name);
    return it == zv.macros.end() ? nullptr : &it->second;
}

bool is_expansion_local(const std::string& name)
{
    for (const Expansion& e : zv.expansions)
        for (const std::string& local : e.locals)
            if (local == name)
                return true;
    return false;
}

bool stop_reading()
{
    return zv.end_reached || zv.expansion_overflow || zv.include_unwinding;
}

bool next_word_is(std::string_view word)
{
    const char* end = zv.p;
    while (*end && *end != ';' && !isspace_char((unsigned char)*end))
        end++;
    return std::string_view(zv.p, end - zv.p) == word;
}

// The label field, if the line has one: a word ending in a colon anywhere, or
// a name in the first column that is no instruction, directive or macro (the
// pieces of an overlong line have no first column), or that MACRO follows.
// On return `part` holds the mnemonic word.
bool take_label_field(std::string& label)
{
    const std::string& word = zv.part;
    if (!word.empty() && word.back() == ':')
        label.assign(word, 0, word.size() - 1);
    else if (zv.whole_line && zv.prev_p == zv.line.c_str() && is_name(word) &&
             ((!is_reserved_word(word) && !find_macro(word)) || next_word_is("MACRO")))
        label = word;
    else
        return false;
    separate();
    return true;
}

// The directive word of the current line, after its label field if any.
std::string line_keyword()
{
    zv.p = zv.line.c_str();
    separate();
    std::string label;
    if (!zv.part.empty())
        take_label_field(label);
    return zv.part;
}

void process_if(Line& line)
{
    Reader& r = line.reader;
    r.depth++;
    if (!r.assembling())
        return;
    zv.undefined = 0;
    int32_t value;
    const char* end = match_expression(zv.p, &value);
    if (!end) {
        message(1, "Bad expression");
        r.skip = r.depth;
        return;
    }
    if (zv.undefined)
        message(1, "Undefined labels");
    if (value == 0)
        r.skip = r.depth;
    check_end(end);
}

void process_ifdef(Line& line, bool wanted)
{
    Reader& r = line.reader;
    r.depth++;
    if (!r.assembling())
        return;
    separate();
    bool exists = find_label(zv.part) != nullptr;
    if (exists != wanted)
        r.skip = r.depth;
    check_end(zv.p);
}

void process_else(Line& line)
{
    Reader& r = line.reader;
    if (r.skip == -1 || r.skip >= r.depth) {
        if (r.skip == r.depth)
            r.skip = -1;
        else if (r.skip == -1)
            r.skip = r.depth;
    }
    check_end(zv.p);
}

void process_endif(Line& line)
{
    Reader& r = line.reader;
    if (r.skip == r.depth)
        r.skip = -1;
    r.depth--;
    check_end(zv.p);
}

void process_equ()
{
    int32_t value;
    zv.undefined = 0;
    const char* end = match_expression(zv.p, &value);
    if (!end) {
        message(1, "bad expression");
        return;
    }
    if (zv.undefined && zv.assembler_step == 2)
        report_undefined_label();
    define_label_field(zv.name, value);
    check_end(end);
}

void process_cpu(Line&)
{
    if (std::strcmp(avoid_spaces(zv.p), "Z80") != 0)
        message(1, "Unsupported processor requested");
}

// The name in double or single quotes, blanks allowed, or without quotes up
// to a blank or a comment; in the case written either way.
void process_include(Line& line)
{
    const char* p = avoid_spaces(zv.p);
    const char* start = p;
    const char* end;
    char quote = *p;
    if (quote == '"' || quote == '\'') {
        start = p + 1;
        end = std::strchr(start, quote);
        if (!end)
            return message(1, "Missing quotes on include");
        p = end + 1;
    } else {
        while (*p && *p != ';' && !isspace_char((unsigned char)*p))
            p++;
        end = p;
        if (start == end || std::find_if(start, end, [](char c) { return c == '"' || c == '\''; }) != end)
            return message(1, "Missing quotes on include");
    }
    check_end(p);
    line.pending.include = true;
    line.pending.include_name = zv.raw_line.substr(start - zv.line.c_str(), end - start);
}

void process_incbin_line(Line& line) { process_incbin(line.pending.incbin); }
void process_org_line(Line&) { process_org(); }
void process_forg_line(Line&) { process_forg(); }
void process_align_line(Line&) { process_align(); }

// Parameter or argument list: items separated by commas outside quotes and
// parentheses, blanks around them removed; nothing at all is no item.
std::vector<std::string> split_list(const char* p)
{
    std::vector<std::string> items;
    p = avoid_spaces(p);
    if (!*p || *p == ';')
        return items;
    std::string item;
    char quote = 0;
    int depth = 0;
    auto finish = [&] {
        size_t end = item.size();
        while (end > 0 && isspace_char((unsigned char)item[end - 1]))
            end--;
        items.push_back(item.substr(0, end));
        item.clear();
    };
    for (const char* start = p; *p; p++) {
        char c = *p;
        if (!in_quotes(quote, c, p > start && p[-1] == '\\')) {
            if (c == ';')
                break;
            if (c == ',' && depth <= 0) {
                finish();
                p = avoid_spaces(p + 1) - 1;
                continue;
            }
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
        item += c;
    }
    finish();
    return items;
}

// NAME MACRO params, or MACRO NAME[,] params.
void process_macro(Line& line)
{
    Block& block = line.reader.block;
    block = Block{};
    block.open = true;
    block.is_macro = true;
    block.line_number = zv.line_number;
    std::string name = line.label;
    const char* p = avoid_spaces(zv.p);
    if (name.empty()) {
        const char* start = p;
        while (islabel((unsigned char)*p))
            p++;
        name.assign(start, p - start);
        p = avoid_spaces(p);
        if (*p == ',')
            p++;
        if (name.empty())
            return message(1, "MACRO without a name");
    }
    std::vector<std::string> parameters = split_list(p);
    for (size_t i = 0; i < parameters.size(); i++) {
        bool repeated = false;
        for (size_t j = 0; j < i; j++)
            repeated |= parameters[j] == parameters[i];
        if (!is_name(parameters[i]) || parameters[i][0] == '.' || repeated)
            return message(1, format("Bad macro parameter '%s'", parameters[i].c_str()));
    }
    if (is_reserved_word(name))
        return message(1, format("Reserved word '%s' cannot name a macro", name.c_str()));
    if (find_macro(name))
        return message(1, format("Redefined macro '%s'", name.c_str()));
    block.name = name;
    block.parameters = parameters;
}

void process_rept(Line& line)
{
    Block& block = line.reader.block;
    block = Block{};
    block.open = true;
    block.line_number = zv.line_number;
    int32_t count;
    const char* end = read_count(zv.p, &count);
    if (!end)
        return;
    if (count > max_repeat)
        return message(1, "repeat count too large");
    block.count = count;
    check_end(end);
}

void process_endm(Line&)
{
    message(1, format("%s without MACRO or REPT", zv.part.c_str()));
}

// The names were replaced when the line was made; only the place is checked.
void process_local(Line&)
{
    if (zv.expansions.empty())
        message(1, "LOCAL outside a macro or REPT");
}

void process_end(Line&)
{
    zv.end_reached = true;
}

void call_macro(Line& line, const std::string& name, const Macro& macro)
{
    std::vector<std::string> arguments = split_list(zv.raw_line.c_str() + (zv.p - zv.line.c_str()));
    if (arguments.size() > macro.parameters.size())
        return message(1, format("Too many arguments for macro '%s'", name.c_str()));
    Pending& pending = line.pending;
    pending.expand = true;
    pending.title = "macro " + name;
    pending.lines = &macro.lines;
    pending.copies = 1;
    for (size_t i = 0; i < macro.parameters.size(); i++)
        pending.substitutions.push_back({macro.parameters[i], i < arguments.size() ? arguments[i] : ""});
}

struct LineDirective {
    std::string_view name;
    void (*handler)(Line&);
    bool while_skipping;  // the conditional directives count nesting in skipped blocks too
};

constexpr LineDirective line_directives[] = {
    {"IF", process_if, true},
    {"IFDEF", [](Line& line) { process_ifdef(line, true); }, true},
    {"IFNDEF", [](Line& line) { process_ifdef(line, false); }, true},
    {"ELSE", process_else, true},
    {"ENDIF", process_endif, true},
    {"CPU", process_cpu, false},
    {"ERROR", [](Line&) { process_error(); }, false},
    {"INCLUDE", process_include, false},
    {"INCBIN", process_incbin_line, false},
    {"ORG", process_org_line, false},
    {"FORG", process_forg_line, false},
    {"ALIGN", process_align_line, false},
    {"MACRO", process_macro, false},
    {"REPT", process_rept, false},
    {"ENDM", process_endm, false},
    {"ENDR", process_endm, false},
    {"LOCAL", process_local, false},
    {"END", process_end, false},
};

// Words handled elsewhere that can still never be a label field.
constexpr std::string_view other_directives[] = {"EQU", "TIMES"};

const LineDirective* find_line_directive(const std::string& word)
{
    for (const LineDirective& d : line_directives)
        if (word == d.name)
            return &d;
    return nullptr;
}

// Everything one source line does, up to its listing line.
void assemble_line(Reader& r, Pending& pending)
{
    zv.p = zv.line.c_str();
    separate();
    if (zv.part.empty())
        return;
    Line line{r, pending, {}};
    bool colon = zv.part.back() == ':';
    if (take_label_field(line.label)) {
        // A macro's name is no label.
        if (zv.part == "MACRO") {
            if (r.assembling())
                process_macro(line);
            return;
        }
        if (!line.label.empty() && line.label[0] == '.') {
            zv.name = zv.global_label + line.label;
        } else {
            zv.name = line.label;
            // A skipped block changes the global label only through a label
            // with a colon, as it always did; other first-column words there
            // may be anything.
            if (!is_expansion_local(zv.name) && (colon || r.assembling()))
                zv.global_label = zv.name;
        }
        if (r.assembling()) {
            if (zv.part == "EQU") {
                process_equ();
                return;
            }
            establish_origin();
            define_label_field(zv.name, zv.address);
        }
        line.label.clear();
    }
    const std::string& word = zv.part;
    if (const LineDirective* d = find_line_directive(word)) {
        if (d->while_skipping || r.assembling())
            d->handler(line);
    } else if (!r.assembling()) {
        return;
    } else if (const Macro* macro = find_macro(word)) {
        call_macro(line, word, *macro);
    } else {
        process_instruction_line();
    }
}

// A body line: stored as read until the ENDM or ENDR that closes the block.
void collect_line(Reader& r, Pending& pending)
{
    Block& block = r.block;
    std::string word = line_keyword();
    if (word == "MACRO" || word == "REPT") {
        block.depth++;
    } else if (word == "ENDM" || word == "ENDR") {
        if (block.depth-- == 0) {
            block.open = false;
            if (block.is_macro && !block.name.empty()) {
                zv.macros.emplace(block.name, Macro{block.parameters, std::move(block.lines)});
            } else if (!block.is_macro) {
                pending.expand = true;
                pending.title = "REPT";
                pending.owned_lines = std::move(block.lines);
                pending.lines = &pending.owned_lines;
                pending.copies = block.count;
                pending.line_number = block.line_number;
            }
            return;
        }
    }
    block.lines.push_back(zv.raw_line);
}

// The names a body's own LOCAL lines declare (not those of blocks inside it).
std::vector<std::string> local_names(const std::vector<std::string>& lines)
{
    std::vector<std::string> names;
    int depth = 0;
    for (const std::string& raw : lines) {
        prepare_line(raw.data(), raw.size(), zv.line);
        std::string word = line_keyword();
        if (word == "MACRO" || word == "REPT")
            depth++;
        else if (word == "ENDM" || word == "ENDR")
            depth--;
        else if (word == "LOCAL" && depth == 0)
            for (const std::string& name : split_list(zv.p))
                names.push_back(name);
    }
    return names;
}

// Whole words outside quotes and comments, compared in upper case; a word
// after $ is a hexadecimal number. Stops once the line is longer than a line
// may be.
std::string substitute(const std::string& raw, const Substitutions& substitutions)
{
    if (substitutions.empty())
        return raw;
    std::string out;
    char quote = 0;
    for (size_t i = 0; i < raw.size() && out.size() <= max_line_length;) {
        char c = raw[i];
        bool quoted = in_quotes(quote, c, i > 0 && raw[i - 1] == '\\');
        if (!quoted && c == ';') {
            out.append(raw, i, std::string::npos);
            break;
        }
        if (!quoted && islabel((unsigned char)c)) {
            size_t end = i;
            while (end < raw.size() && islabel((unsigned char)raw[end]))
                end++;
            std::string word = upper_case(raw.substr(i, end - i));
            const std::string* replacement = nullptr;
            if (!(i > 0 && raw[i - 1] == '$'))
                for (const auto& [name, text] : substitutions)
                    if (word == name)
                        replacement = &text;
            out += replacement ? *replacement : raw.substr(i, end - i);
            i = end;
            continue;
        }
        out += c;
        i++;
    }
    return out;
}

void report_open_block(const Block& block)
{
    if (!block.open)
        return;
    int line_number = zv.line_number;
    if (zv.expansions.empty())
        zv.line_number = block.line_number;
    message(1, block.is_macro ? "MACRO without ENDM" : "REPT without ENDR");
    zv.line_number = line_number;
}

void expand(Pending& pending)
{
    if ((int)zv.expansions.size() >= max_expansion_depth)
        return message(1, format("Macro and REPT expansions nested deeper than %d", max_expansion_depth));
    const std::vector<std::string>& lines = *pending.lines;
    zv.whole_line = true;
    std::vector<std::string> locals = local_names(lines);
    size_t fixed = pending.substitutions.size();
    size_t frame = zv.expansions.size();
    zv.expansions.push_back({pending.title, 0, {}});
    int line_number = zv.line_number;
    if (pending.line_number)
        zv.line_number = pending.line_number;
    for (int32_t copy = 0; copy < pending.copies && !stop_reading(); copy++) {
        pending.substitutions.resize(fixed);
        zv.expansions[frame].locals.clear();
        for (const std::string& name : locals) {
            std::string unique = upper_case(name) + "#" + std::to_string(++zv.local_counter);
            pending.substitutions.push_back({upper_case(name), unique});
            zv.expansions[frame].locals.push_back(unique);
        }
        // As with TIMES, a use stops at its first line with a counted error:
        // the lines after it, and further copies, would mostly repeat it, and
        // a macro that uses itself twice would repeat it exponentially often.
        int errors_before = zv.errors;
        Reader reader;
        for (size_t i = 0; i < lines.size() && !stop_reading() && zv.errors == errors_before; i++) {
            if (++zv.expanded_lines > max_expanded_lines) {
                message(1, format("Macro and REPT expansions exceed %d lines", (int)max_expanded_lines));
                zv.expansion_overflow = true;
                break;
            }
            zv.expansions[frame].line = (int)i + 1;
            zv.raw_line = substitute(lines[i], pending.substitutions);
            // An argument that holds its own parameter doubles at every use
            // inside the next: bounded like a line read from a file.
            if (zv.raw_line.size() > max_line_length) {
                message(1, format("Macro line longer than %d characters", (int)max_line_length));
                break;
            }
            prepare_line(zv.raw_line.data(), zv.raw_line.size(), zv.line);
            zv.raw_line.resize(zv.line.size());
            read_line(reader);
        }
        if (zv.errors != errors_before)
            break;
        report_open_block(reader.block);
    }
    zv.line_number = line_number;
    zv.expansions.pop_back();
}

void carry_out(Pending& pending)
{
    if (pending.include) {
        if (zv.include_depth >= max_include_depth) {
            message(1, format("INCLUDE files nested deeper than %d", max_include_depth));
            zv.include_unwinding = true;
        } else if (zv.included_bytes <= max_included_bytes) {
            // Past the limit (reported once) the pass has failed: no more text.
            do_assembly(find_file(pending.include_name));
        }
        // Going on in every nested file would repeat the failure once per
        // INCLUDE line at every level: exponential for a file that
        // includes itself twice.
        if (zv.include_unwinding && zv.include_depth <= 1)
            zv.include_unwinding = false;
    } else if (pending.incbin.pending) {
        incbin(pending.incbin.name, pending.incbin.offset, pending.incbin.length);
    } else if (pending.expand) {
        expand(pending);
    }
}

// One prepared line in `line` (and `raw_line`): assembled or collected,
// listed, and then what it asked for.
void read_line(Reader& reader)
{
    zv.line_address = zv.address;
    zv.g = 0;
    Pending pending;
    if (reader.block.open)
        collect_line(reader, pending);
    else
        assemble_line(reader, pending);
    if (zv.assembler_step == 2 && zv.listing)
        list_line();
    carry_out(pending);
}

} // namespace

bool is_reserved_word(const std::string& word)
{
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> set;
        for (const LineDirective& d : line_directives)
            set.insert(std::string(d.name));
        for (std::string_view name : other_directives)
            set.insert(std::string(name));
        return set;
    }();
    return words.count(word) || is_data_directive(word) || rows_for_mnemonic(word);
}

void begin_pass()
{
    zv.macros.clear();
    zv.local_counter = 0;
    zv.expanded_lines = 0;
    zv.expansion_overflow = false;
}

void do_assembly(const std::string& filename)
{
    if (zv.include_depth == 0)
        zv.included_bytes = 0;
    const std::string* source = source_text(filename);
    if (!source)
        return;
    const std::string& text = *source;
    if (zv.include_depth > 0) {
        zv.included_bytes += std::max<std::uintmax_t>(text.size(), min_include_charge);
        if (zv.included_bytes > max_included_bytes) {
            message(1, "INCLUDE files add up to more than 32 MB of text in one pass");
            zv.include_unwinding = true;
            return;
        }
    }
    std::string saved_filename = zv.input_filename;
    int saved_line_number = zv.line_number;
    zv.input_filename = filename;
    zv.line_number = 0;
    zv.global_label.clear();
    zv.include_depth++;
    Reader reader;
    size_t position = 0;
    bool continued = false;
    while (position < text.size() && !stop_reading()) {
        size_t limit = std::min(text.size() - position, max_line_length);
        const char* start = text.data() + position;
        const void* newline = std::memchr(start, '\n', limit);
        size_t length = newline ? (const char*)newline - start + 1 : limit;
        position += length;
        bool cut = !newline && position < text.size();

        zv.line_number++;
        prepare_line(start, length, zv.line);
        zv.raw_line.assign(start, zv.line.size());
        zv.whole_line = !cut && !continued;
        continued = cut;
        read_line(reader);
    }
    zv.whole_line = true;
    if (!stop_reading())
        report_open_block(reader.block);
    zv.end_reached = false;
    zv.include_depth--;
    zv.line_number = saved_line_number;
    zv.input_filename = saved_filename;
}

} // namespace zorvex
