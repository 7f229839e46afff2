// Helpers shared by the fuzz targets: every target runs in a private
// directory of its own, so INCLUDE, INCBIN and output files touch nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

namespace fuzz {

// Creates a fresh temporary directory, makes it the current one and removes it
// when the process ends. Called once per process.
inline void enter_private_dir()
{
    static std::string dir;
    if (!dir.empty())
        return;
    char pattern[] = "/tmp/brelvik-fuzz-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::abort();
    }
    dir = pattern;
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
}

inline void write_file(const char* name, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
}

inline void write_file(const char* name, const std::string& text)
{
    write_file(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Removes every file a previous input left behind, keeping `keep`.
inline void clean_dir(const std::vector<std::string>& keep = {})
{
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(".", ec)) {
        std::string name = entry.path().filename().string();
        bool kept = false;
        for (auto& k : keep)
            kept |= k == name;
        if (!kept)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// argv for a main-like entry point; the strings live as long as the object.
struct Args {
    std::vector<std::string> text;
    std::vector<char*> ptrs;
    explicit Args(std::vector<std::string> words) : text(std::move(words))
    {
        for (auto& w : text)
            ptrs.push_back(w.data());
        ptrs.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(text.size()); }
    char** argv() { return ptrs.data(); }
};

} // namespace fuzz
