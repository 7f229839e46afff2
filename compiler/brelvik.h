// brelvik: the compiler's process-wide state and the declarations every file shares.
//
// All state lives in the one struct `Compiler` with the single instance `brv`;
// compiler_reset() puts it back to its starting values, so a test can drive one
// piece alone on fresh state.
#pragma once

#include <array>
#include <cstddef>

#include "file_checks.h"
#include <deque>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- token kinds
enum {
    LEX_END = 0,        // end of line, also a comment
    LEX_NAME = 1,       // name or keyword, upper-cased
    LEX_STRING = 2,     // string literal (bytes in name, count in name_size)
    LEX_LABEL = 3,      // name directly followed by ':' as first token of a line
    LEX_NUMBER = 4,     // numeric literal; name is "1" when it carries the 8-bit marker
    LEX_EQUAL = 6,
    LEX_NOT_EQUAL = 7,
    LEX_LESS = 8,
    LEX_LESS_EQUAL = 9,
    LEX_GREATER = 10,
    LEX_GREATER_EQUAL = 11,
    LEX_PLUS = 12,
    LEX_MINUS = 13,
    LEX_MUL = 14,
    LEX_DIV = 15,
    LEX_MOD = 16,
    LEX_LPAREN = 17,
    LEX_RPAREN = 18,
    LEX_COLON = 19,
    LEX_PERIOD = 20,
    LEX_COMMA = 21,
    LEX_OTHER = 22,     // any other character; in DEF FN text an argument reference
};

// Expression types: an 8-bit value lives in A, a 16-bit one in HL.
constexpr int TYPE_8 = 0;
constexpr int TYPE_16 = 1;

// Flags of a label record.
constexpr int LABEL_TYPE_MASK = 0x03;
constexpr int LABEL_DEFINED = 0x20;
constexpr int LABEL_VARIABLE = 0x200;
constexpr int LABEL_READ = 0x800;
constexpr int LABEL_ASSIGNED = 0x1000;
constexpr int LABEL_ARRAY = 0x2000;     // every array record, whatever its length
constexpr int LABEL_PLAYED = 0x4000;    // named by PLAY: its bank is written at the end
constexpr int LABEL_CLASHED = 0x8000;   // a line label refused for a variable's name: not undefined too

// Kinds of open blocks.
enum { LOOP_FOR = 0, LOOP_WHILE = 1, LOOP_IF = 2, LOOP_DO_TOP = 3, LOOP_DO_BOTTOM = 4 };

constexpr int HASH_SIZE = 1103;         // buckets of every symbol table
constexpr int LINE_READ_LIMIT = 1022;   // characters taken per read of a source line
constexpr int NAME_LIMIT = 1023;        // characters kept of a name or string
// DEF FN uses can double a line at every level (FN D(X) = X + X, D(D(D(...))));
// beyond these a use fails. Each expansion nests the expression parser, and
// the tokens become one expression tree that code generation walks recursively.
constexpr int EXPANSION_LIMIT = 1000;             // expansions in one source line
constexpr int EXPANSION_TOKEN_LIMIT = 10000;      // tokens they push in one source line
constexpr int INCLUDE_DEPTH_LIMIT = 64; // nested INCLUDE files
// Parsing and code generation recurse once per level of an expression; with
// the expansion budget above these bound the recursion within a 1 MB stack.
constexpr int EXPRESSION_NESTING_LIMIT = 100;   // expressions in parentheses, arguments, indices
constexpr int EXPANSION_NESTING_LIMIT = 600;    // DEF FN uses whose text continues an expression
constexpr int EXPRESSION_DEPTH_LIMIT = 1024;    // levels of one expression tree
constexpr int STATEMENT_NESTING_LIMIT = 1000;   // one-line IFs and DEF FN statements inside each other
// Files that include each other twice double the work at every level: the
// INCLUDE files read in one run are bounded in number and in total size.
constexpr int INCLUDE_FILE_LIMIT = 10000;
constexpr long long INCLUDE_TEXT_LIMIT = 64LL << 20;

// ---------------------------------------------------------------- records
struct MacroRecord;
struct Node;    // expression tree record (expression.h)

// One pushed-back token. `origin` is the macro whose replacement text produced
// it (null otherwise); the macro stays marked as expanding while such tokens
// are pending, see accumulated_push().
struct Token {
    int kind = LEX_END;
    int value = 0;
    std::string text;   // may hold zero bytes; its size is the string length
    MacroRecord* origin = nullptr;
};

