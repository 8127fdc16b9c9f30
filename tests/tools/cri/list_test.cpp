// The CRI window's measurement list: the checked row is the shown row,
// clicks and keys move it, names are edited in place, rows are deleted with
// their spectra moved up, all rows deleted or renamed after a question;
// row numbers of long lists show whole.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <functional>

#include "app/menu_bar.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/text_field.h"
#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "support/paste_work.h"
#include "support/edit_menu.h"
#include "support/focus_keys.h"
#include "support/fresh_process.h"
#include "support/input_method.h"
#include "support/neighbour_deletions.h"
#include "support/qt_warnings.h"

namespace {

using CriTest::illuminant;
using TestSupport::QtWarnings;

class CriList : public CriTest::Fixture {
protected:
    // Five rows Ambient-1 to Ambient-5 whose spectra are told apart by their illuminance.
    void fiveRows() {
        for (int i = 1; i <= 5; ++i) addRow(illuminant("A", 100.0 * i));
    }
    double luxOfColumn(int column) {
        CRIProcessing::Spectrum5nm s{};
        for (std::size_t i = 0; i < 71; ++i) s[i] = window().SAMPLES_spectrum5nm(i, column);
        return CRIProcessing::illuminance(s);
    }
    QPoint cell(int row, int column) {
        ListBox& l = *window().MeasList;
        return l.visualItemRect(l.item(row, column)).center();
    }
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window().MeasList->viewport(), button, {}, cell(row, column));
    }
    // Picks the contextual menu item with this text (none: dismissed); records the items offered.
    void chooseFromMenu(const QString& text) {
        ContextualMenu::setChooser([this, text](QMenu& m) -> QAction* {
            offered.clear();
            QAction* pick = nullptr;
            for (QAction* a : m.actions()) {
                offered.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
                if (a->text() == text) pick = a;
            }
            return pick;
        });
    }
    // The name cell of a row clicked open in its active window; its editor (null: none opened).
    QLineEdit* openName(int row) {
        CRI& w = window();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) ADD_FAILURE() << "the window is active";
        for (int i = 0; i < 2 && !w.MeasList->isEditing(); ++i) click(row, 2);
        return w.MeasList->activeEditor();
    }
    void TearDown() override {
        ContextualMenu::setChooser({});
        Fixture::TearDown();
    }
    std::vector<QString> offered;
};

TEST_F(CriList, ReadingsAreNumberedCheckedAndShown) {
    fiveRows();
    CRI& w = window();
    EXPECT_EQ(w.SAMPLES_Number, 5);
    EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 6u);
    EXPECT_EQ(checkedRows(), std::vector<int>{4});
    EXPECT_NEAR(w.processed.TEST_Brightness, 500, 1e-6);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(w.MeasList->Cell(r, 1), QString::number(r + 1));

    // A click on an unchecked row's number checks, computes and shows it.
    click(1, 1);
    EXPECT_EQ(checkedRows(), std::vector<int>{1});
    EXPECT_NEAR(w.processed.TEST_Brightness, 200, 1e-6);
    EXPECT_EQ(w.HeaderResult[1]->text(), QString::fromStdString(Text::formatMask(w.processed.CRI_Ri[14], "-#")));

    // A click on the checked row's box keeps it checked and selects only it.
    w.MeasList->setSelected(3, true);
    click(1, 0);
    EXPECT_EQ(checkedRows(), std::vector<int>{1});
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
}

// Lists of 10,000 and 100,000 rows (filled as a load fills them): every row
// number fits its cell whole, by the list's font metrics and by Qt's own
// measure of the cell's text (which cuts it with "…" when it does not fit);
// the name column keeps the rest, and fewer rows give the column back.
TEST_F(CriList, EveryRowNumberShowsWholeInLongLists) {
    CRI& w = window();
    ListBox& l = *w.MeasList;
    const int layoutWidth = l.columnWidth(1);
    const int listWidth = l.columnWidth(0) + l.columnWidth(1) + l.columnWidth(2);
    const QFontMetrics metrics(l.font());
    const int margin = l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1;
    int rows = 0;
    for (int target : {10000, 100000}) {
        SCOPED_TRACE(target);
        for (; rows < target; ++rows) l.AddRow({QString(), QString::number(rows + 1), QStringLiteral("Spectrum-%1").arg(rows + 1)});
        AppTestSupport::processEvents();
        const int cellText = l.columnWidth(1) - 1 - 2 * margin;  // less the grid line and the text margins
        int cut = 0;
        for (int r = 0; r < rows; ++r) cut += metrics.horizontalAdvance(l.Cell(r, 1)) > cellText;
        EXPECT_EQ(cut, 0) << "column " << l.columnWidth(1) << " px";
        for (int r : {9998, 9999, rows - 1}) {
            QStyleOptionViewItem option;
            option.initFrom(l.viewport());
            option.font = l.font();
            option.rect = l.visualRect(l.model()->index(r, 1));
            const QSize need = l.itemDelegate()->sizeHint(option, l.model()->index(r, 1));
            EXPECT_LE(need.width(), l.columnWidth(1) - 1) << l.Cell(r, 1).toStdString();
        }
        EXPECT_GT(l.columnWidth(2), 0);
        EXPECT_EQ(l.columnWidth(0) + l.columnWidth(1) + l.columnWidth(2), l.viewport()->width())
            << l.columnWidth(0) << " " << l.columnWidth(1) << " " << l.columnWidth(2) << " list " << listWidth;
    }
    l.KeepRows(5);
    EXPECT_EQ(l.columnWidth(1), layoutWidth);
}

