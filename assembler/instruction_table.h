// The Z80 instruction set as constant data: mnemonic, operand pattern and
// encoding pattern per row, tried in table order.
#pragma once

namespace zorvex {

struct Instruction {
    const char* mnemonic;
    const char* operands;
    const char* encoding;
};

// 182 rows and a terminating row of empty texts.
constexpr int instruction_count = 182;
extern const Instruction instruction_set[instruction_count + 1];

struct Register {
    const char* name;
    int register_class;  // 0 8-bit, 1 pairs with SP, 2 pairs with AF, 3 conditions
    int number;
};

constexpr int register_count = 24;
extern const Register regs[register_count];

} // namespace zorvex
