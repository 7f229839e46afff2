// Z80 code for expression trees: 8-bit values in A, 16-bit values in HL, the
// first computed operand parked in B or DE. Everything goes through the output
// writer so that repeated loads of A and HL are dropped.
#include "brelvik.h"
#include "expression.h"

namespace {

std::string number(int n)
{
    return std::to_string(n);
}

std::string qz(int label)
{
    return local_label(label);
}

// True for an address the assembler can work out by itself: a label, or a label plus or minus a
// constant. Such an address fits inside a load or store instruction, so the callers need no code
// to compute it in HL. The children are looked at only for ADD and SUB, which have both.
bool is_direct_address(const Node *tree)
{
    if (tree->kind == NODE_ADDRESS)
        return true;
    return (tree->kind == NODE_ADD_16 || tree->kind == NODE_SUB_16) && tree->left->kind == NODE_ADDRESS
           && tree->right->kind == NODE_CONST_16;
}

// The text of a direct address: label, label+n or label-n, optionally in parentheses.
std::string direct_address(Node *tree, bool parenthesised)
{
    // For the array T and the constant 5 the text is array_T+5, which loads the address itself, or
    // (array_T+5), which refers to the memory there.
    if (tree->kind == NODE_ADDRESS)
        return node_get_label(tree, parenthesised);
    std::string text = node_get_label(tree->left, 0);
    text += tree->kind == NODE_ADD_16 ? "+" : "-";
    text += number(tree->right->value);
    return parenthesised ? "(" + text + ")" : text;
}

// An 8-bit operand whose code loads A without touching B.
bool is_simple_8(const Node *tree)
{
    // generate_pair_8 relies on this list to keep its first operand in B, so a kind may be added
    // only if its code leaves B alone.
    switch (tree->kind) {
    case NODE_CONST_8:
    case NODE_VAR_8:
    case NODE_JOY1:
    case NODE_JOY2:
    case NODE_KEY1:
    case NODE_KEY2:
    case NODE_MUSIC_PLAYING:
    case NODE_NTSC:
        return true;
    default:
        return false;
    }
}

// The condition under which a comparison is false.
const char *false_condition(int kind)
{
    // The flags come from an unsigned subtraction, left minus right for most kinds, where carry
    // means left is smaller. For LE and GT the callers swap the operands, so carry means left is
    // greater: 5 <= 3 computes 3 - 5, sets carry, and C is the false case.
    switch (kind) {
    case NODE_EQ_8: case NODE_EQ_16: return "NZ";
    case NODE_NE_8: case NODE_NE_16: return "Z";
    case NODE_LT_8: case NODE_LT_16: return "NC";
    case NODE_LE_8: case NODE_LE_16: return "C";
    case NODE_GT_8: case NODE_GT_16: return "NC";
    default: return "C";    // NODE_GE_8, NODE_GE_16
    }
}

// After the flags are set: jump to the false label, or make 255 (true) or 0 (false) in A.
void finish_comparison(const char *cc, int false_label)
{
    if (false_label != 0) {
        z80_2op("JP", cc, qz(false_label));
        // Tells node_generate_condition that the jump is already written, so it adds no test of
        // its own.
        brv.condition_jumped = true;
        return;
    }
    // The load must be LD and not the shorter SUB A, because LD leaves the flags for the jump that
    // follows. JR takes two bytes and DEC A one, so $+3 lands just after the DEC: a false
    // comparison keeps 0, a true one turns 0 into 255.
    z80_2op("LD", "A", "0");
    z80_2op("JR", cc, "$+3");
    z80_1op("DEC", "A");
}

// CPL works on A alone, so each half of HL passes through A, whose old value is lost. Negation is
// the complement plus one: 5 becomes 65530 and then 65531, while 0 becomes 65535 and wraps back to
// 0.
void generate_unary_16_complement(bool negate)
{
    z80_2op("LD", "A", "H");
    z80_noop("CPL");
    z80_2op("LD", "H", "A");
    z80_2op("LD", "A", "L");
    z80_noop("CPL");
    z80_2op("LD", "L", "A");
    if (negate)
        z80_1op("INC", "HL");
}

void generate_leaf_or_unary(Node *tree)
{
    switch (tree->kind) {
    case NODE_CONST_8:
        // SUB A is a byte shorter than LD A,0 but changes the flags, so a constant cannot be
        // loaded this way between a comparison and its jump.
        if (tree->value != 0)
            z80_2op("LD", "A", number(tree->value));
        else
            z80_1op("SUB", "A");
        break;
    case NODE_CONST_16:
        z80_2op("LD", "HL", number(tree->value));
        break;
    case NODE_VAR_8:
        // The parentheses make this a load from memory; NODE_ADDRESS asks for the label without
        // them and gets the address as a number.
        z80_2op("LD", "A", node_get_label(tree, 1));
        break;
    case NODE_VAR_16:
        z80_2op("LD", "HL", node_get_label(tree, 1));
        break;
    case NODE_ADDRESS:
        z80_2op("LD", "HL", node_get_label(tree, 0));
        break;
    case NODE_READ_8:
        // Reading has a side effect: the pointer is stored back one byte further on, or two for a
        // 16-bit read. The order in which operands are generated therefore decides which one gets
        // which item.
        z80_2op("LD", "HL", "(read_pointer)");
        z80_2op("LD", "A", "(HL)");
        z80_1op("INC", "HL");
        z80_2op("LD", "(read_pointer)", "HL");
        break;
    case NODE_READ_16:
        z80_2op("LD", "HL", "(read_pointer)");
        z80_2op("LD", "E", "(HL)");
        z80_1op("INC", "HL");
        z80_2op("LD", "D", "(HL)");
        z80_1op("INC", "HL");
        z80_2op("LD", "(read_pointer)", "HL");
        // The value was collected in DE, low byte first, because HL was busy as the pointer. The
        // exchange puts it where 16-bit results belong, after the pointer has been saved.
        z80_2op("EX", "DE", "HL");
        break;
    case NODE_JOY1: z80_2op("LD", "A", "(joy1_data)"); break;
    case NODE_JOY2: z80_2op("LD", "A", "(joy2_data)"); break;
    case NODE_KEY1: z80_2op("LD", "A", "(key1_data)"); break;
    case NODE_KEY2: z80_2op("LD", "A", "(key2_data)"); break;
    case NODE_MUSIC_PLAYING: z80_2op("LD", "A", "(music_playing)"); break;
    case NODE_NTSC: z80_2op("LD", "A", "(ntsc)"); break;
    case NODE_FRAME: z80_2op("LD", "HL", "(frame)"); break;
    case NODE_CURSOR: z80_2op("LD", "HL", "(cursor)"); break;
    case NODE_RANDOM: z80_1op("CALL", "random"); break;
    case NODE_NEG_8:
    case NODE_NOT_8:
        node_generate(tree->left, 0);
        z80_noop(tree->kind == NODE_NEG_8 ? "NEG" : "CPL");
        break;
    case NODE_NEG_16:
    case NODE_NOT_16:
        node_generate(tree->left, 0);
        generate_unary_16_complement(tree->kind == NODE_NEG_16);
        break;
    case NODE_WIDEN:
        // A byte at a computed address can go straight into L, without passing through A. A direct
        // address takes the other branch, since the Z80 can load only A from a fixed 8-bit
        // address.
        if (tree->left->kind == NODE_PEEK_8 && !is_direct_address(tree->left->left)) {
            node_generate(tree->left->left, 0);
            z80_2op("LD", "L", "(HL)");
        } else {
            node_generate(tree->left, 0);
            z80_2op("LD", "L", "A");
        }
        // The high byte is cleared, so widening is unsigned: 200 stays 200.
        z80_2op("LD", "H", "0");
        break;
    case NODE_NARROW:
        node_generate(tree->left, 0);
        // Only the low byte survives, so 300 becomes 44.
        z80_2op("LD", "A", "L");
        break;
    case NODE_PEEK_8:
        if (is_direct_address(tree->left)) {
            z80_2op("LD", "A", direct_address(tree->left, true));
        } else {
            node_generate(tree->left, 0);
            z80_2op("LD", "A", "(HL)");
        }
        break;
    case NODE_PEEK_16:
        if (is_direct_address(tree->left)) {
            z80_2op("LD", "HL", direct_address(tree->left, true));
        } else {
            node_generate(tree->left, 0);
            // HL is still the pointer while the bytes are fetched, so the low byte waits in A
            // until the high byte has been read into H.
            z80_2op("LD", "A", "(HL)");
            z80_1op("INC", "HL");
            z80_2op("LD", "H", "(HL)");
            z80_2op("LD", "L", "A");
        }
        break;
    case NODE_VPEEK:
        node_generate(tree->left, 0);
        // The two NMI calls belong together around the video memory read. The byte must still be
        // in A after nmi_on, as that is where the parent node expects it.
        z80_1op("CALL", "nmi_off");
        z80_1op("CALL", "RDVRM");
        z80_1op("CALL", "nmi_on");
        break;
    case NODE_INP:
        node_generate(tree->left, 0);
        // Only the low byte of the operand selects the port.
        z80_2op("LD", "C", "L");
        z80_2op("IN", "A", "(C)");
        break;
    case NODE_ABS:
        node_generate(tree->left, 0);
        z80_1op("CALL", "_abs16");
        break;
    case NODE_SGN:
        node_generate(tree->left, 0);
        z80_1op("CALL", "_sgn16");
        break;
    case NODE_USR_CALL:
        // The argument is optional; when present it is left in the usual register for the routine.
        // The routine name is used as it stands, without the prefix that symbol_label adds.
        if (tree->left != nullptr)
            node_generate(tree->left, 0);
        z80_1op("CALL", tree->symbol != nullptr ? tree->symbol->name : std::string());
        break;
    default:
        break;
    }
}

// Writes the value in the left child to the address in the right child. A direct address needs
// only the value computed; otherwise the address is computed first and kept on the stack while the
// value is worked out.
void generate_store(Node *tree)
{
    Node *value = tree->left;
    Node *address = tree->right;
    if (tree->kind == NODE_STORE_8) {
        if (is_direct_address(address)) {
            node_generate(value, 0);
            z80_2op("LD", direct_address(address, true), "A");
            return;
        }
        node_generate(address, 0);
        // A constant goes to memory directly, so the address can stay in HL and no push is needed.
        if (value->kind == NODE_CONST_8) {
            z80_2op("LD", "(HL)", number(value->value));
            // The byte may be the one A is known to hold: A no longer matches it.
            z80_empty();
            return;
        }
        // The code of the value may use HL, for instance to address another element.
        z80_1op("PUSH", "HL");
        node_generate(value, 0);
        z80_1op("POP", "HL");
        z80_2op("LD", "(HL)", "A");
        return;
    }
    if (is_direct_address(address)) {
        node_generate(value, 0);
        z80_2op("LD", direct_address(address, true), "HL");
        return;
    }
    node_generate(address, 0);
    z80_1op("PUSH", "HL");
    node_generate(value, 0);
    z80_1op("POP", "DE");
    // The value is in HL and the address in DE, and the Z80 can store only A through DE. The low
    // byte goes first, the order in which NODE_PEEK_16 reads it back.
    z80_2op("LD", "A", "L");
    z80_2op("LD", "(DE)", "A");
    z80_1op("INC", "DE");
    z80_2op("LD", "A", "H");
    z80_2op("LD", "(DE)", "A");
}

// Computes `first`, parks it in B, then computes `second` into A.
void generate_pair_8(Node *first, Node *second)
{
    node_generate(first, 0);
    if (is_simple_8(second)) {
        z80_2op("LD", "B", "A");
        node_generate(second, 0);
    } else {
        // AF is pushed and popped as BC, so the value of A arrives in B and the old flags in C.
        // The stack is used because the second operand may itself need B.
        z80_1op("PUSH", "AF");
        node_generate(second, 0);
        z80_1op("POP", "BC");
    }
}

void generate_binary_8(Node *tree, int false_label)
{
    int kind = tree->kind;
    if (kind == NODE_MUL_8) {
        node_generate(tree->left, 0);
        // Doubles A once for each factor of two, so 8 gives three additions and 1 gives none. The
        // right operand must be a constant power of two; the product wraps at 256.
        for (int k = tree->right->value; k > 1; k /= 2)
            z80_2op("ADD", "A", "A");
        return;
    }

    // A holds one operand, `other` names the other one.
    std::string other;
    // These two kinds compare right with left, so the right operand goes into A and the left one
    // becomes the operand of CP, matching the swapped cases of false_condition.
    if (kind == NODE_LE_8 || kind == NODE_GT_8) {
        if (tree->left->kind == NODE_CONST_8) {
            node_generate(tree->right, 0);
            other = number(tree->left->value);
        } else {
            generate_pair_8(tree->left, tree->right);
            other = "B";
        }
    } else if (tree->right->kind == NODE_CONST_8) {
        node_generate(tree->left, 0);
        // One-byte forms for adding or subtracting 1. They ignore false_label, which is fine for a
        // condition because node_generate_condition tests A itself when no jump was written.
        if (kind == NODE_ADD_8 && tree->right->value == 1) {
            z80_1op("INC", "A");
            return;
        }
        if (kind == NODE_SUB_8 && tree->right->value == 1) {
            z80_1op("DEC", "A");
            return;
        }
        other = number(tree->right->value);
    } else {
        // The right operand is computed first and parked in B, so that A ends up with the left one
        // and A minus B has the correct sign.
        generate_pair_8(tree->right, tree->left);
        other = "B";
    }

    switch (kind) {
    case NODE_OR_8:
    case NODE_XOR_8:
    case NODE_AND_8:
        z80_1op(kind == NODE_OR_8 ? "OR" : kind == NODE_XOR_8 ? "XOR" : "AND", other);
        // The logic operation has already set the zero flag, so a condition can jump at once
        // without another test of A.
        if (false_label != 0) {
            z80_2op("JP", "Z", qz(false_label));
            brv.condition_jumped = true;
        }
        break;
    case NODE_ADD_8:
        z80_2op("ADD", "A", other);
        break;
    case NODE_SUB_8:
        z80_1op("SUB", other);
        break;
    default:
        // AND A sets zero and carry just as CP 0 would, in one byte instead of two.
        if (other == "0")
            z80_1op("AND", "A");
        else
            z80_1op("CP", other);
        finish_comparison(false_condition(kind), false_label);
        break;
    }
}

// One byte of a 16-bit OR, AND or XOR with a constant, on register H or L.
void generate_byte_logic(int kind, int b, const char *reg)
{
    const char *op = kind == NODE_OR_16 ? "OR" : kind == NODE_AND_16 ? "AND" : "XOR";
    // OR or XOR with 0 and AND with 255 change nothing, so no code is written. For AND 255 on a
    // 16-bit value L is left alone here and H is simply set to 0 by the next case.
    if ((kind != NODE_AND_16 && b == 0) || (kind == NODE_AND_16 && b == 255))
        return;
    if (kind == NODE_AND_16 && b == 0) {
        z80_2op("LD", reg, "0");
        return;
    }
    if (kind == NODE_OR_16 && b == 255) {
        z80_2op("LD", reg, "255");
        return;
    }
    z80_2op("LD", "A", reg);
    if (kind == NODE_XOR_16 && b == 255)
        z80_noop("CPL");
    else
        z80_1op(op, number(b));
    z80_2op("LD", reg, "A");
}

// The special 16-bit forms; false when the tree needs the general form.
bool generate_special_16(Node *tree, int false_label)
{
    int kind = tree->kind;
    Node *left = tree->left;
    Node *right = tree->right;

    if ((kind == NODE_ADD_16 || kind == NODE_SUB_16) && is_direct_address(tree)) {
        z80_2op("LD", "HL", direct_address(tree, false));
        return true;
    }
    // The usual form of an array element with a computed index. The label is loaded into DE after
    // the index code has run, so that code is free to use DE.
    if (kind == NODE_ADD_16 && left->kind == NODE_ADDRESS) {
        node_generate(right, 0);
        z80_2op("LD", "DE", node_get_label(left, 0));
        z80_2op("ADD", "HL", "DE");
        return true;
    }
    if (kind == NODE_ADD_16) {
        Node *constant = nullptr;
        Node *other = nullptr;
        // Up to three one-byte INC HL are shorter than the four bytes of loading DE and adding it.
        // A constant of 0 produces no code beyond the other operand, and since addition commutes
        // the constant may be on either side.
        if (left->kind == NODE_CONST_16 && left->value <= 3) {
            constant = left;
            other = right;
        } else if (right->kind == NODE_CONST_16 && right->value <= 3) {
            constant = right;
            other = left;
        }
        if (constant != nullptr) {
            node_generate(other, 0);
            for (int i = 0; i < constant->value; i++)
                z80_1op("INC", "HL");
            return true;
        }
    }
    // Only a constant on the right qualifies, because subtraction cannot swap its operands.
    if (kind == NODE_SUB_16 && right->kind == NODE_CONST_16 && right->value <= 3) {
        node_generate(left, 0);
        for (int i = 0; i < right->value; i++)
            z80_1op("DEC", "HL");
        return true;
    }
    if ((kind == NODE_OR_16 || kind == NODE_AND_16 || kind == NODE_XOR_16) && right->kind == NODE_CONST_16) {
        node_generate(left, 0);
        // Each half of the constant is handled separately, so a half that changes nothing costs
        // nothing. OR 256 touches only H.
        generate_byte_logic(kind, right->value & 255, "L");
        generate_byte_logic(kind, (right->value >> 8) & 255, "H");
        return true;
    }
    if (kind == NODE_MUL_16) {
        Node *constant = nullptr;
        Node *other = nullptr;
        auto cheap = [](const Node *n) {
            // Zero and one are listed by name, so they do not depend on what is_power_of_two
            // answers for them.
            return n->kind == NODE_CONST_16 && (n->value == 0 || n->value == 1 || is_power_of_two(n->value));
        };
        if (cheap(left)) {
            constant = left;
            other = right;
        } else if (cheap(right)) {
            constant = right;
            other = left;
        }
        if (constant != nullptr) {
            int k = constant->value;
            if (k == 0) {
                z80_2op("LD", "HL", "0");
                return true;
            }
            node_generate(other, 0);
            // Multiplying by 256 moves the low byte into the high one, and the old high byte falls
            // outside 16 bits. For 1024 this leaves a factor of 4, done by two doublings.
            if (k >= 256) {
                z80_2op("LD", "H", "L");
                z80_2op("LD", "L", "0");
                k /= 256;
            }
            for (; k >= 2; k /= 2)
                z80_2op("ADD", "HL", "HL");
            return true;
        }
    }
    if (kind == NODE_DIV_16 && right->kind == NODE_CONST_16
        && (right->value == 2 || right->value == 4 || right->value == 8)) {
        node_generate(left, 0);
        for (int k = right->value; k > 1; k /= 2) {
            // SRL moves the lowest bit of H into carry and RR takes it into the top of L, so the
            // order matters. The shift is unsigned: 300 / 4 goes 300, 150, 75.
            z80_1op("SRL", "H");
            z80_1op("RR", "L");
        }
        return true;
    }
    if ((kind == NODE_EQ_16 || kind == NODE_NE_16) && right->kind == NODE_CONST_16
        && (right->value == 65535 || right->value == 0 || right->value == 1)) {
        node_generate(left, 0);
        // Stepping HL by one turns the value looked for into 0, so one test of H OR L serves all
        // three constants. Comparing with 65535 works because 65535 + 1 wraps to 0.
        if (right->value == 65535)
            z80_1op("INC", "HL");
        else if (right->value == 1)
            z80_1op("DEC", "HL");
        z80_2op("LD", "A", "H");
        z80_1op("OR", "L");
        finish_comparison(kind == NODE_EQ_16 ? "NZ" : "Z", false_label);
        return true;
    }
    return false;
}

void generate_binary_16(Node *tree, int false_label)
{
    if (generate_special_16(tree, false_label))
        return;

    int kind = tree->kind;
    Node *left = tree->left;
    Node *right = tree->right;

    // Operands into HL and DE; LE and GT take them reversed.
    if (kind == NODE_LE_16 || kind == NODE_GT_16) {
        // HL receives the right operand and DE the left, so the subtraction below gives right
        // minus left. In the simple cases DE is loaded last, after the code that might overwrite
        // it.
        if (left->kind == NODE_CONST_16) {
            node_generate(right, 0);
            z80_2op("LD", "DE", number(left->value));
        } else if (left->kind == NODE_VAR_16) {
            node_generate(right, 0);
            z80_2op("LD", "DE", node_get_label(left, 1));
        } else {
            node_generate(left, 0);
            z80_1op("PUSH", "HL");
            node_generate(right, 0);
            z80_1op("POP", "DE");
        }
    } else if (right->kind == NODE_CONST_16) {
        node_generate(left, 0);
        z80_2op("LD", "DE", number(right->value));
    } else if (right->kind == NODE_VAR_16) {
        node_generate(left, 0);
        z80_2op("LD", "DE", node_get_label(right, 1));
    } else if (left->kind == NODE_VAR_16 || left->kind == NODE_CONST_16) {
        node_generate(right, 0);
        // The left operand is a single load of HL here, which cannot disturb DE, so the right
        // operand can wait there instead of on the stack.
        z80_2op("EX", "DE", "HL");
        node_generate(left, 0);
    } else {
        // The right operand runs before the left one, the reverse of the general LE and GT case
        // above. This shows when both have side effects, such as reading DATA.
        node_generate(right, 0);
        z80_1op("PUSH", "HL");
        node_generate(left, 0);
        z80_1op("POP", "DE");
    }

    switch (kind) {
    case NODE_OR_16:
    case NODE_XOR_16:
    case NODE_AND_16: {
        const char *op = kind == NODE_OR_16 ? "OR" : kind == NODE_XOR_16 ? "XOR" : "AND";
        z80_2op("LD", "A", "L");
        z80_1op(op, "E");
        z80_2op("LD", "L", "A");
        z80_2op("LD", "A", "H");
        z80_1op(op, "D");
        z80_2op("LD", "H", "A");
        if (false_label != 0) {
            // A still holds the high byte of the result, so OR L tests all 16 bits.
            z80_1op("OR", "L");
            z80_2op("JP", "Z", qz(false_label));
            brv.condition_jumped = true;
        }
        break;
    }
    case NODE_ADD_16:
        z80_2op("ADD", "HL", "DE");
        break;
    case NODE_SUB_16:
        // SBC also subtracts the carry, and there is no 16-bit subtraction without it, so OR A
        // clears it first.
        z80_1op("OR", "A");
        z80_2op("SBC", "HL", "DE");
        break;
    case NODE_MUL_16:
        z80_1op("CALL", "_mul16");
        break;
    case NODE_DIV_16:
        z80_1op("CALL", "_div16");
        break;
    case NODE_MOD_16:
        z80_1op("CALL", "_mod16");
        break;
    default:
        // The difference is thrown away and only the flags count. For 300 < 500 the subtraction
        // sets carry, so the NC jump is not taken. When a value is wanted, it is left in A
        // although the operands were 16-bit.
        z80_1op("OR", "A");
        z80_2op("SBC", "HL", "DE");
        finish_comparison(false_condition(kind), false_label);
        break;
    }
}

} // namespace

