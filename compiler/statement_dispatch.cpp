// Statement compiler: finds the statements of a line and dispatches them by
// keyword; assignment; GOTO, GOSUB, RETURN, REM, ON ... GOTO/GOSUB and
// ON FRAME GOSUB.
#include "brelvik.h"
#include "expression.h"

#include <vector>

namespace {

// Handlers for statements that steer parsing: each gets one_line and returns its own FLOW_ code,
// which statement_loop acts on.
struct FlowStatement {
    const char* keyword;
    int (*compile)(int one_line);
};

const FlowStatement flow_statements[] = {
    {"GOTO", compile_goto},   {"GOSUB", compile_gosub}, {"RETURN", compile_return},
    {"ON", compile_on},       {"REM", compile_rem},     {"IF", compile_if},
    {"ELSEIF", compile_elseif}, {"ELSE", compile_else}, {"END", compile_end},
    {"FOR", compile_for},     {"NEXT", compile_next},   {"WHILE", compile_while},
    {"WEND", compile_wend},   {"DO", compile_do},       {"LOOP", compile_loop},
    {"EXIT", compile_exit},
};

// Handlers here return only true or false. dispatch turns true into FLOW_RETURN, which leaves the
// rest of the line uncompiled, and false into FLOW_NEXT, which lets a colon start another
// statement.
struct PlainStatement {
    const char* keyword;
    bool (*compile)();
};

const PlainStatement plain_statements[] = {
    {"POKE", compile_poke},     {"RESTORE", compile_restore}, {"READ", compile_read},
    {"DATA", compile_data},     {"OUT", compile_out},         {"CONST", compile_const},
    {"DIM", compile_dim},       {"CALL", compile_call},       {"ASM", compile_asm},
    {"VPOKE", compile_vpoke},   {"CLS", compile_cls},         {"WAIT", compile_wait},
    {"PRINT", compile_print},   {"DEFINE", compile_define},   {"SPRITE", compile_sprite},
    {"BITMAP", compile_bitmap}, {"BORDER", compile_border},   {"MODE", compile_mode},
    {"SCREEN", compile_screen}, {"PLAY", compile_play},       {"MUSIC", compile_music},
    {"SOUND", compile_sound},   {"BANK", compile_bank},       {"DEF", compile_def},
};

// Compiles the statement named by the current token.
int dispatch(int one_line)
{
    // Both keyword tables are searched before macros and assignment, so a name listed there can't
    // start an assignment: "DATA = 1" goes to compile_data.
    for (const FlowStatement& statement : flow_statements)
        if (brv.name == statement.keyword)
            return statement.compile(one_line);
    for (const PlainStatement& statement : plain_statements)
        if (brv.name == statement.keyword)
            return statement.compile() ? FLOW_RETURN : FLOW_NEXT;
    if (macro_search(brv.name) != nullptr) {
        if (replace_macro() != 0)
            return FLOW_NEXT;
        // The nested call compiles the replacement text and whatever follows it on the line, so
        // the caller's loop must stop here with FLOW_RETURN.
        compile_statement(one_line);
        return FLOW_RETURN;
    }
    return compile_assignment(0) ? FLOW_RETURN : FLOW_NEXT;
}

// The value of an assignment after its target; null after "required '='".
Node* assigned_value(int mode, int wanted)
{
    // Mode 0 parses "= expression", mode 1 takes a word from the READ data and any other mode a
    // byte. The result is converted to the width the target wants.
    int type;
    Node* tree;
    if (mode == 0) {
        if (!lex_expect(LEX_EQUAL, "required '=' for assignment"))
            return nullptr;
        tree = evaluate_level_0(&type);
    } else if (mode == 1) {
        tree = node_create(NODE_READ_16, 0, nullptr, nullptr);
        type = TYPE_16;
    } else {
        tree = node_create(NODE_READ_8, 0, nullptr, nullptr);
        type = TYPE_8;
    }
    return node_convert(tree, type, wanted);
}

bool compile_array_assignment(int mode)
{
    // The width has to be taken from the name now, because indexed_address moves on past it.
    int type = is_16_bit_name(brv.name) ? TYPE_16 : TYPE_8;
    Node* address = indexed_address(INDEX_STORE);
    Node* value = assigned_value(mode, type);
    if (value == nullptr) {
        // No store node has taken the address tree yet, so it is deleted here; later, deleting the
        // store is the only cleanup.
        node_delete(address);
        return true;
    }
    Node* store = node_create(type == TYPE_16 ? NODE_STORE_16 : NODE_STORE_8, 0, value, address);
    node_generate(store, 0);
    node_delete(store);
    return false;
}

}  // namespace

