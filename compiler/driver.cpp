// Compiler driver: command line, compilation of the source, and the final
// assembly file with equates, runtime prologue, generated code, epilogue and
// storage lines, followed by the RAM report.
#include "brelvik.h"

#include <cstdio>
#include <new>

namespace {

const char* const version_text = "v1.0";
const char* const marker_text = ";BRELVIK MARK DON'T CHANGE";

void print_usage()
{
    std::fputs("Usage:\n"
               "\n"
               "    brelvik [--sg1000] [--msx] [--sgm] input.bas output.asm\n"
               "\n"
               "    By default, it will create assembler files for Colecovision,\n"
               "    the options allow to compile for Sega SG-1000, MSX,\n"
               "    and the Super Game Module for Colecovision.\n"
               "\n"
               "    It will return a zero error code if compilation was\n"
               "    successful, or non-zero otherwise.\n"
               "\n",
               stderr);
}

// Target selected by a first argument, or -1 when it is no option.
int target_option(const std::string& argument)
{
    if (argument.size() < 2 || argument[0] != '-' || argument[1] != '-')
        return -1;
    std::string word;
    for (std::size_t i = 2; i < argument.size(); i++) {
        char c = argument[i];
        word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (word == "sg1000")
        return 1;
    if (word == "msx")
        return 2;
    if (word == "sgm")
        return 3;
    return -1;
}

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// A runtime file whose last line has no line end must not run into the next text.
void end_line(std::string& out)
{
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
        if (text.compare(start, 26, marker_text) == 0) {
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
            if (!(label->flags & LABEL_VARIABLE))
                continue;
            int size = (label->flags & LABEL_TYPE_MASK) == TYPE_16 ? 2 : 1;
            out += "brv_" + label->name + ":\trb " + std::to_string(size) + "\n";
            ram += size;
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
            int size = array->length * (is_16_bit_name(array->name) ? 2 : 1);
            out += "array_" + array->name + ":\trb " + std::to_string(size) + "\n";
            ram += size;
        }
    }
    return ram;
}

int available_ram()
{
    if (brv.machine == 3)
        return 23552;
    int base = brv.machine == 2 ? 4096 : 1024;
    return base - (brv.music_used ? 243 : 210);
}

int compile_program(const std::string& source_name, const std::string& output_name)
{
    brv.current_file = source_name;
    brv.err_code = 0;
    SourceFile source;
    if (!read_source_file(source_name, source)) {
        std::fprintf(stderr, "Couldn't open '%s' source file.\n", source_name.c_str());
        return 2;
    }
    brv.bank_switching = 0;
    brv.inside_proc = nullptr;
    brv.frame_drive = nullptr;
    brv.input = &source;
    compile_basic();
    brv.input = nullptr;
    release_open_blocks();
    header_guard_finish();
    if (brv.bank_switching) {
        bank_finish();
        write_music_banks();
    }

    std::FILE* file = std::fopen(output_name.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "Couldn't open '%s' output file.\n", output_name.c_str());
        return 2;
    }
    // A missing runtime file leaves no half-written output behind.
    auto fail = [&](const char* message) {
        std::fclose(file);
        std::remove(output_name.c_str());
        std::fprintf(stderr, "%s\n", message);
        return 2;
    };
    std::string out;
    bool coleco = brv.machine == 0 || brv.machine == 3;
    out += "COLECO:\tequ " + std::to_string(coleco ? 1 : 0) + "\n";
    out += "SG1000:\tequ " + std::to_string(brv.machine == 1 ? 1 : 0) + "\n";
    out += "MSX:\tequ " + std::to_string(brv.machine == 2 ? 1 : 0) + "\n";
    out += "SGM:\tequ " + std::to_string(brv.machine == 3 ? 1 : 0) + "\n";
    out += "BRELVIK_MUSIC_PLAYER:\tequ " + std::to_string(brv.music_used ? 1 : 0) + "\n";
    out += "BRELVIK_COMPRESSION:\tequ " + std::to_string(brv.compression_used ? 1 : 0) + "\n";
    out += "BRELVIK_BANK_SWITCHING:\tequ " + std::to_string(brv.bank_switching ? 1 : 0) + "\n";
    if (brv.bank_switching) {
        char forg[32];
        std::snprintf(forg, sizeof forg, "\tforg $%05x\n", coleco ? (brv.bank_rom_size - 16) * 1024 : 0);
        out += forg;
    }
    SourceFile prologue;
    if (!read_source_file("brelvik_prologue.asm", prologue))
        return fail("Unable to open brelvik_prologue.asm.");
    copy_prologue(prologue, out);
    out += brv.output;
    brv.output.clear();
    brv.output.shrink_to_fit();
    SourceFile epilogue;
    if (!read_source_file("brelvik_epilogue.asm", epilogue))
        return fail("Unable to open brelvik_epilogue.asm.");
    out += epilogue.data;
    end_line(out);
    int ram = write_storage(out);
    bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (std::fclose(file) != 0 || !written) {
        std::remove(output_name.c_str());
        std::fprintf(stderr, "Couldn't open '%s' output file.\n", output_name.c_str());
        return 2;
    }

    int available = available_ram();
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
    try {
        int target = target_option(argv[1]);
        int first = 1;
        if (target >= 0) {
            brv.machine = target;
            first = 2;
        } else {
            brv.machine = 0;
        }
        std::string source_name = argv[first];
        std::string output_name = first + 1 < argc ? argv[first + 1] : "";
        return compile_program(source_name, output_name);
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory\n", stderr);
        return 1;
    }
}
