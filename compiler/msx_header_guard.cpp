// MSX: nothing of the program at $8000-$8001 of a plain image. At boot the
// BIOS looks for "AB" at $8000 as well as at $4000, and bytes of a program
// that passes 16 KB would be taken for a second cartridge. Before every line
// that starts with code the compiler writes a guard; when the block up to
// the next guard (that line and the DATA, MUSIC or ASM lines after it) would
// cover $8000 or $8001, the assembler jumps over them and puts the block at
// $8002 on. The block moves whole, so what the program reads is unchanged.
// A block longer than the 16 KB page stays where it is; where bytes known
// here (DATA, strings) would put "AB" at $8000, one NOP in front of the block
// moves it by a byte, which ends the pair at $8001.
#include "brelvik.h"

#include <string>
#include <vector>

namespace {

// True when the line starts with code. Not for lines with no code of their
// own, nor for lines that may hold data the lines before continue (a guard
// between two DATA lines would split the table).
bool starts_code()
{
    static const char* const others[] = {"DATA", "MUSIC", "BITMAP", "ASM", "CONST", "DIM",
                                         "DEF", "BANK", "REM", "ON", "INCLUDE", "PROCEDURE"};
    if (brv.lex != LEX_NAME)
        return false;
    for (const char* name : others)
        if (brv.name == name)
            return false;
    return macro_search(brv.name) == nullptr;
}

// Guard n's labels: "brvpage<n>" (1 when the block moves), "brvpage<n>_s"
// and "brvpage<n>_e" (its start and end), apart from the internal labels so
// the rest of the output is the same on every target.
std::string guard_label(int n, const std::string& suffix) { return "brvpage" + std::to_string(n) + suffix; }

// Ends the block of the last guard here. When known bytes may put "AB" at
// $8000, the pad goes in front of the block (between its fill and its start):
// a NOP, as the line before may run into it.
void close_block()
{
    if (!brv.header_guard_open)
        return;
    int n = brv.header_guard_count;
    output_write(guard_label(n, "_e") + ":\n");
    brv.header_guard_open = false;
    if (!brv.header_guard_pairs.empty()) {
        std::string pad = guard_label(n, "_ab") + ":\tequ (" + brv.header_guard_pairs + ")&1\n";
        pad += guard_label(n, "_p") + ":\n";
        pad += "\tTIMES " + guard_label(n, "_ab") + " DB 0\n";
        brv.output.insert(brv.header_guard_start, pad);
        brv.header_guard_pairs.clear();
    }
    brv.header_guard_tail.clear();
}

// Where `position` (an expression inside the open block) would be without the pad.
std::string unpadded(const std::string& position)
{
    int n = brv.header_guard_count;
    return guard_label(n, "_p") + "+" + position + "-" + guard_label(n, "_s");
}

}  // namespace

void header_guard_line()
{
    // Its labels would start a new scope for the local labels (.name) that
    // ASM text uses: the block goes on until the program's next label.
    if (brv.machine != 2 || brv.asm_locals_open)
        return;
    if (brv.bank_switching) {   // the fixed bank ends at $7fff
        close_block();
        return;
    }
    if (!starts_code())
        return;
    close_block();
    int n = ++brv.header_guard_count;
    std::string moved = guard_label(n, "");
    std::string start = guard_label(n, "_s");
    std::string size = "(" + guard_label(n, "_e") + "-" + start + ")";
    // Moved when the block starts below $8002, ends past $8000, is not empty
    // and fits in the page: the four differences all negative. The size is an
    // equate, so it may use the labels further on (0 in the first pass).
    std::string text = moved + ":\tequ ((($-$8002)&($8000-$-" + size + ")&(" + size + "-$3fff)&(0-" + size +
                       "))>>31)&1\n";
    text += "\tTIMES " + moved + " JP " + start + "\n";
    // The fill up to $8002, none when the jump itself reaches past it.
    text += "\tTIMES " + moved + "*(($8002-$)&((($8002-$)>>31)^-1)) DB $ff\n";
    output_write(text);
    brv.header_guard_start = brv.output.size();
    output_write(start + ":\n");
    brv.header_guard_open = true;
}

void header_guard_bytes(const std::string& bytes)
{
    if (!brv.header_guard_open || brv.asm_locals_open || bytes.empty()) {
        brv.header_guard_tail.clear();
        return;
    }
    std::vector<std::string> pairs;
    std::string here = guard_label(brv.header_guard_count, "_a" + std::to_string(++brv.header_guard_marks));
    // "A" that ended the last known line, "B" here: a pair when nothing came between.
    if (!brv.header_guard_tail.empty() && bytes[0] == 'B')
        pairs.push_back("((" + brv.header_guard_tail + ")=" + here + ")&(" + unpadded(here + "-1") + "=$8000)");
    for (std::size_t i = 0; i + 1 < bytes.size(); i++)
        if (bytes[i] == 'A' && bytes[i + 1] == 'B')
            pairs.push_back("(" + unpadded(here + "+" + std::to_string(i)) + "=$8000)");
    bool tail = bytes.back() == 'A';
    brv.header_guard_tail = tail ? here + "+" + std::to_string(bytes.size()) : "";
    if (pairs.empty() && !tail) {
        brv.header_guard_marks--;
        return;
    }
    output_write(here + ":\n");
    for (const std::string& pair : pairs)
        brv.header_guard_pairs += (brv.header_guard_pairs.empty() ? "" : "|") + pair;
}

void header_guard_finish()
{
    close_block();
}
