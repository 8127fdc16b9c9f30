// The deck sides of the RGB vs RGB window: the side tabs and page panels, the
// computation of a deck side, its strip, pad and list, the value rows and
// their copies.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "app/desktop.h"
#include "app/draw_in_display_profile.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/cut_text.h"
#include "colour/xyz_conversions.h"
#include "controller_fixture.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"
#include "support/hook_scope.h"
#include "refdata/colour_decks.h"
#include "refdata/reference_loaders.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/pad_search.h"

namespace GV = GlobalVariables;
using GV::Integer;
using RgbPad::kNoChip;

namespace {

using TestSupport::spyValues;
using TestSupport::valuesTold;

class RgbDeckSide : public RgbWindowTest::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
        GV::GUImode = 0;
        for (int s = 0; s < 2; ++s) unloadDecks(s);
        GV::D1_LchPick = GV::D1_ListPick = GV::D2_LchPick = GV::D2_ListPick = 0;
        GV::DeltaPad = 0.2;
        GV::DeltaExtent = 22;
        GV::PrefRGBvsRGB_DeltaEmode = 0;
        GV::LChBorderMode = GV::ListBorderMode = 0;
        GV::Deck1illuminant = GV::Deck2illuminant = 3;
    }
    // Side 0's Compare deck, set directly: one chip per XYZ, named c0, c1, ...
    static void setDeck(const std::vector<std::array<double, 3>>& chips) {
        GV::D1_Compare.resize(4, chips.size());
        GV::D1_CompareN.assign(chips.size(), {});
        for (std::size_t k = 0; k < chips.size(); ++k) {
            for (int i = 0; i < 3; ++i) GV::D1_Compare(std::size_t(i + 1), k) = chips[k][std::size_t(i)];
            GV::D1_CompareN[k] = "c" + std::to_string(k) + " ";
        }
        GV::D1CompareLoaded = true;
    }
    // A grey ramp of n chips, Y from 5 to 90.
    static void setGreyDeck(int n) {
        std::vector<std::array<double, 3>> chips;
        for (int k = 0; k < n; ++k) {
            const double Y = 5 + 85.0 * k / std::max(1, n - 1);
            chips.push_back({0.9505 * Y, Y, 1.089 * Y});
        }
        setDeck(chips);
    }
    // Side 0 shown as a deck in `mode` (1 pad, 2 list), computed.
    Window1& deckSide(Integer mode) {
        Window1& w = window();
        w.Show();
        GV::space1mode = mode;
        if (mode == 2) w.D1deckView[1]->setValue(true);
        w.SpacePanel1->setValue(int(mode));
        w.recalcLeft();
        return w;
    }
    static void click(QWidget* c, int x, int y) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, y)); }
    static QImage grab(QWidget* c) { return c->grab().toImage(); }
};

}  // namespace

// ---- Tabs and page panels ----

TEST_F(RgbDeckSide, TabsOpenPlacedWithTheirRowsAndTheSameRowChangesNothing) {
    Window1& w = window();
    w.Show();
    EXPECT_EQ(at("SpaceTab1").topLeft(), QPoint(75, 12));
    EXPECT_EQ(at("SpaceTab2").topLeft(), QPoint(630, 12));
    EXPECT_EQ(w.SpaceTab1->Caption(), "Space #1");
    EXPECT_EQ(w.SpaceTab2->List(1), "Deck #2");
    EXPECT_EQ(w.SpaceTab1->toolTip(), "Click, and hold, then select either the RGB Space or the Deck mode");
    const int before = w.conversionCount();
    w.SpaceTab1->chooseRow(0);
    EXPECT_EQ(w.conversionCount(), before);
    EXPECT_EQ(GV::space1mode, 0);
}

