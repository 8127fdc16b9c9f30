// Mended fault: a real dialog that no test answered (a key meant for a
// question box went to the window below it, whose control opened a file
// dialog) held the run until it was stopped, naming nothing. The run's one
// watch fails the test at once, naming the dialog, when it is not one the
// test said it answers, and after a quiet while when nothing answers it;
// it closes the dialog so that the run goes on. Dialogs answered as the
// test said are left to it.
#include <gtest/gtest-spi.h>

#include <QMessageBox>
#include <QPushButton>

#include "app_fixture.h"
#include "support/dialog_keys.h"
#include "support/dialog_watch.h"

using namespace AppTestSupport;
using TestSupport::DialogWatch;

namespace {

bool isMessageBox(const QWidget& w) { return qobject_cast<const QMessageBox*>(&w) != nullptr; }

class DialogWatchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Messages::setHandler({});  // the real dialogs
    }
    void TearDown() override {
        DialogWatch::quietLimitMs() = quiet_;
        AppTest::TearDown();
    }
    const int quiet_ = DialogWatch::quietLimitMs();
};

TEST_F(DialogWatchTest, ADialogTheTestDoesNotAnswerFailsAtOnceByName) {
    const DialogWatch::Expect questions(isMessageBox);
    const int closed = DialogWatch::closed();
    std::string path = "unchanged";
    EXPECT_NONFATAL_FAILURE(path = Messages::openFile("Load lamps", dir.path().string(), "Text (*.txt)"),
                            "a dialog that the test does not answer came up, closed: file dialog 'Load lamps'");
    EXPECT_EQ(path, "") << "closed as its Cancel closes it";
    EXPECT_EQ(DialogWatch::closed(), closed + 1);
}

TEST_F(DialogWatchTest, ADialogNothingAnswersFailsByNameAfterAQuietWhile) {
    DialogWatch::quietLimitMs() = 300;
    EXPECT_NONFATAL_FAILURE(
        Messages::show("Nobody reads this.", "Unread"),
        "a dialog stayed up unanswered for 300 ms, closed: message box 'Unread': \"Nobody reads this.\"");
}

TEST_F(DialogWatchTest, TheDialogsATestAnswersAreLeftToIt) {
    const int closed = DialogWatch::closed();
    int answer = -1;
    const bool seen = TestSupport::answerModal<QMessageBox>(
        [&] { answer = Messages::ask("Go on?", {}, {"Yes", "No"}, 0, 1); },
        [](QMessageBox& box) { TestSupport::pressInDialog(box, Qt::Key_Escape); },
        [](const QMessageBox& box) { return box.text() == QLatin1String("Go on?"); });
    EXPECT_TRUE(seen);
    EXPECT_EQ(answer, 1) << "Escape gave No";
    EXPECT_EQ(DialogWatch::closed(), closed);
}

}  // namespace
