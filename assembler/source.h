// Reading source files line by line: label fields, EQU, conditional assembly,
// CPU, INCLUDE, MACRO and REPT, and the hand-off to directives and instructions.
#pragma once
#include "state.h"

namespace zorvex {

// Upper-cases outside quoted runs and comments, removes the line end.
void prepare_line(const char* text, size_t length, std::string& out);
// Every pass defines the macros again as it meets them.
void begin_pass();
void do_assembly(const std::string& filename);
// Instructions and directives: such a word in the first column is no label.
bool is_reserved_word(const std::string& word);
// A relative name that does not exist as written is looked for in the
// including file's directory, then in each -I directory.
std::string find_file(const std::string& name);

} // namespace zorvex
