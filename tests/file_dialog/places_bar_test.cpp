// The file dialogs' side bar of places in a dialog of its own: its places
// and the file that keeps them, the place of the folder shown, the click,
// the arrows and Return, the menu by the keys in any folder, drops, places
// gone, and its width at the font shown.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSplitter>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>

#include "app/accessibility/accessible_interfaces.h"
#include "app/desktop.h"
#include "app/widgets/list_box.h"
#include "app/widgets/readable_text.h"
#include "file_dialog/first_run_places.h"
#include "file_dialog/kept_places.h"
#include "file_dialog/places_bar.h"
#include "platform/message_service.h"
#include "support/desktop_palettes.h"
#include "support/file_size_limit.h"
#include "support/focus_keys.h"
#include "support/hook_scope.h"
#include "support/menu_keys.h"
#include "support/reader_rows.h"
#include "support/temp_files.h"

namespace {

using FileDialog::PlacesBar;
namespace Kept = FileDialog::KeptPlaces;

QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

class PlacesBarTest : public FolderTest::FirstRunPlaces {};

// A dialog holding a side bar beside the files' side, in a splitter, as the
// file dialog holds it; it goes where the bar says, as the dialog does.
struct BarDialog {
    explicit BarDialog(bool follow = true) {
        dialog.resize(600, 400);
        auto* layout = new QHBoxLayout(&dialog);
        splitter = new QSplitter(&dialog);
        splitter->setObjectName(QStringLiteral("splitter"));
        bar = new PlacesBar(splitter);
        files = new QWidget(splitter);
        files->setFocusPolicy(Qt::StrongFocus);
        splitter->addWidget(bar);
        splitter->addWidget(files);
        layout->addWidget(splitter);
        QObject::connect(bar, &PlacesBar::placeChosen, &dialog, [this, follow](const QString& folder) {
            chosen << folder;
            if (follow) bar->setFolder(folder);
        });
    }
    int rowOf(const QString& place) const { return int(bar->places().indexOf(place)); }
    QDialog dialog;
    QSplitter* splitter = nullptr;
    PlacesBar* bar = nullptr;
    QWidget* files = nullptr;
    QStringList chosen;
};

// What a place's row shows.
QString shownName(const PlacesBar& bar, int row) { return bar.list().Cell(row, 0); }

TEST_F(PlacesBarTest, KeptPlacesReadBackAsTheyWereWrittenAndOtherLinesAreLeftOut) {
    const QString home = QDir::cleanPath(QDir::homePath());
    EXPECT_EQ(Kept::places(), (QStringList{QString(), home})) << "a first run: Computer and the home";
    // Folders of any name are one line each and come back whole.
    const QStringList places{QString(), home, QStringLiteral("/tmp/a b"), QStringLiteral("/tmp/line\nbreak"),
                             QStringLiteral("/tmp/100%"), QStringLiteral("/tmp/\u00e9t\u00e9 \u6587"), QStringLiteral("/")};
    const QByteArray text = Kept::text(places);
    EXPECT_EQ(text.count('\n'), places.size());
    EXPECT_EQ(Kept::parse(text), places);
    // A byte order mark, CRLF ends, lines of no local place, a repeat.
    const QByteArray other = "\xEF\xBB\xBF" "file:\r\nhttp://example.com/x\r\nfile:relative/folder\r\nfile://host/share\r\n"
                             "file:///tmp/x\r\n\xff\xfe garbage\r\nfile:///tmp/x/../x\r\n\r\n";
    EXPECT_EQ(Kept::parse(other), (QStringList{QString(), QStringLiteral("/tmp/x")}));
    EXPECT_TRUE(Kept::parse("nothing here\n").isEmpty());

    // Kept: written whole, read as the next run reads it.
    EXPECT_EQ(Kept::keep(places), QString());
    Kept::readAgain();
    EXPECT_EQ(Kept::places(), places);
    // A file of no place gives the first run's places.
    { std::ofstream(Kept::file(), std::ios::binary | std::ios::trunc) << "\x01\x02 nonsense\n"; }
    Kept::readAgain();
    EXPECT_EQ(Kept::places(), Kept::firstRun());
}

// Kept where the file cannot be written (its name taken by a folder, a write
// failed on the way): the reason is said, the places stay for the run, what
// was there is left as it was.
TEST_F(PlacesBarTest, PlacesThatCannotBeWrittenAreKeptForTheRunAndTheReasonSaid) {
    std::filesystem::create_directories(Kept::file());
    const QStringList places{QString(), QStringLiteral("/tmp")};
    const QString reason = Kept::keep(places);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Kept::places(), places);
    EXPECT_TRUE(std::filesystem::is_directory(Kept::file()));
    std::filesystem::remove_all(Kept::file());

