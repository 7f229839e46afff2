// Compiler driver: command line, compilation of the source, and the final
// assembly file with equates, runtime prologue, generated code, epilogue and
// storage lines, followed by the RAM report.
#include "brelvik.h"
#include "file_checks.h"
#include "program_location.h"
#include "safe_output.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

const char* const version_text = "v1.0";
// This text is 26 characters long and copy_prologue compares with that literal count, so the two
// must change together, along with the marker line in the prologue.
const char* const marker_text = ";BRELVIK MARK DON'T CHANGE";
const char* const prologue_name = "brelvik_prologue.asm";
const char* const epilogue_name = "brelvik_epilogue.asm";

void print_usage()
{
    std::fputs("Usage:\n"
               "\n"
               "    brelvik [--sg1000] [--msx] [--sgm] [--debug] input.bas output.asm\n"
               "\n"
               "    By default, it will create assembler files for Colecovision,\n"
               "    the options allow to compile for Sega SG-1000, MSX,\n"
               "    and the Super Game Module for Colecovision.\n"
               "    --debug (or -g) marks every source line for debuggers.\n"
               "\n"
               "    It will return a zero error code if compilation was\n"
               "    successful, or non-zero otherwise.\n"
               "\n",
               stderr);
}

constexpr int OPTION_NONE = -1;    // not an option: the first file name
constexpr int OPTION_DEBUG = 4;    // beside the targets 1 to 3

// What a command-line word selects; letters of the long forms in any case.
int option_of(const std::string& argument)
{
    if (argument == "-g")
        return OPTION_DEBUG;
    // The size test comes first so that an empty or one-letter word is not indexed past its end. A
    // single dash gets no further than this, and since -g is matched exactly, -G counts as a file
    // name.
    if (argument.size() < 2 || argument[0] != '-' || argument[1] != '-')
        return OPTION_NONE;
    std::string word;
    for (std::size_t i = 2; i < argument.size(); i++) {
        char c = argument[i];
        // Folds only the letters A to Z, so the result does not depend on the locale: --MSX and
        // --Msx both become msx.
        word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The numbers returned for targets are stored unchanged in brv.machine, where available_ram
    // and write_equates test for them.
    if (word == "sg1000")
        return 1;
    if (word == "msx")
        return 2;
    if (word == "sgm")
        return 3;
    if (word == "debug")
        return OPTION_DEBUG;
    // An unknown word such as --foo also ends up here, so the option loop in brelvik_main stops at
    // it and takes it as the source name.
    return OPTION_NONE;
}

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// A runtime file whose last line has no line end must not run into the next text.
void end_line(std::string& out)
{
    // Empty text stays empty, because back() needs at least one character and nothing has been
    // left unfinished.
    if (!out.empty() && out.back() != '\n')
        out += '\n';
}

// Prologue copied in reads; the marker line becomes the frame hook or nothing.
void copy_prologue(SourceFile& prologue, std::string& out)
{
    std::string text;
    while (read_source_line(prologue, text)) {
        std::size_t start = 0;
        while (start < text.size() && is_space(static_cast<unsigned char>(text[start])))
            start++;
        // Leading blanks are skipped and only 26 characters are compared, so the marker may be
        // indented and may have text or a line end after it. On a blank line start equals the
        // size, which compare accepts as an empty piece that does not match.
        if (text.compare(start, 26, marker_text) == 0) {
            // With a frame_drive named TICK the marker becomes a call to brv_TICK. Without one the
            // marker line is dropped.
            if (brv.frame_drive != nullptr)
                out += "\tCALL brv_" + brv.frame_drive->name + "\n";
        } else {
            out += text;
        }
    }
    end_line(out);
}

// Storage lines of variables and arrays, in hash order; returns the bytes used.
int write_storage(std::string& out)
{
    int ram = 0;
    for (LabelRecord* head : brv.label_hash.buckets) {
        for (LabelRecord* label = head; label != nullptr; label = label->next) {
            // The hash also holds records that are not variables, and those get no storage.
            if (!(label->flags & LABEL_VARIABLE))
                continue;
            int size = (label->flags & LABEL_TYPE_MASK) == TYPE_16 ? 2 : 1;
            out += "brv_" + label->name + ":\trb " + std::to_string(size) + "\n";
            ram += size;
            // A variable with both flags, or with neither, gets no warning.
            bool read = label->flags & LABEL_READ;
            bool assigned = label->flags & LABEL_ASSIGNED;
            if (read && !assigned)
                std::fprintf(stderr, "Warning: variable '%s' read but never assigned\n", label->name.c_str());
            else if (assigned && !read)
                std::fprintf(stderr, "Warning: variable '%s' assigned but never read\n", label->name.c_str());
        }
    }
    for (ArrayRecord* head : brv.array_hash.buckets) {
        for (ArrayRecord* array = head; array != nullptr; array = array->next) {
            // The length counts elements, not bytes: 10 elements under a 16-bit name take 20
            // bytes.
            int size = array->length * (is_16_bit_name(array->name) ? 2 : 1);
            out += "array_" + array->name + ":\trb " + std::to_string(size) + "\n";
            ram += size;
        }
    }
    return ram;
}

// The bytes a program may use on the chosen machine. On machine 2 this is 4096 - 210 = 3886, or
// 3853 when the music group is used; on machines 0 and 1 it is 814 or 781. It depends on which
// runtime groups are used, so it has meaning only after compilation.
int available_ram()
{
    if (brv.machine == 3)
        return 23552;
    int base = brv.machine == 2 ? 4096 : 1024;
    return base - (runtime_group_used(RUNTIME_MUSIC) ? 243 : 210);
}

// The file table of -g: one comment line per source file, in reading order.
void write_file_table(std::string& out)
{
    // Numbers start at 1, matching brv.file_number, which compile_program sets to 1 for the main
    // source.
    for (std::size_t i = 0; i < brv.files_read.size(); i++)
        out += ";BRELVIK FILE " + std::to_string(i + 1) + " " + brv.files_read[i] + "\n";
}

// Writes every target symbol as 1 or 0, so that the runtime text can test any of them. Machine 3
// sets both COLECO and SGM.
void write_equates(std::string& out)
{
    bool coleco = brv.machine == 0 || brv.machine == 3;
    out += "COLECO:\tequ " + std::to_string(coleco ? 1 : 0) + "\n";
    out += "SG1000:\tequ " + std::to_string(brv.machine == 1 ? 1 : 0) + "\n";
    out += "MSX:\tequ " + std::to_string(brv.machine == 2 ? 1 : 0) + "\n";
    out += "SGM:\tequ " + std::to_string(brv.machine == 3 ? 1 : 0) + "\n";
    write_runtime_equates(out);
    out += "BRELVIK_BANK_SWITCHING:\tequ " + std::to_string(brv.bank_switching ? 1 : 0) + "\n";
    if (brv.bank_switching) {
        char forg[32];
        // The offset is the bank number times 16384, padded to five hex digits: bank 3 gives
        // 49152, printed as $0c000.
        std::snprintf(forg, sizeof forg, "\tforg $%05x\n", fixed_bank() * 16384);
        out += forg;
    }
}

// A runtime file from the first place that has it; the places looked in are
// listed when none does.
bool find_runtime_file(const char* name, const std::vector<std::string>& places, std::string& path)
{
    for (const std::string& place : places) {
        path = runtime_path(place, name);
        files::Kind kind = files::kind_of(path);
        // Anything present that is not a directory is accepted here; whether it can be read is
        // found out when compile_program loads it. On success path holds the match, otherwise just
        // the last place tried.
        if (kind != files::Kind::missing && kind != files::Kind::directory)
            return true;
    }
    std::fprintf(stderr, "Unable to open %s.\n", name);
    std::string where = "the current directory";
    // The first place is described in words as the current directory, so runtime_places has to put
    // it first. Two further places A and B give "the current directory, A and B".
    for (std::size_t i = 1; i < places.size(); i++)
        where += (i + 1 == places.size() ? " and " : ", ") + places[i];
    std::fprintf(stderr, "Looked for it in %s.\n", where.c_str());
    return false;
}

// The input that writing `output` would destroy, or null. Only a regular file
// can be destroyed: a terminal read and written is no harm.
const std::string* overwritten_input(const std::string& output, const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs)
        if (files::kind_of(input) == files::Kind::regular && files::same_file(output, input))
            return &input;
    return nullptr;
}

