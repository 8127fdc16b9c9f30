// The Edit menu's commands in every box of every tool window, through the
// real menu: they act at the person's caret or selection as their keys do,
// though the menu takes the focus from the box and gives it back (the boxes
// that select all when the person enters them selected all then, so that
// Clear at a caret emptied the box and Paste replaced the whole text).
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "app_fixture.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"
#include "support/fresh_process.h"
#include "tool_window_boxes.h"
#include "tools/rgb/window1.h"

using namespace AppTestSupport;

namespace {

class EditMenuBoxes : public AppTest {
protected:
    // The caret after the first character, or the first character selected, by keys.
    static void caretAfterFirst(TextField& box, bool select) {
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Right, select ? Qt::ShiftModifier : Qt::NoModifier);
    }
};

TEST_F(EditMenuBoxes, EveryBoxsEditCommandsActAsItsKeys) {
    int boxes = 0;
    for (const ToolWindowState& each : toolWindowStates()) {
        ToolWindow& w = shownInState(each);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        processEvents();
        for (TextField* box : shownBoxes(w, false)) {
            if (box->text().size() < 2) box->setText(QStringLiteral("12"));
            const QString start = box->text();
            if (start.size() < 2) continue;  // a box that keeps no two characters
            ++boxes;
            SCOPED_TRACE(ToolTable::rows()[each.row].token + " " + box->objectName().toStdString() + " \"" +
                         start.toStdString() + "\"");
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            if (QApplication::focusWidget() != box) box->setFocus(Qt::TabFocusReason);  // a box the click does not reach
            ASSERT_EQ(QApplication::focusWidget(), box);

            QApplication::clipboard()->clear();
            caretAfterFirst(*box, true);
            TestSupport::chooseFromEditMenu(w, "EditCopy");
            EXPECT_EQ(QApplication::clipboard()->text(), start.left(1)) << "Edit > Copy of the selection";
            if (box->isReadOnly()) continue;

            struct Command {
                const char* item;
                bool select;
                std::function<void()> keys;
            };
            const Command commands[] = {
                {"EditClear", false, [box] { QTest::keyClick(box, Qt::Key_Delete); }},
                {"EditClear", true, [box] { QTest::keyClick(box, Qt::Key_Delete); }},
                {"EditPaste", false, [box] { TestSupport::ctrlKey(box, Qt::Key_V); }},
                {"EditCut", true, [box] { TestSupport::ctrlKey(box, Qt::Key_X); }},
            };
            for (const Command& c : commands) {
                SCOPED_TRACE(std::string(c.item) + (c.select ? " of a selection" : " at a caret"));
                QApplication::clipboard()->setText(QStringLiteral("5"));
                box->setText(start);
                caretAfterFirst(*box, c.select);
                c.keys();
                const QString byKeys = box->text(), clipByKeys = QApplication::clipboard()->text();
                QApplication::clipboard()->setText(QStringLiteral("5"));
                box->setText(start);
                caretAfterFirst(*box, c.select);
                TestSupport::chooseFromEditMenu(w, c.item);
                EXPECT_EQ(box->text(), byKeys);
                EXPECT_EQ(QApplication::clipboard()->text(), clipByKeys);
                EXPECT_EQ(QApplication::focusWidget(), box) << "the focus is back in the box";
            }
            box->setText(start);
        }
        closeAllWindows();
    }
    EXPECT_GE(boxes, 25) << "the windows' boxes were found";
}

// Mended fault: the first Edit menu of a session opened by Alt+E dropped the
// box's selection (Qt's menu bar takes the keys from the box then, and the
// line edit deselects for that), so R "12" all selected and Paste of "7"
// gave "127", and Clear removed nothing; from the second menu on it acted
// on the selection. Each command runs in a session of its own, where its
// menu is the first, and acts as its key does, the first time as the next.
TEST_F(EditMenuBoxes, TheFirstEditMenuByAltEActsOnTheSelection) {
    struct Command {
        const char* item;
        std::function<void(TextField&)> keys;
    };
    const Command commands[] = {
        {"EditPaste", [](TextField& box) { TestSupport::ctrlKey(&box, Qt::Key_V); }},
        {"EditClear", [](TextField& box) { QTest::keyClick(&box, Qt::Key_Delete); }},
        {"EditCut", [](TextField& box) { TestSupport::ctrlKey(&box, Qt::Key_X); }},
        {"EditCopy", [](TextField& box) { TestSupport::ctrlKey(&box, Qt::Key_C); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.item);
        const auto session = [&]() -> std::string {
            auto& w = static_cast<Window1&>(ToolTable::window(ToolTable::RGB));
            w.show();
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w)) return "the window is active";
            TextField& r = *w.RGBboxSp1[0];
            QTest::mouseClick(&r, Qt::LeftButton, {}, r.rect().center());
            if (QApplication::focusWidget() != &r) return "the click gives R the keys";
            // R "12" all selected, the clipboard "7": by the command's key, then twice by the menu.
            const auto start = [&r] {
                TestSupport::ctrlKey(&r, Qt::Key_A);
                QTest::keyClicks(&r, "12");
                TestSupport::ctrlKey(&r, Qt::Key_A);
                QApplication::clipboard()->setText(QStringLiteral("7"));
            };
            start();
            c.keys(r);
            const QString byKeys = r.text(), clipByKeys = QApplication::clipboard()->text();
            for (const char* time : {"the first time", "the second time"}) {
                start();
                TestSupport::chooseFromEditMenuByKeys(r, c.item);
                if (r.text() != byKeys || QApplication::clipboard()->text() != clipByKeys)
                    return std::string(time) + ": R \"" + r.text().toStdString() + "\", the clipboard \"" +
                           QApplication::clipboard()->text().toStdString() + "\"; by the key: \"" +
                           byKeys.toStdString() + "\", \"" + clipByKeys.toStdString() + "\"";
            }
            if (std::string(c.item) == "EditPaste") {
                QTest::keyClick(&r, Qt::Key_Return);
                if (w.RGBboxSp1[0]->text() != "7") return "the pasted R is kept";
            }
            return {};
        };
        EXPECT_IN_FRESH_PROCESS(session);
    }
}

}  // namespace
