// --run: openMSX on the new cartridge, with the right machine and mapper and
// the generated commands loaded.
#include "builder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace builder {

namespace {

// Runs openMSX on a finished cartridge and explains a failure caused by a missing BIOS.
// run_openmsx finds the program, takes its arguments from openmsx_arguments and starts it through
// run_process, echoing the output while keeping its beginning; after a nonzero exit bios_hint
// searches that text. The ROM and the script are passed under their final names, so the driver
// calls this only after the outputs are in place.
constexpr std::string_view missing_rom = "Couldn't find ROM file for ";
// This name and the sha1 below stand in when openMSX's message yields none.
constexpr const char* bios_file = "COLECO.ROM";
constexpr const char* bios_sha1 = "45bedc4cbdeac66c7df59e9e599195c778d86a92";
// Bounds the memory a long session can take; the echo itself isn't cut.
constexpr std::size_t kept_output = 65536;

// Where openMSX looks for system ROMs by their sha1: the systemroms folder
// of its user directory.
std::string system_roms_dir()
{
    // This variable names the directory that holds systemroms itself, while the two below give a
    // home directory and need the rest of the path.
    if (const char* data = std::getenv("OPENMSX_USER_DATA"))
        return (fs::path(data) / "systemroms").string();
    if (const char* profile = std::getenv("USERPROFILE"))
        return (fs::path(profile) / "Documents" / "openMSX" / "share" / "systemroms").string();
    if (const char* home = std::getenv("HOME"))
        return (fs::path(home) / ".openMSX" / "share" / "systemroms").string();
    // The tilde stays unexpanded, as the result is only shown in a message.
    return "~/.openMSX/share/systemroms";
}

// The text between after and the next stop in openMSX's message, or fallback.
std::string field(std::string_view text, std::string_view after, char stop, const char* fallback)
{
    std::size_t start = text.find(after);
    if (start == std::string_view::npos)
        return fallback;
    start += after.size();
    std::size_t end = text.find(stop, start);
    // An empty field counts as missing, so the hint has no gap where a name or sha1 belongs.
    if (end == std::string_view::npos || end == start)
        return fallback;
    return std::string(text.substr(start, end - start));
}

}  // namespace

// The program name isn't included; run_openmsx puts it in front.
std::vector<std::string> openmsx_arguments(const Options& options, const Machine& m,
                                           const Outputs& out, bool banked)
{
    std::vector<std::string> args = {"-machine",
                                     options.openmsx_machine.empty() ? m.openmsx_machine : options.openmsx_machine,
                                     "-cart", out.rom};
    // For a plain cartridge the choice of ROM type is left to openMSX.
    if (banked && m.mapper != nullptr) {
        args.push_back("-romtype");
        args.push_back(m.mapper);
    }
    args.push_back("-script");
    args.push_back(out.tcl);
    // The user's scripts come after the generated one, in the order given.
    for (const std::string& script : options.scripts) {
        args.push_back("-script");
        args.push_back(script);
    }
    return args;
}

std::string bios_hint(std::string_view openmsx_output, const Machine& m)
{
    std::size_t at = openmsx_output.find(missing_rom);
    if (!m.needs_bios || at == std::string_view::npos)
        return "";
    std::string_view rest = openmsx_output.substr(at);
    // Cut to the one message, so that the fields can't come from later output; without a newline
    // the whole rest is kept.
    rest = rest.substr(0, rest.find('\n'));
    // The name is what follows a closing quote and a blank: in a line ending in "BIOS" coleco.rom
    // (sha1: 12ab) the fields are coleco.rom and 12ab.
    std::string name = field(rest, "\" ", ' ', bios_file);
    std::string sha1 = field(rest, "(sha1: ", ')', bios_sha1);
    return "brelvik-build: openMSX has no ColecoVision BIOS: put the 8 KB BIOS ROM file " + name
        + " (sha1 " + sha1 + ") into " + system_roms_dir()
        + "; openMSX finds it there by its sha1, under any file name";
}

int run_openmsx(const Options& options, const Machine& m, const Outputs& out, bool banked)
{
    // Tested before the search for the program, since no installation would help.
    if (banked && m.mapper == nullptr) {
        std::fprintf(stderr, "brelvik-build: openMSX cannot run banked %s cartridges (it has no mapper for them)\n",
                     m.title);
        return status_emulator;
    }
    // A program named in the options is used as it stands, without a search or an added suffix.
    std::string program = options.openmsx.empty() ? find_on_path(std::string("openmsx") + executable_suffix)
                                                  : options.openmsx;
    if (program.empty()) {
        std::fputs("brelvik-build: openMSX not found on PATH: install it, or name it with --openmsx\n", stderr);
        return status_emulator;
    }
    std::vector<std::string> argv = openmsx_arguments(options, m, out, banked);
    argv.insert(argv.begin(), program);
    std::string seen;
    std::function<void(std::string_view)> echo = [&](std::string_view chunk) {
        std::fwrite(chunk.data(), 1, chunk.size(), stderr);
        std::fflush(stderr);
        // The test keeps the subtraction from wrapping below zero. With 65000 bytes kept, a chunk
        // of 4096 adds only its first 536.
        if (seen.size() < kept_output)
            seen.append(chunk.substr(0, kept_output - seen.size()));
    };
    int status = run_process(argv, &echo);
    if (status < 0) {
        std::fprintf(stderr, "brelvik-build: couldn't start '%s'\n", program.c_str());
        return status_emulator;
    }
    if (status == 0)
        return status_ok;
    // The hint is empty for a machine that needs no BIOS and for other failures; openMSX's own
    // output, already echoed, then has to explain it.
    std::string hint = bios_hint(seen, m);
    if (!hint.empty())
        std::fprintf(stderr, "%s\n", hint.c_str());
    return status_emulator;
}

}  // namespace builder