TEST_F(CriList, DeletingSelectedRowsMovesTheKeptSpectraUp) {
    struct Case {
        int checked;           // row checked before
        int checkedAfter;      // row checked after
        double shownLux;       // its spectrum
    };
    for (const Case& c : {Case{3, 2, 500}, Case{2, 1, 300}}) {
        SCOPED_TRACE(c.checked);
        closeAll();
        fiveRows();
        CRI& w = window();
        click(c.checked, 1);
        w.MeasList->clearSelection();
        w.MeasList->setSelected(1, true);
        w.MeasList->setSelected(3, true);
        chooseFromMenu("Delete selected rows");
        QSignalSpy removals(w.MeasList->model(), &QAbstractItemModel::rowsRemoved);
        click(0, 2, Qt::RightButton);
        EXPECT_EQ(offered, (std::vector<QString>{"Delete selected rows", "Delete ALL measurements", "-",
                                                  "Rename the measurements"}));
        EXPECT_EQ(removals.count(), 1) << "the selected rows go in one removal, not one by one";
        EXPECT_EQ(names(), (std::vector<QString>{"Ambient-1", "Ambient-3", "Ambient-5"}));
        for (int r = 0; r < 3; ++r) EXPECT_EQ(w.MeasList->Cell(r, 1), QString::number(r + 1));
        EXPECT_NEAR(luxOfColumn(0), 100, 1e-6);
        EXPECT_NEAR(luxOfColumn(1), 300, 1e-6);
        EXPECT_NEAR(luxOfColumn(2), 500, 1e-6);
        EXPECT_EQ(w.SAMPLES_Number, 3);
        EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 4u);
        EXPECT_EQ(checkedRows(), std::vector<int>{c.checkedAfter});
        EXPECT_EQ(w.MeasList->currentRow(), c.checkedAfter) << "the arrows go on from the shown row";
        EXPECT_NEAR(w.processed.TEST_Brightness, c.shownLux, 1e-6);
        EXPECT_TRUE(selectedRows().empty());
    }
}

// The first rows deleted as a block: the rows below move up with their
// spectra and are numbered afresh, and the shown row stays the shown one.
TEST_F(CriList, DeletingTheFirstRowsMovesEveryRowBelowUp) {
    fiveRows();
    CRI& w = window();
    ListBox& l = *w.MeasList;
    click(2, 1);  // Ambient-3 shown
    l.clearSelection();
    l.selectRows(0, 1);
    chooseFromMenu("Delete selected rows");
    QSignalSpy removals(l.model(), &QAbstractItemModel::rowsRemoved);
    click(0, 2, Qt::RightButton);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(names(), (std::vector<QString>{"Ambient-3", "Ambient-4", "Ambient-5"}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(l.Cell(r, 1), QString::number(r + 1));
        EXPECT_NEAR(luxOfColumn(r), 300.0 + 100 * r, 1e-6);
    }
    EXPECT_EQ(checkedRows(), std::vector<int>{0});
    EXPECT_EQ(l.currentRow(), 0);
    EXPECT_NEAR(w.processed.TEST_Brightness, 300, 1e-6);
    // A row below, deleted next, goes with its own spectrum.
    l.setListIndex(1);
    chooseFromMenu("Delete selected row");
    click(1, 2, Qt::RightButton);
    EXPECT_EQ(names(), (std::vector<QString>{"Ambient-3", "Ambient-5"}));
    EXPECT_NEAR(luxOfColumn(1), 500, 1e-6);
    EXPECT_EQ(l.Cell(1, 1), "2");
}

TEST_F(CriList, DeletingEveryRowClearsTheDisplay) {
    fiveRows();
    CRI& w = window();
    for (int r = 0; r < 5; ++r) w.MeasList->setSelected(r, true);
    chooseFromMenu("Delete selected rows");
    click(2, 2, Qt::RightButton);
    EXPECT_EQ(w.MeasList->ListCount(), 0);
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 1u);
    EXPECT_TRUE(w.HeaderResult[0]->text().isEmpty());
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0, 0));
}

TEST_F(CriList, DeleteAllAndRenameAskFirst) {
    addRow(illuminant("A", 100), "Ambient-7-Tune");
    addRow(illuminant("A", 200), "WarmTUNEtest");
    addRow(illuminant("A", 300), "Spectrum-2");
    CRI& w = window();
    chooseFromMenu("Delete ALL measurements");
    messages.queue({0, {}});  // Cancel
    click(0, 2, Qt::RightButton);
    EXPECT_EQ(w.MeasList->ListCount(), 3);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "Do you really want to delete ALL measurements?");
    EXPECT_EQ(messages.requests()[0].detail, "The data will be permanently erased!");
    EXPECT_EQ(messages.requests()[0].icon, Messages::Icon::Caution);
    EXPECT_EQ(offered[0], "Delete selected row (No row selected!)");

    chooseFromMenu("Rename the measurements");
    messages.queue({1, {}});  // Rename
    click(0, 2, Qt::RightButton);
    EXPECT_EQ(names(), (std::vector<QString>{"Ambient-1-Tune", "Ambient-2-Tune", "Ambient-3"}));

    chooseFromMenu("Delete ALL measurements");
    messages.queue({1, {}});  // Delete
    click(0, 2, Qt::RightButton);
    EXPECT_EQ(w.MeasList->ListCount(), 0);
    EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 1u);
    EXPECT_GE(AppTestSupport::beeps(), 3) << "each question beeps";
}