// A line of a source file, and the lines read before it in all files, for
// telling which came first. Line 0: no place.
struct SourcePlace {
    int line = 0;
    std::string file;
    long order = 0;
};

// Label, array and function records share one layout.
struct LabelRecord {
    LabelRecord* next = nullptr;
    int flags = 0;
    int length = 0;     // arrays: number of elements; 0 otherwise
    int bank = 0;       // line labels: bank_current where defined
    std::string name;
    SourcePlace used;   // labels: first line that jumps to, reads or points at it
};
using ArrayRecord = LabelRecord;
using FunctionRecord = LabelRecord;

struct ConstantRecord {
    ConstantRecord* next = nullptr;
    int value = 0;
    std::string name;
};

struct MacroRecord {
    MacroRecord* next = nullptr;
    int parameters = 0;
    int recursion = 0;      // set while the macro is being expanded
    int pending = 0;        // tokens of its replacement text not yet consumed
    std::vector<Token> replacement;
    std::string name;
};

// A chained hash table: bucket heads plus the owning store of its records.
// The chains give the storage order; `index` finds a name without walking a
// chain, which grows with the program (100,000 labels make chains of ~90).
template <class Record>
struct HashTable {
    std::array<Record*, HASH_SIZE> buckets{};
    std::deque<Record> records;
    std::unordered_map<std::string, Record*> index;   // newest record of each name
};

// A use in a switched bank of a label that must be in the window right then.
struct BankUse {
    LabelRecord* label;
    int bank;           // bank_current at the use
    SourcePlace place;
};

// One open block (IF, FOR, WHILE, DO); `loops` keeps the innermost last.
struct LoopRecord {
    int kind = LOOP_FOR;
    Node* step = nullptr;       // FOR: next value of the loop variable
    Node* compare = nullptr;    // FOR: exit comparison
    int label_top = 0;
    int label_exit = 0;
    bool exit_used = false;     // IF, DO: label_exit must be written
    std::string var;            // FOR: the loop variable's name
    SourcePlace opened;         // where the block was opened
};

// A source file being read, held in memory.
struct SourceFile {
    std::string data;
    std::size_t pos = 0;
};

// ---------------------------------------------------------------- state
struct Compiler {
    // Driver and final file.
    int machine = 0;            // 0 ColecoVision, 1 SG-1000, 2 MSX, 3 ColecoVision + SGM
    int err_code = 0;
    std::string current_file;   // file being read, named by every message
    bool debug = false;         // -g: file table, line and bank-end markers
    unsigned runtime_groups = 0; // bit per RuntimeGroup the program uses
    int bank_switching = 0;
    int bank_rom_size = 0;      // KB
    int bank_current = 0;
    std::vector<bool> banks_written;    // BANK ROM: per physical bank, code placed in it
    std::vector<BankUse> bank_uses;     // jumps and DEFINE sources in switched banks
    LabelRecord* inside_proc = nullptr;
    SourcePlace proc_place;     // where the open PROCEDURE began (line 0: none open)
    LabelRecord* frame_drive = nullptr;
    SourcePlace frame_place;    // the ON FRAME GOSUB that named it
    int header_guard_count = 0; // MSX: guards written so far
    bool header_guard_open = false;     // the last guard's block still needs its end label
    std::size_t header_guard_start = 0; // where in the output the open block's start label is
    int header_guard_marks = 0;         // labels of known bytes written in the open block
    std::string header_guard_pairs;     // conditions of "AB" at $8000 in the open block, or-ed
    std::string header_guard_tail;      // the address after a known line that ended in "A"
    std::string output;         // generated code, copied into the final file at the end
    std::string temp;           // scratch text for building operands

    // Line loop.
    SourceFile* input = nullptr;
    std::string line;           // current line without its line end
    int line_size = 0;
    int line_pos = 0;
    int line_start = 0;
    int current_line = 0;
    long lines_read = 0;        // in all files, for telling which came first
    std::string global_label;
    std::string path;
    int include_depth = 0;      // INCLUDE files open inside the main source
    int include_overflow = 0;   // nesting limit hit: included files are abandoned
    int include_exhausted = 0;  // run limit hit: no more INCLUDE is read
    int include_files = 0;      // INCLUDE files read so far
    long long include_bytes = 0;
    std::vector<std::string> files_read;    // every source file, in reading order (file numbers from 1)
    int file_number = 0;        // of the file being read
    bool bank_started = false;  // a BANK n was compiled: line markers name the bank
    bool asm_locals_open = false;   // ASM text used a local label since the last label field
    bool asm_include = false;   // an ASM line includes a file, which may define brv_ labels
    bool line_marker_pending = false;   // -g: this line's marker waits for its label

