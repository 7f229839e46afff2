// Temporary-and-rename output, and the cleanup of temporaries on signals.
#include "safe_output.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

namespace {

// Writes an output to a temporary beside its final file and renames it into place on commit, so
// the old content stays until the new is written. open_output chooses between this and writing in
// place, and commit_output or abandon_output ends the work. Names of open temporaries stand in a
// shared table, from which the signal handler removes the files.
constexpr int max_open_outputs = 16;

// Names of the temporaries open now, read by the signal handler; an atomic
// pointer per slot so that the handler never sees half an update.
struct State {
    std::atomic<char*> temporaries[max_open_outputs] = {};
    unsigned long long counter = 0;
} state;

extern "C" void remove_temporaries_and_die(int sig)
{
    for (auto& slot : state.temporaries) {
        char* name = slot.load();
        if (name != nullptr)
            std::remove(name);
    }
    // Raising the signal again under its default action lets the parent see that the signal ended
    // the process.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void register_temporary(Output& out)
{
    // The handler reads a plain character array, so the path is copied into a buffer that out owns
    // before a slot points to it.
    std::size_t size = out.path.size() + 1;
    out.signal_name = std::make_unique<char[]>(size);
    std::memcpy(out.signal_name.get(), out.path.c_str(), size);
    for (int i = 0; i < max_open_outputs; i++) {
        // A failed exchange stores the slot's pointer in expected, so it must be null again for
        // each slot.
        char* expected = nullptr;
        if (state.temporaries[i].compare_exchange_strong(expected, out.signal_name.get())) {
            out.slot = i;
            return;
        }
    }
}

void unregister_temporary(Output& out)
{
    // The slot is cleared before the buffer is freed, or the handler could read freed memory.
    if (out.slot >= 0)
        state.temporaries[out.slot].store(nullptr);
    out.slot = -1;
    out.signal_name.reset();
}

// A name beside the final file that no other run picks.
std::string temporary_name(const fs::path& final_path)
{
    // The same directory keeps the rename within one file system.
    fs::path name = final_path.parent_path() / ("." + final_path.filename().string() + unique_suffix() + ".tmp");
    return name.string();
}

// Where the bytes of `target` must end up; false when the target has to be
// written in place (not a regular file, or a link to something else).
bool rename_target(const std::string& target, std::string& final_path)
{
    std::error_code ec;
    fs::file_status link = fs::symlink_status(target, ec);
    if (ec || link.type() == fs::file_type::not_found) {
        final_path = target;
        return true;
    }
    if (fs::is_regular_file(link)) {
        final_path = target;
        return true;
    }
    // Renaming onto a link would replace the link itself, so the file it leads to becomes the
    // final path.
    if (fs::is_symlink(link) && fs::is_regular_file(fs::status(target, ec))) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) {
            final_path = resolved.string();
            return true;
        }
    }
    return false;
}

bool close_checked(Output& out)
{
    if (out.file == nullptr)
        return false;
    // Flushing brings out errors that buffering hid, such as a full disk. fclose stands first in
    // the next line so that it runs even after a failure.
    bool ok = std::fflush(out.file) == 0 && std::ferror(out.file) == 0;
    ok = std::fclose(out.file) == 0 && ok;
    out.file = nullptr;
    return ok;
}

}  // namespace

// The random part mixes the device entropy, the clock and a per-process counter.
std::string unique_suffix()
{
    static std::mt19937_64 generator([] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(),
                           static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
        return std::mt19937_64(seed);
    }());
    // The longest suffix is two dots, 16 hex digits, 20 decimal digits and the terminator, 39
    // bytes.
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%016llx.%llu",
                  static_cast<unsigned long long>(generator()), ++state.counter);
    return suffix;
}

bool open_output(Output& out, const std::string& target)
{
    abandon_output(out);
    out.target = target;
    out.direct = !rename_target(target, out.final_path);
    if (out.direct) {
        out.final_path = target;
        out.path = target;
        out.file = std::fopen(target.c_str(), "wb");
        return out.file != nullptr;
    }
    for (int attempt = 0; attempt < 100 && out.file == nullptr; attempt++) {
        out.path = temporary_name(out.final_path);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(out.path, ec)))
            continue;
        // Registered before fopen creates the file, so that a signal between the two steps does
        // not leave it behind.
        register_temporary(out);
        out.file = std::fopen(out.path.c_str(), "wb");
        if (out.file == nullptr) {
            unregister_temporary(out);
            break;
        }
    }
    return out.file != nullptr;
}

bool reopen_output(Output& out)
{
    if (out.file != nullptr)
        std::fclose(out.file);
    // Mode "wb" empties the file, and a temporary keeps its name and slot.
    out.file = std::fopen(out.path.c_str(), "wb");
    return out.file != nullptr;
}

bool replace_file(const std::string& temp, const std::string& final_path)
{
    std::error_code ec;
    // A rename carries the temporary's own permissions along, so those of an existing file are
    // copied first. A failure to copy them does not stop the replacement.
    fs::file_status old = fs::status(final_path, ec);
    if (!ec && fs::is_regular_file(old))
        fs::permissions(temp, old.permissions(), ec);
    ec.clear();
    fs::rename(temp, final_path, ec);
    return !ec;
}

bool commit_output(Output& out)
{
    bool ok = close_checked(out);
    if (out.direct)
        return ok;
    if (ok)
        ok = replace_file(out.path, out.final_path);
    if (!ok)
        std::remove(out.path.c_str());
    // The slot is held until the rename or removal is done, so a signal before that still cleans
    // up.
    unregister_temporary(out);
    return ok;
}

void abandon_output(Output& out)
{
    if (out.file != nullptr) {
        std::fclose(out.file);
        out.file = nullptr;
    }
    // A direct output's path is the target itself and must stay. The slot test spares a path left
    // over from an earlier commit.
    if (!out.direct && !out.path.empty() && out.slot >= 0)
        std::remove(out.path.c_str());
    unregister_temporary(out);
}

void remove_failed_output(const std::string& target)
{
    std::error_code ec;
    // The status is taken without following links, so links and devices are left alone.
    if (fs::is_regular_file(fs::symlink_status(target, ec)))
        fs::remove(target, ec);
}

void install_signal_cleanup()
{
    std::signal(SIGINT, remove_temporaries_and_die);
    std::signal(SIGTERM, remove_temporaries_and_die);
#ifdef SIGXFSZ
    // When ignored, a write past the file size limit fails with an error that close_checked can
    // report, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace files
