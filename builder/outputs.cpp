// The outputs of a build: their names, the temporary directory beside them
// where the tools write, and the move into place when everything worked.
#include "builder.h"

#include "file_checks.h"
#include "safe_output.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace builder {

namespace {

// Turns one ROM name into the names of its companions, rejects names that collide with each other
// or with an input, and gives the tools a directory of their own to write in. The driver calls
// output_names, output_clashes and make_temp_dir before any tool runs, then commit_outputs on
// success; after a failure remove_stale_outputs follows remove_temp_dir. They share one Outputs,
// which pairs final names with temporary ones. A new output has to join both written_names, which
// feeds the clash check and the stale removal, and the chain in commit_outputs.
std::string with_extension(const fs::path& path, const char* extension)
{
    fs::path out = path;
    out.replace_extension(extension);
    return out.string();
}

// A rename replaces a missing or regular target in one step, keeping the
// permissions of the file it replaces; anything else (a link, a device) is
// written through, the way every program writes.
bool commit_one(const std::string& temp, const std::string& target)
{
    std::error_code ec;
    // symlink_status doesn't follow links, so a link to a regular file still counts as a link here
    // and is written through, not replaced.
    fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) {
        if (files::replace_file(temp, target))
            return true;
    } else {
        std::string data;
        files::Output out;
        // The temporary is read in full before the target is opened, so an unreadable temporary
        // leaves the target unopened.
        if (files::read_file(temp, data) == files::ReadResult::ok && files::open_output(out, target)) {
            bool written = std::fwrite(data.data(), 1, data.size(), out.file) == data.size();
            if (written && files::commit_output(out))
                return true;
            files::abandon_output(out);
        }
    }
    std::fprintf(stderr, "brelvik-build: couldn't write '%s'\n", target.c_str());
    return false;
}

// The names the build writes, the ROM first; the assembly only with --keep-asm.
std::vector<const std::string*> written_names(const Outputs& out)
{
    // The pointers lead into out: they last only as long as it does, and remove_stale_outputs
    // compares them with the address of out.assembly.
    std::vector<const std::string*> names = {&out.rom, &out.listing, &out.symbols, &out.map, &out.tcl};
    if (!out.assembly.empty())
        names.push_back(&out.assembly);
    return names;
}

}  // namespace

Outputs output_names(const std::string& source, const std::string& given, const Machine* m, bool keep_asm)
{
    fs::path rom = given.empty() ? fs::path(with_extension(source, ".rom")) : fs::path(given);
    // The driver passes a machine only when it builds several, so that their outputs differ: with
    // the option msx, game.rom becomes game-msx.rom, and the companions below follow that name.
    if (m != nullptr)
        rom.replace_filename(rom.stem().string() + "-" + m->option + rom.extension().string());
    Outputs out;
    out.rom = rom.string();
    out.listing = with_extension(rom, ".lst");
    out.symbols = with_extension(rom, ".sym");
    out.map = with_extension(rom, ".map");
    out.tcl = with_extension(rom, ".tcl");
    if (keep_asm)
        out.assembly = with_extension(rom, ".asm");
    return out;
}

// Runs twice in a build: before the temporary directory is made, and again when the assembly has
// named more inputs. True means that the message is already written.
bool output_clashes(const Outputs& out, const std::vector<Input>& inputs)
{
    std::vector<const std::string*> names = written_names(out);
    for (std::size_t i = 0; i < names.size(); i++) {
        const std::string& name = *names[i];
        // An output given as game.lst, for example, gets game.lst as its listing name too.
        for (std::size_t j = i + 1; j < names.size(); j++) {
            if (files::same_destination(name, *names[j])) {
                std::fprintf(stderr, "brelvik-build: '%s' would be written twice\n", name.c_str());
                return true;
            }
        }
        for (const Input& input : inputs) {
            if (!files::same_destination(name, input.path))
                continue;
            const char* what = input.kind == InputKind::included ? "brelvik-build: output '%s' is the included file '%s'\n"
                             : input.kind == InputKind::incbin ? "brelvik-build: output '%s' is the INCBIN file '%s'\n"
                                                               : "brelvik-build: output '%s' is the input '%s'\n";
            std::fprintf(stderr, what, name.c_str(), input.path.c_str());
            return true;
        }
    }
    return false;
}

bool make_temp_dir(Outputs& out)
{
    fs::path rom(out.rom);
    // Empty for a bare file name, which puts the directory into the current one. Staying beside
    // the ROM keeps the later renames within one file system.
    fs::path dir = rom.parent_path();
    for (int attempt = 0; attempt < 100; attempt++) {
        fs::path temp = dir / ("." + rom.filename().string() + files::unique_suffix() + ".build");
        std::error_code ec;
        if (!fs::create_directory(temp, ec)) {
            // create_directory returns false without an error when the directory exists, so only
            // that case tries another suffix; a real error ends the loop.
            if (!ec)
                continue;   // taken
            break;
        }
        // Set only once the directory exists; remove_temp_dir takes an empty name as nothing to
        // remove.
        out.temp_dir = temp.string();
        std::string stem = rom.stem().string();
        out.temp_asm = (temp / (stem + ".asm")).string();
        out.temp_rom = (temp / rom.filename()).string();
        out.temp_listing = (temp / (stem + ".lst")).string();
        out.temp_symbols = (temp / (stem + ".sym")).string();
        out.temp_map = (temp / (stem + ".map")).string();
        out.temp_tcl = (temp / (stem + ".tcl")).string();
        return true;
    }
    std::fprintf(stderr, "brelvik-build: couldn't make a temporary directory beside '%s'\n", out.rom.c_str());
    return false;
}

void remove_temp_dir(const Outputs& out)
{
    if (out.temp_dir.empty())
        return;
    std::error_code ec;
    fs::remove_all(out.temp_dir, ec);
}

// Also called by the driver when the assembler fails. Without a name for the assembly it succeeds
// and moves nothing; assembly_kept later protects the file from remove_stale_outputs.
bool keep_assembly(Outputs& out)
{
    if (out.assembly.empty())
        return true;
    out.assembly_kept = commit_one(out.temp_asm, out.assembly);
    return out.assembly_kept;
}

// The ROM goes last: a ROM in place means its companions are too.
bool commit_outputs(Outputs& out)
{
    // The chain stops at the first failure; what was already moved stays until the driver calls
    // remove_stale_outputs.
    return keep_assembly(out) && commit_one(out.temp_listing, out.listing) && commit_one(out.temp_symbols, out.symbols)
        && commit_one(out.temp_map, out.map) && commit_one(out.temp_tcl, out.tcl)
        && commit_one(out.temp_rom, out.rom);
}

// Never an input, whatever name it goes by.
void remove_stale_outputs(const Outputs& out, const std::vector<Input>& inputs)
{
    for (const std::string* name : written_names(out)) {
        if (name == &out.assembly && out.assembly_kept)
            continue;
        bool input = false;
        for (const Input& in : inputs)
            input = input || files::same_destination(*name, in.path);
        if (!input)
            files::remove_failed_output(*name);
    }
}

}  // namespace builder
