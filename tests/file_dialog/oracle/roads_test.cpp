// The roads a person takes through a file dialog, each driven in the
// toolkit's own dialog and in the program's by the same keys, clicks and
// typed text in the same folder, and what the person meets compared
// (both_dialogs.h): the toolkit's dialog is the oracle. A road where the
// program's dialog is meant to differ says so and why; every road is a row
// of docs/file_dialog_roads.md.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <filesystem>
#include <system_error>

#include "file_dialog/folder_on_disk.h"
#include "file_dialog/kept_view.h"
#include "file_dialog/oracle/both_dialogs.h"
#include "support/screen_set_to.h"

namespace {

using FileDialog::Mode;
using FolderTest::FolderOnDisk;
using Oracle::Met;
using Oracle::Person;
using Oracle::Request;
using Oracle::Which;

// What each dialog keeps across dialogs and runs is forgotten before and
// after each road: the toolkit's in its settings file, the program's in
// its own files beside the preferences.
class Road : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
        std::error_code ec;
        const std::filesystem::path data =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
        std::filesystem::remove(data / "Orvanel" / "file-dialog-view", ec);
        FileDialog::KeptView::readAgain();  // and what the run holds of it
    }

    // The road walked in each dialog, the toolkit's first, each shown with
    // the `rows` of its folder in: what the person meets after it, the
    // toolkit's dialog's then the program's.
    static std::array<Met, 2> walk(const Request& r, int rows, const std::function<void(Person&)>& steps) {
        std::array<Met, 2> met;
        for (const Which which : {Which::Toolkit, Which::Ours}) {
            SCOPED_TRACE(Oracle::nameOf(which));
            const std::unique_ptr<QDialog> d = Oracle::make(which, r);
            EXPECT_TRUE(Oracle::shownWithRows(*d, rows)) << Oracle::said(Oracle::metIn(*d));
            Person person(*d);
            steps(person);
            met[which == Which::Toolkit ? 0 : 1] = Oracle::metIn(*d);
            d->hide();
        }
        return met;
    }
};

// A folder of the names of a measurement's files, a sub-folder among them.
struct Lamps {
    Lamps() {
        EXPECT_TRUE(disk.valid());
        for (const char* n : {"lamp1.txt", "lamp2.txt", "lamp3.txt", "lamp4.txt", "lamp5.txt",
                              "measurement_2024_booth_a.txt", "measurement_2024_booth_b.txt",
                              "measurement_2024_booth_c.txt", "notes.csv", "x.txt", "Zebra.txt", "old.txt"})
            EXPECT_TRUE(disk.file(QLatin1String(n)));
        EXPECT_TRUE(disk.folder(QStringLiteral("sub")));
        EXPECT_TRUE(disk.file(QStringLiteral("sub/inner.txt")));
    }
    static constexpr int kRows = 13;
    Request request(Mode mode = Mode::Open) const { return {mode, disk.path(), {}, {}}; }
    FolderOnDisk disk;
};

// A typed folder and Return go there, the box emptied; Backspace in a view
// goes up; Alt+Left goes back.
TEST_F(Road, ATypedFolderReturnBackspaceAndAltLeftGoWhereTheToolkitsDialogGoes) {
    Lamps lamps;
    const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.type(QStringLiteral("sub"));
        p.press(Qt::Key_Return);
        EXPECT_TRUE(p.until([&](const Met& m) { return m.folder == lamps.disk.at(QStringLiteral("sub")) && m.rows.size() == 1; }));
    });
    EXPECT_EQ(Oracle::text(ours.folder), Oracle::text(toolkit.folder));
    EXPECT_EQ(Oracle::text(ours.name), Oracle::text(toolkit.name));
    EXPECT_EQ(Oracle::text(ours.rows), Oracle::text(toolkit.rows));
    const auto [toolkitUp, oursUp] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.type(QStringLiteral("sub"));
        p.press(Qt::Key_Return);
        EXPECT_TRUE(p.until([&](const Met& m) { return m.rows.size() == 1; }));
        p.giveKeysTo(*Oracle::shownView(p.dialog()));
        p.press(Qt::Key_Backspace);
        EXPECT_TRUE(p.until([&](const Met& m) { return m.folder == lamps.disk.path(); }));
        p.press(Qt::Key_Left, Qt::AltModifier);
        EXPECT_TRUE(p.until([&](const Met& m) { return m.folder == lamps.disk.at(QStringLiteral("sub")); }));
    });
    EXPECT_EQ(Oracle::text(oursUp.folder), Oracle::text(toolkitUp.folder));
}

