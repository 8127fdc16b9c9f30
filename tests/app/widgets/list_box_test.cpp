// The list box of the kit: rows and cells, rows removed at once with what
// moves along with them, the order of a press's events, check-box cells by
// the mouse and by Space, cell editing with its key, change and end events, and
// the cell colours and owner-painted backgrounds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/list_box.h"
#include "kit_support.h"
#include "support/focus_keys.h"
#include "support/menu_keys.h"
#include "support/qt_warnings.h"

namespace {

using KitTest::Host;

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.setGeometry(0, 0, 185, 120);
        list.setHeading(0, "x");
        list.setHeading(1, "#");
        list.setHeading(2, "Name");
        list.setColumnWidthPx(0, 20);
        list.setColumnWidthPx(1, 35);
        list.setColumnType(0, ListBox::TypeCheckbox);
        list.setColumnAlignment(1, Qt::AlignHCenter);
        for (int i = 1; i <= 3; ++i) list.AddRow({"", QString::number(i), QStringLiteral("Ambient-%1").arg(i)});
        list.show();
    }
    // A point inside a cell, in the list's coordinates.
    QPoint cellPoint(int row, int column) {
        const QRect r = list.visualItemRect(list.item(row, column));
        return list.viewport()->mapTo(&list, r.center());
    }
    void press(int row, int column, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(list.viewport(), button, mods, list.viewport()->mapFrom(&list, cellPoint(row, column)));
    }
    // MouseDown records each press: contextual or not, and its cell.
    void recordPresses(std::vector<std::string>& seen) {
        list.MouseDown = [this, &seen](int x, int y) {
            seen.push_back(std::string(list.contextualPress() ? "contextual " : "down ") +
                           std::to_string(list.RowFromXY(x, y)) + "," + std::to_string(list.ColumnFromXY(x, y)));
            return false;
        };
    }
    Host host;
    ListBox list{3, &host};
};

TEST_F(ListBoxTest, RowsCellsAndTheirPlaces) {
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.Cell(1, 2), "Ambient-2");
    list.setCell(1, 2, "Lamp");
    EXPECT_EQ(list.Cell(1, 2), "Lamp");
    EXPECT_EQ(list.rowHeight(0), 15);
    const QPoint p = cellPoint(2, 1);
    EXPECT_EQ(list.RowFromXY(p.x(), p.y()), 2);
    EXPECT_EQ(list.ColumnFromXY(p.x(), p.y()), 1);
    EXPECT_EQ(list.RowFromXY(p.x(), 110), -1) << "below the last row";
    EXPECT_EQ(list.RowFromXY(p.x(), 2), -1) << "on the heading";
    list.setCellType(2, 2, ListBox::TypeCheckbox);
    list.RemoveRow(0);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.Cell(0, 1), "2");
    EXPECT_EQ(list.cellType(1, 2), ListBox::TypeCheckbox) << "a cell's own type moves with its row";
    list.InsertRow(1, {"", "new", "Inserted"});
    list.AddRow({"", "last", "Appended"});
    EXPECT_EQ(list.cellType(2, 2), ListBox::TypeCheckbox) << "moved down by the insert, kept by the append";
    EXPECT_EQ(list.cellType(3, 2), ListBox::TypeNormal);
    list.selectRows(1, 3);
    EXPECT_EQ(list.SelCount(), 3);
    EXPECT_FALSE(list.Selected(0));
    list.KeepRows(2);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.Cell(1, 2), "Inserted");
    EXPECT_EQ(list.SelCount(), 1);
    list.AddRow({"", "again", "Again"});
    EXPECT_EQ(list.cellType(2, 2), ListBox::TypeNormal) << "the removed row's own type went with it";
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
}