// Mended fault: with the list focused and a row current, F2 opened nothing;
// only a click on the name cell opened its editor, so that a keyboard user
// could not name one lamp (its file name in per-row exports). F2 opens the
// current row's name as that click does: the row is shown and the name's
// text selected; what is typed replaces it, Return keeps it and shows the
// row with the keys back in the list, Escape gives the old name back.
// Return and typing in the list keep their own meaning (show the row,
// nothing). Keys pressed as a person presses them.
TEST_F(CriList, F2OpensTheCurrentRowsNameByTheKeys) {
    using TestSupport::pressIn;
    CRI& w = window();
    ListBox& l = *w.MeasList;
    w.Show();
    fiveRows();
    ASSERT_EQ(checkedRows(), std::vector<int>{4});
    l.setListIndex(4);  // the arrows go on from the shown row
    ASSERT_TRUE(TestSupport::giveKeys(l));
    const struct {
        const char* road;
        std::vector<Qt::Key> toRow;  // from the row reached before
        int row;
        const char* typed;
        Qt::Key end;
        const char* name;
    } cases[] = {
        {"a row not shown, Return keeps", {Qt::Key_Up, Qt::Key_Up}, 2, "Office", Qt::Key_Return, "Office"},
        {"the shown row, Escape gives back", {}, 2, "Desk", Qt::Key_Escape, "Office"},
        {"the next row, Return keeps", {Qt::Key_Down}, 3, "Hall 2", Qt::Key_Return, "Hall 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        for (Qt::Key k : c.toRow) pressIn(l, k);
        ASSERT_EQ(l.currentRow(), c.row);
        pressIn(l, Qt::Key_F2);
        ASSERT_TRUE(l.isEditing()) << "F2 opens the name";
        EXPECT_EQ(QApplication::focusWidget(), l.activeEditor());
        EXPECT_EQ(l.activeEditor()->selectedText(), l.Cell(c.row, 2)) << "its whole text selected";
        EXPECT_EQ(checkedRows(), std::vector<int>{c.row}) << "the row being named is the one shown";
        EXPECT_NEAR(w.processed.TEST_Brightness, 100.0 * (c.row + 1), 1e-6);
        TestSupport::typeIn(*l.activeEditor(), QString::fromLatin1(c.typed));
        pressIn(*l.activeEditor(), c.end);
        EXPECT_FALSE(l.isEditing());
        EXPECT_EQ(l.Cell(c.row, 2), c.name);
        EXPECT_EQ(QApplication::focusWidget(), &l) << "the keys back in the list";
        EXPECT_EQ(checkedRows(), std::vector<int>{c.row});
    }
    EXPECT_EQ(names(), (std::vector<QString>{"Ambient-1", "Ambient-2", "Office", "Hall 2", "Ambient-5"}));
    pressIn(l, Qt::Key_Up);
    pressIn(l, Qt::Key_X);
    EXPECT_FALSE(l.isEditing()) << "typing in the list opens nothing";
    pressIn(l, Qt::Key_Return);
    EXPECT_FALSE(l.isEditing());
    EXPECT_EQ(checkedRows(), std::vector<int>{2}) << "Return shows the row";
}

// Mended fault: the row menu opened only by a right-click; the Menu key and
// Shift+F10 did nothing, so that a keyboard user could neither delete nor
// rename lamps. Both open the right-click's menu, built from the selection,
// over the current row, on its first row as a menu opened by the keys
// does, and its rows are chosen by keys. The menu really
// pops up (its exec blocks): a timer finds it and types into it.
TEST_F(CriList, TheMenuKeyAndShiftF10OpenTheRowMenuOverTheCurrentRow) {
    CRI& w = window();
    ListBox& l = *w.MeasList;
    w.Show();
    fiveRows();
    const std::vector<QString> oneRow{"Delete selected row", "Delete ALL measurements", "-", "Rename the measurements"};
    std::vector<QString> twoRows = oneRow;
    twoRows[0] = "Delete selected rows";
    const struct {
        const char* road;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int first, current;  // the rows first..current selected, current the current one
        std::vector<QString> menu;
        std::vector<Qt::Key> inMenu;
        std::vector<QString> names;  // afterwards
        bool asks = false;           // the question of the row chosen, answered "Rename"
    } cases[] = {
        {"Menu key: delete the current row", Qt::Key_Menu, {}, 2, 2, oneRow, {Qt::Key_Return},
         {"Ambient-1", "Ambient-2", "Ambient-4", "Ambient-5"}},
        {"Shift+F10: dismissed", Qt::Key_F10, Qt::ShiftModifier, 0, 0, oneRow, {Qt::Key_Escape},
         {"Ambient-1", "Ambient-2", "Ambient-4", "Ambient-5"}},
        {"Shift+F10: delete both rows", Qt::Key_F10, Qt::ShiftModifier, 1, 2, twoRows,
         {Qt::Key_Return}, {"Ambient-1", "Ambient-5"}},
        {"Menu key: rename", Qt::Key_Menu, {}, 1, 1, oneRow,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {"Ambient-1", "Ambient-2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        l.setListIndex(c.first);
        l.selectRows(c.first, c.current);
        l.setCurrentRow(c.current);
        ASSERT_TRUE(TestSupport::giveKeys(l));
        const QRect row = l.visualRect(l.model()->index(c.current, 0))
                              .united(l.visualRect(l.model()->index(c.current, 2)))
                              .translated(l.viewport()->mapToGlobal(QPoint(0, 0)));
        if (c.asks) messages.queue({1, {}});
        bool opened = false;
        std::vector<QString> rows;
        QPoint corner;
        QElapsedTimer since;
        since.start();
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (since.elapsed() > 10000) look.stop();
                return;
            }
            look.stop();
            opened = true;
            for (QAction* a : menu->actions()) rows.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
            corner = menu->geometry().topLeft();
            for (Qt::Key k : c.inMenu) QTest::keyClick(menu, k);
            if (QApplication::activePopupWidget() == menu) menu->close();  // the keys did not close it
        });
        look.start();
        QTest::keyClick(&l, c.key, c.modifiers);
        look.stop();
        EXPECT_TRUE(TestSupport::activeAgainAfterPopup(l));
        if (!opened) ADD_FAILURE() << "no menu opened by " << c.road;
        EXPECT_EQ(rows, c.menu);
        EXPECT_TRUE(row.contains(corner)) << "the menu opens over the current row";
        EXPECT_EQ(names(), c.names);
        EXPECT_TRUE(TestSupport::waitForFocus(l)) << "the keys are back in the list";
    }
}