int new_local()
{
    return brv.next_local++;
}

std::string local_label(int number)
{
    return "qz" + std::to_string(number);
}

namespace {

// FLOW_RETURN ends the line, FLOW_AGAIN compiles the current token as a new statement without
// needing a colon, and FLOW_NEXT goes on only when a colon follows.
void statement_loop(int one_line)
{
    for (;;) {
        if (lex_check(LEX_NAME, "syntax error in statement")) {
            int flow = dispatch(one_line);
            if (flow == FLOW_RETURN)
                return;
            if (flow == FLOW_AGAIN)
                continue;
        }
        if (brv.lex != LEX_COLON)
            return;
        get_lex();
    }
}

}  // namespace

void compile_statement(int one_line)
{
    // A one-line IF and a DEF FN statement compile the rest of the line in a
    // nested call: the nesting bounds that recursion.
    if (brv.statement_nesting >= STATEMENT_NESTING_LIMIT) {
        // This leaves before the counter is raised, so every increment below still has its
        // matching decrement.
        abandon_line("statements nested too deeply in one line");
        return;
    }
    brv.statement_nesting++;
    statement_loop(one_line);
    brv.statement_nesting--;
}

// Returns true when no assignment could be compiled. READ calls it once for each target with mode
// 1 or 2, so both forms share the target handling.
bool compile_assignment(int mode)
{
    if (!lex_check(LEX_NAME, "name required for assignment"))
        return true;
    // Looking ahead for the parenthesis comes first, so an array name is not also added as a plain
    // variable.
    if (lex_sneak_peek() == '(')
        return compile_array_assignment(mode);
    brv.assigned = brv.name;
    LabelRecord* variable = variable_find_or_add(brv.name);
    variable->flags |= LABEL_ASSIGNED;
    int type = variable->flags & LABEL_TYPE_MASK;
    get_lex();
    Node* value = assigned_value(mode, type);
    if (value == nullptr)
        return true;
    // -1 marks a value that is not a compile-time constant.
    brv.assigned_constant = node_is_constant(value) ? value->value : -1;
    node_generate(value, 0);
    node_delete(value);
    // The generated code leaves a 16-bit value in HL and an 8-bit one in A.
    z80_2op("LD", "(brv_" + variable->name + ")", type == TYPE_16 ? "HL" : "A");
    return false;
}

int compile_rem(int)
{
    // Skipping to the end of the line keeps a colon inside the remark from starting a statement.
    brv.line_pos = brv.line_size;
    brv.lex = LEX_END;
    return FLOW_NEXT;
}

namespace {

int compile_jump(const char* mnemonic, const char* message)
{
    get_lex();
    if (!lex_check(LEX_NAME, message))
        return FLOW_NEXT;
    label_needed_here(brv.name);
    z80_1op(mnemonic, "brv_" + brv.name);
    get_lex();
    return FLOW_NEXT;
}

void compile_on_frame()
{
    get_lex();
    if (!lex_is_name("GOSUB"))
        emit_error("Bad syntax for ON FRAME GOSUB");
    get_lex();  // the word in GOSUB's place, whatever it is
    if (!lex_check(LEX_NAME, "Missing label for ON FRAME GOSUB"))
        return;
    // A second ON FRAME GOSUB is reported, yet its label and source place still replace the first
    // ones.
    if (brv.frame_drive != nullptr)
        emit_error("More than one ON FRAME GOSUB");
    brv.frame_drive = label_use(brv.name);
    brv.frame_place = source_here();
    get_lex();
}

}  // namespace

