// The side bar in the program's file dialog: its menu by the keys in a
// folder that is no place, and its arrows stepping the dialog from place
// to place, Computer (the root) among them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <filesystem>

#include "app/desktop.h"
#include "app/widgets/list_box.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/first_run_places.h"
#include "file_dialog/kept_places.h"
#include "file_dialog/places_bar.h"
#include "support/focus_keys.h"
#include "support/hook_scope.h"
#include "support/menu_keys.h"
#include "support/temp_files.h"

namespace {

using FileDialog::Dialog;
using FileDialog::Mode;
namespace Kept = FileDialog::KeptPlaces;

QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

FileDialog::Setup setupIn(const QString& folder, Mode mode) {
    FileDialog::Setup s;
    s.mode = mode;
    s.title = QStringLiteral("Places");
    s.folder = folder;
    return s;
}

class PlacesInDialog : public FolderTest::FirstRunPlaces {};

// The side bar's list, given the keys by Tab from the dialog's first control.
ListBox* tabToPlaces(Dialog& d) {
    auto* bar = d.findChild<FileDialog::PlacesBar*>(QStringLiteral("sidebar"));
    if (!bar) return nullptr;
    ListBox& list = bar->list();
    if (!TestSupport::activateAsManagerDoes(d)) return nullptr;
    for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != &list; ++tabs)
        if (!TestSupport::pressInFocus(Qt::Key_Tab)) return nullptr;
    return QApplication::focusWidget() == &list ? &list : nullptr;
}

// Mended fault: in a folder that is no place (a Documents folder in the
// home, where a Save As opens) the side bar opened no menu by the Menu key
// or Shift+F10, and the next Escape closed the whole dialog. In the Open,
// Save and folder dialogs both keys open "Remove" on its first row, for the
// place the keys came to, and Escape closes only the menu.
TEST_F(PlacesInDialog, TheSideBarsMenuOpensByTheKeysInAFolderThatIsNoPlaceAndEscapeClosesOnlyIt) {
    const TestSupport::TempDir home;
    const std::filesystem::path documents = home / "Documents";
    std::filesystem::create_directory(documents);
    TestSupport::writeFile(documents / "lamp.txt", "x");
    int rung = 0;
    const TestSupport::HookScope bell(&Desktop::setBeepHook, std::function<void()>([&rung] { ++rung; }));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, {}}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const Mode mode : {Mode::Open, Mode::Save, Mode::Folder}) {
        SCOPED_TRACE(int(mode));
        Dialog d(setupIn(qs(documents), mode));
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_TRUE(FolderTest::listedAt(d, qs(documents)));
        for (const auto& [key, mods] : keys) {
            SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
            ListBox* places = tabToPlaces(d);
            ASSERT_NE(places, nullptr) << "Tab never reached the side bar";
            EXPECT_TRUE(places->selectedRows().empty()) << "a place marked in a folder that is none";
            const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*places, key, mods, {Qt::Key_Escape});
            ASSERT_TRUE(seen.opened) << "no menu";
            ASSERT_FALSE(seen.rows.empty());
            EXPECT_EQ(seen.rows.front(), QStringLiteral("Remove"));
            EXPECT_EQ(seen.active, seen.rows.front()) << "not on its first row";
            EXPECT_TRUE(d.isVisible()) << "Escape closed the dialog";
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(d.folder(), qs(documents)) << "the keys took the dialog to a place";
            EXPECT_EQ(rung, 0);
        }
        d.reject();
    }
}

// The arrows step the dialog from the place it is in, up to Computer (the
// root) and down again; each place it goes to is the one marked.
TEST_F(PlacesInDialog, TheArrowsStepTheDialogFromItsPlaceToComputerAndBack) {
    const TestSupport::TempDir a, b;
    Kept::keep({QString(), qs(a.path()), qs(b.path())});
    Dialog d(setupIn(qs(a.path()), Mode::Open));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ListBox* places = tabToPlaces(d);
    ASSERT_NE(places, nullptr) << "Tab never reached the side bar";
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_Down, qs(b.path())}, {Qt::Key_Up, qs(a.path())}, {Qt::Key_Up, QStringLiteral("/")}, {Qt::Key_Down, qs(a.path())}};
    int row = 1;
    for (const auto& [key, folder] : steps) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(TestSupport::pressIn(*places, key));
        row += key == Qt::Key_Down ? 1 : -1;
        ASSERT_TRUE(FolderTest::waitFor([&] { return d.folder() == folder; })) << "in " << d.folder().toStdString();
        EXPECT_EQ(places->currentIndex().row(), row);
        EXPECT_EQ(places->selectedRows(), std::vector<int>{row});
    }
}

}  // namespace
