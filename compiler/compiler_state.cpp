// The compiler's single state record.
#include "brelvik.h"

Compiler brv;

void compiler_reset()
{
    release_open_blocks();
    brv = Compiler();
}
