// The List View over the dialog's folder model: its names down in columns,
// wrapping, all of one size; a folder of few names shows no scroll bar, a
// folder of many scrolls across, never down.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMap>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "file_dialog/dialog_driving.h"
#include "file_dialog/drawn_names.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/view_cells.h"
#include "file_dialog/views_on_folder.h"
#include "support/screen_set_to.h"

namespace {

using FolderTest::FolderOnDisk;
using FolderTest::ViewsOnFolder;
using FolderTest::waitFor;

TEST(ListView, AFolderOfFewNamesShowsNoScrollBarAndOneOfManyScrollsAcrossInColumns) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const int files : {5, 2000}) {
        SCOPED_TRACE(files);
        for (int i = files == 5 ? 0 : 5; i < files; ++i) ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
        ViewsOnFolder v;
        v.pages->setCurrentWidget(v.list);
        ASSERT_TRUE(v.listFolder(dir.path(), files));
        ASSERT_TRUE(v.show());
        QListView& list = *v.list;
        const QModelIndex first = v.model.index(0, 0), last = v.model.index(files - 1, 0);
        ASSERT_TRUE(waitFor([&] { return list.visualRect(last).isValid(); }, 20000));
        EXPECT_FALSE(list.verticalScrollBar()->isVisible()) << "a list of columns scrolled down";
        if (files == 5) {
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << "a scroll bar over five names";
            EXPECT_EQ(list.visualRect(last).left(), list.visualRect(first).left()) << "five names in more than one column";
        } else {
            EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
            EXPECT_GT(list.visualRect(last).left(), list.viewport()->width()) << "the names in one column";
        }
        // Every item of one size, the names down a column before the next.
        const QRect a = list.visualRect(first), b = list.visualRect(v.model.index(1, 0));
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(b.left(), a.left());
        EXPECT_GT(b.top(), a.top());
    }
}

// The names of a folder as a person met them cut in the List View: every
// item took the first name's width.
namespace ListNames {

const QStringList kNames = {"lamp1.txt", "lamp2.txt", "lamp3.txt", "lamp4.txt", "lamp5.txt",
                            "measurement_2024_booth_a.txt", "measurement_2024_booth_b.txt",
                            "measurement_2024_booth_c.txt", "notes.csv", "x.txt", "sub"};

bool makeFolder(const FolderOnDisk& dir) {
    for (const QString& name : kNames)
        if (!(name == QLatin1String("sub") ? dir.folder(name) : dir.file(name))) return false;
    return true;
}

// What the view draws of each name of the folder it shows, by name; a name
// not in view is missing.
QMap<QString, QString> drawn(const QAbstractItemView& view) {
    QMap<QString, QString> shown;
    const QAbstractItemModel* model = view.model();
    const int column = qobject_cast<const QListView*>(&view)->modelColumn();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, column, view.rootIndex());
        if (const QString text = FolderTest::drawnName(view, index); !text.isEmpty()) shown[index.data().toString()] = text;
    }
    return shown;
}

// Whether the view draws every name it shows whole, all of kNames in view
// where every one must be.
bool allWhole(const QAbstractItemView& view, bool everyOne = true) {
    const QMap<QString, QString> shown = drawn(view);
    if (shown.isEmpty() || (everyOne && shown.size() != kNames.size())) return false;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (it.key() != it.value()) return false;
    return true;
}

std::string described(const QAbstractItemView& view) {
    QStringList out;
    const QMap<QString, QString> shown = drawn(view);
    for (auto it = shown.begin(); it != shown.end(); ++it) out << it.key() + " as \"" + it.value() + '"';
    return out.join(", ").toStdString() + " in a view " + std::to_string(view.viewport()->width()) + " px wide";
}

}  // namespace ListNames