TEST_F(RgbDeckSide, TabToDeckInCompareFollowsTheLastViewAndBack) {
    Window1& w = window();
    w.Show();
    w.SpaceTab1->chooseRow(1);
    EXPECT_EQ(GV::space1mode, 1);
    EXPECT_EQ(w.SpacePanel1->Value(), 1);
    EXPECT_EQ(w.SpaceTab1->Caption(), "Deck #1");
    EXPECT_TRUE(GV::D1CompareLoaded);
    EXPECT_FALSE(w.D1chipName[0]->text().isEmpty());
    EXPECT_EQ(w.D1chipName[0]->palette().color(QPalette::Text), QColor(0x67, 0xFF, 0x47));  // side 1 green
    EXPECT_EQ(w.D2chipName[1]->palette().color(QPalette::Text), QColor(0xFA, 0x91, 0x00));
    // The deck page takes the mouse input from this side.
    EXPECT_FALSE(w.Sp1RadioButton->isEnabled());
    EXPECT_TRUE(w.Sp2RadioButton->Value());
    // Picking the shown row again changes nothing.
    const Integer pick = GV::D1_LchPick;
    w.SpaceTab1->chooseRow(1);
    EXPECT_EQ(GV::D1_LchPick, pick);

    // The list view, then back to the space and to the deck again: the list.
    w.D1deckView[1]->setValue(true);
    EXPECT_EQ(GV::space1mode, 2);
    EXPECT_EQ(w.SpacePanel1->Value(), 2);
    EXPECT_EQ(GV::D1_ListPick, GV::D1PadIndex[0][0]);  // the pad's centre moves into the list
    w.SpaceTab1->chooseRow(0);
    EXPECT_EQ(GV::space1mode, 0);
    EXPECT_EQ(w.SpacePanel1->Value(), 0);
    EXPECT_TRUE(w.Sp1RadioButton->isEnabled());
    w.SpaceTab1->chooseRow(1);
    EXPECT_EQ(GV::space1mode, 2);
    EXPECT_EQ(w.SpacePanel1->Value(), 2);
    // A deck shown as a list (mode 2) picking "Deck #1" runs the switch again.
    w.D1deckView[3]->setValue(false);
    w.SpaceTab1->chooseRow(1);
    EXPECT_EQ(w.SpacePanel1->Value(), 2);
}

TEST_F(RgbDeckSide, DestinationTabsFollowTheirOwnRules) {
    Window1& w = window();
    w.Show();
    w.ModeConvert_LtoR_set();
    // The right side is the destination: a deck there is always a pad.
    w.D2deckView[1]->setValue(true);
    w.SpaceTab2->chooseRow(1);
    EXPECT_EQ(GV::space2mode, 1);
    EXPECT_EQ(w.SpacePanel2->Value(), 1);
    EXPECT_TRUE(w.D2deckView[0]->Value());
    EXPECT_FALSE(w.D2deckView[1]->isEnabled());
    EXPECT_NE(GV::D2PadIndex[0][0], kNoChip);  // the best match of the left colour
    // Back to its space: read-only yellow boxes, no L*a*b* entry, no mouse input.
    w.SpaceTab2->chooseRow(0);
    EXPECT_EQ(GV::space2mode, 0);
    EXPECT_TRUE(w.RGBboxSp2[0]->ReadOnly());
    EXPECT_EQ(w.RGBboxSp2[0]->palette().color(QPalette::Base), QColor(0xE7, 0xE8, 0x00));
    EXPECT_FALSE(w.Sp2LabIn->isEnabled());
    EXPECT_FALSE(w.Sp2LabIn->Value());
    EXPECT_FALSE(w.Sp2RadioButton->Value());
    EXPECT_FALSE(w.Sp2RadioButton->isEnabled());
}

// The best match's name, "chip - deck", is wider than its box: the box shows
// it from its first character.
TEST_F(RgbDeckSide, DestinationNameShowsFromItsFirstCharacter) {
    GV::PrefRGBvsRGB_RGBsp1 = {221, 160, 221};  // sRGB plum
    Window1& w = window();
    w.Show();
    w.ModeConvert_LtoR_set();
    w.SpaceTab2->chooseRow(1);
    ASSERT_EQ(GV::space2mode, 1);
    TextField* box = w.D2chipName[0];
    EXPECT_EQ(box->text(), "plum - CSS Named Colours");
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the name does not fit";
    EXPECT_EQ(box->cursorPosition(), 0);
    // The first character stands at the box's left text margin.
    EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              box->fontMetrics().horizontalAdvance(QStringLiteral("pl")));
    // Out of focus it is drawn cut with "…", and its tooltip holds it whole.
    QString shown, whole;
    ASSERT_TRUE(CutText::texts(*box, shown, whole));
    EXPECT_EQ(whole, "plum - CSS Named Colours");
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_TRUE(CutText::toolTip(*box).startsWith(whole)) << CutText::toolTip(*box).toStdString();
}

