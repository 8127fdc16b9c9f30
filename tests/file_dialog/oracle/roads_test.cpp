// The roads a person takes through a file dialog, each driven in the
// toolkit's own dialog and in the program's by the same keys, clicks and
// typed text in the same folder, and what the person meets compared
// (both_dialogs.h): the toolkit's dialog is the oracle. A road where the
// program's dialog is meant to differ says so and why; every road is a row
// of docs/file_dialog_roads.md.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QPointer>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <qpa/qwindowsysteminterface.h>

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
    // A screen with room for the dialog at the largest font.
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1200));
    Lamps lamps;
    for (const int points : {9, 12, 20}) {
        SCOPED_TRACE(points);
        const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
            QFont font = p.dialog().font();
            font.setPointSize(points);
            p.dialog().setFont(font);
            p.dialog().resize(900, 600);
            p.click("listModeButton");
            // As drawn: the view painted at its size (its names measured as
            // their columns are drawn).
            p.until([&](const Met& m) { return !m.detail && m.cut.isEmpty(); }, 20000);
        });
        EXPECT_EQ(Oracle::text(toolkit.cut), "[]") << "the oracle";
        EXPECT_EQ(Oracle::text(ours.cut), Oracle::text(toolkit.cut)) << Oracle::said(ours);
        EXPECT_EQ(Oracle::text(ours.rows), Oracle::text(toolkit.rows));
    }
}

// In the List View the arrows' file is named in the box, also across its
// columns (Right), whatever rows each column holds in each dialog.
TEST_F(Road, TheListViewsSelectionNamesItsFileInTheBox) {
    Lamps lamps;
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across ? "Down, Down, Right" : "Down, Down");
        const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
            p.click("listModeButton");
            p.giveKeysTo(*Oracle::listOf(p.dialog()));
            for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down}) p.press(k);
            if (across) p.press(Qt::Key_Right);
            p.until([&](const Met& m) { return !m.name.isEmpty(); }, 5000);
        });
        EXPECT_EQ(Oracle::text(toolkit.name), Oracle::text(toolkit.current)) << "the oracle";
        EXPECT_EQ(Oracle::text(ours.name), Oracle::text(ours.current));
        EXPECT_EQ(Oracle::text(ours.selected), "[" + Oracle::text(ours.current) + "]");
        if (!across) {
            EXPECT_EQ(Oracle::text(ours.current), Oracle::text(toolkit.current));
        }
    }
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

// The field a rename opens over a row in the shown view, given `name` by
// the keys and Return; null (a failure added) where no field opened.
// The field, held by a guard: the view deletes it once the name is taken.
QPointer<QLineEdit> nameInField(Person& p, const QString& name) {
    QPointer<QLineEdit> field;
    EXPECT_TRUE(FolderTest::waitFor([&] {
        for (QLineEdit* e : Oracle::shownView(p.dialog())->findChildren<QLineEdit*>())
            if (e->isVisible()) field = e;
        return field != nullptr;
    }, 5000));
    if (!field) return nullptr;
    p.giveKeysTo(*field);
    p.press(Qt::Key_A, Qt::ControlModifier);
    p.type(name);
    p.press(Qt::Key_Return);
    return field;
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
        const QPointer<QLineEdit> field = nameInField(p, name);
        if (!field) continue;
        EXPECT_TRUE(p.until([&](const Met& m) { return m.rows.contains(name) && (!field || !field->isVisible()); }, 10000))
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

// The name box's list of completions is up (a list window of its own,
// in either dialog).
bool completionsUp() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QAbstractItemView*>(w)) return true;
    return false;
}