std::string symbol_label(const LabelRecord *record)
{
    // These prefixes must agree with the ones write_storage puts on the storage lines, or the
    // generated code would refer to undefined names.
    return ((record->flags & LABEL_ARRAY) != 0 ? "array_" : "brv_") + record->name;
}

// A node without a symbol gives empty text, or just the parentheses. The text is also left in
// brv.temp.
std::string node_get_label(Node *tree, int parenthesised)
{
    std::string text;
    if (parenthesised)
        text += "(";
    if (tree->symbol != nullptr)
        text += symbol_label(tree->symbol);
    if (parenthesised)
        text += ")";
    brv.temp = text;
    return text;
}

void node_generate(Node *tree, int false_label)
{
    if (brv.line_abandoned)     // the tree of a cut line is not worth its code
        return;
    int kind = tree->kind;
    if (kind == NODE_STORE_8 || kind == NODE_STORE_16) {
        generate_store(tree);
        return;
    }
    // Depends on the order of node_kind: all two-operand kinds come up to NODE_MOD_16, and in each
    // pair the 8-bit kind is even and the 16-bit kind odd. NODE_DIV_16 has no 8-bit partner and is
    // even, so it has to be named.
    if (kind <= NODE_MOD_16) {
        if (kind == NODE_DIV_16 || kind == NODE_MOD_16 || (kind & 1) != 0)
            generate_binary_16(tree, false_label);
        else
            generate_binary_8(tree, false_label);
        return;
    }
    generate_leaf_or_unary(tree);
}