    // Current token.
    int lex = LEX_END;
    std::string name;
    int value = 0;
    int name_size = 0;
    std::vector<Token> accumulated;     // pushed-back tokens, top last
    MacroRecord* lex_origin = nullptr;  // macro that produced the current token
    int expression_nesting = 0;         // expressions being parsed inside each other
    int expansion_nesting = 0;          // DEF FN texts being parsed inside each other
    int statement_nesting = 0;          // statement compilers running inside each other
    bool line_abandoned = false;        // the rest of the line is skipped, its messages too
    long comma_missing_line = -1;       // lines_read when an argument's comma was last found missing
    int line_expansions = 0;            // DEF FN expansions in the current line
    long line_expansion_tokens = 0;     // tokens they pushed

    // Symbol tables.
    HashTable<LabelRecord> label_hash;
    HashTable<ArrayRecord> array_hash;
    HashTable<ConstantRecord> constant_hash;
    HashTable<FunctionRecord> function_hash;
    HashTable<MacroRecord> macro_hash;

    // Output writer: operand texts A and HL are known to hold ("" unknown).
    std::string z80_a_content;
    std::string z80_hl_content;

    // Statements and blocks.
    int next_local = 1;
    std::string assigned;
    int assigned_constant = -1;     // the value it got, when a constant (-1 otherwise)
    std::vector<LoopRecord> loops;
    std::vector<LabelRecord*> used_labels;  // labels in the order of their first use

    // --- expression state ---
    bool condition_jumped = false;  // the root of a condition jumped to its false label itself

    // --- statement state ---
    std::array<unsigned char, 32> bitmap{};     // BITMAP rows waiting for a full group
    int bitmap_byte = 0;
    int bitmap_width = 0;                       // characters of the first row of the open group
    SourcePlace bitmap_place;                   // where the open group began
    std::array<int, 4> previous{};              // MUSIC letter bits remembered per channel
    // The macro whose replacement text held the use that started each macro's
    // latest expansion: the chain of expansions a token came from.
    struct MacroParent {
        MacroRecord* macro;
        MacroRecord* parent;
    };
    std::vector<MacroParent> macro_parents;
};

extern Compiler brv;

// Back to the starting state (frees every record and tree).
void compiler_reset();

// ---------------------------------------------------------------- driver
// The whole program: command line, compilation, final file. Returns the exit status.
int brelvik_main(int argc, char** argv);

// ---------------------------------------------------------------- runtime files
// Where a runtime file is looked for, in order: "" (the current directory),
// then share/brelvik/runtime beside an installed program, the source tree's
// runtime/ for a build directory inside it, and runtime/ beside the program.
std::vector<std::string> runtime_places(const std::string& program_dir);
std::string runtime_path(const std::string& place, const std::string& name);

// ---------------------------------------------------------------- line loop
void compile_basic();                       // reads brv.input to its end
// Reads a whole source file (at most files::max_input_bytes); with
// `regular_only` anything but a regular file is refused unopened.
files::ReadResult read_source_file(const std::string& file_name, SourceFile& file, bool regular_only);
// Next line of at most LINE_READ_LIMIT characters, its line end included.
bool read_source_line(SourceFile& file, std::string& text);
void emit_error(std::string_view message);
void emit_warning(std::string_view message);
// The line being read.
SourcePlace source_here();
// An error at an earlier line of some file, reported as if it were being read.
void emit_error_at(std::string_view message, const SourcePlace& place);
void emit_warning_at(std::string_view message, const SourcePlace& place);
// Reports `message` and skips the rest of the line: what follows in it, and
// every message it would give, would only stem from the cut.
void abandon_line(std::string_view message);

