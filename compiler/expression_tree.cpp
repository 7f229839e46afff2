// Expression tree construction. node_create is also the optimiser: it folds
// constants, keeps a lone constant on the right, turns powers of two into
// cheaper operations and narrows 16-bit work whose result is needed as 8 bits.
#include <cstdlib>
#include <new>

#include "brelvik.h"
#include "expression.h"

namespace {

bool is_16_bit_kind(int kind)
{
    return kind >= NODE_OR_16 && kind <= NODE_MUL_16 ? (kind & 1) != 0 : kind == NODE_DIV_16 || kind == NODE_MOD_16;
}

// A constant operand of the size of the operation.
bool is_constant(const Node *operand, bool wide)
{
    return operand != nullptr && operand->kind == (wide ? NODE_CONST_16 : NODE_CONST_8);
}

bool is_constant_value(const Node *operand, bool wide, int n)
{
    return is_constant(operand, wide) && operand->value == n;
}

Node *node_allocate(int kind, int value, Node *left, Node *right)
{
    Node *created = new (std::nothrow) Node;
    if (created == nullptr) {
        emit_error("out of memory");
        std::exit(1);
    }
    created->kind = kind;
    created->value = value;
    created->left = left;
    created->right = right;
    created->symbol = nullptr;
    int below = 0;
    if (left != nullptr && left->depth > below)
        below = left->depth;
    if (right != nullptr && right->depth > below)
        below = right->depth;
    created->depth = below + 1;
    // A chain such as X + X + ... is no nesting for the parser, but the tree
    // is walked recursively by code generation and freeing.
    if (created->depth > EXPRESSION_DEPTH_LIMIT && !brv.line_abandoned)
        abandon_line("expression too complex");
    return created;
}

// Frees one Node whose operands have been taken over elsewhere.
void node_free_alone(Node *tree)
{
    tree->left = nullptr;
    tree->right = nullptr;
    node_delete(tree);
}

// Two constants folded into one: the left node takes the value.
Node *fold(Node *left, Node *right, int value)
{
    left->value = value;
    node_delete(right);
    return left;
}

// One operand decides the result (x OR 0 is x, x AND 0 is 0): the other goes.
Node *keep(Node *kept, Node *dropped)
{
    node_delete(dropped);
    return kept;
}

// (x + k1) + k2 and its mixes with subtraction become x + (k1 + k2), and so
// on; `sign` is 1 when k2 is added, -1 when subtracted. True when merged
// (`right` is then freed).
bool merge_constant_chain(Node *left, Node *right, int sign)
{
    if (!is_constant(right, true) || (left->kind != NODE_ADD_16 && left->kind != NODE_SUB_16)
        || !is_constant(left->right, true))
        return false;
    int change = left->kind == NODE_ADD_16 ? sign * right->value : -sign * right->value;
    left->right->value = (left->right->value + change) & 65535;
    node_delete(right);
    return true;
}

void swap_constant_right(Node *&left, Node *&right, bool wide)
{
    if (is_constant(left, wide)) {
        Node *t = left;
        left = right;
        right = t;
    }
}

// The 8-bit kind matching a narrowable 16-bit operation, or -1.
int narrow_kind(const Node *x)
{
    switch (x->kind) {
    case NODE_ADD_16: return NODE_ADD_8;
    case NODE_SUB_16: return NODE_SUB_8;
    case NODE_AND_16: return NODE_AND_8;
    case NODE_OR_16: return NODE_OR_8;
    case NODE_XOR_16: return NODE_XOR_8;
    case NODE_MUL_16:
        // An 8-bit multiplication is only ever by a power of two.
        if (x->right != nullptr && x->right->kind == NODE_CONST_16 && is_power_of_two(x->right->value & 255))
            return NODE_MUL_8;
        return -1;
    default:
        return -1;
    }
}

Node *narrow(Node *x)
{
    if (x->kind == NODE_CONST_16) {
        x->kind = NODE_CONST_8;
        x->value &= 255;
        return x;
    }
    int kind = narrow_kind(x);
    if (kind >= 0 && x->right->kind == NODE_CONST_16) {
        Node *constant = x->right;
        constant->kind = NODE_CONST_8;
        constant->value &= 255;
        if (x->left->kind == NODE_WIDEN) {
            Node *widen = x->left;
            x->kind = kind;
            x->left = widen->left;
            node_free_alone(widen);
            return x;
        }
        Node *left = node_create(NODE_NARROW, 0, x->left, nullptr);
        node_free_alone(x);
        return node_allocate(kind, 0, left, constant);
    }
    return node_allocate(NODE_NARROW, 0, x, nullptr);
}

} // namespace

bool is_power_of_two(int n)
{
    for (int bit = 1; bit <= 15; bit++)
        if (n == (1 << bit))
            return true;
    return false;
}

void node_delete(Node *tree)
{
    if (tree == nullptr)
        return;
    node_delete(tree->left);
    node_delete(tree->right);
    delete tree;
}