TEST_F(CriList, TheNoSelectionItemDoesNothingAndAnEmptyListOffersNoMenu) {
    CRI& w = window();
    int menus = 0;
    ContextualMenu::setChooser([&](QMenu&) -> QAction* { return ++menus, nullptr; });
    QTest::mouseClick(w.MeasList->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(menus, 0);
    addRow(illuminant("A", 100));
    w.MeasList->clearSelection();
    chooseFromMenu("Delete selected row (No row selected!)");
    click(0, 1, Qt::RightButton);
    EXPECT_EQ(offered, (std::vector<QString>{"Delete selected row (No row selected!)", "Delete ALL measurements"}));
    EXPECT_EQ(w.MeasList->ListCount(), 1);
}

TEST_F(CriList, NamesAreTrimmedDefaultedAndRefuseFileCharacters) {
    addRow(illuminant("A", 100));
    addRow(illuminant("A", 200));
    CRI& w = window();
    ListBox& l = *w.MeasList;
    click(1, 2);  // the checked row's name opens
    ASSERT_TRUE(l.isEditing());
    QLineEdit* e = l.activeEditor();
    EXPECT_EQ(e->selectedText(), "Ambient-2");
    QTest::keyClicks(e, "  Off/ice[  ");
    EXPECT_GE(AppTestSupport::beeps(), 2);
    EXPECT_EQ(e->text(), "  Office  ");
    l.EndEditCell();
    EXPECT_EQ(l.Cell(1, 2), "Office");

    click(1, 2);
    ASSERT_TRUE(l.isEditing());
    QTest::keyClick(l.activeEditor(), Qt::Key_Backspace);  // the selected name erased
    EXPECT_EQ(l.Cell(1, 2), "");
    l.EndEditCell();
    EXPECT_EQ(l.Cell(1, 2), "Ambient-2");
    click(1, 2);
    l.activeEditor()->setText("   ");
    l.EndEditCell();
    EXPECT_EQ(l.Cell(1, 2), "Ambient-2");
}

// Mended fault: an emptied name took its default while it was still being
// edited, with the caret after it, so Ctrl+A, BackSpace and "Lamp A" named
// the lamp "Ambient-10Lamp A". An emptied name stays empty while it is
// edited, whichever key empties it; the default is written only when the
// editing ends with an empty name, as part of the person's step: one undo
// brings back the name the editing began with.
TEST_F(CriList, AnEmptiedNameStaysEmptyUntilTheEditingEnds) {
    for (int i = 1; i <= 12; ++i) addRow(illuminant("A", 100.0 * i), QStringLiteral("F%1").arg(i));
    ListBox& l = *window().MeasList;
    struct Emptying {
        const char* keys;
        std::function<void(QWidget*)> press;
    };
    const Emptying ways[] = {
        {"Ctrl+A BackSpace", [](QWidget* e) {
             TestSupport::ctrlKey(e, Qt::Key_A);
             QTest::keyClick(e, Qt::Key_Backspace);
         }},
        {"Ctrl+A Delete", [](QWidget* e) { TestSupport::ctrlKey(e, Qt::Key_A); QTest::keyClick(e, Qt::Key_Delete); }},
        {"Shift+Home Delete", [](QWidget* e) {
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
             QTest::keyClick(e, Qt::Key_Delete);
         }},
        {"Ctrl+A Ctrl+X", [](QWidget* e) { TestSupport::ctrlKey(e, Qt::Key_A); TestSupport::ctrlKey(e, Qt::Key_X); }},
    };
    for (const Emptying& way : ways) {
        SCOPED_TRACE(way.keys);
        l.setCell(9, 2, QStringLiteral("F10"));
        QLineEdit* e = openName(9);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->text(), "F10");
        way.press(e);
        EXPECT_EQ(e->text(), "");
        EXPECT_EQ(l.Cell(9, 2), "");
        QTest::keyClicks(e, "Lamp A");
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_FALSE(l.isEditing());
        EXPECT_EQ(l.Cell(9, 2), "Lamp A");
    }
    // Ended empty, by Return or by leaving the name: the default, one step with the emptying.
    for (bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "Return" : "Tab");
        l.setCell(9, 2, QStringLiteral("F10"));
        QLineEdit* e = openName(9);
        ASSERT_NE(e, nullptr);
        ways[0].press(e);
        if (byReturn) QTest::keyClick(e, Qt::Key_Return);
        else TestSupport::pressTab();
        EXPECT_FALSE(l.isEditing());
        EXPECT_EQ(l.Cell(9, 2), "Ambient-10");
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        TestSupport::ctrlKey(keys, Qt::Key_Z);
        EXPECT_EQ(l.Cell(9, 2), "F10") << "one undo";
    }
}

