// zorvex: Z80 assembler producing a raw ROM image and an optional listing.
#include "driver.h"
#include "safe_output.h"

#include <cstdio>
#include <cstdlib>
#include <new>

int main(int argc, char** argv)
{
    // Temporaries of the outputs go with the program when it is killed.
    files::install_signal_cleanup();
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