Node *node_create(int kind, int value, Node *left, Node *right)
{
    bool wide = is_16_bit_kind(kind);
    int mask = wide ? 65535 : 255;
    bool both = is_constant(left, wide) && is_constant(right, wide);

    switch (kind) {
    case NODE_OR_8:
    case NODE_OR_16:
        if (both)
            return fold(left, right, left->value | right->value);
        swap_constant_right(left, right, wide);
        if (is_constant_value(right, wide, 0))
            return keep(left, right);
        if (is_constant_value(right, wide, mask))
            return keep(right, left);
        break;
    case NODE_XOR_8:
    case NODE_XOR_16:
        if (both)
            return fold(left, right, left->value ^ right->value);
        swap_constant_right(left, right, wide);
        if (is_constant_value(right, wide, 0))
            return keep(left, right);
        break;
    case NODE_AND_8:
    case NODE_AND_16:
        if (both)
            return fold(left, right, left->value & right->value);
        swap_constant_right(left, right, wide);
        if (is_constant_value(right, wide, mask))
            return keep(left, right);
        if (is_constant_value(right, wide, 0))
            return keep(right, left);
        break;
    case NODE_ADD_8:
    case NODE_ADD_16:
        if (both)
            return fold(left, right, (left->value + right->value) & mask);
        if (wide && merge_constant_chain(left, right, 1))
            return left;
        swap_constant_right(left, right, wide);
        if (is_constant_value(right, wide, 0))
            return keep(left, right);
        break;
    case NODE_SUB_8:
    case NODE_SUB_16:
        if (both)
            return fold(left, right, (left->value - right->value) & mask);
        if (wide && merge_constant_chain(left, right, -1))
            return left;
        if (is_constant_value(right, wide, 0))
            return keep(left, right);
        break;
    case NODE_MUL_16:
        // Unsigned, so that 65535 * 65535 cannot overflow before the cut.
        if (both)
            return fold(left, right,
                        static_cast<int>((static_cast<unsigned>(left->value) * static_cast<unsigned>(right->value)) & 65535u));
        swap_constant_right(left, right, true);
        if (is_constant_value(right, true, 0))
            return keep(right, left);
        break;
    case NODE_DIV_16:
        // A constant division by zero stays as code: the runtime decides its result.
        if (both && right->value != 0)
            return fold(left, right, left->value / right->value);
        if (is_constant_value(right, true, 1))
            return keep(left, right);
        break;
    case NODE_MOD_16:
        if (both && right->value != 0)
            return fold(left, right, left->value % right->value);
        if (is_constant(right, true) && is_power_of_two(right->value)) {
            right->value--;
            kind = NODE_AND_16;
        }
        break;
    case NODE_NEG_8:
    case NODE_NEG_16:
        wide = kind == NODE_NEG_16;
        if (is_constant(left, wide)) {
            left->value = (0 - left->value) & (wide ? 65535 : 255);
            return left;
        }
        break;
    case NODE_NOT_8:
    case NODE_NOT_16:
        wide = kind == NODE_NOT_16;
        if (is_constant(left, wide)) {
            left->value = ~left->value & (wide ? 65535 : 255);
            return left;
        }
        break;
    case NODE_WIDEN:
        if (left->kind == NODE_CONST_8) {
            left->kind = NODE_CONST_16;
            return left;
        }
        break;
    case NODE_NARROW:
        return narrow(left);
    case NODE_EQ_16:
    case NODE_NE_16:
    case NODE_LT_16:
    case NODE_LE_16:
    case NODE_GT_16:
    case NODE_GE_16:
        // An 8-bit value compared with a small constant is an 8-bit comparison.
        if (left->kind == NODE_WIDEN && is_constant(right, true) && right->value < 256) {
            Node *widen = left;
            kind--;
            right->kind = NODE_CONST_8;
            left = widen->left;
            node_free_alone(widen);
        }
        break;
    default:
        break;
    }

    // X <= k is X < k + 1 and X > k is X >= k + 1, unless k + 1 does not fit.
    if ((kind == NODE_LE_8 || kind == NODE_GT_8) && is_constant(right, false) && right->value < 255) {
        right->value++;
        kind = kind == NODE_LE_8 ? NODE_LT_8 : NODE_GE_8;
    } else if ((kind == NODE_LE_16 || kind == NODE_GT_16) && is_constant(right, true) && right->value < 65535) {
        right->value++;
        kind = kind == NODE_LE_16 ? NODE_LT_16 : NODE_GE_16;
    }
    return node_allocate(kind, value, left, right);
}

bool node_is_constant(const Node *tree)
{
    return tree->kind == NODE_CONST_8 || tree->kind == NODE_CONST_16;
}

Node *node_convert(Node *tree, int type, int wanted)
{
    if (type == TYPE_16 && wanted == TYPE_8)
        return node_create(NODE_NARROW, 0, tree, nullptr);
    if (type == TYPE_8 && wanted == TYPE_16)
        return node_create(NODE_WIDEN, 0, tree, nullptr);
    return tree;
}
