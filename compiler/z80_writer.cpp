// Output writer: formats labels and instructions into the generated code and
// tracks which operand texts registers A and HL are known to hold, so that a
// reload of the same operand can be dropped.
#include "brelvik.h"

#include <cstdio>

namespace {

void forget_a() { brv.z80_a_content.clear(); }
void forget_hl() { brv.z80_hl_content.clear(); }
bool starts_with_digit(std::string_view s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }
bool starts_with_paren(std::string_view s) { return !s.empty() && s[0] == '('; }

// Called once the LD is written. The texts are compared as they stand, without working out values.
void track_load(std::string_view target, std::string_view source)
{
    if (target == "L" || target == "H")
        forget_hl();
    // After LD HL,(x) or LD (x),HL, register and memory agree, so a following LD HL,(x) can be
    // dropped.
    if (target == "HL")
        brv.z80_hl_content = source;
    else if (source == "HL")
        brv.z80_hl_content = target;
    // What (HL) refers to changes with HL, so it is no lasting name for A's content.
    if (target == "A" && source == "(HL)") {
        forget_a();
        return;
    }
    if (target == "(HL)" && source == "A")
        return;
    if (target == "A") {
        // A is remembered for plain numbers and memory operands; $80 or a name starts otherwise
        // and is forgotten, which costs at most a repeated load.
        if (starts_with_digit(source) || starts_with_paren(source))
            brv.z80_a_content = source;
        else
            forget_a();
        return;
    }
    if (source == "A" && starts_with_paren(target))
        brv.z80_a_content = target;
}

}  // namespace

void output_write(const std::string& text)
{
    brv.output += text;
}

std::string asm_first_word(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t\v\f\r\n");
    if (start == std::string::npos)
        return "";
    // A semicolon ends the word too, so loop:;text gives loop: and a line with just a comment
    // gives nothing.
    std::size_t end = text.find_first_of(" \t\v\f\r\n;", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void output_asm_text(const std::string& text)
{
    output_write(text);
    std::string word = asm_first_word(text);
    // A label not starting with a period closes the scope of local labels. This comes before the
    // scan so that a period later in the same line opens it again.
    if (word.size() > 1 && word.back() == ':' && word[0] != '.')
        brv.asm_locals_open = false;
    // Any period outside a string and the comment may be a local label.
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ';')
            break;
        else if (!quoted && c == '.')
            brv.asm_locals_open = true;
    }
}

void z80_label(std::string_view label)
{
    brv.asm_locals_open = false;
    brv.output += label;
    brv.output += ":\n";
    // A jump can arrive here from elsewhere with other register contents.
    forget_a();
    forget_hl();
}

void z80_noop(std::string_view mnemonic)
{
    brv.output += '\t';
    brv.output += mnemonic;
    brv.output += '\n';
    forget_a();
    forget_hl();
}

void z80_1op(std::string_view mnemonic, std::string_view operand)
{
    runtime_name_used(operand);
    brv.output += '\t';
    brv.output += mnemonic;
    brv.output += ' ';
    brv.output += operand;
    brv.output += '\n';
    std::string_view m = mnemonic;
    // These leave A and HL as they were, so nothing is forgotten.
    if (m == "PUSH" || m == "CP" || m == "DW" || m == "ORG" || m == "FORG") {
    } else if (m == "POP") {
        if (operand == "AF")
            forget_a();
        else if (operand == "HL")
            forget_hl();
    } else if (m == "CALL" || m == "JP") {
        forget_a();
        forget_hl();
    } else if (m == "SUB" || m == "OR" || m == "XOR" || m == "AND") {
        forget_a();
    } else if (m == "SRL") {
        if (operand == "H")
            forget_hl();
    } else if (m == "RR") {
        if (operand == "L")
            forget_hl();
    } else if (m == "INC" || m == "DEC") {
        // INC (HL) leaves A itself alone but may change the variable whose text A is known to
        // hold.
        if (operand == "H" || operand == "L" || operand == "HL")
            forget_hl();
        else if (operand == "A" || operand == "(HL)")
            forget_a();
    } else {
        // The line is already written; an unknown mnemonic just leaves the tracked contents
        // unchanged, so a new one needs a branch above.
        std::fprintf(stderr, "z80_1op: not found mnemonic %s\n", std::string(mnemonic).c_str());
    }
}

void z80_2op(std::string_view mnemonic, std::string_view operand1, std::string_view operand2)
{
    std::string_view m = mnemonic;
    if (m == "LD") {
        // LD changes no flags, so a reload can go without effect. The early return also skips
        // runtime_name_used, which saw this operand when it was recorded.
        if (operand1 == "A" && !brv.z80_a_content.empty() && operand2 == brv.z80_a_content)
            return;
        if (operand1 == "HL" && !brv.z80_hl_content.empty() && operand2 == brv.z80_hl_content)
            return;
    }
    brv.output += '\t';
    brv.output += mnemonic;
    brv.output += ' ';
    brv.output += operand1;
    brv.output += ',';
    brv.output += operand2;
    brv.output += '\n';
    runtime_name_used(operand1);
    runtime_name_used(operand2);
    if (m == "JP" || m == "JR" || m == "OUT" || m == "RES" || m == "SET") {
    } else if (m == "EX") {
        forget_hl();
    } else if (m == "IN") {
        forget_a();
    } else if (m == "ADD" || m == "SBC") {
        if (operand1 == "A")
            forget_a();
        else
            forget_hl();
    } else if (m == "LD") {
        track_load(operand1, operand2);
    } else {
        std::fprintf(stderr, "z80_2op: not found mnemonic %s\n", std::string(mnemonic).c_str());
    }
}

void z80_empty()
{
    // Writes nothing and keeps what is known about HL.
    forget_a();
}
