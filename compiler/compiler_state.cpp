// The compiler's single state record.
#include "brelvik.h"
#include "expression.h"

Compiler brv;

void compiler_reset()
{
    for (LoopRecord& loop : brv.loops) {
        node_delete(loop.step);
        node_delete(loop.compare);
    }
    brv = Compiler();
}
