#include <gtest/gtest.h>

#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "refdata/reference_loaders.h"
#include "refdata_support.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;
using namespace refdata_test;

namespace {

class StartupSequence : public ::testing::Test {
protected:
    void SetUp() override {
        RealQuit = false;
        DeckNames.assign(10, "");
        HVC_HueName = {};
        HVC_Data = Array2D<double>(7, 651);
        CCTuv = {};
        graphicData = 7;
        Custom_SpaceCode = "22000000";
        space1ID = 1;
        space2ID = 22;
    }
    void TearDown() override { RealQuit = false; }
    TempDir dir;
    ScopedEnv home{"HOME", dir.path().string()};
    ScopedEnv xdg{"XDG_DATA_HOME", (dir / "xdg").string()};
    Messages::Recorder messages;
};

TEST_F(StartupSequence, LoadsEverythingFromTheWorkingCopy) {
    EXPECT_TRUE(Loaders::loadReferenceData());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(RealQuit);
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "Orvanel" / "ColorDecks_R2.kzq"));
    EXPECT_EQ(illuminantID, 7);
    EXPECT_EQ(spaceID, 24);
    EXPECT_EQ(spaceIDStr[24], "sRGB");
    EXPECT_EQ(CIEdata[0][0], 0.1741f);
    EXPECT_EQ(PlanckX.size(), 21u);
    EXPECT_EQ(DeckNames.size(), 6u);
    EXPECT_EQ(DeckNames[0], "Munsell Renotation (real)");
    EXPECT_EQ(HVC_Data.cols(), 4753u);
    EXPECT_EQ(graphicData, 0);
    EXPECT_EQ(illuminantID2, 3);
    EXPECT_EQ(CCTuv[0][1846], 100000.0);
}

// A damaged copy in the application-data folder used to end every start
// with EM-19; it is kept aside and copied again from the shipped file.
TEST_F(StartupSequence, DamagedWorkingCopyIsReplacedAndStartUpGoesOn) {
    const auto copy = dir / "xdg" / "Orvanel" / "ColorDecks_R2.kzq";
    std::filesystem::create_directories(copy.parent_path());
    writeFile(copy, "damaged: not an SQLite file, only some text here");
    EXPECT_TRUE(Loaders::loadReferenceData());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Decks::keptAsideText(copy.string() + ".damaged")});
    EXPECT_FALSE(RealQuit);
    EXPECT_EQ(readFile(copy.string() + ".damaged"), "damaged: not an SQLite file, only some text here");
    EXPECT_EQ(DeckNames.size(), 6u);
    EXPECT_EQ(HVC_Data.cols(), 4753u);
}

// The deck-name loader's fatal message used to be followed by the Munsell
// loader's and by the rest of start-up.
TEST_F(StartupSequence, StopsAfterTheFirstFatalMessage) {
    const auto damaged = dir / "ColorDecks_R2.kzq";
    writeFile(damaged, "damaged: not an SQLite file, only some text here");
    EXPECT_FALSE(Loaders::loadReferenceData(damaged));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
        "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate.\n" + damaged.string()});
    EXPECT_TRUE(RealQuit);
    EXPECT_EQ(HVC_HueName[0], "");   // the Munsell loader did not run
    EXPECT_EQ(graphicData, 7);       // nor the default modes
    EXPECT_EQ(CCTuv[0][0], 0.0);     // nor the CCT table
}

}  // namespace
