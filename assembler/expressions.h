// Expression evaluation straight over the line text, to 32-bit values.
#pragma once
#include "state.h"

namespace zorvex {

// Each returns the position after the expression (and following white space),
// or nullptr when the text is not an expression.
const char* match_expression(const char* p, int32_t* value);
const char* match_expression_level1(const char* p, int32_t* value);
const char* match_expression_level2(const char* p, int32_t* value);
const char* match_expression_level3(const char* p, int32_t* value);
const char* match_expression_level4(const char* p, int32_t* value);
const char* match_expression_level5(const char* p, int32_t* value);
const char* match_expression_level6(const char* p, int32_t* value);

// One character of a character constant or string. Returns the position after
// it, or the same position (code untouched) after a bad escape.
const char* read_character(const char* p, int* code);

bool is_register_name(const std::string& name);

// "undefined label 'NAME'" for the last label that was not found: in a
// final-pass run every label exists, so a missing one is an error.
void report_undefined_label();

} // namespace zorvex
