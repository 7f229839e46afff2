// Finding brelvik, zorvex and openMSX: beside this program first (an
// installed or built toolchain keeps them together), then on PATH.
#include "builder.h"

#include "program_location.h"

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
    return path != nullptr ? files::search_path(name, path) : "";
}

std::string own_directory(const char* argv0)
{
    const char* path = std::getenv("PATH");
    return files::program_directory("/proc/self/exe", argv0 != nullptr ? argv0 : "", path != nullptr ? path : "");
}

std::string find_program(const std::string& name, const std::string& self_dir)
{
    std::string file = name + executable_suffix;
    if (!self_dir.empty()) {
        fs::path beside = fs::path(self_dir) / file;
        if (is_program(beside))
            return beside.string();
    }
    return find_on_path(file);
}

}  // namespace builder
