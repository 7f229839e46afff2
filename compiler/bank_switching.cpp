// Bank switching: BANK ROM, BANK SELECT, BANK n and the closing of a bank.
#include "brelvik.h"

#include <cstdio>

namespace {

// Turns BANK ROM, BANK SELECT and BANK n into assembler text, and closes each 16 KB bank with a
// fill and an identifying byte. BANK ROM records the size and one written flag per physical bank.
// Each BANK n then closes the bank before it and moves the output position, so BANK ROM has to
// come first. BANK numbers become ROM positions through one mapping: on the ColecoVision targets,
// tested here, BANK 1 is physical bank 0 and BANK 0 wraps to the last one. Uses of labels in
// switched banks are collected on the way and judged after the last line.
bool coleco_layout() { return brv.machine == 0 || brv.machine == 3; }

int bank_mask()
{
    // The number of 16 KB banks less one: 128 / 16 = 8 banks give mask 7. Sizes other than the
    // three listed, 1024 among them, take the default.
    switch (brv.bank_rom_size) {
    case 128: return 7;
    case 256: return 15;
    case 512: return 31;
    default: return 63;
    }
}

// Low byte of the first ColecoVision bank selector address for the ROM size.
int selector_base()
{
    // Each base has the bits of the matching bank_mask() clear, so a bank number can be or-ed in,
    // and the last bank gives $ff for every size: $f0 | 15 for 256 KB.
    switch (brv.bank_rom_size) {
    case 128: return 0xf8;
    case 256: return 0xf0;
    case 512: return 0xe0;
    default: return 0xc0;
    }
}

// Where BANK n puts its content.
int physical_bank(int bank) { return (coleco_layout() ? bank - 1 : bank) & bank_mask(); }

std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

bool bank_rom()
{
    get_lex();
    if (!lex_check(LEX_NUMBER, "Bad syntax for BANK ROM"))
        return false;
    int size = brv.value;
    if (size != 128 && size != 256 && size != 512 && size != 1024) {
        emit_error("BANK ROM not 128, 256, 512 or 1024");
    } else if (brv.bank_switching) {
        emit_error("BANK ROM used twice");
    } else {
        brv.bank_switching = 1;
        brv.bank_rom_size = size;
        brv.bank_current = 0;
        // One flag per 16 KB bank. The fixed bank is marked at once because code before the first
        // BANK goes there, so a later BANK 0 is refused as an overwrite. fixed_bank() reads
        // bank_rom_size, which must be set by now.
        brv.banks_written.assign(static_cast<std::size_t>(size / 16), false);
        brv.banks_written[static_cast<std::size_t>(fixed_bank())] = true;
    }
    get_lex();
    return false;
}

bool bank_select()
{
    get_lex();
    int bank = 0;
    if (!constant_expression(&bank)) {
        emit_error("not a constant expression in BANK SELECT");
        return true;
    }
    if (!brv.bank_switching)
        emit_error("Using BANK SELECT without BANK ROM");
    int value = bank_select_value(bank);
    if (brv.machine == 1 || brv.machine == 2) {
        z80_2op("LD", "A", std::to_string(value));
        z80_2op("LD", brv.machine == 1 ? "($fffe)" : "($7000)", "A");
    } else {
        // On ColecoVision reading the address is what selects the bank. BANK SELECT 3 in a 128 KB
        // ROM is physical bank 2, so $f8 | 2 gives LD A,($fffa).
        z80_2op("LD", "A", format("($%04x)", 0xff00 | value));
    }
    return false;
}

bool bank_start()
{
    int bank = 0;
    if (!constant_expression(&bank)) {
        emit_error("not a constant expression in BANK SELECT");
        return true;
    }
    if (!brv.bank_switching)
        emit_error("Using BANK without BANK ROM");
    int physical = physical_bank(bank);
    if (brv.bank_switching) {
        // A second start of one ROM bank writes over the first from its beginning.
        auto written = brv.banks_written.begin() + physical;
        if (*written)
            emit_error("BANK " + std::to_string(bank) + " would overwrite a bank already written");
        *written = true;
    }
    // Closes the previous bank, which bank_finish() finds in bank_current, so this must come
    // before the new position is written and before bank_current changes.
    bank_finish();
    // FORG takes the offset in the ROM image, ORG the address where the window shows the bank.
    // BANK 3 on ColecoVision is physical bank 2, offset $08000, running at $c000.
    z80_1op("FORG", format("$%05x", physical * 16384));
    z80_1op("ORG", brv.machine == 1 ? "$4000" : brv.machine == 2 ? "$8000" : "$c000");
    brv.bank_current = bank;
    brv.bank_started = true;
    z80_empty();
    return false;
}

}  // namespace

