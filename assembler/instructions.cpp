// The two pattern languages: operand patterns read the source text into the
// instruction_* values, encoding patterns turn those values into bytes.
#include "instructions.h"

#include "directives.h"
#include "expressions.h"
#include "instruction_table.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace zorvex {

namespace {

// Assembles one line's instructions by trying the table rows of a mnemonic until one fits the
// operand text. process_instruction looks up the word in zv.part and hands each candidate row to
// match, which stores register numbers and expression values in the zv.instruction_* fields. Once
// the whole operand pattern has matched, emit_encoding reads those same fields back to build the
// bytes, so a row's encoding may use only fields that its operands set. Both pattern languages
// share read_field and these field kinds. Range faults are reported in step 2 only, as values may
// still be provisional before that.
enum Field { FIELD_NONE, FIELD_R8, FIELD_R16, FIELD_F, FIELD_S8, FIELD_T8, FIELD_S16,
             FIELD_I8, FIELD_I16, FIELD_B8, FIELD_A8, FIELD_C, FIELD_D8 };

// Reads a field name after '%' and moves past it; FIELD_NONE when unknown.
Field read_field(const char*& q)
{
    // At the end of the pattern q stays on the terminator, so the caller's loop still sees it.
    char kind = *q;
    if (!kind)
        return FIELD_NONE;
    q++;
    // f and c carry no width, so they return before digits are looked at: in %f000 the zeros are
    // opcode bits.
    if (kind == 'f')
        return FIELD_F;
    if (kind == 'c')
        return FIELD_C;
    // Just one width, 8 or 16, is taken, because opcode bits may follow directly: %r8100 is r8 and
    // then the bits 100, %r160011 is r16 and then 0011.
    int width = 0;
    if (q[0] == '8') {
        width = 8;
        q++;
    } else if (q[0] == '1' && q[1] == '6') {
        width = 16;
        q += 2;
    }
    switch (kind) {
    case 'r': return width == 8 ? FIELD_R8 : width == 16 ? FIELD_R16 : FIELD_NONE;
    case 's': return width == 8 ? FIELD_S8 : width == 16 ? FIELD_S16 : FIELD_NONE;
    case 'i': return width == 8 ? FIELD_I8 : width == 16 ? FIELD_I16 : FIELD_NONE;
    case 't': return width == 8 ? FIELD_T8 : FIELD_NONE;
    case 'b': return width == 8 ? FIELD_B8 : FIELD_NONE;
    case 'a': return width == 8 ? FIELD_A8 : FIELD_NONE;
    case 'd': return width == 8 ? FIELD_D8 : FIELD_NONE;
    default: return FIELD_NONE;
    }
}

// Faults of the table itself; the bytes are wrong, so the assembly fails.
void decode_error_1(const char* encoding)
{
    // Counts the error directly and returns nothing, so match still reports the row as matched
    // after a table fault.
    std::fprintf(stderr, "decode: internal error 1 (%s)\n", encoding);
    zv.errors++;
}

// Used for unknown fields, bad hex digits and unknown tokens; bytes already emitted for the row
// stay emitted.
void decode_error_2()
{
    std::fputs("decode: internal error 2\n", stderr);
    zv.errors++;
}

// One "b" token: eight bit positions, fixed bits and register/value fields.
void emit_bits(const char*& q, const char* encoding)
{
    // Bits are gathered from the left, highest first. For LD B,C the token b01%r8%t8 grows from 01
    // to 01 000 to 01 000 001, which is x41.
    int bits = 0;
    int value = 0;
    while (bits < 8) {
        if (*q == '0' || *q == '1') {
            value = value * 2 + (*q++ - '0');
            bits++;
            continue;
        }
        // A token with fewer than eight bits ends up here on the following blank or terminator. q
        // is left on that character, so emit_encoding goes on from there.
        if (*q != '%') {
            decode_error_1(encoding);
            return;
        }
        q++;
        Field field = read_field(q);
        int number;
        int width;
        switch (field) {
        // Two register slots let one row hold two registers: r8, r16 and f use the first, s8, t8
        // and s16 the second. The pairing must agree with the one in match.
        case FIELD_R8: case FIELD_F: number = zv.instruction_register; width = 3; break;
        case FIELD_S8: case FIELD_T8: number = zv.instruction_register_2; width = 3; break;
        case FIELD_R16: number = zv.instruction_register; width = 2; break;
        case FIELD_S16: number = zv.instruction_register_2; width = 2; break;
        case FIELD_C:
            // The cast turns negative values into large ones, so one comparison covers both ends.
            // match has already refused defined values outside 0 to 7, so this meets just those
            // let through as undefined.
            if (zv.assembler_step == 2 && (uint32_t)zv.instruction_value > 7)
                message(1, "wrong bit selection");
            number = zv.instruction_value;
            width = 3;
            break;
        case FIELD_B8:
            // RST takes a target address that is a multiple of 8 from 0 to 56, and the opcode
            // holds the address divided by 8: RST 40 gives 5, so 11 101 111, xef.
            if (zv.assembler_step == 2 && ((zv.instruction_value & 7) != 0 || (uint32_t)zv.instruction_value > 63))
                message(1, "wrong RST address");
            number = zv.instruction_value >> 3;
            width = 3;
            break;
        default:
            decode_error_2();
            return;
        }
        // The mask keeps an out-of-range number from spilling into the opcode bits already placed
        // to its left.
        value = (value << width) | (number & ((1 << width) - 1));
        bits += width;
    }
    emit_byte(value);
}

void emit_encoding(const char* encoding)
{
    const char* q = encoding;
    while (*q) {
        if (*q == ' ') {
            q++;
        } else if (*q == 'x') {
            int high = hex_digit((unsigned char)q[1]);
            // The second digit is read only if the first was valid, so a pattern that ends right
            // after x is not read past its terminator.
            int low = high < 0 ? -1 : hex_digit((unsigned char)q[2]);
            if (low < 0) {
                decode_error_2();
                return;
            }
            emit_byte(high * 16 + low);
            q += 3;
        } else if (*q == 'b') {
            q++;
            emit_bits(q, encoding);
        } else if (*q == '%') {
            q++;
            switch (read_field(q)) {
            case FIELD_D8:
                // The byte is emitted even after the message, so a bad offset does not change the
                // length of the instruction.
                if (zv.assembler_step == 2 && (zv.instruction_offset < -128 || zv.instruction_offset > 127))
                    message(1, "offset too long");
                emit_byte(zv.instruction_offset);
                break;
            case FIELD_I8:
                emit_byte(zv.instruction_value);
                break;
            case FIELD_I16:
                // The Z80 stores 16-bit values low byte first: x1234 goes out as x34 x12.
                emit_byte(zv.instruction_value);
                emit_byte(zv.instruction_value >> 8);
                break;
            case FIELD_A8: {
                // A relative jump counts from the byte after the displacement, so zv.address must
                // already be past the opcode here, and the 1 steps over the displacement itself.
                // With the displacement at x8001, a jump to x8000 gives x8000 - x8002 = -2,
                // emitted as xfe. Unsigned arithmetic keeps the subtraction from overflowing.
                int32_t displacement = (int32_t)((uint32_t)zv.instruction_value - ((uint32_t)zv.address + 1u));
                if (zv.assembler_step == 2 && (displacement < -128 || displacement > 127))
                    message(1, "relative jump too long");
                emit_byte(displacement);
                break;
            }
            default:
                decode_error_2();
                return;
            }
        } else {
            decode_error_2();
            return;
        }
    }
}

} // namespace

