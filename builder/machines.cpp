// The targets: options, emulator machines and cartridge layouts.
#include "builder.h"

namespace builder {

// Layouts: a plain cartridge, and with BANK ROM the fixed bank and the window
// of the switched banks, each filled up to the byte that names the bank.
const Machine machines[4] = {
    {"coleco", "ColecoVision", nullptr, "ColecoVision", "ColecoMegaCart", true,
     0x8000, 0x10000, 0x8000, 0xbfbf, 0xc000, 0xffbf, true},
    {"sg1000", "SG-1000", "--sg1000", "Sega_SG-1000", nullptr, false,
     0x0000, 0xc000, 0x0000, 0x3fff, 0x4000, 0x7fff, false},
    {"msx", "MSX", "--msx", "C-BIOS_MSX1", "ASCII16", false,
     0x4000, 0xc000, 0x4000, 0x7fff, 0x8000, 0xbfff, false},
    {"sgm", "ColecoVision with SGM", "--sgm", "ColecoVision_SGM", "ColecoMegaCart", true,
     0x8000, 0x10000, 0x8000, 0xbfbf, 0xc000, 0xffbf, true},
};

}  // namespace builder
