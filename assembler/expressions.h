// Expression evaluation straight over the line text, to 32-bit values.
#pragma once
#include "state.h"

namespace zorvex {

// Returns the position after the expression (and following white space), or
// nullptr when the text is not an expression.
const char* match_expression(const char* p, int32_t* value);

// One character of a character constant or string. Returns the position after
// it, or the same position (code untouched) after a bad escape.
const char* read_character(const char* p, int* code);

// At an apostrophe: the characters of a single-quoted string ('' stands for
// one apostrophe) up to its closing apostrophe, or -1 when it has none.
int single_quoted_length(const char* p);

bool is_register_name(const std::string& name);

// "undefined label 'NAME'" for the last label that was not found: in a
// final-pass run every label exists, so a missing one is an error.
void report_undefined_label();

// Value of a comparison that holds (its NOT is 0).
constexpr int32_t truth = -1;

} // namespace zorvex
