// Data and memory statements: DIM, CONST, DATA, READ, RESTORE, POKE, OUT, CALL, ASM.
#include "brelvik.h"
#include "expression.h"

#include <cstdio>

namespace {

std::string hex_byte(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%02x", value & 0xff);
    return text;
}

std::string hex_word(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%04x", value & 0xffff);
    return text;
}

// DATA VARPTR name(index) or VARPTR name: one word holding an address.
void data_varptr()
{
    if (!lex_check(LEX_NAME, "missing variable name for VARPTR"))
        return;
    std::string name = brv.name;
    if (lex_sneak_peek() == '(') {
        // The element's address as assembler text: the index must be a constant.
        LabelRecord* record = indexed_record(name, INDEX_ADDRESS);
        get_lex();
        lex_expect(LEX_LPAREN, "missing left parenthesis in array access");
        int index = 0;
        if (!constant_expression(&index))
            emit_error("not a constant expression in array access");
        lex_expect(LEX_RPAREN, "missing right parenthesis in array access");
        int offset = is_16_bit_name(name) ? index * 2 : index;
        output_write("\tDW " + symbol_label(record) + "+" + std::to_string(offset) + "\n");
        return;
    }
    if (constant_search(name) != nullptr) {
        emit_error("constants doesn't have address for VARPTR");
        get_lex();
        return;
    }
    variable_find_or_add(name);
    get_lex();
    output_write("\tDW brv_" + name + "\n");
}

// The bytes of a string as "\tDB " lines of at most eight.
void write_bytes(const std::string& bytes)
{
    for (std::size_t start = 0; start < bytes.size(); start += 8) {
        std::string text = "\tDB ";
        for (std::size_t i = start; i < bytes.size() && i < start + 8; i++) {
            if (i != start)
                text += ',';
            text += hex_byte(static_cast<unsigned char>(bytes[i]));
        }
        header_guard_bytes(bytes.substr(start, 8));
        output_write(text + "\n");
    }
}

// The current string token's bytes.
std::string string_bytes()
{
    return brv.name.substr(0, static_cast<std::size_t>(brv.name_size));
}

}  // namespace

bool constant_expression(int* value)
{
    int type = TYPE_8;
    Node* tree = evaluate_level_0(&type);
    bool constant = tree != nullptr && node_is_constant(tree);
    *value = constant ? tree->value : 0;
    node_delete(tree);
    return constant;
}

// Writes the current string's bytes as DB lines (also used by PRINT).
void write_string_data()
{
    write_bytes(string_bytes());
}

bool compile_dim()
{
    for (;;) {
        get_lex();
        if (!lex_check(LEX_NAME, "missing name in DIM"))
            return false;
        std::string name = brv.name;
        get_lex();
        int count = 10;     // the automatic size, kept when the count is missing
        if (lex_expect(LEX_LPAREN, "missing left parenthesis in DIM")) {
            if (!constant_expression(&count)) {
                emit_error("not a constant expression in DIM");
                return false;
            }
            lex_expect(LEX_RPAREN, "missing right parenthesis in DIM");
        }
        if (array_search(name) != nullptr)
            emit_error("array already defined");
        else
            array_add(name)->length = count;
        if (brv.lex != LEX_COMMA)
            return false;
    }
}

bool compile_const()
{
    get_lex();
    if (!lex_check(LEX_NAME, "name required for constant assignment"))
        return true;
    ConstantRecord* record = constant_search(brv.name);
    if (record != nullptr)
        emit_error("constant redefined");
    else
        record = constant_add(brv.name);
    get_lex();
    if (!lex_expect(LEX_EQUAL, "required '=' for constant assignment"))
        return false;
    int value = 0;
    if (!constant_expression(&value)) {
        emit_error("not a constant expression in CONST");
        return false;
    }
    record->value = value;
    // Only a name with # reads as 16 bits.
    if (!is_16_bit_name(record->name) && !fits_8_bits(value))
        emit_warning("constant '" + record->name + "' has no # and reads as " + std::to_string(value & 255)
                     + ", not " + std::to_string(value & 65535));
    return false;
}

bool compile_data()
{
    get_lex();
    bool bytes = lex_is_name("BYTE");
    if (bytes)
        get_lex();
    for (;;) {
        if (bytes && brv.lex == LEX_STRING) {
            write_string_data();
            get_lex();
        } else if (!bytes && lex_is_name("VARPTR")) {
            get_lex();
            data_varptr();
        } else {
            int value = 0;
            if (!constant_expression(&value))
                emit_error("not a constant expression in CONST");
            else if (bytes)
                warn_8_bits(value);
            std::string known(1, static_cast<char>(value & 255));
            if (!bytes)
                known += static_cast<char>((value >> 8) & 255);
            header_guard_bytes(known);
            output_write(bytes ? "\tDB " + hex_byte(value) + "\n" : "\tDW " + hex_word(value) + "\n");
        }
        if (brv.lex != LEX_COMMA)
            return false;
        get_lex();
    }
}

bool compile_read()
{
    get_lex();
    int mode = 1;
    if (lex_is_name("BYTE")) {
        get_lex();
        mode = 2;
    }
    for (;;) {
        if (compile_assignment(mode))
            return true;
        if (brv.lex != LEX_COMMA)
            return false;
        get_lex();
    }
}