// Rows removed at once (one, a block, scattered, with repeats and rows
// outside the list): the kept rows move up with their texts, check boxes
// and own cell types; the kept selection and the current row go with their
// rows; the list changes in one removal, and Change comes once when a
// selected row went.
TEST_F(ListBoxTest, RowsRemovedAtOnceTakeTheirCellsSelectionAndCurrentRowAlong) {
    struct Case {
        std::vector<int> remove;
        std::vector<QString> namesLeft;
        std::vector<int> selectedLeft;  // of the rows 1, 4 and 6 selected before
        int currentLeft;                // of row 4 current before
        int changes;                    // Change raised
    };
    const std::vector<Case> cases{
        {{0}, {"L2", "L3", "L4", "L5", "L6", "L7", "L8"}, {0, 3, 5}, 3, 0},
        {{2, 3, 4}, {"L1", "L2", "L6", "L7", "L8"}, {1, 3}, 2, 1},
        {{6, 0, 3, 3, 99, -1}, {"L2", "L3", "L5", "L6", "L8"}, {0, 2}, 2, 1},
        {{7}, {"L1", "L2", "L3", "L4", "L5", "L6", "L7"}, {1, 4, 6}, 4, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {}, {}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.remove));
        list.DeleteAllRows();
        for (int i = 1; i <= 8; ++i) list.AddRow({"", QString::number(i), QStringLiteral("L%1").arg(i)});
        list.setCellCheck(5, 0, true);           // L6 ticked
        list.setCellType(6, 2, ListBox::TypeEditable);  // L7's own type
        list.setCurrentRow(4);
        list.clearSelection();
        for (int r : {1, 4, 6}) list.setSelected(r, true);
        QSignalSpy removals(list.model(), &QAbstractItemModel::rowsRemoved);
        int changes = 0;
        const auto counted = QObject::connect(&list, &ListBox::Change, [&] { ++changes; });
        list.RemoveRows(c.remove);
        QObject::disconnect(counted);
        std::vector<QString> names;
        for (int r = 0; r < list.ListCount(); ++r) {
            names.push_back(list.Cell(r, 2));
            EXPECT_EQ(list.CellCheck(r, 0), names.back() == "L6") << r;
            EXPECT_EQ(list.cellType(r, 2), names.back() == "L7" ? ListBox::TypeEditable : ListBox::TypeNormal) << r;
        }
        EXPECT_EQ(names, c.namesLeft);
        EXPECT_EQ(list.selectedRows(), c.selectedLeft);
        if (c.currentLeft >= 0) EXPECT_EQ(list.currentRow(), c.currentLeft);
        EXPECT_EQ(removals.count(), 1) << "one removal, whatever rows go";
        EXPECT_EQ(changes, c.changes);
        // A cell written after the removal is the one shown in its place.
        if (list.ListCount() > 0) {
            list.setCell(list.LastIndex(), 2, "Written");
            EXPECT_EQ(list.model()->index(list.LastIndex(), 2).data().toString(), "Written");
        }
    }
}

// A cell edited in a row that goes closes with its opening text; one edited
// in a row that moves up ends with its text, which the moved row keeps.
TEST_F(ListBoxTest, RemovingRowsEndsTheEditingOfTheRowsThatGoOrMove) {
    list.setColumnType(2, ListBox::TypeEditable);
    int ended = 0;
    list.CellLostFocus = [&](int, int) { ++ended; };
    list.EditCell(2, 2);
    ASSERT_TRUE(list.isEditing());
    QTest::keyClicks(list.activeEditor(), "Typed");
    list.RemoveRows({0});
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(list.Cell(1, 2), "Typed");
    list.EditCell(1, 2);
    QTest::keyClicks(list.activeEditor(), "Gone");
    list.RemoveRows({1});
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.Cell(0, 2), "Ambient-2");
    list.AddRow({"", "2", "Next"});
    EXPECT_EQ(list.cellType(1, 2), ListBox::TypeEditable) << "the column's type";
}

