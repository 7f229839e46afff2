// brelvik: BASIC to Z80 assembly compiler.
#include "brelvik.h"

int main(int argc, char** argv)
{
    return brelvik_main(argc, argv);
}
