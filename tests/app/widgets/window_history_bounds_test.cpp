// The window history's bounds, through real key and mouse events: a change
// of the window outside every step (of a control or of what the window
// computed) starts the history anew, a dialog opened from a step ends it,
// the history keeps its latest thousand steps and none once the window is
// closed, a key typed in a list's cell keeps that cell, not the list, and a
// key typed in a text keeps what it changed, not the text.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTimer>

#include "app/widgets/bevel_button.h"
#include "app/widgets/list_box.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"

namespace {

using TestSupport::ctrlKey;

// A box, a slider, and a button whose step computes a value the window
// holds in a member (kept through the window's state hook) and, when asked,
// opens a dialog in the middle of its step.
struct Form : QWidget {
    TextField box{this};
    ScrollBar slider{Qt::Horizontal, this};
    BevelButton go{this};
    int applied = 0;
    bool withDialog = false, acceptDialog = true;
    bool putBackOnCancel = false;  // a cancelled dialog leaves the window as the step found it
    Form() {
        resize(300, 200);
        box.setGeometry(10, 10, 100, 24);
        slider.setGeometry(10, 50, 200, 20);
        go.setGeometry(10, 90, 60, 24);
        slider.setRange(0, 5000);
        slider.setLineStep(1);
        box.setText("1");
        QObject::connect(&go, &BevelButton::Action, this, [this] {
            box.setText(QString::number(box.text().toInt() + 1));
            if (!withDialog) return;
            QDialog d(this);
            QTimer::singleShot(0, &d, [&] { acceptDialog ? d.accept() : d.reject(); });
            if (d.exec() == QDialog::Accepted) applied = 50;  // the dialog's OK changes the window
            else if (putBackOnCancel) box.setText(QString::number(box.text().toInt() - 1));
        });
        WindowHistory::of(this).setWindowState([this] { return QVariant(applied); },
                                              [this](const QVariant& v) { applied = v.toInt(); });
        WindowHistory::installKeys();  // the undo keys from a slider or a list
        show();
        activateWindow();
    }
};

TEST(WindowHistoryBounds, AChangeOutsideEveryStepStartsTheHistoryAnew) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(&f.go, Qt::LeftButton);
    ASSERT_EQ(f.box.text(), "2");
    f.applied = 99;  // the window's own state, changed by another road (a load)
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "2");
    EXPECT_EQ(f.applied, 99);
    EXPECT_FALSE(WindowHistory::of(&f).canUndo());
}

TEST(WindowHistoryBounds, ADialogOpenedFromAStepEndsItAndItsOkStartsTheHistoryAnew) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Form f;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.withDialog = true;
        f.acceptDialog = ok;
        QTest::mouseClick(&f.go, Qt::LeftButton);
        ASSERT_EQ(f.box.text(), "2");
        ASSERT_EQ(f.applied, ok ? 50 : 0);
        ctrlKey(&f.box, Qt::Key_Z);
        // After an OK nothing is undone; after Cancel the step before the dialog is.
        EXPECT_EQ(f.box.text(), ok ? "2" : "1");
        EXPECT_EQ(f.applied, ok ? 50 : 0);
    }
}

// A pop-up's "Define..." row that opens a dialog and is put back when the
// dialog is cancelled, or whose OK changes nothing: the window is as the
// step found it, so the history is as it was and the step before is undone.
TEST(WindowHistoryBounds, ADialogThatLeavesTheWindowAsTheStepFoundItKeepsTheHistory) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TestSupport::wheelNotch(f.slider, -120);
    const int moved = f.slider.Value();
    ASSERT_GT(moved, 0);
    f.withDialog = true;
    f.acceptDialog = false;
    f.putBackOnCancel = true;
    QTest::mouseClick(&f.go, Qt::LeftButton);
    ASSERT_EQ(f.box.text(), "1");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.slider.Value(), 0) << "the step before the dialog's";
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};
    TestSupport::press(f.box, redo);
    EXPECT_EQ(f.slider.Value(), moved);
    EXPECT_EQ(f.box.text(), "1");
}

TEST(WindowHistoryBounds, KeepsItsLatestThousandStepsAndNoneOnceTheWindowIsClosed) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QPoint arrow(f.slider.width() - 4, f.slider.height() / 2);
    for (int i = 0; i < 1200; ++i) QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_EQ(f.slider.Value(), 1200);
    WindowHistory& h = WindowHistory::of(&f);
    EXPECT_EQ(h.undoCount(), WindowHistory::kMaxSteps);
    // Each step keeps the slider's value, not the window.
    EXPECT_LT(h.keptBytes(), WindowHistory::kMaxSteps * 1024);
    for (int i = 0; i < 1001; ++i) ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.slider.Value(), 200) << "the oldest 200 steps were dropped";
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_TRUE(h.canUndo());
    f.close();
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.keptBytes(), 0u);
}

