// Expression parser: reads one expression from the token stream into a tree,
// choosing an 8-bit or a 16-bit type for every subexpression.
#include "brelvik.h"
#include "expression.h"

namespace {

Node *constant_8(int value)
{
    return node_create(NODE_CONST_8, value & 255, nullptr, nullptr);
}

Node *constant_16(int value)
{
    return node_create(NODE_CONST_16, value & 65535, nullptr, nullptr);
}

Node *leaf(int kind)
{
    return node_create(kind, 0, nullptr, nullptr);
}

Node *widen(Node *tree, int type)
{
    return node_convert(tree, type, TYPE_16);
}

Node *address_of(LabelRecord *record)
{
    Node *address = leaf(NODE_ADDRESS);
    address->symbol = record;
    return address;
}

// FUNC ( e ): the argument widened to 16 bits; both parentheses are taken
// whatever they are.
Node *function_argument(const char *function)
{
    get_lex();
    lex_check(LEX_LPAREN, std::string("missing left parenthesis in ") + function);
    get_lex();
    Node *argument = evaluate_as(TYPE_16);
    lex_check(LEX_RPAREN, std::string("missing right parenthesis in ") + function);
    get_lex();
    return argument;
}

// CONT, CONT1 and CONT2 with their optional .direction or .KEY.
Node *controller(int which)
{
    static const char *const messages[] = {"CONT syntax error", "CONT1 syntax error", "CONT2 syntax error"};
    static const struct {
        const char *direction;
        int mask;
    } masks[] = {
        {"UP", 1}, {"RIGHT", 2}, {"DOWN", 4}, {"LEFT", 8}, {"BUTTON", 64}, {"BUTTON2", 128},
    };
    auto joystick = [which]() {
        if (which == 0)
            return node_create(NODE_OR_8, 0, leaf(NODE_JOY1), leaf(NODE_JOY2));
        return leaf(which == 1 ? NODE_JOY1 : NODE_JOY2);
    };

    get_lex();
    if (brv.lex != LEX_PERIOD)
        return joystick();
    get_lex();
    if (!lex_check(LEX_NAME, messages[which]))
        return joystick();
    if (brv.name == "KEY") {
        get_lex();
        if (which == 0)
            return node_create(NODE_AND_8, 0, leaf(NODE_KEY1), leaf(NODE_KEY2));
        return leaf(which == 1 ? NODE_KEY1 : NODE_KEY2);
    }
    for (const auto &entry : masks) {
        if (brv.name == entry.direction) {
            get_lex();
            return node_create(NODE_AND_8, 0, joystick(), constant_8(entry.mask));
        }
    }
    // An unknown direction would silently read the whole byte: report it.
    emit_error(messages[which]);
    get_lex();
    return joystick();
}

Node *random_primary()
{
    get_lex();
    if (brv.lex != LEX_LPAREN)
        return leaf(NODE_RANDOM);
    get_lex();
    Node *limit = evaluate_as(TYPE_16);
    lex_check(LEX_RPAREN, "missing right parenthesis in RANDOM");
    get_lex();
    return node_create(NODE_MOD_16, 0, leaf(NODE_RANDOM), limit);
}

Node *music_primary()
{
    get_lex();
    if (lex_expect(LEX_PERIOD, "missing period in MUSIC"))
        lex_expect_name("PLAYING", "only allowed MUSIC.PLAYING");
    return leaf(NODE_MUSIC_PLAYING);
}

Node *varptr_primary()
{
    get_lex();
    if (!lex_check(LEX_NAME, "missing variable name for VARPTR"))
        return constant_16(0);
    if (lex_sneak_peek() == '(')
        return indexed_address(INDEX_ADDRESS, false);
    if (constant_search(brv.name) != nullptr) {
        emit_error("constants doesn't have address for VARPTR");
        get_lex();
        return constant_16(0);
    }
    LabelRecord *record = variable_find_or_add(brv.name);
    get_lex();
    return address_of(record);
}

Node *len_primary()
{
    get_lex();
    lex_expect(LEX_LPAREN, "missing left parenthesis in LEN");
    int length = 0;
    if (lex_check(LEX_STRING, "missing string inside LEN")) {
        length = brv.name_size;
        get_lex();
    }
    lex_expect(LEX_RPAREN, "missing right parenthesis in LEN");
    return constant_16(length);
}

// The cursor relative to the name table at $1800; the argument is only checked.
Node *pos_primary()
{
    get_lex();
    lex_expect(LEX_LPAREN, "missing left parenthesis in POS");
    int type;
    node_delete(evaluate_level_0(&type));
    lex_expect(LEX_RPAREN, "missing right parenthesis in POS");
    return node_create(NODE_SUB_16, 0, leaf(NODE_CURSOR), constant_16(6144));
}

// The functions of one argument in parentheses.
const struct {
    const char *function;
    int kind;
    int type;
} one_argument[] = {
    {"INP", NODE_INP, TYPE_8},   {"PEEK", NODE_PEEK_8, TYPE_8}, {"VPEEK", NODE_VPEEK, TYPE_8},
    {"ABS", NODE_ABS, TYPE_16}, {"SGN", NODE_SGN, TYPE_16},
};

Node *read_leaf(int kind)
{
    get_lex();
    return leaf(kind);
}

// The other built-in names, each with its type.
const struct {
    const char *name;
    int type;
    Node *(*parse)();
} built_in[] = {
    {"CONT", TYPE_8, [] { return controller(0); }},
    {"CONT1", TYPE_8, [] { return controller(1); }},
    {"CONT2", TYPE_8, [] { return controller(2); }},
    {"MUSIC", TYPE_8, music_primary},
    {"NTSC", TYPE_8, [] { return read_leaf(NODE_NTSC); }},
    {"RANDOM", TYPE_16, random_primary},
    {"FRAME", TYPE_16, [] { return read_leaf(NODE_FRAME); }},
    {"USR", TYPE_16, [] {
         get_lex();
         return process_usr(0);
     }},
    {"VARPTR", TYPE_16, varptr_primary},
    {"LEN", TYPE_16, len_primary},
    {"POS", TYPE_16, pos_primary},
};

// A name that is a DEF FN use where it stands: built-in names come first.
bool is_macro_use()
{
    if (brv.lex != LEX_NAME)
        return false;
    for (const auto &entry : one_argument)
        if (brv.name == entry.function)
            return false;
    for (const auto &entry : built_in)
        if (brv.name == entry.name)
            return false;
    return macro_search(brv.name) != nullptr;
}

// A DEF FN use: its text joins the rest of the expression in the token
// stream. When the text begins with another use, the nested parse would
// expand that one before anything else, so it is expanded here: chains of
// macros do not deepen the stack.
Node *macro_primary(int *type)
{
    while (replace_macro() == 0) {
        if (is_macro_use())
            continue;
        if (brv.expansion_nesting >= EXPANSION_NESTING_LIMIT)
            break;
        brv.expansion_nesting++;
        Node *tree = expression_rest(type);
        brv.expansion_nesting--;
        return tree;
    }
    if (brv.expansion_nesting >= EXPANSION_NESTING_LIMIT)
        abandon_line("expression too complex");
    *type = TYPE_8;
    return constant_8(0);
}

Node *name_primary(int *type)
{
    for (const auto &entry : one_argument) {
        if (brv.name == entry.function) {
            *type = entry.type;
            return node_create(entry.kind, 0, function_argument(entry.function), nullptr);
        }
    }
    for (const auto &entry : built_in) {
        if (brv.name == entry.name) {
            *type = entry.type;
            return entry.parse();
        }
    }
    if (macro_search(brv.name) != nullptr)   // the built-in names were matched above
        return macro_primary(type);

    const std::string n = brv.name;
    bool wide = is_16_bit_name(n);
    if (lex_sneak_peek() == '(') {
        *type = wide ? TYPE_16 : TYPE_8;
        return node_create(wide ? NODE_PEEK_16 : NODE_PEEK_8, 0, indexed_address(INDEX_READ), nullptr);
    }

    if (ConstantRecord *constant = constant_search(n)) {
        get_lex();
        *type = wide ? TYPE_16 : TYPE_8;
        return wide ? constant_16(constant->value) : constant_8(constant->value);
    }

    LabelRecord *record = variable_find_or_add(n);
    record->flags |= LABEL_READ;
    get_lex();
    *type = record->flags & LABEL_TYPE_MASK;
    Node *variable = leaf(*type == TYPE_16 ? NODE_VAR_16 : NODE_VAR_8);
    variable->symbol = record;
    return variable;
}

// One left-associative binary level: `operator_kind` gives the 8-bit node kind
// of the current token, or -1 when it is not this level's operator.
template <class Next, class Operator>
Node *binary_level(int *type, Next next, Operator operator_kind)
{
    Node *left = next(type);
    for (int kind; (kind = operator_kind()) >= 0;) {
        get_lex();
        int right_type;
        Node *right = next(&right_type);
        int common = mix_types(&left, *type, &right, right_type);
        left = node_create(common == TYPE_8 ? kind : kind + 1, 0, left, right);
        *type = kind >= NODE_EQ_8 && kind <= NODE_GE_8 ? TYPE_8 : common;
    }
    return left;
}

int name_operator(const char *keyword, int kind)
{
    return lex_is_name(keyword) ? kind : -1;
}

int comparison_operator()
{
    switch (brv.lex) {
    case LEX_EQUAL: return NODE_EQ_8;
    case LEX_NOT_EQUAL: return NODE_NE_8;
    case LEX_LESS: return NODE_LT_8;
    case LEX_LESS_EQUAL: return NODE_LE_8;
    case LEX_GREATER: return NODE_GT_8;
    case LEX_GREATER_EQUAL: return NODE_GE_8;
    default: return -1;
    }
}

} // namespace

