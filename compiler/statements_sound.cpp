// Sound and music statements: SOUND, PLAY, MUSIC.
#include "brelvik.h"
#include "expression.h"

#include <cstdio>

namespace {

// The equate that holds the bank of the music at a PLAY label.
std::string music_bank_name(const std::string& label) { return "brvtune_" + label; }

// How one value of a SOUND channel reaches the chip: its size, the register
// load before the call ("" for none) and the runtime routine.
struct SoundValue {
    // TYPE_16 leaves the value in HL, TYPE_8 leaves it in A; reg must name a register the value
    // does not occupy.
    int type;
    const char* reg;        // "A" or "B"
    const char* selector;
    const char* routine;
};

// Either value may be left out of the statement: SOUND 1,,5 sends the second alone and SOUND 1,200
// the first alone.
struct SoundChannel {
    SoundValue first;
    SoundValue second;
};

// Channels 0 to 3: SN76489 tones and noise; 5 to 9: AY-3-8910 tones, envelope, noise and mixer.
const SoundChannel sound_channels[10] = {
    {{TYPE_16, "A", "$80", "sn76489_freq"}, {TYPE_8, "B", "$90", "sn76489_vol"}},
    {{TYPE_16, "A", "$a0", "sn76489_freq"}, {TYPE_8, "B", "$b0", "sn76489_vol"}},
    {{TYPE_16, "A", "$c0", "sn76489_freq"}, {TYPE_8, "B", "$d0", "sn76489_vol"}},
    {{TYPE_8, "", "", "sn76489_control"}, {TYPE_8, "B", "$f0", "sn76489_vol"}},
    {{TYPE_8, "", "", ""}, {TYPE_8, "", "", ""}},
    {{TYPE_16, "A", "$00", "ay3_freq"}, {TYPE_8, "B", "$08", "ay3_reg"}},
    {{TYPE_16, "A", "$02", "ay3_freq"}, {TYPE_8, "B", "$09", "ay3_reg"}},
    {{TYPE_16, "A", "$04", "ay3_freq"}, {TYPE_8, "B", "$0a", "ay3_reg"}},
    {{TYPE_16, "A", "$0b", "ay3_freq"}, {TYPE_8, "B", "$0d", "ay3_reg"}},
    {{TYPE_8, "B", "$06", "ay3_reg"}, {TYPE_8, "B", "$07", "ay3_reg"}},
};

// The value is computed before reg is loaded, since the expression's own code may use A or B. For
// the first value of channel 0 this gives LD A,$80 and CALL sn76489_freq with the value in HL; for
// the first value of channel 3 just the CALL, with the value in A.
void sound_value(const SoundValue& how)
{
    evaluate_expression(1, how.type, 0);
    if (how.reg[0] != '\0')
        z80_2op("LD", how.reg, how.selector);
    z80_1op("CALL", how.routine);
}

// Semitone of a note letter, -1 for none.
int semitone(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// One note item of channel `channel` (0 to 2) as its music byte.
int music_note(int channel)
{
    const std::string& text = brv.name;
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    int note = semitone(at(0));
    if (note < 0) {
        emit_error("bad syntax for note in MUSIC");
        note = 0;
    }
    char octave = at(1);
    // Octaves count from 2 and hold 12 semitones: D4 is 2 + 2 * 12 = 26. In octave 7 just C is
    // accepted, as 60.
    if (octave >= '2' && octave <= '6') {
        note += (octave - '2') * 12;
    } else if (octave == '7' && at(0) == 'C') {
        note += 60;
    } else {
        emit_error("bad syntax for note in MUSIC");
    }
    // Notes start at 1, as 0 is the byte of an empty channel. The highest, C7#, is 60 + 1 + 1 =
    // 62, which stays below the 63 that S uses and inside the six low bits.
    note++;
    std::size_t i = 2;
    if (at(i) == '#') {
        note++;
        i++;
    }
    // W to Z fill the two top bits with 0, $40, $80 or $c0 and are remembered per channel, so a
    // note without a letter repeats the last one. D4Y gives 27 | $80 = $9b.
    char letter = at(i);
    if (letter >= 'W' && letter <= 'Z')
        brv.previous[static_cast<std::size_t>(channel)] = (letter - 'W') << 6;
    return brv.previous[static_cast<std::size_t>(channel)] | (note & 0x3f);
}

}  // namespace

bool compile_sound()
{
    get_lex();
    if (!lex_check(LEX_NUMBER, "syntax error in SOUND"))
        return false;
    int channel = brv.value;
    if (channel >= 0 && channel <= 3 && brv.machine == 2)
        emit_warning("using SOUND 0-3 with MSX target");
    if (channel > 4 && brv.machine != 2 && brv.machine != 3)
        emit_warning("using SOUND 5-9 with non-MSX target");
    // Row 4 of the table is empty; letting it through would write a CALL with no routine name.
    if (channel < 0 || channel == 4 || channel > 9)
        return false;
    const SoundChannel& how = sound_channels[channel];
    get_lex();
    // lex_expect steps over the comma, so a comma still here means the first value was left out.
    lex_expect(LEX_COMMA, "missing comma in sound");
    if (brv.lex != LEX_COMMA)
        sound_value(how.first);
    if (brv.lex == LEX_COMMA) {
        get_lex();
        sound_value(how.second);
    }
    return false;
}

bool compile_play()
{
    get_lex();
    if (!lex_check(LEX_NAME, "bad syntax for PLAY"))
        return true;
    if (lex_is_name("OFF")) {
        z80_2op("LD", "HL", "music_silence");
        z80_1op("CALL", "music_play");
        get_lex();
    } else if (lex_is_name("NONE")) {
        z80_1op("XOR", "A");
        z80_2op("LD", "(music_mode)", "A");
        get_lex();
    } else if (lex_is_name("SIMPLE") || lex_is_name("FULL")) {
        // Kept before get_lex moves on from the name. SIMPLE is mode 3 and FULL mode 5; NO DRUMS
        // lowers them to 2 and 4.
        bool simple = brv.name == "SIMPLE";
        int mode = simple ? 3 : 5;
        get_lex();
        if (lex_is_name("NO")) {
            get_lex();
            if (lex_expect_name("DRUMS", simple ? "only allowed PLAY SIMPLE NO DRUMS" : "only allowed PLAY FULL NO DRUMS"))
                mode--;
        }
        z80_2op("LD", "A", std::to_string(mode));
        z80_2op("LD", "(music_mode)", "A");
    } else {
        // Registers the use, so a label that is never defined is reported at its first mention.
        LabelRecord* label = label_use(brv.name);
        if (brv.bank_switching) {
            // The player maps the music's bank while it reads; the label may
            // lie further on, so its bank comes from an equate at the end.
            label->flags |= LABEL_PLAYED;
            z80_2op("LD", "A", music_bank_name(brv.name));
            z80_2op("LD", "HL", "brv_" + brv.name);
            z80_1op("CALL", "music_play_bank");
        } else {
            z80_2op("LD", "HL", "brv_" + brv.name);
            z80_1op("CALL", "music_play");
        }
        get_lex();
    }
    return false;
}

// Has to run after the last label definition, since label_define sets the bank. The flag marks the
// record, so a label played many times still gets one equate.
void write_music_banks()
{
    for (LabelRecord* head : brv.label_hash.buckets) {
        for (LabelRecord* label = head; label != nullptr; label = label->next) {
            if (!(label->flags & LABEL_PLAYED))
                continue;
            // 0: the fixed bank, which the player never maps.
            int value = label->bank == 0 ? 0 : bank_select_value(label->bank);
            char text[32];
            std::snprintf(text, sizeof text, ":\tequ $%02x\n", value);
            output_write(music_bank_name(label->name) + text);
        }
    }
}

bool compile_music()
{
    get_lex();
    // Channels the statement leaves out, or gives as a minus, stay 0. MUSIC C4W,-,S,M1 writes
    // $19,$00,$3f,$01 and MUSIC REPEAT writes $fd,$00,$00,$00.
    int bytes[4] = {0, 0, 0, 0};
    for (int channel = 0;; channel++) {
        if (brv.lex != LEX_NAME && brv.lex != LEX_MINUS) {
            emit_error("bad syntax for MUSIC");
            break;
        }
        if (brv.lex == LEX_NAME) {
            if (channel == 0 && (brv.name == "REPEAT" || brv.name == "STOP")) {
                bytes[0] = brv.name == "REPEAT" ? 0xfd : 0xfe;
                get_lex();
                break;
            }
            if (channel == 3) {
                const std::string& drum = brv.name;
                if (drum.size() < 2 || drum[0] != 'M' || drum[1] < '1' || drum[1] > '3') {
                    emit_error("bad syntax for drum in MUSIC");
                    break;
                }
                bytes[3] = drum[1] - '0';
            } else if (brv.name == "S") {
                bytes[channel] = 63;
            } else {
                bytes[channel] = music_note(channel);
            }
        }
        get_lex();
        if (brv.lex != LEX_COMMA)
            break;
        if (channel == 3) {
            emit_error("too many arguments for MUSIC");
            break;
        }
        get_lex();
    }
    // Reached after errors too: the line then holds the bytes gathered so far, so one statement
    // gives four bytes in every case.
    char text[48];
    std::snprintf(text, sizeof text, "\tdb $%02x,$%02x,$%02x,$%02x\n", bytes[0], bytes[1], bytes[2], bytes[3]);
    output_write(text);
    return false;
}