// The completions' arrows step past either end to no row, and the box then
// holds what was typed again; Return there opens what was typed.
TEST_F(Road, TheCompletionsArrowsPastEitherEndPutBackTheTypedText) {
    Lamps lamps;
    struct Steps {
        const char* what;
        std::vector<Qt::Key> keys;
    } roads[] = {
        {"Down, Up", {Qt::Key_Down, Qt::Key_Up}},
        {"Down six times", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}},
        {"Down seven times", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}},
        {"Up, Down", {Qt::Key_Up, Qt::Key_Down}},
        {"Down, Up, Up", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}},
    };
    for (const Steps& road : roads) {
        SCOPED_TRACE(road.what);
        std::array<QString, 2> boxed;
        int at = 0;
        walk(lamps.request(), Lamps::kRows, [&](Person& p) {
            p.type(QStringLiteral("lamp"));  // five rows
            EXPECT_TRUE(FolderTest::waitFor(completionsUp, 5000));
            for (const Qt::Key k : road.keys) p.press(k);
            boxed[std::size_t(at++)] = TestSupport::nameBox(p.dialog())->text();
            p.press(Qt::Key_Escape);
            FolderTest::waitFor([] { return !completionsUp(); }, 5000);
        });
        EXPECT_EQ(Oracle::text(boxed[1]), Oracle::text(boxed[0]));
    }
}

// A completion in a typed path's folder, chosen by Down and taken by
// Return, opens its file there.
TEST_F(Road, ACompletionInATypedPathsFolderOpensItsFile) {
    Lamps lamps;
    std::array<QString, 2> answers;
    int at = 0;
    walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        // The toolkit's completer shows a folder's names from the first key
        // after it read them: the last letter typed again until it does.
        p.type(QStringLiteral("sub/in"));
        EXPECT_TRUE(FolderTest::waitFor([&] {
            if (completionsUp()) return true;
            p.press(Qt::Key_Backspace);
            p.type(QStringLiteral("n"));
            return completionsUp();
        }, 5000));
        p.press(Qt::Key_Down);
        p.press(Qt::Key_Return);
        FolderTest::waitFor([&] { return !p.dialog().isVisible(); }, 5000);
        answers[std::size_t(at++)] = Oracle::answerOf(p.dialog());
    });
    EXPECT_EQ(Oracle::text(answers[0]), Oracle::text(lamps.disk.at(QStringLiteral("sub/inner.txt")))) << "the oracle";
    EXPECT_EQ(Oracle::text(answers[1]), Oracle::text(answers[0]));
}

// The folder keys with the completions up go to their folder as from the
// box. The program's list closes once the folder gone to is listed, as
// nothing there completes what the box holds; the toolkit's list stays up
// with every name of the folder gone to, none of which completes it, so the
// list is not compared (changed on purpose). The lamps' folder stands in a
// folder that holds nothing else, so that the folder gone up to is the
// test's own, whatever the temporary folder holds.
TEST_F(Road, AltUpCtrlUpAndCtrlShiftHWithTheCompletionsUpGoWhereTheToolkitsDialogGoes) {
    FolderOnDisk outer;
    ASSERT_TRUE(outer.folder(QStringLiteral("booth")));
    for (const char* n : {"lamp1.txt", "lamp2.txt", "lamp3.txt", "lamp4.txt", "lamp5.txt",
                          "measurement_2024_booth_a.txt", "measurement_2024_booth_b.txt",
                          "measurement_2024_booth_c.txt", "notes.csv", "x.txt", "Zebra.txt", "old.txt"})
        ASSERT_TRUE(outer.file(QStringLiteral("booth/") + QLatin1String(n)));
    ASSERT_TRUE(outer.folder(QStringLiteral("booth/sub")));
    const Request inBooth{Mode::Open, outer.at(QStringLiteral("booth")), {}, {}};
    const QString home = QDir::cleanPath(QDir::homePath());
    for (const auto& [key, mods, to, what] :
         {std::tuple{Qt::Key_Up, Qt::KeyboardModifiers(Qt::AltModifier), outer.path(), "Alt+Up"},
          std::tuple{Qt::Key_Up, Qt::KeyboardModifiers(Qt::ControlModifier), outer.path(), "Ctrl+Up"},
          std::tuple{Qt::Key_H, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), home, "Ctrl+Shift+H"}}) {
        SCOPED_TRACE(what);
        bool oursClosed = false;
        const auto [toolkit, ours] = walk(inBooth, Lamps::kRows, [&](Person& p) {
            p.type(QStringLiteral("lamp"));
            EXPECT_TRUE(FolderTest::waitFor(completionsUp, 5000));
            p.press(key, mods);
            p.until([&](const Met& m) { return m.folder == to; }, 5000);
            if (qobject_cast<const FileDialog::Dialog*>(&p.dialog()))
                oursClosed = FolderTest::waitFor([] { return !completionsUp(); }, 5000);
            p.press(Qt::Key_Escape);
            FolderTest::waitFor([] { return !completionsUp(); }, 5000);
        });
        EXPECT_EQ(Oracle::text(toolkit.folder), Oracle::text(to)) << "the oracle";
        EXPECT_EQ(Oracle::text(ours.folder), Oracle::text(toolkit.folder));
        EXPECT_EQ(Oracle::text(ours.name), Oracle::text(toolkit.name));
        EXPECT_TRUE(oursClosed) << "the program's list of completions closed in a folder where nothing completes \"lamp\"";
    }
}


