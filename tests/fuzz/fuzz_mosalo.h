// mosalo on one picture file: the first input byte picks one of the option
// sets below; shared by the BMP and the PNG targets.
#pragma once

#include "fuzz_support.h"
#include "mosalo.h"

namespace fuzz {

inline void run_mosalo(uint8_t pick, const char* picture)
{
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
        {"-p2", "-o", "result.png"},
        {"-s", "-b", "-fx", "-fy"},
    };
    const auto& options = option_sets[pick % std::size(option_sets)];
    std::vector<std::string> words = {"mosalo"};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(picture);
    words.push_back("out.asm");
    words.push_back("picture");
    Args args(words);
    mosalo::reset_state();
    mosalo::mosalo_main(args.argc(), args.argv());
    mosalo::reset_state();
}

} // namespace fuzz
