// One first pass defines every label; the final pass, which writes the image
// and listing, runs again while label values still move, at most five times.
#include "driver.h"

#include "directives.h"
#include "expressions.h"
#include "labels.h"
#include "listing.h"
#include "source.h"
#include "state.h"

#include "safe_output.h"

#include "file_checks.h"

#include <cctype>
#include <cstring>

namespace zorvex {

constexpr int max_final_runs = 5;

static void to_lowercase(char* text)
{
    for (; *text; text++)
        *text = (char)std::tolower((unsigned char)*text);
}

static void usage()
{
    std::fputs("Typical usage:\n", stderr);
    std::fputs("zorvex game.asm -o game.rom\n", stderr);
    std::fputs("zorvex game.asm -o game.rom -l game.lst\n", stderr);
}

// -dNAME=expression; false when the program must stop (message written).
static bool define_from_command_line(char* arg)
{
    char* text = arg + 2;
    char* equals = std::strchr(text, '=');
    for (char* c = text; c != equals && *c; c++)
        *c = (char)std::toupper((unsigned char)*c);
    if (!equals)
        return true;
    std::string name(text, equals - text);
    zv.undefined = 0;
    int32_t value;
    if (!match_expression(equals + 1, &value)) {
        std::fputs("Error: wrong label definition\n", stderr);
        return false;
    }
    if (zv.undefined) {
        std::fputs("Error: non-constant label definition\n", stderr);
        return false;
    }
    // A second -d for the same name replaces the first value.
    define_label(name, value);
    return true;
}

// The file name after -o, -l or -s, taken once.
static bool file_argument(int argc, char** argv, int& i, char letter, bool& given, std::string& name)
{
    if (i + 1 >= argc) {
        std::fprintf(stderr, "Error: no argument for -%c\n", letter);
        return false;
    }
    if (given) {
        std::fprintf(stderr, "Error: already a -%c argument is present\n", letter);
        return false;
    }
    name = argv[++i];
    given = true;
    return true;
}

static bool read_command_line(int argc, char** argv)
{
    bool has_input = false;
    for (int i = 1; i < argc; i++) {
        char* arg = argv[i];
        if (arg[0] != '-') {
            if (has_input) {
                std::fprintf(stderr, "Error: more than one input file name: %s\n", arg);
                return false;
            }
            zv.input_filename = arg;
            has_input = true;
            continue;
        }
        // The one long option; every other option is known by its second letter.
        char letter = std::strcmp(arg, "--sym") == 0 ? 's' : (char)std::tolower((unsigned char)arg[1]);
        switch (letter) {
        case 'f':
            if (i + 1 >= argc) {
                std::fputs("Error: no argument for -f\n", stderr);
                return false;
            }
            to_lowercase(argv[++i]);
            if (std::strcmp(argv[i], "bin") == 0) {
                zv.default_start_address = 0;
            } else if (std::strcmp(argv[i], "com") == 0) {
                zv.default_start_address = 256;
            } else {
                std::fprintf(stderr, "Error: only 'bin', 'com' supported for -f (it is '%s')\n", argv[i]);
                return false;
            }
            break;
        case 'o':
            if (!file_argument(argc, argv, i, 'o', zv.has_output, zv.output_filename))
                return false;
            break;
        case 'l':
            if (!file_argument(argc, argv, i, 'l', zv.has_listing, zv.listing_filename))
                return false;
            break;
        case 's':
            if (!file_argument(argc, argv, i, 's', zv.has_symbols, zv.symbol_filename))
                return false;
            break;
        case 'd':
            if (!define_from_command_line(arg))
                return false;
            break;
        case 'i':
            // -I DIR, or -IDIR as other assemblers take it.
            if (arg[2]) {
                zv.include_dirs.push_back(arg + 2);
                break;
            }
            if (i + 1 >= argc) {
                std::fputs("Error: no argument for -I\n", stderr);
                return false;
            }
            zv.include_dirs.push_back(argv[++i]);
            break;
        default:
            std::fprintf(stderr, "Error: unknown argument %s\n", arg);
            return false;
        }
    }
    if (!has_input) {
        std::fputs("No input filename provided\n", stderr);
        return false;
    }
    return true;
}

// The image, listing and symbol file of the run, each written to a temporary
// beside its name and renamed over it only when the assembly succeeds.
struct Outputs {
    files::Output image, listing, symbols;
};

static const std::string* output_name(int which)
{
    const std::string* names[] = {&zv.output_filename, &zv.listing_filename, &zv.symbol_filename};
    const bool given[] = {zv.has_output, zv.has_listing, zv.has_symbols};
    return given[which] ? names[which] : nullptr;
}

enum InputKind { NOT_AN_INPUT, MAIN_INPUT, INCLUDED_INPUT, INCBIN_INPUT };

// Which file the run reads `name` is, by any name (links count).
static InputKind input_named(const std::string& name, const std::string** input)
{
    *input = &zv.input_filename;
    if (files::same_file(name, zv.input_filename))
        return MAIN_INPUT;
    for (const std::string& in : zv.included_files) {
        *input = &in;
        if (files::same_file(name, in))
            return INCLUDED_INPUT;
    }
    for (const std::string& in : zv.incbin_files) {
        *input = &in;
        if (files::same_file(name, in))
            return INCBIN_INPUT;
    }
    return NOT_AN_INPUT;
}

// An output that is one of the files the run reads would destroy it, and two
// outputs in one file would mix: refused before anything is written.
static bool outputs_clash()
{
    for (int i = 0; i < 3; i++) {
        const std::string* out = output_name(i);
        if (!out)
            continue;
        const std::string* in;
        switch (input_named(*out, &in)) {
        case MAIN_INPUT:
            std::fprintf(stderr, "Error: '%s' is the input file\n", out->c_str());
            return true;
        case INCLUDED_INPUT:
            std::fprintf(stderr, "Error: '%s' is the included file '%s'\n", out->c_str(), in->c_str());
            return true;
        case INCBIN_INPUT:
            std::fprintf(stderr, "Error: '%s' is the INCBIN file '%s'\n", out->c_str(), in->c_str());
            return true;
        case NOT_AN_INPUT:
            break;
        }
        for (int j = 0; j < i; j++) {
            const std::string* other = output_name(j);
            if (other && files::same_destination(*out, *other)) {
                std::fprintf(stderr, "Error: '%s' and '%s' are the same file\n", other->c_str(), out->c_str());
                return true;
            }
        }
    }
    return false;
}

// After a failed run no output name holds a stale or partial file: regular
// files are removed, never a link, a device or a FIFO, and never an input.
static void remove_failed_outputs(Outputs& out)
{
    files::abandon_output(out.image);
    files::abandon_output(out.listing);
    files::abandon_output(out.symbols);
    zv.output = nullptr;
    zv.listing = nullptr;
    for (int i = 0; i < 3; i++) {
        const std::string* name = output_name(i);
        const std::string* in;
        if (name && input_named(*name, &in) == NOT_AN_INPUT)
            files::remove_failed_output(*name);
    }
}

static bool open_outputs(Outputs& out)
{
    if (!files::open_output(out.image, zv.output_filename)) {
        std::fprintf(stderr, "Error: couldn't open '%s' as output file\n", zv.output_filename.c_str());
        return false;
    }
    if (zv.has_listing && !files::open_output(out.listing, zv.listing_filename)) {
        std::fprintf(stderr, "Error: couldn't open '%s' as listing file\n", zv.listing_filename.c_str());
        return false;
    }
    if (zv.has_symbols && !files::open_output(out.symbols, zv.symbol_filename)) {
        std::fprintf(stderr, "Error: couldn't open '%s' as symbol file\n", zv.symbol_filename.c_str());
        return false;
    }
    return true;
}

// Every final-pass run writes the image and listing from the start. A target
// that is not a regular file (a pipe, a FIFO, a device) cannot start again:
// it is written only by a repeat of the run that is kept.
static bool start_run(Outputs& out, bool first, bool into_direct)
{
    files::Output* list[] = {&out.image, &out.listing};
    const std::string* names[] = {&zv.output_filename, &zv.listing_filename};
    for (int i = 0; i < (zv.has_listing ? 2 : 1); i++) {
        if (!first && !list[i]->direct && !files::reopen_output(*list[i])) {
            std::fprintf(stderr, "Error: couldn't write '%s'\n", names[i]->c_str());
            return false;
        }
    }
    static char output_buffer[1 << 16];
    if (first || !out.image.direct)
        std::setvbuf(out.image.file, output_buffer, _IOFBF, sizeof output_buffer);
    zv.output = out.image.direct && !into_direct ? nullptr : out.image.file;
    zv.listing = !zv.has_listing || (out.listing.direct && !into_direct) ? nullptr : out.listing.file;
    return true;
}

// A write that failed (disk full, file-size limit) is a counted error, never
// a silent short file.
static void check_written(const files::Output& out, const std::string& name)
{
    if (out.file && std::ferror(out.file)) {
        std::fprintf(stderr, "Error: couldn't write '%s'\n", name.c_str());
        zv.errors++;
    }
}

// The symbol file is written from the labels of the run that was kept; then
// every output replaces its target.
static bool commit_outputs(Outputs& out)
{
    if (zv.has_symbols)
        write_symbols(out.symbols.file);
    zv.output = nullptr;
    zv.listing = nullptr;
    files::Output* list[] = {&out.image, &out.listing, &out.symbols};
    for (int i = 0; i < 3; i++) {
        if (output_name(i) && !files::commit_output(*list[i])) {
            std::fprintf(stderr, "Error: couldn't write '%s'\n", output_name(i)->c_str());
            zv.errors++;
            return false;
        }
    }
    return true;
}

// ERROR lines of the run that is kept, counted now that no label moves.
static void report_deferred_errors()
{
    for (const std::string& text : zv.deferred_errors) {
        std::fputs(text.c_str(), stderr);
        zv.errors++;
    }
    zv.deferred_errors.clear();
}

// Final-pass runs until no label moves; the status of the assembly.
static int run_final_passes(Outputs& out)
{
    zv.change_number = 0;
    bool first = true;
    bool direct_pending = out.image.direct || (zv.has_listing && out.listing.direct);
    for (;;) {
        zv.change = 0;
        zv.bytes = 0;
        if (!start_run(out, first, !direct_pending))
            return 1;
        first = false;
        zv.assembler_step = 2;
        zv.first_time = 1;
        begin_pass();
        zv.deferred_errors.clear();
        do_assembly(zv.input_filename);
        if (!zv.change)
            report_deferred_errors();
        if (zv.listing && !zv.change)
            list_summary();
        check_written(out.image, zv.output_filename);
        check_written(out.listing, zv.listing_filename);
        if (zv.change) {
            zv.change_number++;
            if (zv.change_number == max_final_runs) {
                std::fputs("Aborted: Couldn't stabilize moving label\n", stderr);
                zv.errors++;
            }
        }
        if (zv.errors)
            return 1;
        if (zv.change)
            continue;
        // A file read only in a later pass (INCLUDE under IFDEF of a label
        // defined further down) was not known after the first one; the
        // outputs are still temporaries.
        if (outputs_clash())
            return 1;
        if (!direct_pending)
            return commit_outputs(out) ? 0 : 1;
        // Labels are settled: the same run once more, now into every output.
        direct_pending = false;
    }
}

int zorvex_main(int argc, char** argv)
{
    if (argc < 2) {
        usage();
        return 1;
    }
    if (!read_command_line(argc, argv))
        return 1;

    Outputs out;
    zv.assembler_step = 1;
    zv.first_time = 1;
    begin_pass();
    do_assembly(zv.input_filename);
    if (zv.errors) {
        remove_failed_outputs(out);
        return 1;
    }
    if (!zv.has_output) {
        std::fputs("No output filename provided\n", stderr);
        return 1;
    }
    // The files the first pass read, before anything is written; checked
    // again once the final pass has read everything.
    if (outputs_clash())
        return 1;
    bool ok;
    try {
        ok = open_outputs(out) && run_final_passes(out) == 0;
    } catch (...) {
        // Out of memory: the temporaries must not outlive the run.
        remove_failed_outputs(out);
        throw;
    }
    if (!ok)
        remove_failed_outputs(out);
    return ok ? 0 : 1;
}

} // namespace zorvex
