// MSX: nothing of the program at $8000-$8001 of a plain image. At boot the
// BIOS looks for "AB" at $8000 as well as at $4000, and bytes of a program
// that passes 16 KB would be taken for a second cartridge. Before every line
// that starts with code the compiler writes a guard; when the block up to
// the next guard (that line and the DATA, MUSIC or ASM lines after it) would
// cover $8000 or $8001, the assembler jumps over them and puts the block at
// $8002 on. The block moves whole, so what the program reads is unchanged;
// a block longer than the 16 KB page stays where it is.
#include "brelvik.h"

#include <string>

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
std::string guard_label(int n, const char* suffix) { return "brvpage" + std::to_string(n) + suffix; }

// Ends the block of the last guard here.
void close_block()
{
    if (!brv.header_guard_open)
        return;
    output_write(guard_label(brv.header_guard_count, "_e") + ":\n");
    brv.header_guard_open = false;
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
    text += start + ":\n";
    output_write(text);
    brv.header_guard_open = true;
}

void header_guard_finish()
{
    close_block();
}
