#include <sqlite3.h>

#include "app/splash_screen.h"
#include "app_fixture.h"
#include "refdata/colour_decks.h"
#include "state/prefs/key_registry.h"
#include "state/prefs/preferences_file.h"
#include "support/file_size_limit.h"

using namespace AppTestSupport;

namespace {

class Startup : public AppTest {
protected:
    void TearDown() override {
        app().setQuitOnLastWindowClosed(false);
        AppTest::TearDown();
    }
    std::filesystem::path prefsFile() const { return dir.path() / "data" / "Orvanel" / "data8.kzp"; }
    // A whole preferences file as the program writes it: the first-run
    // settings with the changes that set makes.
    template <class Set>
    void writePrefs(Set set) {
        Prefs::restoreInitialValues();
        Prefs::setDefaults();
        set();
        writeFile(prefsFile(), Prefs::preferencesText());
    }
};

TEST_F(Startup, FirstRunCreatesThePreferencesAndEndsWithTheHiddenLauncherAndTheSplash) {
    GlobalVariables::winCaption.clear();
    ASSERT_TRUE(app().Event_Open());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_TRUE(std::filesystem::exists(prefsFile()));
    EXPECT_TRUE(app().quitOnLastWindowClosed());

    using namespace GlobalVariables;
    EXPECT_EQ(SM_MinHsize, 792);
    EXPECT_EQ(SM_MinVsize, 554);
    EXPECT_EQ(SM_CYshift, 0);
    EXPECT_EQ(std::vector<Integer>({slidPosX, slidDX, slidPosY, sep, dispPosX, dispPosY, dispDX, dispDY}),
              std::vector<Integer>({23, 57, 150, 555, 68, 400, 57, 41}));
    EXPECT_EQ(fontDataPrint, "Courier");
    EXPECT_EQ(fontGrLegend, "Arial");
    EXPECT_EQ(std::vector<Integer>({FS_DataPrint, FS_GrAxis, FS_GrLegend, FS_GrScale, FS_GrSmText}),
              std::vector<Integer>({12, 12, 12, 11, 9}));
    EXPECT_FALSE(FW_DataPrint || FW_GrAxis || FW_GrScale || FW_GrSmText);
    EXPECT_EQ(grColorDim, 0xC0C0C0u);
    EXPECT_EQ(winCaption, "Orvanel Velquor ");
    EXPECT_EQ(graphicData, 0);
    EXPECT_FALSE(CCTuv.empty());

    ASSERT_TRUE(TopWindow::exists());
    EXPECT_FALSE(top().isVisible());
    EXPECT_EQ(top().windowTitle(), "Orvanel Velquor ");
    EXPECT_EQ(top().InstrumentList->currentText(), "i1Pro / i1Pro 2 (XRGA)");
    ASSERT_TRUE(SplashScreen::exists());
    EXPECT_TRUE(SplashScreen::instance().isVisible());
    EXPECT_TRUE(SplashScreen::instance().Timer1->isActive());
}

// The preferences come first: the illuminant loader copies the custom white's
// texts into row 7, and the graph background follows the saved dim option.
TEST_F(Startup, PreferencesAreReadBeforeTheLoadersAndTheGraphColours) {
    writePrefs([] {
        GlobalVariables::DIMmode = 1;
        GlobalVariables::Custom_IlluminantStr[0] = "MyWhite";
        GlobalVariables::PrefOpenedWindows = ",Graph";
    });
    ASSERT_TRUE(app().Event_Open());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(GlobalVariables::DIMmode, 1);
    EXPECT_EQ(GlobalVariables::grColor, 0xC0C0C0u);
    EXPECT_EQ(GlobalVariables::illuminantIDStr[7][0], "MyWhite");
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",Graph");
    EXPECT_EQ(ToolTable::existing(ToolTable::Graph), nullptr) << "the tools reopen only with the splash timer";
}

