// Process-wide state of the assembler and the small helpers every part uses.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorvex {

// A label record: the name is the key of the store, the value its 32-bit value.
using Label = std::pair<const std::string, int32_t>;

// A macro: its parameter names (upper case) and its body lines as read.
struct Macro {
    std::vector<std::string> parameters;
    std::vector<std::string> lines;
};

// One macro or REPT expansion in progress, for messages and LOCAL names.
struct Expansion {
    std::string title;                // "macro NAME" or "REPT"
    int line = 0;                     // line of the body being assembled
    std::vector<std::string> locals;  // names LOCAL made for this copy
};

// Everything the assembler keeps between functions lives here, so a test can
// start any part from fresh state with reset_state().
struct State {
    // Pass control.
    int assembler_step = 0;      // 1 first pass, 2 final-pass run
    int change = 0;              // a label moved during this final-pass run
    int change_number = 0;       // final-pass runs that ended with change set
    int errors = 0;
    int warnings = 0;
    // ERROR directives met in this final-pass run; counted only if the run is
    // kept, since a condition on a label that still moves may not hold.
    std::vector<std::string> deferred_errors;
    int bytes = 0;               // bytes written during this final-pass run
    std::FILE* output = nullptr;
    std::FILE* listing = nullptr;

    // Command line.
    std::string input_filename;
    std::string output_filename;
    std::string listing_filename;
    std::string symbol_filename;
    bool has_output = false;
    bool has_listing = false;
    bool has_symbols = false;
    int default_start_address = 0;

    // The current line and the reading position in it.
    std::string line;
    std::string raw_line;        // the same line before upper-casing, for file names
    bool whole_line = true;      // not a piece of a line longer than the reading limit
    int line_number = 0;
    const char* p = nullptr;
    const char* prev_p = nullptr;
    std::string part;

    // Addresses and the byte capture for the listing.
    int32_t address = 0;
    int32_t start_address = 0;
    int first_time = 1;
    int32_t line_address = 0;
    uint8_t generated[8] = {};
    int g = 0;

    // Expressions.
    int undefined = 0;
    std::string undefined_name;
    std::string expr_name;

    // Values collected by one instruction-row match.
    int instruction_register = 0;
    int instruction_register_2 = 0;
    int32_t instruction_value = 0;
    int32_t instruction_offset = 0;
    int matched_row = -1;        // table row (0-based) of the last instruction assembled

    // Labels.
    std::unordered_map<std::string, int32_t> labels;
    Label* last_label = nullptr;
    std::string global_label;
    std::string name;            // full name of the current label field

    // Source files. Each is read once per run (a pipe as the input file can
    // be read only once); the names of every file read are kept for the
    // check that no output overwrites an input.
    std::unordered_map<std::string, std::string> source_texts;
    std::vector<std::string> included_files;  // in order of first reading
    std::vector<std::string> incbin_files;
    std::unordered_set<std::string> incbin_seen;
    int include_depth = 0;       // files open at once, the input file included
    bool include_unwinding = false;  // a limit hit: every included file stops, back to the input file
    std::uintmax_t included_bytes = 0;  // text of the INCLUDE files assembled in this pass, each at least min_include_charge
    std::vector<std::string> include_dirs;  // -I, searched after the including file's directory
    bool end_reached = false;    // END: the rest of the current file is not read

    // Macros and repetitions, defined and counted afresh in every pass.
    std::unordered_map<std::string, Macro> macros;
    std::vector<Expansion> expansions;
    int local_counter = 0;       // makes LOCAL names unique per copy
    int64_t expanded_lines = 0;
    bool expansion_overflow = false;
};

extern State zv;

// Deepest chain of INCLUDE files (the input file counts as one).
constexpr int max_include_depth = 64;

// Text that INCLUDE may bring into one pass, each file counted every time it
// is included: far more than the data of any cartridge written as DB lines,
// and reached in a second by files that include each other in a diamond,
// whose text doubles with each level.
constexpr std::uintmax_t max_included_bytes = 32u << 20;

// What one INCLUDE costs at least against that budget: an empty or tiny file
// included millions of times (by REPT) would otherwise cost nothing.
constexpr std::uintmax_t min_include_charge = 128;

// Deepest chain of macro and REPT expansions inside one another.
constexpr int max_expansion_depth = 64;

// Largest TIMES, REPT and DS count and ALIGN value: far beyond any cartridge image, and
// small enough that a stray value cannot keep a pass running for hours.
constexpr int32_t max_repeat = 1 << 24;

void reset_state();

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// "Error: text at line N\n" (or Warning) for the current line.
std::string diagnostic_text(int flag, const std::string& text);
void message(int flag, const std::string& text);
void check_end(const char* p);
void separate();
const char* avoid_spaces(const char* p);
bool islabel(int c);
bool isspace_char(int c);
bool is_letter(int c);
// ASCII upper case; other bytes unchanged.
int upper(int c);
// Value of a hexadecimal digit, or -1.
int hex_digit(int c);
void emit_byte(int value);

} // namespace zorvex