bool refuse_overwrite(const std::string& output, const std::vector<std::string>& inputs)
{
    const std::string* input = overwritten_input(output, inputs);
    if (input == nullptr)
        return false;
    std::fprintf(stderr, "Output file '%s' is the input file '%s'.\n", output.c_str(), input->c_str());
    return true;
}

// Runs the whole job and returns the exit status: 2 when a file cannot be used, otherwise
// brv.err_code. Errors counted in err_code do not stop the output from being written.
int compile_program(const std::string& source_name, const std::string& output_name, const std::string& program_dir)
{
    brv.current_file = source_name;
    brv.err_code = 0;
    SourceFile source;
    files::ReadResult read = read_source_file(source_name, source, false);
    if (read == files::ReadResult::too_large) {
        std::fprintf(stderr, "Source file '%s' is larger than 64 MB.\n", source_name.c_str());
        return 2;
    }
    if (read != files::ReadResult::ok) {
        std::fprintf(stderr, "Couldn't open '%s' source file.\n", source_name.c_str());
        return 2;
    }
    // Checked before compiling, while nothing has been written or removed.
    if (refuse_overwrite(output_name, {source_name}))
        return 2;
    brv.bank_switching = 0;
    brv.inside_proc = nullptr;
    brv.frame_drive = nullptr;
    // The main source must be the first entry, since the later overwrite check skips entry 0 as
    // already tested.
    brv.files_read.push_back(source_name);
    brv.file_number = 1;
    brv.input = &source;
    compile_basic();
    // The source is a local object, so the global pointer must not outlive its use in
    // compile_basic.
    brv.input = nullptr;
    report_open_blocks();
    report_open_bitmap();
    // Has to wait for the end of the source, because a label may be used before the line that
    // defines it.
    report_undefined_labels();
    report_bank_uses();
    header_guard_finish();
    if (brv.bank_switching) {
        bank_finish();
        write_music_banks();
    }

    // Every input is known now: none may be the output, and the runtime
    // files must exist, before the output is touched. A failed run removes
    // the output, so the inputs found are checked before that too.
    std::vector<std::string> places = runtime_places(program_dir);
    std::vector<std::string> inputs(brv.files_read.begin() + 1, brv.files_read.end());
    // Returns without remove_failed_output: the output name is an input here, and removing it
    // would destroy that input.
    if (refuse_overwrite(output_name, inputs))
        return 2;
    inputs.clear();
    std::string prologue_path;
    std::string epilogue_path;
    bool found = find_runtime_file(prologue_name, places, prologue_path);
    if (found)
        inputs.push_back(prologue_path);
    // When the prologue is missing the epilogue is not searched for, so only the first missing
    // file is reported.
    found = found && find_runtime_file(epilogue_name, places, epilogue_path);
    if (found)
        inputs.push_back(epilogue_path);
    // Runs even when a file was not found, so that a prologue already found is protected from the
    // removal just below.
    if (refuse_overwrite(output_name, inputs))
        return 2;
    if (!found) {
        files::remove_failed_output(output_name);
        return 2;
    }
    SourceFile prologue;
    SourceFile epilogue;
    for (auto [path, file] : {std::pair{&prologue_path, &prologue}, std::pair{&epilogue_path, &epilogue}}) {
        // Being found does not mean being readable, so a failure to load is handled separately and
        // also removes the output.
        if (read_source_file(*path, *file, false) != files::ReadResult::ok) {
            std::fprintf(stderr, "Unable to open %s.\n", path->c_str());
            files::remove_failed_output(output_name);
            return 2;
        }
    }

    std::string out;
    if (brv.debug)
        write_file_table(out);
    write_equates(out);
    copy_prologue(prologue, out);
    out += brv.output;
    if (brv.debug)
        out += "brvcode_end:\n";  // the last line's code ends here, not at the epilogue's first byte
    // The generated code has been copied into out, so its memory is given back before more text is
    // added.
    brv.output.clear();
    brv.output.shrink_to_fit();
    out += epilogue.data;
    end_line(out);
    int ram = write_storage(out);
    if (brv.bank_switching)
        out += bank_unused_fills();

    files::Output file;
    bool written = files::open_output(file, output_name);
    // A short write, as on a full disk, counts as failure, and fwrite is skipped when the open
    // failed.
    written = written && std::fwrite(out.data(), 1, out.size(), file.file) == out.size();
    if (!written) {
        files::abandon_output(file);
    } else {
        // The commit can fail too, and its result decides whether the run succeeded.
        written = files::commit_output(file);
    }
    if (!written) {
        files::remove_failed_output(output_name);
        std::fprintf(stderr, "Couldn't open '%s' output file.\n", output_name.c_str());
        return 2;
    }

    int available = available_ram();
    // Using exactly the available amount is accepted. Going over it gives status 1, but the
    // assembly file is already committed and stays in place.
    if (ram > available) {
        std::fputs("ERROR: ", stderr);
        brv.err_code = 1;
    }
    std::fprintf(stderr, "%d RAM bytes used of %d bytes available.\n", ram, available);
    std::fputs("Compilation finished.\n\n", stderr);
    return brv.err_code;
}

}  // namespace

