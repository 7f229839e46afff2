// brelvik-build: BASIC source to cartridge ROM in one command.
#include "builder.h"

int main(int argc, char** argv)
{
    return builder::build_main(argc, argv);
}