    // A write that fails on the way (past a file size limit, as on a full
    // disk) says why and leaves the file of the last places whole.
    const QStringList before{QString(), QStringLiteral("/tmp"), QStringLiteral("/usr/share")};
    ASSERT_EQ(Kept::keep(before), QString());
    const QStringList after{QString(), QStringLiteral("/var/tmp/a folder of a long name"), QStringLiteral("/opt")};
    {
        const TestSupport::FileSizeLimit limit(16);
        EXPECT_FALSE(Kept::keep(after).isEmpty());
    }
    EXPECT_EQ(Kept::places(), after) << "kept for the run";
    Kept::readAgain();
    EXPECT_EQ(Kept::places(), before) << "the file as the last whole write left it";
}

// A place put in where the file cannot be written: the bar says why, naming
// the file, and shows and keeps the place for the run.
TEST_F(PlacesBarTest, APlacePutInThatCannotBeKeptForLaterRunsSaysWhyAndStaysForTheRun) {
    const TestSupport::TempDir a;
    std::filesystem::create_directories(Kept::file());
    std::vector<Messages::Request> said;
    Messages::setHandler([&said](const Messages::Request& r) {
        said.push_back(r);
        return Messages::Answer{};
    });
    BarDialog d;
    EXPECT_TRUE(d.bar->putIn({qs(a.path())}, -1));
    Messages::setHandler({});
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].icon, Messages::Icon::Caution);
    EXPECT_NE(said[0].text.find(Kept::file().string()), std::string::npos) << said[0].text;
    EXPECT_NE(said[0].detail.find(std::strerror(EISDIR)), std::string::npos) << said[0].detail;
    EXPECT_EQ(d.bar->places().back(), qs(a.path()));
    EXPECT_EQ(BarDialog().bar->places().back(), qs(a.path())) << "not kept for a later dialog of the run";
    std::filesystem::remove_all(Kept::file());
}

TEST_F(PlacesBarTest, TheSideBarShowsComputerAndTheHomeEachByItsNameAndIcon) {
    BarDialog d;
    const PlacesBar& bar = *d.bar;
    EXPECT_EQ(bar.objectName(), QStringLiteral("sidebar"));
    ASSERT_EQ(bar.list().ListCount(), 2);
    EXPECT_EQ(shownName(bar, 0), QStringLiteral("Computer"));
    EXPECT_EQ(bar.placeAt(0), QString());
    EXPECT_EQ(shownName(bar, 1), QFileInfo(QDir::homePath()).fileName());
    EXPECT_EQ(bar.placeAt(1), QDir::cleanPath(QDir::homePath()));
    EXPECT_EQ(bar.list().item(0, 0)->toolTip(), QString());
    EXPECT_EQ(bar.list().item(1, 0)->toolTip(), QDir::cleanPath(QDir::homePath())) << "the home's path as its tip";
    for (int row = 0; row < 2; ++row) {
        EXPECT_FALSE(bar.list().item(row, 0)->icon().isNull()) << row;
        EXPECT_FALSE(bar.goneAt(row)) << row;
        EXPECT_EQ(bar.list().item(row, 0)->data(Qt::UserRole + 1).toString(), bar.placeAt(row));
    }
}

// The place of the folder shown is selected and current, and nothing is
// chosen by it; a folder that is no place leaves none marked; the root is
// Computer's.
TEST_F(PlacesBarTest, TheFolderShownMarksItsPlaceWithoutChoosingIt) {
    const TestSupport::TempDir elsewhere;
    BarDialog d;
    PlacesBar& bar = *d.bar;
    d.dialog.show();
    const QString homeDirty = QDir::homePath() + QStringLiteral("/./");
    for (const auto& [folder, row] : {std::pair{homeDirty, 1}, std::pair{QString(), 0}, std::pair{qs(elsewhere.path()), -1},
                                      std::pair{QStringLiteral("/"), 0}}) {
        SCOPED_TRACE(folder.toStdString());
        bar.setFolder(folder);
        const std::vector<int> selected = bar.list().selectedRows();
        if (row < 0) {
            EXPECT_TRUE(selected.empty());
            EXPECT_FALSE(bar.list().currentIndex().isValid());
        } else {
            ASSERT_EQ(selected.size(), 1u);
            EXPECT_EQ(selected.front(), row);
            EXPECT_EQ(bar.list().currentIndex().row(), row);
        }
    }
    EXPECT_TRUE(d.chosen.isEmpty()) << "marked places were chosen: " << d.chosen.join(',').toStdString();
}

