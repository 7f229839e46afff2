// zorvex: Z80 assembler producing a raw ROM image and an optional listing.
#include "driver.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    int status = zorvex::zorvex_main(argc, argv);
    // The label store lives until the process ends; skip tearing it down.
    std::fflush(nullptr);
    std::_Exit(status);
}
