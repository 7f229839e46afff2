// The label store: exact-name lookup, creation, and the listing in name order.
#pragma once
#include "state.h"

namespace zorvex {

Label* define_label(const std::string& name, int32_t value);
Label* find_label(const std::string& name);
void define_label_field(const std::string& name, int32_t value);
std::vector<const Label*> sorted_labels();
void sort_labels(std::FILE* out);
// The symbol file: one "NAME: EQU $VALUE" line per label, in name order.
void write_symbols(std::FILE* out);

} // namespace zorvex