TEST_F(RgbDeckSide, PanelsOpenOnTheSidesModes) {
    GV::space1mode = 2;
    GV::GUImode = 2;  // the left side is the destination: always the pad
    GV::space2mode = 2;
    Window1& w = window();
    EXPECT_EQ(GV::space1mode, 1);
    EXPECT_EQ(w.SpacePanel1->Value(), 1);
    EXPECT_TRUE(w.D1deckView[0]->Value());
    EXPECT_TRUE(w.D1deckView[2]->Value());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.D1deckView[i]->isEnabled()) << i;
    // The right side is the source: its list.
    EXPECT_EQ(w.SpacePanel2->Value(), 2);
    EXPECT_TRUE(w.D2deckView[1]->Value());
    EXPECT_TRUE(w.D2deckView[3]->Value());
}

// ---- Computing a deck side ----

TEST_F(RgbDeckSide, ListNeighboursAndRowClicks) {
    setGreyDeck(10);
    Window1& w = deckSide(2);
    EXPECT_EQ(GV::D1PatchIndex[1][0], kNoChip);
    EXPECT_EQ(GV::D1PatchIndex[3][0], kNoChip);
    EXPECT_EQ(GV::D1PatchIndex[4][0], 1);
    EXPECT_EQ(GV::D1PatchIndex[6][0], 3);
    EXPECT_EQ(w.D1chipName[1]->text(), "c0 ");
    click(w.D1PatchCan[5], 10, 10);  // two chips on
    EXPECT_EQ(GV::D1_ListPick, 2);
    EXPECT_EQ(GV::D1PatchIndex[0][0], 2);
    EXPECT_EQ(GV::D1PatchIndex[2][0], 0);
    // An N.A. row beeps and changes nothing; the centre row does nothing.
    int beeps = 0;
    {
        const TestSupport::HookScope counting(Desktop::setBeepHook, [&] { ++beeps; });
        click(w.D1PatchCan[1], 10, 10);
        click(w.D1PatchCan[0], 10, 10);
    }
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(GV::D1_ListPick, 2);

    setGreyDeck(1);
    GV::D1_ListPick = 0;
    w.recalcLeft();
    for (int r = 1; r < 7; ++r) EXPECT_EQ(GV::D1PatchIndex[std::size_t(r)][0], kNoChip) << r;
}

