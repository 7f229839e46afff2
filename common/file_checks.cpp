// File identity, file kinds and bounded whole-file reads.
#include "file_checks.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

// Compares file names by what they reach, classifies them, and reads whole files under a size
// limit. Filesystem errors come back as plain answers rather than exceptions. read_file asks
// kind_of before it opens anything, and same_destination asks same_file first.
bool same_file(const std::string& a, const std::string& b)
{
    std::error_code ec;
    bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

bool same_destination(const std::string& a, const std::string& b)
{
    if (same_file(a, b))
        return true;
    // symlink_status does not follow links, so a dangling link counts as existing here.
    std::error_code ea, eb;
    // A missing file sets the error code too: only existence counts here.
    if (fs::exists(fs::symlink_status(a, ea)) || fs::exists(fs::symlink_status(b, eb)))
        return false;
    ea.clear();
    eb.clear();
    // Neither name exists, so the paths are compared instead: the existing part is resolved and
    // the rest tidied, which makes x and ./x equal.
    fs::path pa = fs::weakly_canonical(fs::absolute(a, ea), ea);
    fs::path pb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && pa == pb;
}

Kind kind_of(const std::string& path)
{
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st))
        return Kind::missing;
    if (fs::is_regular_file(st))
        return Kind::regular;
    if (fs::is_directory(st))
        return Kind::directory;
    return Kind::other;
}

ReadResult read_file(const std::string& path, std::string& data, std::uintmax_t limit, bool regular_only)
{
    data.clear();
    Kind kind = kind_of(path);
    if (kind == Kind::missing || kind == Kind::directory)
        return ReadResult::cannot_open;
    if (regular_only && kind != Kind::regular)
        return ReadResult::not_regular;
    // The size only allows an early refusal and one allocation. The loop counts again, because a
    // pipe has no size and a file can grow meanwhile.
    if (kind == Kind::regular) {
        std::error_code ec;
        std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size > limit)
            return ReadResult::too_large;
        if (!ec)
            data.reserve(static_cast<std::size_t>(size));
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return ReadResult::cannot_open;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // Checked before appending, so data never exceeds the limit, and exactly limit bytes still
        // pass.
        if (data.size() + n > limit) {
            std::fclose(f);
            data.clear();
            return ReadResult::too_large;
        }
        data.append(buffer, n);
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? ReadResult::read_error : ReadResult::ok;
}

}  // namespace files
