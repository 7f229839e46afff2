// Video statements: CLS, WAIT, PRINT, DEFINE, SPRITE, BITMAP, BORDER, MODE, SCREEN, VPOKE.
#include "brelvik.h"
#include "expression.h"

#include <algorithm>
#include <cstdio>

namespace {

void argument_8() { evaluate_expression(1, TYPE_8, 0); }
// The 16-bit result is left in HL; argument_8 leaves its result in A.
void argument_16() { evaluate_expression(1, TYPE_16, 0); }

// CALL routine with the frame interrupt held off around it.
void call_without_frame(const char* routine)
{
    z80_1op("CALL", "nmi_off");
    z80_1op("CALL", routine);
    z80_1op("CALL", "nmi_on");
}

// Generates a tree and frees it.
void generate(Node* tree)
{
    node_generate(tree, 0);
    node_delete(tree);
}

// PRINT item: a string, <>number, <format>number or a number.
void print_item()
{
    if (brv.lex == LEX_STRING) {
        if (brv.name_size > 0) {
            int text = new_local();
            int after = new_local();
            // print_string takes its length in A: a longer string goes in parts.
            for (int done = 0; done < brv.name_size; done += 255) {
                // Offsets run in steps of 255: 600 characters print as 255 at +0, 255 at +255 and
                // 90 at +510.
                std::string part = local_label(text) + (done > 0 ? "+" + std::to_string(done) : "");
                z80_2op("LD", "HL", part);
                z80_2op("LD", "A", std::to_string(std::min(brv.name_size - done, 255)));
                z80_1op("CALL", "print_string");
            }
            // The characters are stored in the middle of the code, so the program has to jump over
            // them.
            z80_1op("JP", local_label(after));
            z80_label(local_label(text));
            write_string_data();
            z80_label(local_label(after));
        }
        get_lex();
        return;
    }
    if (brv.lex == LEX_NOT_EQUAL) {
        get_lex();
        argument_16();
        z80_1op("CALL", "print_number");
        return;
    }
    if (brv.lex != LEX_LESS) {
        argument_16();
        z80_1op("CALL", "print_number");
        return;
    }
    get_lex();
    int fill = 0;   // 0 none, else the fill character
    int size = 0;
    // A period asks for spaces and a bare size for zeros: <.3> pads to three places with spaces,
    // <5> to five with zeros.
    if (brv.lex == LEX_PERIOD) {
        get_lex();
        fill = 0x20;
        if (lex_check(LEX_NUMBER, "missing size for number")) {
            size = brv.value;
            get_lex();
        }
    } else if (brv.lex == LEX_NUMBER) {
        fill = 0x30;
        size = brv.value;
        get_lex();
    }
    lex_expect(LEX_GREATER, "missing > in PRINT for number");
    // Limits the size to 1 to 5, because it becomes part of a routine name: <8> calls
    // print_number5.
    size = size < 1 ? 1 : size > 5 ? 5 : size;
    argument_16();
    if (fill == 0) {
        z80_1op("CALL", "print_number");
        return;
    }
    z80_1op("CALL", "nmi_off");
    z80_2op("LD", "BC", fill == 0x20 ? "$0220" : "$0230");
    z80_1op("CALL", "print_number" + std::to_string(size));
}

// The data argument of DEFINE: a label, or (without PLETTER) a VARPTR expression.
void define_data(bool pletter, bool keep_a)
{
    if (!lex_check(LEX_NAME, "missing label in DEFINE"))
        return;
    if (!pletter && lex_is_name("VARPTR")) {
        if (keep_a)
            z80_1op("PUSH", "AF");
        argument_16();
        if (keep_a)
            z80_1op("POP", "AF");
        return;
    }
    label_needed_here(brv.name);
    z80_2op("LD", "HL", "brv_" + brv.name);
    get_lex();
}

void write_bitmap_line(int first)
{
    char text[64];
    const auto& b = brv.bitmap;
    std::snprintf(text, sizeof text, "\tDB $%02x,$%02x,$%02x,$%02x,$%02x,$%02x,$%02x,$%02x\n",
                  b[first], b[first + 1], b[first + 2], b[first + 3],
                  b[first + 4], b[first + 5], b[first + 6], b[first + 7]);
    output_write(text);
}

void store_bitmap(int index, int byte)
{
    // Rows of mixed widths can push the counter past the buffer; such bytes are dropped.
    if (index >= 0 && index < static_cast<int>(brv.bitmap.size()))
        brv.bitmap[static_cast<std::size_t>(index)] = static_cast<unsigned char>(byte);
}

}  // namespace

bool compile_cls()
{
    z80_1op("CALL", "cls");
    get_lex();
    return false;
}

bool compile_wait()
{
    z80_noop("HALT");
    get_lex();
    return false;
}

