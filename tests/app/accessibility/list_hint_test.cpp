// A list's hint (its description: CRI's "You can drag-and-drop files on
// this table to open them!") read as Orca reads it when the keys come to
// the list: Orca takes the list's first selected child (support/
// bus_reader.h's Selection) for the focus and speaks that cell's
// description on Tab and at where-am-I, the list's own only where no row
// is selected (it then stays on the list).
// Mended fault: with a row selected the hint was never heard, the cell
// describing nothing. The cell the keys came to says the list's hint
// while it is the current one; a cell moved to by the arrows says none
// (each row's hint again would drown the rows), as the cell reached by the
// arrows where no row was selected says none.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "app/widgets/kit_support.h"
#include "app/widgets/list_box.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"

namespace {

const QString kHint = QStringLiteral("You can drag-and-drop files on this table to open them!");

struct Hinted : KitTest::Form {
    QLineEdit* before = nullptr;
    ListBox* list = nullptr;
    Hinted() {
        window = std::make_unique<QDialog>();
        before = add(new QLineEdit, {10, 10, 100, 22});
        list = add(new ListBox(2), {10, 40, 300, 200});
        list->setHasHeading(true);
        list->setHeading(0, QStringLiteral("#"));
        list->setHeading(1, QStringLiteral("Name"));
        for (int r = 0; r < 12; ++r) list->AddRow({QString::number(r + 1), QStringLiteral("Lamp%1").arg(r + 1)});
        list->setToolTip(kHint);
        window->show();
    }
    // What Orca speaks as the description where the focus lands on the list.
    QString heard() const {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
        if (!selected || selected->empty()) return face->text(QAccessible::Description);
        return selected->front()->text(QAccessible::Description);
    }
};

TEST(ListHint, TheHintIsHeardWhereTheKeysComeToTheListWhateverIsSelected) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Hinted f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    // Nothing selected: the list's own.
    ASSERT_TRUE(TestSupport::giveKeys(*f.before));
    ASSERT_TRUE(TestSupport::pressIn(*f.before, Qt::Key_Tab));
    ASSERT_TRUE(TestSupport::waitForFocus(*f.list));
    EXPECT_EQ(f.heard(), kHint);

    // The last row selected and current, the keys elsewhere, then Tab in:
    // on Tab and again at where-am-I.
    f.list->setCurrentCell(11, 0);
    f.list->selectRow(11);
    ASSERT_TRUE(TestSupport::pressIn(*f.list, Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_TRUE(TestSupport::waitForFocus(*f.before));
    EXPECT_EQ(f.heard(), "") << "the list's hint where the list has not the keys";
    ASSERT_TRUE(TestSupport::pressIn(*f.before, Qt::Key_Tab));
    ASSERT_TRUE(TestSupport::waitForFocus(*f.list));
    ASSERT_EQ(f.list->currentRow(), 11);
    EXPECT_EQ(f.heard(), kHint) << "on Tab";
    EXPECT_EQ(f.heard(), kHint) << "at where-am-I";

    // Up moves the row: its cell says none; Tab out and in again: the hint.
    ASSERT_TRUE(TestSupport::pressIn(*f.list, Qt::Key_Up));
    ASSERT_EQ(f.list->currentRow(), 10);
    EXPECT_EQ(f.heard(), "");
    QAccessibleInterface* left = QAccessible::queryAccessibleInterface(f.list)->tableInterface()->cellAt(11, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text(QAccessible::Description), "") << "the cell the keys came to, left";
    ASSERT_TRUE(TestSupport::pressIn(*f.list, Qt::Key_Down));
    ASSERT_EQ(f.list->currentRow(), 11);
    EXPECT_EQ(f.heard(), "") << "the cell the keys came to, come back to by the arrows";
    ASSERT_TRUE(TestSupport::pressIn(*f.list, Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_TRUE(TestSupport::pressIn(*f.before, Qt::Key_Tab));
    ASSERT_TRUE(TestSupport::waitForFocus(*f.list));
    EXPECT_EQ(f.heard(), kHint);
}

}  // namespace
