// brelvik on arbitrary BASIC source. The first byte picks the machine, the
// rest is in.bas; sub.bas exists beside it for INCLUDE, and small runtime
// files stand in for the real prologue and epilogue.
#include "brelvik.h"
#include "fuzz_support.h"

static const char* const machines[] = {nullptr, "--sg1000", "--msx", "--sgm"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::enter_private_dir();
    fuzz::clean_dir();
    fuzz::write_file("in.bas", data + 1, size - 1);
    fuzz::write_file("sub.bas", "\tx = 1\n\tINCLUDE \"sub.bas\"\n");
    fuzz::write_file("brelvik_prologue.asm", "\tORG $8000\n");
    fuzz::write_file("brelvik_epilogue.asm", "\tRET\n");
    std::vector<std::string> words = {"brelvik"};
    if (const char* machine = machines[data[0] % 4])
        words.push_back(machine);
    words.push_back("in.bas");
    words.push_back("out.asm");
    fuzz::Args args(words);
    compiler_reset();
    brelvik_main(args.argc(), args.argv());
    compiler_reset();
    return 0;
}