int extend_types(Node **a, int type_a, Node **b, int type_b)
{
    *a = widen(*a, type_a);
    *b = widen(*b, type_b);
    return TYPE_16;
}

int mix_types(Node **a, int type_a, Node **b, int type_b)
{
    if (type_a == type_b)
        return type_a;
    return extend_types(a, type_a, b, type_b);
}

// An expression without a nesting count: what a DEF FN use in an expression
// continues with (its text joins the rest of the expression), counted apart.
Node *expression_rest(int *type)
{
    return binary_level(type, evaluate_level_1, [] { return name_operator("OR", NODE_OR_8); });
}

// Every expression inside another one (parentheses, arguments, indices)
// starts here, so its nesting bounds the parser's recursion.
Node *evaluate_level_0(int *type)
{
    if (brv.expression_nesting >= EXPRESSION_NESTING_LIMIT) {
        abandon_line("expression too complex");
        *type = TYPE_8;
        return constant_8(0);
    }
    brv.expression_nesting++;
    Node *tree = expression_rest(type);
    brv.expression_nesting--;
    return tree;
}

Node *evaluate_level_1(int *type)
{
    return binary_level(type, evaluate_level_2, [] { return name_operator("XOR", NODE_XOR_8); });
}

Node *evaluate_level_2(int *type)
{
    return binary_level(type, evaluate_level_3, [] { return name_operator("AND", NODE_AND_8); });
}