TEST_F(ListBoxTest, APressGoesToMouseDownThenCellClickThenTheList) {
    std::vector<std::string> seen;
    bool downTakes = false, clickTakes = false;
    list.MouseDown = [&](int, int) { return seen.push_back("down"), downTakes; };
    list.CellClick = [&](int row, int column, int, int) {
        seen.push_back("click " + std::to_string(row) + "," + std::to_string(column));
        return clickTakes;
    };
    list.CellAction = [&](int row, int) { seen.push_back("action " + std::to_string(row)); };

    press(1, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click 1,0", "action 1"}));
    EXPECT_TRUE(list.CellCheck(1, 0)) << "the list toggles the check box";
    EXPECT_TRUE(list.Selected(1));

    seen.clear();
    clickTakes = true;
    press(2, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click 2,0"}));
    EXPECT_FALSE(list.CellCheck(2, 0)) << "CellClick true stops toggling";
    EXPECT_FALSE(list.Selected(2)) << "and selecting";

    seen.clear();
    downTakes = true;
    press(0, 0, Qt::RightButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"down"})) << "a consumed press goes no further, contextual or not";
}

TEST_F(ListBoxTest, ContextualPressBuildsTheMenuWhenMouseDownLetsItThrough) {
    int built = 0;
    list.menu.ConstructContextualMenu = [&](QMenu& m, int, int) {
        ++built;
        m.addAction("Delete ALL measurements");
        return true;
    };
    QString chosen;
    list.menu.ContextualMenuAction = [&](QAction* a) { return chosen = a->text(), true; };
    ContextualMenu::setChooser([](QMenu& m) { return m.actions().value(0); });
    press(0, 2, Qt::LeftButton, Qt::ControlModifier);
    ContextualMenu::setChooser({});
    EXPECT_EQ(built, 1);
    EXPECT_EQ(chosen, "Delete ALL measurements");
    EXPECT_FALSE(list.Selected(0));
}

// A menu a row's owner builds at the press (a lamp list's) is told how it
// was asked for: opened by the menu keys it starts on its first enabled
// row, by a right-click on none.
TEST_F(ListBoxTest, TheRowMenuOfTheKeysStartsOnItsFirstRowAndAClicksOnNone) {
    list.MouseDown = [this](int x, int y) {
        if (!list.contextualPress()) return false;
        QMenu menu(&list);
        menu.addAction("Delete selected row");
        menu.addAction("Delete ALL measurements");
        ContextualMenu::run(menu, list.mapToGlobal(QPoint(x, y)), list.contextualBy());
        return true;
    };
    ASSERT_TRUE(TestSupport::giveKeys(list));
    list.setCurrentCell(1, 2);
    for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        const TestSupport::MenuKeys seen = TestSupport::keysInMenu(list, key, mods, {Qt::Key_Escape});
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.active, "Delete selected row");
    }
    const TestSupport::MenuKeys clicked = TestSupport::keysInMenuOpenedBy(
        list, [&] { press(0, 2, Qt::RightButton); }, {Qt::Key_Escape}, false);
    ASSERT_TRUE(clicked.opened);
    EXPECT_EQ(clicked.active, "");
}

// The Menu key and Shift+F10 are a contextual press on the current cell
// (the first selected row's where none is current): MouseDown hears it as
// contextual, then the menu is built there; the window system's contextual
// event that follows the Menu key on X11 opens no second menu, and one
// without the key (another system's menu key) opens it once.
TEST_F(ListBoxTest, TheMenuKeysAreAContextualPressOnTheCurrentCell) {
    std::vector<std::string> seen;
    recordPresses(seen);
    list.KeyDown = [&](const QString&) { return seen.push_back("key"), false; };
    list.menu.ConstructContextualMenu = [&](QMenu& m, int x, int y) {
        seen.push_back("menu " + std::to_string(list.RowFromXY(x, y)));
        m.addAction("Delete selected row");
        return true;
    };
    list.menu.ContextualMenuAction = [&](QAction*) { return seen.push_back("chosen"), true; };
    ContextualMenu::setChooser([](QMenu& m) { return m.actions().value(0); });

    list.setCurrentCell(1, 2);
    QTest::keyClick(&list, Qt::Key_Menu);
    QContextMenuEvent followsTheKey(QContextMenuEvent::Keyboard, QPoint(1, 1));
    QApplication::sendEvent(&list, &followsTheKey);
    EXPECT_EQ(seen, (std::vector<std::string>{"contextual 1,2", "menu 1", "chosen"}));

    seen.clear();
    list.setCurrentCell(-1, -1);
    list.setSelected(2, true);
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(seen, (std::vector<std::string>{"contextual 2,0", "menu 2", "chosen"}));

    seen.clear();
    QContextMenuEvent alone(QContextMenuEvent::Keyboard, QPoint(1, 1));
    QApplication::sendEvent(&list, &alone);
    EXPECT_EQ(seen, (std::vector<std::string>{"contextual 2,0", "menu 2", "chosen"}));

    seen.clear();
    press(0, 1);
    ContextualMenu::setChooser({});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 0,1"})) << "a plain press is no contextual one";
}

