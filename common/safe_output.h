// Output files that are complete or absent.
//
// An output goes to a temporary file beside its target and is renamed over
// the target only when every byte is written, so a killed, failed or
// concurrent run never leaves a cut or mixed file under the real name.
// Targets that are not regular files (a device, a FIFO, a link to one) are
// written in place: they cannot be renamed over and must never be deleted.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace files {

struct Output {
    std::string target;      // the name the user gave
    std::string final_path;  // what the rename replaces: the target, or the file a link names
    std::string path;        // where the bytes go now
    std::FILE* file = nullptr;
    bool direct = false;     // written in place, no temporary
    std::unique_ptr<char[]> signal_name;  // copy of path for the signal handler
    int slot = -1;
};

// ".<random>.<n>": a part of a file name that no other run, and no earlier
// call in this one, picks. The temporaries are named with it.
std::string unique_suffix();

// Opens the output for writing in binary mode. False when it cannot be
// opened (nothing is left behind); the caller reports in its own words.
bool open_output(Output& out, const std::string& target);

// Starts the output again from empty (a program that writes several passes).
bool reopen_output(Output& out);

// Renames the complete file temp over final_path in one step. A regular
// file it replaces passes on its permissions (an executable bit, a shared group).
bool replace_file(const std::string& temp, const std::string& final_path);

// Closes the output, checks that every write succeeded and renames the
// temporary over the target. False on any failure: the temporary is
// removed and the target is left as it was.
bool commit_output(Output& out);

// Closes the output and removes its temporary: the run failed. A direct
// target is only closed.
void abandon_output(Output& out);

// After a failed run, the target must not hold a stale or partial file:
// removes it when it is a regular file, never when it is a link, a device,
// a FIFO or anything else (decided without following links).
void remove_failed_output(const std::string& target);

// SIGINT and SIGTERM remove every open temporary before the program dies of
// the signal; a file-size limit becomes a failed write instead of a kill.
// Call once at the start of main.
void install_signal_cleanup();

}  // namespace files