int fixed_bank() { return coleco_layout() ? brv.bank_rom_size / 16 - 1 : 0; }

int bank_select_value(int bank)
{
    return (coleco_layout() ? selector_base() : 0) | physical_bank(bank);
}

bool compile_bank()
{
    get_lex();
    if (lex_is_name("ROM"))
        return bank_rom();
    if (lex_is_name("SELECT"))
        return bank_select();
    return bank_start();
}

namespace {

// Fills the bank with $FF up to `limit`, where its identifying byte goes.
// Content that already passed it fails the assembly, naming the bank and
// the bytes over (a negative fill would say neither).
void fill_to(const char* limit, int bank)
{
    std::string who = bank == 0 ? "the fixed bank" : "BANK " + std::to_string(bank);
    char text[256];
    // The test is left to the assembler, where the value of $ is known. A bank that ends exactly
    // at the limit takes the ELSE arm with a fill of zero bytes.
    std::snprintf(text, sizeof text,
                  "\tIF (%s-$)>>31\n\tERROR \"%s overflows its 16 KB by \",$-%s,\" bytes\"\n"
                  "\tELSE\n\tTIMES %s-$ DB $ff\n\tENDIF\n",
                  limit, who.c_str(), limit, limit);
    output_write(text);
}

}  // namespace

void bank_finish()
{
    int bank = brv.bank_current;
    // No end label while ASM local labels are in use: a new label field would change the scope of
    // those that follow.
    if (brv.debug && !brv.asm_locals_open)
        output_write("brvbank_" + std::to_string(bank) + "_end:\n");
    if (brv.machine == 1) {
        fill_to(bank == 0 ? "$3fff" : "$7fff", bank);
        output_write(format("\tDB $%02x\n", bank));
    } else if (brv.machine == 2) {
        fill_to(bank == 0 ? "$7fff" : "$bfff", bank);
        output_write(format("\tDB $%02x\n", bank));
    } else {
        // The identifying byte goes at $ffbf, below $ffc0 where the lowest selector address lies,
        // and 64 filler bytes complete the 16 KB.
        fill_to(bank == 0 ? "$bfbf" : "$ffbf", bank);
        output_write(format("\tDB $%02x\n", bank_select_value(bank)));
        output_write("\tTIMES $40 DB $ff\n");
    }
}

std::string bank_unused_fills()
{
    std::string fills;
    for (std::size_t physical = 0; physical < brv.banks_written.size(); physical++)
        if (!brv.banks_written[physical])
            fills += format("\tFORG $%05x\n", static_cast<int>(physical) * 16384) + "\tTIMES $4000 DB $ff\n";
    return fills;
}

LabelRecord* label_needed_here(const std::string& name)
{
    // The label may be defined further on, in a bank not yet known, so the use is only noted here
    // and report_bank_uses() compares the banks later.
    LabelRecord* label = label_use(name);
    if (brv.bank_switching && brv.bank_current != 0)
        brv.bank_uses.push_back({label, brv.bank_current, source_here()});
    return label;
}

void report_bank_uses()
{
    // Code in a switched bank runs only while that bank is in the window.
    for (const BankUse& use : brv.bank_uses) {
        const LabelRecord* label = use.label;
        // Physical banks are compared because two numbers can mean one bank: with 128 KB, 1 and 9
        // are equal under mask 7. Labels in bank 0 are reachable from every bank.
        if ((label->flags & LABEL_DEFINED) && label->bank != 0
            && physical_bank(label->bank) != physical_bank(use.bank))
            emit_error_at("label '" + label->name + "' is in BANK " + std::to_string(label->bank)
                              + ", out of the window while BANK " + std::to_string(use.bank) + " runs",
                          use.place);
    }
    // The frame interrupt calls the hook whatever bank the program selected.
    const LabelRecord* hook = brv.frame_drive;
    if (brv.bank_switching && hook != nullptr && (hook->flags & LABEL_DEFINED) && hook->bank != 0)
        emit_warning_at("ON FRAME GOSUB procedure '" + hook->name + "' is in BANK " + std::to_string(hook->bank)
                            + ": the frame interrupt finds it only while that bank is selected",
                        brv.frame_place);
}
