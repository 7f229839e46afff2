// Where the runtime library files are found: the current directory first,
// then the runtime folder that belongs to the running program (installed,
// in a build directory of the source tree, or in a flat unpacked archive).
#include "brelvik.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The program named by argv[0] when it has no directory part: the first
// match in the search path, as the shell found it.
fs::path search_program(const fs::path& program, const std::string& search_path)
{
    const char separator = fs::path::preferred_separator == '\\' ? ';' : ':';
    std::vector<fs::path> names = {program};
    if (fs::path::preferred_separator == '\\' && !program.has_extension())
        names.push_back(fs::path(program).replace_extension(".exe"));
    std::size_t start = 0;
    for (;;) {
        std::size_t end = search_path.find(separator, start);
        std::string dir = search_path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (const fs::path& name : names) {
            fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec))
                return candidate;
        }
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

}  // namespace

std::string program_directory(const std::string& self_link, const std::string& argv0, const std::string& search_path)
{
    std::error_code ec;
    if (!self_link.empty()) {
        fs::path exe = fs::read_symlink(self_link, ec);
        if (!ec && exe.is_absolute())
            return exe.parent_path().string();
    }
    if (argv0.empty())
        return "";
    fs::path program(argv0);
    if (!program.has_parent_path())
        program = search_program(program, search_path);
    if (program.empty())
        return "";
    ec.clear();
    fs::path resolved = fs::weakly_canonical(fs::absolute(program, ec), ec);
    if (ec)
        return "";
    return resolved.parent_path().string();
}

std::vector<std::string> runtime_places(const std::string& program_dir)
{
    std::vector<std::string> places = {""};
    if (program_dir.empty())
        return places;
    fs::path dir(program_dir);
    for (const fs::path& place : {dir / ".." / "share" / "brelvik" / "runtime", dir / ".." / ".." / "runtime", dir / "runtime"})
        places.push_back(place.lexically_normal().string());
    return places;
}

std::string runtime_path(const std::string& place, const std::string& name)
{
    return place.empty() ? name : (fs::path(place) / name).string();
}