TEST_F(RgbDeckSide, ListNamesAreWhiteOnDarkChips) {
    // Two chips at Y 18.39 and 18.4: the row of the first shows white text.
    setDeck({{17.48, 18.39, 20.03}, {17.49, 18.4, 20.04}});
    Window1& w = deckSide(2);
    const auto hasWhite = [](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 40; ++x)
                if (img.pixelColor(x, y).lightness() > 220) return true;  // glyphs are smoothed
        return false;
    };
    EXPECT_TRUE(hasWhite(grab(w.D1PatchCan[0])));
    EXPECT_FALSE(hasWhite(grab(w.D1PatchCan[4])));
    // "N.A." rows are grey.
    EXPECT_EQ(grab(w.D1PatchCan[1]).pixelColor(100, 2), QColor(0xC0, 0xC0, 0xC0));
    // A frame around every row when asked.
    GV::ListBorderMode = 1;
    EXPECT_EQ(grab(w.D1PatchCan[1]).pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(RgbDeckSide, PadCellsClicksAndEmptyCells) {
    setGreyDeck(12);
    GV::D1_LchPick = 5;
    Window1& w = deckSide(1);
    EXPECT_EQ(GV::D1PadIndex[0][0], 5);
    const Integer lighter = GV::D1PadIndex[2][0];
    ASSERT_NE(lighter, kNoChip);
    EXPECT_GT(lighter, 5);
    EXPECT_EQ(GV::D1PadIndex[1][0], kNoChip);  // greys: no saturation neighbour
    EXPECT_EQ(w.D1PadCan[1]->toolTip(), QString());  // not painted yet
    const QImage empty = grab(w.D1PadCan[1]);
    EXPECT_EQ(empty.pixelColor(20, 20), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(w.D1PadCan[1]->toolTip(), "N.A.");
    grab(w.D1PadCan[0]);
    EXPECT_EQ(w.D1PadCan[0]->toolTip(), " c5 ");
    const QImage centre = grab(w.D1PadCan[0]);
    EXPECT_EQ(centre.pixelColor(40, 40), QColor(int(GV::D1PadIndex[0][1]), int(GV::D1PadIndex[0][2]), int(GV::D1PadIndex[0][3])));
    click(w.D1PadCan[2], 10, 10);
    EXPECT_EQ(GV::D1_LchPick, lighter);
    EXPECT_EQ(GV::D1PadIndex[0][0], lighter);
}

// Mended fault: the neighbour chips and the strip's arrows were clicked
// only. By the keys: Tab reaches each, Space or Return picks a neighbour as
// a click does, the arrow keys go to the next neighbour, and on the strip's
// arrows step six chips; a screen reader hears each by its place and chip
// and presses a neighbour as a button.
TEST_F(RgbDeckSide, TheNeighboursAndTheStripsArrowsWorkByTheKeys) {
    setGreyDeck(24);
    GV::D1_LchPick = 5;
    Window1& w = deckSide(1);
    const Integer lighter = GV::D1PadIndex[2][0], darker = GV::D1PadIndex[5][0];
    ASSERT_NE(lighter, kNoChip);
    ASSERT_NE(darker, kNoChip);
    Canvas& top = *w.D1PadCan[2];
    ASSERT_TRUE(TestSupport::giveKeys(top)) << "a neighbour takes the keys";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&top);
    EXPECT_TRUE(QTest::qWaitFor([&] { return face->text(QAccessible::Name).startsWith("Space 1 lighter: c"); }, 2000))
        << face->text(QAccessible::Name).toStdString();
    EXPECT_EQ(face->role(), QAccessible::Button);
    ASSERT_TRUE(TestSupport::pressIn(top, Qt::Key_Space));
    EXPECT_EQ(GV::D1_LchPick, lighter) << "Space picks the neighbour";
    EXPECT_EQ(QApplication::focusWidget(), &top) << "the keys stay on the cell, which shows the next lighter chip";
    ASSERT_TRUE(TestSupport::pressIn(top, Qt::Key_Right));
    EXPECT_EQ(QApplication::focusWidget(), w.D1PadCan[3]) << "the arrows go to the next neighbour";
    ASSERT_TRUE(TestSupport::pressIn(*w.D1PadCan[3], Qt::Key_Left));
    ASSERT_TRUE(TestSupport::pressIn(top, Qt::Key_Left));
    EXPECT_EQ(QApplication::focusWidget(), w.D1PadCan[1]);
    // The bottom neighbour by the screen reader's press.
    const Integer below = GV::D1PadIndex[5][0];
    QAccessible::queryAccessibleInterface(w.D1PadCan[5])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(GV::D1_LchPick, below);

    // The strip's arrows above: six chips by the arrow keys, Tab goes on.
    GV::D1_LchPick = 10;
    w.recalcLeft();
    UpDownArrows& arrows = *w.D1deckArrows[0];
    ASSERT_TRUE(TestSupport::giveKeys(arrows));
    ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Down));
    EXPECT_EQ(GV::D1_LchPick, 16);
    ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Up));
    ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Up));
    EXPECT_EQ(GV::D1_LchPick, 4);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&arrows);
    EXPECT_EQ(strip->text(QAccessible::Name), "Space 1 Deck strip arrows above");
    EXPECT_EQ(strip->role(), QAccessible::SpinBox);
    // Mended fault: the strip's arrows read as a spin box without a figure,
    // and a step told nothing there. They read the picked chip's place in
    // the deck, 1 to its count, and tell each step.
    ASSERT_NE(strip->valueInterface(), nullptr);
    EXPECT_EQ(strip->valueInterface()->currentValue().toDouble(), 5);
    EXPECT_EQ(strip->valueInterface()->minimumValue().toDouble(), 1);
    EXPECT_EQ(strip->valueInterface()->maximumValue().toDouble(), 24);
    {
        const TestSupport::AccessibilityOn bus(spyValues);
        valuesTold().clear();
        strip->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        ASSERT_FALSE(valuesTold().empty()) << "the step is told";
        EXPECT_EQ(valuesTold().back(), 11);
    }
    EXPECT_EQ(GV::D1_LchPick, 10) << "decrease steps as the lower arrow does";
    EXPECT_EQ(strip->valueInterface()->currentValue().toDouble(), 11);
    // Mended fault: an undo or a redo of a step moved the strip and told
    // nothing; each is told as the step was.
    {
        const TestSupport::AccessibilityOn bus(spyValues);
        valuesTold().clear();
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Z, Qt::ControlModifier));
        EXPECT_EQ(GV::D1_LchPick, 4);
        ASSERT_FALSE(valuesTold().empty()) << "the undo is told";
        EXPECT_EQ(valuesTold().back(), 5);
        valuesTold().clear();
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        EXPECT_EQ(GV::D1_LchPick, 10);
        ASSERT_FALSE(valuesTold().empty()) << "the redo is told";
        EXPECT_EQ(valuesTold().back(), 11);
    }
    // Mended fault: a figure a screen reader set changed nothing. A place the
    // arrows' steps of six reach (from the pick, or from an end the steps
    // are held at) is taken as one step of the history; any other is left.
    {
        QAccessibleValueInterface& value = *strip->valueInterface();
        const struct {
            double to, after;
        } sets[] = {{17, 17}, {3, 17}, {12, 12}, {13, 13}, {2, 13}, {24, 24}, {11.5, 24}, {1, 1}, {9, 1}};
        for (const auto& c : sets) {
            value.setCurrentValue(c.to);
            EXPECT_EQ(value.currentValue().toDouble(), c.after) << c.to;
            EXPECT_EQ(GV::D1_LchPick, Integer(c.after) - 1) << c.to;
        }
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Z, Qt::ControlModifier));
        EXPECT_EQ(GV::D1_LchPick, 23) << "a set is undone as one step";
    }
    ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Tab));
    EXPECT_NE(QApplication::focusWidget(), &arrows);
}

