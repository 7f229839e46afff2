// The shared output and input rules, on real files in a scratch directory.
#include "file_checks.h"
#include "safe_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test works in its own new directory under /tmp, removed with its contents afterwards, so
// names() can be compared with an exact list.
class FileSafety : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/file-safety-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string at(const char* name) const { return (dir / name).string(); }
    // Every name in the directory, so that a stray temporary is seen.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (auto& entry : fs::directory_iterator(dir))
            found.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order; the tests compare with lists written in sorted
        // order.
        std::sort(found.begin(), found.end());
        return found;
    }
};

void write_text(const std::string& path, const std::string& text)
{
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_text(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(FileSafety, TargetChangesOnlyAtCommit)
{
    write_text(at("out"), "old");
    files::Output out;
    ASSERT_TRUE(files::open_output(out, at("out")));
    std::fputs("new bytes", out.file);
    // Without the flush the bytes could still sit in the stdio buffer, and the old text in the
    // target would prove nothing.
    std::fflush(out.file);
    EXPECT_EQ(read_text(at("out")), "old");
    EXPECT_EQ(names().size(), 2u);  // the target and one temporary beside it
    ASSERT_TRUE(files::commit_output(out));
    EXPECT_EQ(read_text(at("out")), "new bytes");
    EXPECT_EQ(names(), std::vector<std::string>{"out"});
}

TEST_F(FileSafety, AbandonLeavesTargetAndNoTemporary)
{
    write_text(at("out"), "old");
    files::Output out;
    ASSERT_TRUE(files::open_output(out, at("out")));
    std::fputs("half", out.file);
    files::abandon_output(out);
    EXPECT_EQ(read_text(at("out")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"out"});
}

TEST_F(FileSafety, ReopenStartsEmpty)
{
    files::Output out;
    ASSERT_TRUE(files::open_output(out, at("out")));
    // The first text is the longer one on purpose: overwriting it from the start without
    // truncating would leave "secondpass, longer".
    std::fputs("first pass, longer", out.file);
    ASSERT_TRUE(files::reopen_output(out));
    std::fputs("second", out.file);
    ASSERT_TRUE(files::commit_output(out));
    EXPECT_EQ(read_text(at("out")), "second");
}

TEST_F(FileSafety, ReplacedFileKeepsItsPermissions)
{
    write_text(at("out"), "old");
    // Mode 0740 has an execute bit that ordinary file creation does not give, so a match after the
    // commit means the mode was carried over.
    fs::permissions(at("out"), fs::perms::owner_all | fs::perms::group_read);
    files::Output out;
    ASSERT_TRUE(files::open_output(out, at("out")));
    ASSERT_TRUE(files::commit_output(out));
    EXPECT_EQ(fs::status(at("out")).permissions(), fs::perms::owner_all | fs::perms::group_read);
}

TEST_F(FileSafety, LinkToRegularFileIsKeptAndItsFileReplaced)
{
    write_text(at("real"), "old");
    fs::create_symlink(at("real"), at("link"));
    files::Output out;
    ASSERT_TRUE(files::open_output(out, at("link")));
    // Not direct means the write goes through a temporary, yet the commit must replace what the
    // link points to and leave the link itself.
    EXPECT_FALSE(out.direct);
    std::fputs("new", out.file);
    ASSERT_TRUE(files::commit_output(out));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("link"))));
    EXPECT_EQ(read_text(at("real")), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"link", "real"}));
}

TEST_F(FileSafety, NonRegularTargetsAreWrittenInPlace)
{
    fs::create_symlink("/dev/null", at("null-link"));
    // The same device is opened by its own name and through a link, and both must be treated
    // alike.
    for (const char* name : {"/dev/null", "null-link"}) {
        std::string target = name[0] == '/' ? name : at(name);
        files::Output out;
        ASSERT_TRUE(files::open_output(out, target)) << name;
        EXPECT_TRUE(out.direct) << name;
        std::fputs("x", out.file);
        EXPECT_TRUE(files::commit_output(out)) << name;
    }
    files::Output nowhere;
    // A missing parent directory makes the open fail; the listing below shows that it is not
    // created either.
    EXPECT_FALSE(files::open_output(nowhere, at("missing-dir/out")));
    EXPECT_EQ(names(), std::vector<std::string>{"null-link"});
}

TEST_F(FileSafety, FailedWriteIsReportedAndLeavesNothing)
{
    write_text(at("out"), "old");
    files::install_signal_cleanup();  // a file-size limit must be a failed write, not a kill
    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered, so the old value can be put back without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    files::Output out;
    // No ASSERT may stand between here and the restoring setrlimit: it would return from the test
    // with the small limit still on the whole process. The results are kept and checked
    // afterwards.
    bool opened = files::open_output(out, at("out"));
    std::string block(100000, 'x');
    // The result of fwrite is dropped, so the failure of 100000 bytes against a limit of 4096 has
    // to come out of commit_output.
    if (opened)
        std::fwrite(block.data(), 1, block.size(), out.file);
    bool committed = opened && files::commit_output(out);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_EQ(read_text(at("out")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"out"});

    files::Output full;
    // /dev/full can be opened but refuses written data for lack of space, which tests the failure
    // on a target that is not a regular file.
    ASSERT_TRUE(files::open_output(full, "/dev/full"));
    std::fwrite(block.data(), 1, block.size(), full.file);
    EXPECT_FALSE(files::commit_output(full));
}

