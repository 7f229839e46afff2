// Listing lines show the line address, up to eight bytes, the line number
// within its file and the prepared source text.
#include "listing.h"

#include "labels.h"

namespace zorvex {

void list_line()
{
    std::FILE* f = zv.listing;
    if (zv.first_time)
        std::fputs("      ", f);
    else
        std::fprintf(f, "%04X  ", (unsigned)zv.line_address);
    for (int i = 0; i < 8; i++) {
        if (i < zv.g)
            std::fprintf(f, "%02X", zv.generated[i]);
        else
            std::fputs("  ", f);
    }
    // A line made by a macro or REPT expansion is marked with a plus sign.
    std::fprintf(f, "  %05d%c%s\n", zv.line_number, zv.expansions.empty() ? ' ' : '+', zv.line.c_str());
}

void list_summary()
{
    std::FILE* f = zv.listing;
    std::fprintf(f, "\n%05d ERRORS FOUND\n", zv.errors);
    std::fprintf(f, "%05d WARNINGS FOUND\n\n", zv.warnings);
    std::fprintf(f, "%05d PROGRAM BYTES\n\n", zv.bytes);
    if (!zv.labels.empty()) {
        std::fprintf(f, "%-20s VALUE/ADDRESS\n\n", "LABEL");
        sort_labels(f);
    }
}

} // namespace zorvex