// Escape with the completions up closes the list alone: the dialog stays
// with what was typed.
TEST_F(Road, EscapeWithTheCompletionsUpClosesTheListAlone) {
    Lamps lamps;
    const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.type(QStringLiteral("lam"));
        EXPECT_TRUE(FolderTest::waitFor(completionsUp, 5000));
        p.press(Qt::Key_Escape);
        EXPECT_TRUE(FolderTest::waitFor([] { return !completionsUp(); }, 5000));
        EXPECT_TRUE(p.dialog().isVisible());
    });
    EXPECT_EQ(Oracle::text(toolkit.name), "lam") << "the oracle";
    EXPECT_EQ(Oracle::text(ours.name), Oracle::text(toolkit.name));
}

// Return in a view whose current row is a file it has not selected opens
// what the box names: here a file clicked, then another pasted by its path.
TEST_F(Road, ReturnInAViewOnAFileNotSelectedOpensWhatTheBoxNames) {
    Lamps lamps;
    for (const char* view : {"detailModeButton", "listModeButton"}) {
        SCOPED_TRACE(view);
        std::array<QString, 2> answers;
        int at = 0;
        walk(lamps.request(), Lamps::kRows, [&](Person& p) {
            p.click(view);
            EXPECT_TRUE(p.clickRow(QStringLiteral("lamp2.txt")));
            EXPECT_TRUE(p.until([](const Met& m) { return m.name == QLatin1String("lamp2.txt"); }, 5000));
            QLineEdit* box = TestSupport::nameBox(p.dialog());
            p.giveKeysTo(*box);
            box->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("sub/inner.txt"));
            p.press(Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(p.until([](const Met& m) { return m.name == QLatin1String("sub/inner.txt") && m.current == QLatin1String("lamp2.txt"); }, 5000))
                << Oracle::said(Oracle::metIn(p.dialog()));
            p.giveKeysTo(*Oracle::shownView(p.dialog()));
            p.press(Qt::Key_Return);
            FolderTest::waitFor([&] { return !p.dialog().isVisible(); }, 5000);
            answers[std::size_t(at++)] = Oracle::answerOf(p.dialog());
        });
        EXPECT_EQ(Oracle::text(answers[0]), Oracle::text(lamps.disk.at(QStringLiteral("sub/inner.txt")))) << "the oracle";
        EXPECT_EQ(Oracle::text(answers[1]), Oracle::text(answers[0]));
    }
    // A Save As: a name typed, then Return in the view that took the keys
    // with its first file current, selected by no one, saves the typed name.
    FolderOnDisk disk;
    ASSERT_TRUE(disk.valid());
    for (const char* n : {"s1.txt", "s2.txt", "s3.txt"}) ASSERT_TRUE(disk.file(QLatin1String(n)));
    for (const char* view : {"detailModeButton", "listModeButton"}) {
        SCOPED_TRACE(std::string("Save As, ") + view);
        std::array<QString, 2> answers;
        int at = 0;
        walk({Mode::Save, disk.path(), {}, {}}, 3, [&](Person& p) {
            p.click(view);
            p.giveKeysTo(*TestSupport::nameBox(p.dialog()));
            p.type(QStringLiteral("mydata"));
            p.giveKeysTo(*Oracle::shownView(p.dialog()));
            EXPECT_TRUE(p.until([](const Met& m) { return m.current == QLatin1String("s1.txt") && m.selected.isEmpty(); }, 5000))
                << Oracle::said(Oracle::metIn(p.dialog()));
            p.press(Qt::Key_Return);
            FolderTest::waitFor([&] { return !p.dialog().isVisible(); }, 5000);
            answers[std::size_t(at++)] = Oracle::answerOf(p.dialog());
        });
        EXPECT_EQ(Oracle::text(answers[0]), Oracle::text(disk.at(QStringLiteral("mydata")))) << "the oracle";
        EXPECT_EQ(Oracle::text(answers[1]), Oracle::text(answers[0]));
    }
    // A folder current, selected by no one, is gone into.
    const auto [toolkit, ours] = walk(lamps.request(), Lamps::kRows, [&](Person& p) {
        p.giveKeysTo(*Oracle::shownView(p.dialog()));
        EXPECT_TRUE(p.until([](const Met& m) { return m.current == QLatin1String("sub") && m.selected.isEmpty(); }, 5000))
            << Oracle::said(Oracle::metIn(p.dialog()));
        p.press(Qt::Key_Return);
        p.until([&](const Met& m) { return m.folder == lamps.disk.at(QStringLiteral("sub")); }, 5000);
    });
    EXPECT_EQ(Oracle::text(toolkit.folder), Oracle::text(lamps.disk.at(QStringLiteral("sub")))) << "the oracle";
    EXPECT_EQ(Oracle::text(ours.folder), Oracle::text(toolkit.folder));
}