// Mended fault: a double click on a name opened two editors (Qt warned
// "edit: editing failed" and of an editor "that does not belong to this
// view") and Escape kept what was typed.
TEST_F(CriList, ADoubleClickedNameHasOneEditorThatReturnCommitsAndEscapeRestores) {
    addRow(illuminant("A", 100));
    addRow(illuminant("A", 200));
    ListBox& l = *window().MeasList;
    const QtWarnings warnings;
    auto openNameEditors = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (const QLineEdit* e : l.viewport()->findChildren<QLineEdit*>()) n += e->isVisible();
        return n;
    };
    for (const auto& [key, name] : {std::pair{Qt::Key_Escape, "Ambient-2"}, std::pair{Qt::Key_Return, "Office"}}) {
        QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, cell(1, 2));
        ASSERT_TRUE(l.isEditing());
        EXPECT_EQ(openNameEditors(), 1);
        QTest::keyClicks(l.activeEditor(), "Office");
        QTest::keyClick(l.activeEditor(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(l.isEditing());
        EXPECT_EQ(openNameEditors(), 0);
        EXPECT_EQ(l.Cell(1, 2), name);
    }
    EXPECT_EQ(QtWarnings::seen(), std::vector<std::string>{});
}

// Mended fault: after a load every row was selected and the arrows only
// moved the name editor, adding rows to the selection, so Return showed the
// last row again and again. An arrow makes its row the one current and
// selected row (Shift extends), Return shows it; in a name being edited the
// arrows move the editing on and show its row. Keys pressed as a person
// presses them, after a load through Load...
TEST_F(CriList, ArrowsPickARowAndReturnShowsIt) {
    using TestSupport::pressInFocus;
    CRI& w = window();
    ListBox& l = *w.MeasList;
    w.Show();
    ASSERT_TRUE(TestSupport::giveKeys(l));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) pressInFocus(k);
    EXPECT_EQ(l.ListCount(), 0) << "an empty list's keys do nothing";

    messages.queue({0, write("four.txt", {illuminant("A", 100), illuminant("A", 200), illuminant("A", 300),
                                          illuminant("A", 400)}, 5)});
    w.CRI_loadData->click();
    ASSERT_EQ(l.ListCount(), 4);
    ASSERT_EQ(selectedRows(), (std::vector<int>{0, 1, 2, 3})) << "the loaded rows";
    ASSERT_EQ(checkedRows(), std::vector<int>{3});
    ASSERT_TRUE(TestSupport::giveKeys(l));
    pressInFocus(Qt::Key_Up);
    EXPECT_EQ(selectedRows(), std::vector<int>{2}) << "from the shown row";
    EXPECT_EQ(checkedRows(), std::vector<int>{3}) << "not shown before Return";
    pressInFocus(Qt::Key_Return);
    EXPECT_EQ(checkedRows(), std::vector<int>{2});
    EXPECT_NEAR(w.processed.TEST_Brightness, 300, 1e-6);
    pressInFocus(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int>{1, 2})) << "Shift extends";
    pressInFocus(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(checkedRows(), std::vector<int>{1}) << "the row the arrow reached";
    EXPECT_NEAR(w.processed.TEST_Brightness, 200, 1e-6);

    // A click on the shown row's box selects only it, and the arrows go on from it.
    pressInFocus(Qt::Key_Down);
    pressInFocus(Qt::Key_Down);
    click(1, 0);
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    pressInFocus(Qt::Key_Down);
    EXPECT_EQ(selectedRows(), std::vector<int>{2});

    // After a click each arrow moves the one selected row on.
    click(0, 1);
    ASSERT_EQ(checkedRows(), std::vector<int>{0});
    pressInFocus(Qt::Key_Down);
    pressInFocus(Qt::Key_Down);
    EXPECT_EQ(selectedRows(), std::vector<int>{2});
    pressInFocus(Qt::Key_Return);
    EXPECT_EQ(checkedRows(), std::vector<int>{2});
    EXPECT_FALSE(l.isEditing());

    // A click on a name opens it on its own row, which Return keeps shown,
    // also when the arrows had picked another row first.
    for (int row : {2, 1}) {
        pressInFocus(Qt::Key_Up);
        click(row, 2);
        ASSERT_TRUE(l.isEditing());
        EXPECT_EQ(selectedRows(), std::vector<int>{row});
        pressInFocus(Qt::Key_Return);
        EXPECT_EQ(checkedRows(), std::vector<int>{row});
    }

    // In the shown row's name the arrows move the editing and show its row.
    click(2, 2);
    ASSERT_TRUE(l.isEditing());
    pressInFocus(Qt::Key_Down);
    ASSERT_TRUE(l.isEditing());
    EXPECT_EQ(l.currentRow(), 3);
    EXPECT_EQ(selectedRows(), std::vector<int>{3});
    EXPECT_EQ(checkedRows(), std::vector<int>{3});
    pressInFocus(Qt::Key_Down);
    EXPECT_EQ(checkedRows(), std::vector<int>{0}) << "after the last row the first";
    pressInFocus(Qt::Key_Return);
    EXPECT_FALSE(l.isEditing());
    EXPECT_EQ(QApplication::focusWidget(), &l);
    EXPECT_EQ(checkedRows(), std::vector<int>{0});
    EXPECT_NEAR(w.processed.TEST_Brightness, 100, 1e-6);
    EXPECT_TRUE(w.MeasList_KeyDown("x")) << "other keys are consumed";
}

