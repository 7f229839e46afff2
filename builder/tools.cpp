// Finding brelvik, zorvex and openMSX: beside this program first (an
// installed or built toolchain keeps them together), then on PATH.
#include "builder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace builder {

static bool is_program(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string find_on_path(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return "";
    std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(path_list_separator, start);
        if (end == std::string::npos)
            end = list.size();
        std::string dir = list.substr(start, end - start);
        if (!dir.empty() && is_program(fs::path(dir) / name))
            return (fs::path(dir) / name).string();
        start = end + 1;
    }
    return "";
}

std::string own_path(const char* argv0)
{
    std::error_code ec;
    fs::path link = "/proc/self/exe";
    if (fs::exists(link, ec)) {
        fs::path target = fs::read_symlink(link, ec);
        if (!ec)
            return target.string();
    }
    std::string name = argv0 != nullptr ? argv0 : "";
    if (name.empty())
        return "";
    if (fs::path(name).has_parent_path()) {
        fs::path absolute = fs::absolute(name, ec);
        return ec ? name : absolute.string();
    }
    std::string found = find_on_path(name);
    if (found.empty())
        found = find_on_path(name + executable_suffix);
    return found;
}

std::string find_program(const std::string& name, const std::string& self)
{
    std::string file = name + executable_suffix;
    if (!self.empty()) {
        fs::path beside = fs::path(self).parent_path() / file;
        if (is_program(beside))
            return beside.string();
    }
    return find_on_path(file);
}

}  // namespace builder
