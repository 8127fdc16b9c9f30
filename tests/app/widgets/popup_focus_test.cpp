// The keys after a person's choice in a pop-up, whatever the choice's
// handler does to the window: they stay on the pop-up, so that Ctrl+Z from
// it undoes the choice; when the handler disabled or hid the pop-up they go
// to the next control, as Tab would take them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/check_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "support/control_clicks.h"
#include "support/popup_choice.h"

namespace {

using TestSupport::chooseByKeys;
using TestSupport::windowKey;

// A box before the pop-up, a box and a check box after it, in tab order; the
// pop-up's handler is the case's.
struct Form : QWidget {
    TextField before{this};
    PopupMenu popup{this};
    std::unique_ptr<TextField> after = std::make_unique<TextField>(this);
    CheckBox check{this};
    std::function<void(Form&)> handler;
    Form() {
        resize(300, 200);
        before.setGeometry(10, 10, 100, 24);
        popup.setGeometry(10, 50, 100, 24);
        after->setGeometry(10, 90, 100, 24);
        check.setGeometry(10, 130, 100, 24);
        for (const char* row : {"10", "20", "30"}) popup.AddRow(row);
        popup.setListIndex(0);
        QObject::connect(&popup, &PopupMenu::Change, this, [this] {
            if (handler) handler(*this);
        });
        WindowHistory::of(this).setRaiseOnRestore(true);  // an undo runs the handler again
        show();
        activateWindow();
    }
};

void dropKeys(Form& f) {
    if (QWidget* w = f.focusWidget()) w->clearFocus();
}

struct HandlerCase {
    const char* name;
    std::function<void(Form&)> handler;
    // Where the keys are after the choice: the pop-up, else the box after it.
    bool onPopup;
};

const std::vector<HandlerCase>& handlerCases() {
    static const std::vector<HandlerCase> cases = {
        {"takes the keys off whatever has them", [](Form& f) { dropKeys(f); }, true},
        {"disables the box after it", [](Form& f) { f.after->setEnabled(f.popup.ListIndex() == 0); }, true},
        {"disables and enables itself", [](Form& f) {
             f.popup.setEnabled(false);
             f.popup.setEnabled(true);
         }, true},
        {"hides and shows itself", [](Form& f) {
             f.popup.hide();
             f.popup.show();
         }, true},
        {"builds the box after it anew", [](Form& f) {
             f.after = std::make_unique<TextField>(&f);
             f.after->setGeometry(10, 90, 100, 24);
             f.after->show();
             f.after->stackUnder(&f.check);
         }, true},
        {"takes the keys off and disables itself", [](Form& f) {
             dropKeys(f);
             f.popup.setEnabled(f.popup.ListIndex() == 0);
         }, false},
        {"disables itself", [](Form& f) { f.popup.setEnabled(f.popup.ListIndex() == 0); }, false},
        {"hides itself", [](Form& f) { f.popup.setVisible(f.popup.ListIndex() == 0); }, false},
    };
    return cases;
}

// The choice made by the keys (Alt+Down, Down, Return from the pop-up) or by
// the mouse (a click on the pop-up while the box before it has the keys, a
// click on the row in its list), then undone and made again by the keys.
// policy: the pop-up's focus policy (a click gives the keys or, as in the
// dialogs, only Tab does).
void checkChoices(bool byMouse, Qt::FocusPolicy policy = Qt::StrongFocus) {
    WindowHistory::installKeys();
    for (const HandlerCase& c : handlerCases()) {
        SCOPED_TRACE(c.name);
        Form f;
        f.popup.setFocusPolicy(policy);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.handler = c.handler;
        if (byMouse) {
            f.before.setFocus(Qt::MouseFocusReason);
            ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(&f.popup, 1));
        } else {
            f.popup.setFocus(Qt::TabFocusReason);
            ASSERT_NO_FATAL_FAILURE(chooseByKeys(&f.popup, 1));
        }
        QWidget* keys = QApplication::focusWidget();
        if (c.onPopup)
            EXPECT_EQ(keys, &f.popup);
        else
            EXPECT_TRUE(keys && keys == f.after.get()) << (keys ? keys->metaObject()->className() : "nowhere");
        windowKey(f, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.popup.ListIndex(), 0) << "Ctrl+Z undid the choice";
        EXPECT_TRUE(f.popup.isEnabled() && f.popup.isVisible());
        if (c.onPopup) {
            windowKey(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(f.popup.ListIndex(), 1) << "Ctrl+Shift+Z";
            EXPECT_EQ(QApplication::focusWidget(), &f.popup);
            // The person is still in the pop-up: the wheel chooses in it.
            TestSupport::wheelNotch(f.popup, -120);
            EXPECT_EQ(f.popup.ListIndex(), 2) << "a wheel notch";
        }
    }
}

TEST(PopupFocus, TheKeysStayAfterAChoiceWhateverItsHandlerDid) { checkChoices(false); }

TEST(PopupFocus, AChoiceByTheMouseLeavesTheKeysOnThePopupWhateverItsHandlerDid) {
    {
        SCOPED_TRACE("a click gives the pop-up the keys");
        checkChoices(true);
    }
    SCOPED_TRACE("only Tab gives the pop-up the keys");
    checkChoices(true, Qt::TabFocus);
}

}  // namespace
