// brelvik: BASIC to Z80 assembly compiler.
#include "brelvik.h"
#include "safe_output.h"

int main(int argc, char** argv)
{
    files::install_signal_cleanup();
    return brelvik_main(argc, argv);
}
