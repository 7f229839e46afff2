// brelvik-build: BASIC source to cartridge ROM by running brelvik and zorvex,
// with a line map and openMSX commands for debugging on BASIC lines.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace builder {

// The four targets and what each needs from the tools and the emulator.
struct Machine {
    const char* option;         // driver option and suffix of the file names
    const char* title;          // as the summary names it
    const char* brelvik_flag;   // nullptr: brelvik's default target
    const char* openmsx_machine;
    const char* mapper;         // -romtype of banked images; nullptr: openMSX has none
    bool needs_bios;            // openMSX does not ship the system ROM
    std::uint32_t plain_start;  // first ROM address without banks
    std::uint32_t plain_limit;  // one past the last ROM address without banks
    std::uint32_t fixed_start;  // fixed bank with BANK ROM
    std::uint32_t fixed_fill;   // where the fixed bank's fill ends (its last usable byte + 1)
    std::uint32_t bank_start;   // window of the switched banks
    std::uint32_t bank_fill;
    bool banks_from_one;        // the window's bank n is physical bank n - 1
};

extern const Machine machines[4];

struct Options {
    std::string source;
    std::string output;                 // -o: the ROM name
    std::vector<const Machine*> targets;
    bool run = false;
    bool keep_asm = false;              // --keep-asm
    std::string openmsx_machine;        // --machine
    std::vector<std::string> scripts;   // --script
    std::string openmsx;                // --openmsx; empty: found on PATH
    bool help = false;
};

// One BASIC file the compiler read: its number in the line markers.
struct SourceFile {
    int number = 0;
    std::string path;
};

// The code of one BASIC line in the assembly text: its marker label, and the
// assembly lines from the marker up to where the next line's code begins.
struct LineCode {
    int file = 0;
    int line = 0;
    int bank = -1;              // bank as written after BANK; -1 outside switched banks
    std::string label;          // upper case, as in the symbol file
    int first_asm_line = 0;
    int end_asm_line = 0;       // one past the last
};

struct AssemblyInfo {
    std::vector<SourceFile> files;
    std::vector<LineCode> lines;    // in the order the compiler read them
    std::vector<int> bank_ends;     // banks B that have a brvbank_B_end marker
    bool banked = false;
    // The runtime's text, as assembly lines [first, end): the prologue after
    // the equates up to the first line's code, the epilogue after the code's
    // end up to the variables and fills that follow it. 0, 0 when unknown.
    int prologue_first = 0, prologue_end = 0;
    int epilogue_first = 0, epilogue_end = 0;
};

// Which part of the runtime an assembly line is in; nullptr for none.
const char* runtime_part(const AssemblyInfo& info, int asm_line);

// A file the build reads, and how (for the message that refuses an output
// of its name).
enum class InputKind { source, included, incbin };
struct Input {
    std::string path;
    InputKind kind = InputKind::source;
};

// Names of one build's outputs, and where they are made first.
struct Outputs {
    std::string rom, listing, symbols, map, tcl;
    std::string assembly;       // --keep-asm: the compiler's output beside the ROM; else empty
    std::string temp_dir;
    bool refused = false;       // the names clash with an input: touch nothing of theirs
    bool assembly_kept = false;
    std::string temp_asm, temp_rom, temp_listing, temp_symbols, temp_map, temp_tcl;
};

struct RamUse {
    bool known = false;
    long used = 0;
    long available = 0;
};

// Everything one run of the driver keeps.
struct State {
    Options options;
    std::string self_dir;       // this program's own directory, links resolved
    std::string brelvik, zorvex;
    int exit_status = 0;
};

extern State bld;

enum Status { status_ok = 0, status_failed = 1, status_files = 2, status_emulator = 3 };

// text.cpp
// Calls f with each line of text, without its line end.
template <typename F>
void for_each_line(std::string_view text, F f)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        f(line);
        pos = end + 1;
    }
}
std::string upper(std::string_view text);
bool starts_with_nocase(std::string_view text, std::string_view prefix);
bool read_number(std::string_view text, std::size_t& pos, int& value);
std::string hex4(std::uint32_t value);

// command_line.cpp
bool read_command_line(int argc, char** argv, Options& options);  // false: message written
void usage();