// Measures the name in the text first and then looks for exactly that length, so the start of a
// longer word is not taken for a register. Returns the position after the name, or nullptr with
// *number untouched.
const char* match_register(const char* p, int register_class, int* number)
{
    p = avoid_spaces(p);
    int length;
    if (register_class == 0) {
        if (p[0] == '(' && p[1] == 'H' && p[2] == 'L' && p[3] == ')')
            length = 4;
        else if (is_letter((unsigned char)p[0]) && !islabel((unsigned char)p[1]))
            length = 1;
        else
            return nullptr;
    } else if (register_class == 1 || register_class == 2) {
        // The tests run left to right and stop at the first failure, so p[2] is not read when the
        // text ends sooner.
        if (!is_letter((unsigned char)p[0]) || !is_letter((unsigned char)p[1]) || islabel((unsigned char)p[2]))
            return nullptr;
        length = 2;
    } else {
        if (!is_letter((unsigned char)p[0]))
            return nullptr;
        // Conditions have one or two characters; a third label character means the word is a label
        // such as NCX, not NC.
        length = islabel((unsigned char)p[1]) ? 2 : 1;
        if (islabel((unsigned char)p[length]))
            return nullptr;
    }
    for (const Register& r : regs) {
        // strncmp alone would let P match the earlier row PO; requiring the name to end at length
        // makes the search go on to P itself.
        if (r.register_class == register_class && std::strncmp(r.name, p, length) == 0 && r.name[length] == 0) {
            *number = r.number;
            return p + length;
        }
    }
    return nullptr;
}

