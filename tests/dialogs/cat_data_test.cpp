// The adaptation-matrix dialog: published matrices, the identity, the
// preselection by the RGB vs RGB sides, the untouched preference, the copy
// text and a custom white that cannot be used.
#include <QClipboard>
#include <QGuiApplication>

#include "tables_fixture.h"

using namespace TablesTest;
using ReferenceTables::CATdata;

namespace {

using Rows = std::vector<std::string>;

void choose(CATdata& d, const char* from, const char* to) {
    d.illuminSel[0]->setListIndex(d.illuminSel[0]->findText(QString::fromLatin1(from)));
    d.illuminSel[1]->setListIndex(d.illuminSel[1]->findText(QString::fromLatin1(to)));
}

}  // namespace

TEST_F(Tables, CatMatricesFromD65ToD50ForBothMethods) {
    auto& d = CATdata::instance();
    choose(d, "D65", "D50");
    EXPECT_EQ(texts(d.data), (Rows{"1.042469", ".030789", "-.052732", ".022121", "1.001884", "-.021041", "-.001163",
                                   "-.003417", ".762090"}));
    d.CATbutton[0]->click();
    EXPECT_EQ(texts(d.data), (Rows{"1.047788", ".022885", "-.050117", ".029535", ".990491", "-.017047", "-.009232",
                                   ".015036", ".752185"}));
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "CIECAT02") << "the stored method is kept";
    EXPECT_NEAR(GV::CAT_matrix[0][0], 1.0477881, 5e-7);
    // Two whites that are nearly equal still give a computed matrix.
    choose(d, "D65", "F7");
    EXPECT_NE(text(d.data[0]), "1");
    EXPECT_EQ(text(d.data[0]).find('.') != std::string::npos, true);
}

TEST_F(Tables, CatSameWhiteShowsTheIdentityAndCopiesItAsThreeLines) {
    auto& d = CATdata::instance();
    for (const char* row : {"D65", "Custom: D50"}) {
        d.illuminSel[0]->setListIndex(d.illuminSel[0]->findText(QString::fromLatin1(row)));
        d.illuminSel[1]->setListIndex(d.illuminSel[1]->findText(QString::fromLatin1(row)));
        EXPECT_EQ(texts(d.data), (Rows{"1", "0", "0", "0", "1", "0", "0", "0", "1"})) << row;
    }
    EXPECT_EQ(GV::aString, "1");
    EXPECT_EQ(d.matrixText().toStdString(), "1\t0\t0\n0\t1\t0\n0\t0\t1");
    // Through the cell's contextual menu: one item, which copies all nine cells.
    QStringList offered;
    ContextualMenu::setChooser([&](QMenu& menu) {
        for (QAction* a : menu.actions()) offered << a->text();
        return menu.actions().value(0);
    });
    EXPECT_TRUE(d.data[4]->menu.raise(*d.data[4], QPoint(3, 3)));
    ContextualMenu::setChooser({});
    EXPECT_EQ(offered, QStringList{QStringLiteral("Copy the CAT matrix data")});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1\t0\t0\n0\t1\t0\n0\t0\t1");
}

TEST_F(Tables, CatPreselectsTheSidesInTheConversionsDirection) {
    struct Case {
        int mode, white1, white2, space1mode, deck1;
        const char* pref;
        const char* from;
        const char* to;
        bool bradford;
    };
    const Case cases[] = {
        {0, 3, 2, 0, 3, "Bradford", "D65", "D50", true},        // side 1 D65, side 2 D50
        {2, 3, 2, 0, 3, "CIECAT02", "D50", "D65", false},       // converting from side 2 to side 1
        {0, 7, 3, 0, 3, "", "Custom: D50", "D65", false},       // a space with the custom white
        {0, 3, 3, 1, 7, "other", "Custom: D50", "D65", false},  // side 1 shows a deck under row 7
        {0, 6, 5, 0, 3, "", "DCI P3 Th.", "ACES", false},
    };
    for (const Case& c : cases) {
        GV::GUImode = c.mode;
        GV::illuminantID1 = c.white1;
        GV::illuminantID2 = c.white2;
        GV::space1mode = c.space1mode;
        GV::Deck1illuminant = c.deck1;
        GV::PrefRGBvsRGB_CAT = c.pref;
        auto& d = CATdata::instance();
        EXPECT_EQ(d.illuminSel[0]->Text().toStdString(), c.from) << c.mode << " " << c.white1;
        EXPECT_EQ(d.illuminSel[1]->Text().toStdString(), c.to) << c.mode << " " << c.white1;
        EXPECT_EQ(d.CATbutton[0]->Value(), c.bradford);
        EXPECT_EQ(d.CATbutton[1]->Value(), !c.bradford);
        EXPECT_EQ(d.illuminSel[0]->ListCount(), 16);
        EXPECT_EQ(GV::PrefRGBvsRGB_CAT, c.pref) << "unchanged by the opening computation";
        delete &d;
    }
}

TEST_F(Tables, CatCustomWhiteFillsTheAmbientSlotOrShowsNotAvailable) {
    GV::illuminant[7] = {0.3457, 0.3585, 0.2958};
    auto& d = CATdata::instance();
    choose(d, "Custom: D50", "D65");
    EXPECT_NEAR(GV::XYZw2_AmbTransfer[0], 100 * 0.3457 / 0.3585, 1e-9);
    EXPECT_EQ(GV::XYZw2_AmbTransfer[1], 100.0);
    EXPECT_NEAR(GV::XYZw2_AmbTransfer[2], 100 * 0.2958 / 0.3585, 1e-9);
    const std::string fromCustom = text(d.data[0]);
    choose(d, "D50", "D65");
    // The custom white is D50 from its four-decimal chromaticity: nearly D50's matrix.
    EXPECT_NEAR(std::stod(text(d.data[0])), std::stod(fromCustom), 1e-3);
    EXPECT_NE(text(d.data[0]), "1");

    // A white with y = 0: nine "N.A." and neither the slot nor the matrix touched.
    GV::illuminant[7] = {0.3, 0.0, 0.7};
    const auto slot = GV::XYZw2_AmbTransfer;
    const auto matrix = GV::CAT_matrix;
    choose(d, "Custom: D50", "D65");
    EXPECT_EQ(texts(d.data), Rows(9, "N.A."));
    EXPECT_EQ(GV::XYZw2_AmbTransfer, slot);
    EXPECT_EQ(GV::CAT_matrix, matrix);
}
