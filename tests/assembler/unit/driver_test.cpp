// Whole runs through the driver, for what a golden test cannot set up safely.
#include "driver.h"
#include "safe_output.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zorvex;

namespace {

// mkdtemp writes the chosen name into the array it is given, so the pattern must be a writable
// local and not a literal. The conversion to std::string copies the name before the array goes
// away. An empty result means failure, which callers must assert on before building paths from it.
std::string temp_dir()
{
    char pattern[] = "/tmp/zorvex-unit-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "";
}

void write_file(const std::string& path, const char* text)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
}

// stat does not open its target, so this works on a pipe or a device node without blocking.
bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Resetting first means that what zv holds after the call, such as its error count, belongs to
// this run alone. The storage vector owns writable copies of the arguments and outlives the call
// that receives pointers into them.
int run(std::initializer_list<std::string> args)
{
    reset_state();
    std::vector<std::string> storage(args);
    std::vector<char*> argv;
    static char program[] = "zorvex";
    argv.push_back(program);
    for (std::string& a : storage)
        argv.push_back(a.data());
    return zorvex_main((int)argv.size(), argv.data());
}

} // namespace

TEST(Driver, FailedRunRemovesRegularFilesOnly)
{
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    std::string source = dir + "/bad.asm", fifo = dir + "/out.fifo", listing = dir + "/out.lst";
    write_file(source, "\tRST 7\n");  // a final-pass error
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Something must read the pipe while the run writes to it.
    std::string reader = "timeout 20 cat " + fifo + " > /dev/null &";
    // The trailing & lets the shell return at once, so 0 says that the reader was launched, not
    // that it has finished.
    ASSERT_EQ(std::system(reader.c_str()), 0);
    EXPECT_EQ(run({source, "-o", fifo, "-l", listing}), 1);
    EXPECT_TRUE(exists(fifo));
    EXPECT_FALSE(exists(listing));
    // Calling the cleanup directly shows that it is the function itself that spares a pipe.
    files::remove_failed_output(fifo);
    EXPECT_TRUE(exists(fifo));
    unlink(fifo.c_str());
    unlink(source.c_str());
    rmdir(dir.c_str());
}

TEST(Driver, WriteFailureIsACountedError)
{
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    std::string source = dir + "/one.asm", full = dir + "/full";
    write_file(source, "\tDB 1\n");
    // A private node of the "always full" device.
    if (mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
        unlink(source.c_str());
        rmdir(dir.c_str());
        GTEST_SKIP() << "creating a device node needs root";
    }
    EXPECT_EQ(run({source, "-o", full}), 1);
    EXPECT_EQ(zv.errors, 1);
    EXPECT_TRUE(exists(full));
    // Here the binary can be written and the listing fails, yet the finished binary must go too.
    EXPECT_EQ(run({source, "-o", dir + "/ok.bin", "-l", full}), 1);
    EXPECT_FALSE(exists(dir + "/ok.bin"));
    unlink(full.c_str());
    unlink(source.c_str());
    rmdir(dir.c_str());
}
