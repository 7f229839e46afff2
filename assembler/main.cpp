// zorvex: Z80 assembler producing a raw ROM image and an optional listing.
#include "driver.h"

int main(int argc, char** argv)
{
    return zorvex::zorvex_main(argc, argv);
}
