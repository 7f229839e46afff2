// mosalo on arbitrary BMP files. The first byte picks one of the option sets
// below, the rest is in.bmp.
#include "fuzz_support.h"
#include "mosalo.h"

static const std::vector<std::string> option_sets[] = {
    {},
    {"-b"},
    {"-b", "-n", "-z"},
    {"-z"},
    {"-s"},
    {"-sb"},
    {"-t"},
    {"-t1", "-z"},
    {"-t255", "-b"},
    {"-e45d2", "-fx"},
    {"-fy", "-e0f"},
    {"-m", "-o", "result.bmp"},
    {"-m", "-b", "-z"},
    {"-p1"},
    {"-p2", "-o", "result.bmp"},
    {"-s", "-b", "-fx", "-fy"},
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::enter_private_dir();
    fuzz::clean_dir();
    fuzz::write_file("in.bmp", data + 1, size - 1);
    const auto& options = option_sets[data[0] % std::size(option_sets)];
    std::vector<std::string> words = {"mosalo"};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back("in.bmp");
    words.push_back("out.asm");
    words.push_back("picture");
    fuzz::Args args(words);
    mosalo::reset_state();
    mosalo::mosalo_main(args.argc(), args.argv());
    mosalo::reset_state();
    return 0;
}
