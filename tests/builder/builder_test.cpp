// The driver's readers of the tools' files and its writers, on small
// hand-made texts.
#include "builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

using namespace builder;
namespace fs = std::filesystem;

namespace {

// An assembly text as brelvik -g writes it: file table, equates, prologue,
// two lines of main.bas around an INCLUDE of sub.bas, a switched bank, the
// epilogue and the storage lines.
const char* assembly =
    ";BRELVIK FILE 1 main.bas\n"           // 1
    ";BRELVIK FILE 2 lib/sub.bas\n"        // 2
    "COLECO:\tequ 0\n"                     // 3
    "BRELVIK_BANK_SWITCHING:\tequ 1\n"     // 4
    "; prologue comment\n"                 // 5
    "prologue_code:\n"                     // 6
    "\tLD A,1\n"                           // 7
    "\t; x = 1\n"                          // 8
    "brvline_1_1:\n"                       // 9
    "\tLD A,1\n"                           // 10
    "\tLD (brv_X),A\n"                     // 11
    "\t; INCLUDE \"lib/sub.bas\"\n"        // 12
    "brvline_1_2:\n"                       // 13
    "\t; y = 2\n"                          // 14
    "brvline_2_1:\n"                       // 15
    "\tLD A,2\n"                           // 16
    "\t; BANK 3\n"                         // 17
    "brvline_1_3:\n"                       // 18
    "brvbank_0_end:\n"                     // 19
    "\tTIMES $7fff-$ DB $ff\n"             // 20
    "\tFORG $0c000\n"                      // 21
    "\t; ASM LD A,(\n"                     // 22
    "brvline_1_4_b3:\n"                    // 23
    "\tLD A,(\n"                           // 24
    "brvbank_3_end:\n"                     // 25
    "\tTIMES $bfff-$ DB $ff\n"             // 26
    "brvcode_end:\n"                       // 27
    "brelvik_stop:\n"                      // 28: the epilogue, without a comment first
    "\tJP brelvik_stop\n"                  // 29
    "brv_X:\trb 1\n";                      // 30

// Each caller gets its own result from the shared text. The numbers beside the literal's lines are
// what the tables below expect, so a line added in the middle shifts every later expectation.
AssemblyInfo scanned()
{
    AssemblyInfo info;
    scan_assembly(assembly, info);
    return info;
}

TEST(AssemblyScan, FilesLinesBanksAndWhereEachLinesCodeEnds)
{
    AssemblyInfo info = scanned();
    ASSERT_EQ(info.files.size(), 2u);
    EXPECT_EQ(info.files[1].number, 2);
    EXPECT_EQ(info.files[1].path, "lib/sub.bas");
    EXPECT_TRUE(info.banked);
    EXPECT_EQ(info.bank_ends, (std::vector<int>{0, 3}));
    // A line's code runs from its own label up to, but not including, the end line, which is where
    // the next line label or bank end stands. Labels are expected in capitals although the text
    // has them in lower case. The bank comes from the _b suffix and is -1 without one.
    struct Row { int file, line, bank; const char* label; int first, end; };
    const Row rows[] = {
        {1, 1, -1, "BRVLINE_1_1", 9, 13},
        {1, 2, -1, "BRVLINE_1_2", 13, 15},
        {2, 1, -1, "BRVLINE_2_1", 15, 18},
        {1, 3, -1, "BRVLINE_1_3", 18, 19},     // the bank's fill is not the line's code
        {1, 4, 3, "BRVLINE_1_4_B3", 23, 25},
    };
    // This must stop the test, because the loop indexes info.lines by the number of expected rows.
    ASSERT_EQ(info.lines.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); i++) {
        const LineCode& c = info.lines[i];
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(c.file, rows[i].file);
        EXPECT_EQ(c.line, rows[i].line);
        EXPECT_EQ(c.bank, rows[i].bank);
        EXPECT_EQ(c.label, rows[i].label);
        EXPECT_EQ(c.first_asm_line, rows[i].first);
        EXPECT_EQ(c.end_asm_line, rows[i].end);
    }
}