// tools.cpp
std::string own_directory(const char* argv0);
std::string find_program(const std::string& name, const std::string& self_dir);
std::string find_on_path(const std::string& name);

// process.cpp (the one platform-specific file)
extern const char* const executable_suffix;
// Runs argv[0] with the arguments (no shell). Its standard output and error
// go to `sink` when given, else to ours. Returns the exit status, 128 + n
// after signal n, or -1 when it could not be started.
int run_process(const std::vector<std::string>& argv,
                const std::function<void(std::string_view)>* sink);
void install_interrupt_handling();
int interrupt_signal();         // the SIGINT/SIGTERM received, else 0
void die_of_interrupt();        // ends the program by that signal

// tool_messages.cpp
struct ToolOutput {
    std::vector<std::string> shown;
    std::unordered_set<std::string> seen;
    bool error = false;
    RamUse ram;
};
void filter_compiler_output(std::string_view text, ToolOutput& out);
void filter_assembler_output(std::string_view text, const AssemblyInfo& info, ToolOutput& out);
bool is_error_line(std::string_view line);
bool split_line_reference(std::string_view message, std::size_t& at, int& number, std::string_view& rest);
std::string map_assembler_message(const std::string& message, const AssemblyInfo& info);

// assembly_scan.cpp
void scan_assembly(std::string_view text, AssemblyInfo& info);
const LineCode* line_of_assembly(const AssemblyInfo& info, int asm_line);
const SourceFile* source_file(const AssemblyInfo& info, int number);

// inputs.cpp
// Every name after INCLUDE or INCBIN in the text, over-approximated.
void read_input_names(std::string_view text, std::vector<Input>& names);
// Adds the files the text names, and those that its INCLUDEd files name in
// turn, to inputs (each file once).
void add_input_files(std::string_view text, std::vector<Input>& inputs);

// symbols.cpp
using Symbols = std::map<std::string, std::uint32_t>;
void read_symbols(std::string_view text, Symbols& symbols);
std::string without_guard_labels(std::string_view text);

// line_map.cpp
struct MappedLine {
    const LineCode* code;
    std::uint32_t address;
    int physical_bank;          // -1 in the fixed part
};
// Where the program's code ends: without banks one end (bank -1), with BANK
// ROM one per bank that has its end marker (bank as written, 0: fixed).
struct CodeEnd {
    int bank;
    std::uint32_t address;
};
std::vector<CodeEnd> code_ends(const AssemblyInfo& info, const Symbols& symbols);
std::vector<MappedLine> map_lines(const AssemblyInfo& info, const Symbols& symbols,
                                  const Machine& m, std::size_t rom_size);
int physical_bank(const Machine& m, int bank, std::size_t rom_size);
std::string line_map_text(const AssemblyInfo& info, const std::vector<MappedLine>& lines,
                          const Symbols& symbols, const std::string& rom_name);

// tcl_script.cpp
std::string tcl_script_text(const AssemblyInfo& info, const std::vector<MappedLine>& lines,
                            const Symbols& symbols, const Machine& m, std::size_t rom_size,
                            const std::string& rom_name);
std::string tcl_quote(std::string_view text);

// summary.cpp
std::vector<std::string> summary_lines(const AssemblyInfo& info, const Symbols& symbols,
                                       const Machine& m, std::size_t rom_size,
                                       const RamUse& ram, const std::string& rom_name);

// outputs.cpp
Outputs output_names(const std::string& source, const std::string& given, const Machine* m, bool keep_asm = false);
bool output_clashes(const Outputs& out, const std::vector<Input>& inputs);
bool make_temp_dir(Outputs& out);
void remove_temp_dir(const Outputs& out);
bool commit_outputs(Outputs& out);
bool keep_assembly(Outputs& out);   // --keep-asm after a failed assembly
void remove_stale_outputs(const Outputs& out, const std::vector<Input>& inputs);

// run_emulator.cpp
std::vector<std::string> openmsx_arguments(const Options& options, const Machine& m,
                                           const Outputs& out, bool banked);
int run_openmsx(const Options& options, const Machine& m, const Outputs& out, bool banked);
std::string bios_hint(std::string_view openmsx_output, const Machine& m);

// driver.cpp
int build_main(int argc, char** argv);

}  // namespace builder