// The arrows step from the place the dialog is in, each step choosing its
// place, and Home and End go to the first and last; a click and Return
// choose the place they are on.
TEST_F(PlacesBarTest, TheArrowsStepFromThePlaceTheDialogIsInAndAClickOrReturnChoosesAPlace) {
    const TestSupport::TempDir a, b, elsewhere;
    Kept::keep({QString(), qs(a.path()), qs(b.path())});
    BarDialog d;
    PlacesBar& bar = *d.bar;
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    bar.setFolder(qs(a.path()));
    ListBox& list = bar.list();
    ASSERT_TRUE(TestSupport::giveKeys(list));
    EXPECT_EQ(list.currentIndex().row(), 1);
    EXPECT_TRUE(d.chosen.isEmpty()) << "the keys coming to the bar chose " << d.chosen.join(',').toStdString();
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_Down, qs(b.path())}, {Qt::Key_Up, qs(a.path())}, {Qt::Key_Up, QString()}, {Qt::Key_Down, qs(a.path())},
        {Qt::Key_End, qs(b.path())},  {Qt::Key_Home, QString()}};
    for (const auto& [key, place] : steps) {
        SCOPED_TRACE(place.toStdString());
        const qsizetype before = d.chosen.size();
        ASSERT_TRUE(TestSupport::pressIn(list, key));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.chosen.size() > before; }, 10000));
        EXPECT_EQ(d.chosen.size(), before + 1);
        EXPECT_EQ(d.chosen.back(), place);
        ASSERT_EQ(list.selectedRows().size(), 1u);
        EXPECT_EQ(list.selectedRows().front(), d.rowOf(place));
        EXPECT_EQ(list.currentIndex().row(), d.rowOf(place));
    }
    // Return on the place the dialog left: chosen again.
    bar.setFolder(qs(elsewhere.path()));
    list.setCurrentRow(2);
    d.chosen.clear();
    ASSERT_TRUE(TestSupport::pressIn(list, Qt::Key_Return));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.chosen.isEmpty(); }, 10000));
    EXPECT_EQ(d.chosen, QStringList{qs(b.path())});
    EXPECT_TRUE(d.dialog.isVisible()) << "Return went on to the dialog";
    // A click on Computer, once.
    d.chosen.clear();
    const QRect computer = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, computer.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.chosen.isEmpty(); }, 10000));
    EXPECT_EQ(d.chosen, QStringList{QString()});
}

// Mended fault: a place whose folder is gone, reached by the arrows (on the
// way to the place below it), a click or Return, took the dialog to that
// folder, shown empty as if it were there, Look in naming it. The choice is
// refused with the bell, the dialog staying where it is; the place stays
// current, so that the arrows go on from it to the next place.
TEST_F(PlacesBarTest, AGonePlaceReachedByTheArrowsAClickOrReturnIsRefusedWithTheBell) {
    const TestSupport::TempDir a, b, top;
    const std::filesystem::path gone = top / "gone";
    Kept::keep({QString(), qs(a.path()), qs(gone), qs(b.path())});
    int rung = 0;
    const TestSupport::HookScope bell(&Desktop::setBeepHook, std::function<void()>([&rung] { ++rung; }));
    BarDialog d;
    PlacesBar& bar = *d.bar;
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    bar.setFolder(qs(a.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.goneAt(2); }, 10000));
    ListBox& list = bar.list();
    ASSERT_TRUE(TestSupport::giveKeys(list));
    ASSERT_EQ(list.currentIndex().row(), 1);
    const struct Way {
        const char* what;
        std::function<void()> act;
    } ways[] = {
        {"the Down arrow", [&] {
             list.setCurrentRow(1);
             d.chosen.clear();
             ASSERT_TRUE(TestSupport::pressIn(list, Qt::Key_Down));
         }},
        {"Return", [&] { ASSERT_TRUE(TestSupport::pressIn(list, Qt::Key_Return)); }},
        {"a click", [&] {
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const int before = rung;
        way.act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return rung > before; }, 10000)) << "no bell";
        EXPECT_EQ(rung, before + 1);
        EXPECT_TRUE(d.chosen.isEmpty()) << "went to " << d.chosen.join(',').toStdString();
        EXPECT_EQ(list.currentIndex().row(), 2) << "the gone place is no longer current";
    }
    // The arrows go on from it to the place below, which is chosen.
    ASSERT_TRUE(TestSupport::pressIn(list, Qt::Key_Down));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.chosen.isEmpty(); }, 10000));
    EXPECT_EQ(d.chosen, QStringList{qs(b.path())});
    // The folder back: its place is chosen again.
    std::filesystem::create_directory(gone);
    d.chosen.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.chosen.isEmpty(); }, 10000));
    EXPECT_EQ(d.chosen, QStringList{qs(gone)});
}