// Mended fault: on the list page the strip's arrows above were named
// "below" and those below "above". On both pages the names say where the
// arrows are.
TEST_F(RgbDeckSide, TheStripsArrowsAreNamedWhereTheyAre) {
    setGreyDeck(24);
    for (Integer mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Window1& w = deckSide(mode);
        for (int m = 0; m < 4; ++m) {
            UpDownArrows* a = w.D1deckArrows.at(m);
            ASSERT_NE(a, nullptr);
            if (!a->isVisible()) continue;  // the other page's
            const Canvas& strip = *w.D1deckStrip[(m < 2) ? 0 : 1];
            const bool above = a->mapTo(a->window(), QPoint()).y() < strip.mapTo(strip.window(), QPoint()).y();
            EXPECT_EQ(AccessibleNames::nameOf(*a).toStdString(),
                      above ? "Space 1 Deck strip arrows above" : "Space 1 Deck strip arrows below")
                << "member " << m;
        }
    }
}

TEST_F(RgbDeckSide, EmptyDeckShowsNothingAndTakesNoPick) {
    setDeck({});
    Window1& w = deckSide(1);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(GV::D1PadIndex[std::size_t(k)][0], kNoChip) << k;
    EXPECT_EQ(w.D1chipName[0]->text(), "");
    EXPECT_EQ(grab(w.D1deckStrip[0]).pixelColor(13, 5), QColor(0xC0, 0xC0, 0xC0));
    click(w.D1deckStrip[0], 13, 100);
    w.D1deckArrows[1]->Down();
    EXPECT_EQ(GV::D1_LchPick, 0);
}