int compile_goto(int) { return compile_jump("JP", "bad syntax for GOTO"); }
int compile_gosub(int) { return compile_jump("CALL", "bad syntax for GOSUB"); }

int compile_return(int)
{
    get_lex();
    z80_noop("RET");
    return FLOW_NEXT;
}

// Compiles a jump through a table of label addresses. The selector counts from 0: with three
// labels, 2 is doubled to offset 4 and picks the third word, while 3 fails the range test and
// continues after the table.
int compile_on(int)
{
    get_lex();
    if (lex_is_name("FRAME")) {
        compile_on_frame();
        return FLOW_NEXT;
    }
    int type = evaluate_expression(0, 0, 0);
    // FAST drops the range test, so the program itself must keep the selector below the number of
    // entries.
    bool fast = false;
    if (lex_is_name("FAST")) {
        get_lex();
        fast = true;
    }
    bool gosub = false;
    if (lex_is_name("GOTO")) {
        get_lex();
    } else if (lex_is_name("GOSUB")) {
        get_lex();
        gosub = true;
    } else {
        emit_error("required GOTO or GOSUB after ON");
    }
    std::vector<LabelRecord*> entries;     // null: continue after the statement
    for (;;) {
        LabelRecord* entry = nullptr;
        if (brv.lex == LEX_NAME) {
            entry = label_needed_here(brv.name);
            get_lex();
        }
        if (entries.size() == 256) {
            emit_error("too many options for ON statement");
            // Overwriting the last slot keeps the table at 256 entries while the rest of the list
            // is still parsed.
            entries.back() = entry;
        } else {
            entries.push_back(entry);
        }
        if (brv.lex != LEX_COMMA)
            break;
        get_lex();
    }
    int table = new_local();
    int end = new_local();
    std::string count = std::to_string(entries.size());
    // An 8-bit selector cannot leave a 256-entry table, and CP cannot hold 256.
    bool range_test = !fast && !(type == TYPE_8 && entries.size() == 256);
    if (range_test) {
        if (type == TYPE_16) {
            // The Z80 has no 16-bit compare that keeps HL. AND A clears carry for SBC, and ADD
            // restores HL and sets carry again exactly when the subtraction borrowed. With count
            // 3, HL=2 gives $ffff and then 2 with carry, so the jump is not taken; HL=3 gives 0
            // and then 3 without carry, so it is.
            z80_2op("LD", "DE", count);
            z80_1op("AND", "A");
            z80_2op("SBC", "HL", "DE");
            z80_2op("ADD", "HL", "DE");
        } else {
            z80_1op("CP", count);
        }
        z80_2op("JP", "NC", local_label(end));
    }
    if (gosub) {
        // JP (HL) pushes nothing, so the address after the table is pushed by hand for the
        // routine's RET. This follows the range test, so a selector that is out of range leaves
        // the stack alone.
        z80_2op("LD", "DE", local_label(end));
        z80_1op("PUSH", "DE");
    }
    if (type == TYPE_8) {
        z80_2op("LD", "L", "A");
        z80_2op("LD", "H", "0");
    }
    // Each table entry is a two-byte word, hence the doubling.
    z80_2op("ADD", "HL", "HL");
    z80_2op("LD", "DE", local_label(table));
    z80_2op("ADD", "HL", "DE");
    // The low byte waits in A because HL is still needed as the pointer to the high byte.
    z80_2op("LD", "A", "(HL)");
    z80_1op("INC", "HL");
    z80_2op("LD", "H", "(HL)");
    z80_2op("LD", "L", "A");
    z80_1op("JP", "(HL)");
    // The table can sit right behind the jump, as execution never falls through JP (HL) into it.
    z80_label(local_label(table));
    for (LabelRecord* entry : entries)
        z80_1op("DW", entry != nullptr ? "brv_" + entry->name : local_label(end));
    z80_label(local_label(end));
    return FLOW_NEXT;
}
