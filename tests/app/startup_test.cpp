#include "app/splash_screen.h"
#include "app_fixture.h"
#include "state/prefs/preferences_file.h"

using namespace AppTestSupport;

namespace {

class Startup : public AppTest {
protected:
    void TearDown() override {
        app().setQuitOnLastWindowClosed(false);
        AppTest::TearDown();
    }
    std::filesystem::path prefsFile() const { return dir.path() / "data" / "Orvanel" / "data8.kzp"; }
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
    writeFile(prefsFile(), "Velquor\nDIMmode: \"1\"\nCustom_IllumStr1: \"MyWhite\"\nPrefOpenedWindows: \",Graph\"\n");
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
        writeFile(prefsFile(), "");  // an existing file keeps the settings as they are
        GlobalVariables::DIMmode = dim;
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
TEST_F(Startup, FatalDatabaseErrorEndsStartUpAfterItsOneMessage) {
    writeFile(prefsFile(), "");
    const std::string before = readFile(prefsFile());
    writeFile(dir.path() / "data" / "Orvanel" / "ColorDecks_R2.kzq", "not a database, only text of some length");
    EXPECT_FALSE(app().Event_Open());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
        "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate."});
    EXPECT_TRUE(GlobalVariables::RealQuit);
    EXPECT_FALSE(TopWindow::exists());
    EXPECT_FALSE(SplashScreen::exists());
    EXPECT_EQ(readFile(prefsFile()), before);
}

}  // namespace
