// The "RGB vs RGB" tab: the flags and what each redraws, the two L*C*h pad
// bars with their limits (EM-31, EM-32), their arrow keys, a stored value
// out of range, the wheel, and a limit crossed while the thumb is dragged.
#include <QAccessible>
#include <QTest>
#include <QWheelEvent>

#include "options_fixture.h"
#include "support/focus_keys.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

namespace {
const std::string kEM31 =
    "(EM-31) The 'sensitivity' value has to be SMALLER than the 'hue search extent' by at least 1 unit.";
const std::string kEM32 =
    "(EM-32) The 'hue search extent' value has to be LARGER than the 'sensitivity' by at least 1 unit.";
}  // namespace

TEST_F(OptionsWindow, FlagsStoreOneOrZeroAndRedrawOnlyWhatDependsOnThem) {
    GV::DIMmode = 2;  // any value but 0 shows ticked
    ToolWindow* rgb = tool(ToolTable::RGB);
    rgb->hide();
    Options& o = open();
    EXPECT_TRUE(o.dimOption->Value());
    EXPECT_TRUE(recorder.calls.empty());
    o.dimOption->click();
    EXPECT_EQ(GV::DIMmode, 0);
    EXPECT_EQ(GV::grColor, 0xFFFFFFu);
    EXPECT_EQ(takeCalls(), (Calls{"Window1.modeFaces(0)", "Window1.w2_Invalidate(0)"}));
    GV::GUImode = 1;  // Convert: the mode buttons keep their faces
    o.dimOption->click();
    EXPECT_EQ(GV::DIMmode, 1);
    EXPECT_EQ(GV::grColor, 0xC0C0C0u);
    EXPECT_EQ(takeCalls(), Calls{"Window1.w2_Invalidate(0)"});
    o.hideCanvasOption->click();
    EXPECT_EQ(GV::hideCanvasMode, 1);
    EXPECT_EQ(takeCalls(), (Calls{"Window1.displayCanvas(0)", "Window1.DisplayInvalidate(0)"}));
    o.printOption->click();
    EXPECT_EQ(GV::printMode, 0);
    EXPECT_TRUE(takeCalls().empty());
    GV::space1mode = 2;
    GV::space2mode = 1;
    o.ListBorderOption->click();
    EXPECT_EQ(takeCalls(), Calls{"Window1.displayDeck1(0)"});
    o.LChBorderOption->click();
    EXPECT_EQ(GV::LChBorderMode, 0);
    EXPECT_EQ(takeCalls(), Calls{"Window1.displayDeck2(0)"});
}

TEST_F(OptionsWindow, TheBarsKeepTheLimitsOneUnitApart) {
    struct Case {
        double pad, extent;  // stored before the move
        int bar, position;
        std::string message;  // empty: none
        double padAfter, extentAfter;
        int position0, position1;
        const char *padBox, *extentBox;
    };
    const Case cases[] = {
        {0.2, 5, 0, 40, "", 4.0, 5, 40, 0, "4.0", "5"},
        {0.2, 5, 0, 41, kEM31, 4.0, 5, 40, 0, "4.0", "5"},
        {0.2, 5, 0, 45, kEM31, 4.0, 5, 40, 0, "4.0", "5"},
        {4.0, 22, 1, 0, "", 4.0, 5, 40, 0, "4.0", "5"},
        {4.1, 22, 1, 0, kEM32, 4.1, 6, 41, 1, "4.1", "6"},
        {10.0, 22, 1, 0, kEM32, 10.0, 11, 100, 6, "10.0", "11"},
        {7.3, 22, 1, 2, kEM32, 7.3, 9, 73, 4, "7.3", "9"},
    };
    tool(ToolTable::RGB);
    for (const Case& c : cases) {
        GV::DeltaPad = c.pad;
        GV::DeltaExtent = c.extent;
        Options& o = open();
        takeCalls();
        const std::size_t before = texts().size();
        o.LChPadScroll[c.bar]->setValue(c.position);
        EXPECT_DOUBLE_EQ(GV::DeltaPad, c.padAfter) << c.bar << " " << c.position;
        EXPECT_DOUBLE_EQ(GV::DeltaExtent, c.extentAfter);
        EXPECT_EQ(o.LChPadScroll[0]->Value(), c.position0);
        EXPECT_EQ(o.LChPadScroll[1]->Value(), c.position1);
        EXPECT_EQ(o.DeltaPadBox->text().toStdString(), c.padBox);
        EXPECT_EQ(o.DeltaExtentBox->text().toStdString(), c.extentBox);
        const std::vector<std::string> all = texts();
        const std::vector<std::string> shown(all.begin() + long(before), all.end());
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)"}));  // once
        o.close();
        AppTestSupport::processEvents();
    }
}

