// Mended fault: the "Clear all" question and the two Take-all questions had
// no answer for Escape, the close box or Alt+F4, so they could not be left
// but by a button. Each is now answered No by them, as by its No button, and
// keeps Yes as its default button. The real question boxes are left each way.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "iso_fixture.h"
#include "support/dialog_keys.h"
#include "support/window_close.h"
#include "tools/iso3664/iso3664_clearing.h"

namespace {

namespace GV = GlobalVariables;

struct Way {
    const char* name;
    std::function<void(QMessageBox&)> leave;
};

const Way kWays[] = {
    {"Escape", [](QMessageBox& b) { TestSupport::pressInDialog(b, Qt::Key_Escape); }},
    {"the close box or Alt+F4", [](QMessageBox& b) { TestSupport::closeByWindowManager(b); }},
};

// What the question box showed and whether the way closed it.
struct Asked {
    std::string text, defaultButton;
    bool closedByWay = false;
};

class IsoQuestionsWaysOut : public IsoTest::Fixture {
protected:
    // Runs `ask` with the real question box, left by `way` once it has the
    // keys. A box the way does not close is answered by its No, so that the
    // test goes on and reports it.
    Asked leaveQuestion(const Way& way, const std::function<void()>& ask) {
        Asked asked;
        Messages::setHandler({});
        const bool seen = TestSupport::answerModal<QMessageBox>(ask, [&](QMessageBox& box) {
            asked.text = box.text().toStdString();
            if (box.defaultButton()) asked.defaultButton = box.defaultButton()->text().toStdString();
            const QPointer<QMessageBox> open = &box;
            way.leave(box);
            asked.closedByWay = !open || !open->isVisible();
            if (!asked.closedByWay)
                for (QAbstractButton* b : open->buttons())
                    if (b->text() == QLatin1String("No")) b->click();
        });
        EXPECT_TRUE(seen) << "no question box came up";
        AppTestSupport::processEvents();
        return asked;
    }

    // The Take-all sequence of the booth started and taken up to its last
    // position by files, answered by the recorder.
    void takeAllToTheLastPosition(ISO3664& w, Messages::Recorder& rec) {
        rec.queue({0, {}});  // "Continue"
        w.ISO_TakeALL_Action(0);
        ASSERT_EQ(w.store.ISO_TFmode, 1);
        const std::string file = write("lamp.txt", IsoTest::illuminant("D50", 1800));
        for (int i = 0; i < 8; ++i) {
            rec.queue(Messages::Answer{0, file});
            w.ISO_loadData->click();
        }
        ASSERT_EQ(w.store.ISO_TFposition, 8);
    }
};

TEST_F(IsoQuestionsWaysOut, EscapeTheCloseBoxAndAltF4AnswerNo) {
    ISO3664& w = window();
    GV::PrefInstrument.clear();  // no instrument chosen: no set-up
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        {
            Messages::Recorder rec;
            takeAllToTheLastPosition(w, rec);
        }
        // The last reading asks whether to leave the mode; No stays on the last position.
        Asked a = leaveQuestion(way, [&] { w.putSpectrumIn(); });
        EXPECT_EQ(a.text, "You reached the last target. Do you want to leave the 'Take all' mode?");
        EXPECT_TRUE(a.closedByWay);
        EXPECT_EQ(a.defaultButton, "Yes");
        EXPECT_EQ(w.store.ISO_TFmode, 1);
        EXPECT_EQ(w.store.ISO_TFposition, 8);

        // "Stop all" asks whether to stop; No goes on with the sequence.
        a = leaveQuestion(way, [&] { w.ISO_TakeALL_Action(0); });
        EXPECT_EQ(a.text, "Are you sure you want to STOP the 'Take all' sequence?");
        EXPECT_TRUE(a.closedByWay);
        EXPECT_EQ(a.defaultButton, "Yes");
        EXPECT_EQ(w.store.ISO_TFmode, 1);
        EXPECT_EQ(w.ISO_TakeALL[0]->text(), "Stop all");
        {
            Messages::Recorder rec;
            rec.queue({0, {}});  // "Yes": the sequence ends
            w.ISO_TakeALL_Action(0);
            ASSERT_EQ(w.store.ISO_TFmode, 0);
        }

        // "Clear all" asks; No keeps every measured position.
        const int measured = ISO3664Model::measuredCount(w.store, w.readingContext());
        ASSERT_EQ(measured, 9);
        a = leaveQuestion(way, [&] { w.ISO_clearAll_Action(0); });
        EXPECT_EQ(a.text, "Are you sure you want to clear the measurements for ALL positions?");
        EXPECT_TRUE(a.closedByWay);
        EXPECT_EQ(a.defaultButton, "Yes");
        EXPECT_EQ(ISO3664Model::measuredCount(w.store, w.readingContext()), measured);
        {
            Messages::Recorder rec;
            rec.queue({0, {}});  // "Yes": cleared for the next way
            w.ISO_clearAll_Action(0);
        }
    }
}

}  // namespace
