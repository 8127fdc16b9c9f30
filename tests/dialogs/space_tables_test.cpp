// The RGB to XYZ matrices and space data dialogs: published matrices and
// space data, labels per direction, the opening row and its checks.
#include "support/desktop_keys.h"
#include "tables_fixture.h"

using namespace TablesTest;
using ReferenceTables::RGB2XYZdata;
using ReferenceTables::SpaceData;

namespace {
using Rows = std::vector<std::string>;
std::vector<std::string> labels(const RGB2XYZdata& d) {
    std::vector<std::string> out;
    for (const QLabel* l : d.RGBXYZlabel) out.push_back(l->text().toStdString());
    return out;
}
}  // namespace

TEST_F(Tables, RgbToXyzShowsSrgbsMatricesInBothDirections) {
    auto& d = RGB2XYZdata::instance();
    EXPECT_EQ(d.SpaceSel->Text().toStdString(), "Adobe (1998)") << "side 1's space";
    ASSERT_EQ(d.SpaceSel->ListCount(), 25);
    EXPECT_EQ(d.SpaceSel->List(24).toStdString(), "Custom: " + GV::spaceIDStr[24]);
    d.SpaceSel->setListIndex(22);
    EXPECT_EQ(texts(d.data), (Rows{".4124564", ".3575761", ".1804375", ".2126729", ".7151522", ".0721750", ".0193339",
                                   ".1191920", ".9503041"}));
    EXPECT_EQ(labels(d), (Rows{"X", "Y   =", "Z", "R", "x   G", "B"}));
    d.RGBtoXYZbutton[1]->click();
    EXPECT_EQ(texts(d.data), (Rows{"3.2404542", "-1.5371385", "-.4985314", "-.9692660", "1.8760108", ".0415560",
                                   ".0556434", "-.2040259", "1.0572252"}));
    EXPECT_EQ(labels(d), (Rows{"R", "G   =", "B", "X", "x   Y", "Z"}));
    EXPECT_EQ(d.SpaceSel->ListIndex(), 22) << "the direction keeps the space";
    d.RGBtoXYZbutton[0]->click();
    EXPECT_EQ(text(d.data[0]), ".4124564");
    d.close();
    EXPECT_EQ(GV::spaceID, 22);
}

TEST_F(Tables, SpaceDialogsOpenOnTheSidesSpace) {
    struct Case {
        int mode1, mode2, space1;
        int row;
    };
    // Side 1 on a space; side 1 on a deck; both on decks; a stored row outside the table.
    for (const Case c : {Case{0, 1, 1, 1}, Case{1, 0, 1, 22}, Case{1, 1, 1, 1}, Case{0, 0, 99, 0}}) {
        GV::space1mode = c.mode1;
        GV::space2mode = c.mode2;
        GV::space1ID = c.space1;
        auto& m = RGB2XYZdata::instance();
        EXPECT_EQ(m.SpaceSel->ListIndex(), c.row) << c.mode1 << c.mode2 << " " << c.space1;
        delete &m;
        auto& s = SpaceData::instance();
        EXPECT_EQ(s.spaceSel->ListIndex(), c.row) << c.mode1 << c.mode2 << " " << c.space1;
        delete &s;
    }
}

TEST_F(Tables, SpaceDataShowsWhitePrimariesAndToneCurves) {
    struct Row {
        int space;
        Rows white, primaries, curve;  // primaries: R x, y, G x, y, B x, y
        const char* simple;
    };
    const Row rows[] = {
        {0, {"ACES", "ACES white point, 6000 K *"}, {".7347", ".2653", ".0000", "1.0000", ".0001", "-.0770"},
         {".000000", ".000000", ".000000", ".000000"}, "1.0000000\nor\n1 / 1.000000"},
        {1, {"D65", "New version of North Sky Daylight, 6504 K *"}, {".6400", ".3300", ".2100", ".7100", ".1500", ".0600"},
         {".000000", ".000000", ".000000", ".000000"}, ".4545455\nor\n1 / 2.200000"},
        {18, {"D65", "New version of North Sky Daylight, 6504 K *"}, {".7080", ".2920", ".1700", ".7970", ".1310", ".0460"},
         {".099297", ".450000", ".018054", "4.500000"}, ".5192367\nor\n1 / 1.925904"},
        {22, {"D65", "New version of North Sky Daylight, 6504 K *"}, {".6400", ".3300", ".3000", ".6000", ".1500", ".0600"},
         {".055000", ".416667", ".003131", "12.920000"}, ".4545455\nor\n1 / 2.200000"},
        {8, {"DCI P3 Th.", "DCI P3 Theater white point, 6300 K *"}, {}, {".000000", ".000000", ".000000", ".000000"},
         ".3846154\nor\n1 / 2.600000"},
    };
    auto& d = SpaceData::instance();
    for (const Row& r : rows) {
        d.spaceSel->setListIndex(r.space);
        EXPECT_EQ(texts(d.illuminID), r.white) << r.space;
        if (!r.primaries.empty()) {
            const auto p = texts(d.primary);  // primary(c + 3k)
            EXPECT_EQ((Rows{p[0], p[3], p[1], p[4], p[2], p[5]}), r.primaries) << r.space;
        }
        EXPECT_EQ(texts(d.gammaInfo), r.curve) << r.space;
        EXPECT_EQ(d.simpleGammaText().toStdString(), r.simple) << r.space;
    }
    d.spaceSel->setListIndex(15);
    d.close();
    EXPECT_EQ(GV::spaceID, 15);
    EXPECT_EQ(GV::illuminantID, 1) << "NTSC's white C";
}

TEST_F(Tables, SpaceDataSimpleGammaOfZeroHasNoReciprocal) {
    const auto saved = GV::gamma[24];
    GV::gamma[24][4] = 0;
    auto& d = SpaceData::instance();
    d.spaceSel->setListIndex(24);
    EXPECT_EQ(d.simpleGammaText().toStdString(), ".0000000\nor\n1 / N.A.");
    GV::gamma[24] = saved;
}

// The direction chosen by the mouse and undone from a cell: the matrix and
// its labels of the direction put back.
TEST_F(Tables, AnUndoneDirectionShowsItsMatrixAndLabels) {
    auto& d = RGB2XYZdata::instance();
    d.show();
    const Rows matrix = texts(d.data), names = labels(d);
    RadioButton* toRgb = d.RGBtoXYZbutton[1];
    QTest::mouseClick(toRgb, Qt::LeftButton, {}, QPoint(6, toRgb->height() / 2));
    ASSERT_NE(labels(d), names);
    TestSupport::ctrlKey(d.data[0], Qt::Key_Z);
    EXPECT_TRUE(d.RGBtoXYZbutton[0]->Value());
    EXPECT_EQ(texts(d.data), matrix);
    EXPECT_EQ(labels(d), names);
    d.close();
}
