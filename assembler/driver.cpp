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

#include <cctype>
#include <cstring>
#include <sys/stat.h>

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

// Closes one output file; a failed write is a counted error, never a silent
// short file.
static void close_checked(std::FILE*& f, const std::string& name)
{
    if (!f)
        return;
    bool failed = std::ferror(f) != 0;
    failed |= std::fclose(f) != 0;
    f = nullptr;
    if (failed) {
        std::fprintf(stderr, "Error: couldn't write '%s'\n", name.c_str());
        zv.errors++;
    }
}

static void close_files()
{
    close_checked(zv.output, zv.output_filename);
    close_checked(zv.listing, zv.listing_filename);
}

// Files of a failed run are removed, but only regular files: an output named
// /dev/null must survive a failed assembly.
void remove_output_file(const std::string& name)
{
    struct stat st;
    if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        std::remove(name.c_str());
}

// Creating the image or listing truncates its file; when that file is the
// source itself, the final pass would read it back empty and "succeed".
static bool same_file(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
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
static int run_final_passes()
{
    zv.change_number = 0;
    for (;;) {
        zv.change = 0;
        zv.bytes = 0;
        if (zv.has_listing) {
            zv.listing = std::fopen(zv.listing_filename.c_str(), "w");
            if (!zv.listing) {
                std::fprintf(stderr, "Error: couldn't open '%s' as listing file\n", zv.listing_filename.c_str());
                return 1;
            }
        }
        zv.output = std::fopen(zv.output_filename.c_str(), "wb");
        if (!zv.output) {
            std::fprintf(stderr, "Error: couldn't open '%s' as output file\n", zv.output_filename.c_str());
            close_files();
            return 1;
        }
        static char output_buffer[1 << 16];
        std::setvbuf(zv.output, output_buffer, _IOFBF, sizeof output_buffer);
        zv.assembler_step = 2;
        zv.first_time = 1;
        begin_pass();
        zv.deferred_errors.clear();
        do_assembly(zv.input_filename);
        if (!zv.change)
            report_deferred_errors();
        if (zv.listing && !zv.change)
            list_summary();
        close_files();
        if (zv.change) {
            zv.change_number++;
            if (zv.change_number == max_final_runs) {
                std::fputs("Aborted: Couldn't stabilize moving label\n", stderr);
                zv.errors++;
            }
        }
        if (zv.errors) {
            remove_output_file(zv.output_filename);
            if (zv.has_listing)
                remove_output_file(zv.listing_filename);
            return 1;
        }
        if (!zv.change)
            return 0;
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

    zv.assembler_step = 1;
    zv.first_time = 1;
    begin_pass();
    do_assembly(zv.input_filename);
    if (zv.errors)
        return 1;
    if (!zv.has_output) {
        std::fputs("No output filename provided\n", stderr);
        return 1;
    }
    for (const std::string* name : {&zv.output_filename, &zv.listing_filename, &zv.symbol_filename}) {
        if (!name->empty() && same_file(*name, zv.input_filename)) {
            std::fprintf(stderr, "Error: '%s' is the input file\n", name->c_str());
            return 1;
        }
    }

    files::Output symbols;
    if (zv.has_symbols && !files::open_output(symbols, zv.symbol_filename)) {
        std::fprintf(stderr, "Error: couldn't open '%s' as symbol file\n", zv.symbol_filename.c_str());
        return 1;
    }
    int status = run_final_passes();
    if (!zv.has_symbols)
        return status;
    // Written last, from the labels of the run that was kept.
    if (status == 0) {
        write_symbols(symbols.file);
        if (files::commit_output(symbols))
            return 0;
        std::fprintf(stderr, "Error: couldn't write '%s'\n", zv.symbol_filename.c_str());
        remove_output_file(zv.output_filename);
        if (zv.has_listing)
            remove_output_file(zv.listing_filename);
    }
    files::abandon_output(symbols);
    files::remove_failed_output(zv.symbol_filename);
    return 1;
}

} // namespace zorvex
