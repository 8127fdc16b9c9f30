// A key that a number box refuses, typed over a selection, changes nothing
// in any number box of any tool window: the text, the selection and the
// caret stay (a refused "q" over G "67" of RGB vs RGB deleted the selection,
// and Tab then entered 0).
#include <QApplication>
#include <QTest>

#include "app_fixture.h"
#include "tool_window_boxes.h"

using namespace AppTestSupport;

namespace {

class RefusedKeyBoxes : public AppTest {};

TEST_F(RefusedKeyBoxes, ARefusedKeyOverASelectionChangesNothingInEveryNumberBox) {
    struct Selection {
        const char* name;
        bool whole;  // all of the text, else its first character
    };
    const Selection selections[] = {{"all selected", true}, {"the first character selected", false}};
    int boxes = 0;
    for (const ToolWindowState& each : toolWindowStates()) {
        ToolWindow& w = shownInState(each);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        processEvents();
        for (TextField* box : shownBoxes(w, true)) {
            if (!box->numberKind()) continue;  // a name or text box
            box->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != box) continue;  // a box the person cannot reach now
            if (box->text().size() < 2) box->setText(QStringLiteral("12"));
            const QString value = box->text();
            ++boxes;
            for (const Selection& s : selections) {
                box->setText(value);
                SCOPED_TRACE(ToolTable::rows()[each.row].token + " " + box->objectName().toStdString() + " \"" +
                             box->text().toStdString() + "\", " + s.name);
                QTest::keyClick(box, Qt::Key_Home);
                QTest::keyClick(box, s.whole ? Qt::Key_End : Qt::Key_Right, Qt::ShiftModifier);
                const QString text = box->text();
                const int start = box->selectionStart(), length = int(box->selectedText().size()),
                          caret = box->cursorPosition();
                ASSERT_GT(length, 0);
                for (const char* key : {"q", "#"}) {
                    QTest::keyClicks(box, QString::fromLatin1(key));
                    EXPECT_EQ(box->text(), text) << key;
                    EXPECT_EQ(box->selectionStart(), start) << key;
                    EXPECT_EQ(box->selectedText().size(), length) << key;
                    EXPECT_EQ(box->cursorPosition(), caret) << key;
                }
            }
        }
        closeAllWindows();
    }
    EXPECT_GE(boxes, 20) << "the windows' number boxes were found";
}

}  // namespace