// ---------------------------------------------------------------- lexer
void get_lex();
int lex_sneak_peek();
int lex_skip_spaces();
// Pushes one token (text copied). A token with an origin counts as pending for
// that macro until it stops being the current token (get_lex, accumulated_pop);
// when its last pending token goes, the macro's recursion mark is cleared.
// Re-pushing a token keeps its mark alive when given its origin (brv.lex_origin
// for the current token).
void accumulated_push(int kind, int value, const std::string& text, MacroRecord* origin = nullptr);
// Drops every pushed-back token: what a failed line left must not reach the next one.
void accumulated_clear();
// Pops the top of the stack into the current token, exactly as get_lex does.
void accumulated_pop();
// Starts lexing `text` as the current line (line_start set, first token read).
void lex_start_line(const std::string& text);
// True when the current token is the name `keyword`.
bool lex_is_name(const char* keyword);
// True when the current token is of `kind`; otherwise reports `message`. Reads nothing.
bool lex_check(int kind, const std::string& message);
// Reads past a current token of `kind`; otherwise reports `message` and leaves
// the token for what follows. True when the token was there.
bool lex_expect(int kind, const std::string& message);
// The same for the keyword `keyword`.
bool lex_expect_name(const char* keyword, const std::string& message);
// The comma before a statement's next argument. Where the statement ends
// instead, the arguments left would each give a message of their own: the
// message is given once and the rest of the line is abandoned. Between two
// arguments it is reported once per line and read as if it were there.
bool lex_expect_comma(const std::string& message);

// ---------------------------------------------------------------- symbol tables
int label_hash_value(const std::string& name);
LabelRecord* label_search(const std::string& name);
LabelRecord* label_add(const std::string& name);
ArrayRecord* array_search(const std::string& name);
ArrayRecord* array_add(const std::string& name);
FunctionRecord* function_search(const std::string& name);
FunctionRecord* function_add(const std::string& name);
ConstantRecord* constant_search(const std::string& name);
ConstantRecord* constant_add(const std::string& name);
MacroRecord* macro_search(const std::string& name);
MacroRecord* macro_add(const std::string& name);
// The label record of a jump target: found, or added when absent.
LabelRecord* label_find_or_add(const std::string& name);
// The same for a use of a label (jumped to, called, read or pointed at): the
// first use is remembered, so that a label no line defines is reported there.
LabelRecord* label_use(const std::string& name);
// A label defined here, by a line label or by brv_NAME in ASM text, in the
// current bank; reported when it is defined twice or is a variable's name
// (whose storage line defines brv_NAME already): false for such a clash,
// whose brv_NAME must not be written.
bool label_define(LabelRecord* label);
// After the last line: every label used but never defined is an error at its
// first use; a warning when an ASM line includes a file, which may define it.
void report_undefined_labels();
// A name beginning with '#' holds 16 bits, every other name 8.
bool is_16_bit_name(const std::string& name);
// The variable record of `name`: found, or added (type bits by the name) when
// absent or when the name is taken by something that is not a variable, which
// is reported.
LabelRecord* variable_find_or_add(const std::string& name);

// ---------------------------------------------------------------- runtime groups
// The groups of runtime routines; each has its flag in the final file, and the
// runtime assembles a group only when its flag is 1.
enum RuntimeGroup {
    RUNTIME_MUSIC,          // BRELVIK_MUSIC_PLAYER
    RUNTIME_COMPRESSION,    // BRELVIK_COMPRESSION
    RUNTIME_TEXT,
    RUNTIME_NUMBERS,
    RUNTIME_VRAM,
    RUNTIME_MODES,
    RUNTIME_DEFINE,
    RUNTIME_BLOCKS,
    RUNTIME_SPRITES,
    RUNTIME_CONTROLLERS,
    RUNTIME_SOUND,
    RUNTIME_MULTIPLY,
    RUNTIME_DIVIDE,
    RUNTIME_ABS_SGN,
    RUNTIME_RANDOM,
    RUNTIME_GROUP_COUNT
};
void runtime_group_use(RuntimeGroup group);
bool runtime_group_used(RuntimeGroup group);
// An operand of generated code: a runtime name there marks its group.
void runtime_name_used(std::string_view operand);
// ASM text: every runtime name in it marks its group. The word INCLUDE (in
// any case) brings in a file the compiler does not read: it marks them all,
// and sets asm_include, as that file may define labels too.
void runtime_names_in_text(std::string_view text);
// The flag lines of the final file, one per group.
void write_runtime_equates(std::string& out);

// ---------------------------------------------------------------- output writer
// Operands are views: a literal passed in builds no string, which keeps the
// frames of the recursive code generators small.
void z80_label(std::string_view label);
void z80_noop(std::string_view mnemonic);
void z80_1op(std::string_view mnemonic, std::string_view operand);
void z80_2op(std::string_view mnemonic, std::string_view operand1, std::string_view operand2);
void z80_empty();
// Raw text into the output (data lines); no register tracking.
void output_write(const std::string& text);
// ASM text: written raw, and its label field and local labels noted, since
// zorvex scopes a local label (.name) by the last label field.
void output_asm_text(const std::string& text);
// The first word of ASM text, where its label field is: up to a blank or ';'
// ("" for blank text).
std::string asm_first_word(const std::string& text);

