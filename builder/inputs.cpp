// The files a build reads, which none of its outputs may replace and its
// failure cleanup never removes: the source, the runtime files, the BASIC
// files the compiler read and every name after INCLUDE or INCBIN, followed
// through the INCLUDEd files. The scan over-approximates: a name in a
// comment or a skipped IF block counts too.
#include "builder.h"

#include "file_checks.h"

#include <cctype>
#include <deque>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace builder {

namespace {

// Enough for any real project; a bound on what a strange one costs.
constexpr std::size_t max_followed_files = 10000;
constexpr std::uintmax_t max_followed_bytes = 64u << 20;

bool word_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The name after the directive: in quotes (a backslash also read as making
// the next character literal, as zorvex reads INCBIN names), or without
// quotes up to a blank, a comma or a comment, as zorvex reads it, and up to
// the end of the line, as brelvik reads a BASIC INCLUDE.
void names_after(std::string_view line, std::size_t pos, InputKind kind, std::vector<Input>& names)
{
    while (pos < line.size() && blank(line[pos]))
        pos++;
    if (pos >= line.size())
        return;
    auto add = [&](std::string name) {
        if (!name.empty())
            names.push_back(Input{std::move(name), kind});
    };
    char quote = line[pos];
    if (quote == '"' || quote == '\'') {
        std::size_t end = line.find(quote, pos + 1);
        if (end == std::string_view::npos)
            return;
        std::string raw(line.substr(pos + 1, end - pos - 1));
        std::string unescaped;
        for (std::size_t i = 0; i < raw.size(); i++)
            unescaped += raw[i] == '\\' && i + 1 < raw.size() ? raw[++i] : raw[i];
        if (unescaped != raw)
            add(unescaped);
        add(raw);
        return;
    }
    std::size_t end = pos;
    while (end < line.size() && !blank(line[end]) && line[end] != ',' && line[end] != ';')
        end++;
    add(std::string(line.substr(pos, end - pos)));
    std::size_t last = line.size();
    while (last > pos && std::isspace(static_cast<unsigned char>(line[last - 1])))
        last--;
    if (last > end)
        add(std::string(line.substr(pos, last - pos)));
}

}  // namespace

void read_input_names(std::string_view text, std::vector<Input>& names)
{
    constexpr std::pair<std::string_view, InputKind> directives[] = {
        {"include", InputKind::included}, {"incbin", InputKind::incbin}};
    for_each_line(text, [&](std::string_view line) {
        for (auto [word, kind] : directives) {
            for (std::size_t pos = 0; pos + word.size() <= line.size(); pos++) {
                if ((pos > 0 && word_char(line[pos - 1])) || !starts_with_nocase(line.substr(pos), word))
                    continue;
                std::size_t after = pos + word.size();
                if (after < line.size() && word_char(line[after]))
                    continue;
                names_after(line, after, kind, names);
            }
        }
    });
}

// A name is opened from the current directory, else (for a file that an
// INCLUDEd file names) beside that file: both are inputs. INCLUDEd files
// that exist are read in turn, breadth first.
void add_input_files(std::string_view text, std::vector<Input>& inputs)
{
    std::set<std::string> seen;
    auto first_time = [&](const std::string& path) {
        std::error_code ec;
        return seen.insert(fs::absolute(path, ec).lexically_normal().string()).second;
    };
    for (const Input& input : inputs)
        first_time(input.path);
    std::deque<std::string> pending;   // INCLUDEd files still to read
    // The names in one text; `dir` is its directory, empty for the first.
    auto take_names = [&](std::string_view current, const fs::path& dir) {
        std::vector<Input> names;
        read_input_names(current, names);
        for (const Input& name : names) {
            std::vector<std::string> candidates = {name.path};
            if (!dir.empty() && fs::path(name.path).is_relative())
                candidates.push_back((dir / name.path).string());
            for (const std::string& candidate : candidates) {
                if (!first_time(candidate))
                    continue;
                inputs.push_back(Input{candidate, name.kind});
                if (name.kind == InputKind::included)
                    pending.push_back(candidate);
            }
        }
    };
    take_names(text, {});
    std::string data;
    std::size_t files_read = 0;
    std::uintmax_t bytes_read = 0;
    while (!pending.empty() && files_read < max_followed_files && bytes_read < max_followed_bytes) {
        std::string path = pending.front();
        pending.pop_front();
        if (files::read_file(path, data, max_followed_bytes, true) != files::ReadResult::ok)
            continue;
        files_read++;
        bytes_read += data.size();
        take_names(data, fs::path(path).parent_path());
    }
}

}  // namespace builder