bool compile_restore()
{
    get_lex();
    if (!lex_check(LEX_NAME, "bad syntax for RESTORE"))
        return false;
    label_use(brv.name);
    z80_2op("LD", "HL", "brv_" + brv.name);
    z80_2op("LD", "(read_pointer)", "HL");
    get_lex();
    return false;
}

void place_and_value(int place_type, const char* message)
{
    get_lex();
    evaluate_expression(1, place_type, 0);
    const char* kept = place_type == TYPE_16 ? "HL" : "BC";
    if (place_type == TYPE_8)
        z80_2op("LD", "C", "A");
    z80_1op("PUSH", kept);
    lex_expect_comma(message);
    evaluate_expression(1, TYPE_8, 0);
    z80_1op("POP", kept);
}

bool compile_poke()
{
    place_and_value(TYPE_16, "missing comma in POKE");
    z80_2op("LD", "(HL)", "A");
    return false;
}

bool compile_out()
{
    place_and_value(TYPE_8, "missing comma in OUT");
    z80_2op("OUT", "(C)", "A");
    return false;
}

bool compile_call()
{
    get_lex();
    Node* tree = process_usr(1);
    node_generate(tree, 0);
    node_delete(tree);
    return false;
}

namespace {

// Source text of a pushed-back token, for ASM text that comes from a macro.
std::string token_text(const Token& token)
{
    switch (token.kind) {
    case LEX_NAME: return token.text;
    case LEX_NUMBER: return std::to_string(token.value);
    case LEX_STRING: return "\"" + token.text + "\"";
    case LEX_EQUAL: return "=";
    case LEX_NOT_EQUAL: return "<>";
    case LEX_LESS: return "<";
    case LEX_LESS_EQUAL: return "<=";
    case LEX_GREATER: return ">";
    case LEX_GREATER_EQUAL: return ">=";
    case LEX_PLUS: return "+";
    case LEX_MINUS: return "-";
    case LEX_MUL: return "*";
    case LEX_DIV: return "/";
    case LEX_MOD: return "%";
    case LEX_LPAREN: return "(";
    case LEX_RPAREN: return ")";
    case LEX_COLON: return ":";
    case LEX_PERIOD: return ".";
    case LEX_COMMA: return ",";
    default: return "";
    }
}

bool is_word(int kind) { return kind == LEX_NAME || kind == LEX_NUMBER || kind == LEX_STRING; }

// ASM used inside a DEF FN text: its words wait on the token stack, not in the
// source line. They are written back as text (names upper-cased, numbers in
// decimal) and taken off the stack, so none of them leaks into a later line.
std::string asm_text_from_tokens()
{
    std::vector<Token> tokens;
    for (auto i = brv.accumulated.size(); i-- > 0;)
        if (brv.accumulated[i].kind != LEX_END)
            tokens.push_back(brv.accumulated[i]);
    // The bottom entry is the last token scanned from the line: a character of
    // its own kind (such as ';') is the one just before the reading position.
    Token& last = brv.accumulated.front();
    if (last.kind == LEX_OTHER && brv.line_pos > 0 && !tokens.empty()) {
        tokens.back().kind = LEX_NAME;
        tokens.back().text = brv.line.substr(static_cast<std::size_t>(brv.line_pos - 1), 1);
    }
    while (!brv.accumulated.empty())
        accumulated_pop();
    bool label = tokens.size() >= 2 && tokens[0].kind == LEX_NAME && tokens[1].kind == LEX_COLON;
    std::string text = label ? "" : " ";
    for (std::size_t i = 0; i < tokens.size(); i++) {
        int kind = tokens[i].kind;
        int before = i > 0 ? tokens[i - 1].kind : LEX_END;
        bool tight = i == 0 || kind == LEX_COMMA || kind == LEX_RPAREN || kind == LEX_COLON
                     || before == LEX_LPAREN || (!is_word(kind) && !is_word(before)) || before == LEX_COMMA;
        if (!tight)
            text += ' ';
        text += token_text(tokens[i]);
    }
    return text;
}

}  // namespace

namespace {

// ASM text whose label field is brv_NAME defines the BASIC label NAME (the
// assembler compares names without regard to case).
void define_asm_label(const std::string& text)
{
    std::string word = asm_first_word(text);
    if (word.size() < 6 || word.back() != ':')
        return;
    std::string name;
    for (char c : word.substr(0, word.size() - 1))
        name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (name.compare(0, 4, "BRV_") != 0)
        return;
    label_define(label_find_or_add(name.substr(4)));
}

}  // namespace

bool compile_asm()
{
    std::string pending = brv.accumulated.empty() ? "" : asm_text_from_tokens();
    const std::string& line = brv.line;
    int size = brv.line_size;
    auto blank = [&](int pos) {
        char c = line[static_cast<std::size_t>(pos)];
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
    };
    int start = brv.line_pos;
    int word = start;
    while (word < size && blank(word))
        word++;
    int end = word;
    while (end < size && !blank(end))
        end++;
    if (end > word && line[static_cast<std::size_t>(end - 1)] == ':')
        start = word;
    std::string rest = line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(size - start));
    if (!pending.empty())   // the source text after the macro's use follows its words
        rest = pending + (word < size ? line.substr(static_cast<std::size_t>(brv.line_pos)) : "");
    output_asm_text(rest + "\n");
    runtime_names_in_text(rest);
    define_asm_label(rest);
    brv.line_pos = size;
    brv.lex = LEX_END;
    // The text may change any register.
    brv.z80_a_content.clear();
    brv.z80_hl_content.clear();
    return false;
}