// ---------------------------------------------------------------- MSX header guard
// Before the statements of a line: a guard when the line starts with code.
void header_guard_line();
// After the last line: the end of the last guarded block.
void header_guard_finish();
// Before a DB or DW line of bytes known here: their place is marked when they
// could hold "AB" at $8000, so the block can be padded.
void header_guard_bytes(const std::string& bytes);

// ---------------------------------------------------------------- statements
// Internal labels: a new number each call, and its text "qz<n>".
int new_local();
std::string local_label(int number);

// Compiles the statements starting at the current token (one_line: branch of a one-line IF).
void compile_statement(int one_line);
// mode 0: "= expression"; 1: next DATA word (READ); 2: next DATA byte (READ BYTE).
// True when an error ends the statement compiler for the line.
bool compile_assignment(int mode);

// How the statement loop goes on after a jump or block statement.
enum {
    FLOW_NEXT = 0,      // a ':' may start the next statement
    FLOW_RETURN = 1,    // the statement compiler returns at once
    FLOW_AGAIN = 2,     // the next statement follows without ':' (after ELSE, ELSEIF)
};
int compile_goto(int one_line);
int compile_gosub(int one_line);
int compile_return(int one_line);
int compile_rem(int one_line);
int compile_on(int one_line);
int compile_if(int one_line);
int compile_elseif(int one_line);
int compile_else(int one_line);
int compile_end(int one_line);
int compile_for(int one_line);
int compile_next(int one_line);
int compile_while(int one_line);
int compile_wend(int one_line);
int compile_do(int one_line);
int compile_loop(int one_line);
int compile_exit(int one_line);
// Reports every block (and PROCEDURE) still open at the end of the source, at
// the line that opened it, and frees their records.
void report_open_blocks();
// Frees the records of open blocks without a message.
void release_open_blocks();
// Opens a block at the current line.
void push_block(LoopRecord block);
// The same for a block made of its kind and labels only (kept out of the
// frames of statements that recurse, such as a one-line IF).
void open_block(int kind, int label_top, int label_exit);

// Statement entry points of the data, video, sound, bank and DEF FN statements.
// Each is called with its keyword as the current token and leaves the first
// token it did not use as current. A true result ends the statement compiler
// for the line (the rest of it is left for the line loop).
bool compile_poke();
bool compile_restore();
bool compile_read();
bool compile_data();
bool compile_out();
bool compile_const();
bool compile_dim();
bool compile_call();
bool compile_asm();
bool compile_vpoke();
bool compile_cls();
bool compile_wait();
bool compile_print();
bool compile_define();
bool compile_sprite();
bool compile_bitmap();
// After the last line: a BITMAP group left without all its rows is a warning at its first row.
void report_open_bitmap();
bool compile_border();
bool compile_mode();
bool compile_screen();
bool compile_play();
bool compile_music();
bool compile_sound();
bool compile_bank();
bool compile_def();
// Expands the macro named by the current token; 0 on success, 1 on failure.
int replace_macro();
// Closes the bank being written (fill and identifying byte).
void bank_finish();
// After the last line: $FF fills of every ROM bank no BANK n wrote, so the
// image has the size BANK ROM declared.
std::string bank_unused_fills();
// Physical bank of the fixed bank: the first 16 KB, or the last on ColecoVision.
int fixed_bank();
// What BANK SELECT n hands the mapper: the masked bank number on SG-1000 and
// MSX, the low byte of the selector address on the ColecoVision targets.
int bank_select_value(int bank);
// With bank switching, after the last bank: the bank of each PLAYed label.
void write_music_banks();
// A label that this statement jumps to or copies from right here (GOTO,
// GOSUB, ON, DEFINE, SCREEN), used as label_use does; in a switched bank it
// must be in the same bank or the fixed one.
LabelRecord* label_needed_here(const std::string& name);
// After the last line: each such use of a label in another switched bank,
// which is never in the window while this code runs, is an error there; an
// ON FRAME GOSUB procedure in a switched bank is a warning.
void report_bank_uses();

// --- expression declarations ---

// --- statement declarations ---
// Parses one expression that must fold to a constant; false (value 0) when it does not.
bool constant_expression(int* value);
// Writes the bytes of the current string token as "\tDB " lines of up to eight.
void write_string_data();
// place, value (POKE, OUT, VPOKE), keyword current: the place (16-bit in HL, or
// 8-bit in C) is kept on the stack while the value is computed into A, then popped back.
void place_and_value(int place_type, const char* message);