Node *evaluate_level_3(int *type)
{
    return binary_level(type, evaluate_level_4, comparison_operator);
}

Node *evaluate_level_4(int *type)
{
    return binary_level(type, evaluate_level_5, [] {
        return brv.lex == LEX_PLUS ? NODE_ADD_8 : brv.lex == LEX_MINUS ? NODE_SUB_8 : -1;
    });
}

// Multiplication, division and remainder always work on 16 bits.
Node *evaluate_level_5(int *type)
{
    Node *left = evaluate_level_6(type);
    for (;;) {
        int kind;
        if (brv.lex == LEX_MUL)
            kind = NODE_MUL_16;
        else if (brv.lex == LEX_DIV)
            kind = NODE_DIV_16;
        else if (brv.lex == LEX_MOD)
            kind = NODE_MOD_16;
        else
            return left;
        get_lex();
        int right_type;
        Node *right = evaluate_level_6(&right_type);
        *type = extend_types(&left, *type, &right, right_type);
        left = node_create(kind, 0, left, right);
    }
}

// One prefix at most: - -X and NOT NOT X are not accepted.
Node *evaluate_level_6(int *type)
{
    int kind;
    if (brv.lex == LEX_MINUS)
        kind = NODE_NEG_8;
    else if (lex_is_name("NOT"))
        kind = NODE_NOT_8;
    else
        return evaluate_level_7(type);
    get_lex();
    Node *operand = evaluate_level_7(type);
    return node_create(*type == TYPE_16 ? kind + 1 : kind, 0, operand, nullptr);
}

Node *evaluate_level_7(int *type)
{
    switch (brv.lex) {
    case LEX_LPAREN: {
        get_lex();
        Node *inner = evaluate_level_0(type);
        lex_expect(LEX_RPAREN, "missing right parenthesis");
        return inner;
    }
    case LEX_STRING: {
        int first = 0;
        if (brv.name_size == 0 || brv.name.empty())
            emit_error("empty string");
        else
            first = static_cast<unsigned char>(brv.name[0]);
        get_lex();
        *type = TYPE_8;
        return constant_8(first);
    }
    case LEX_NUMBER: {
        int number = brv.value;
        bool marked = brv.name == "1";
        get_lex();
        *type = marked ? TYPE_8 : TYPE_16;
        return marked ? constant_8(number) : constant_16(number);
    }
    case LEX_NAME:
        return name_primary(type);
    default:
        emit_error("bad syntax por expression");
        *type = TYPE_16;
        return constant_16(0);
    }
}