// Alt+Up goes to the parent folder and Ctrl+Shift+H to the home, from the
// name box and from each view.
TEST_F(Road, AltUpAndCtrlShiftHGoUpAndHomeFromTheBoxAndEachView) {
    Lamps lamps;
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString parent = QFileInfo(lamps.disk.path()).absolutePath();
    for (const char* from : {"fileNameEdit", "listView", "treeView"}) {
        for (const auto& [key, mods, to] : {std::tuple{Qt::Key_Up, Qt::KeyboardModifiers(Qt::AltModifier), parent},
                                            std::tuple{Qt::Key_H, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), home}}) {
            SCOPED_TRACE(std::string(from) + (key == Qt::Key_Up ? ", Alt+Up" : ", Ctrl+Shift+H"));
            const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
                if (std::string(from) == "treeView") p.click("detailModeButton");
                if (std::string(from) == "listView") p.click("listModeButton");
                p.giveKeysTo(*p.dialog().findChild<QWidget*>(QLatin1String(from)));
                p.press(key, mods);
                p.until([&](const Met& m) { return m.folder == to; }, 5000);
            });
            EXPECT_EQ(Oracle::text(toolkit.folder), Oracle::text(to)) << "the oracle";
            EXPECT_EQ(Oracle::text(ours.folder), Oracle::text(toolkit.folder));
        }
    }
}

// The List View draws every name whole, at the font shown.
TEST_F(Road, TheListViewDrawsEveryNameWhole) {
    Lamps lamps;
    for (const int points : {9, 12, 20}) {
        SCOPED_TRACE(points);
        const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
            QFont font = p.dialog().font();
            font.setPointSize(points);
            p.dialog().setFont(font);
            p.dialog().resize(900, 600);
            p.click("listModeButton");
            p.until([&](const Met& m) { return !m.detail; });
        });
        EXPECT_EQ(Oracle::text(toolkit.cut), "[]") << "the oracle";
        EXPECT_EQ(Oracle::text(ours.cut), Oracle::text(toolkit.cut)) << Oracle::said(ours);
        EXPECT_EQ(Oracle::text(ours.rows), Oracle::text(toolkit.rows));
    }
}

// In the List View the arrows' file is named in the box; Open then opens
// the file the box names.
TEST_F(Road, TheListViewsSelectionNamesItsFileInTheBox) {
    Lamps lamps;
    const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.click("listModeButton");
        p.giveKeysTo(*Oracle::listOf(p.dialog()));
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) p.press(k);
        p.until([&](const Met& m) { return !m.name.isEmpty(); }, 5000);
    });
    EXPECT_FALSE(toolkit.name.isEmpty()) << "the oracle";
    EXPECT_EQ(Oracle::text(ours.current), Oracle::text(toolkit.current));
    EXPECT_EQ(Oracle::text(ours.name), Oracle::text(toolkit.name));
    EXPECT_EQ(Oracle::text(ours.selected), Oracle::text(toolkit.selected));
}

// In Save As, a click on a file in the List View names it in the box over
// the name proposed.
TEST_F(Road, ASavesClickOnAFileInTheListViewNamesItInTheBox) {
    Lamps lamps;
    Request r = lamps.request(Mode::Save);
    r.fileName = QStringLiteral("proposed.txt");
    const auto [toolkit, ours] = walk(r, Lamps::kRows, [&](Person& p) {
        p.click("listModeButton");
        EXPECT_TRUE(p.clickRow(QStringLiteral("old.txt")));
        p.until([&](const Met& m) { return m.name == QLatin1String("old.txt"); }, 5000);
    });
    EXPECT_EQ(Oracle::text(toolkit.name), "old.txt") << "the oracle";
    EXPECT_EQ(Oracle::text(ours.name), Oracle::text(toolkit.name));
}

// A name typed into Save As stays through a New Folder named by the keys,
// in a folder of files only (the new folder then the last of the folders).
TEST_F(Road, ANameTypedIntoASaveStaysThroughANewFolder) {
    FolderOnDisk disk;
    ASSERT_TRUE(disk.valid());
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(disk.file(QStringLiteral("s%1.txt").arg(i, 2, 10, QLatin1Char('0'))));
    int made = 0;
    std::array<Met, 2> met;
    for (const Which which : {Which::Toolkit, Which::Ours}) {
        SCOPED_TRACE(Oracle::nameOf(which));
        const std::unique_ptr<QDialog> d = Oracle::make(which, {Mode::Save, disk.path(), {}, {}});
        ASSERT_TRUE(Oracle::shownWithRows(*d, 12 + made));
        Person p(*d);
        p.type(QStringLiteral("mydata"));
        p.click("newFolderButton");
        ++made;
        const QString name = QStringLiteral("Gamma%1").arg(made);
        // The new folder's name is edited in a field over its row.
        QLineEdit* field = nullptr;
        EXPECT_TRUE(FolderTest::waitFor([&] {
            for (QLineEdit* e : Oracle::shownView(*d)->findChildren<QLineEdit*>())
                if (e->isVisible()) field = e;
            return field != nullptr;
        }, 5000));
        if (!field) continue;
        p.giveKeysTo(*field);
        p.press(Qt::Key_A, Qt::ControlModifier);
        p.type(name);
        p.press(Qt::Key_Return);
        EXPECT_TRUE(p.until([&](const Met& m) { return m.rows.contains(name) && !field->isVisible(); }, 10000))
            << Oracle::said(Oracle::metIn(*d));
        met[which == Which::Toolkit ? 0 : 1] = Oracle::metIn(*d);
    }
    EXPECT_EQ(Oracle::text(met[0].name), "mydata") << "the oracle";
    EXPECT_EQ(Oracle::text(met[1].name), Oracle::text(met[0].name));
}

