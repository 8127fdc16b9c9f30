#include <gtest/gtest.h>

#include <filesystem>

#include "refdata/colour_decks.h"
#include "refdata_support.h"

namespace fs = std::filesystem;
using namespace refdata_test;

namespace {

class WorkingCopy : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(app);
        writeFile(shipped, "shipped database");
        fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    TempDir dir;
    fs::path app = dir / "app";
    fs::path shipped = app / "ColorDecks_R2.kzq";
    fs::path home = dir / "data";
    fs::path copy = home / "Orvanel" / "ColorDecks_R2.kzq";
};

TEST_F(WorkingCopy, FirstUseCopiesTheShippedFile) {
    EXPECT_EQ(Decks::workingCopy(shipped, home), copy);
    EXPECT_EQ(readFile(copy), "shipped database");
    // The copy is writable even though the shipped file is read-only.
    EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(fs::exists(copy.string() + ".tmp"));

    // Later uses keep the user's copy as it is, and the shipped file is never written.
    writeFile(copy, "changed by the program");
    EXPECT_EQ(Decks::workingCopy(shipped, home), copy);
    EXPECT_EQ(readFile(copy), "changed by the program");
    EXPECT_EQ(readFile(shipped), "shipped database");
}

TEST_F(WorkingCopy, NothingToCopyOrNowhereToCopyTo) {
    fs::remove(shipped);
    EXPECT_EQ(Decks::workingCopy(shipped, home), shipped);
    EXPECT_FALSE(fs::exists(home));

    writeFile(shipped, "shipped database");
    EXPECT_EQ(Decks::workingCopy(shipped, fs::path()), shipped);
    // A data home that is a file cannot hold the folder: the shipped file is read in place.
    writeFile(dir / "afile", "x");
    EXPECT_EQ(Decks::workingCopy(shipped, dir / "afile"), shipped);
}

TEST(ApplicationDataFolder, FollowsXdgDataHome) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().string());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
        EXPECT_EQ(Decks::applicationDataFolder(), dir / "xdg");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::string("relative/path"));  // not absolute: ignored
        EXPECT_EQ(Decks::applicationDataFolder(), dir.path() / ".local" / "share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(Decks::applicationDataFolder(), dir.path() / ".local" / "share");
    }
}

// The build places the database beside the test executable, as beside the program.
TEST(GetColorDecks, ReturnsTheCopyInTheApplicationDataFolder) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().string());
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    const fs::path shipped = Decks::applicationFolder() / "ColorDecks_R2.kzq";
    ASSERT_TRUE(fs::exists(shipped));
    const fs::path got = GlobalVariables::GetColorDecks();
    EXPECT_EQ(got, dir / "xdg" / "Orvanel" / "ColorDecks_R2.kzq");
    EXPECT_EQ(readFile(got), readFile(shipped));
}

}  // namespace
