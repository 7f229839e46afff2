// Source line loop: echoes each line, defines its label, handles PROCEDURE,
// END and INCLUDE, and hands the rest to the statement compiler.
#include "brelvik.h"

#include <cstdio>

namespace {

// Runs the compilation line by line, with an included file handled as a nested run of the same
// loop. compile_basic takes lines from brv.input, echoes them as assembler comments, resets the
// per-line state and calls compile_line, which defines a label and dispatches on the first name.
// INCLUDE leads through compile_include and read_include back into compile_basic, so the input,
// line number, file name and file number are saved before and restored after. Messages go to
// stderr through emit_error and emit_warning, which stay silent once abandon_line has given up the
// current line.
bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

void report(const char* kind, std::string_view message)
{
    // The view need not end in a zero byte, which %s requires, hence the copy.
    std::fprintf(stderr, "%s: %s at line %d (%s)\n", kind, std::string(message).c_str(), brv.current_line,
                 brv.current_file.c_str());
}

// The file named in brv.path, compiled in place. Messages name it while it is read.
void read_include()
{
    // brv.input points at this local while the file is compiled; compile_include puts the old
    // pointer back as soon as this function returns.
    SourceFile file;
    files::ReadResult read = read_source_file(brv.path, file, true);
    if (read == files::ReadResult::not_regular) {
        emit_error("INCLUDE not successful: '" + brv.path + "' is not a regular file");
        return;
    }
    if (read == files::ReadResult::too_large) {
        emit_error("INCLUDE not successful: '" + brv.path + "' is larger than 64 MB");
        return;
    }
    if (read != files::ReadResult::ok) {
        emit_error("INCLUDE not successful");
        return;
    }
    // The totals are raised before the check and cover the whole run, so a file included twice
    // counts twice.
    brv.include_files++;
    brv.include_bytes += static_cast<long long>(file.data.size());
    if (brv.include_files > INCLUDE_FILE_LIMIT || brv.include_bytes > INCLUDE_TEXT_LIMIT) {
        emit_error("INCLUDE limit reached: more than 10000 files or 64 MB in one run");
        brv.include_exhausted = 1;
        brv.include_overflow = 1;
        return;
    }
    std::string saved_file = brv.current_file;
    int saved_number = brv.file_number;
    brv.files_read.push_back(brv.path);
    // The list is not shortened afterwards, so a file included twice gets two numbers and its line
    // markers do not collide.
    brv.file_number = static_cast<int>(brv.files_read.size());
    brv.current_file = brv.path;
    brv.include_depth++;
    brv.input = &file;
    compile_basic();
    brv.include_depth--;
    if (brv.include_depth == 0)
        brv.include_overflow = 0;   // back in the main source: later INCLUDEs work again
    brv.current_file = saved_file;
    brv.file_number = saved_number;
}

// Takes the path from the raw line, not from tokens, because scan_name would turn it into upper
// case. Quotes are optional; an unquoted path runs to the end of the line, less trailing spaces.
void compile_include()
{
    SourceFile* saved_input = brv.input;
    int saved_line = brv.current_line;

    int pos = brv.line_pos;
    while (pos < brv.line_size && is_space(static_cast<unsigned char>(brv.line[pos])))
        pos++;
    bool quoted = pos < brv.line_size && brv.line[pos] == '"';
    if (quoted)
        pos++;
    brv.path.clear();
    while (pos < brv.line_size && static_cast<int>(brv.path.size()) < 4095 && !(quoted && brv.line[pos] == '"'))
        brv.path += brv.line[pos++];
    if (quoted) {
        if (pos < brv.line_size && brv.line[pos] == '"')
            pos++;
        else
            emit_error("missing quotes in INCLUDE");
    } else {
        while (!brv.path.empty() && is_space(static_cast<unsigned char>(brv.path.back())))
            brv.path.pop_back();
    }
    brv.line_pos = pos;

    if (brv.include_depth >= INCLUDE_DEPTH_LIMIT) {
        emit_error("too many nested INCLUDE files");
        // Ends the loop of every nested compile_basic, so compilation unwinds to the main source
        // instead of reporting the same error again on the way.
        brv.include_overflow = 1;
    } else if (!brv.include_exhausted) {
        read_include();
    }

    // The nested compile_basic restarted current_line at 0 and replaced brv.line. The old text is
    // gone, so the token is forced to LEX_END for compile_line to stop there.
    brv.input = saved_input;
    brv.current_line = saved_line;
    brv.lex = LEX_END;
}

// -g: a label per source line, after its echo and before its code. It is not
// written while ASM text relies on local labels: a label field starts a new
// local scope, so the marker would rename them. A line label closes that
// scope, so the marker of a labelled line may follow its label.
void write_line_marker()
{
    // When the marker is held back, compile_line writes it after the line's label, if that label
    // is defined.
    brv.line_marker_pending = brv.asm_locals_open;
    if (brv.line_marker_pending)
        return;
    std::string marker = "brvline_" + std::to_string(brv.file_number) + "_" + std::to_string(brv.current_line);
    if (brv.bank_started)
        marker += "_b" + std::to_string(brv.bank_current);
    output_write(marker + ":\n");
}

void compile_line()
{
    LabelRecord* line_label = nullptr;
    if (brv.lex == LEX_LABEL) {
        // The value is 0 for an ordinary label and 1 for one starting with a dot. Only an ordinary
        // label becomes the prefix of the local labels after it.
        if (brv.value == 0)
            brv.global_label = brv.name;
        line_label = label_find_or_add(brv.name);
        if (label_define(line_label)) {
            z80_label("brv_" + brv.name);
            if (brv.line_marker_pending)
                write_line_marker();
        }
        get_lex();
    }
    header_guard_line();
    if (brv.lex == LEX_NAME) {
        if (brv.name == "PROCEDURE") {
            if (line_label == nullptr)
                emit_error("PROCEDURE without label in same line");
            if (brv.inside_proc != nullptr)
                emit_error("starting PROCEDURE without ENDing previous PROCEDURE");
            get_lex();
            brv.inside_proc = line_label;
            brv.proc_place = source_here();
        } else if (brv.name == "END" && lex_sneak_peek() != 'I') {
            if (brv.inside_proc == nullptr)
                emit_warning("END without PROCEDURE");
            get_lex();
            z80_noop("RET");
            brv.inside_proc = nullptr;
            brv.proc_place = SourcePlace();
        } else if (brv.name == "INCLUDE") {
            compile_include();
        } else {
            compile_statement(0);
        }
    }
    // A handler has to consume its whole statement. An abandoned line already stands at LEX_END
    // and brings no second complaint.
    if (brv.lex != LEX_END)
        emit_error("Extra characters");
}

}  // namespace

