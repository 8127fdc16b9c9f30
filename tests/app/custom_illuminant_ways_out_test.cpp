// Mended fault: the custom illuminant dialog ran by its own exec(), outside
// the dialogs' one runner, so the dialog watch never heard of it (a load's
// progress could come over it) and its OK gave the result of a Cancel. The
// real dialog, opened from the real custom space dialog, is left each way a
// person can: every way but OK acts as Cancel and gives the space dialog
// back as it was, the poll stays paused under the space dialog, and the
// watch hears the dialog come and go. Escape presses neither button.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/widgets/window_history.h"
#include "app_fixture.h"
#include "support/dialog_keys.h"
#include "support/first_run_custom_space.h"
#include "support/window_close.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"

namespace {

using CustomSpace::CustomIlluminant;
using CustomSpace::SpaceDefine;

struct Way {
    const char* name;
    std::function<void(CustomIlluminant&)> leave;
    bool ok;
};

const Way kWays[] = {
    {"its Cancel", [](CustomIlluminant& d) { QTest::mouseClick(d.Cancel, Qt::LeftButton); }, false},
    {"the close box or Alt+F4", [](CustomIlluminant& d) { TestSupport::closeByWindowManager(d); }, false},
    {"Escape, then its Cancel",
     [](CustomIlluminant& d) {
         TestSupport::pressInDialog(d, Qt::Key_Escape);
         EXPECT_TRUE(d.isVisible()) << "Escape is bound to neither button";
         QTest::mouseClick(d.Cancel, Qt::LeftButton);
     },
     false},
    {"its OK", [](CustomIlluminant& d) { QTest::mouseClick(d.OK, Qt::LeftButton); }, true},
};

class CustomIlluminantWaysOut : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        TestSupport::installFirstRunCustomSpace();
        top().Show();
        Messages::setHandler({});  // the real dialogs
    }

    // What the space dialog shows of its white and its choices.
    static std::vector<std::string> white(const SpaceDefine& d) {
        std::vector<std::string> out;
        for (const auto* f : {d.illuminInfo[0], d.illuminInfo[1], d.illuminInfo[2], d.illuminDesc[0], d.illuminDesc[1]})
            out.push_back(f->text().toStdString());
        out.push_back(std::to_string(d.spaceSel->ListIndex()) + " " + std::to_string(d.illuminSel->ListIndex()));
        return out;
    }
};

TEST_F(CustomIlluminantWaysOut, EveryWayButOkIsCancelAndTheWatchHearsOfIt) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        top().setTimerToolsMode(2);
        int told = 0;
        const Messages::DialogWatch watch([&] { ++told; });
        std::vector<std::string> before, after;
        std::size_t stepsBefore = 0, stepsAfter = 0;
        int heard = -1, dialogsUp = 0, result = -1;
        bool pausedUnder = false, pausedAfter = false, seenIlluminant = false;
        const bool seenSpace = TestSupport::answerModal<SpaceDefine>(
            [&] { app()._RGBcustomRGB_Action(); },
            [&](SpaceDefine& d) {
                before = white(d);
                stepsBefore = WindowHistory::of(&d).undoCount();
                const int toldBefore = told;
                seenIlluminant = TestSupport::answerModal<CustomIlluminant>(
                    [&] { result = CustomIlluminant::showModal(d); },  // what "More..." runs
                    [&](CustomIlluminant& c) {
                        dialogsUp = Messages::openDialogs();
                        pausedUnder = !pollRuns();
                        c.illuminSel->setListIndex(CustomIlluminant::kBlackbodyRow);  // a white to give back
                        const QPointer<CustomIlluminant> up = &c;
                        way.leave(c);
                        EXPECT_FALSE(up && up->isVisible()) << "the way left the dialog up";
                        if (up && up->isVisible()) up->reject();  // never hangs the test
                    });
                AppTestSupport::processEvents();
                heard = told - toldBefore;
                after = white(d);
                stepsAfter = WindowHistory::of(&d).undoCount();
                pausedAfter = !pollRuns();
                d.Cancel_Action();
            });
        AppTestSupport::processEvents();
        ASSERT_TRUE(seenSpace);
        ASSERT_TRUE(seenIlluminant);
        EXPECT_EQ(dialogsUp, 2) << "the space dialog and the illuminant dialog, both through the runner";
        EXPECT_EQ(heard, 2) << "the watch heard it come and go";
        EXPECT_TRUE(pausedUnder);
        EXPECT_TRUE(pausedAfter) << "the space dialog is still up";
        EXPECT_TRUE(pollRuns()) << "back once the space dialog closed";
        EXPECT_EQ(result, way.ok ? QDialog::Accepted : QDialog::Rejected);
        if (way.ok) {
            EXPECT_EQ(after[4].rfind("Black body, ", 0), 0u) << after[4];
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(stepsAfter, stepsBefore);
        }
    }
}

}  // namespace
