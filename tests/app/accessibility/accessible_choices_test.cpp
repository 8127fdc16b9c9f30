// A pop-up's choice as a screen reader takes it: from the Selection of the
// pop-up, or of its list, over the accessibility bus (the framework offers
// none there), the item it names carrying the choice's text, selected and,
// while the list is closed, not showing and not focused; whoever chose it
// (the window, the keys, an undo with the pop-up's signals blocked) and
// whatever its tooltip. And a reader that reads everything at every key
// leaves the person's row in the open list where the person put it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDBusError>
#include <QTest>
#include <functional>
#include <string>

#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"
#include "support/popup_choice.h"

namespace {

using TestSupport::busSelection;
using TestSupport::windowKey;

QAccessibleInterface* faceOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// A box, then a pop-up of five illuminants; the keys go to the pop-up.
struct Form : QWidget {
    TextField box{this};
    PopupMenu popup{this};
    Form() {
        resize(300, 120);
        box.setGeometry(10, 10, 100, 24);
        popup.setGeometry(10, 50, 120, 24);
        for (const char* row : {"A", "D50", "D65", "D75", "E"}) popup.AddRow(QString::fromLatin1(row));
        popup.setListIndex(1);
        show();
        activateWindow();
    }
};

// What the reader hears as the pop-up's choice, held to what it shows; the
// reader's own requests to select are refused and change nothing.
void expectChoiceRead(PopupMenu& popup, const std::string& how) {
    QAccessibleInterface* face = faceOf(&popup);
    QAccessibleInterface* list = face->child(0);
    ASSERT_NE(list, nullptr) << how;
    ASSERT_TRUE(TestSupport::offersSelection(face)) << how << ": the pop-up offers a Selection";
    ASSERT_TRUE(TestSupport::offersSelection(list)) << how << ": its list offers a Selection";
    const auto chosen = busSelection(face);
    const auto marked = busSelection(list);
    ASSERT_TRUE(chosen && marked) << how;
    const std::size_t expected = popup.currentIndex() >= 0 ? 1 : 0;
    ASSERT_EQ(chosen->size(), expected) << how;
    ASSERT_EQ(marked->size(), expected) << how;
    for (int row = 0; row < list->childCount(); ++row) {
        QAccessibleInterface* item = list->child(row);
        ASSERT_NE(item, nullptr) << how;
        const QAccessible::State s = item->state();
        EXPECT_EQ(s.selected != 0, row == popup.currentIndex()) << how << ", row " << row;
        EXPECT_TRUE(s.invisible && !s.focused) << how << ", row " << row << ": the list is closed";
        EXPECT_EQ(TestSupport::busSelectionAsk(list, "IsChildSelected", row), row == popup.currentIndex()) << how;
    }
    if (expected) {
        QAccessibleInterface* item = (*chosen)[0];
        ASSERT_NE(item, nullptr) << how;
        EXPECT_EQ(item->text(QAccessible::Name), popup.currentText()) << how;
        EXPECT_EQ(QAccessible::uniqueId(item), QAccessible::uniqueId((*marked)[0])) << how << ": one item, read both ways";
        EXPECT_EQ(item->parent(), list) << how;
        EXPECT_EQ(list->parent(), face) << how << ": the list is the pop-up's child";
    }
    EXPECT_EQ(face->text(QAccessible::Value), popup.currentText()) << how;
    EXPECT_EQ(face->text(QAccessible::Description), popup.toolTip()) << how << ": never the choice";
    const int was = popup.currentIndex();
    // The list is closed: a reader's choice of its row is refused, as no
    // person reaches the row.
    const std::optional<QDBusMessage> choosing = TestSupport::busAnswer(TestSupport::busCall(
        list, AccessibilityBus::kSelectionInterface, "SelectChild", {popup.count() > 1 ? (was + 1) % popup.count() : 0}));
    ASSERT_TRUE(choosing) << how;
    EXPECT_EQ(choosing->errorName(), QDBusError::errorString(QDBusError::AccessDenied)) << how;
    const std::optional<QDBusMessage> cleared = TestSupport::busAnswer(
        TestSupport::busCall(face, AccessibilityBus::kSelectionInterface, "ClearSelection"));  // it takes no index
    ASSERT_TRUE(cleared && !cleared->arguments().isEmpty()) << how;
    EXPECT_EQ(cleared->arguments().first(), QVariant(false)) << how;
    EXPECT_EQ(popup.currentIndex(), was) << how << ": a reader's request chooses nothing";
}

TEST(AccessibleChoices, APopUpsChoiceIsItsSelectionWhoeverChoseItWhateverItsTooltip) {
    WindowHistory::installKeys();
    for (const bool tip : {false, true}) {
        Form f;
        if (tip) f.popup.setToolTip(QStringLiteral("D65 is the recommended reference illuminant"));
        const std::string with = tip ? "with a tooltip: " : "";
        ASSERT_TRUE(TestSupport::giveKeys(f.box));
        expectChoiceRead(f.popup, with + "as the window opens");
        f.popup.setListIndex(3);
        expectChoiceRead(f.popup, with + "chosen by the window");
        ASSERT_TRUE(TestSupport::giveKeys(f.popup));
        ASSERT_TRUE(TestSupport::pressIn(f.popup, Qt::Key_Up));
        ASSERT_EQ(f.popup.currentIndex(), 2);
        expectChoiceRead(f.popup, with + "by the keys");
        ASSERT_TRUE(TestSupport::pressIn(f.popup, Qt::Key_Z, Qt::ControlModifier));
        ASSERT_EQ(f.popup.currentIndex(), 3) << "the undo of the key";
        expectChoiceRead(f.popup, with + "by an undo, the pop-up's signals blocked");
        f.popup.DeleteAllRows();
        expectChoiceRead(f.popup, with + "emptied");
        for (const char* row : {"F2", "F7", "F11"}) f.popup.AddRow(QString::fromLatin1(row));
        expectChoiceRead(f.popup, with + "filled anew, nothing chosen");
        f.popup.setListIndex(2);
        expectChoiceRead(f.popup, with + "filled anew and chosen");
    }
}

// The reader reads everything of the pop-up, its list and its items after
// each key, as Orca does at each focus change (its braille line); the keys
// still choose: the open list's Selection is the person's row, focused and
// showing, and Return takes it; Escape leaves the choice as it was.
TEST(AccessibleChoices, AReaderReadingAtEveryKeyLeavesThePersonsRowInTheOpenList) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    for (const bool take : {true, false}) {
        Form f;
        ASSERT_TRUE(TestSupport::giveKeys(f.popup));
        QAccessibleInterface* face = faceOf(&f.popup);
        TestSupport::readAsAReaderReads(face);
        windowKey(f.popup, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = f.popup.view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && view->hasFocus(); }, 5000)) << "the list opened";
        for (int row = 2; row <= 3; ++row) {
            windowKey(f.popup, Qt::Key_Down);
            TestSupport::readAsAReaderReads(face);
            ASSERT_EQ(view->currentIndex().row(), row) << "the reader left the row the arrow moved to";
            const auto marked = busSelection(face->child(0));
            ASSERT_TRUE(marked && marked->size() == 1);
            QAccessibleInterface* item = (*marked)[0];
            EXPECT_EQ(item->text(QAccessible::Name), f.popup.itemText(row));
            EXPECT_TRUE(item->state().focused && !item->state().invisible) << "the row the person is on, shown";
            const auto chosen = busSelection(face);
            ASSERT_TRUE(chosen && chosen->size() == 1);
            EXPECT_EQ((*chosen)[0]->text(QAccessible::Name), QStringLiteral("D50")) << "the choice is not made yet";
        }
        windowKey(f.popup, take ? Qt::Key_Return : Qt::Key_Escape);
        ASSERT_TRUE(TestSupport::activeAgainAfterPopup(f.popup));
        EXPECT_EQ(f.popup.currentIndex(), take ? 3 : 1) << (take ? "Return takes the row arrowed to" : "Escape keeps the choice");
        expectChoiceRead(f.popup, take ? "after Return" : "after Escape");
    }
}

}  // namespace
