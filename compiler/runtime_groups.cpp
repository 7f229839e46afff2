// The groups of runtime routines a program uses. The runtime assembles a group
// only when its flag is 1; the flag is set by every name of the group that the
// generated code writes (the output writer's operands, ASM text, CALL and USR
// names). ASM text that includes another file, which the compiler cannot read,
// sets every flag.
#include "brelvik.h"

#include <cctype>
#include <string_view>

namespace {

const char* const group_flags[RUNTIME_GROUP_COUNT] = {
    "BRELVIK_MUSIC_PLAYER", "BRELVIK_COMPRESSION", "BRELVIK_TEXT",      "BRELVIK_NUMBERS",
    "BRELVIK_VRAM",         "BRELVIK_MODES",       "BRELVIK_DEFINE",    "BRELVIK_BLOCKS",
    "BRELVIK_SPRITES",      "BRELVIK_CONTROLLERS", "BRELVIK_SOUND",     "BRELVIK_MULTIPLY",
    "BRELVIK_DIVIDE",       "BRELVIK_ABS_SGN",     "BRELVIK_RANDOM",
};

struct RuntimeName {
    const char* name;   // lower case; names compare without regard to case
    RuntimeGroup group;
};

// The routines and variables of the runtime's interface that belong to a
// group; everything else the interface names is always there.
const RuntimeName runtime_names[] = {
    {"music_play", RUNTIME_MUSIC},          {"music_play_bank", RUNTIME_MUSIC},
    {"music_silence", RUNTIME_MUSIC},       {"music_mode", RUNTIME_MUSIC},
    {"unpack", RUNTIME_COMPRESSION},        {"define_char_unpack", RUNTIME_COMPRESSION},
    {"define_color_unpack", RUNTIME_COMPRESSION},
    {"cls", RUNTIME_TEXT},                  {"print_string", RUNTIME_TEXT},
    {"print_number", RUNTIME_NUMBERS},      {"print_number1", RUNTIME_NUMBERS},
    {"print_number2", RUNTIME_NUMBERS},     {"print_number3", RUNTIME_NUMBERS},
    {"print_number4", RUNTIME_NUMBERS},     {"print_number5", RUNTIME_NUMBERS},
    {"ldirvm", RUNTIME_VRAM},               {"wrtvrm", RUNTIME_VRAM},
    {"rdvrm", RUNTIME_VRAM},                {"wrtvdp", RUNTIME_VRAM},
    {"enascr", RUNTIME_VRAM},               {"disscr", RUNTIME_VRAM},
    {"mode_1", RUNTIME_MODES},              {"mode_2", RUNTIME_MODES},
    {"define_char", RUNTIME_DEFINE},        {"define_color", RUNTIME_DEFINE},
    {"define_sprite", RUNTIME_DEFINE},      {"cpyblk", RUNTIME_BLOCKS},
    {"update_sprite", RUNTIME_SPRITES},
    {"joy1_data", RUNTIME_CONTROLLERS},     {"joy2_data", RUNTIME_CONTROLLERS},
    {"key1_data", RUNTIME_CONTROLLERS},     {"key2_data", RUNTIME_CONTROLLERS},
    {"sn76489_freq", RUNTIME_SOUND},        {"sn76489_vol", RUNTIME_SOUND},
    {"sn76489_control", RUNTIME_SOUND},     {"ay3_freq", RUNTIME_SOUND},
    {"ay3_reg", RUNTIME_SOUND},             {"_mul16", RUNTIME_MULTIPLY},
    {"_div16", RUNTIME_DIVIDE},             {"_mod16", RUNTIME_DIVIDE},
    {"_abs16", RUNTIME_ABS_SGN},            {"_sgn16", RUNTIME_ABS_SGN},
    {"random", RUNTIME_RANDOM},
};

bool name_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void note_word(std::string_view word)
{
    std::string key = lower(word);
    for (const RuntimeName& entry : runtime_names) {
        if (key == entry.name) {
            runtime_group_use(entry.group);
            return;
        }
    }
}

}  // namespace

void runtime_group_use(RuntimeGroup group)
{
    brv.runtime_groups |= 1u << group;
}

bool runtime_group_used(RuntimeGroup group)
{
    return (brv.runtime_groups >> group) & 1u;
}

void runtime_name_used(std::string_view operand)
{
    // "(joy1_data)", "music_silence", "NMI_OFF": the name the operand starts with.
    std::size_t start = !operand.empty() && operand[0] == '(' ? 1 : 0;
    std::size_t end = start;
    while (end < operand.size() && name_char(operand[end]))
        end++;
    if (end > start && (end == operand.size() || operand[end] == ')' || operand[end] == '+' || operand[end] == '-'))
        note_word(operand.substr(start, end - start));
}

namespace {

// Calls `visit` with each word of ASM text (not a local label's part) until it returns false.
template <class Visit>
void each_word(std::string_view text, Visit visit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (!name_char(text[i]) || (i > 0 && (name_char(text[i - 1]) || text[i - 1] == '.'))) {
            i++;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && name_char(text[end]))
            end++;
        if (!visit(text.substr(i, end - i)))
            return;
        i = end;
    }
}

bool asm_text_includes(std::string_view text)
{
    bool found = false;
    each_word(text, [&](std::string_view word) {
        found = lower(word) == "include";
        return !found;
    });
    return found;
}

}  // namespace

void runtime_names_in_text(std::string_view text)
{
    if (asm_text_includes(text)) {
        // Machine code the compiler cannot read may name any routine.
        brv.runtime_groups = (1u << RUNTIME_GROUP_COUNT) - 1;
        brv.asm_include = true;
        return;
    }
    each_word(text, [](std::string_view word) {
        note_word(word);
        return true;
    });
}

void write_runtime_equates(std::string& out)
{
    for (int group = 0; group < RUNTIME_GROUP_COUNT; group++) {
        out += group_flags[group];
        out += ":\tequ ";
        out += runtime_group_used(static_cast<RuntimeGroup>(group)) ? "1\n" : "0\n";
    }
}
