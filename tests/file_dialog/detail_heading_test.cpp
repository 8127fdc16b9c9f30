// The Detail View's heading in the program's file dialog: its own menu of
// the columns ("Show Size", "Show Type", "Show Date Modified", ticked while
// shown) by a right-click, by the Menu key and by Shift+F10 once Tab gave
// it the keys, each row hiding or showing its column; and a heading dragged
// onto another moving its column, Name staying first. The toolkit's dialog
// (QFileDialog on its widgets) is the oracle of the rows and the moves.
// Mended fault: a right-click on the heading opened the files' menu, no
// column could be hidden, and a drag moved nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>

#include "app/widgets/contextual_menu.h"
#include "file_dialog/column_widths.h"
#include "file_dialog/detail_heading.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/fresh_view.h"
#include "file_dialog/open_setup.h"
#include "support/focus_keys.h"
#include "support/menu_keys.h"

namespace {

using FileDialog::Column;
using FileDialog::DetailHeading;
using FolderTest::FolderOnDisk;
using FolderTest::openIn;
using FolderTest::waitFor;

struct Folder {
    Folder() {
        EXPECT_TRUE(disk.valid());
        for (const char* name : {"a.txt", "b.csv"}) EXPECT_TRUE(disk.file(QLatin1String(name)));
    }
    FolderOnDisk disk;
};

// The rows of the menu a chooser is shown, each with its tick ("[x] Show
// Size"), the row named `choose` chosen.
QStringList rowsShown(const std::function<void()>& open, const QString& choose = {}) {
    QStringList rows;
    ContextualMenu::setChooser([&](QMenu& menu) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* a : menu.actions()) {
            rows << (a->isCheckable() ? (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) : QString()) + a->text();
            if (a->text() == choose) chosen = a;
        }
        return chosen;
    });
    open();
    ContextualMenu::setChooser({});
    return rows;
}

