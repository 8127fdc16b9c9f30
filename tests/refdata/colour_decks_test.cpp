#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "refdata/colour_decks.h"
#include "refdata/deck_database.h"
#include "refdata_support.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;
using namespace refdata_test;

namespace {

// The two tables that the start-up loaders read, with a few rows.
const std::vector<std::string> kDeckTables = {
    "CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, deck_name TEXT)",
    "INSERT INTO deckInfo VALUES (1, 'Deck one')",
    "CREATE TABLE Munsell_HVC (L REAL, a REAL, b REAL, H1 REAL, H2 REAL, V REAL, C REAL)",
    "INSERT INTO Munsell_HVC VALUES (50, 1, 2, 3, 4, 5, 6)"};

// The names in a folder, sorted.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WorkingCopy : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(app);
        makeDatabase(shipped, kDeckTables);
        fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        shippedBytes = readFile(shipped);
    }
    TempDir dir;
    fs::path app = dir / "app";
    fs::path shipped = app / "ColorDecks_R2.kzq";
    fs::path home = dir / "data";
    fs::path copy = home / "Orvanel" / "ColorDecks_R2.kzq";
    std::string shippedBytes;
};

TEST_F(WorkingCopy, FirstUseCopiesTheShippedFile) {
    std::string notice;
    EXPECT_EQ(Decks::workingCopy(shipped, home, &notice), copy);
    EXPECT_EQ(notice, "") << "a first copy needs no word";
    EXPECT_EQ(readFile(copy), shippedBytes);
    // The copy is writable even though the shipped file is read-only.
    EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(entries(copy.parent_path()), std::vector<std::string>{"ColorDecks_R2.kzq"});  // no temporary file

    // Later uses keep the user's copy as it is, and the shipped file is never written.
    makeDatabase(copy, {"CREATE TABLE userDeck (x INTEGER)"});
    const std::string changed = readFile(copy);
    EXPECT_EQ(Decks::workingCopy(shipped, home), copy);
    EXPECT_EQ(readFile(copy), changed);
    EXPECT_EQ(readFile(shipped), shippedBytes);
}