// A file clicked, the box then edited by hand, then the same file clicked
// again: the box names it again, in each view; a Ctrl+click on it then
// unselects it and leaves the box as it is.
TEST_F(Road, AFileClickedAgainAfterTheBoxWasEditedIsNamedAgain) {
    Lamps lamps;
    for (const char* view : {"detailModeButton", "listModeButton"}) {
        SCOPED_TRACE(view);
        std::array<std::array<Met, 2>, 2> met;  // after the click again, after the Ctrl+click
        int at = 0;
        walk(lamps.request(Mode::Save), Lamps::kRows, [&](Person& p) {
            p.click(view);
            EXPECT_TRUE(p.clickRow(QStringLiteral("lamp2.txt")));
            EXPECT_TRUE(p.until([](const Met& m) { return m.name == QLatin1String("lamp2.txt"); }, 5000));
            QLineEdit* box = TestSupport::nameBox(p.dialog());
            p.giveKeysTo(*box);
            p.press(Qt::Key_End);
            p.press(Qt::Key_Backspace);
            EXPECT_TRUE(p.until([](const Met& m) { return m.name == QLatin1String("lamp2.tx") && m.selected.isEmpty(); }, 5000))
                << Oracle::said(Oracle::metIn(p.dialog()));
            EXPECT_TRUE(p.clickRow(QStringLiteral("lamp2.txt")));
            p.until([](const Met& m) { return m.name == QLatin1String("lamp2.txt"); }, 5000);
            met[0][std::size_t(at)] = Oracle::metIn(p.dialog());
            QAbstractItemView* shown = Oracle::shownView(p.dialog());
            const QModelIndex row = shown->model()->index(Oracle::rowsOf(*shown).indexOf(QStringLiteral("lamp2.txt")), 0, shown->rootIndex());
            QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::ControlModifier, shown->visualRect(row).center());
            p.until([](const Met& m) { return m.selected.isEmpty(); }, 5000);
            met[1][std::size_t(at++)] = Oracle::metIn(p.dialog());
        });
        EXPECT_EQ(Oracle::text(met[0][0].name), "lamp2.txt") << "the oracle";
        for (const std::array<Met, 2>& m : met) {
            EXPECT_EQ(Oracle::text(m[1].name), Oracle::text(m[0].name));
            EXPECT_EQ(Oracle::text(m[1].selected), Oracle::text(m[0].selected));
            EXPECT_EQ(Oracle::text(m[1].current), Oracle::text(m[0].current));
        }
    }
}

