// Command line and pass control; returns the exit status.
#pragma once
#include <string>

namespace zorvex {

int zorvex_main(int argc, char** argv);

} // namespace zorvex