// Mended fault: Tab from Load... went into the list and no Tab left it. Tab
// and Shift+Tab leave the list, and a name being edited, for the next and
// previous control; the name is kept.
TEST_F(CriList, TabLeavesTheListForTheNextControl) {
    using TestSupport::keysIn;
    using TestSupport::pressIn;
    for (int i = 1; i <= 3; ++i) addRow(illuminant("A", 100.0 * i));
    CRI& w = window();
    ListBox& l = *w.MeasList;
    w.Show();
    ASSERT_TRUE(TestSupport::giveKeys(*w.CRI_loadData));
    pressIn(*w.CRI_loadData, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &l) << "Tab from Load... goes into the list";
    pressIn(l, Qt::Key_Tab);
    EXPECT_FALSE(keysIn(l)) << "the next Tab leaves it";
    TestSupport::pressInWindow(w, Qt::Key_Backtab, Qt::ShiftModifier);  // from the control after the list
    EXPECT_EQ(QApplication::focusWidget(), &l);
    pressIn(l, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.CRI_loadData);

    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        click(2, 2);
        ASSERT_TRUE(l.isEditing());
        QWidget& editor = *l.activeEditor();
        TestSupport::typeIn(editor, "Lamp");
        forward ? pressIn(editor, Qt::Key_Tab) : pressIn(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_FALSE(l.isEditing());
        EXPECT_FALSE(keysIn(l));
        if (!forward) EXPECT_EQ(QApplication::focusWidget(), w.CRI_loadData);
        EXPECT_EQ(l.Cell(2, 2), "Lamp");
        EXPECT_EQ(checkedRows(), std::vector<int>{2});
    }
}

// Ctrl+C gives the desktop's code 3, the framework's Enter: as real key
// events, neither the list nor a name being edited takes it for Enter.
TEST_F(CriList, CopyIsNoEnter) {
    CRI& w = window();
    ListBox& l = *w.MeasList;
    for (int i = 1; i <= 3; ++i) addRow(illuminant("A", 100.0 * i));
    l.clearSelection();
    l.setSelected(0, true);
    ASSERT_EQ(checkedRows(), std::vector<int>{2});
    l.setFocus();
    TestSupport::ctrlKey(&l, Qt::Key_C);
    EXPECT_EQ(checkedRows(), std::vector<int>{2}) << "the shown row stays";
    QTest::keyClick(&l, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(checkedRows(), std::vector<int>{0}) << "keypad Enter shows the selected row";

    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, cell(1, 2));
    ASSERT_TRUE(l.isEditing());
    TestSupport::ctrlKey(l.activeEditor(), Qt::Key_C);
    EXPECT_TRUE(l.isEditing()) << "the name is still being edited";
    EXPECT_EQ(QApplication::clipboard()->text(), "Ambient-2");
    QApplication::clipboard()->setText("Off/ice");
    TestSupport::ctrlKey(l.activeEditor(), Qt::Key_V);
    QTest::keyClick(l.activeEditor(), Qt::Key_Return);
    EXPECT_EQ(l.Cell(1, 2), "Office") << "a pasted name refuses what a typed one refuses";
}