// A file the person clicked, renamed by F2, stays their choice, current
// and selected in each view as in the toolkit's dialog. The box names it by
// its new name where the toolkit's keeps the old one, on purpose: Save
// then acts on the file chosen, not on a name no file has any more.
TEST_F(Road, AClickedFileRenamedByF2StaysTheChoiceNamedByItsNewName) {
    for (const char* view : {"detailModeButton", "listModeButton"}) {
        SCOPED_TRACE(view);
        std::array<Met, 2> met;
        int at = 0;
        for (const Which which : {Which::Toolkit, Which::Ours}) {
            SCOPED_TRACE(Oracle::nameOf(which));
            FolderOnDisk disk;
            ASSERT_TRUE(disk.valid());
            for (int i = 1; i <= 6; ++i) ASSERT_TRUE(disk.file(QStringLiteral("s%1.txt").arg(i)));
            const std::unique_ptr<QDialog> d = Oracle::make(which, {Mode::Save, disk.path(), {}, {}});
            ASSERT_TRUE(Oracle::shownWithRows(*d, 6));
            Person p(*d);
            p.click(view);
            EXPECT_TRUE(p.clickRow(QStringLiteral("s3.txt")));
            EXPECT_TRUE(p.until([](const Met& m) { return m.name == QLatin1String("s3.txt"); }, 5000));
            p.giveKeysTo(*Oracle::shownView(*d));
            p.press(Qt::Key_F2);
            const QPointer<QLineEdit> field = nameInField(p, QStringLiteral("s9.txt"));
            if (!field) continue;
            const QString boxed = which == Which::Ours ? QStringLiteral("s9.txt") : QStringLiteral("s3.txt");
            EXPECT_TRUE(p.until([&](const Met& m) {
                return m.rows.contains(QStringLiteral("s9.txt")) && (!field || !field->isVisible()) &&
                       m.current == QLatin1String("s9.txt") &&
                       m.selected == QStringList{QStringLiteral("s9.txt")} && m.name == boxed;
            }, 10000)) << Oracle::said(Oracle::metIn(*d));
            met[std::size_t(at++)] = Oracle::metIn(*d);
        }
        EXPECT_EQ(Oracle::text(met[1].current), Oracle::text(met[0].current));
        EXPECT_EQ(Oracle::text(met[1].selected), Oracle::text(met[0].selected));
    }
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

// Where a dialog's frame stands centred over the window, moved up or left
// as little as it needs to lie within the screen's available area.
QRect centredWithin(const QRect& frame, const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    QRect to = frame;
    to.moveCenter(window.frameGeometry().center());
    to.moveLeft(std::max(area.left(), std::min(to.left(), area.right() + 1 - to.width())));
    to.moveTop(std::max(area.top(), std::min(to.top(), area.bottom() + 1 - to.height())));
    return to;
}

// A dialog first shows centred over the window it is for (within its
// screen), and is still centred there at the size it settles to (its views
// sized to their names, its columns given room), at a small, a usual and a
// large font, and over a window low on the screen, where it stands as
// high as its screen needs, still centred across; a dialog of no parent
// (as the program's are) over the window active as it shows.
TEST_F(Road, ADialogFirstShowsOverItsWindow) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "places are the window manager's";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1080));
    Lamps lamps;
    const QFont was = QApplication::font();
    const struct {
        int points;
        QRect window;
        bool parent = true;  // the window the dialog's parent, else active
    } cases[] = {{9, {565, 273, 790, 560}},  {12, {565, 273, 790, 560}}, {20, {565, 273, 790, 560}},
                 {20, {565, 500, 790, 560}}, {9, {565, 273, 790, 560}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt, the window at " + std::to_string(c.window.y()) +
                     (c.parent ? ", its parent" : ", active"));
        QFont font = was;
        font.setPointSize(c.points);
        QApplication::setFont(font);
        QWidget window;
        window.setGeometry(c.window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const Which which : {Which::Toolkit, Which::Ours}) {
            SCOPED_TRACE(Oracle::nameOf(which));
            // The toolkit's dialog of no parent centres on its screen; the
            // program asks for its dialogs with none, for the window active.
            if (!c.parent && which == Which::Toolkit) continue;
            if (!c.parent) {
                ASSERT_TRUE(TestSupport::activateAsManagerDoes(window));
            }
            const std::unique_ptr<QDialog> d = Oracle::make(which, lamps.request(), c.parent ? &window : nullptr);
            EXPECT_TRUE(Oracle::shownWithRows(*d, Lamps::kRows)) << Oracle::said(Oracle::metIn(*d));
            const auto off = [&] { return d->frameGeometry().center() - centredWithin(d->frameGeometry(), window).center(); };
            // Where it stands once shown, its rows in: centred as the oracle is.
            EXPECT_TRUE(FolderTest::waitFor([&] { return off().manhattanLength() <= 2; }, 5000))
                << "off its place centred over the window by " << off().x() << "," << off().y() << ", at "
                << d->x() << "," << d->y() << " " << d->width() << "x" << d->height();
            d->hide();
        }
        QApplication::setFont(was);
    }
}