// Mended fault: with a row current, F2 opened nothing; only a click on the
// name cell opened its editor. F2 is a press on the current row's name (the
// name column set, else the first editable column): MouseDown and CellClick
// hear it as a click there, then the name opens with its text selected
// unless the owner consumed the press; Return keeps the typed name, Escape
// gives the old one back. A list without names, or without rows, opens none.
TEST_F(ListBoxTest, F2OpensTheCurrentRowsNameForEditing) {
    std::vector<std::string> seen;
    recordPresses(seen);
    bool consume = false;
    list.CellClick = [&](int row, int column, int, int) {
        seen.push_back("click " + std::to_string(row) + "," + std::to_string(column));
        return consume;
    };
    list.KeyDown = [&](const QString&) { return seen.push_back("key"), true; };
    ASSERT_TRUE(TestSupport::giveKeys(list));

    list.setCurrentCell(1, 1);
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_FALSE(list.isEditing()) << "no name column, no editable column";
    EXPECT_EQ(seen, std::vector<std::string>{});

    const struct {
        const char* road;
        int nameColumn;  // -1: the first editable column
        int current;
        Qt::Key end;
        const char* name;
    } cases[] = {
        {"the name column, Return keeps", 2, 1, Qt::Key_Return, "Office"},
        {"the name column, Escape gives back", 2, 2, Qt::Key_Escape, "Ambient-3"},
        {"the first editable column", -1, 0, Qt::Key_Return, "Office"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        seen.clear();
        list.setNameColumn(c.nameColumn);
        if (c.nameColumn < 0) list.setColumnType(2, ListBox::TypeEditable);
        list.setCurrentCell(c.current, 1);
        QTest::keyClick(&list, Qt::Key_F2);
        ASSERT_TRUE(list.isEditing());
        const std::string cell = std::to_string(c.current) + ",2";
        EXPECT_EQ(seen, (std::vector<std::string>{"down " + cell, "click " + cell})) << "a press on the name";
        EXPECT_EQ(list.activeEditor()->selectedText(), QStringLiteral("Ambient-%1").arg(c.current + 1));
        EXPECT_EQ(QApplication::focusWidget(), list.activeEditor());
        QTest::keyClicks(list.activeEditor(), "Office");
        QTest::keyClick(list.activeEditor(), c.end);
        EXPECT_FALSE(list.isEditing());
        EXPECT_EQ(list.Cell(c.current, 2), c.name);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "key"), 0) << "F2 reaches no KeyDown";

    seen.clear();
    consume = true;
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_FALSE(list.isEditing()) << "the owner consumed the press";
    list.DeleteAllRows();
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_FALSE(list.isEditing());
}

TEST_F(ListBoxTest, EditingACellRaisesKeyChangeAndEndEvents) {
    std::vector<std::string> seen;
    list.CellKeyDown = [&](int, int, const QString& key) {
        seen.push_back("key " + (key == "\r" ? std::string("CR") : key.toStdString()));
        if (key == "/") return true;  // refused
        if (key == "\r") {
            list.EndEditCell();
            return true;
        }
        return false;
    };
    list.CellTextChange = [&](int row, int column) {
        seen.push_back("change " + std::to_string(row) + "," + std::to_string(column));
        if (list.Cell(row, column).isEmpty()) list.setCell(row, column, QStringLiteral("Ambient-%1").arg(row + 1));
    };
    list.CellLostFocus = [&](int row, int) { seen.push_back("end " + list.Cell(row, 2).toStdString()); };
    host.activateWindow();
    list.EditCell(1, 2);
    ASSERT_TRUE(list.isEditing());
    QLineEdit* editor = list.activeEditor();
    EXPECT_EQ(editor->selectedText(), "Ambient-2") << "all its text selected";
    QTest::keyClicks(editor, "L/");
    EXPECT_EQ(list.Cell(1, 2), "L") << "the typed text is in the cell at once";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);  // emptied: the handler puts the default back
    EXPECT_EQ(editor->text(), "Ambient-2");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(seen.front(), "key L");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "key /"), 1);
    EXPECT_EQ(seen.back(), "end Ambient-2");
    EXPECT_EQ(list.Cell(1, 2), "Ambient-2");
}

