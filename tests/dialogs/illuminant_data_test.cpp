// The illuminant data dialog: every built-in white, the work vectors it
// leaves, the preselection by side 1 and a custom white with y = 0.
#include "tables_fixture.h"

using namespace TablesTest;
using ReferenceTables::IlluminantData;

TEST_F(Tables, IlluminantDataShowsEachBuiltInWhite) {
    struct Row {
        const char* name;
        std::vector<std::string> xyz, XYZ;
    };
    const Row rows[] = {
        {"A", {".4476", ".4076", ".1449"}, {"109.81", "100.00", "35.55"}},
        {"C", {".3101", ".3163", ".3736"}, {"98.04", "100.00", "118.10"}},
        {"D50", {".3457", ".3585", ".2958"}, {"96.42", "100.00", "82.53"}},
        {"D65", {".3127", ".3290", ".3582"}, {"95.05", "100.00", "108.88"}},
        {"E", {".3333", ".3333", ".3333"}, {"100.00", "100.00", "100.00"}},
        {"ACES", {".3217", ".3377", ".3407"}, {"95.26", "100.00", "100.88"}},
        {"DCI P3 Th.", {".3140", ".3510", ".3350"}, {"89.46", "100.00", "95.44"}},
    };
    auto& d = IlluminantData::instance();
    ASSERT_EQ(d.illuminSel->ListCount(), 8);
    EXPECT_EQ(d.illuminSel->List(7).toStdString(), "Custom: D50");
    for (int r = 0; r < 7; ++r) {
        d.illuminSel->setListIndex(r);
        EXPECT_EQ(d.illuminSel->Text().toStdString(), rows[r].name);
        EXPECT_EQ(texts(d.LCxyz), rows[r].xyz) << rows[r].name;
        EXPECT_EQ(texts(d.CapXYZ), rows[r].XYZ) << rows[r].name;
    }
    d.illuminSel->setListIndex(0);
    EXPECT_EQ(text(d.illuminID), "Tungsten or Incandescent, 2856 K");
    d.close();
    EXPECT_EQ(GV::illuminantID, 0);
    EXPECT_DOUBLE_EQ(GV::xyYvector[2], 100.0);
    EXPECT_NEAR(GV::XYZvector[0], 109.8145, 5e-5);
    EXPECT_NEAR(GV::XYZvector[2], 35.5492, 5e-5);
}

TEST_F(Tables, IlluminantDataOpensOnSideOnesWhite) {
    {
        auto& d = IlluminantData::instance();  // Adobe (1998): D65
        EXPECT_EQ(d.illuminSel->Text().toStdString(), "D65");
        EXPECT_EQ(text(d.illuminID), "New version of North Sky Daylight, 6504 K *");
        delete &d;
    }
    GV::space1mode = 1;
    GV::Deck1illuminant = 2;
    auto& d = IlluminantData::instance();
    EXPECT_EQ(d.illuminSel->Text().toStdString(), "D50") << "a deck side gives its deck white";
}

TEST_F(Tables, IlluminantDataCustomWhiteWithoutYShowsNotAvailable) {
    auto& d = IlluminantData::instance();
    GV::XYZvector = {1, 2, 3, 4};
    GV::illuminant[7] = {0.4, 0.0, 0.6};
    d.illuminSel->setListIndex(7);
    EXPECT_EQ(texts(d.CapXYZ), (std::vector<std::string>{"N.A.", "N.A.", "N.A."}));
    EXPECT_EQ(GV::XYZvector, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(text(d.LCxyz[0]), ".4000");
}
