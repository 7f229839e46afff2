// One build per machine: brelvik with its line markers, then zorvex with the
// listing and symbols, all into a temporary directory beside the outputs;
// then the line map and openMSX script, and the move into place.
#include "builder.h"

#include "file_checks.h"
#include "safe_output.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace builder {

State bld;

namespace {

constexpr const char* runtime_files[] = {"brelvik_prologue.asm", "brelvik_epilogue.asm"};

void show(const ToolOutput& out)
{
    for (const std::string& line : out.shown)
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Runs one tool with its output captured; false (message written) when it
// could not be started.
bool run_tool(const std::vector<std::string>& argv, std::string& output, int& status)
{
    std::function<void(std::string_view)> collect = [&](std::string_view chunk) { output.append(chunk); };
    status = run_process(argv, &collect);
    if (status >= 0)
        return true;
    std::fprintf(stderr, "brelvik-build: couldn't start '%s'\n", argv[0].c_str());
    return false;
}

bool write_text(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file)
        return true;
    std::fprintf(stderr, "brelvik-build: couldn't write '%s'\n", path.c_str());
    return false;
}

bool read_text(const std::string& path, std::string& text)
{
    if (files::read_file(path, text) == files::ReadResult::ok)
        return true;
    std::fprintf(stderr, "brelvik-build: couldn't read '%s'\n", path.c_str());
    return false;
}

// The files the run reads, as far as they are known before the compiler
// runs: the source, the runtime files in the current directory, and what the
// BASIC text names (a FIFO as source is left for the compiler to read). The
// same for every machine.
std::vector<Input> first_inputs()
{
    std::vector<Input> inputs = {Input{bld.options.source, InputKind::source}};
    for (const char* name : runtime_files)
        if (files::kind_of(name) == files::Kind::regular)
            inputs.push_back(Input{name, InputKind::source});
    std::string text;
    if (files::read_file(bld.options.source, text, files::max_input_bytes, true) == files::ReadResult::ok)
        add_input_files(text, inputs);
    return inputs;
}

// What the compiler says it read, and what the assembly text names.
void add_assembly_inputs(const AssemblyInfo& info, std::string_view asm_text, std::vector<Input>& inputs)
{
    for (const SourceFile& file : info.files)
        inputs.push_back(Input{file.path, file.number == 1 ? InputKind::source : InputKind::included});
    add_input_files(asm_text, inputs);
}

int compile(const Machine& m, const Outputs& out, RamUse& ram)
{
    std::vector<std::string> argv = {bld.brelvik, "-g"};
    if (m.brelvik_flag != nullptr)
        argv.push_back(m.brelvik_flag);
    argv.push_back(bld.options.source);
    argv.push_back(out.temp_asm);
    std::string text;
    int status = 0;
    if (!run_tool(argv, text, status))
        return status_files;
    ToolOutput result;
    filter_compiler_output(text, result);
    show(result);
    ram = result.ram;
    return result.error || status != 0 ? status_failed : status_ok;
}

int assemble(const Outputs& out, const AssemblyInfo& info)
{
    std::vector<std::string> argv = {bld.zorvex, out.temp_asm, "-o", out.temp_rom,
                                     "-l", out.temp_listing, "-s", out.temp_symbols};
    std::string text;
    int status = 0;
    if (!run_tool(argv, text, status))
        return status_files;
    ToolOutput result;
    filter_assembler_output(text, info, result);
    show(result);
    std::error_code ec;
    if (result.error || status != 0)
        return status_failed;
    if (!fs::is_regular_file(out.temp_rom, ec)) {
        std::fputs("brelvik-build: zorvex wrote no ROM\n", stderr);
        return status_failed;
    }
    return status_ok;
}

// Everything up to the outputs in place; the status of the build.
int build_steps(const Machine& m, Outputs& out, AssemblyInfo& info, std::vector<Input>& inputs)
{
    RamUse ram;
    int status = compile(m, out, ram);
    std::string asm_text, sym_text;
    if (status != status_ok || interrupt_signal() || !read_text(out.temp_asm, asm_text))
        return status == status_ok ? status_files : status;
    scan_assembly(asm_text, info);
    add_assembly_inputs(info, asm_text, inputs);
    asm_text.clear();
    if (output_clashes(out, inputs)) {
        out.refused = true;
        return status_failed;
    }
    status = assemble(out, info);
    if (status == status_failed && !interrupt_signal())
        keep_assembly(out);     // its line numbers are the ones the messages name
    if (status != status_ok || interrupt_signal() || !read_text(out.temp_symbols, sym_text))
        return status == status_ok ? status_files : status;
    sym_text = without_guard_labels(sym_text);
    if (!write_text(out.temp_symbols, sym_text))
        return status_files;
    Symbols symbols;
    read_symbols(sym_text, symbols);
    std::error_code ec;
    std::size_t rom_size = static_cast<std::size_t>(fs::file_size(out.temp_rom, ec));
    std::string rom_name = fs::path(out.rom).filename().string();
    std::vector<MappedLine> lines = map_lines(info, symbols, m, rom_size);
    if (!write_text(out.temp_map, line_map_text(info, lines, symbols, rom_name))
        || !write_text(out.temp_tcl, tcl_script_text(info, lines, symbols, m, rom_size, rom_name)))
        return status_files;
    if (interrupt_signal())
        return status_failed;
    if (!commit_outputs(out))
        return status_files;
    for (const std::string& line : summary_lines(info, symbols, m, rom_size, ram, out.rom))
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return status_ok;
}

// inputs: first_inputs(), to which this machine's build adds its own.
int build_one(const Machine& m, bool several, std::vector<Input> inputs)
{
    Outputs out = output_names(bld.options.source, bld.options.output, several ? &m : nullptr, bld.options.keep_asm);
    if (output_clashes(out, inputs))
        return status_failed;
    if (!make_temp_dir(out))
        return status_files;
    AssemblyInfo info;
    int status = build_steps(m, out, info, inputs);
    remove_temp_dir(out);
    if (status != status_ok) {
        if (!out.refused)
            remove_stale_outputs(out, inputs);
        if (!interrupt_signal())
            std::fprintf(stderr, "brelvik-build: %s not built\n", out.rom.c_str());
        return status;
    }
    if (bld.options.run && !interrupt_signal())
        return run_openmsx(bld.options, m, out, info.banked);
    return status_ok;
}

bool find_tools()
{
    for (auto [name, path] : {std::pair{"brelvik", &bld.brelvik}, std::pair{"zorvex", &bld.zorvex}}) {
        *path = find_program(name, bld.self_dir);
        if (path->empty()) {
            std::fprintf(stderr, "brelvik-build: couldn't find %s beside this program or on PATH\n", name);
            return false;
        }
    }
    return true;
}

}  // namespace

int build_main(int argc, char** argv)
{
    // Of the shared cleanup only the file-size part stays: the interrupt
    // handlers replace its SIGINT and SIGTERM ones, and the build then ends
    // at its own pace, its temporaries removed on the way out.
    files::install_signal_cleanup();
    install_interrupt_handling();
    bld = State{};
    if (!read_command_line(argc, argv, bld.options))
        return status_failed;
    if (bld.options.help) {
        usage();
        return status_ok;
    }
    bld.self_dir = own_directory(argc > 0 ? argv[0] : nullptr);
    if (!find_tools())
        return status_files;
    int status = status_ok;
    std::vector<Input> inputs = first_inputs();
    for (const Machine* m : bld.options.targets) {
        status = std::max(status, build_one(*m, bld.options.targets.size() > 1, inputs));
        if (interrupt_signal())
            break;
    }
    if (interrupt_signal())
        die_of_interrupt();
    return status;
}

}  // namespace builder