// A damaged copy used to end every later start with EM-19.
TEST_F(WorkingCopy, DamagedCopyIsKeptAsideAndMadeAgain) {
    // A database of several pages, cut in its middle.
    const fs::path big = dir / "big.kzq";
    makeDatabase(big, {"CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, deck_name TEXT)",
                       "CREATE TABLE Munsell_HVC (L REAL, a REAL, b REAL, H1 REAL, H2 REAL, V REAL, C REAL)",
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO Munsell_HVC SELECT i, i, i, i, i, i, i FROM n"});
    const std::string whole = readFile(big);
    const fs::path tablesMissing = dir / "tables.kzq";
    makeDatabase(tablesMissing, {"CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, deck_name TEXT)"});

    std::string noise(3000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"random bytes", noise},
                 {"empty", ""},
                 {"truncated", whole.substr(0, whole.size() / 2)},
                 {"tables missing", readFile(tablesMissing)},
                 {"not a database", "SQLite format 3\0 but nothing after"}};
    for (const auto& c : cases) {
        fs::create_directories(copy.parent_path());
        writeFile(copy, c.bytes);
        writeFile(copy.string() + ".damaged", "an earlier damaged copy");
        std::string notice;
        EXPECT_EQ(Decks::workingCopy(shipped, home, &notice), copy) << c.name;
        EXPECT_EQ(notice, Decks::keptAsideText(copy.string() + ".damaged")) << c.name;
        EXPECT_NE(notice.find("ColorDecks_R2.kzq.damaged\" and made again"), std::string::npos) << c.name;
        EXPECT_EQ(readFile(copy), shippedBytes) << c.name;
        EXPECT_EQ(readFile(copy.string() + ".damaged"), c.bytes) << c.name;
        EXPECT_EQ(entries(copy.parent_path()),
                  (std::vector<std::string>{"ColorDecks_R2.kzq", "ColorDecks_R2.kzq.damaged"})) << c.name;
    }

    // A folder in the copy's place is moved aside whole.
    fs::remove(copy);
    fs::create_directories(copy / "inner");
    EXPECT_EQ(Decks::workingCopy(shipped, home), copy);
    EXPECT_EQ(readFile(copy), shippedBytes);
    EXPECT_TRUE(fs::is_directory(copy.string() + ".damaged/inner"));
}

// An unusable shipped file is read in place (the loaders then report it);
// the user's copy, damaged or not, is left as it is.
TEST_F(WorkingCopy, UnusableShippedFileIsNotCopied) {
    fs::permissions(shipped, fs::perms::owner_write, fs::perm_options::add);
    writeFile(shipped, "shipped database, damaged");
    EXPECT_EQ(Decks::workingCopy(shipped, home), shipped);
    EXPECT_FALSE(fs::exists(copy));

    fs::create_directories(copy.parent_path());
    writeFile(copy, "damaged copy");
    EXPECT_EQ(Decks::workingCopy(shipped, home), shipped);
    EXPECT_EQ(readFile(copy), "damaged copy");
    EXPECT_FALSE(fs::exists(copy.string() + ".damaged"));
}

TEST_F(WorkingCopy, NothingToCopyOrNowhereToCopyTo) {
    fs::remove(shipped);
    EXPECT_EQ(Decks::workingCopy(shipped, home), shipped);
    EXPECT_FALSE(fs::exists(home));

    makeDatabase(shipped, kDeckTables);
    EXPECT_EQ(Decks::workingCopy(shipped, fs::path()), shipped);
    // A data home that is a file cannot hold the folder: the shipped file is read in place.
    writeFile(dir / "afile", "x");
    EXPECT_EQ(Decks::workingCopy(shipped, dir / "afile"), shipped);
}

// Mended fault: with no room for the copy the shipped file was read
// silently, and the deck choices of the session were lost without a word.
// The caller now gets the warning with the system's reason; nothing is left
// behind, and the next call with room makes the copy.
TEST_F(WorkingCopy, CopyThatCannotBeMadeIsTold) {
    std::string notCopied;
    fs::path used;
    {
        TestSupport::FileSizeLimit limit(1024);  // below the shipped file's size
        used = Decks::workingCopy(shipped, home, &notCopied);
    }
    EXPECT_EQ(used, shipped);
    EXPECT_EQ(notCopied, "WARNING: The working copy of the ColorDecks database could not be made in \"" +
                             copy.parent_path().string() +
                             "\": File too large. The database that came with the program is used instead, and deck "
                             "choices made in this session may not be kept.");
    EXPECT_TRUE(entries(copy.parent_path()).empty()) << "no copy and no temporary file";

    notCopied.clear();
    EXPECT_EQ(Decks::workingCopy(shipped, home, &notCopied), copy);
    EXPECT_EQ(notCopied, "");
    EXPECT_EQ(readFile(copy), shippedBytes);
    // A usable copy, or a shipped file that cannot be copied, is no failure to tell.
    EXPECT_EQ(Decks::workingCopy(shipped, home, &notCopied), copy);
    EXPECT_EQ(Decks::workingCopy(dir / "none.kzq", dir / "elsewhere", &notCopied), dir / "none.kzq");
    EXPECT_EQ(notCopied, "");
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

// Mended fault: with no room for the working copy the shipped database was
// opened for writing, and deck choices changed it. The session now works on
// a copy in memory: changes hold for the session (also once room appears),
// and the shipped file stays as it was.
TEST(GetColorDecks, WithoutRoomForTheCopyTheSessionWorksInMemory) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().string());
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    writeFile(dir / "xdg" / "Orvanel", "a file where the folder should be");
    const fs::path shipped = Decks::applicationFolder() / "ColorDecks_R2.kzq";
    const std::string before = readFile(shipped);

    std::string notCopied;
    const fs::path used = GlobalVariables::GetColorDecks(&notCopied);
    EXPECT_NE(notCopied, "");
    EXPECT_EQ(used.string().rfind("file:/", 0), 0u) << used;
    {
        Decks::Database db(used, Decks::Database::Mode::ReadWrite);
        ASSERT_TRUE(db.ok());
        Decks::Statement update(db, "UPDATE deckInfo SET D2_default = (rowID = 1)");
        update.step();
        ASSERT_FALSE(update.failed()) << db.errorMessage();
    }
    fs::remove(dir / "xdg" / "Orvanel");  // room now: the session keeps to its copy
    notCopied.clear();
    EXPECT_EQ(GlobalVariables::GetColorDecks(&notCopied), used);
    EXPECT_EQ(notCopied, "") << "told once";
    EXPECT_FALSE(fs::exists(dir / "xdg" / "Orvanel"));
    Decks::Database db(used);
    Decks::Statement flagged(db, "SELECT rowID FROM deckInfo WHERE D2_default = 1");
    ASSERT_TRUE(flagged.step());
    EXPECT_EQ(flagged.columnInt(0), 1);
    EXPECT_FALSE(flagged.step()) << "one Compare deck";
    EXPECT_EQ(readFile(shipped), before) << "the shipped database was written";

    // Another data home with room gets its working copy as always.
    ScopedEnv other("XDG_DATA_HOME", (dir / "other").string());
    EXPECT_EQ(GlobalVariables::GetColorDecks(), dir / "other" / "Orvanel" / "ColorDecks_R2.kzq");
}

}  // namespace
