#include <gtest/gtest.h>

#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

class DefaultModes : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 0; n < kSpaceRows; ++n) spaceIlluminant[n] = n % 8;
        spaceIlluminant[1] = 3;
        spaceIlluminant[22] = 3;
        spaceIlluminant[24] = 7;
        // Everything the method writes starts away from its default.
        loadConvertMode = 5;
        graphicData = 7;
        D1DefaultRowID = D2DefaultRowID = D1DefaultIndex = D2DefaultIndex = 4;
        D1CompareLoaded = D2CompareLoaded = D1ConvertLoaded = D2ConvertLoaded = true;
        D50mode = {1, 1, 1};
        D50modeDeck = {1, 1};
        Deck1illuminant = Deck2illuminant = 0;
        GUImode = 2;
        for (auto& row : spCLIP) row = {1, 1, 1, 1};
        LabModeDeck = {1, 1};
        space1mode = space2mode = 1;
        XYZmode = {5, 5, 5};
        XYZmodeDeck = {3, 3};
    }
};

TEST_F(DefaultModes, SetsTheInitialState) {
    space1ID = 5;
    space2ID = 24;
    Loaders::loadDefaultModes();
    EXPECT_EQ(loadConvertMode, 0);
    EXPECT_EQ(graphicData, 0);
    EXPECT_EQ(D1DefaultRowID, 0);
    EXPECT_EQ(D2DefaultRowID, 0);
    EXPECT_EQ(D1DefaultIndex, 0);
    EXPECT_EQ(D2DefaultIndex, 0);
    EXPECT_FALSE(D1CompareLoaded || D2CompareLoaded || D1ConvertLoaded || D2ConvertLoaded);
    EXPECT_EQ(D50mode, (std::array<Integer, 3>{0, 0, 1}));  // entry 2 is not touched
    EXPECT_EQ(D50modeDeck, (std::array<Integer, 2>{0, 0}));
    EXPECT_EQ(Deck1illuminant, 3);
    EXPECT_EQ(Deck2illuminant, 3);
    EXPECT_EQ(GUImode, 0);
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(spCLIP[s][c], (s < 2 && c < 3) ? 0 : 1) << s << c;
    EXPECT_EQ(LabModeDeck, (std::array<Integer, 2>{0, 0}));
    EXPECT_EQ(illuminantID1, 5);  // spaceIlluminant(5)
    EXPECT_EQ(illuminantID2, 7);  // the custom space's white
    EXPECT_EQ(space1mode, 0);
    EXPECT_EQ(space2mode, 0);
    EXPECT_EQ(XYZmode, (std::array<Integer, 3>{3, 3, 5}));
    EXPECT_EQ(XYZmodeDeck, (std::array<Integer, 2>{1, 1}));
    EXPECT_EQ(space1ID, 5);  // read, not changed
    EXPECT_EQ(space2ID, 24);

    Loaders::loadDefaultModes();  // twice gives the same state
    EXPECT_EQ(illuminantID1, 5);
    EXPECT_EQ(XYZmode, (std::array<Integer, 3>{3, 3, 5}));
    EXPECT_EQ(graphicData, 0);
}

// A space index from the preferences file outside 0-24 read past the table.
TEST_F(DefaultModes, SpaceIndexOutOfRangeFallsBackToTheDefaults) {
    const std::pair<Integer, Integer> bad[] = {{25, -1}, {-3, 1000}, {Integer(1) << 40, 25}};
    for (auto [s1, s2] : bad) {
        space1ID = s1;
        space2ID = s2;
        Loaders::loadDefaultModes();
        EXPECT_EQ(space1ID, 1);
        EXPECT_EQ(space2ID, 22);
        EXPECT_EQ(illuminantID1, 3);
        EXPECT_EQ(illuminantID2, 3);
    }
}

}  // namespace