// A name is edited in the kit's text field: Ctrl+Z, Ctrl+Shift+Z and Edit >
// Undo step through the edits, also past an emptied name, and the cell
// follows each step.
TEST_F(CriList, UndoAndRedoInANameCell) {
    addRow(illuminant("A", 100));
    addRow(illuminant("A", 200));
    CRI& w = window();
    ListBox& l = *w.MeasList;
    w.activateWindow();
    click(1, 2);
    ASSERT_TRUE(l.isEditing());
    QLineEdit* e = l.activeEditor();
    EXPECT_TRUE(qobject_cast<TextField*>(e)) << "the kit's text field edits the cell";
    ASSERT_EQ(QApplication::focusWidget(), e);
    const auto redo = [&] {
        TestSupport::press(*e, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    };
    QTest::keyClicks(e, "Office");
    TestSupport::ctrlKey(e, Qt::Key_A);
    QTest::keyClick(e, Qt::Key_Backspace);
    ASSERT_EQ(l.Cell(1, 2), "") << "an emptied name stays empty while it is edited";
    TestSupport::ctrlKey(e, Qt::Key_Z);
    EXPECT_EQ(e->text(), "Office");
    EXPECT_EQ(l.Cell(1, 2), "Office");
    MenuBar1::instance().item("EditUndo")->trigger();
    EXPECT_EQ(l.Cell(1, 2), "Ambient-2");
    redo();
    EXPECT_EQ(l.Cell(1, 2), "Office");
    QApplication::clipboard()->setText(" B/2");
    TestSupport::ctrlKey(e, Qt::Key_V);
    EXPECT_EQ(l.Cell(1, 2), "Office B2") << "the paste refuses what typing refuses";
    TestSupport::ctrlKey(e, Qt::Key_Z);
    EXPECT_EQ(l.Cell(1, 2), "Office") << "the paste is one step";
    redo();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(l.isEditing());
    EXPECT_EQ(l.Cell(1, 2), "Office B2");
}

// A character that an input method commits (a dead acute and e) is typed
// text in a name cell: it goes on with the edit under way, and once Tab has
// ended it one Ctrl+Z gives the name before the edit, the next the one
// before that (the history is kept).
TEST_F(CriList, ACharacterFromAnInputMethodIsPartOfTheNamesEdit) {
    addRow(illuminant("A", 100));
    ListBox& l = *window().MeasList;
    QLineEdit* e = openName(0);
    ASSERT_NE(e, nullptr);
    TestSupport::ctrlKey(e, Qt::Key_A);
    QTest::keyClicks(e, "Desk");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_EQ(l.Cell(0, 2), "Desk");
    e = openName(0);
    ASSERT_NE(e, nullptr);
    TestSupport::ctrlKey(e, Qt::Key_A);
    QTest::keyClicks(e, "Lamp K");
    TestSupport::composed(e, QStringLiteral("\u00B4"), QStringLiteral("\u00E9"));
    QTest::keyClicks(e, "L");
    QTest::keyClick(e, Qt::Key_Tab);
    ASSERT_FALSE(l.isEditing());
    ASSERT_EQ(l.Cell(0, 2), QStringLiteral("Lamp K\u00E9L"));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    TestSupport::ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(l.Cell(0, 2), "Desk") << "the name before the edit";
    TestSupport::ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(l.Cell(0, 2), "Ambient-1") << "the history before the edit is kept";
}

// A paste of 10,000 characters into a name is taken at once (it froze the
// window for ten seconds and more) and gives what typing gives: the refused
// characters stay out, the rest is the name.
TEST_F(CriList, ALongPasteIntoANameIsTakenAtOnce) {
    addRow(illuminant("A", 100));
    ListBox& l = *window().MeasList;
    QLineEdit* e = openName(0);
    ASSERT_NE(e, nullptr);
    QString pasted, name;
    for (int k = 0; k < 10000; ++k) {
        const QChar c = k % 7 == 6 ? QChar(u"/:*,"[k % 4]) : QChar(u'a' + k % 26);
        pasted += c;
        if (k % 7 != 6) name += c;
    }
    QApplication::clipboard()->setText(pasted);
    {
        const TestSupport::PasteWork work(*e);
        TestSupport::ctrlKey(e, Qt::Key_V);
        EXPECT_LE(work.shownLayouts(), 1) << "10,000 characters laid out shown once";
        EXPECT_EQ(work.repeatedRefusals(), 0) << "refused characters not passed again";
    }
    EXPECT_EQ(e->text(), name);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(l.Cell(0, 2), name);
}

// Mended fault: a deletion in a name beside a character beyond the basic
// plane took the next character too where both begin with the same unit
// (two flags, two ideographs of Extension B). The cell editor's deletions
// take what they name, in the editor and the cell.
TEST_F(CriList, ANameDeletionTakesWhatItNamesNeverTheNeighbour) {
    namespace ND = TestSupport::NeighbourDeletions;
    addRow(illuminant("A", 100));
    ListBox& l = *window().MeasList;
    QLineEdit* e = openName(0);
    ASSERT_NE(e, nullptr);
    for (const ND::Neighbours& n : ND::neighbours())
        for (const ND::Deletion& d : ND::deletions()) {
            SCOPED_TRACE(ND::traceOf(d, n));
            const ND::Case c = ND::caseOf(d, n);
            QApplication::clipboard()->setText(QStringLiteral("before"));
            e->setText(c.text);
            if (c.anchor == c.caret) e->setCursorPosition(c.caret);
            else e->setSelection(c.anchor, c.caret - c.anchor);
            d.go(*e, n);
            ASSERT_EQ(l.activeEditor(), e) << "the name is still being edited";
            EXPECT_EQ(e->text(), c.expected);
            EXPECT_EQ(l.Cell(0, 2), c.expected);
            if (d.cuts) EXPECT_EQ(QApplication::clipboard()->text(), n.first);
        }
    QTest::keyClick(e, Qt::Key_Escape);
}

// Lines pasted into a name run on with a blank between them, as a tab does.
TEST_F(CriList, APastedNameTakesLineEndsAndTabsAsBlanks) {
    addRow(illuminant("A", 100));
    QLineEdit* e = openName(0);
    ASSERT_NE(e, nullptr);
    QApplication::clipboard()->setText("Office\r\nlamp\tA\n");
    TestSupport::ctrlKey(e, Qt::Key_A);
    TestSupport::ctrlKey(e, Qt::Key_V);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(window().MeasList->Cell(0, 2), "Office lamp A") << "the final blank goes as a name's blanks do";
}

// A paste into a name keeps the zero-width non-joiner and joiner and the
// right-to-left mark (Persian and Hindi words, family emoji), as typing and
// a file keep them; it takes out only line breaks and tabs (blanks) and the
// characters a name refuses by key.
TEST_F(CriList, APastedNameKeepsJoinersAndDirectionMarks) {
    addRow(illuminant("A", 100));
    QLineEdit* e = openName(0);
    ASSERT_NE(e, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u200F 1\t"
                                                      "\U0001F468\u200D\U0001F469/2"));
    TestSupport::ctrlKey(e, Qt::Key_A);
    TestSupport::ctrlKey(e, Qt::Key_V);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(window().MeasList->Cell(0, 2),
              QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u200F 1 \U0001F468\u200D\U0001F4692"));
}

// The Edit menu in a name cell's editor, by the mouse on the menu bar and by
// Alt+E: each command acts at the editor's caret or selection as its key
// does, and the editor stays open (opening the menu closed it, and the cell
// kept its text).
class CriNameCellEditMenu : public CriList {
protected:
    // A row named F11, its name cell open in its editor, the caret at the end.
    TextField* editF11() {
        if (window().SAMPLES_Number == 0) addRow(illuminant("A", 100), QStringLiteral("F11"));
        auto* e = qobject_cast<TextField*>(openName(0));
        if (!e) return nullptr;
        e->setText(QStringLiteral("F11"));
        QTest::keyClick(e, Qt::Key_End);
        return e;
    }
};

TEST_F(CriNameCellEditMenu, TheStepsOfTheReport) {
    for (bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "by Alt+E" : "by the mouse");
        const auto choose = [&](TextField* e, const char* item) {
            if (byKeys) TestSupport::chooseFromEditMenuByKeys(*e, item);
            else TestSupport::chooseFromEditMenu(window(), item);
        };
        TextField* e = editF11();
        ASSERT_NE(e, nullptr);
        ListBox& l = *window().MeasList;
        QTest::keyClicks(e, "xy");
        QTest::keyClick(e, Qt::Key_Left);
        choose(e, "EditClear");
        ASSERT_TRUE(l.isEditing()) << "the editor stays open";
        ASSERT_EQ(l.activeEditor(), e);
        EXPECT_EQ(e->text(), "F11x");
        EXPECT_EQ(QApplication::focusWidget(), e);
        choose(e, "EditUndo");
        ASSERT_EQ(l.activeEditor(), e) << "the editor stays open";
        EXPECT_EQ(e->text(), "F11xy");
        QTest::keyClick(e, Qt::Key_Home);
        choose(e, "EditClear");
        EXPECT_EQ(e->text(), "11xy") << "Clear at Home";
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(l.Cell(0, 2), "11xy");
    }
}

