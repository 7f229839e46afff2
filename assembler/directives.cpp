// The address and the image file position move independently: ORG and RB move
// the address, FORG the file position, and emitted bytes both.
#include "directives.h"

#include "expressions.h"
#include "instructions.h"
#include "source.h"

#include "file_checks.h"

namespace zorvex {

void reset_address()
{
    zv.start_address = zv.default_start_address;
    zv.address = zv.start_address;
}

void establish_origin()
{
    if (zv.first_time) {
        zv.first_time = 0;
        reset_address();
    }
}

// An expression without undefined labels, or nullptr after the message for
// what went wrong.
static const char* constant_argument(const char* p, int32_t* value, const char* bad, const char* undefined)
{
    zv.undefined = 0;
    const char* end = match_expression(p, value);
    if (!end || zv.undefined) {
        message(1, end ? undefined : bad);
        return nullptr;
    }
    return end;
}

// The argument check shared by ORG, FORG, ALIGN and INCBIN.
static const char* directive_argument(const char* p, int32_t* value)
{
    return constant_argument(avoid_spaces(p), value, "Bad expression", "Cannot use undefined labels");
}

void process_org()
{
    int32_t value;
    const char* end = directive_argument(zv.p, &value);
    if (!end)
        return;
    if (zv.first_time) {
        zv.first_time = 0;
        zv.start_address = value;
        zv.line_address = value;
    }
    zv.address = value;
    check_end(end);
}

void process_forg()
{
    int32_t value;
    const char* end = directive_argument(zv.p, &value);
    if (!end)
        return;
    // A position the image cannot take (negative, or an output that cannot
    // seek) would put the bytes somewhere else without a word.
    if (zv.assembler_step == 2 && zv.output && std::fseek(zv.output, (long)value, SEEK_SET) != 0)
        message(1, format("Cannot move to position %d of the output file", value));
    zv.first_time = 1;
    check_end(end);
}

void process_align()
{
    int32_t value;
    const char* end = directive_argument(zv.p, &value);
    if (!end)
        return;
    if (value == 0) {
        message(1, "ALIGN needs a value other than 0");
        return;
    }
    if (value > max_repeat) {
        message(1, "ALIGN value too large");
        return;
    }
    int64_t target = (int64_t)zv.address / value * value + value;
    for (int64_t n = target - zv.address; n > 0; n--)
        emit_byte(0);
    check_end(end);
}

// A name without quotes ends at white space, a comma or a comment, and keeps
// the case it was written in.
static const char* unquoted_name(const char* p, std::string& name)
{
    const char* start = p;
    while (*p && *p != ',' && *p != ';' && !isspace_char((unsigned char)*p))
        p++;
    name = zv.raw_line.substr(start - zv.line.c_str(), p - start);
    return p;
}

void process_incbin(PendingIncbin& request)
{
    const char* p = avoid_spaces(zv.p);
    std::string name;
    if (*p != '"') {
        p = unquoted_name(p, name);
        if (name.empty() || name.find('"') != std::string::npos) {
            message(1, "Missing quotes on incbin");
            return;
        }
        p = avoid_spaces(p);
    } else {
        for (p++; *p != '"'; name += *p++) {
            if (*p == '\\' && p[1])
                p++;
            if (!*p) {
                message(1, "Missing quotes on incbin");
                return;
            }
        }
        p = avoid_spaces(p + 1);
    }
    int32_t offset = 0;
    int32_t length = -1;
    bool arguments_ok = true;
    if (*p == ',') {
        int32_t value;
        p = directive_argument(p + 1, &value);
        if (p) {
            offset = value;
            if (*p == ',') {
                p = directive_argument(p + 1, &value);
                if (p)
                    length = value;
            }
        }
        arguments_ok = p != nullptr;
    }
    if (arguments_ok)
        check_end(p);
    request.pending = true;
    request.name = find_file(name);
    request.offset = offset;
    request.length = length;
}

void incbin(const std::string& name, int32_t offset, int32_t length)
{
    // Only a regular file has an end and a size; a directory cannot be read.
    files::Kind kind = files::kind_of(name);
    if (kind == files::Kind::other) {
        message(1, format("'%s' is not a regular file", name.c_str()));
        return;
    }
    std::FILE* f = kind == files::Kind::regular ? std::fopen(name.c_str(), "rb") : nullptr;
    if (!f) {
        message(1, format("Cannot open '%s' for input", name.c_str()));
        return;
    }
    if (zv.incbin_seen.insert(name).second)
        zv.incbin_files.push_back(name);
    int64_t remaining = length;
    if (length == -1) {
        std::fseek(f, 0, SEEK_END);
        long size = std::ftell(f);
        remaining = (int64_t)size - offset;
    }
    if (std::fseek(f, (long)offset, SEEK_SET) != 0) {
        message(1, format("Cannot move to offset %d of '%s'", offset, name.c_str()));
        std::fclose(f);
        return;
    }
    unsigned char buffer[256];
    while (remaining > 0) {
        size_t chunk = remaining < 256 ? (size_t)remaining : 256;
        size_t got = std::fread(buffer, 1, chunk, f);
        if (got == 0) {
            message(1, format("File '%s' shorter than required length", name.c_str()));
            break;
        }
        for (size_t i = 0; i < got; i++)
            emit_byte(buffer[i]);
        remaining -= (int64_t)got;
    }
    std::fclose(f);
}

const char* read_count(const char* p, int32_t* count)
{
    const char* end = constant_argument(p, count, "bad expression", "non-constant expression");
    if (end && *count < 0) {
        message(1, "negative repeat count");
        return nullptr;
    }
    return end;
}

void process_instruction_line()
{
    establish_origin();
    int32_t count = 1;
    if (zv.part == "TIMES") {
        const char* end = read_count(zv.p, &count);
        if (!end)
            return;
        zv.p = end;
        separate();
    }
    zv.line_address = zv.address;
    zv.g = 0;
    // Every copy re-reads its operands, so $ is the address of that copy.
    const char* word = zv.prev_p;
    if (zv.part.empty())
        return;
    int errors_before = zv.errors;
    for (int32_t i = 0; i < count; i++) {
        zv.p = word;
        separate();
        process_instruction();
        // The assembly has failed; further copies would repeat the same report.
        if (zv.errors != errors_before)
            break;
        // Judged after the first copy, so a copy that fails is reported as itself.
        if (count > max_repeat) {
            message(1, "repeat count too large");
            break;
        }
    }
}

void process_rb()
{
    const char* p = avoid_spaces(zv.p);
    zv.undefined = 0;
    int32_t value;
    const char* end = match_expression(p, &value);
    if (!end) {
        message(1, "bad expression");
        return;
    }
    // In the first pass a size defined further down moves nothing yet; the
    // final pass places it.
    if (zv.undefined) {
        if (zv.assembler_step == 2)
            message(1, "undefined size in rb");
        return;
    }
    zv.address = (int32_t)((uint32_t)zv.address + (uint32_t)value);
    check_end(end);
}

// An expression whose labels exist by the final pass: forward references are
// 0 in the first pass, while in a final-pass run a missing label is missing
// for good. nullptr after the message.
static const char* settled_value(const char* p, int32_t* value)
{
    zv.undefined = 0;
    const char* end = match_expression(p, value);
    if (!end) {
        message(1, "bad expression");
        return nullptr;
    }
    if (zv.undefined && zv.assembler_step == 2) {
        report_undefined_label();
        return nullptr;
    }
    return end;
}

// Written bytes, unlike RB: DS count[,fill].
void process_ds()
{
    int32_t count;
    const char* p = read_count(zv.p, &count);
    if (!p)
        return;
    if (count > max_repeat) {
        message(1, "repeat count too large");
        return;
    }
    int32_t fill = 0;
    if (*p == ',' && !(p = settled_value(p + 1, &fill)))
        return;
    for (int32_t i = 0; i < count; i++)
        emit_byte(fill);
    check_end(p);
}

// One character of a string, its code added to `codes`. Returns after it.
static const char* string_character(const char* p, std::string& codes)
{
    int code;
    const char* next = read_character(p, &code);
    // A bad escape: step over the backslash and the character it tried to escape.
    if (next == p)
        return p + (p[1] ? 2 : 1);
    codes += (char)code;
    return next;
}

// A string in double quotes at p: its character codes go to `codes`. Returns
// the position after the closing quote, or nullptr when the line ends first
// (reported; the codes read so far stay).
static const char* scan_string(const char* p, std::string& codes)
{
    p++;
    while (*p != '"') {
        if (!*p) {
            message(1, "unterminated string");
            return nullptr;
        }
        p = string_character(p, codes);
    }
    return avoid_spaces(p + 1);
}

// A single-quoted string whose end single_quoted_length found: '' is one
// apostrophe. Returns the position after it.
static const char* scan_single_quoted(const char* p, std::string& codes)
{
    for (p++;;) {
        if (*p != '\'') {
            p = string_character(p, codes);
        } else if (p[1] == '\'') {
            codes += '\'';
            p += 2;
        } else {
            return avoid_spaces(p + 1);
        }
    }
}

void process_db()
{
    const char* p = zv.p;
    for (;;) {
        p = avoid_spaces(p);
        int quoted = *p == '\'' ? single_quoted_length(p) : -1;
        if (*p == '"' || (quoted >= 0 && quoted != 1)) {
            // One character in single quotes stays an expression, so 'A'+1 still works.
            std::string codes;
            const char* end = *p == '"' ? scan_string(p, codes) : scan_single_quoted(p, codes);
            for (char c : codes)
                emit_byte((unsigned char)c);
            if (!end)
                return;
            p = end;
        } else {
            int32_t value;
            const char* end = settled_value(p, &value);
            if (!end)
                return;
            emit_byte(value);
            p = end;
        }
        if (*p != ',') {
            check_end(p);
            return;
        }
        p++;
    }
}

void process_dw()
{
    const char* p = zv.p;
    for (;;) {
        int32_t value;
        const char* end = settled_value(p, &value);
        if (!end)
            return;
        emit_byte(value);
        emit_byte(value >> 8);
        p = end;
        if (*p != ',') {
            check_end(p);
            return;
        }
        p++;
    }
}

// ERROR "text",expr,...: the program's own counted error. Items are checked
// in every pass; the message waits for the end of the final-pass run.
void process_error()
{
    std::string text;
    const char* p = zv.p;
    for (;;) {
        p = avoid_spaces(p);
        if (*p == '"') {
            p = scan_string(p, text);
            if (!p)
                return;
        } else {
            int32_t value;
            const char* end = settled_value(p, &value);
            if (!end)
                return;
            text += std::to_string(value);
            p = end;
        }
        if (*p != ',')
            break;
        p++;
    }
    check_end(p);
    if (zv.assembler_step == 2)
        zv.deferred_errors.push_back(diagnostic_text(1, text));
}

} // namespace zorvex
