// Where the runtime library files are found: the current directory first,
// then the runtime folder that belongs to the running program (installed,
// in a build directory of the source tree, or in a flat unpacked archive).
#include "brelvik.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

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
