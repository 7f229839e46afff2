// Programs on the search path, as the toolchain's programs look them up.
#include "program_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

class SearchPath : public ::testing::Test {
protected:
    fs::path dir;
    fs::path saved;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("brelvik-search-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        fs::create_directories(dir / "a" / "tool.d");
        std::ofstream(dir / "b" / "tool") << "b";
        std::ofstream(dir / "here") << "here";
        saved = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override
    {
        fs::current_path(saved);
        fs::remove_all(dir);
    }
};

TEST_F(SearchPath, FirstRegularFileInOrder)
{
    std::string a = (dir / "a").string(), b = (dir / "b").string();
    EXPECT_EQ(files::search_path("tool", a + ":" + b), (dir / "b" / "tool").string());
    std::ofstream(dir / "a" / "tool") << "a";
    EXPECT_EQ(files::search_path("tool", a + ":" + b), (dir / "a" / "tool").string());
    // A directory of that name is not a program.
    EXPECT_EQ(files::search_path("tool.d", a), "");
    EXPECT_EQ(files::search_path("missing", a + ":" + b), "");
}

TEST_F(SearchPath, EmptyEntryIsTheCurrentDirectory)
{
    std::string b = (dir / "b").string();
    EXPECT_EQ(files::search_path("here", b + ":"), "./here");
    EXPECT_EQ(files::search_path("here", ":" + b), "./here");
    EXPECT_EQ(files::search_path("here", b), "");
}

TEST_F(SearchPath, ProgramDirectoryThroughALinkOnThePath)
{
    // A link on the path to the real program: its directory is the real one.
    fs::create_symlink(dir / "b" / "tool", dir / "a" / "linked");
    EXPECT_EQ(files::program_directory("", "linked", (dir / "a").string()),
              fs::weakly_canonical(dir / "b").string());
}

}  // namespace