// Walks pattern and text together and returns the position after the operands, or nullptr if the
// row does not fit. It stops where the pattern ends, not where the text ends; what remains is left
// to the caller. A failed attempt may leave changed values in zv.instruction_*, but a matching row
// sets the ones it uses again.
const char* match(const char* p, const char* operands, const char* encoding)
{
    // Cleared for each attempt, so a label missed while trying an earlier row does not count
    // against the row that finally matches.
    zv.undefined = 0;
    const char* q = operands;
    while (*q) {
        if (*q != '%') {
            // A blank may stand on either side of a comma.
            if (*q == ',')
                p = avoid_spaces(p);
            // Only the source side is converted, so literal letters in the operand patterns must
            // be upper case. At the end of the text the terminator differs from the pattern
            // character, so p does not run past it.
            if (upper((unsigned char)*p) != *q)
                return nullptr;
            p++;
            if (*q == ',')
                p = avoid_spaces(p);
            q++;
            continue;
        }
        q++;
        switch (read_field(q)) {
        case FIELD_R8: p = match_register(p, 0, &zv.instruction_register); break;
        case FIELD_R16: p = match_register(p, 1, &zv.instruction_register); break;
        case FIELD_F: p = match_register(p, 3, &zv.instruction_register); break;
        case FIELD_S8: p = match_register(p, 0, &zv.instruction_register_2); break;
        case FIELD_T8:
            p = match_register(p, 0, &zv.instruction_register_2);
            // 6 is (HL). Refusing it keeps (HL) out of the second operand of LD %r8,%t8 and makes
            // LD (HL),(HL) fit neither of the two register rows.
            if (p && zv.instruction_register_2 == 6)
                return nullptr;
            break;
        case FIELD_S16: p = match_register(p, 2, &zv.instruction_register_2); break;
        // Values are not range-checked here, so a bad RST address or a jump that is too far still
        // picks its row and gets its own message while encoding.
        case FIELD_I8: case FIELD_I16: case FIELD_B8: case FIELD_A8:
            p = match_expression(p, &zv.instruction_value);
            break;
        case FIELD_C:
            p = match_expression(p, &zv.instruction_value);
            // BIT 8,B is refused here and ends as an undefined instruction. While a label is
            // undefined the value says nothing yet, so the row is accepted and its bytes keep
            // their place.
            if (p && zv.undefined == 0 && (zv.instruction_value < 0 || zv.instruction_value > 7))
                return nullptr;
            break;
        case FIELD_D8: p = match_expression(p, &zv.instruction_offset); break;
        default: return nullptr;
        }
        if (!p)
            return nullptr;
    }
    // Emitting waits until every operand has matched, so rows that were tried and failed leave no
    // bytes behind.
    emit_encoding(encoding);
    return p;
}

// The returned list belongs to a static map that does not change after it is built, so the pointer
// stays valid. The word must equal the table's spelling, upper case included.
const std::vector<int>* rows_for_mnemonic(const std::string& word)
{
    // Built once: each mnemonic's rows in table order.
    static const std::unordered_map<std::string, std::vector<int>> index = [] {
        std::unordered_map<std::string, std::vector<int>> m;
        // Stops before the terminating row, so an empty word finds no rows.
        for (int i = 0; i < instruction_count; i++)
            m[instruction_set[i].mnemonic].push_back(i);
        return m;
    }();
    auto it = index.find(word);
    return it == index.end() ? nullptr : &it->second;
}

namespace {

// Ties a directive name to its handler. The handler takes no arguments and returns nothing, so the
// caller gets no word of whether its operands were good.
struct DataDirective {
    std::string_view name;
    void (*handler)();
};

// Several names share one handler: DEFB and DEFM act as DB, DEFW as DW, DEFS as DS.
constexpr DataDirective data_directives[] = {
    {"RB", process_rb}, {"DB", process_db}, {"DW", process_dw}, {"DEFB", process_db}, {"DEFM", process_db},
    {"DEFW", process_dw}, {"DS", process_ds}, {"DEFS", process_ds},
};

const DataDirective* find_data_directive(const std::string& word)
{
    for (const DataDirective& d : data_directives)
        if (word == d.name)
            return &d;
    return nullptr;
}

} // namespace

// Uses the same lookup as process_instruction, so the two cannot disagree about which words are
// directives.
bool is_data_directive(const std::string& word)
{
    return find_data_directive(word) != nullptr;
}

void process_instruction()
{
    if (zv.part.empty())
        return;
    // Directives come before the instruction table and leave at once: the loop below, with its
    // matched_row and undefined-label check, is not reached for them.
    if (const DataDirective* d = find_data_directive(zv.part)) {
        d->handler();
        return;
    }
    // Each turn assembles one instruction; the loop ends when separate leaves zv.part empty or a
    // word with its operands fits no row.
    for (;;) {
        const char* end = nullptr;
        if (const std::vector<int>* rows = rows_for_mnemonic(zv.part)) {
            for (int row : *rows) {
                const Instruction& ins = instruction_set[row];
                // Every row starts from the same zv.p, which moves only after a match. This also
                // lets the message below show the operands in full.
                end = match(zv.p, ins.operands, ins.encoding);
                if (end) {
                    zv.matched_row = row;
                    break;
                }
            }
        }
        if (!end) {
            message(1, format("Undefined instruction '%s %s'", zv.part.c_str(), zv.p));
            return;
        }
        // zv.undefined still belongs to the matching row, since the search stopped there. In step
        // 1 a missing label is no error, as it may be defined further on.
        if (zv.assembler_step == 2 && zv.undefined)
            report_undefined_label();
        zv.p = end;
        separate();
        if (zv.part.empty())
            return;
    }
}

} // namespace zorvex