TEST_F(Startup, GraphBackgroundFollowsTheDimOption) {
    for (const auto& [dim, colour] : {std::pair{0, 0xFFFFFFu}, {1, 0xC0C0C0u}, {5, 0xC0C0C0u}}) {
        writeFile(prefsFile(), "DIMmode: \"" + std::to_string(dim) + "\"\n");
        ASSERT_TRUE(app().Event_Open());
        EXPECT_EQ(GlobalVariables::grColor, colour) << dim;
        closeAllWindows();
    }
}

TEST_F(Startup, UnreadablePreferencesWarnOnceAndStartAnyway) {
    std::filesystem::create_directories(prefsFile());  // a folder where the file should be
    ASSERT_TRUE(app().Event_Open());
    const auto texts = messages.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "WARNING: Preferences could not be read.");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "WARNING: Preferences could not be read."), 1);
    EXPECT_FALSE(GlobalVariables::CCTuv.empty()) << "the loaders still ran";
    EXPECT_TRUE(TopWindow::exists());
    EXPECT_TRUE(SplashScreen::instance().isVisible());
}

// A database that cannot be opened used to go on to the launcher (and its
// instrument connection) after the message; start-up now ends right there.
// Here another program holds the working copy locked, so it cannot be read
// now but is not damaged either.
TEST_F(Startup, FatalDatabaseErrorEndsStartUpAfterItsOneMessage) {
    writePrefs([] { GlobalVariables::DIMmode = 1; });
    const std::string before = readFile(prefsFile());
    const auto copy = dir.path() / "data" / "Orvanel" / "ColorDecks_R2.kzq";
    std::filesystem::copy_file(Decks::applicationFolder() / "ColorDecks_R2.kzq", copy);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(app().Event_Open());
    sqlite3_close(other);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
        "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate.\n" + copy.string()});
    EXPECT_TRUE(GlobalVariables::RealQuit);
    EXPECT_FALSE(TopWindow::exists());
    EXPECT_FALSE(SplashScreen::exists());
    EXPECT_EQ(readFile(prefsFile()), before);
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".damaged"));
}

// A damaged working copy used to end every start the same way; it is kept
// aside and copied again from the shipped database.
TEST_F(Startup, DamagedDatabaseCopyIsReplacedAndStartUpGoesOn) {
    const auto copy = dir.path() / "data" / "Orvanel" / "ColorDecks_R2.kzq";
    writeFile(copy, "not a database, only text of some length");
    ASSERT_TRUE(app().Event_Open());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Decks::keptAsideText(copy.string() + ".damaged")})
        << "said once, as for a damaged preferences file";
    EXPECT_EQ(readFile(copy.string() + ".damaged"), "not a database, only text of some length");
    EXPECT_EQ(readFile(copy), readFile(Decks::applicationFolder() / "ColorDecks_R2.kzq"));
    EXPECT_EQ(GlobalVariables::DeckNames.size(), 6u);
    EXPECT_TRUE(TopWindow::exists());
}

// Mended fault: with no room in the data folder for the database copy the
// program started silently on the shipped database, and the deck choices of
// the session were not kept. One warning now says so at start; start-up goes
// on with the shipped database (read into memory), and later uses of it say
// nothing more.
TEST_F(Startup, NoRoomForTheDatabaseCopyIsToldOnceAndStartUpGoesOn) {
    const auto copy = dir.path() / "data" / "Orvanel" / "ColorDecks_R2.kzq";
    const auto shipped = Decks::applicationFolder() / "ColorDecks_R2.kzq";
    ASSERT_GT(std::filesystem::file_size(shipped), 64u * 1024);
    {
        TestSupport::FileSizeLimit limit(64 * 1024);  // room for the preferences, not for the copy
        ASSERT_TRUE(app().Event_Open());
        // The shipped file is only read: the session works on a copy in memory.
        EXPECT_EQ(GlobalVariables::GetColorDecks().string().rfind("file:/", 0), 0u);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Decks::notCopiedText(copy.parent_path(), "File too large")});
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_TRUE(std::filesystem::exists(prefsFile()));
    EXPECT_EQ(GlobalVariables::DeckNames.size(), 6u);
    EXPECT_TRUE(TopWindow::exists());
}

}  // namespace
