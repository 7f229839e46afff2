// Questions the programs ask about the files they read and write, answered
// the same way on every host.
#pragma once

#include <cstdint>
#include <string>

namespace files {

// Inputs bigger than this end the run with a message instead of exhausting
// memory (a main source may be a pipe or a device, so size is not known ahead).
constexpr std::uintmax_t max_input_bytes = 64u << 20;

// True when both names exist and are one file: hard links and symbolic
// links count. Used to refuse an output that would destroy an input.
bool same_file(const std::string& a, const std::string& b);

// Two output names of one run that would land in one file: same_file, or
// two names of a file that does not exist yet (x and ./x). Used to refuse
// outputs that would mix.
bool same_destination(const std::string& a, const std::string& b);

// What reading the name would open, links followed.
enum class Kind { missing, regular, directory, other };
Kind kind_of(const std::string& path);

enum class ReadResult { ok, cannot_open, not_regular, too_large, read_error };

// Reads a whole file in binary mode, at most `limit` bytes. With
// `regular_only`, anything but a regular file (a FIFO, a device, a
// directory) is refused before it is opened, so a FIFO never blocks.
// A directory is always `cannot_open`.
ReadResult read_file(const std::string& path, std::string& data,
                     std::uintmax_t limit = max_input_bytes, bool regular_only = false);

}  // namespace files