int node_generate_condition(Node *tree, int type, int false_label)
{
    // IF #F AND 4 THEN tests the low byte alone.
    if (tree->kind == NODE_AND_16 && tree->right->kind == NODE_CONST_16 && tree->right->value < 256
        && tree->left->kind == NODE_VAR_16) {
        // The constant has no high byte, so the result fits in 8 bits, and the low byte of the
        // variable is the one at its label. The nodes are changed in place and stay changed, and
        // the type returned becomes TYPE_8.
        tree->kind = NODE_AND_8;
        tree->left->kind = NODE_VAR_8;
        tree->right->kind = NODE_CONST_8;
        type = TYPE_8;
    }
    if (node_is_constant(tree)) {
        // The outcome is known now: zero always jumps, and any other constant writes no code and
        // falls through.
        if (tree->value == 0)
            z80_1op("JP", qz(false_label));
        return type;
    }
    // Cleared just before the root is generated. Operands are generated with label 0, so only the
    // root can set it again.
    brv.condition_jumped = false;
    node_generate(tree, false_label);
    if (!brv.condition_jumped) {
        // The root left its value in A or HL: test it here.
        if (type == TYPE_16) {
            z80_2op("LD", "A", "H");
            z80_1op("OR", "L");
        } else {
            z80_1op("OR", "A");
        }
        z80_2op("JP", "Z", qz(false_label));
    }
    return type;
}