TEST_F(CriNameCellEditMenu, EveryCommandActsAsItsKey) {
    struct Command {
        const char* item;
        bool select;  // the first character selected, else the caret after it
        Qt::Key key;  // with Ctrl; Delete for Clear
    };
    const Command commands[] = {
        {"EditClear", false, Qt::Key_Delete}, {"EditClear", true, Qt::Key_Delete}, {"EditPaste", false, Qt::Key_V},
        {"EditPaste", true, Qt::Key_V},       {"EditCut", true, Qt::Key_X},        {"EditCopy", true, Qt::Key_C},
        {"EditUndo", false, Qt::Key_Z},
    };
    for (bool byKeys : {false, true})
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.item) + (c.select ? " of a selection" : " at a caret") +
                         (byKeys ? " by Alt+E" : " by the mouse"));
            QString texts[2], clips[2];
            for (int way = 0; way < 2; ++way) {
                TextField* e = editF11();
                ASSERT_NE(e, nullptr);
                QTest::keyClicks(e, "ab");  // a step to undo
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClick(e, Qt::Key_Right, c.select ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::clipboard()->setText(QStringLiteral("Z"));
                if (way == 0) {
                    if (c.key == Qt::Key_Delete) QTest::keyClick(e, Qt::Key_Delete);
                    else TestSupport::ctrlKey(e, c.key);
                } else if (byKeys) {
                    TestSupport::chooseFromEditMenuByKeys(*e, c.item);
                } else {
                    TestSupport::chooseFromEditMenu(CRI::instance(), c.item);
                }
                EXPECT_TRUE(TestSupport::waitForFocus(*e)) << "the focus is back in the editor";
                ASSERT_TRUE(CRI::instance().MeasList->isEditing()) << "the editor stays open";
                texts[way] = e->text();
                clips[way] = QApplication::clipboard()->text();
                QTest::keyClick(e, Qt::Key_Escape);
            }
            EXPECT_EQ(texts[1], texts[0]);
            EXPECT_EQ(clips[1], clips[0]);
        }
}

// Mended fault: the first Edit menu of a session opened by Alt+E dropped the
// name's selection, so "F8" all selected and Paste of "Q" gave "F8Q" and
// Clear removed nothing. Each command runs in a session of its own, where
// its menu is the first.
TEST_F(CriNameCellEditMenu, TheFirstMenuByAltEActsOnTheSelection) {
    for (const auto& [item, name] : {std::pair{"EditPaste", "Q"}, std::pair{"EditClear", ""}}) {
        SCOPED_TRACE(item);
        const auto session = [&, item = item, name = name]() -> std::string {
            TextField* e = editF11();
            if (!e) return "the name cell opens";
            for (const char* time : {"the first time", "the second time"}) {
                e->setText(QStringLiteral("F8"));
                TestSupport::ctrlKey(e, Qt::Key_A);
                QApplication::clipboard()->setText(QStringLiteral("Q"));
                TestSupport::chooseFromEditMenuByKeys(*e, item);
                if (e->text() != QLatin1String(name))
                    return std::string(time) + ": \"" + e->text().toStdString() + "\", not \"" + name + "\"";
            }
            return {};
        };
        EXPECT_IN_FRESH_PROCESS(session);
    }
}

}  // namespace