files::ReadResult read_source_file(const std::string& file_name, SourceFile& file, bool regular_only)
{
    file.pos = 0;
    return files::read_file(file_name, file.data, files::max_input_bytes, regular_only);
}

// The text keeps its newline, and a last line without one is still returned. A line longer than
// the limit is split, and the remainder comes back as a further line with its own number.
bool read_source_line(SourceFile& file, std::string& text)
{
    if (file.pos >= file.data.size())
        return false;
    std::size_t end = file.data.find('\n', file.pos);
    std::size_t stop = end == std::string::npos ? file.data.size() : end + 1;
    if (stop - file.pos > static_cast<std::size_t>(LINE_READ_LIMIT))
        stop = file.pos + LINE_READ_LIMIT;
    text.assign(file.data, file.pos, stop - file.pos);
    file.pos = stop;
    return true;
}

void emit_error(std::string_view message)
{
    if (brv.line_abandoned)
        return;
    report("ERROR", message);
    // Set only when the message is printed; warnings leave it alone.
    brv.err_code = 1;
}

void emit_warning(std::string_view message)
{
    if (brv.line_abandoned)
        return;
    report("Warning", message);
}

namespace {

// report takes its position from brv, so the place is swapped in for the call and the current one
// put back.
void report_at(void (*emit)(std::string_view), std::string_view message, const SourcePlace& place)
{
    int saved_line = brv.current_line;
    std::string saved_file = brv.current_file;
    brv.current_line = place.line;
    brv.current_file = place.file;
    emit(message);
    brv.current_line = saved_line;
    brv.current_file = saved_file;
}

}  // namespace

SourcePlace source_here()
{
    return {brv.current_line, brv.current_file, brv.lines_read};
}

void emit_error_at(std::string_view message, const SourcePlace& place)
{
    report_at(emit_error, message, place);
}

void emit_warning_at(std::string_view message, const SourcePlace& place)
{
    report_at(emit_warning, message, place);
}

// The error goes out before the flag is set, since the flag would silence it. Emptying the stack
// and moving to the end of the line then make each further get_lex return LEX_END, so callers run
// out without special checks.
void abandon_line(std::string_view message)
{
    emit_error(message);
    brv.line_abandoned = true;
    accumulated_clear();
    brv.line_pos = brv.line_size;
    brv.lex = LEX_END;
    brv.name.clear();
}

void compile_basic()
{
    brv.current_line = 0;
    if (brv.include_depth == 0)
        brv.include_overflow = 0;
    std::string text;
    // The overflow test comes first, so an included file is left without reading another line; at
    // depth 0 it does not stop the main source.
    while (!(brv.include_overflow && brv.include_depth > 0) && read_source_line(*brv.input, text)) {
        brv.current_line++;
        brv.lines_read++;
        // The newline goes first, because in a CR LF ending the CR is only last once the LF is
        // removed.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        output_write("\t; " + text + "\n");
        brv.line_marker_pending = false;
        if (brv.debug)
            write_line_marker();
        // Has to come before lex_start_line, whose get_lex would otherwise return a token left
        // from the previous line; it also releases the macros' marks.
        accumulated_clear();
        brv.line_abandoned = false;
        brv.expression_nesting = 0;
        brv.expansion_nesting = 0;
        brv.statement_nesting = 0;
        brv.line_expansions = 0;
        brv.line_expansion_tokens = 0;
        lex_start_line(text);
        compile_line();
    }
}