TEST(AssemblyScan, WithoutMarkersNothingIsMappedAndNoBanks)
{
    AssemblyInfo info;
    // The equate is present with the value 0, so banked has to come from the value and not from
    // the name being there. The comment that looks like BASIC maps nothing without a line label.
    scan_assembly("COLECO:\tequ 1\nBRELVIK_BANK_SWITCHING:\tequ 0\n\t; x = 1\n\tLD A,1\n", info);
    EXPECT_TRUE(info.files.empty());
    EXPECT_TRUE(info.lines.empty());
    EXPECT_FALSE(info.banked);
    EXPECT_EQ(line_of_assembly(info, 4), nullptr);
}

// Without banks the last line's code ends at the compiler's end marker,
// whatever the epilogue begins with.
TEST(AssemblyScan, LastLineEndsAtTheCodeEndMarker)
{
    AssemblyInfo info;
    scan_assembly(";BRELVIK FILE 1 main.bas\n\t; x = 1\nbrvline_1_1:\n\tLD A,1\n"
                  "brvcode_end:\nbrelvik_stop:\n\tJP brelvik_stop\n", info);
    ASSERT_EQ(info.lines.size(), 1u);
    EXPECT_EQ(info.lines[0].end_asm_line, 5);
    EXPECT_NE(line_of_assembly(info, 4), nullptr);
    EXPECT_EQ(line_of_assembly(info, 7), nullptr);
    EXPECT_TRUE(info.bank_ends.empty());
}