void rightClick(QHeaderView& heading, int section) {
    const QPoint at(heading.sectionViewportPosition(section) + heading.sectionSize(section) / 2, heading.height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, heading.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(heading.viewport(), &event);
}

// A heading dragged by the mouse onto another's first quarter, as a person drags it.
void drag(QHeaderView& heading, int section, int onto) {
    QWidget* port = heading.viewport();
    const int y = heading.height() / 2;
    const QPoint from(heading.sectionViewportPosition(section) + heading.sectionSize(section) / 2, y);
    const QPoint to(heading.sectionViewportPosition(onto) + heading.sectionSize(onto) / 4, y);
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, port->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        mouse(QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The columns from the left, by their headings' texts.
QStringList order(const QHeaderView& heading) {
    QStringList shown;
    for (int place = 0; place < heading.count(); ++place) {
        const int column = heading.logicalIndex(place);
        if (!heading.isSectionHidden(column))
            shown << heading.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return shown;
}

QHeaderView& toolkitsHeading(QFileDialog& d) { return *d.findChild<QTreeView*>(QStringLiteral("treeView"))->header(); }

class DetailHeadingTest : public FolderTest::FreshView {};

TEST_F(DetailHeadingTest, ARightClickOnTheHeadingOpensItsMenuOfTheColumnsWhoseRowsHideAndShowThem) {
    Folder folder;
    // The toolkit's rows, its heading's own menu.
    QFileDialog toolkit(nullptr, QStringLiteral("Open"), folder.disk.path());
    toolkit.setOption(QFileDialog::DontUseNativeDialog);
    QStringList toolkitRows;
    for (QAction* a : toolkitsHeading(toolkit).actions())
        toolkitRows << (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + a->text();
    ASSERT_EQ(toolkitRows, (QStringList{QStringLiteral("[x] Show Size"), QStringLiteral("[x] Show Type"),
                                        QStringLiteral("[x] Show Date Modified")}));

    FileDialog::Dialog d(openIn(folder.disk.path()));
    d.show();
    ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
    auto* view = d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"));
    DetailHeading& heading = view->heading();
    EXPECT_EQ(rowsShown([&] { rightClick(heading, int(Column::Type)); }), toolkitRows);
    const int nameWidth = heading.sectionSize(int(Column::Name));
    // A column hidden or shown widens none: the dialog does not grow for it
    // (a hidden column's width of none, taken as too narrow, grew the
    // dialog at each fit to the screen's edge).
    int widened = 0;
    view->columnWidths().onWider([&widened] { ++widened; });
    EXPECT_EQ(rowsShown([&] { rightClick(heading, int(Column::Name)); }, QStringLiteral("Show Type")), toolkitRows);
    EXPECT_EQ(widened, 0) << "the dialog was grown for a hidden column";
    EXPECT_TRUE(heading.isSectionHidden(int(Column::Type)));
    EXPECT_EQ(order(heading), (QStringList{QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date Modified")}));
    EXPECT_TRUE(waitFor([&] { return heading.sectionSize(int(Column::Name)) > nameWidth; })) << "Name not given the room left";
    EXPECT_EQ(rowsShown([&] { rightClick(heading, int(Column::Size)); }, QStringLiteral("Show Type")),
              (QStringList{QStringLiteral("[x] Show Size"), QStringLiteral("[ ] Show Type"), QStringLiteral("[x] Show Date Modified")}));
    EXPECT_FALSE(heading.isSectionHidden(int(Column::Type)));
    EXPECT_EQ(order(heading).size(), 4);
    EXPECT_EQ(widened, 0);
}

// By the keys: Tab gives the heading the keys (after the side bar, before
// the files), the Menu key and Shift+F10 open its menu on its first row,
// Return chooses it, Escape closes it and leaves the heading the keys.
TEST_F(DetailHeadingTest, TheMenuKeyAndShiftF10OpenTheHeadingsMenuOnItsFirstRowOnceTabGaveItTheKeys) {
    Folder folder;
    FileDialog::Dialog d(openIn(folder.disk.path()));
    d.show();
    ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
    auto* view = d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"));
    DetailHeading& heading = view->heading();
    QWidget* places = d.findChild<QWidget*>(QStringLiteral("placesList"));
    ASSERT_NE(places, nullptr);
    ASSERT_TRUE(TestSupport::giveKeys(*places));
    ASSERT_TRUE(TestSupport::pressTab());
    ASSERT_EQ(QApplication::focusWidget(), &heading) << TestSupport::detail::widgetName(QApplication::focusWidget());
    // A screen reader names it as the keys come to it, and says what it does.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&heading);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Columns"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Its menu shows or hides the columns"));
    const QStringList rows{QStringLiteral("Show Size"), QStringLiteral("Show Type"), QStringLiteral("Show Date Modified")};

    const TestSupport::MenuKeys byMenuKey = TestSupport::keysInMenu(heading, Qt::Key_Menu, {}, {Qt::Key_Return});
    ASSERT_TRUE(byMenuKey.opened);
    EXPECT_EQ(QStringList(byMenuKey.rows.begin(), byMenuKey.rows.end()), rows);
    EXPECT_EQ(byMenuKey.active, QStringLiteral("Show Size"));
    EXPECT_TRUE(waitFor([&] { return heading.isSectionHidden(int(Column::Size)); }));
    EXPECT_EQ(QApplication::focusWidget(), &heading);

    const TestSupport::MenuKeys byShiftF10 =
        TestSupport::keysInMenu(heading, Qt::Key_F10, Qt::ShiftModifier, {Qt::Key_Escape});
    ASSERT_TRUE(byShiftF10.opened);
    EXPECT_EQ(byShiftF10.active, QStringLiteral("Show Size"));
    EXPECT_TRUE(heading.isSectionHidden(int(Column::Size))) << "Escape changed a column";
    EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == &heading; }));
    // Tab goes on to the files, and the heading's frame goes with the keys.
    const QImage withKeys = heading.grab().toImage();
    ASSERT_TRUE(TestSupport::pressTab());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_NE(heading.grab().toImage(), withKeys) << "no frame showed the heading had the keys";
}

TEST_F(DetailHeadingTest, AHeadingDraggedOntoAnotherMovesItsColumnThereAndNameStaysFirstAsInTheToolkitsDialog) {
    Folder folder;
    QFileDialog toolkit(nullptr, QStringLiteral("Open"), folder.disk.path());
    toolkit.setOption(QFileDialog::DontUseNativeDialog);
    toolkit.show();
    FileDialog::Dialog d(openIn(folder.disk.path()));
    d.show();
    ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
    QHeaderView& ours = d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"))->heading();
    QHeaderView& theirs = toolkitsHeading(toolkit);
    ASSERT_TRUE(waitFor([&] { return theirs.count() == 4 && theirs.isVisible(); }));
    const QStringList moved{QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Size"), QStringLiteral("Date Modified")};
    for (QHeaderView* heading : {&theirs, static_cast<QHeaderView*>(&ours)}) {
        SCOPED_TRACE(heading == &theirs ? "the toolkit's" : "the program's");
        drag(*heading, int(Column::Type), int(Column::Size));
        EXPECT_EQ(order(*heading), moved);
        // Onto Name, and Name itself dragged: it stays first.
        drag(*heading, int(Column::Modified), int(Column::Name));
        EXPECT_EQ(order(*heading).front(), QStringLiteral("Name"));
        drag(*heading, int(Column::Name), int(Column::Size));
        EXPECT_EQ(order(*heading).front(), QStringLiteral("Name"));
    }
}

}  // namespace
