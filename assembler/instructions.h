// Matching operand text against the instruction table and emitting encodings.
#pragma once
#include "state.h"

#include <vector>

namespace zorvex {

const char* match_register(const char* p, int register_class, int* number);
const char* match(const char* p, const char* operands, const char* encoding);
// Rows (0-based, in table order) whose mnemonic is the given word, or nullptr.
const std::vector<int>* rows_for_mnemonic(const std::string& word);
// RB, DB, DW and their other names, DS.
bool is_data_directive(const std::string& word);
// Assembles the word in `part` with its operands at `p` (data directives included),
// then any further instructions on the line.
void process_instruction();

} // namespace zorvex
