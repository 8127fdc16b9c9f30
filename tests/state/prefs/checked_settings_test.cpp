#include "state/prefs/checked_settings.h"
#include "state/prefs/prefs_fixture.h"

namespace {

using namespace PrefsTest;
namespace G = GlobalVariables;

using PrefsChecked = PrefsFileTest;

// A hand-edited file can hold any number; every use through the checks stays in range.
TEST_F(PrefsChecked, HandEditedValuesNeverIndexOutOfRange) {
    Prefs::parsePRF(
        "space1ID: \"99\"\nspace2ID: \"-3\"\nC1mode: \"9\"\nPrefISO_GridSelect: \"2\"\n"
        "PrefCRI_FileOptions: \"7\"\nST_GUI_D: \"0x\"\nST_GUI_Wh: \"7\"\n"
        "PrefOpenedWindows: \",CRI,Munsell,Nowhere,TopWindow\"\n"
        "PrefOpenWinLeft: \",40,200\"\nPrefOpenWinTop: \",60,90,abc\"\n");

    EXPECT_EQ(Prefs::checkedSpaceRow(G::space1ID, 1), 1);
    EXPECT_EQ(Prefs::checkedSpaceRow(G::space2ID, 22), 22);
    EXPECT_EQ(Prefs::checkedSpaceRow(24, 1), 24);
    EXPECT_EQ(Prefs::checkedSpaceRow(0, 1), 0);
    EXPECT_EQ(Prefs::checkedIndex(G::C1mode, 5, 0), 0);
    EXPECT_EQ(Prefs::checkedIndex(G::PrefISO_GridSelect, 2, 0), 0);
    EXPECT_EQ(Prefs::checkedIndex(G::PrefCRI_FileOptions, 3, 0), 0);
    EXPECT_EQ(Prefs::checkedIndex(2, 3, 0), 2);

    // Packed control states: too short, not a digit, out of range, fine.
    EXPECT_EQ(Prefs::packedDigits(G::ST_GUI_D, 0, 2, 0, 9, 3), 3);   // "0x"
    EXPECT_EQ(Prefs::packedDigits(G::ST_GUI_D, 4, 2, 0, 9, 3), 3);   // beyond the end
    EXPECT_EQ(Prefs::packedDigits(G::ST_GUI_Wh, 0, 1, 0, 2, 0), 0);  // formula row 7 of 3
    EXPECT_EQ(Prefs::packedDigits("03001001000000", 0, 2, 0, 9, 1), 3);
    EXPECT_EQ(Prefs::packedDigits("03001001000000", 13, 1, 0, 9, 5), 0);
    EXPECT_EQ(Prefs::packedDigits("0300", std::string::npos, 1, 0, 9, 5), 5);

    // Window list: every name kept, a position only where both lists have it.
    const auto places = Prefs::openedWindows(G::PrefOpenedWindows, G::PrefOpenWinLeft, G::PrefOpenWinTop);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].name, "CRI");
    EXPECT_TRUE(places[0].placed);
    EXPECT_EQ(places[0].left, 40);
    EXPECT_EQ(places[0].top, 60);
    EXPECT_EQ(places[1].left, 200);
    EXPECT_EQ(places[1].top, 90);
    EXPECT_EQ(places[2].name, "Nowhere");
    EXPECT_FALSE(places[2].placed);
    EXPECT_FALSE(places[3].placed);
    EXPECT_TRUE(Prefs::openedWindows("", "", "").empty());
    EXPECT_FALSE(Prefs::isSpectrum10nm(G::Wh_UVfilter));
}

TEST_F(PrefsChecked, WindowListsReadBackUnchanged) {
    G::PrefOpenedWindows = ",CRI,Munsell,TopWindow";
    G::PrefOpenWinLeft = ",40,200,10";
    G::PrefOpenWinTop = ",60,90,114";
    ASSERT_TRUE(Prefs::saveTXT(false));
    resetSettings();
    ASSERT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::PrefOpenedWindows, ",CRI,Munsell,TopWindow");
    const auto places = Prefs::openedWindows(G::PrefOpenedWindows, G::PrefOpenWinLeft, G::PrefOpenWinTop);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[2].name, "TopWindow");
    EXPECT_EQ(places[2].left, 10);
    EXPECT_EQ(places[2].top, 114);
}

}  // namespace
