// The difference group of the window: the read-out of the chosen row with
// "N.A." for differing whites, the formula menu's captions and labels, what
// a new choice recomputes, and the copy menu.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class RgbDeltaReadout : public ControllerFixture {
protected:
    void TearDown() override {
        GV::PrefRGBvsRGB_DeltaEmode = 0;
        ControllerFixture::TearDown();
    }
    QStringList boxes() {
        QStringList out;
        for (int j = 0; j < 5; ++j) out << window().DeltaBox[j]->text();
        return out;
    }
    QStringList labels() {
        QStringList out;
        for (int i : {6, 7, 8, 10}) out << window().DeltaText[i]->text();
        return out;
    }
    void choose(int row) { window().DeltaElistBox2->chooseRow(row); }
    void fillRow(std::size_t row, std::array<double, 5> v) { GV::Delta[row] = v; }
};

TEST_F(RgbDeltaReadout, RowsShowNumbersOrNAByTheSidesWhites) {
    Window1& w = window();
    w.Show();
    GV::space1mode = GV::space2mode = 0;
    GV::illuminantID1 = GV::illuminantID2 = 3;
    fillRow(0, {10, -3.456, 1.5, 9.994, -12.34});
    GV::PrefRGBvsRGB_DeltaEmode = 0;
    w.displayDelta();
    EXPECT_EQ(boxes(), (QStringList{"10.0", "-3.46", "1.50", "9.99", "-12.3"}));
    // Side 2 a deck under D50: the own-white rows read "N.A.", the D50 rows numbers.
    GV::space2mode = 1;
    GV::Deck2illuminant = 2;
    w.displayDelta();
    EXPECT_EQ(boxes(), QStringList(5, "N.A."));
    fillRow(2, {1, 2, 3, 4, 5});
    GV::PrefRGBvsRGB_DeltaEmode = 2;
    w.displayDelta();
    EXPECT_EQ(boxes(), (QStringList{"1.00", "2.00", "3.00", "4.00", "5.00"}));
    // A row outside 0-13 leaves the boxes as they were.
    GV::PrefRGBvsRGB_DeltaEmode = 14;
    w.displayDelta();
    EXPECT_EQ(boxes().front(), "1.00");
    // Back to an RGB space of the same white: numbers again.
    GV::space2mode = 0;
    GV::PrefRGBvsRGB_DeltaEmode = 12;
    fillRow(12, {0.5, 0, 0, 0, 0});
    w.displayDelta();
    EXPECT_EQ(boxes().front(), ".50") << "no 0 before the point";
}

TEST_F(RgbDeltaReadout, DeltaCalcFillsEveryRowFromTheSides) {
    Window1& w = window();
    w.Show();
    for (auto& row : GV::Delta) row.fill(-1);
    GV::space1mode = GV::space2mode = 0;
    GV::Lab[0] = {50, 10, 10, 0};
    GV::Lab[1] = {50, 10, 10, 0};
    GV::Luv[0] = GV::Luv[1] = GV::LabD50[0] = GV::LabD50[1] = GV::LuvD50[0] = GV::LuvD50[1] = {40, 5, 5, 0};
    w.DeltaCalc();
    for (const auto& row : GV::Delta)
        for (double v : row) EXPECT_EQ(v, 0.0);
    GV::space2mode = 1;  // side 2 now reads its deck colour
    GV::D2Lab = {60, 10, 10};
    GV::D2Luv = GV::D2LabD50 = GV::D2LuvD50 = {40, 5, 5};
    w.DeltaCalc();
    EXPECT_DOUBLE_EQ(GV::Delta[0][0], 10);
    EXPECT_DOUBLE_EQ(GV::Delta[2][0], 0) << "the D50 row reads the deck's D50 values";
}

TEST_F(RgbDeltaReadout, FormulaMenuCaptionsLabelsAndWhatAChoiceRedoes) {
    GV::PrefRGBvsRGB_DeltaEmode = 13;
    Window1& w = window();
    w.Show();
    EXPECT_EQ(w.DeltaElistBox2->Caption(), "DE2000    D50");
    EXPECT_EQ(w.DeltaElistBox2->MenuValue(), 13);
    EXPECT_EQ(labels(), (QStringList{"Loo", "Coo", "Hoo", "h'"}));
    EXPECT_EQ(w.DeltaElistBox2->List(6), "CIE94       D50");
    EXPECT_EQ(w.DeltaElistBox2->List(10), "CMC(2:1)  D50");
    GV::space1mode = GV::space2mode = 0;
    fillRow(4, {4, 4, 4, 4, 4});
    choose(4);
    EXPECT_EQ(GV::PrefRGBvsRGB_DeltaEmode, 4);
    EXPECT_EQ(w.DeltaElistBox2->Caption(), "CIE94");
    EXPECT_EQ(labels(), (QStringList{"L*", "C*", "H*", "h"}));
    EXPECT_EQ(w.DeltaBox[0]->text(), "4.00") << "only the read-out runs";
    const int conversions = w.conversionCount();
    choose(4);
    EXPECT_EQ(w.conversionCount(), conversions);
    EXPECT_EQ(w.DeltaBox[0]->text(), "4.00");
}

TEST_F(RgbDeltaReadout, AnOutOfRangeStoredRowOpensAsTheFirst) {
    GV::PrefRGBvsRGB_DeltaEmode = 27;
    Window1& w = window();
    w.Show();
    EXPECT_EQ(GV::PrefRGBvsRGB_DeltaEmode, 0);
    EXPECT_EQ(w.DeltaElistBox2->Caption(), "DeltaE*ab");
    EXPECT_EQ(w.DeltaElistBox2->MenuValue(), 0);
}

TEST_F(RgbDeltaReadout, CopyMenuCopiesTheShownTexts) {
    Window1& w = window();
    w.Show();
    const QStringList shown{"12.3", "-3.46", "1.50", "7.89", "-10.0"};
    for (int j = 0; j < 5; ++j) w.DeltaBox[j]->setText(shown[j]);
    QMenu menu;
    ASSERT_TRUE(w.DeltaBox[3]->menu.ConstructContextualMenu(menu, 0, 0));
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), "Copy DeltaH*");
    EXPECT_EQ(menu.actions()[1]->text(), "Copy ALL Deltas");
    w.DeltaBox[3]->menu.ContextualMenuAction(menu.actions()[0]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "7.89");
    w.DeltaBox[3]->menu.ContextualMenuAction(menu.actions()[1]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.3\t-3.46\t1.50\t7.89\t-10.0");
}

}  // namespace