// The menu keys open "Remove" on its first row in any folder, one that is
// no place too, and Escape closes only the menu; Computer's menu has no row
// to choose: by the keys none opens and the bell says so.
TEST_F(PlacesBarTest, TheMenuOpensByTheKeysInAFolderThatIsNoPlaceAndEscapeClosesOnlyIt) {
    const TestSupport::TempDir elsewhere;
    int rung = 0;
    const TestSupport::HookScope bell(&Desktop::setBeepHook, std::function<void()>([&rung] { ++rung; }));
    BarDialog d;
    PlacesBar& bar = *d.bar;
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    ListBox& list = bar.list();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, {}}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, mods] : keys) {
        SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
        bar.setFolder(qs(elsewhere.path()));
        d.files->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::giveKeys(list));
        const TestSupport::MenuKeys seen = TestSupport::keysInMenu(list, key, mods, {Qt::Key_Escape});
        ASSERT_TRUE(seen.opened) << "no menu";
        EXPECT_EQ(seen.rows, std::vector<QString>{QStringLiteral("Remove")});
        EXPECT_EQ(seen.active, QStringLiteral("Remove")) << "not on its first row";
        EXPECT_TRUE(d.dialog.isVisible()) << "Escape closed the dialog";
        EXPECT_EQ(bar.places().size(), 2) << "a place went";
        EXPECT_TRUE(d.chosen.isEmpty());
        EXPECT_EQ(rung, 0);
    }
    // On Computer: no menu, the bell.
    bar.setFolder(QString());
    ASSERT_TRUE(TestSupport::giveKeys(list));
    const TestSupport::MenuKeys seen = TestSupport::keysInMenu(list, Qt::Key_Menu, {}, {Qt::Key_Escape}, false);
    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(rung, 1);
}

// "Remove" takes the place away for this dialog and later ones; Computer's
// is disabled.
TEST_F(PlacesBarTest, ARemovedPlaceStaysAwayInLaterDialogsAndRunsAndComputerCannotBeRemoved) {
    const TestSupport::TempDir a;
    Kept::keep({QString(), QDir::cleanPath(QDir::homePath()), qs(a.path())});
    std::vector<std::pair<QString, bool>> rows;
    ContextualMenu::setChooser([&rows](QMenu& menu) -> QAction* {
        rows.clear();
        for (QAction* row : menu.actions()) rows.emplace_back(row->text(), row->isEnabled());
        return menu.actions().value(0);
    });
    {
        BarDialog d;
        d.dialog.show();
        ListBox& list = d.bar->list();
        const auto rightClick = [&](int row) {
            QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.visualRect(list.model()->index(row, 0)).center());
        };
        rightClick(0);
        EXPECT_EQ(rows, (std::vector<std::pair<QString, bool>>{{QStringLiteral("Remove"), false}}));
        d.bar->remove(0);
        EXPECT_EQ(d.bar->places().size(), 3) << "Computer removed";
        rightClick(1);
        EXPECT_EQ(rows, (std::vector<std::pair<QString, bool>>{{QStringLiteral("Remove"), true}}));
        EXPECT_EQ(d.bar->places(), (QStringList{QString(), qs(a.path())}));
        EXPECT_EQ(shownName(*d.bar, 1), QFileInfo(qs(a.path())).fileName());
        EXPECT_TRUE(d.chosen.isEmpty());
    }
    ContextualMenu::setChooser({});
    EXPECT_EQ(BarDialog().bar->places(), (QStringList{QString(), qs(a.path())})) << "a later dialog";
    Kept::readAgain();
    EXPECT_EQ(BarDialog().bar->places(), (QStringList{QString(), qs(a.path())})) << "a later run";
}

