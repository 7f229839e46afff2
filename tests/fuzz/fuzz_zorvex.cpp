// zorvex on arbitrary source text. The input is in.asm; sub.asm and data.bin
// exist beside it, so INCLUDE and INCBIN reach real files, missing ones and
// the input itself.
#include "driver.h"
#include "fuzz_support.h"
#include "state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::enter_private_dir();
    fuzz::clean_dir();
    fuzz::write_file("in.asm", data, size);
    fuzz::write_file("sub.asm", "\tDB 1\n\tINCLUDE \"sub.asm\"\n");
    fuzz::write_file("data.bin", "\x01\x02\x03");
    zorvex::reset_state();
    fuzz::Args args({"zorvex", "in.asm", "-o", "out.rom", "-l", "out.lst", "-s", "out.sym"});
    zorvex::zorvex_main(args.argc(), args.argv());
    zorvex::reset_state();
    return 0;
}
