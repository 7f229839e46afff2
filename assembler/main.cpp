// zorvex: Z80 assembler producing a raw ROM image and an optional listing.
#include "driver.h"

#include <cstdio>
#include <cstdlib>
#include <new>

int main(int argc, char** argv)
{
    int status;
    try {
        status = zorvex::zorvex_main(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory\n", stderr);
        status = 1;
    }
    // The label store lives until the process ends; skip tearing it down.
    std::fflush(nullptr);
    std::_Exit(status);
}