namespace {

// CALL and USR write the routine's name as it stands: a name of a register or
// condition would be read by the assembler as that, not as a label. These are
// the names zorvex's operand table holds; it reads I, R, IX, IY and their
// halves after CALL as labels.
bool is_register_name(const std::string &name)
{
    static const char *const reserved[] = {
        "A", "B", "C", "D", "E", "H", "L", "AF", "BC", "DE", "HL", "SP",
        "NZ", "Z", "NC", "PO", "PE", "P", "M",
    };
    for (const char *word : reserved)
        if (name == word)
            return true;
    return false;
}

} // namespace

Node *process_usr(int is_call)
{
    if (lex_check(LEX_NAME, is_call ? "missing function name in CALL" : "missing function name in USR")
        && is_register_name(brv.name))
        emit_error("routine name '" + brv.name + "' is a register or condition of the assembler");
    FunctionRecord *function = function_search(brv.name);
    if (function == nullptr)
        function = function_add(brv.name);
    get_lex();
    Node *argument = nullptr;
    if (brv.lex == LEX_LPAREN) {
        get_lex();
        argument = evaluate_as(TYPE_16);
        lex_expect(LEX_RPAREN, "missing right parenthesis");
    }
    Node *call = node_create(NODE_USR_CALL, 0, argument, nullptr);
    call->symbol = function;
    return call;
}

Node *evaluate_as(int wanted)
{
    int type;
    Node *tree = evaluate_level_0(&type);
    return node_convert(tree, type, wanted);
}

LabelRecord *indexed_record(const std::string &name, int rule)
{
    LabelRecord *record = array_search(name);
    if (record != nullptr)
        return record;
    if (rule == INDEX_STORE) {
        emit_error("using array without previous DIM, autoassigning DIM(10)");
        record = array_add(name);
        record->length = 10;
        return record;
    }
    record = label_search(name);
    if (record != nullptr && (rule == INDEX_READ || rule == INDEX_ADDRESS) && (record->flags & LABEL_VARIABLE) != 0) {
        emit_error("using array but not defined");
        return record;
    }
    // label(i) and SCREEN read the label's bytes right here; VARPTR keeps its
    // address for later, maybe after a BANK SELECT.
    return rule == INDEX_ADDRESS ? label_use(name) : label_needed_here(name);
}

Node *element_address(LabelRecord *record, Node *index, bool words)
{
    if (words)
        index = node_create(NODE_MUL_16, 0, index, constant_16(2));
    return node_create(NODE_ADD_16, 0, address_of(record), index);
}

Node *indexed_address(int rule, bool element)
{
    LabelRecord *record = indexed_record(brv.name, rule);
    bool words = is_16_bit_name(brv.name);
    get_lex();
    lex_expect(LEX_LPAREN, "missing left parenthesis in array access");
    Node *index = evaluate_as(TYPE_16);
    lex_expect(LEX_RPAREN, "missing right parenthesis in array access");
    // A constant index past a DIM's count reads or writes what follows the array.
    if (element && (record->flags & LABEL_ARRAY) && index->kind == NODE_CONST_16 && index->value >= record->length)
        emit_warning("index " + std::to_string(index->value) + " is past the end of array '" + record->name + "' of "
                     + std::to_string(record->length) + " elements");
    return element_address(record, index, words);
}

bool fits_8_bits(int value)
{
    // 65408 and up are the negative numbers that fit (-1 is 255).
    int bits = value & 65535;
    return bits <= 255 || bits >= 65408;
}

void warn_8_bits(int value)
{
    if (!fits_8_bits(value))
        emit_warning("value " + std::to_string(value & 65535) + " does not fit in 8 bits, "
                     + std::to_string(value & 255) + " is used");
}

void warn_narrowed(const Node *tree, int type, int wanted)
{
    if (type == TYPE_16 && wanted == TYPE_8 && tree->kind == NODE_CONST_16)
        warn_8_bits(tree->value);
}

Node *evaluate_argument(int wanted)
{
    int type;
    Node *tree = evaluate_level_0(&type);
    warn_narrowed(tree, type, wanted);
    return node_convert(tree, type, wanted);
}

int evaluate_expression(int convert, int wanted, int false_label)
{
    int type;
    Node *tree = evaluate_level_0(&type);
    if (convert == 1)
        warn_narrowed(tree, type, wanted);
    if (convert != 0) {
        tree = node_convert(tree, type, wanted);
        type = wanted;
    }
    if (convert == 2) {
        node_delete(tree);  // only checked
        return type;
    }
    if (false_label != 0)
        type = node_generate_condition(tree, type, false_label);
    else
        node_generate(tree, 0);
    node_delete(tree);
    return type;
}