// A step of a text, the field's or the area's, keeps what its edit changed,
// not the text before and after: the steps of a key typed in each hold the
// same bytes beside a text of 100 characters as beside one of 30,000, and
// undo and redo put each text back.
TEST(WindowHistoryBounds, AStepOfATextKeepsWhatTheEditChangedWhateverItsLength) {
    std::vector<std::size_t> bytes;
    for (const int length : {100, 30000}) {
        SCOPED_TRACE(length);
        QWidget form;
        form.resize(400, 200);
        TextField box(&form);
        TextArea area(&form);
        box.setGeometry(10, 10, 300, 24);
        area.setGeometry(10, 50, 300, 100);
        WindowHistory::installKeys();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const QString text(length, QLatin1Char('n'));
        box.setText(text);
        area.setText(text);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, "x");
        area.setFocus();
        area.setCursorPosition(length / 2);
        QTest::keyClicks(&area, "y");
        ASSERT_EQ(box.Text(), text + "x");
        ASSERT_EQ(area.Text(), text.left(length / 2) + "y" + text.mid(length / 2));
        WindowHistory& h = WindowHistory::of(&form);
        bytes.push_back(h.keptBytes());
        ctrlKey(&area, Qt::Key_Z);
        EXPECT_EQ(area.Text(), text);
        ctrlKey(&area, Qt::Key_Z);
        EXPECT_EQ(box.Text(), text);
        h.redo();
        h.redo();
        EXPECT_EQ(box.Text(), text + "x");
        EXPECT_EQ(area.Text(), text.left(length / 2) + "y" + text.mid(length / 2));
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_LT(bytes[1], 4096u);
}

// A list of `rows` rows whose second column is editable.
struct ListForm : QWidget {
    ListBox list{2, this};
    explicit ListForm(int rows) {
        resize(300, 300);
        list.setGeometry(0, 0, 300, 300);
        list.setColumnType(1, ListBox::TypeEditable);
        for (int r = 0; r < rows; ++r) list.AddRow({QString::number(r + 1), QStringLiteral("Lamp-%1").arg(r + 1)});
        WindowHistory::installKeys();
        show();
        activateWindow();
    }
};

TEST(WindowHistoryBounds, AKeyInAListsCellKeepsTheCellNotTheList) {
    std::vector<std::size_t> bytes;
    for (const int rows : {12, 100000}) {
        SCOPED_TRACE(rows);
        ListForm f(rows);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.list.EditCell(3, 1);
        TextField* e = f.list.activeEditor();
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, "x");
        ASSERT_EQ(f.list.Cell(3, 1), "Lamp-4x");
        bytes.push_back(WindowHistory::of(&f).keptBytes());
        f.list.EndEditCell();
        f.list.setFocus();
        ctrlKey(&f.list, Qt::Key_Z);
        EXPECT_EQ(f.list.Cell(3, 1), "Lamp-4") << "the undo puts the cell back with its editor closed";
        f.list.setCell(5, 1, "Other");  // the program's change outside every step
        ctrlKey(&f.list, Qt::Key_Z);
        EXPECT_EQ(f.list.Cell(3, 1), "Lamp-4");
        TestSupport::press(f.list, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
        EXPECT_EQ(f.list.Cell(3, 1), "Lamp-4") << "nothing to redo after the program's change";
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_LT(bytes[1], 2048u);
}

// A key typed in a long cell name (a lamp's) keeps what it changed, in the
// cell's editor and in the list alike: the same bytes beside a name of 100
// and of 10,000 characters, and the undo puts the name back.
TEST(WindowHistoryBounds, AKeyInALongCellNameKeepsWhatItChanged) {
    std::vector<std::size_t> bytes;
    for (const int length : {100, 10000}) {
        SCOPED_TRACE(length);
        ListForm f(3);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const QString name(length, QLatin1Char('n'));
        f.list.setCell(1, 1, name);
        f.list.EditCell(1, 1);
        TextField* e = f.list.activeEditor();
        ASSERT_NE(e, nullptr);
        e->setCursorPosition(50);
        QTest::keyClicks(e, "x");
        ASSERT_EQ(f.list.Cell(1, 1), name.left(50) + "x" + name.mid(50));
        bytes.push_back(WindowHistory::of(&f).keptBytes());
        QTest::keyClick(e, Qt::Key_Return);
        ctrlKey(&f.list, Qt::Key_Z);
        EXPECT_EQ(f.list.Cell(1, 1), name);
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_LT(bytes[1], 2048u);
}

// The list's rows written again as they stood, by a timer as a window's
// refresh writes them, are no change: the undo that follows still takes back
// the person's step. Rows written otherwise start the history anew.
TEST(WindowHistoryBounds, RowsWrittenAgainAsTheyStoodAreNoChange) {
    ListForm f(3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto refresh = [&f](const QString& lastName) {
        bool written = false;
        QTimer::singleShot(0, &f, [&] {
            QStringList names;
            for (int r = 0; r < f.list.ListCount(); ++r) names << f.list.Cell(r, 1);
            names.last() = lastName;
            f.list.DeleteAllRows();
            for (int r = 0; r < names.size(); ++r) f.list.AddRow({QString::number(r + 1), names[r]});
            written = true;
        });
        return QTest::qWaitFor([&] { return written; });
    };
    f.list.EditCell(1, 1);
    TextField* e = f.list.activeEditor();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClicks(e, "x");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_EQ(f.list.Cell(1, 1), "Lamp-2x");
    ASSERT_TRUE(refresh("Lamp-3"));
    f.list.setFocus();
    ctrlKey(&f.list, Qt::Key_Z);
    EXPECT_EQ(f.list.Cell(1, 1), "Lamp-2") << "the same rows: the person's step is undone";
    TestSupport::press(f.list, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    ASSERT_EQ(f.list.Cell(1, 1), "Lamp-2x");
    ASSERT_TRUE(refresh("Other"));
    ctrlKey(&f.list, Qt::Key_Z);
    EXPECT_EQ(f.list.Cell(1, 1), "Lamp-2x") << "other rows: the history starts anew";
    EXPECT_FALSE(WindowHistory::of(&f).canUndo());
}

}  // namespace