TEST(ListView, EveryNameStandsWholeAtEachFontAfterAResizeAViewSwitchAndInANewDialogAsInTheToolkitsDialog) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(ListNames::makeFolder(dir));
    const auto listOf = [](QWidget& dialog) { return dialog.findChild<QListView*>(QStringLiteral("listView")); };
    const auto toList = [](QWidget& dialog) {
        auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
        if (button) button->click();
        return button != nullptr;
    };
    // A screen and a dialog wide enough for the longest name at 28 pt.
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1200));
    for (const int points : {9, 12, 20, 28}) {
        SCOPED_TRACE(testing::Message() << points << " pt");
        QFont font = QApplication::font();
        font.setPointSize(points);
        for (const int dialogs : {1, 2}) {  // a new dialog, as the first
            SCOPED_TRACE(testing::Message() << "dialog " << dialogs);
            FileDialog::Setup setup;
            setup.title = QStringLiteral("Load");
            setup.folder = dir.path();
            FileDialog::Dialog d(setup);
            d.setFont(font);
            d.resize(1100, 760);
            d.show();
            ASSERT_TRUE(FolderTest::listedAt(d, dir.path()));
            ASSERT_TRUE(toList(d));
            // The view chosen is kept for later dialogs: the Detail View put
            // back for the other tests.
            const auto detailAgain = qScopeGuard([&] { d.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click(); });
            QListView* list = listOf(d);
            ASSERT_TRUE(list && list->isVisible());
            EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*list); }, 10000)) << ListNames::described(*list);
            d.resize(d.size() + QSize(173, 41));
            EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*list); }, 10000)) << "resized: " << ListNames::described(*list);
            d.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click();
            ASSERT_TRUE(toList(d));
            EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*list); }, 10000)) << "switched: " << ListNames::described(*list);
        }
        // The toolkit's dialog in the same folder at the same font: every
        // name whole there too.
        QFileDialog kit(nullptr, QStringLiteral("Load"), dir.path());
        kit.setOption(QFileDialog::DontUseNativeDialog);
        kit.setFont(font);
        kit.resize(1100, 760);
        kit.show();
        ASSERT_TRUE(toList(kit));
        QListView* list = listOf(kit);
        ASSERT_TRUE(list);
        EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*list, false); }, 10000)) << "the toolkit's: " << ListNames::described(*list);
    }
}


// Whether the list's rows stand one under another, each as tall as a line
// of the font it draws at (none over the next), as a person reads them.
bool rowsFitTheirFont(const QListView& list) {
    const QAbstractItemModel& model = *list.model();
    const int line = QFontMetrics(list.font()).height();
    for (int row = 0; row + 1 < model.rowCount(list.rootIndex()); ++row) {
        const QRect a = list.visualRect(model.index(row, 0, list.rootIndex()));
        const QRect b = list.visualRect(model.index(row + 1, 0, list.rootIndex()));
        if (a.height() < line || (b.left() == a.left() && b.top() <= a.bottom())) return false;
    }
    return true;
}

TEST(ListView, NamesStandWholeOnRowsOfTheirFontAfterTheFontChangesWhileTheListShowsAsInTheToolkitsDialog) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(ListNames::makeFolder(dir));
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1200));
    const auto toList = [](QWidget& dialog) {
        auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
        if (button) button->click();
        return button != nullptr;
    };
    QFont small = QApplication::font(), large = QApplication::font();
    small.setPointSize(9);
    large.setPointSize(24);
    FileDialog::Setup setup;
    setup.title = QStringLiteral("Load");
    setup.folder = dir.path();
    FileDialog::Dialog d(setup);
    QFileDialog kit(nullptr, QStringLiteral("Load"), dir.path());
    kit.setOption(QFileDialog::DontUseNativeDialog);
    for (QWidget* dialog : {static_cast<QWidget*>(&d), static_cast<QWidget*>(&kit)}) {
        dialog->setFont(small);
        dialog->resize(1300, 800);
        dialog->show();
    }
    ASSERT_TRUE(FolderTest::listedAt(d, dir.path()));
    ASSERT_TRUE(toList(d));
    ASSERT_TRUE(toList(kit));
    const auto detailAgain = qScopeGuard([&] { d.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click(); });
    auto* ours = d.findChild<QListView*>(QStringLiteral("listView"));
    auto* theirs = kit.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_TRUE(ours && theirs);
    ASSERT_TRUE(waitFor([&] { return ListNames::allWhole(*ours) && ListNames::allWhole(*theirs, false); }, 10000));
    // The font grown, then made small again, while the names show, as a
    // desktop's setting changes it.
    for (const QFont& font : {large, small}) {
        SCOPED_TRACE(testing::Message() << font.pointSize() << " pt");
        for (QWidget* dialog : {static_cast<QWidget*>(&d), static_cast<QWidget*>(&kit)}) dialog->setFont(font);
        EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*theirs, false) && rowsFitTheirFont(*theirs); }, 10000))
            << "the toolkit's: " << ListNames::described(*theirs);
        EXPECT_TRUE(waitFor([&] { return ListNames::allWhole(*ours) && rowsFitTheirFont(*ours); }, 10000))
            << ListNames::described(*ours) << ", rows " << ours->visualRect(ours->model()->index(0, 0, ours->rootIndex())).height()
            << " px tall at a line of " << QFontMetrics(ours->font()).height();
    }
}

// Whether every name the list draws stands whole, and each item is found
// where it is drawn.
bool drawnWhole(const QListView& list, QString* cut) {
    const QAbstractItemModel& model = *list.model();
    int shown = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString text = FolderTest::drawnName(list, index);
        if (text.isEmpty()) continue;
        ++shown;
        if (text != index.data().toString() || list.indexAt(list.visualRect(index).center()) != index) {
            *cut = index.data().toString() + " as \"" + text + '"';
            return false;
        }
    }
    return shown > 0;
}