bool compile_print()
{
    get_lex();
    // AT takes the place of the first item; what is to be printed there follows after commas.
    if (lex_is_name("AT")) {
        get_lex();
        argument_16();
        z80_2op("LD", "(cursor)", "HL");
    } else {
        print_item();
    }
    while (brv.lex == LEX_COMMA) {
        get_lex();
        print_item();
    }
    return false;
}

bool compile_define()
{
    get_lex();
    // A copy, because brv.name changes with the next token while kind is tested to the end of the
    // function.
    std::string kind = brv.lex == LEX_NAME ? brv.name : "";
    if (kind != "SPRITE" && kind != "CHAR" && kind != "COLOR" && kind != "VRAM") {
        emit_error("syntax error in DEFINE");
        return false;
    }
    get_lex();
    bool pletter = lex_is_name("PLETTER");
    if (pletter)
        get_lex();
    if (kind == "VRAM") {
        argument_16();
        // Target and length wait on the stack while later arguments are evaluated, since those may
        // use the same registers. They come back in reverse order: length in BC, then target in
        // DE, with the source in HL as LDIRVM wants it.
        z80_1op("PUSH", "HL");
        lex_expect_comma("missing comma in DEFINE");
        argument_16();
        z80_1op("PUSH", "HL");
        lex_expect_comma("missing comma in DEFINE");
        define_data(pletter, false);
        z80_1op("POP", "BC");
        z80_1op("POP", "DE");
        if (pletter) {
            z80_1op("CALL", "unpack");
        } else {
            call_without_frame("LDIRVM");
        }
        return false;
    }
    if (kind == "SPRITE" && pletter) {
        // DE = $3800 + 32 * first, the sprite's place in the pattern table.
        argument_16();
        z80_2op("ADD", "HL", "HL");
        z80_2op("ADD", "HL", "HL");
        // For sprite 3: 3 * 4 = $0c, H becomes $07, and $070c * 8 = $3860, which is $3800 + 96.
        // Replacing H discards the carry out of L, so numbers from 64 on wrap round to sprite 0.
        z80_2op("LD", "H", "$07");
        z80_2op("ADD", "HL", "HL");
        z80_2op("ADD", "HL", "HL");
        z80_2op("ADD", "HL", "HL");
        z80_2op("EX", "DE", "HL");
        lex_expect_comma("missing comma in DEFINE");
        evaluate_expression(2, TYPE_8, 0);
        lex_expect_comma("missing comma in DEFINE");
        define_data(true, false);
        z80_1op("CALL", "unpack");
        return false;
    }
    argument_16();
    // No POP follows: the runtime routine finds the first number on the stack, the count in A and
    // the data address in HL.
    z80_1op("PUSH", "HL");
    lex_expect_comma("missing comma in DEFINE");
    argument_8();
    lex_expect_comma("missing comma in DEFINE");
    define_data(pletter, true);
    if (kind == "SPRITE")
        z80_1op("CALL", "define_sprite");
    else if (kind == "CHAR")
        z80_1op("CALL", pletter ? "define_char_unpack" : "define_char");
    else
        z80_1op("CALL", pletter ? "define_color_unpack" : "define_color");
    return false;
}

bool compile_sprite()
{
    get_lex();
    if (lex_is_name("FLICKER")) {
        get_lex();
        if (lex_is_name("ON") || lex_is_name("OFF")) {
            z80_2op("LD", "HL", "mode");
            // Bit 2 of mode means no flicker, so ON clears it and OFF sets it.
            z80_2op(brv.name == "ON" ? "RES" : "SET", "2", "(HL)");
            get_lex();
        } else {
            emit_error("only allowed SPRITE FLICKER ON/OFF");
        }
        return false;
    }
    // Four values go on the stack and the fifth stays in A for update_sprite; pushing frees A for
    // the next expression.
    for (int i = 0; i < 4; i++) {
        argument_8();
        z80_1op("PUSH", "AF");
        lex_expect_comma("missing comma in SPRITE");
    }
    argument_8();
    z80_1op("CALL", "update_sprite");
    return false;
}