// Mended fault: a double click on an editable cell opened a second editor
// (Qt's "edit: editing failed", "commitData called with an editor that does
// not belong to this view") and Escape kept the typed text.
TEST_F(ListBoxTest, OneEditorWhereReturnCommitsAndEscapeRestores) {
    const TestSupport::QtWarnings warnings;
    int ends = 0;
    list.CellLostFocus = [&](int, int) { ++ends; };
    host.activateWindow();
    list.setCellType(1, 2, ListBox::TypeEditable);
    list.setSelected(1, true);
    auto editors = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (const QLineEdit* e : list.viewport()->findChildren<QLineEdit*>()) n += e->isVisible();
        return n;
    };
    const QPoint at = list.viewport()->mapFrom(&list, cellPoint(1, 2));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    list.EditCell(1, 2);  // asked again while it is open
    ASSERT_TRUE(list.isEditing());
    EXPECT_EQ(editors(), 1);

    QTest::keyClicks(list.activeEditor(), "Lamp");
    QTest::keyClick(list.activeEditor(), Qt::Key_Escape);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(list.Cell(1, 2), "Ambient-2") << "Escape restores the old text";
    EXPECT_EQ(ends, 1);

    list.EditCell(1, 2);
    QTest::keyClicks(list.activeEditor(), "Lamp");
    QTest::keyClick(list.activeEditor(), Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(list.Cell(1, 2), "Lamp") << "Return commits";
    EXPECT_EQ(ends, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(editors(), 0);
    EXPECT_EQ(list.Cell(1, 2), "Lamp");
    EXPECT_EQ(TestSupport::QtWarnings::seen(), std::vector<std::string>{});
}

TEST_F(ListBoxTest, KeysWithoutEditingGoToKeyDown) {
    QStringList keys;
    list.KeyDown = [&](const QString& k) { return keys << k, true; };
    list.setListIndex(0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_X);
    EXPECT_EQ(keys, (QStringList{QString(QChar(31)), "x"}));
    EXPECT_EQ(list.ListIndex(), 0) << "consumed: the selection stays";
}

// Mended fault: Tab and Shift+Tab went round the cells and never left the
// list, and an arrow added its row to the selection where an owner let it
// through. The arrows make their row the one current and selected row
// (Shift extends), Tab and Shift+Tab go on to the neighbouring controls,
// from the list and from a cell being edited, whatever the owner's key
// handlers do with them.
TEST_F(ListBoxTest, ArrowsMoveTheSelectedRowAndTabLeavesTheList) {
    QPushButton before("Before", &host), after("After", &host);
    QWidget::setTabOrder(&before, &list);
    QWidget::setTabOrder(&list, &after);
    before.show();
    after.show();
    list.KeyDown = [](const QString&) { return false; };
    list.CellKeyDown = [](int, int, const QString& key) { return key == QChar(9); };  // would keep Tab
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    list.setFocus();
    list.selectRows(0, 2);
    list.setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(1));
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.SelCount(), 2) << "Shift extends";
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.SelCount(), 1);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* next;
    };
    for (const Case& c : {Case{Qt::Key_Tab, {}, &after}, Case{Qt::Key_Backtab, Qt::ShiftModifier, &before}}) {
        SCOPED_TRACE(c.key);
        for (bool editing : {false, true}) {
            SCOPED_TRACE(editing);
            list.setFocus();
            if (editing) {
                list.EditCell(1, 2);
                ASSERT_TRUE(list.isEditing());
                QTest::keyClicks(list.activeEditor(), "Lamp");
            }
            QWidget* from = editing ? static_cast<QWidget*>(list.activeEditor()) : &list;
            QTest::keyClick(from, c.key, c.modifiers);
            EXPECT_EQ(QApplication::focusWidget(), c.next);
            EXPECT_FALSE(list.isEditing());
        }
        EXPECT_EQ(list.Cell(1, 2), "Lamp") << "a name left by Tab is kept";
        list.setCell(1, 2, "Ambient-2");
    }
}

