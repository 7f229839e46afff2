// One call of do_assembly reads one file; INCLUDE recurses into it with its own
// conditional nesting.
#include "source.h"

#include "directives.h"
#include "expressions.h"
#include "instructions.h"
#include "labels.h"
#include "listing.h"

#include <cstring>

namespace zorvex {

// Longest piece of a physical line read at once; the rest becomes further lines.
constexpr size_t max_line_length = 4095;

void prepare_line(const char* text, size_t length, std::string& out)
{
    // The line ends at a NUL byte, as a C string would.
    if (const void* nul = std::memchr(text, 0, length))
        length = (const char*)nul - text;
    out.assign(text, length);
    char quote = 0;
    for (size_t i = 0; i < out.size(); i++) {
        char c = out[i];
        bool escaped = i > 0 && out[i - 1] == '\\';
        if (quote) {
            if (c == quote && !escaped)
                quote = 0;
            continue;
        }
        if ((c == '"' || c == '\'') && !escaped) {
            quote = c;
            continue;
        }
        if (c == ';')
            break;
        if (c >= 'a' && c <= 'z')
            out[i] = (char)(c - 32);
    }
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
}

static bool read_file(const std::string& filename, std::string& text)
{
    std::FILE* f = std::fopen(filename.c_str(), "r");
    if (!f)
        return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, got);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

struct FileState {
    int depth = 0;   // nesting of IF, IFDEF, IFNDEF in this file
    int skip = -1;   // depth of the directive that began skipping, or -1
    bool assembling() const { return skip == -1 || depth < skip; }
};

void process_if(FileState& fs)
{
    fs.depth++;
    if (!fs.assembling())
        return;
    zv.undefined = 0;
    int32_t value;
    const char* end = match_expression(zv.p, &value);
    if (!end) {
        message(1, "Bad expression");
        fs.skip = fs.depth;
        return;
    }
    if (zv.undefined)
        message(1, "Undefined labels");
    if (value == 0)
        fs.skip = fs.depth;
    check_end(end);
}

void process_ifdef(FileState& fs, bool wanted)
{
    fs.depth++;
    if (!fs.assembling())
        return;
    separate();
    bool exists = find_label(zv.part) != nullptr;
    if (exists != wanted)
        fs.skip = fs.depth;
    check_end(zv.p);
}

void process_else(FileState& fs)
{
    if (fs.skip == -1 || fs.skip >= fs.depth) {
        if (fs.skip == fs.depth)
            fs.skip = -1;
        else if (fs.skip == -1)
            fs.skip = fs.depth;
    }
    check_end(zv.p);
}

void process_endif(FileState& fs)
{
    if (fs.skip == fs.depth)
        fs.skip = -1;
    fs.depth--;
    check_end(zv.p);
}

void process_equ()
{
    int32_t value;
    const char* end = match_expression(zv.p, &value);
    if (!end) {
        message(1, "bad expression");
        return;
    }
    define_label_field(zv.name, value);
    check_end(end);
}

struct PendingInclude {
    bool pending = false;
    std::string name;
};

void process_include(PendingInclude& request)
{
    separate();
    check_end(zv.p);
    const std::string& word = zv.part;
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
        request.pending = true;
        request.name = word.substr(1, word.size() - 2);
    } else {
        message(1, "Missing quotes on include");
    }
}

// Everything one source line does, up to its listing line.
void assemble_line(FileState& fs, PendingInclude& include_request, PendingIncbin& incbin_request)
{
    zv.p = zv.line.c_str();
    separate();
    if (zv.part.empty())
        return;
    if (zv.part.back() == ':') {
        zv.part.pop_back();
        if (!zv.part.empty() && zv.part[0] == '.') {
            zv.name = zv.global_label + zv.part;
        } else {
            zv.name = zv.part;
            zv.global_label = zv.part;
        }
        separate();
        if (fs.assembling()) {
            if (zv.part == "EQU") {
                process_equ();
                return;
            }
            establish_origin();
            define_label_field(zv.name, zv.address);
        }
    }
    const std::string& word = zv.part;
    if (word == "IF") {
        process_if(fs);
    } else if (word == "IFDEF") {
        process_ifdef(fs, true);
    } else if (word == "IFNDEF") {
        process_ifdef(fs, false);
    } else if (word == "ELSE") {
        process_else(fs);
    } else if (word == "ENDIF") {
        process_endif(fs);
    } else if (!fs.assembling()) {
        return;
    } else if (word == "CPU") {
        if (std::strcmp(avoid_spaces(zv.p), "Z80") != 0)
            message(1, "Unsupported processor requested");
    } else if (word == "ERROR") {
        process_error();
    } else if (word == "INCLUDE") {
        process_include(include_request);
    } else if (word == "INCBIN") {
        process_incbin(incbin_request);
    } else if (word == "ORG") {
        process_org();
    } else if (word == "FORG") {
        process_forg();
    } else if (word == "ALIGN") {
        process_align();
    } else {
        process_instruction_line();
    }
}

} // namespace

void do_assembly(const std::string& filename)
{
    std::string text;
    if (!read_file(filename, text)) {
        std::fprintf(stderr, "Error: cannot open '%s' for input\n", filename.c_str());
        zv.errors++;
        return;
    }
    std::string saved_filename = zv.input_filename;
    int saved_line_number = zv.line_number;
    zv.input_filename = filename;
    zv.line_number = 0;
    zv.global_label.clear();
    zv.include_depth++;
    FileState fs;
    size_t position = 0;
    while (position < text.size()) {
        size_t limit = std::min(text.size() - position, max_line_length);
        const char* start = text.data() + position;
        const void* newline = std::memchr(start, '\n', limit);
        size_t length = newline ? (const char*)newline - start + 1 : limit;
        position += length;

        zv.line_number++;
        prepare_line(start, length, zv.line);
        zv.line_address = zv.address;
        zv.g = 0;
        PendingInclude include_request;
        PendingIncbin incbin_request;
        assemble_line(fs, include_request, incbin_request);
        if (zv.assembler_step == 2 && zv.listing)
            list_line();
        if (include_request.pending) {
            if (zv.include_depth >= max_include_depth) {
                message(1, format("INCLUDE files nested deeper than %d", max_include_depth));
                zv.include_unwinding = true;
            } else {
                do_assembly(include_request.name);
            }
            // Going on in every nested file would repeat the failure once per
            // INCLUDE line at every level: exponential for a file that
            // includes itself twice.
            if (zv.include_unwinding) {
                if (zv.include_depth > 1)
                    break;
                zv.include_unwinding = false;
            }
        } else if (incbin_request.pending) {
            incbin(incbin_request.name, incbin_request.offset, incbin_request.length);
        }
    }
    zv.include_depth--;
    zv.line_number = saved_line_number;
    zv.input_filename = saved_filename;
}

} // namespace zorvex
