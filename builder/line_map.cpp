// Where the code of each BASIC line starts, from the compiler's line markers
// and their values in the symbol file, and the map file written from it.
#include "builder.h"

namespace builder {

namespace {

constexpr std::size_t bank_size = 16384;

// The mapper mask BANK ROM chose: the image holds every bank written, so the
// smallest allowed ROM size that holds the image gives the same mask.
std::size_t bank_mask(std::size_t rom_size)
{
    std::size_t size = 128 * 1024;
    while (size < rom_size && size < 1024 * 1024)
        size *= 2;
    return size / bank_size - 1;
}

}  // namespace

int physical_bank(const Machine& m, int bank, std::size_t rom_size)
{
    if (bank < 0)
        return -1;
    std::size_t n = static_cast<std::size_t>(m.banks_from_one ? bank - 1 : bank);
    return static_cast<int>(n & bank_mask(rom_size));
}

std::vector<CodeEnd> code_ends(const AssemblyInfo& info, const Symbols& symbols)
{
    std::vector<CodeEnd> out;
    auto end = symbols.find("BRELVIK_ROM_END");
    if (!info.banked && end != symbols.end())
        out.push_back({-1, end->second & 0xffff});
    for (int bank : info.bank_ends) {
        auto bank_end = symbols.find("BRVBANK_" + std::to_string(bank) + "_END");
        if (bank_end != symbols.end())
            out.push_back({bank, bank_end->second & 0xffff});
    }
    return out;
}

std::vector<MappedLine> map_lines(const AssemblyInfo& info, const Symbols& symbols,
                                  const Machine& m, std::size_t rom_size)
{
    std::vector<MappedLine> out;
    for (const LineCode& code : info.lines) {
        auto found = symbols.find(code.label);
        if (found != symbols.end())
            out.push_back({&code, found->second & 0xffff, physical_bank(m, code.bank, rom_size)});
    }
    return out;
}

std::string line_map_text(const AssemblyInfo& info, const std::vector<MappedLine>& lines,
                          const Symbols& symbols, const std::string& rom_name)
{
    std::string text = "; Line map of " + rom_name + " made by brelvik-build: where the code of each BASIC line starts.\n"
        "; FILE number path: a BASIC file the compiler read (a file read twice has two numbers)\n"
        "; LINE file line address [bank]: the line's code starts at address (in that bank, as BANK names it)\n"
        "; END address [bank]: where the program's code ends\n";
    for (const SourceFile& file : info.files)
        text += "FILE " + std::to_string(file.number) + " " + file.path + "\n";
    for (const MappedLine& l : lines) {
        text += "LINE " + std::to_string(l.code->file) + " " + std::to_string(l.code->line) + " $" + hex4(l.address);
        if (l.code->bank >= 0)
            text += " " + std::to_string(l.code->bank);
        text += "\n";
    }
    for (const CodeEnd& end : code_ends(info, symbols))
        text += "END $" + hex4(end.address) + (end.bank > 0 ? " " + std::to_string(end.bank) : "") + "\n";
    return text;
}

}  // namespace builder