bool compile_bitmap()
{
    get_lex();
    if (brv.lex != LEX_STRING || (brv.name_size != 8 && brv.name_size != 16)) {
        emit_error("syntax error in BITMAP");
        if (brv.lex == LEX_STRING)
            get_lex();
        return false;
    }
    // Row 0 opens a group and fixes its width and place, which report_open_bitmap uses at the end.
    if (brv.bitmap_byte == 0) {
        brv.bitmap_width = brv.name_size;
        brv.bitmap_place = source_here();
    } else if (brv.name_size != brv.bitmap_width && brv.bitmap_width != 0) {
        emit_warning("BITMAP row of " + std::to_string(brv.name_size) + " characters in a group of "
                     + std::to_string(brv.bitmap_width) + "-character rows");
        brv.bitmap_width = 0;   // one message for the group
    }
    int bits = 0;
    for (int i = 0; i < brv.name_size; i++) {
        char c = brv.name[static_cast<std::size_t>(i)];
        // 0, underscore, space and period are clear bits, other characters set bits, the leftmost
        // highest: X..X_0 1 gives 10010001, $91.
        bits = bits * 2 + (c != '0' && c != '_' && c != ' ' && c != '.');
    }
    if (brv.name_size == 8) {
        store_bitmap(brv.bitmap_byte, bits);
        if (++brv.bitmap_byte == 8) {
            brv.bitmap_byte = 0;
            write_bitmap_line(0);
        }
    } else {
        // The right half lies 16 bytes after the left half, the order of a 16 by 16 sprite: row 5
        // fills bytes 5 and 21.
        store_bitmap(brv.bitmap_byte, bits >> 8);
        store_bitmap(brv.bitmap_byte + 16, bits & 0xff);
        if (++brv.bitmap_byte == 16) {
            brv.bitmap_byte = 0;
            for (int first = 0; first < 32; first += 8)
                write_bitmap_line(first);
        }
    }
    get_lex();
    return false;
}

// The width doubles as the number of rows a group needs: three rows of eight characters give a
// warning that the group of 8 has only 3. A count of 0 means the last group was completed.
void report_open_bitmap()
{
    // Rows of mixed widths were reported where they met.
    if (brv.bitmap_byte != 0 && brv.bitmap_width != 0)
        emit_warning_at("BITMAP group of " + std::to_string(brv.bitmap_width) + " rows has only "
                            + std::to_string(brv.bitmap_byte) + ": it is not written",
                        brv.bitmap_place);
}

bool compile_border()
{
    get_lex();
    argument_8();
    // WRTVDP takes the value in B and the register number in C; register 7 holds the border
    // colour.
    z80_2op("LD", "B", "A");
    z80_2op("LD", "C", "7");
    call_without_frame("WRTVDP");
    return false;
}

bool compile_mode()
{
    get_lex();
    // The range matters because the number becomes part of the routine name, mode_0 to mode_2.
    if (brv.lex != LEX_NUMBER || brv.value < 0 || brv.value > 2) {
        emit_error("bad syntax for MODE");
        return true;
    }
    z80_1op("CALL", "mode_" + std::to_string(brv.value));
    get_lex();
    return false;
}

bool compile_screen()
{
    get_lex();
    if (!lex_check(LEX_NAME, "bad syntax for SCREEN"))
        return true;
    if (lex_is_name("ENABLE") || lex_is_name("DISABLE")) {
        z80_1op("CALL", brv.name == "ENABLE" ? "ENASCR" : "DISSCR");
        get_lex();
        return false;
    }
    LabelRecord* record = indexed_record(brv.name, INDEX_SOURCE);
    get_lex();
    if (brv.lex != LEX_COMMA) {
        // Without further arguments the whole screen is copied: $0300 = 768 bytes, 32 columns by
        // 24 rows, to $1800.
        z80_2op("LD", "HL", symbol_label(record));
        z80_2op("LD", "DE", "$1800");
        z80_2op("LD", "BC", "$0300");
        call_without_frame("LDIRVM");
        return false;
    }
    get_lex();
    generate(element_address(record, evaluate_as(TYPE_16), false));   // the offset counts bytes
    z80_1op("PUSH", "HL");
    if (!lex_expect(LEX_COMMA, "missing comma after second parameter in SCREEN"))
        return true;
    // The target is an offset from the start of the screen table: 33 gives $1821, column 1 of row
    // 1.
    generate(node_create(NODE_ADD_16, 0, node_create(NODE_CONST_16, 0x1800, nullptr, nullptr), evaluate_as(TYPE_16)));
    z80_1op("PUSH", "HL");
    if (!lex_expect(LEX_COMMA, "missing comma after third parameter in SCREEN"))
        return true;
    argument_8();
    z80_1op("PUSH", "AF");
    if (!lex_expect(LEX_COMMA, "missing comma after fourth parameter in SCREEN"))
        return true;
    argument_8();
    if (brv.lex == LEX_COMMA) {
        get_lex();
        z80_1op("PUSH", "AF");
        argument_8();
    } else {
        // Height pushed, A again the width, which serves as the row length.
        z80_2op("LD", "B", "A");
        z80_1op("POP", "AF");
        z80_1op("PUSH", "AF");
        // PUSH BC puts B in the high byte, where PUSH AF puts A, so CPYBLK finds the height in the
        // same place whichever branch ran.
        z80_1op("PUSH", "BC");
    }
    z80_1op("CALL", "CPYBLK");
    return false;
}

bool compile_vpoke()
{
    place_and_value(TYPE_16, "missing comma in VPOKE");
    z80_1op("CALL", "NMI_OFF");
    z80_1op("CALL", "WRTVRM");
    z80_1op("CALL", "NMI_ON");
    return false;
}
