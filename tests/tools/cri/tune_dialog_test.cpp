// The tune period dialog: the opening period from the preference (unset,
// stored, out of bounds), the arrows' steps and bounds with their beeps, the
// period text, Tune and Cancel, Return and Escape.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/tune_period_dialog.h"
#include "app/tune_timer.h"
#include "cri_fixture.h"

namespace {

struct Dialog {
    explicit Dialog(double stored, int periodMs = 1500) : timer(nullptr, periodMs), preference(stored) {
        TunePeriodDialog::Setup s;
        s.title = "CRI Tune Mode Set";
        s.instruction = "Set the time interval between each measurement.";
        dialog = std::make_unique<TunePeriodDialog>(timer, preference, s);
    }
    QString text() const { return dialog->TunePeriodLabel->text(); }
    TuneTimer timer;
    double preference;
    std::unique_ptr<TunePeriodDialog> dialog;
};

class TuneDialog : public ::testing::Test {
protected:
    void SetUp() override { AppTestSupport::beeps() = 0; }
};

TEST_F(TuneDialog, OpeningTakesTheStoredPeriodWithinItsBounds) {
    struct Case {
        double stored;
        int periodMs;
        double preferenceAfter;
        const char* text;
    };
    for (const Case& c : {Case{0, 1500, 1.5, "1.5 seconds"}, Case{3, 3000, 3, "3.0 seconds"},
                          Case{1.25, 1250, 1.25, "1.3 seconds"}, Case{30, 10000, 10, "10.0 seconds"},
                          Case{-2, 1000, 1, "1.0 second"}}) {
        SCOPED_TRACE(c.stored);
        Dialog d(c.stored);
        EXPECT_EQ(d.timer.Period(), c.periodMs);
        EXPECT_EQ(d.preference, c.preferenceAfter);
        EXPECT_EQ(d.text(), c.text);
        EXPECT_EQ(d.dialog->windowTitle(), "CRI Tune Mode Set");
    }
}

TEST_F(TuneDialog, ArrowsStepAndStopAtTheBoundsWithABeep) {
    Dialog d(9.5);
    d.dialog->UpDownArrows1_Up();
    EXPECT_EQ(d.timer.Period(), 10000);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    d.dialog->UpDownArrows1_Up();
    EXPECT_EQ(d.timer.Period(), 10000);
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    EXPECT_EQ(d.text(), "10.0 seconds");

    Dialog low(1.5);
    low.dialog->UpDownArrows1_Down();
    EXPECT_EQ(low.text(), "1.0 second");
    EXPECT_EQ(low.preference, 1.0);
    low.dialog->UpDownArrows1_Down();
    EXPECT_EQ(low.timer.Period(), 1000);
    EXPECT_EQ(AppTestSupport::beeps(), 2);

    Dialog odd(1.25);
    odd.dialog->UpDownArrows1_Down();
    EXPECT_EQ(odd.timer.Period(), 1000);
    EXPECT_EQ(AppTestSupport::beeps(), 3);
}

// Tune accepts the dialog, Return presses it; Cancel and Escape reject it
// (what each does to the tool is the tool's); the period stays either way.
TEST_F(TuneDialog, TuneAndCancelKeepTheChosenPeriod) {
    Dialog d(2);
    d.dialog->show();
    d.dialog->UpDownArrows1_Up();
    d.dialog->Cancel->click();
    EXPECT_EQ(d.dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(d.dialog->isVisible());
    EXPECT_EQ(d.preference, 2.5);
    EXPECT_EQ(d.timer.Period(), 2500);
    EXPECT_EQ(d.timer.Mode(), 0);

    Dialog t(2);
    EXPECT_TRUE(t.dialog->Tune->isDefault());
    t.dialog->show();
    QTest::keyClick(t.dialog.get(), Qt::Key_Return);
    EXPECT_EQ(t.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(t.dialog->isVisible());

    Dialog e(2);
    e.dialog->show();
    e.dialog->setResult(QDialog::Accepted);
    QTest::keyClick(e.dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(e.dialog->result(), QDialog::Rejected) << "Escape acts as Cancel";
    EXPECT_FALSE(e.dialog->isVisible());
}

}  // namespace