int brelvik_main(int argc, char** argv)
{
    std::fprintf(stderr, "\nBrelvik compiler %s\n\n", version_text);
    if (argc < 3) {
        print_usage();
        return 1;
    }
    // Covers option handling and the whole compilation, so running out of memory at any of these
    // points ends with a message and status 1.
    try {
        brv.machine = 0;
        const char* target = nullptr;
        int first = 1;
        // Options are recognised only ahead of the file names; the first word that is not one ends
        // the loop and leaves first pointing at the source name.
        for (int option; first < argc && (option = option_of(argv[first])) != OPTION_NONE; first++) {
            if (option == OPTION_DEBUG) {
                brv.debug = true;
                continue;
            }
            // Repeating the same target is accepted, while --msx followed by --sgm is a conflict.
            // The debug option has already been handled and never takes part.
            if (target != nullptr && option != brv.machine) {
                std::fprintf(stderr, "Conflicting target options '%s' and '%s'.\n", target, argv[first]);
                return 1;
            }
            target = argv[first];
            brv.machine = option;
        }
        // Three words on the command line may include options, so either name can be absent; the
        // tests keep argv from being read past its end.
        std::string source_name = first < argc ? argv[first] : "";
        std::string output_name = first + 1 < argc ? argv[first + 1] : "";
        const char* search_path = std::getenv("PATH");
        // Both PATH and argv[0] may be null, and a std::string must not be built from a null
        // pointer.
        std::string program_dir = files::program_directory("/proc/self/exe", argv[0] != nullptr ? argv[0] : "",
                                                     search_path != nullptr ? search_path : "");
        return compile_program(source_name, output_name, program_dir);
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory\n", stderr);
        return 1;
    }
}
