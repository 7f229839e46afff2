// The listing file: one line per source line, then a summary and the labels.
#pragma once
#include "state.h"

namespace zorvex {

void list_line();
void list_summary();

} // namespace zorvex