TEST_F(FileSafety, FailedRunRemovesOnlyRegularFiles)
{
    write_text(at("regular"), "stale");
    write_text(at("kept"), "data");
    fs::create_symlink(at("kept"), at("link"));
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    // Only "regular" may go: the link stays together with the file it names, the FIFO stays, and
    // an absent name is harmless.
    for (const char* name : {"regular", "link", "fifo", "absent"})
        files::remove_failed_output(at(name));
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "kept", "link"}));
    // Under root, an unconditional unlink would really delete this device.
    files::remove_failed_output("/dev/null");
    EXPECT_TRUE(fs::exists("/dev/null"));
}

// Opens two outputs, writes part of one and dies of the signal.
void die_with_open_outputs(const std::string& first, const std::string& second, int sig)
{
    files::install_signal_cleanup();
    files::Output a;
    files::Output b;
    files::open_output(a, first);
    files::open_output(b, second);
    std::fputs("partial", a.file);
    // The signal must still end the process after the cleanup; a handler that returned or called
    // exit would not satisfy KilledBySignal.
    std::raise(sig);
}

TEST_F(FileSafety, SignalRemovesOpenTemporaries)
{
    for (int sig : {SIGTERM, SIGINT}) {
        write_text(at("out"), "old");
        // EXPECT_EXIT runs the call in a child process, so the parent survives to inspect the
        // directory. "other" did not exist before, so it must not appear either.
        EXPECT_EXIT(die_with_open_outputs(at("out"), at("other"), sig), ::testing::KilledBySignal(sig), "");
        EXPECT_EQ(read_text(at("out")), "old");
        EXPECT_EQ(names(), std::vector<std::string>{"out"}) << "signal " << sig;
    }
}

TEST_F(FileSafety, SameFileSeesLinks)
{
    write_text(at("a"), "x");
    // Both files hold the same byte, so a comparison of contents would wrongly match them.
    write_text(at("b"), "x");
    fs::create_hard_link(at("a"), at("hard"));
    fs::create_symlink(at("a"), at("soft"));
    EXPECT_TRUE(files::same_file(at("a"), at("hard")));
    EXPECT_TRUE(files::same_file(at("soft"), at("a")));
    EXPECT_TRUE(files::same_file(at("a"), (dir / "." / "a").string()));
    EXPECT_FALSE(files::same_file(at("a"), at("b")));
    EXPECT_FALSE(files::same_file(at("a"), at("absent")));
    // A missing file is not even the same as itself, because there is no file to identify.
    EXPECT_FALSE(files::same_file(at("absent"), at("absent")));
}

TEST_F(FileSafety, SameDestinationSeesNamesOfFilesNotYetMade)
{
    write_text(at("a"), "x");
    fs::create_symlink(at("a"), at("soft"));
    fs::create_directory(at("sub"));
    EXPECT_TRUE(files::same_destination(at("a"), at("soft")));
    // Neither spelling exists yet; they agree only once "sub/.." is resolved.
    EXPECT_TRUE(files::same_destination(at("new"), (dir / "sub" / ".." / "new").string()));
    EXPECT_FALSE(files::same_destination(at("new"), at("other")));
    EXPECT_FALSE(files::same_destination(at("a"), at("new")));
    EXPECT_FALSE(files::same_destination(at("a"), at("sub")));
}

TEST_F(FileSafety, ReadFileKindsAndLimit)
{
    write_text(at("small"), "12345");
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    fs::create_directory(at("sub"));
    std::string data;
    EXPECT_EQ(files::read_file(at("small"), data), files::ReadResult::ok);
    EXPECT_EQ(data, "12345");
    // Five bytes against a limit of 4.
    EXPECT_EQ(files::read_file(at("small"), data, 4), files::ReadResult::too_large);
    // A blocking open of a FIFO without a writer would hang here instead of failing.
    EXPECT_EQ(files::read_file(at("fifo"), data, 100, true), files::ReadResult::not_regular);
    EXPECT_EQ(files::read_file(at("sub"), data), files::ReadResult::cannot_open);
    EXPECT_EQ(files::read_file(at("absent"), data), files::ReadResult::cannot_open);
    // A device has no size ahead: the limit stops it while reading.
    EXPECT_EQ(files::read_file("/dev/zero", data, 1 << 20), files::ReadResult::too_large);
    EXPECT_EQ(files::kind_of(at("fifo")), files::Kind::other);
    EXPECT_EQ(files::kind_of(at("sub")), files::Kind::directory);
}

}  // namespace
