// The one-line report of a successful build: ROM and RAM use.
#include "builder.h"

namespace builder {

namespace {

// Composes the text shown after a build as a list of lines. The head line holds the ROM's name,
// machine, size and RAM use. A ROM without banks gets its code use on that same line, while a
// banked one gets an extra line per code end.
std::string ram_text(const RamUse& ram)
{
    if (!ram.known)
        return "";
    return "; RAM " + std::to_string(ram.used) + " of " + std::to_string(ram.available) + " bytes used";
}

// Bytes used and free between start and the end of a part's room.
std::string use_text(std::uint32_t start, std::uint32_t end, std::uint32_t limit)
{
    // The signed type lets code that ends past its limit give a negative rest, shown as 0: start
    // 0x4000, end 0xC010 and limit 0xC000 give "32784 used, 0 free".
    long used = static_cast<long>(end) - static_cast<long>(start);
    long free = static_cast<long>(limit) - static_cast<long>(end);
    return std::to_string(used) + " used, " + std::to_string(free < 0 ? 0 : free) + " free";
}

}  // namespace

std::vector<std::string> summary_lines(const AssemblyInfo& info, const Symbols& symbols,
                                       const Machine& m, std::size_t rom_size,
                                       const RamUse& ram, const std::string& rom_name)
{
    std::string head = rom_name + ": " + m.title + ", " + std::to_string(rom_size) + " bytes";
    std::vector<std::string> out;
    std::vector<CodeEnd> ends = code_ends(info, symbols);
    if (!info.banked) {
        for (const CodeEnd& end : ends)
            head += "; ROM " + use_text(m.plain_start, end.address, m.plain_limit);
        out.push_back(head + ram_text(ram));
        return out;
    }
    // Banks are counted in units of 16384 bytes, so 131072 bytes read as "in 8 banks".
    out.push_back(head + " in " + std::to_string(rom_size / 16384) + " banks" + ram_text(ram));
    for (const CodeEnd& end : ends) {
        bool fixed = end.bank == 0;
        out.push_back("  bank " + std::to_string(end.bank) + ": "
                      + use_text(fixed ? m.fixed_start : m.bank_start, end.address,
                                 fixed ? m.fixed_fill : m.bank_fill));
    }
    return out;
}

}  // namespace builder