TEST(AssemblerMessages, LinesFromBasicAreToldByTheirBasicFileAndLine)
{
    AssemblyInfo info = scanned();
    struct Row { const char* from; const char* shown; };
    const Row rows[] = {
        {"Error: undefined label 'BRV_Y' at line 11", "Error: undefined label 'BRV_Y' at line 1 (main.bas, assembly line 11)"},
        {"Warning: truncated at line 16", "Warning: truncated at line 1 (lib/sub.bas, assembly line 16)"},
        {"Error: extra characters at end of line 24", "Error: extra characters at end of line 4 (main.bas, assembly line 24)"},
        {"Error: ERROR at line 1: text at line 24", "Error: ERROR at line 1: text at line 4 (main.bas, assembly line 24)"},
        // the runtime's prologue and epilogue are named as such
        {"Error: bad at line 7", "Error: bad (in the runtime's prologue, assembly line 7)"},
        {"Error: bad at line 5 (macro M line 1)", "Error: bad (in the runtime's prologue, assembly line 5) (macro M line 1)"},
        {"Error: extra characters at end of line 28",
         "Error: extra characters at end of line (in the runtime's epilogue, assembly line 28)"},
        {"Error: bad at line 29", "Error: bad (in the runtime's epilogue, assembly line 29)"},
        // the equates, a bank fill, a variable after the epilogue, beyond the text
        {"Error: bad at line 3", "Error: bad at line 3"},
        {"Error: bad at line 20", "Error: bad at line 20"},
        {"Error: bad at line 30", "Error: bad at line 30"},
        {"Error: bad at line 900", "Error: bad at line 900"},
        // a line of an included assembly file names that file
        {"Error: bad at line 11 (sprites.asm)", "Error: bad at line 11 (sprites.asm)"},
        {"Error: bad at line 11 (sprites.asm) (macro M line 2)", "Error: bad at line 11 (sprites.asm) (macro M line 2)"},
        // a macro used on a line from BASIC: that line, then the macro's own
        {"Error: bad at line 24 (macro INNER line 1, macro OUTER line 2)",
         "Error: bad at line 4 (main.bas, assembly line 24) (macro INNER line 1, macro OUTER line 2)"},
        {"Error: undefined label 'LINE' at line 11", "Error: undefined label 'LINE' at line 1 (main.bas, assembly line 11)"},
        {"Aborted: Couldn't stabilize moving label", "Aborted: Couldn't stabilize moving label"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(map_assembler_message(row.from, info), row.shown);
}

TEST(AssemblerMessages, EachShownOnceAndAnyErrorFailsTheBuild)
{
    AssemblyInfo info = scanned();
    ToolOutput out;
    // The second message differs only by its carriage return and counts as a repeat, and the blank
    // line is dropped. The third has the same wording but another BASIC line, so it is shown.
    filter_assembler_output("Warning: w at line 16\n\nWarning: w at line 16\r\nWarning: w at line 10\n", info, out);
    EXPECT_EQ(out.shown, (std::vector<std::string>{"Warning: w at line 1 (lib/sub.bas, assembly line 16)",
                                                   "Warning: w at line 1 (main.bas, assembly line 10)"}));
    EXPECT_FALSE(out.error);
    // An Error line fails the build whatever status came with it.
    filter_assembler_output("Error: undefined label 'X' at line 3\n", info, out);
    EXPECT_TRUE(out.error);
}

TEST(CompilerMessages, BannerAndEndDroppedRamLineKeptForTheSummary)
{
    ToolOutput out;
    // The RAM line goes into out.ram and is not shown, which leaves the warning as the single
    // visible line.
    filter_compiler_output("\nBrelvik compiler v1.0\n\n"
                           "Warning: variable 'Y' read but never assigned\n"
                           "12 RAM bytes used of 814 bytes available.\n"
                           "Compilation finished.\n\n", out);
    EXPECT_EQ(out.shown, (std::vector<std::string>{"Warning: variable 'Y' read but never assigned"}));
    EXPECT_FALSE(out.error);
    EXPECT_TRUE(out.ram.known);
    EXPECT_EQ(out.ram.used, 12);
    EXPECT_EQ(out.ram.available, 814);

    ToolOutput over;
    // With the ERROR prefix the RAM line plays both parts: it is shown and fails the build, and
    // its numbers are still read for the summary.
    filter_compiler_output("ERROR: syntax error at line 3 (a.bas)\n"
                           "ERROR: 900 RAM bytes used of 814 bytes available.\n", over);
    EXPECT_EQ(over.shown.size(), 2u);
    EXPECT_TRUE(over.error);
    EXPECT_EQ(over.ram.used, 900);
}

TEST(Symbols, NameEquValueLinesOthersSkipped)
{
    Symbols s;
    // Names are upper-cased to match the labels that the scan produces. $1C000 must survive whole,
    // so values are not cut to 16 bits. The last four lines are skipped: no EQU, an empty name, no
    // digits after the dollar sign, and a value that is not hexadecimal.
    read_symbols("BRV_X: EQU $7012\nbrv_#score:\tequ $7013\nBIG: EQU $1C000\n"
                 "nonsense\n: EQU $10\nNOHEX: EQU $\nDEC: EQU 12\n", s);
    EXPECT_EQ(s, (Symbols{{"BRV_X", 0x7012}, {"BRV_#SCORE", 0x7013}, {"BIG", 0x1c000}}));
}

TEST(Symbols, TheMsxGuardLabelsAreLeftOut)
{
    // The prefix alone decides, so BRVPAGEX goes as well as the numbered names. The last line has
    // no newline in the input and gains one in the result.
    EXPECT_EQ(without_guard_labels("BRV_X: EQU $7012\nBRVPAGE1: EQU $0000\nBRVPAGE1_S: EQU $4010\n"
                                   "BRVPAGEX: EQU $0001\nMAIN: EQU $4000"),
              "BRV_X: EQU $7012\nMAIN: EQU $4000\n");
}

TEST(Banks, PhysicalBankOfTheWindowByMachineAndImage)
{
    // Banks are 16 KB, so 128 KB holds 8 and the mask is 7. On ColecoVision bank 9 is first
    // lowered to 8, and 8 & 7 is 0; with 256 KB the mask is 15 and 8 remains. MSX does not
    // subtract: with 1024 KB bank 70 becomes 70 & 63 = 6. The fixed part stays -1.
    struct Row { int machine; int bank; std::size_t rom_kb; int physical; };
    const Row rows[] = {
        {0, -1, 128, -1},   // fixed part
        {0, 1, 128, 0},     // ColecoVision: bank n is the image's bank n - 1
        {0, 9, 128, 0},     // masked by the ROM size
        {0, 9, 256, 8},
        {2, 2, 128, 2},     // MSX
        {2, 9, 32, 1},      // an image shorter than its BANK ROM size: same mask
        {2, 17, 1024, 17},
        {2, 70, 1024, 6},
        {3, 3, 512, 2},     // SGM as ColecoVision
    };
    // The function takes the image size in bytes, while the table gives it in KB for easier
    // reading.
    for (const Row& r : rows)
        EXPECT_EQ(physical_bank(machines[r.machine], r.bank, r.rom_kb * 1024), r.physical)
            << machines[r.machine].option << " bank " << r.bank << " in " << r.rom_kb << " KB";
}

TEST(LineMap, FilesLinesAndEnds)
{
    AssemblyInfo info = scanned();
    // BRVLINE_1_2 and BRVLINE_2_1 share an address because the INCLUDE line emits no code of its
    // own. Both must still appear in the map. BRVLINE_1_3 is left out on purpose.
    Symbols symbols = {{"BRVLINE_1_1", 0x4010}, {"BRVLINE_1_2", 0x4015}, {"BRVLINE_2_1", 0x4015},
                       {"BRVLINE_1_4_B3", 0x8000}, {"BRVBANK_0_END", 0x4020}, {"BRVBANK_3_END", 0x8003}};
    std::vector<MappedLine> lines = map_lines(info, symbols, machines[2], 131072);
    ASSERT_EQ(lines.size(), 4u);    // line 3 has no symbol
    EXPECT_EQ(lines[3].physical_bank, 3);
    std::string text = line_map_text(info, lines, symbols, "main.rom");
    // The comparison starts at the first FILE line, so whatever heads the map is not fixed by this
    // test.
    std::string body = text.substr(text.find("FILE 1"));
    // A bank number follows the address just for lines and ends in a switched bank. Entries of the
    // fixed part have none.
    EXPECT_EQ(body, "FILE 1 main.bas\nFILE 2 lib/sub.bas\n"
                    "LINE 1 1 $4010\nLINE 1 2 $4015\nLINE 2 1 $4015\nLINE 1 4 $8000 3\n"
                    "END $4020\nEND $8003 3\n");
}

TEST(TclScript, DataQuotedForTcl)
{
    EXPECT_EQ(tcl_quote("a b"), "\"a b\"");
    // Tcl substitutes variables, commands and backslashes inside double quotes, so the dollar
    // sign, both brackets, the backslash and the quote itself each get a backslash. A lone brace
    // means nothing there and is left as it is.
    EXPECT_EQ(tcl_quote("x$[y]\\\"{"), "\"x\\$\\[y\\]\\\\\\\"{\"");
    AssemblyInfo info = scanned();
    // The script shows names as BASIC has them: BRV_X becomes X, BRV_#S keeps its #, and ARRAY_T
    // becomes T.
    Symbols symbols = {{"BRVLINE_1_4_B3", 0xC000}, {"BRV_X", 0x7012}, {"BRV_#S", 0x7013}, {"ARRAY_T", 0x7020}};
    std::vector<MappedLine> lines = map_lines(info, symbols, machines[0], 131072);
    std::string text = tcl_script_text(info, lines, symbols, machines[0], 131072, "main.rom");
    // The parts are searched one by one, so their order and the text between them may change
    // freely. The 2 that ends the line entry is the physical bank: source bank 3 less one on
    // ColecoVision.
    for (const char* part : {"variable machine coleco\n", "variable banked 1\n", "2 \"lib/sub.bas\"\n",
                             "{1 4 0xC000 2}\n", "\"X\" 0x7012\n", "\"#S\" 0x7013\n", "\"T\" 0x7020\n",
                             "proc bas_break", "proc bas_where", "proc bas_peek"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(Summary, RomAndRamUse)
{
    RamUse ram{true, 40, 814};
    AssemblyInfo plain;
    // Use is measured from the cartridge's start at 0x8000, so an end at 0x9000 means 4096 bytes.
    // The free figure runs up to 0x10000, which gives 28672, and does not depend on the 8192 bytes
    // of the image.
    EXPECT_EQ(summary_lines(plain, {{"BRELVIK_ROM_END", 0x9000}}, machines[0], 8192, ram, "g.rom"),
              (std::vector<std::string>{"g.rom: ColecoVision, 8192 bytes; ROM 4096 used, 28672 free; RAM 40 of 814 bytes used"}));
    // Without the end symbol and with RAM use unknown, both parts are left out instead of being
    // shown as zero.
    EXPECT_EQ(summary_lines(plain, {}, machines[1], 8192, RamUse{}, "g.rom"),
              (std::vector<std::string>{"g.rom: SG-1000, 8192 bytes"}));
    AssemblyInfo banked = scanned();
    // Bank 0 starts at 0x4000 and is filled up to 0x7fff, so an end at 0x5000 gives 4096 used and
    // 0x7fff - 0x5000 = 12287 free. Bank 3 is counted the same way from 0x8000 to 0xbfff. The
    // image of 131072 bytes makes 8 banks of 16384.
    EXPECT_EQ(summary_lines(banked, {{"BRVBANK_0_END", 0x5000}, {"BRVBANK_3_END", 0x8100}}, machines[2], 131072, ram, "g.rom"),
              (std::vector<std::string>{"g.rom: MSX, 131072 bytes in 8 banks; RAM 40 of 814 bytes used",
                                        "  bank 0: 4096 used, 12287 free", "  bank 3: 256 used, 16127 free"}));
}

TEST(Outputs, NamesBesideTheSourceOrGivenWithTheMachineWhenSeveral)
{
    // A null machine means that a single target is built and no suffix is needed. The suffix goes
    // before the extension, and a given name without an extension gets none for the ROM. The other
    // names follow the ROM's, so cart.bin leads to cart.map.
    struct Row { const char* source; const char* given; const Machine* m; const char* rom; const char* map; };
    const Row rows[] = {
        {"game.bas", "", nullptr, "game.rom", "game.map"},
        {"src/game.bas", "", nullptr, "src/game.rom", "src/game.map"},
        {"game.bas", "", &machines[2], "game-msx.rom", "game-msx.map"},
        {"game.bas", "out/cart.bin", nullptr, "out/cart.bin", "out/cart.map"},
        {"game.bas", "out/cart", &machines[3], "out/cart-sgm", "out/cart-sgm.map"},
        {"game", "", nullptr, "game.rom", "game.map"},
    };
    for (const Row& r : rows) {
        Outputs out = output_names(r.source, r.given, r.m);
        EXPECT_EQ(out.rom, r.rom);
        EXPECT_EQ(out.map, r.map);
    }
}

TEST(Outputs, NoOutputNamedLikeAnotherOrLikeAnInput)
{
    const Input source{"game.bas", InputKind::source};
    testing::internal::CaptureStderr();
    // The ROM is given the name that the listing would get, so the clash is between two outputs
    // and no input is involved.
    EXPECT_TRUE(output_clashes(output_names("game.bas", "game.lst", nullptr), {source}));
    EXPECT_TRUE(output_clashes(output_names("game.bas", "game.bas", nullptr), {source}));
    // The input is spelled ./game.tcl and the output game.tcl, so a plain comparison of the
    // strings would miss this clash.
    EXPECT_TRUE(output_clashes(output_names("game.bas", "", nullptr), {source, {"./game.tcl", InputKind::included}}));
    EXPECT_TRUE(output_clashes(output_names("game.bas", "", nullptr), {source, {"game.sym", InputKind::incbin}}));
    EXPECT_FALSE(output_clashes(output_names("game.bas", "", nullptr), {source, {"title.bas", InputKind::included}}));
    // This ends the capture and returns the messages of all the calls above together, so one
    // string serves the four searches.
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("'game.lst' would be written twice"), std::string::npos) << said;
    EXPECT_NE(said.find("output 'game.bas' is the input 'game.bas'"), std::string::npos) << said;
    EXPECT_NE(said.find("output 'game.tcl' is the included file './game.tcl'"), std::string::npos) << said;
    EXPECT_NE(said.find("output 'game.sym' is the INCBIN file 'game.sym'"), std::string::npos) << said;
}

// A failed build clears the stale outputs but never a file it reads, by
// whatever name.
TEST(Outputs, FailureCleanupSparesInputs)
{
    // The random number keeps test runs at the same time, or leftovers of an earlier one, from
    // sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("builder_cleanup_" + std::to_string(std::random_device()()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Outputs out = output_names((dir / "game.bas").string(), "", nullptr);
    for (const std::string* name : {&out.rom, &out.listing, &out.symbols, &out.map})
        std::ofstream(*name) << "old\n";
    // The map is listed through an extra "." directory and the listing under its exact output
    // name, so both ways of matching an input are covered. The source is listed although it was
    // never created, and the cleanup has to cope with that.
    remove_stale_outputs(out, {{(dir / "game.bas").string(), InputKind::source},
                               {(dir / "." / "game.map").string(), InputKind::incbin},
                               {out.listing, InputKind::included}});
    EXPECT_FALSE(fs::exists(out.rom));
    EXPECT_FALSE(fs::exists(out.symbols));
    EXPECT_TRUE(fs::exists(out.map));
    EXPECT_TRUE(fs::exists(out.listing));
    fs::remove_all(dir);
}

// Every way BASIC and assembly name a file after INCLUDE or INCBIN; more
// names than a tool would read are harmless, one fewer is not.
TEST(Inputs, NamesAfterIncludeAndIncbin)
{
    // Without quotes it is unclear where a name ends, so both the first word and the whole rest
    // are reported, with trailing blanks removed. With a doubled backslash both the unescaped and
    // the raw spelling are reported. The keywords count in either case, but just as whole words
    // outside strings, so INCLUDED, MYINCBIN and a quoted INCLUDE give nothing.
    struct Row { const char* line; std::vector<std::string> names; };
    const Row rows[] = {
        {"\tINCLUDE \"sub.asm\"", {"sub.asm"}},
        {"here: incbin 'data.bin',2 ; part", {"data.bin"}},
        {"\tASM INCBIN level.map, 0, 4", {"level.map", "level.map, 0, 4"}},
        {"INCLUDE \"my level.bas\"", {"my level.bas"}},
        {"INCLUDE my level.bas  ", {"my", "my level.bas"}},
        {"\tINCBIN \"sub\\\\file.bin\"", {"sub\\file.bin", "sub\\\\file.bin"}},
        {"\tld a,1 : include\tlast.asm", {"last.asm"}},
        {"INCLUDED = 1", {}},
        {"\tDB \"INCLUDE\"", {}},
        {"MYINCBIN x", {}},
    };
    for (const Row& r : rows) {
        std::vector<Input> found;
        read_input_names(r.line, found);
        std::vector<std::string> names;
        for (const Input& input : found)
            names.push_back(input.path);
        EXPECT_EQ(names, r.names) << r.line;
    }
    std::vector<Input> kinds;
    // Two lines in one call show that the text is read line by line and that the kind follows the
    // keyword of each line.
    read_input_names("\tINCLUDE a.asm\n\tINCBIN b.bin\n", kinds);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].kind, InputKind::included);
    EXPECT_EQ(kinds[1].kind, InputKind::incbin);
}

TEST(CommandLine, MachinesOutputAndRun)
{
    // Targets keep the order in which they were asked for, without duplicates: --sgm --all starts
    // with sgm and still has 4, and --msx twice has 1. Without an option the target is coleco.
    // --run is refused together with --all.
    struct Row { std::vector<const char*> args; bool ok; std::size_t targets; const char* first; bool run; };
    const Row rows[] = {
        {{"g.bas"}, true, 1, "coleco", false},
        {{"--msx", "g.bas"}, true, 1, "msx", false},
        {{"--all", "g.bas"}, true, 4, "coleco", false},
        {{"--sgm", "--all", "g.bas", "-o", "x.rom"}, true, 4, "sgm", false},
        {{"--msx", "--msx", "--run", "g.bas"}, true, 1, "msx", true},
        {{"--all", "--run", "g.bas"}, false, 0, "", false},
        {{"g.bas", "h.bas"}, false, 0, "", false},
        {{"--nes", "g.bas"}, false, 0, "", false},
        {{"g.bas", "-o"}, false, 0, "", false},
        {{}, false, 0, "", false},
    };
    for (const Row& r : rows) {
        // The program name fills argv[0], so reading starts after it. The casts exist because
        // main's argument type is not const; the strings are literals, so the reader must not
        // write to them.
        std::vector<char*> argv = {const_cast<char*>("brelvik-build")};
        for (const char* a : r.args)
            argv.push_back(const_cast<char*>(a));
        Options options;
        testing::internal::CaptureStderr();
        bool ok = read_command_line(static_cast<int>(argv.size()), argv.data(), options);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(ok, r.ok) << said;
        if (!ok) {
            // A refused command line must also say why. The options are not examined after that,
            // since nothing is promised about them.
            EXPECT_FALSE(said.empty());
            continue;
        }
        EXPECT_EQ(options.targets.size(), r.targets);
        EXPECT_STREQ(options.targets[0]->option, r.first);
        EXPECT_EQ(options.run, r.run);
    }
}

TEST(Emulator, ArgumentsAndTheBiosHint)
{
    Options options;
    Outputs out = output_names("g.bas", "", nullptr);
    // The ROM type is passed here, for MSX with the last argument true, and is absent below, for
    // ColecoVision with it false.
    EXPECT_EQ(openmsx_arguments(options, machines[2], out, true),
              (std::vector<std::string>{"-machine", "C-BIOS_MSX1", "-cart", "g.rom", "-romtype", "ASCII16", "-script", "g.tcl"}));
    // A machine chosen by the user replaces the default for the target, and the user's scripts
    // come after the generated one.
    options.openmsx_machine = "Mine";
    options.scripts = {"t.tcl"};
    EXPECT_EQ(openmsx_arguments(options, machines[0], out, false),
              (std::vector<std::string>{"-machine", "Mine", "-cart", "g.rom", "-script", "g.tcl", "-script", "t.tcl"}));
    const char* said = "Fatal error: Error in \"ColecoVision\" machine: Couldn't find ROM file for \"BIOS ROM\" "
                       "COLECO.ROM (sha1: 45bedc4cbdeac66c7df59e9e599195c778d86a92).\n";
    // The file name and the checksum are picked out of the emulator's own message, so the hint
    // names exactly the ROM that is missing.
    std::string hint = bios_hint(said, machines[3]);
    EXPECT_NE(hint.find("COLECO.ROM (sha1 45bedc4cbdeac66c7df59e9e599195c778d86a92)"), std::string::npos) << hint;
    EXPECT_NE(hint.find("systemroms"), std::string::npos) << hint;
    EXPECT_EQ(bios_hint("Fatal error: no such machine\n", machines[0]), "");
    // The same message gives no hint for the MSX target, so the machine matters as well as the
    // text.
    EXPECT_EQ(bios_hint(said, machines[2]), "");
}

}  // namespace
