// Where the compiler looks for its runtime files, from its own location.
#include "brelvik.h"
#include "program_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Checks how the program's own directory is found and where runtime files are then looked for. The
// fixture builds a temporary tree with a program file in bin and an empty directory beside it.
// Self link, argv[0] and search path are passed as arguments, so the real process does not
// influence the result; they are tried in that order.
class ProgramDirectory : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // A name of its own: runs of the suite at the same time must not share it.
        dir = fs::temp_directory_path() / ("brelvik-runtime-" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "elsewhere");
        std::ofstream(dir / "bin" / "brelvik") << "program";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ProgramDirectory, SelfLinkWins)
{
    fs::create_symlink(dir / "bin" / "brelvik", dir / "self");
    EXPECT_EQ(files::program_directory((dir / "self").string(), "/nowhere/else", ""), (dir / "bin").string());
}

TEST_F(ProgramDirectory, Argv0WithDirectoryWhenNoSelfLink)
{
    std::string missing = (dir / "no-such-link").string();
    // The expected path is made canonical too, since the temporary directory may itself lie behind
    // a link.
    EXPECT_EQ(files::program_directory(missing, (dir / "bin" / "brelvik").string(), ""),
              fs::weakly_canonical(dir / "bin").string());
    // A relative name with a directory part is taken from the current directory.
    fs::path saved = fs::current_path();
    // The current directory belongs to the whole process, so it is put back before TearDown
    // deletes this tree.
    fs::current_path(dir);
    EXPECT_EQ(files::program_directory(missing, "bin/brelvik", ""), fs::weakly_canonical(dir / "bin").string());
    fs::current_path(saved);
}

TEST_F(ProgramDirectory, BareNameSearchedInPath)
{
    std::string missing = (dir / "no-such-link").string();
    // The first entry holds no program, so the search has to move on to the second.
    std::string path = (dir / "elsewhere").string() + ":" + (dir / "bin").string();
    EXPECT_EQ(files::program_directory(missing, "brelvik", path), fs::weakly_canonical(dir / "bin").string());
    EXPECT_EQ(files::program_directory(missing, "brelvik", (dir / "elsewhere").string()), "");
    EXPECT_EQ(files::program_directory(missing, "", path), "");
}

TEST(RuntimePlaces, CurrentDirectoryFirstThenBesideTheProgram)
{
    std::vector<std::string> places = runtime_places("/opt/brelvik/bin");
    // ASSERT stops the test here, before the indexing below could run past the end.
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], "");
    EXPECT_EQ(places[1], "/opt/brelvik/share/brelvik/runtime");
    EXPECT_EQ(places[2], "/opt/runtime");
    EXPECT_EQ(places[3], "/opt/brelvik/bin/runtime");
    EXPECT_EQ(runtime_places(""), std::vector<std::string>{""});
    // An empty directory adds no slash; "/brelvik_prologue.asm" would point to the root directory.
    EXPECT_EQ(runtime_path("", "brelvik_prologue.asm"), "brelvik_prologue.asm");
    EXPECT_EQ(runtime_path("/opt/runtime", "brelvik_prologue.asm"), "/opt/runtime/brelvik_prologue.asm");
}

}  // namespace
