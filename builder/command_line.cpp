// Options of the driver.
#include "builder.h"

#include <cstdio>
#include <cstring>

namespace builder {

// Turns the argument vector into an Options record in one left-to-right walk, then completes and
// checks it. Each argument is tried as an option with a value, then as a machine name, then as a
// plain switch; what remains is the source file. A false result means text is already on stderr
// and the record may be partly filled.
void usage()
{
    std::fputs("Usage:\n"
               "    brelvik-build [--coleco] [--sg1000] [--msx] [--sgm] [--all] [-o game.rom]\n"
               "                  [--keep-asm] [--run] [--machine NAME] [--openmsx PROGRAM]\n"
               "                  [--script FILE] game.bas\n"
               "\n"
               "    Compiles game.bas with brelvik and assembles it with zorvex into\n"
               "    game.rom, with its listing (.lst), symbols (.sym), line map (.map)\n"
               "    and openMSX commands (.tcl). Without a machine option it builds for\n"
               "    ColecoVision; with several, the names get the machine: game-msx.rom.\n"
               "    --keep-asm keeps the compiler's assembly text beside them (.asm).\n"
               "    --run starts openMSX on the cartridge after a successful build.\n",
               stderr);
}

// The two dash tests run first, so arg + 2 stays inside the string even for an empty argument or a
// lone "-".
static const Machine* machine_option(const char* arg)
{
    for (const Machine& m : machines)
        if (arg[0] == '-' && arg[1] == '-' && std::strcmp(arg + 2, m.option) == 0)
            return &m;
    return nullptr;
}

// Targets point into the machines table, so comparing addresses is enough to drop a repeat; the
// first mention keeps its place.
static void add_target(Options& options, const Machine* m)
{
    for (const Machine* t : options.targets)
        if (t == m)
            return;
    options.targets.push_back(m);
}

// Options that take the next argument as their value.
struct ValueOption {
    const char* name;
    // Member that receives the value; nullptr sends it to the scripts list instead, where repeats
    // add up rather than replace.
    std::string Options::*field;
};

constexpr ValueOption value_options[] = {
    {"-o", &Options::output},
    {"--output", &Options::output},
    {"--machine", &Options::openmsx_machine},
    {"--openmsx", &Options::openmsx},
    {"--script", nullptr},      // may be given several times
};

// True when argv[i] is an option with a value, which it takes; bad (message
// written) when the value is missing.
static bool value_option(int argc, char** argv, int& i, Options& options, bool& bad)
{
    for (const ValueOption& o : value_options) {
        if (std::strcmp(argv[i], o.name) != 0)
            continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "brelvik-build: %s needs a value\n", argv[i]);
            bad = true;
            return true;
        }
        // Advancing the caller's index keeps the value from being read as an argument itself. It
        // is taken whatever it looks like: "-o --run" names the output "--run".
        const char* value = argv[++i];
        if (o.field != nullptr)
            options.*o.field = value;
        else
            options.scripts.push_back(value);
        return true;
    }
    return false;
}

bool read_command_line(int argc, char** argv, Options& options)
{
    bool all = false;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        bool bad = false;
        if (value_option(argc, argv, i, options, bad)) {
            if (bad)
                return false;
        } else if (const Machine* m = machine_option(arg)) {
            add_target(options, m);
        } else if (std::strcmp(arg, "--all") == 0) {
            all = true;
        } else if (std::strcmp(arg, "--run") == 0) {
            options.run = true;
        } else if (std::strcmp(arg, "--keep-asm") == 0) {
            options.keep_asm = true;
        } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            options.help = true;
            // Help ends the walk with success, so no source is needed and later arguments go
            // unread.
            return true;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "brelvik-build: unknown option %s\n", arg);
            return false;
        } else if (!options.source.empty()) {
            std::fprintf(stderr, "brelvik-build: more than one source file: %s\n", arg);
            return false;
        } else {
            // A lone "-" is also taken as the source name.
            options.source = arg;
        }
    }
    if (options.source.empty()) {
        usage();
        return false;
    }
    // Expanded after the walk, so named machines come first wherever --all stands: "--all --msx"
    // puts msx ahead of the other three.
    if (all)
        for (const Machine& m : machines)
            add_target(options, &m);
    if (options.targets.empty())
        options.targets.push_back(&machines[0]);
    // Repeats are already merged, so "--msx --msx --run" passes with one target, while "--all
    // --run" has four and fails.
    if (options.run && options.targets.size() > 1) {
        std::fputs("brelvik-build: --run needs exactly one machine\n", stderr);
        return false;
    }
    return true;
}

}  // namespace builder