TEST_F(RgbDeckSide, StripRampMarkerClicksAndArrows) {
    setGreyDeck(24);
    Window1& w = deckSide(1);
    const QImage strip = grab(w.D1deckStrip[0]);
    ASSERT_EQ(strip.height(), 262);
    const QColor first = strip.pixelColor(13, 0);
    EXPECT_EQ(strip.pixelColor(13, 10), first);
    EXPECT_NE(strip.pixelColor(13, 11), first);
    EXPECT_EQ(strip.pixelColor(13, 261), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(strip.pixelColor(2, 20), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(strip.pixelColor(0, 5), QColor(Qt::black));  // marker of chip 0 on row 5
    EXPECT_EQ(strip.pixelColor(26, 5), QColor(Qt::black));
    EXPECT_EQ(GV::D1arrowsPos, 5);

    click(w.D1deckStrip[0], 13, 100);
    EXPECT_EQ(GV::D1_LchPick, 9);
    grab(w.D1deckStrip[0]);
    EXPECT_EQ(GV::D1arrowsPos, 103);
    click(w.D1deckStrip[0], 13, 261);
    EXPECT_EQ(GV::D1_LchPick, 23);
    grab(w.D1deckStrip[0]);
    EXPECT_EQ(GV::D1arrowsPos, 255);

    // Arrows step six chips and stop at the ends.
    emit w.D1deckArrows[1]->Down();
    EXPECT_EQ(GV::D1_LchPick, 23);
    GV::D1_LchPick = 20;
    emit w.D1deckArrows[1]->Down();
    EXPECT_EQ(GV::D1_LchPick, 23);
    GV::D1_LchPick = 4;
    emit w.D1deckArrows[0]->Up();
    EXPECT_EQ(GV::D1_LchPick, 0);
    emit w.D1deckArrows[2]->Up();  // the list page's arrows move the list pick only
    EXPECT_EQ(GV::D1_LchPick, 0);

    // A deck of 261 chips: one chip per row.
    setGreyDeck(261);
    w.loadD1Compare();  // a load drops the cached ramp (and reloads the database deck)
    setGreyDeck(261);
    GV::D1_LchPick = 0;
    click(w.D1deckStrip[0], 13, 40);
    EXPECT_EQ(GV::D1_LchPick, 39);
}

// ---- Values ----

TEST_F(RgbDeckSide, ChipValuesOfABlackChipAndUnderD50) {
    setDeck({{0, 0, 0}});
    deckSide(1);
    GV::illuminantID = 3;
    GV::XYZ2xyYW1();
    EXPECT_NEAR(GV::D1xyY[0], GV::illuminant[3][0], 1e-12);
    EXPECT_NEAR(GV::D1xyY[1], GV::illuminant[3][1], 1e-12);
    EXPECT_EQ(GV::D1xyY[2], 3e-6);

    GV::Deck1illuminant = 2;
    setDeck({{40, 30, 20}});
    window().recalcLeft();
    // D50 to D50 still runs the adaptation: equal up to its rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(GV::D1LabD50[std::size_t(i)], GV::D1Lab[std::size_t(i)], 2e-3);
}

TEST_F(RgbDeckSide, ValueRowsFollowTheirPopupsOnBothPages) {
    setDeck({{30, 31.27, 20}});
    Window1& w = deckSide(1);
    GV::D1xyY = {0.3127, 0.329, 9.994};
    GV::D1Lab = {99.95, -0.5, -12.34};
    GV::D1LCHab = {5.123, 45.67, 359.6};
    GV::D1XYZ = {95.047, 100, 108.883};
    w.D1XYZlist[0]->setListIndex(2);
    EXPECT_EQ(GV::XYZmodeDeck[0], 2);
    EXPECT_EQ(w.D1XYZlist[1]->ListIndex(), 2);
    EXPECT_EQ(w.D1XYZbox[0]->text(), ".313");
    EXPECT_EQ(w.D1XYZbox[2]->text(), "9.99");
    w.D1XYZlist[0]->setListIndex(3);
    EXPECT_EQ(w.D1XYZbox[0]->text(), "95.0");
    EXPECT_EQ(w.D1XYZbox[1]->text(), "100.0");
    EXPECT_EQ(w.D1XYZbox[2]->text(), "108.9");
    w.D1XYZlist[0]->setListIndex(1);
    EXPECT_EQ(w.D1XYZbox[0]->text(), "5.12");
    EXPECT_EQ(w.D1XYZbox[1]->text(), "45.7");
    EXPECT_EQ(w.D1XYZbox[2]->text(), "360");
    w.D1LabList[0]->setListIndex(0);
    w.displayLab_D1();
    EXPECT_EQ(w.D1LabBox[0]->text(), "100");
    EXPECT_EQ(w.D1LabBox[1]->text(), "-.50");
    EXPECT_EQ(w.D1LabBox[2]->text(), "-12.3");
    // A pop-up on the hidden page stores nothing.
    w.D1XYZlist[1]->setListIndex(3);
    EXPECT_EQ(GV::XYZmodeDeck[0], 1);
    // The D50 box of the shown page ticks its twin.
    w.D1D50[0]->setValue(true);
    EXPECT_EQ(GV::D50modeDeck[0], 1);
    EXPECT_TRUE(w.D1D50[1]->Value());
    w.D1D50[0]->setValue(false);
    EXPECT_EQ(GV::D50modeDeck[0], 0);
}

TEST_F(RgbDeckSide, CopyMenusCopyTheRowsByTheirOwnRules) {
    setDeck({{30, 31.27, 20}});
    Window1& w = deckSide(1);
    const auto copy = [&](TextField* box) {
        QMenu menu;
        box->menu.ConstructContextualMenu(menu, 5, 5);
        EXPECT_EQ(menu.actions().size(), 1);
        if (menu.actions().isEmpty()) return QString();
        box->menu.ContextualMenuAction(menu.actions()[0]);
        return QApplication::clipboard()->text();
    };
    GV::D1xyY = {0.3127, 0.329, 99.995};
    GV::D1Lab = {9.9995, -99.995, 9.9994};
    GV::D1LCHuvD50 = {50, 20, 9.994};
    w.D1XYZlist[0]->setListIndex(2);
    EXPECT_EQ(copy(w.D1XYZbox[4]), ".3127\t.3290\t100.0");
    w.D1LabList[0]->setListIndex(0);
    EXPECT_EQ(copy(w.D1LabBox[0]), "10.00\t-100.0\t9.999");
    w.D1LabList[0]->setListIndex(1);
    w.D1D50[0]->setValue(true);
    w.D1XYZlist[0]->setListIndex(1);
    EXPECT_EQ(copy(w.D1XYZbox[0]), "50.00\t20.00\t9.99");
}

TEST_F(RgbDeckSide, PairDifferenceAndTheRankingSpace) {
    Window1& w = window();
    GV::DLxx[0] = {50, 10, -1};
    GV::DLxx[1] = {60, 10, 1};
    GV::PrefRGBvsRGB_DeltaEmode = 12;
    double DE = 0, DL = 0, DC = 0, DH = 0, Dh = 0;
    w.DeltaCalcSort(DE, DL, DC, DH, Dh);
    EXPECT_NEAR(DE, 9.5959, 5e-5);
    EXPECT_NEAR(Dh, -352.2661, 5e-5);
    GV::PrefRGBvsRGB_DeltaEmode = 14;
    w.DeltaCalcSort(DE, DL, DC, DH, Dh);
    EXPECT_NEAR(DE, 9.5959, 5e-5);

    // "DeltaE*uv" ranks the chips in L*u*v* under the deck's illuminant.
    setDeck({{20, 25, 30}, {40, 30, 10}, {25, 20, 40}});
    GV::PrefRGBvsRGB_DeltaEmode = 1;
    deckSide(1);
    GV::illuminantID = GV::Deck1illuminant;
    const auto luv = [](int k) {
        for (int i = 0; i < 3; ++i) GV::XYZvector[std::size_t(i)] = GV::D1_Compare(std::size_t(i + 1), std::size_t(k));
        GV::XYZ2LuvW1();
        return GV::LuvVector;
    };
    const auto ref = luv(0), far = luv(1);
    const double want = std::hypot(far[0] - ref[0], far[1] - ref[1], far[2] - ref[2]);
    ASSERT_EQ(GV::D1_Sort[0][1], 1);
    EXPECT_NEAR(GV::D1_Sort[1][1], want, 1e-9);
}

TEST_F(RgbDeckSide, ChipPicturesArePackedWholeRows) {
    for (const auto& [w, h, bytes] : {std::tuple{85, 85, 21675}, std::tuple{27, 262, 21222}, std::tuple{180, 40, 21600}}) {
        QImage pict(w, h, QImage::Format_RGB32);
        pict.fill(QColor(10, 20, 30));
        const auto buffer = DisplayPicture::packRGB(pict);
        ASSERT_EQ(buffer.size(), std::size_t(bytes));
        EXPECT_EQ(buffer[std::size_t(3 * w)], 10);  // first pixel of the second row
        EXPECT_EQ(buffer.back(), 30);
    }
    EXPECT_TRUE(DisplayPicture::packRGB(QImage()).empty());
}
