// Mended fault: the tune dialogs of ISO 3664+ and CRI gave the launcher's
// button poll back (and CRI its "Tune" caption) only in their Cancel
// button's handler, so Escape, the close box or Alt+F4 left the instrument's
// key dead in every tool and CRI's button reading "Stop tuning". The real
// dialogs are run and left each way a person can: every way but Tune acts as
// Cancel.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/tune_period_dialog.h"
#include "app/tune_timer.h"
#include "app_fixture.h"
#include "support/dialog_keys.h"
#include "support/window_close.h"
#include "tools/cri/cri_window.h"
#include "tools/iso3664/iso3664_window.h"

namespace {

struct Way {
    const char* name;
    std::function<void(TunePeriodDialog&)> leave;
    bool tunes;  // Tune: the tune timer takes over from the poll
};

// Keys go where a person's keys go: into the dialog's focus widget, once it has the keys.
void press(TunePeriodDialog& d, Qt::Key key) { TestSupport::pressInDialog(d, key); }

const Way kWays[] = {
    {"its Cancel", [](TunePeriodDialog& d) { QTest::mouseClick(d.Cancel, Qt::LeftButton); }, false},
    {"Escape", [](TunePeriodDialog& d) { press(d, Qt::Key_Escape); }, false},
    {"the close box or Alt+F4", [](TunePeriodDialog& d) { TestSupport::closeByWindowManager(d); }, false},
    {"Return (Tune)", [](TunePeriodDialog& d) { press(d, Qt::Key_Return); }, true},
};

class TuneDialogWaysOut : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        top();  // the launcher first: its panel starts with no instrument
        Messages::setHandler({});  // the real dialogs
    }
    // Connected by name only, so that the poll's ticks ask no instrument,
    // and the tool's instrument buttons enabled for it.
    template <class Tool>
    Tool& connected(Tool& w) {
        GlobalVariables::InstrumentNameInternal = "i1Pro";
        w.Show();
        w.updateFlags();
        AppTestSupport::processEvents();
        return w;
    }
    void TearDown() override {
        GlobalVariables::InstrumentNameInternal.clear();
        AppTest::TearDown();
    }

    // Clicks the tune button; the dialog that comes up is left by `way`.
    // False when no tune dialog came up.
    bool tuneAndLeave(QPushButton& tuneButton, const Way& way) {
        top().setTimerToolsMode(2);
        const bool seen = TestSupport::answerModal<TunePeriodDialog>(
            [&] { tuneButton.click(); },
            [&](TunePeriodDialog& d) {
                const QPointer<TunePeriodDialog> up = &d;
                way.leave(d);
                EXPECT_FALSE(up && up->isVisible()) << "the way left the dialog up";
                if (up && up->isVisible()) up->reject();  // never hangs the test
            });
        AppTestSupport::processEvents();
        return seen;
    }
};

TEST_F(TuneDialogWaysOut, Iso3664EveryWayButTuneGivesThePollBack) {
    ISO3664& w = connected(ISO3664::instance());
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(tuneAndLeave(*w.ISO_TuneButton, way));
        EXPECT_EQ(w.ISO_TuneButton->text(), way.tunes ? "Stop tuning" : "Tune");
        EXPECT_EQ(w.ISO_TuneTimer->isActive(), way.tunes);
        EXPECT_EQ(pollRuns(), !way.tunes);
        EXPECT_EQ(w.ISO_getData->isHidden(), way.tunes);
        if (way.tunes) w.ISO_TuneButton->click();  // stops tuning: the poll runs again
        EXPECT_TRUE(pollRuns());
    }
}

TEST_F(TuneDialogWaysOut, CriEveryWayButTuneGivesThePollAndTheCaptionBack) {
    CRI& w = connected(CRI::instance());
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(tuneAndLeave(*w.CRI_TuneButton, way));
        EXPECT_EQ(w.CRI_TuneButton->text(), way.tunes ? "Stop tuning" : "Tune");
        EXPECT_EQ(w.CRI_TuneTimer->isActive(), way.tunes);
        EXPECT_EQ(pollRuns(), !way.tunes);
        EXPECT_EQ(w.CRI_getData->isHidden(), way.tunes);
        if (way.tunes) w.CRI_TuneButton->click();
        EXPECT_TRUE(pollRuns());
    }
}

}  // namespace