// A file of a kind of a long name written into the folder while the dialog
// shows: the program's dialog grows for its Type, the toolkit's does not.
// One still centred over its window stays centred there; one the person
// moved stays where they put it, and one they sized keeps their size, as
// the toolkit's do.
TEST_F(Road, ADialogGrownForANewFileStaysCentredOrAsThePersonHadIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "places are the window manager's";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1080));
    QWidget window;
    window.setGeometry(565, 273, 790, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    enum class By { None, Moved, Sized };
    for (const By by : {By::None, By::Moved, By::Sized}) {
        SCOPED_TRACE(by == By::Moved ? "moved by the person" : by == By::Sized ? "sized by the person" : "as it showed");
        for (const Which which : {Which::Toolkit, Which::Ours}) {
            SCOPED_TRACE(Oracle::nameOf(which));
            Lamps lamps;
            const std::unique_ptr<QDialog> d = Oracle::make(which, lamps.request(), &window);
            ASSERT_TRUE(Oracle::shownWithRows(*d, Lamps::kRows)) << Oracle::said(Oracle::metIn(*d));
            const auto off = [&] { return d->frameGeometry().center() - centredWithin(d->frameGeometry(), window).center(); };
            ASSERT_TRUE(FolderTest::waitFor([&] { return off().manhattanLength() <= 2; }, 5000))
                << "first shown off its window's centre by " << off().x() << "," << off().y();
            // The window manager's report of the person's drag of the title
            // bar, or of the bottom right corner.
            const QRect theirs = by == By::Moved   ? QRect(QPoint(100, 90), d->size())
                                 : by == By::Sized ? QRect(d->geometry().topLeft(), d->size() - QSize(60, 40))
                                                   : d->geometry();
            if (by != By::None) {
                QWindowSystemInterface::handleGeometryChange(d->windowHandle(), theirs);
                QWindowSystemInterface::flushWindowSystemEvents();
                ASSERT_TRUE(FolderTest::waitFor([&] { return d->geometry() == theirs; }, 5000));
            }
            const QSize before = d->size();
            const QHeaderView* heading = Oracle::headingOf(*d);
            ASSERT_NE(heading, nullptr);
            const int typeWas = heading->sectionSize(2);
            ASSERT_TRUE(lamps.disk.file(QStringLiteral("aa_booth.measurementsofthebooth")));
            const QAbstractItemView* view = Oracle::shownView(*d);
            ASSERT_NE(view, nullptr);
            // In, and, in the program's dialog, drawn: its Type wider, then
            // the dialog grown for it (its growth queued on the dialog).
            EXPECT_TRUE(FolderTest::waitFor(
                [&] {
                    if (Oracle::rowsOf(*view).size() != Lamps::kRows + 1) return false;
                    if (which == Which::Toolkit) return true;
                    if (by == By::Sized) return heading->sectionSize(2) > typeWas;
                    return d->width() > before.width();
                },
                10000))
                << d->width() << "x" << d->height() << " from " << before.width() << "x" << before.height();
            QCoreApplication::sendPostedEvents(d.get(), QEvent::MetaCall);
            if (by == By::None)
                EXPECT_TRUE(FolderTest::waitFor([&] { return off().manhattanLength() <= 2; }, 5000))
                    << "grown off its window's centre by " << off().x() << "," << off().y();
            else if (by == By::Moved)
                EXPECT_EQ(d->geometry().topLeft(), theirs.topLeft())
                    << "at " << d->x() << "," << d->y() << " " << d->width() << "x" << d->height();
            else
                EXPECT_EQ(d->geometry(), theirs) << "at " << d->x() << "," << d->y() << " " << d->width() << "x"
                                                 << d->height() << ", sized to " << theirs.width() << "x"
                                                 << theirs.height();
            d->hide();
        }
    }
}

}  // namespace
