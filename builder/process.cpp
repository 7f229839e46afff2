// Starting the compiler, the assembler and the emulator. Standard C++ can
// only start a program through a shell, which would let a file name change
// the command, so this is the one file with a branch per host system.
#include "builder.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// Runs one program at a time and passes an interrupt on to it. run_process starts argv[0], hands
// its output to the sink in chunks if there is one, waits, and returns the exit code, or -1 when
// nothing was started. The handler shares received_signal and running_child with it: it records
// the signal and stops the child, which ends the wait, and the driver then sees interrupt_signal
// between its steps. install_interrupt_handling has to come before the first child,
// die_of_interrupt after the cleanup.
extern char** environ;
#endif

namespace builder {

namespace {

// 0 means no signal so far. It isn't reset, so after an interrupt a newly started child is stopped
// at once.
volatile std::sig_atomic_t received_signal = 0;

}  // namespace

int interrupt_signal()
{
    return received_signal;
}

void die_of_interrupt()
{
    int sig = received_signal;
    // With on_interrupt still installed, raise would only call it and return. The default action
    // lets the parent process see a death by signal; _Exit is the fallback, with 130 for SIGINT
    // (2).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    std::_Exit(128 + sig);
}

#ifdef _WIN32

const char* const executable_suffix = ".exe";

namespace {

HANDLE volatile running_child = nullptr;

extern "C" void on_interrupt(int sig)
{
    received_signal = sig;
    HANDLE child = running_child;
    if (child != nullptr)
        TerminateProcess(child, 128 + sig);
    // The Windows C runtime resets a signal to its default action before it calls the handler, so
    // a second interrupt would otherwise end the driver without cleanup.
    std::signal(sig, on_interrupt);
}

// The command line the C runtime of the child splits back into argv.
void append_quoted(std::string& line, const std::string& arg)
{
    if (!line.empty())
        line += ' ';
    // An empty argument needs the quotes too, or it would vanish from the child's argv.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += arg;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        // Backslashes are special only before a quote: one backslash and a quote become three
        // backslashes and the quote, while those before other characters stay single.
        if (c == '"')
            line.append(backslashes * 2 + 1, '\\');
        else
            line.append(backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    // Doubled because the closing quote follows: a single backslash at the end of a directory name
    // would escape it.
    line.append(backslashes * 2, '\\');
    line += '"';
}

}  // namespace

int run_process(const std::vector<std::string>& argv,
                const std::function<void(std::string_view)>* sink)
{
    std::string command;
    for (const std::string& arg : argv)
        append_quoted(command, arg);
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (sink != nullptr) {
        if (!CreatePipe(&read_end, &write_end, &inherit, 0))
            return -1;
        SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = write_end;
        startup.hStdError = write_end;
    }
    PROCESS_INFORMATION child = {};
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    BOOL started = CreateProcessA(argv[0].c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                  nullptr, nullptr, &startup, &child);
    // The driver's own copy has to go, or ReadFile would never see the end of the pipe after the
    // child exits.
    if (write_end != nullptr)
        CloseHandle(write_end);
    if (!started) {
        if (read_end != nullptr)
            CloseHandle(read_end);
        return -1;
    }
    running_child = child.hProcess;
    // A signal that came before running_child was set found no child to stop, so it is checked
    // again after the store.
    if (received_signal != 0)
        TerminateProcess(child.hProcess, 128 + received_signal);
    // The pipe is emptied before the wait; a child blocked on a full pipe would never exit.
    if (sink != nullptr) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0)
            (*sink)(std::string_view(buffer, got));
        CloseHandle(read_end);
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(child.hProcess, &code);
    running_child = nullptr;
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return static_cast<int>(code);
}

#else

const char* const executable_suffix = "";

namespace {

volatile std::sig_atomic_t running_child = 0;

// A SIGTERM sent to the driver alone reaches the child too; the driver then
// cleans up once the child is gone.
extern "C" void on_interrupt(int sig)
{
    received_signal = sig;
    pid_t child = running_child;
    // kill with 0 would signal the driver's whole process group.
    if (child > 0)
        kill(child, sig);
}

}  // namespace

int run_process(const std::vector<std::string>& argv,
                const std::function<void(std::string_view)>* sink)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawn finds the end of the arguments by this null. The other pointers borrow the
    // strings of argv, which outlive the call.
    args.push_back(nullptr);
    int pipe_ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (sink != nullptr) {
        if (pipe(pipe_ends) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return -1;
        }
        // The child carries these out in order: both output streams go to the pipe first, then the
        // original ends are closed.
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    }
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the driver holds a write end, read can't report the end of the output.
    if (sink != nullptr)
        close(pipe_ends[1]);
    if (failed != 0) {
        if (sink != nullptr)
            close(pipe_ends[0]);
        return -1;
    }
    running_child = pid;
    if (received_signal != 0)
        kill(pid, received_signal);
    if (sink != nullptr) {
        char buffer[4096];
        for (;;) {
            ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
            // A signal handled during the read isn't the end of the output; reading goes on until
            // the child closes the pipe.
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            (*sink)(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
        close(pipe_ends[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    running_child = 0;
    // A child killed by SIGTERM (15) gives 143, a failure to the callers and distinct from the -1
    // for not started.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#endif

void install_interrupt_handling()
{
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
}

}  // namespace builder
