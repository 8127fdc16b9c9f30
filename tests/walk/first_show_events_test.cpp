// What a screen reader hears as each window first opens: the launcher, every
// tool window and the preferences, built and shown as the person opens them,
// in each state a window opens in (each RGB vs RGB side taking L*a*b* or
// L*u*v* entry, an instrument connected). Every event the bus hears is a
// window's or the control's that has the keys, of a control shown, and every
// focus is the control's that has the keys: the hidden controls a window
// fills, chooses and names, its pop-ups' lists and their rows, and the shown
// controls without the keys tell nothing, so that the count is bounded by
// the controls shown and not by what the window holds. And RGB vs RGB's
// "L*a*b* / L*u*v* input" ticked by the keys shows its side's group with
// nothing told but the tick, the keys staying on the box.
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <map>

#include "dialogs/options/options.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"
#include "support/heard_events.h"
#include "tools/rgb/window1.h"
#include "walk/focus_round.h"
#include "walk/open_states.h"
#include "walk/standin_readings.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

using TestSupport::heardEvents;
using TestSupport::HeardEvent;

class FirstShowEvents : public WalkSupport::Walk {
protected:
    // The faults among the events heard, each once with how often.
    void look(const std::string& where, int shownControls) {
        std::map<std::string, int> faults;
        for (const std::string& fault : TestSupport::toldBeyondTheKeys()) ++faults[fault];
        for (const auto& [fault, times] : faults) ADD_FAILURE() << where << ": " << fault << " (" << times << " times)";
        EXPECT_LE(int(heardEvents().size()), 2 * std::max(shownControls, 4))
            << where << ": " << heardEvents().size() << " events for " << shownControls << " controls shown";
        ++looked_;
    }

    // The window built and shown under the ears of a reader, until it has the keys.
    void openAndLook(const std::string& where, const std::function<QWidget&()>& open) {
        heardEvents().clear();
        QPointer<QWidget> shown;
        bool active = false;
        {
            const TestSupport::AccessibilityOn on(TestSupport::hearEvent);
            shown = &open();
            shown->show();
            shown->activateWindow();
            active = TestSupport::waitForActiveWindow(*shown);
            QTest::qWait(100);  // the namings of the moment, and what follows them
        }
        ASSERT_TRUE(shown) << where << ": the window closed as it opened";
        if (active) look(where + ", " + shown->windowTitle().toStdString(), int(WalkSupport::controls(*shown).size()));
    }

    int looked_ = 0;
};

TEST_F(FirstShowEvents, EveryWindowsFirstShowTellsOnlyWhatHasTheKeys) {
    guard_.stop();  // the preferences are shown here on purpose, modal as they are
    for (const WalkSupport::OpenState& s : WalkSupport::openStates()) {
        closeAllWindows();
        Prefs::restoreInitialValues();
        s.set();
        openAndLook(s.name, [this]() -> QWidget& { return top(); });
        for (int row = 0; row < ToolTable::kTools; ++row) {
            top().show();
            processEvents();
            openAndLook(s.name, [row]() -> QWidget& { return ToolTable::window(row); });
            closeAllWindows();
        }
        openAndLook(s.name, []() -> QWidget& { return Options::instance(); });
        closeAllWindows();
    }
    StandIns::release();
    EXPECT_EQ(looked_, int(WalkSupport::openStates().size()) * (ToolTable::kTools + 2));
}

TEST_F(FirstShowEvents, TickingLabInputShowsItsGroupTellingOnlyTheTick) {
    for (int s = 0; s < 2; ++s) {
        closeAllWindows();
        Prefs::restoreInitialValues();
        Window1& w = Window1::instance();
        w.Show();
        CheckBox* tick = s == 0 ? w.Sp1LabIn : w.Sp2LabIn;
        ASSERT_TRUE(TestSupport::giveKeys(*tick));
        ASSERT_FALSE(tick->isChecked());
        heardEvents().clear();
        {
            const TestSupport::AccessibilityOn on(TestSupport::hearEvent);
            ASSERT_TRUE(TestSupport::pressIn(*tick, Qt::Key_Space));
            QTest::qWait(100);
        }
        ASSERT_TRUE(tick->isChecked());
        EXPECT_TRUE(tick->hasFocus()) << "the keys stay on the tick";
        look("RGB vs RGB side " + std::to_string(s + 1) + " L*a*b* input ticked", 1);
        bool toldTick = false;
        for (const HeardEvent& h : heardEvents()) toldTick = toldTick || (h.type == QAccessible::StateChanged && h.keys);
        EXPECT_TRUE(toldTick) << "the tick is told";
    }
}

}  // namespace
