// Command line and pass control; returns the exit status.
#pragma once
#include <string>

namespace zorvex {

int zorvex_main(int argc, char** argv);
void remove_output_file(const std::string& name);

} // namespace zorvex