// A drop of folders at a place: put in there (before the place, or after it
// on its lower half), a place already there moving; files, places of other
// machines and a move (which would have the dragging program remove the
// folder) are refused whole.
TEST_F(PlacesBarTest, FoldersDroppedBecomePlacesWhereTheyAreLetGoAndOtherDropsAreRefusedWhole) {
    const TestSupport::TempDir a, b;
    TestSupport::writeFile(a / "file.txt", "x");
    const QString home = QDir::cleanPath(QDir::homePath());
    BarDialog d;
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    ListBox& list = d.bar->list();
    const auto drop = [&](const QList<QUrl>& urls, int row, bool lower, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        QMimeData data;
        data.setUrls(urls);
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        const QPointF at = row < 0 ? QPointF(5, list.viewport()->height() - 3)
                                   : QPointF(cell.center().x(), lower ? cell.bottom() - 2 : cell.top() + 2);
        QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent dropped(at, offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &dropped);
        return std::pair{enter.isAccepted(), dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction};
    };
    const QUrl ua = QUrl::fromLocalFile(qs(a.path())), ub = QUrl::fromLocalFile(qs(b.path()));
    // Before home (its upper half), then b below the rows.
    EXPECT_EQ(drop({ua}, 1, false), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(drop({ub}, -1, false), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(d.bar->places(), (QStringList{QString(), qs(a.path()), home, qs(b.path())}));
    // a again, on home's lower half: it moves after home.
    EXPECT_EQ(drop({ua}, 2, true), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(d.bar->places(), (QStringList{QString(), home, qs(a.path()), qs(b.path())}));
    const QStringList kept = d.bar->places();
    const std::pair<const char*, QList<QUrl>> refused[] = {
        {"a file", {QUrl::fromLocalFile(qs(a / "file.txt"))}},
        {"a folder and a file", {ub, QUrl::fromLocalFile(qs(a / "file.txt"))}},
        {"a folder gone", {QUrl::fromLocalFile(qs(a / "gone"))}},
        {"another machine's", {QUrl(QStringLiteral("sftp://host/tmp"))}},
        {"a folder and another machine's", {ub, QUrl(QStringLiteral("sftp://host/tmp"))}},
    };
    for (const auto& [what, urls] : refused) {
        SCOPED_TRACE(what);
        EXPECT_EQ(drop(urls, 1, false), std::pair(false, Qt::IgnoreAction));
    }
    EXPECT_EQ(drop({ub}, 1, false, Qt::MoveAction), std::pair(false, Qt::IgnoreAction)) << "a move taken";
    EXPECT_EQ(drop({ub}, 1, false, Qt::LinkAction | Qt::MoveAction), std::pair(true, Qt::LinkAction));
    EXPECT_EQ(d.bar->places(), (QStringList{QString(), qs(b.path()), home, qs(a.path())}));
    // A place dragged within the bar moves, its drag no folder's URL (which a
    // file manager let go over would copy or move); Computer is not dragged.
    EXPECT_EQ(d.bar->dragOf(0), nullptr);
    EXPECT_FALSE(list.item(0, 0)->flags() & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(list.item(3, 0)->flags() & Qt::ItemIsDragEnabled);
    {
        const std::unique_ptr<QMimeData> place(d.bar->dragOf(3));
        ASSERT_NE(place, nullptr);
        EXPECT_FALSE(place->hasUrls());
        const QRect cell = list.visualRect(list.model()->index(1, 0));
        QDragEnterEvent enter(cell.topLeft() + QPoint(2, 2), Qt::MoveAction, place.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(cell.topLeft() + QPoint(2, 2)), Qt::MoveAction, place.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        EXPECT_EQ(dropped.dropAction(), Qt::MoveAction);
    }
    EXPECT_EQ(d.bar->places(), (QStringList{QString(), qs(a.path()), qs(b.path()), home}));
    Kept::readAgain();
    EXPECT_EQ(Kept::places(), d.bar->places()) << "not kept for a later run";
    EXPECT_TRUE(d.chosen.isEmpty());
}

// A place whose folder is gone shows greyed (its name and icon) as the
// dialog next goes to a folder, and whole again once the folder is back.
// Mended fault: its name was drawn in the palette's greyed text, which
// reads at 1.9:1 on the standard palette's list and 2.8:1 on the darker
// desktop's: greyed, a gone place's name still reads at 4.5:1 in every
// palette, in the palette's own grey where that reads.
TEST_F(PlacesBarTest, APlaceWhoseFolderIsGoneShowsGreyedAndReadableInEachPalette) {
    const TestSupport::TempDir top;
    const std::filesystem::path folder = top / "kept";
    std::filesystem::create_directory(folder);
    Kept::keep({QString(), qs(folder)});
    BarDialog d;
    d.dialog.show();
    const PlacesBar& bar = *d.bar;
    const QTableWidgetItem& item = *bar.list().item(1, 0);
    EXPECT_FALSE(bar.goneAt(1));
    EXPECT_EQ(item.foreground().style(), Qt::NoBrush);
    const qint64 icon = item.icon().cacheKey();
    std::filesystem::remove(folder);
    d.bar->setFolder(qs(top.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.goneAt(1); }, 10000));
    EXPECT_EQ(item.toolTip(), QString()) << "a gone place's tip";
    EXPECT_EQ(shownName(bar, 1), QStringLiteral("kept")) << "a gone place keeps its name";
    EXPECT_NE(item.icon().cacheKey(), icon);
    // Greyed in the palette shown, as it changes.
    QPalette ownGrey = TestSupport::standardPalette().palette;
    ownGrey.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x90));  // 4.8:1 on white
    const struct Case {
        std::string name;
        QPalette palette;
        bool ownGreyReads;
    } cases[] = {
        {"standard", TestSupport::standardPalette().palette, false},
        {"darker", TestSupport::darkerPalette().palette, false},
        {"inverse high contrast", TestSupport::inverseHighContrastPalette().palette, true},
        {"a grey that reads", ownGrey, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.dialog.setPalette(c.palette);
        const QPalette& shown = bar.list().palette();
        const QColor grey = shown.color(QPalette::Disabled, QPalette::Text), text = shown.color(QPalette::Text);
        const QColor drawn = item.foreground().color();
        EXPECT_GE(ReadableText::contrast(drawn, shown.color(QPalette::Base)), 4.5);
        EXPECT_NE(drawn, text) << "not greyed";
        if (c.ownGreyReads) EXPECT_EQ(drawn, grey) << "the palette's own grey not kept where it reads";
        else EXPECT_LT(ReadableText::contrast(grey, shown.color(QPalette::Base)), 4.5) << "a case that shows nothing";
    }
    d.dialog.setPalette(QPalette());
    std::filesystem::create_directory(folder);
    d.bar->setFolder(qs(top.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.goneAt(1); }, 10000));
    EXPECT_EQ(item.foreground().style(), Qt::NoBrush);
}

// Whether each place shows whole: its row's text within the list's cell.
::testing::AssertionResult placesWhole(const PlacesBar& bar) {
    const ListBox& list = bar.list();
    const QFontMetrics metrics(list.font());
    for (int row = 0; row < list.ListCount(); ++row) {
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        const int text = metrics.horizontalAdvance(list.Cell(row, 0)) + list.iconSize().width();
        if (cell.width() < text || cell.right() >= list.viewport()->width() + 1)
            return ::testing::AssertionFailure() << list.Cell(row, 0).toStdString() << " cut: " << cell.width() << " px of "
                                                 << text << " in " << list.viewport()->width();
        if (cell.height() < metrics.height())
            return ::testing::AssertionFailure() << "row " << row << " " << cell.height() << " px high of " << metrics.height();
    }
    return ::testing::AssertionSuccess();
}

// At 9 to 28 pt bold every place shows whole, the bar widening as the font
// grows; once the person drags the splitter, by one step too, their width
// stays through a font change.
TEST_F(PlacesBarTest, PlacesShowWholeAtTheFontShownAndAWidthThePersonDragsIsKept) {
    const TestSupport::TempDir top;
    const std::filesystem::path longName = top / "Lamps 2026";
    std::filesystem::create_directory(longName);
    // (The run's home has a long name of its own: a person's is kin to "Lamps 2026".)
    Kept::keep({QString(), qs(longName)});
    BarDialog d;
    // A narrow dialog whose side bar opens narrow (as a width saved at a
    // smaller font had it): it grows for its places within its screen.
    d.splitter->setStretchFactor(1, 1);
    d.dialog.resize(420, 400);
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    d.splitter->setSizes({40, 360});
    for (const int points : {9, 14, 20, 28}) {
        SCOPED_TRACE(points);
        QFont font = d.dialog.font();
        font.setPointSize(points);
        font.setBold(true);
        d.dialog.setFont(font);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(placesWhole(*d.bar)); }, 10000));
        EXPECT_TRUE(placesWhole(*d.bar));
    }
    // The person drags the handle one step narrower: that width stays, and
    // stays through a smaller and a larger font.
    QSplitterHandle* handle = d.splitter->handle(1);
    const int before = d.bar->width();
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(60, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(60, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.bar->width() < before - 30; }, 10000)) << d.bar->width() << " of " << before;
    const int dragged = d.bar->width();
    for (const int points : {12, 28}) {
        QFont font = d.dialog.font();
        font.setPointSize(points);
        d.dialog.setFont(font);
        ASSERT_EQ(d.bar->list().font().pointSize(), points);
        EXPECT_EQ(d.bar->width(), dragged) << points << " pt widened the width the person dragged";
    }
    // A later dialog of the run: at the font of the drag it opens with the
    // person's width, at another it fits its places anew.
    const QFont draggedAt = d.bar->list().font();
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the same font" : "another font");
        BarDialog later;
        later.splitter->setStretchFactor(1, 1);
        QFont font = draggedAt;
        if (!same) font.setPointSize(20);
        later.dialog.setFont(font);
        later.dialog.resize(d.dialog.size());
        later.dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&later.dialog));
        if (same) EXPECT_EQ(later.bar->width(), dragged);
        else EXPECT_TRUE(QTest::qWaitFor([&] { return bool(placesWhole(*later.bar)); }, 10000)) << later.bar->width();
    }
}

