// The preferences' one history through real mouse, key and wheel events: two
// flags and the tab's Default button undone one by one from a box, each
// setting in force again with the tools told, and redone; a pad bar's wheel
// notch and arrow tick likewise.
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app/widgets/window_history.h"
#include "options_fixture.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

namespace {

// The window as a person first meets it: shown on the tab, its opening
// ended by the profile watch's first tick (200 ms after it opened, late on
// a loaded machine), which fills the Color tab's display list. A person's
// steps come after it; a step before it would be taken back by no undo, as
// the fill is a change of the window outside every step.
Options& shownOn(Options& o, int tab) {
    QSignalSpy ticks(&o.ProfileCheckTimer, &QTimer::timeout);
    o.show();
    o.OptionsTab->setValue(tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 1; }, 10000)) << "the profile watch's first tick";
    return o;
}

}  // namespace

TEST_F(OptionsWindow, FlagsAndDefaultAreUndoneWithTheSettingsInForce) {
    tool(ToolTable::RGB);
    Options& o = shownOn(open(), 3);
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    click(o.dimOption);
    click(o.hideCanvasOption);
    ASSERT_EQ(GV::DIMmode, 1);
    ASSERT_EQ(GV::hideCanvasMode, 1);
    QTest::mouseClick(o.DefaultOption[4], Qt::LeftButton);
    ASSERT_EQ(GV::DIMmode, 0);
    ASSERT_EQ(GV::hideCanvasMode, 0);
    ASSERT_EQ(GV::printMode, 1);
    takeCalls();

    TextField* box = o.DeltaPadBox;
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_TRUE(o.dimOption->Value());
    EXPECT_TRUE(o.hideCanvasOption->Value());
    EXPECT_EQ(GV::DIMmode, 1);
    EXPECT_EQ(GV::hideCanvasMode, 1);
    EXPECT_EQ(takeCalls(), (Calls{"Window1.modeFaces(0)", "Window1.w2_Invalidate(0)", "Window1.displayCanvas(0)",
                                  "Window1.DisplayInvalidate(0)"}));
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_FALSE(o.hideCanvasOption->Value());
    EXPECT_EQ(GV::hideCanvasMode, 0);
    EXPECT_EQ(GV::DIMmode, 1);
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_EQ(GV::DIMmode, 0);
    takeCalls();
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    for (int i = 0; i < 3; ++i) TestSupport::press(*box, redo);
    EXPECT_EQ(GV::DIMmode, 0);
    EXPECT_EQ(GV::hideCanvasMode, 0);
    EXPECT_FALSE(o.dimOption->Value());
}

// A wheel notch over a pad bar is the person's step as a tick of the bar's
// arrow key is: Ctrl+Z undoes the notch, then the tick, with the setting in
// force again each time.
TEST_F(OptionsWindow, AWheelNotchOverAPadBarIsUndoneAfterAnEarlierTick) {
    WindowHistory::installKeys();  // as the program starts
    GV::DeltaPad = 3.0;
    Options& o = shownOn(open(), 3);
    ScrollBar* bar = o.LChPadScroll[0];
    ASSERT_EQ(bar->Value(), 30);
    ASSERT_TRUE(TestSupport::giveKeys(*bar));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Right));  // a tick
    const int ticked = bar->Value();
    ASSERT_EQ(std::abs(ticked - 30), 1);
    TestSupport::wheelNotch(*bar, -120);  // towards the person: two positions down
    ASSERT_EQ(bar->Value(), ticked - 2);
    ASSERT_DOUBLE_EQ(GV::DeltaPad, (ticked - 2) / 10.0);

    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(bar->Value(), ticked) << "the notch undone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, ticked / 10.0);
    EXPECT_EQ(o.DeltaPadBox->text(), QString::number(ticked / 10.0, 'f', 1));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(bar->Value(), 30) << "the tick undone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 3.0);
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(bar->Value(), ticked - 2) << "both redone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, (ticked - 2) / 10.0);
}

// The Color tab's profile watch writes the display-profile list again at
// every tick, the same rows: no change of the window. A choice undone a
// second after it, with the watch's timer run between, is still undone and
// its setting in force again.
TEST_F(OptionsWindow, AnUndoAfterTheProfileWatchRanUndoesTheChoice) {
    WindowHistory::installKeys();  // as the program starts
    struct Case {
        const char* what;
        int tab;
        std::function<QWidget*(Options&)> control;
        std::function<bool()> chosen;
    };
    const Case cases[] = {
        {"Bradford", 1, [](Options& o) { return o.CAToptionButton[0]; },
         [] { return GV::PrefRGBvsRGB_CAT == "Bradford"; }},
        {"Clip xyY and XYZ", 1, [](Options& o) { return o.clipZeroOption; },
         [] { return GV::PrefRGBvsRGB_clipXYZ == "0"; }},
        {"a box of the RGB vs RGB tab", 3, [](Options& o) { return o.dimOption; }, [] { return GV::DIMmode == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options& o = open();
        QSignalSpy ticks(&o.ProfileCheckTimer, &QTimer::timeout);
        o.show();
        o.OptionsTab->setValue(c.tab);
        // The person clicks once the window shows its list (the watch's first tick fills it).
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 1; }, 10000));
        ASSERT_EQ(o.ProfileListBox->ListCount(), 1);
        QWidget* w = c.control(o);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        ASSERT_TRUE(c.chosen());
        ticks.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 10000)) << "the watch ran";
        ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier));
        EXPECT_FALSE(c.chosen()) << "the choice undone, its setting in force again";
        ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        EXPECT_TRUE(c.chosen()) << "and redone";
        o.close();
        AppTestSupport::processEvents();
    }
}
