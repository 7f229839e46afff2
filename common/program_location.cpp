// Where a program is: its own directory, and programs on the search path.
#include "program_location.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace files {

// Locates programs in a search-path list, and the running program's directory from its self link
// or, failing that, from argv0. A bare argv0 goes through search_path, and an empty string means
// not found.
std::string search_path(const std::string& name, const std::string& list)
{
    const bool windows = fs::path::preferred_separator == '\\';
    const char separator = windows ? ';' : ':';
    std::vector<fs::path> names = {name};
    if (windows && !fs::path(name).has_extension())
        names.push_back(fs::path(name).replace_extension(".exe"));
    std::size_t start = 0;
    for (;;) {
        // The list "/a::/b" is tried as /a, the current directory and /b. An empty list still has
        // one empty entry, so the current directory is searched.
        std::size_t end = list.find(separator, start);
        std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (const fs::path& each : names) {
            fs::path candidate = fs::path(dir.empty() ? "." : dir) / each;
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec))
                return candidate.string();
        }
        if (end == std::string::npos)
            return "";
        start = end + 1;
    }
}

std::string program_directory(const std::string& self_link, const std::string& argv0, const std::string& list)
{
    std::error_code ec;
    if (!self_link.empty()) {
        // Where the link cannot be read, ec is set and argv0 decides.
        fs::path exe = fs::read_symlink(self_link, ec);
        if (!ec && exe.is_absolute())
            return exe.parent_path().string();
    }
    if (argv0.empty())
        return "";
    fs::path program(argv0);
    if (!program.has_parent_path())
        program = search_path(argv0, list);
    if (program.empty())
        return "";
    ec.clear();
    // Resolving links gives the real file's directory: /usr/bin/x linked to /opt/t/x yields
    // /opt/t.
    fs::path resolved = fs::weakly_canonical(fs::absolute(program, ec), ec);
    if (ec)
        return "";
    return resolved.parent_path().string();
}

}  // namespace files