// A dialog that cannot grow gives the bar at most a third of the splitter;
// once the person widens the dialog, the bar takes the room its places need.
TEST_F(PlacesBarTest, ABarCutWhereTheDialogCannotGrowIsWholeOnceThePersonWidensIt) {
    const TestSupport::TempDir top;
    const std::filesystem::path folder = top / "Lamps 2026";
    std::filesystem::create_directory(folder);
    Kept::keep({QString(), qs(folder)});
    BarDialog d;
    d.splitter->setStretchFactor(1, 1);
    d.dialog.setFixedWidth(300);
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    d.splitter->setSizes({40, 260});
    QFont font = d.dialog.font();
    font.setPointSize(20);
    font.setBold(true);
    d.dialog.setFont(font);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.bar->width() >= d.splitter->width() / 3 - 2; }, 10000)) << d.bar->width();
    ASSERT_FALSE(placesWhole(*d.bar)) << "the bar needs no more than a third here";
    d.dialog.setMinimumWidth(0);
    d.dialog.setMaximumWidth(QWIDGETSIZE_MAX);
    d.dialog.resize(700, d.dialog.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(placesWhole(*d.bar)); }, 10000));
    EXPECT_TRUE(placesWhole(*d.bar));
}

// A screen reader hears the bar as the kit's table "Sidebar": each place by
// its name, the place of the folder shown selected, and every row it shows
// in its flat review.
TEST_F(PlacesBarTest, AScreenReaderHearsEachPlaceByItsNameAndThePlaceShownSelected) {
    AccessibleInterfaces::install();
    const TestSupport::TempDir a, b;
    Kept::keep({QString(), QDir::cleanPath(QDir::homePath()), qs(a.path()), qs(b.path())});
    BarDialog d;
    d.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog));
    d.bar->setFolder(qs(a.path()));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&d.bar->list());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Sidebar"));
    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* cell = table->cellAt(row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), shownName(*d.bar, row));
        EXPECT_EQ(bool(cell->state().selected), row == 2);
    }
    const TestSupport::ReaderRows read =
        TestSupport::readerRows(*face, [face](QPoint p) { return face->childAt(p.x(), p.y()); });
    EXPECT_EQ(read.rows, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
