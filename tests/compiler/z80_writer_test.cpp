// Output writer: line formats and the register-content tracking that drops reloads.
#include <gtest/gtest.h>

#include "brelvik.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One writer call: label, noop (op1 only), 1op or 2op, or "empty".
struct Call {
    const char* kind;
    // Operands default to empty text, so a row gives only what its kind uses; {"empty"} needs
    // none.
    const char* m = "";
    const char* a = "";
    const char* b = "";
};

// Plays the calls in order on fresh state and returns the text they produced. Without the reset, a
// register content remembered from the previous row could swallow the first load of the next one.
std::string run(const std::vector<Call>& calls)
{
    compiler_reset();
    for (const Call& c : calls) {
        // Copied into a std::string so that == compares the text and not two pointers. A kind that
        // matches none of the names below ends up in z80_empty.
        std::string kind = c.kind;
        if (kind == "label")
            z80_label(c.m);
        else if (kind == "noop")
            z80_noop(c.m);
        else if (kind == "1op")
            z80_1op(c.m, c.a);
        else if (kind == "2op")
            z80_2op(c.m, c.a, c.b);
        else
            z80_empty();
    }
    return brv.output;
}

// The writer remembers, as text, what A and HL were last loaded with and leaves out a load that
// would repeat it. An instruction that may change a register, or a label that can be reached from
// elsewhere, has to end that knowledge; otherwise a needed load would vanish from the program.
// Most rows therefore repeat a load after the instruction in question: missing from the output
// means the content was still known, present means it was forgotten.
TEST(Z80Writer, TrackingDropsRepeatedLoads)
{
    // One text is kept per register, and a store replaces it. After "LD HL,5" and "LD (brv_#X),HL"
    // the known content is "(brv_#X)", so loading from there is dropped, while a second "LD HL,5"
    // is written again although HL still holds 5. A store through (HL) is different: A stays known
    // as 3.
    struct Case {
        // Shown when a row fails. Several rows pin down choices coarser than the processor's real
        // effect: OR A and AND A leave the value of A alone but still forget it, and NEG forgets
        // HL although it changes only A.
        const char* what;
        // A load that is written again makes the register known again, so one row can try several
        // instructions in turn. In the SUB, XOR and AND row "LD A,1" appears four times: at the
        // start and once after each of the three.
        std::vector<Call> calls;
        // The exact text: a tab before the mnemonic, a space before the operands, no space after
        // the comma, and labels without a tab but with a colon. z80_empty adds no text at all, yet
        // A is forgotten, so its row shows only the reload.
        const char* output;
    } cases[] = {
        {"same load twice", {{"2op", "LD", "A", "(brv_X)"}, {"2op", "LD", "A", "(brv_X)"}},
         "\tLD A,(brv_X)\n"},
        {"label between", {{"2op", "LD", "A", "(brv_X)"}, {"label", "qz1"}, {"2op", "LD", "A", "(brv_X)"}},
         "\tLD A,(brv_X)\nqz1:\n\tLD A,(brv_X)\n"},
        {"store then load", {{"2op", "LD", "(brv_X)", "A"}, {"2op", "LD", "A", "(brv_X)"}},
         "\tLD (brv_X),A\n"},
        {"16-bit load, store, load",
         {{"2op", "LD", "HL", "(brv_#Y)"}, {"2op", "LD", "(brv_#Y)", "HL"}, {"2op", "LD", "HL", "(brv_#Y)"}},
         "\tLD HL,(brv_#Y)\n\tLD (brv_#Y),HL\n"},
        {"store of HL makes HL known",
         {{"2op", "LD", "HL", "5"}, {"2op", "LD", "(brv_#X)", "HL"}, {"2op", "LD", "HL", "(brv_#X)"},
          {"2op", "LD", "HL", "5"}},
         "\tLD HL,5\n\tLD (brv_#X),HL\n\tLD HL,5\n"},
        {"CP and conditional jump keep A",
         {{"2op", "LD", "A", "5"}, {"1op", "CP", "7"}, {"2op", "JP", "NZ", "qz3"}, {"2op", "LD", "A", "5"}},
         "\tLD A,5\n\tCP 7\n\tJP NZ,qz3\n"},
        {"register load forgets A",
         {{"2op", "LD", "A", "(brv_X)"}, {"2op", "LD", "A", "L"}, {"2op", "LD", "A", "(brv_X)"}},
         "\tLD A,(brv_X)\n\tLD A,L\n\tLD A,(brv_X)\n"},
        {"INC DE and POP DE keep both",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"1op", "INC", "DE"}, {"1op", "POP", "DE"},
          {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tINC DE\n\tPOP DE\n"},
        {"POP HL forgets HL only",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"1op", "POP", "HL"}, {"2op", "LD", "A", "1"},
          {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tPOP HL\n\tLD HL,2\n"},
        {"OR A forgets A", {{"2op", "LD", "A", "(brv_X)"}, {"1op", "OR", "A"}, {"2op", "LD", "A", "(brv_X)"}},
         "\tLD A,(brv_X)\n\tOR A\n\tLD A,(brv_X)\n"},
        {"noop forgets both", {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "1"}, {"noop", "NEG"},
                               {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "1"}},
         "\tLD A,1\n\tLD HL,1\n\tNEG\n\tLD A,1\n\tLD HL,1\n"},
        {"empty forgets A only", {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "1"}, {"empty"},
                                  {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "1"}},
         "\tLD A,1\n\tLD HL,1\n\tLD A,1\n"},
        {"LD A,(HL) forgets A, LD (HL),A keeps it",
         {{"2op", "LD", "A", "3"}, {"2op", "LD", "(HL)", "A"}, {"2op", "LD", "A", "3"}, {"2op", "LD", "A", "(HL)"},
          {"2op", "LD", "A", "3"}},
         "\tLD A,3\n\tLD (HL),A\n\tLD A,(HL)\n\tLD A,3\n"},
        {"HL tracks whatever it is given",
         {{"2op", "LD", "HL", "brv_X"}, {"2op", "LD", "HL", "brv_X"}, {"2op", "LD", "L", "A"},
          {"2op", "LD", "HL", "brv_X"}},
         "\tLD HL,brv_X\n\tLD L,A\n\tLD HL,brv_X\n"},
        {"(DE) store makes A known",
         {{"2op", "LD", "(DE)", "A"}, {"2op", "LD", "A", "(DE)"}}, "\tLD (DE),A\n"},
        {"EX and ADD HL forget HL; ADD A forgets A",
         {{"2op", "LD", "HL", "1"}, {"2op", "EX", "DE", "HL"}, {"2op", "LD", "HL", "1"}, {"2op", "ADD", "HL", "DE"},
          {"2op", "LD", "HL", "1"}, {"2op", "LD", "A", "2"}, {"2op", "ADD", "A", "B"}, {"2op", "LD", "A", "2"},
          {"2op", "LD", "HL", "1"}},
         "\tLD HL,1\n\tEX DE,HL\n\tLD HL,1\n\tADD HL,DE\n\tLD HL,1\n\tLD A,2\n\tADD A,B\n\tLD A,2\n"},
        {"SRL H and RR L forget HL; SRL A does not",
         {{"2op", "LD", "HL", "1"}, {"1op", "SRL", "A"}, {"2op", "LD", "HL", "1"}, {"1op", "SRL", "H"},
          {"2op", "LD", "HL", "1"}, {"1op", "RR", "L"}, {"2op", "LD", "HL", "1"}},
         "\tLD HL,1\n\tSRL A\n\tSRL H\n\tLD HL,1\n\tRR L\n\tLD HL,1\n"},
        {"CALL and JP forget both", {{"2op", "LD", "A", "1"}, {"1op", "CALL", "cls"}, {"2op", "LD", "A", "1"},
                                     {"1op", "JP", "qz1"}, {"2op", "LD", "A", "1"}},
         "\tLD A,1\n\tCALL cls\n\tLD A,1\n\tJP qz1\n\tLD A,1\n"},
        {"IN forgets A, OUT keeps it", {{"2op", "LD", "A", "1"}, {"2op", "OUT", "(C)", "A"}, {"2op", "LD", "A", "1"},
                                       {"2op", "IN", "A", "(C)"}, {"2op", "LD", "A", "1"}},
         "\tLD A,1\n\tOUT (C),A\n\tIN A,(C)\n\tLD A,1\n"},
        {"INC A and INC (HL) forget A", {{"2op", "LD", "A", "1"}, {"1op", "INC", "A"}, {"2op", "LD", "A", "1"},
                                         {"1op", "DEC", "(HL)"}, {"2op", "LD", "A", "1"}},
         "\tLD A,1\n\tINC A\n\tLD A,1\n\tDEC (HL)\n\tLD A,1\n"},
        {"DW keeps both", {{"2op", "LD", "A", "1"}, {"1op", "DW", "qz2"}, {"2op", "LD", "A", "1"}},
         "\tLD A,1\n\tDW qz2\n"},
        {"ORG, FORG, PUSH, POP BC keep both",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"1op", "ORG", "$8000"}, {"1op", "FORG", "$04000"},
          {"1op", "PUSH", "AF"}, {"1op", "POP", "BC"}, {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tORG $8000\n\tFORG $04000\n\tPUSH AF\n\tPOP BC\n"},
        {"POP AF forgets A only",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"1op", "POP", "AF"}, {"2op", "LD", "A", "1"},
          {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tPOP AF\n\tLD A,1\n"},
        {"SUB, XOR and AND forget A",
         {{"2op", "LD", "A", "1"}, {"1op", "SUB", "B"}, {"2op", "LD", "A", "1"}, {"1op", "XOR", "A"},
          {"2op", "LD", "A", "1"}, {"1op", "AND", "A"}, {"2op", "LD", "A", "1"}},
         "\tLD A,1\n\tSUB B\n\tLD A,1\n\tXOR A\n\tLD A,1\n\tAND A\n\tLD A,1\n"},
        {"JR, RES and SET keep both; SBC HL forgets HL",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"2op", "JR", "NZ", "$+3"}, {"2op", "RES", "0", "B"},
          {"2op", "SET", "1", "C"}, {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"2op", "SBC", "HL", "DE"},
          {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tJR NZ,$+3\n\tRES 0,B\n\tSET 1,C\n\tSBC HL,DE\n\tLD HL,2\n"},
        {"loads into other registers and constant stores keep both; LD H forgets HL",
         {{"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"2op", "LD", "B", "A"}, {"2op", "LD", "DE", "5"},
          {"2op", "LD", "(HL)", "5"}, {"2op", "LD", "A", "1"}, {"2op", "LD", "HL", "2"}, {"2op", "LD", "H", "0"},
          {"2op", "LD", "HL", "2"}},
         "\tLD A,1\n\tLD HL,2\n\tLD B,A\n\tLD DE,5\n\tLD (HL),5\n\tLD H,0\n\tLD HL,2\n"},
        {"A remembers only decimal and memory operands",
         {{"2op", "LD", "A", "$10"}, {"2op", "LD", "A", "$10"}, {"2op", "LD", "A", "(frame)"},
          {"2op", "LD", "A", "(frame)"}},
         "\tLD A,$10\n\tLD A,$10\n\tLD A,(frame)\n"},
        {"DEC H and INC L forget HL; INC BC keeps it",
         {{"2op", "LD", "HL", "2"}, {"1op", "INC", "BC"}, {"2op", "LD", "HL", "2"}, {"1op", "DEC", "H"},
          {"2op", "LD", "HL", "2"}, {"1op", "INC", "L"}, {"2op", "LD", "HL", "2"}},
         "\tLD HL,2\n\tINC BC\n\tDEC H\n\tLD HL,2\n\tINC L\n\tLD HL,2\n"},
    };
    // Jumps differ by what can follow them. Behind a conditional JP or JR execution may simply
    // continue, so the contents stay known; behind a plain JP the next instruction is reached from
    // somewhere else, and a CALL may return with other values, so both are forgotten. A is
    // remembered for operands like "5" or "(brv_X)" but not for "$10" or "(frame)", which are
    // loaded twice, while HL also accepts a bare name such as "brv_X".
    for (const Case& c : cases)
        EXPECT_EQ(run(c.calls), c.output) << c.what;
}

// A mnemonic missing from the writer's list is still written in the normal line format; the only
// sign of it is a message on stderr.
TEST(Z80Writer, UnknownMnemonicIsWrittenAndReported)
{
    // Capturing has to begin before the calls, because the messages are printed while they run;
    // fetching the text below also ends it.
    testing::internal::CaptureStderr();
    std::string out = run({{"2op", "LD", "A", "1"}, {"1op", "DJNZ", "qz1"}, {"2op", "LD", "A", "1"},
                           {"2op", "ADC", "A", "B"}});
    std::string err = testing::internal::GetCapturedStderr();
    // The second "LD A,1" is absent: an unknown mnemonic leaves the remembered content of A as it
    // was.
    EXPECT_EQ(out, "\tLD A,1\n\tDJNZ qz1\n\tADC A,B\n");
    // One line per unknown mnemonic, naming the writer function but not the operands.
    EXPECT_EQ(err, "z80_1op: not found mnemonic DJNZ\nz80_2op: not found mnemonic ADC\n");
    // The reset happens inside run, before the calls, so the state read here is what they left:
    // the report does not count as a compile error.
    EXPECT_EQ(brv.err_code, 0);
}

}  // namespace
