// Expression trees of the compiler: Node kinds, construction with folding,
// parsing from the token stream and Z80 code generation.
#pragma once

#include <string>

#include "brelvik.h"

// An operation that exists in both sizes has its 8-bit kind first and the
// 16-bit kind right after it, so the parser forms the 16-bit kind by adding 1.
enum node_kind {
    NODE_OR_8, NODE_OR_16,
    NODE_XOR_8, NODE_XOR_16,
    NODE_AND_8, NODE_AND_16,
    NODE_EQ_8, NODE_EQ_16,
    NODE_NE_8, NODE_NE_16,
    NODE_LT_8, NODE_LT_16,
    NODE_LE_8, NODE_LE_16,
    NODE_GT_8, NODE_GT_16,
    NODE_GE_8, NODE_GE_16,
    NODE_ADD_8, NODE_ADD_16,
    NODE_SUB_8, NODE_SUB_16,
    NODE_MUL_8, NODE_MUL_16,
    NODE_DIV_16,
    NODE_MOD_16,
    NODE_NEG_8, NODE_NEG_16,
    NODE_NOT_8, NODE_NOT_16,
    NODE_WIDEN,
    NODE_NARROW,
    NODE_VAR_8, NODE_VAR_16,
    NODE_STORE_8, NODE_STORE_16,
    NODE_READ_8, NODE_READ_16,
    NODE_CONST_8, NODE_CONST_16,
    NODE_PEEK_8, NODE_PEEK_16,
    NODE_VPEEK,
    NODE_INP,
    NODE_ABS,
    NODE_SGN,
    NODE_JOY1, NODE_JOY2,
    NODE_KEY1, NODE_KEY2,
    NODE_RANDOM,
    NODE_FRAME,
    NODE_MUSIC_PLAYING,
    NODE_NTSC,
    NODE_CURSOR,
    NODE_ADDRESS,
    NODE_USR_CALL,
};

struct Node {
    int kind;
    int value;        // constants only: 0..255 or 0..65535
    Node *left;       // owned
    Node *right;      // owned
    LabelRecord *symbol; // not owned: variable, array or routine record
    int depth;        // levels of the tree below and including this node (at most EXPRESSION_DEPTH_LIMIT + a few)
};

// Tree construction and folding.
Node *node_create(int kind, int value, Node *left, Node *right);
void node_delete(Node *tree);
bool is_power_of_two(int n);
// True for a constant of either size.
bool node_is_constant(const Node *tree);
// The tree as a value of the size `wanted`: widened or narrowed when `type` differs.
Node *node_convert(Node *tree, int type, int wanted);

// Code generation.
void node_generate(Node *tree, int false_label);
// Every condition: code that falls through when the value of `tree` (of
// `type`) is non-zero and jumps to qz<false_label> when it is zero. Returns
// the type tested. The tree is not freed.
int node_generate_condition(Node *tree, int type, int false_label);
std::string node_get_label(Node *tree, int parenthesised);
// The assembly name of a record: "array_" and the name for an array, else "brv_".
std::string symbol_label(const LabelRecord *record);

// Parsing.
int evaluate_expression(int convert, int wanted, int false_label);
Node *evaluate_level_0(int *type);
Node *expression_rest(int *type);
Node *evaluate_level_1(int *type);
Node *evaluate_level_2(int *type);
Node *evaluate_level_3(int *type);
Node *evaluate_level_4(int *type);
Node *evaluate_level_5(int *type);
Node *evaluate_level_6(int *type);
Node *evaluate_level_7(int *type);
Node *process_usr(int is_call);
// Parses one expression into a tree of the size `wanted`.
Node *evaluate_as(int wanted);
// The same for the argument of a statement: a constant that does not fit in
// 8 bits keeps its low byte with a warning (evaluate_expression with the
// conversion flag 1 warns the same way).
Node *evaluate_argument(int wanted);
void warn_narrowed(const Node *tree, int type, int wanted);
bool fits_8_bits(int value);
void warn_8_bits(int value);

// An indexed name, name(index), finds its storage by one of these rules.
enum {
    INDEX_READ,     // an array, else a line label (its DATA can be read); a variable is reported
    INDEX_STORE,    // an array, else one of 10 elements made for it, which is reported:
                    // an assignment has no business writing into a label's DATA in ROM
    INDEX_SOURCE,   // an array, else a line label, as any label operand (SCREEN name)
    INDEX_ADDRESS,  // as INDEX_READ, for an address kept for later (VARPTR)
};
LabelRecord *indexed_record(const std::string &name, int rule);
// The address of element `index` (a 16-bit tree) of `record`: its base plus the
// index, counted in words for 16-bit elements.
Node *element_address(LabelRecord *record, Node *index, bool words);
// name ( index ), the name current: the element's address; a missing
// parenthesis is reported and nothing read in its place. For an element that
// is read or written (not VARPTR's address), a constant index past the count
// of a DIM is a warning.
Node *indexed_address(int rule, bool element = true);
int mix_types(Node **a, int type_a, Node **b, int type_b);
int extend_types(Node **a, int type_a, Node **b, int type_b);
