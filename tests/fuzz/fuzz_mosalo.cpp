// mosalo on arbitrary BMP files. The first byte picks the option set, the
// rest is in.bmp.
#include "fuzz_mosalo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::enter_private_dir();
    fuzz::clean_dir();
    fuzz::write_file("in.bmp", data + 1, size - 1);
    fuzz::run_mosalo(data[0], "in.bmp");
    return 0;
}