TEST(ListView, NamesOfManyLengthsStandWholeWhereverTheListIsScrolledOrMovedByTheKeys) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    constexpr int kFiles = 3000;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1%2.txt").arg(i, 4, 10, QLatin1Char('0')).arg(i % 97 == 0 ? "_measured_in_booth_three_at_noon" : i % 5 ? "" : "_b")));
    ViewsOnFolder v;
    v.pages->setCurrentWidget(v.list);
    ASSERT_TRUE(v.listFolder(dir.path(), kFiles));
    ASSERT_TRUE(v.show());
    QListView& list = *v.list;
    QScrollBar& across = *list.horizontalScrollBar();
    QString cut;
    const auto allWhole = [&] { return v.until([&] { return drawnWhole(list, &cut); }); };
    EXPECT_TRUE(allWhole()) << cut.toStdString();
    // By the keys: End, and the last name whole in view; Home; Left and
    // Right a column each.
    list.setFocus();
    FolderTest::key(list, Qt::Key_End);
    const QModelIndex last = v.model.index(kFiles - 1, 0);
    EXPECT_EQ(list.currentIndex(), last);
    EXPECT_TRUE(allWhole()) << "at the end: " << cut.toStdString();
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(last))) << "the last name not wholly in view";
    FolderTest::key(list, Qt::Key_Home);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(across.value(), 0);
    const int perColumn = [&] {
        int row = 1;
        while (row < kFiles && list.visualRect(v.model.index(row, 0)).left() == list.visualRect(v.model.index(0, 0)).left()) ++row;
        return row;
    }();
    FolderTest::key(list, Qt::Key_Right);
    EXPECT_EQ(list.currentIndex().row(), perColumn) << "Right went elsewhere than the next column";
    FolderTest::key(list, Qt::Key_Left);
    EXPECT_EQ(list.currentIndex().row(), 0);
    // By the scroll bar: a third and two thirds across, then its end.
    for (const int part : {1, 2, 3}) {
        SCOPED_TRACE(part);
        across.setValue(across.maximum() * part / 3);
        EXPECT_TRUE(allWhole()) << cut.toStdString();
    }
    EXPECT_TRUE(list.visualRect(last).right() <= list.viewport()->width()) << "the end scrolled past the last column";
    // Shift+click and Shift+Right select from the first item to the one
    // reached, in the rows' order, whatever the columns' widths.
    across.setValue(0);
    list.setCurrentIndex(v.model.index(2, 0));
    const QModelIndex far = v.model.index(perColumn + 1, 0);
    ASSERT_TRUE(v.until([&] { return list.viewport()->rect().contains(list.visualRect(far)); }));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, list.visualRect(far).center());
    EXPECT_EQ(v.selection.selectedIndexes().size(), perColumn) << "rows 2 to " << perColumn + 1 << " not selected";
    EXPECT_TRUE(v.selection.isSelected(v.model.index(perColumn, 0)));
    EXPECT_FALSE(v.selection.isSelected(v.model.index(1, 0)));
    FolderTest::key(list, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(v.selection.selectedIndexes().size(), 2 * perColumn) << "Shift+Right did not reach the next column";
}



TEST(ListView, ANameWiderThanTheViewIsCutInItsMiddleItsColumnNoWiderThanTheView) {
    // The toolkit's list cut such a name at its end; this one cuts it in its
    // middle, as both Detail Views do, so that names alike at their start
    // are told apart.
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    const QString longName = QStringLiteral("ColorChecker_%1_M2_a.txt").arg(QString(180, QLatin1Char('m')));
    ASSERT_TRUE(dir.file(longName));
    ASSERT_TRUE(dir.file(QStringLiteral("a.txt")));
    ViewsOnFolder v;
    v.pages->setCurrentWidget(v.list);
    ASSERT_TRUE(v.listFolder(dir.path(), 2));
    ASSERT_TRUE(v.show());
    const QListView& list = *v.list;
    const QModelIndex a = v.model.index(0, 0), colour = v.model.index(1, 0);
    ASSERT_EQ(colour.data().toString(), longName);
    QString shown;
    EXPECT_TRUE(v.until([&] {
        shown = FolderTest::drawnName(list, colour);
        return FolderTest::cutInItsMiddle(shown, longName) && FolderTest::drawnName(list, a) == QLatin1String("a.txt");
    })) << shown.toStdString();
    EXPECT_LE(list.visualRect(colour).width(), list.viewport()->width());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << "scrolled across for one column";
    // Narrower, then wider: the column follows the view's width.
    for (const int change : {-240, 400}) {
        SCOPED_TRACE(change);
        v.window.resize(v.window.size() + QSize(change, 0));
        EXPECT_TRUE(v.until([&] {
            shown = FolderTest::drawnName(list, colour);
            return FolderTest::cutInItsMiddle(shown, longName) && list.visualRect(colour).width() == list.viewport()->width();
        })) << shown.toStdString() << " in " << list.visualRect(colour).width() << " of " << list.viewport()->width() << " px";
    }
}

}  // namespace