// A completion chosen by Down and taken by Return opens its file.
TEST_F(Road, ACompletionChosenByDownAndReturnOpensItsFile) {
    Lamps lamps;
    std::array<QString, 2> answers;
    int at = 0;
    walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.type(QStringLiteral("Zeb"));
        FolderTest::waitFor([] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QAbstractItemView*>(w)) return true;
            return false;
        }, 5000);
        p.press(Qt::Key_Down);
        p.press(Qt::Key_Return);
        FolderTest::waitFor([&] { return !p.dialog().isVisible(); }, 5000);
        answers[std::size_t(at++)] = Oracle::answerOf(p.dialog());
    });
    EXPECT_EQ(Oracle::text(answers[0]), Oracle::text(lamps.disk.at(QStringLiteral("Zebra.txt")))) << "the oracle";
    EXPECT_EQ(Oracle::text(answers[1]), Oracle::text(answers[0]));
}

// The Detail View's heading has its own menu: a row to show or hide each
// column but the name, each ticked while shown.
TEST_F(Road, TheDetailViewsHeadingHasAMenuOfItsColumns) {
    Lamps lamps;
    std::array<QStringList, 2> rows;
    int at = 0;
    walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.click("detailModeButton");
        QHeaderView* heading = Oracle::headingOf(p.dialog());
        ASSERT_NE(heading, nullptr);
        const QPoint on(heading->sectionViewportPosition(1) + 5, heading->height() / 2);
        rows[std::size_t(at++)] = Oracle::menuRows([&] {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, on, heading->viewport()->mapToGlobal(on));
            QApplication::sendEvent(heading->viewport(), &menu);
        });
    });
    EXPECT_FALSE(rows[0].isEmpty()) << "the oracle";
    EXPECT_EQ(Oracle::text(rows[1]), Oracle::text(rows[0]));
}

// The view and the sort a person chose are those of the next dialog.
TEST_F(Road, TheViewAndSortChosenAreTheNextDialogs) {
    Lamps lamps;
    std::array<std::tuple<bool, int, Qt::SortOrder>, 2> next;
    for (const Which which : {Which::Toolkit, Which::Ours}) {
        SCOPED_TRACE(Oracle::nameOf(which));
        {
            const std::unique_ptr<QDialog> d = Oracle::make(which, lamps.request());
            ASSERT_TRUE(Oracle::shownWithRows(*d, Lamps::kRows));
            Person p(*d);
            p.click("detailModeButton");
            QHeaderView* heading = Oracle::headingOf(*d);
            ASSERT_NE(heading, nullptr);
            const int size = 1;
            QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                              QPoint(heading->sectionViewportPosition(size) + 5, heading->height() / 2));
            p.click("listModeButton");
            d->reject();
        }
        const std::unique_ptr<QDialog> again = Oracle::make(which, lamps.request());
        ASSERT_TRUE(Oracle::shownWithRows(*again, Lamps::kRows));
        const QHeaderView* heading = Oracle::headingOf(*again);
        next[which == Which::Toolkit ? 0 : 1] = {Oracle::detailShown(*again), heading->sortIndicatorSection(),
                                                 heading->sortIndicatorOrder()};
    }
    EXPECT_EQ(std::get<0>(next[0]), false) << "the oracle keeps the List View";
    EXPECT_EQ(std::get<1>(next[0]), 1) << "the oracle keeps the sort by size";
    EXPECT_EQ(next[1], next[0]);
}

// A dialog first shows centred over the window it is for.
TEST_F(Road, ADialogFirstShowsOverItsWindow) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "places are the window manager's";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1080));
    Lamps lamps;
    QWidget window;
    window.setGeometry(565, 273, 790, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::array<QPoint, 2> offset;
    for (const Which which : {Which::Toolkit, Which::Ours}) {
        SCOPED_TRACE(Oracle::nameOf(which));
        const std::unique_ptr<QDialog> d = Oracle::make(which, lamps.request(), &window);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        offset[which == Which::Toolkit ? 0 : 1] = d->frameGeometry().center() - window.frameGeometry().center();
        d->hide();
    }
    EXPECT_LE(offset[0].manhattanLength(), 2) << "the oracle centres it: " << offset[0].x() << "," << offset[0].y();
    EXPECT_LE((offset[1] - offset[0]).manhattanLength(), 2)
        << "centred " << offset[1].x() << "," << offset[1].y() << " off the window's centre";
}

}  // namespace