// Mended fault: the two bars moved against the arrow keys (Right lowered
// the figure). Right and Up raise the figure in the box beside the bar,
// Left and Down lower it, one step a key.
TEST_F(OptionsWindow, TheBarsMoveAsTheArrowKeysPoint) {
    GV::DeltaPad = 2;
    GV::DeltaExtent = 22;
    Options& o = open();
    o.show();
    o.OptionsTab->setValue(3);
    const struct {
        int bar;
        TextField* box;
        const char *start, *raised, *lowered;
    } bars[] = {{0, o.DeltaPadBox, "2.0", "2.1", "1.9"}, {1, o.DeltaExtentBox, "22", "23", "21"}};
    for (const auto& b : bars) {
        ScrollBar& bar = *o.LChPadScroll[b.bar];
        ASSERT_TRUE(TestSupport::giveKeys(bar));
        ASSERT_EQ(b.box->text(), b.start);
        for (const Qt::Key up : {Qt::Key_Right, Qt::Key_Up}) {
            ASSERT_TRUE(TestSupport::pressIn(bar, up));
            EXPECT_EQ(b.box->text(), b.raised) << "bar " << b.bar << ", key " << QKeySequence(up).toString().toStdString();
            ASSERT_TRUE(TestSupport::pressIn(bar, up == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Down));
            EXPECT_EQ(b.box->text(), b.start);
        }
        ASSERT_TRUE(TestSupport::pressIn(bar, Qt::Key_Left));
        EXPECT_EQ(b.box->text(), b.lowered) << "bar " << b.bar;
        EXPECT_DOUBLE_EQ(QAccessible::queryAccessibleInterface(&bar)->valueInterface()->currentValue().toDouble(),
                         b.box->text().toDouble())
            << "bar " << b.bar << " says the box's figure";
    }
}

TEST_F(OptionsWindow, AStoredExtentOutOfRangeIsBroughtToTheBarsEndAtOpening) {
    tool(ToolTable::RGB);
    for (const auto& [stored, now, box] : {std::tuple{0.0, 5.0, "5"}, std::tuple{70.0, 60.0, "60"}}) {
        GV::DeltaExtent = stored;
        Options& o = open();
        EXPECT_DOUBLE_EQ(GV::DeltaExtent, now);
        EXPECT_EQ(o.DeltaExtentBox->text().toStdString(), box);
        EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)"}));
        o.close();
        AppTestSupport::processEvents();
    }
    // In range: opening changes nothing and recomputes nothing.
    GV::DeltaExtent = 22;
    open();
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(OptionsWindow, AWheelNotchMovesABarTwoPositionsTowardsItsLowEndAndStopsAtTheEnds) {
    GV::DeltaPad = 3.0;
    Options& o = open();
    ScrollBar* bar = o.LChPadScroll[0];
    EXPECT_FALSE(o.LChPadScroll_MouseWheel(0, 0, 0, 0, 8));
    EXPECT_EQ(bar->Value(), 28);
    o.LChPadScroll_MouseWheel(0, 0, 0, 0, -8);
    EXPECT_EQ(bar->Value(), 30);
    o.LChPadScroll_MouseWheel(0, 0, 0, 0, 1);  // a quarter rounds to 0
    EXPECT_EQ(bar->Value(), 30);
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 3.0);
    // A real notch towards the user (angle -120) is delta 8.
    QWheelEvent toward(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &toward);
    EXPECT_EQ(bar->Value(), 28);
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 2.8);
    bar->setValue(1);
    o.LChPadScroll_MouseWheel(0, 0, 0, 0, 8);
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(OptionsWindow, ALimitCrossedWhileDraggingIsToldAfterTheThumbIsLetGo) {
    GV::DeltaExtent = 5;
    Options& o = open();
    ScrollBar* bar = o.LChPadScroll[0];
    bar->setSliderDown(true);
    bar->setValue(60);  // sensitivity 6.0 > 4
    bar->setValue(70);
    EXPECT_TRUE(texts().empty());
    bar->setSliderDown(false);  // the release
    EXPECT_TRUE(texts().empty());
    AppTestSupport::processEvents();
    EXPECT_EQ(texts(), std::vector<std::string>{kEM31});
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 4.0);
    EXPECT_EQ(bar->Value(), 40);
    EXPECT_EQ(o.DeltaPadBox->text().toStdString(), "4.0");
}