// Mended fault: Space never ticked a check box cell (only a click did), so
// a list of check boxes was of no use to the keys. Space on the current
// check box cell is a click on it: CellClick (at the cell) first, then the
// toggle and CellAction; on another cell it toggles nothing.
TEST_F(ListBoxTest, SpaceTicksAndUnticksTheCurrentCheckBoxCellAsAClickDoes) {
    QPushButton before("Before", &host);
    QWidget::setTabOrder(&before, &list);
    before.show();
    std::vector<std::string> seen;
    bool clickTakes = false;
    list.CellClick = [&](int row, int column, int x, int y) {
        seen.push_back("click " + std::to_string(row) + "," + std::to_string(column));
        EXPECT_EQ(list.RowFromXY(x, y), row);
        EXPECT_EQ(list.ColumnFromXY(x, y), column);
        return clickTakes;
    };
    list.CellAction = [&](int row, int column) {
        seen.push_back("action " + std::to_string(row) + "," + std::to_string(column));
    };
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    before.setFocus(Qt::OtherFocusReason);
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &list);
    key(Qt::Key_Down);
    ASSERT_EQ(list.currentRow(), 1);
    ASSERT_EQ(list.currentColumn(), 0);
    key(Qt::Key_Space);
    EXPECT_TRUE(list.CellCheck(1, 0)) << "Space ticks";
    key(Qt::Key_Space);
    EXPECT_FALSE(list.CellCheck(1, 0)) << "and unticks";
    EXPECT_EQ(seen, (std::vector<std::string>{"click 1,0", "action 1,0", "click 1,0", "action 1,0"}));

    seen.clear();
    key(Qt::Key_Right);
    ASSERT_EQ(list.currentColumn(), 1);
    key(Qt::Key_Space);
    EXPECT_TRUE(seen.empty()) << "no check box under the current cell";
    key(Qt::Key_Left);
    clickTakes = true;
    key(Qt::Key_Space);
    EXPECT_EQ(seen, (std::vector<std::string>{"click 1,0"}));
    EXPECT_FALSE(list.CellCheck(1, 0)) << "CellClick true stops the toggle";
    EXPECT_FALSE(list.CellCheck(0, 0));
    EXPECT_FALSE(list.CellCheck(2, 0));
}

TEST_F(ListBoxTest, CellColoursAndOwnerPaintedBackgrounds) {
    list.setCellBackgroundColor(0, 1, QColor(0, 255, 0));
    list.setCellTextColor(0, 2, QColor(255, 0, 0));
    list.CellBackgroundPaint = [](QPainter& g, int row, int column) {
        if (column != 2 || row != 2) return false;
        g.fillRect(0, 0, 400, 100, QColor(128, 128, 128));
        return true;
    };
    const QImage shot = KitTest::grab(list);
    auto pixel = [&](int row, int column, int dx) {
        const QRect r = list.visualItemRect(list.item(row, column));
        return shot.pixelColor(list.viewport()->mapTo(&list, QPoint(r.left() + dx, r.center().y())));
    };
    EXPECT_EQ(pixel(0, 1, 2), QColor(0, 255, 0));
    EXPECT_EQ(pixel(2, 2, 2), QColor(128, 128, 128));
    bool red = false;
    for (int dx = 2; dx < 60; ++dx) red |= pixel(0, 2, dx).red() > 200 && pixel(0, 2, dx).green() < 80;
    EXPECT_TRUE(red) << "the red name text";
}

}  // namespace
