// Reading source files line by line: label fields, EQU, conditional assembly,
// CPU and INCLUDE, and the hand-off to directives and instructions.
#pragma once
#include "state.h"

namespace zorvex {

// Upper-cases outside quoted runs and comments, removes the line end.
void prepare_line(const char* text, size_t length, std::string& out);
void do_assembly(const std::string& filename);

} // namespace zorvex
