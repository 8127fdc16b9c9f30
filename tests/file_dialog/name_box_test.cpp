// The name box names what the person chose, in either view, as in the
// toolkit's dialog (driven by the same keys and clicks in the same folder
// beside ours): the file they select by the keys or the mouse is named
// there, and Open and Save act on what it names, a Save asking by name
// before it replaces the file; what the dialog selects itself (a new
// folder, the row after a file gone) never writes over a name they typed;
// a completion chosen by Down or Up and taken by Return (or Enter) opens
// its file or goes into its folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "app/widgets/contextual_menu.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/oracle/both_dialogs.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

namespace {

using FolderTest::FolderOnDisk;
using FolderTest::waitFor;
using Oracle::DrivenDialog;
using Oracle::keyAsDelivered;
using Oracle::Which;

constexpr Which kMakers[] = {Which::Ours, Which::Toolkit};
constexpr bool kViews[] = {false, true};  // the List View, the Detail View
const char* viewName(bool detail) { return detail ? "Detail View" : "List View"; }

// The folder of the roads, at a size whose List View has columns
// to go across.
struct ManyFiles {
    ManyFiles() {
        for (int i = 1; i <= kCount; ++i) EXPECT_TRUE(disk.file(QStringLiteral("file%1.txt").arg(i, 2, 10, QLatin1Char('0'))));
    }
    static constexpr int kCount = 60;
    FolderOnDisk disk;
};

// Each key a person moves by in either view selects a file that the box
// then names, and Return opens that file; as they come from the Detail View
// to the List View too (in the List View the box stayed as it was, and
// Return opened the row highlighted, not the file the box named).
TEST(NameBox, TheFileSelectedByTheKeysInEitherViewIsNamedInTheBoxAndReturnOpensIt) {
    ManyFiles files;
    const Qt::Key walk[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_End,
                            Qt::Key_Up,   Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Left};
    for (const Which maker : kMakers)
        for (const bool detail : kViews) {
            SCOPED_TRACE(std::string(Oracle::nameOf(maker)) + ", " + viewName(detail));
            DrivenDialog d(maker, Oracle::openIn(files.disk.path()));
            ASSERT_TRUE(d.shownWith(detail, ManyFiles::kCount));
            QAbstractItemView& view = d.view(detail);
            ASSERT_TRUE(TestSupport::giveKeys(view));
            for (const Qt::Key k : walk) {
                keyAsDelivered(k);
                const QString current = Oracle::currentName(view);
                EXPECT_FALSE(current.isEmpty()) << QKeySequence(k).toString().toStdString();
                EXPECT_EQ(d.box().text(), current) << QKeySequence(k).toString().toStdString();
            }
            keyAsDelivered(Qt::Key_Return);
            EXPECT_EQ(d.chosen(), files.disk.at(d.box().text()));
            EXPECT_EQ(d.dialog().result(), QDialog::Accepted);
        }
    // A choice in the Detail View, then Up, Up in the List View.
    for (const Which maker : kMakers) {
        SCOPED_TRACE(Oracle::nameOf(maker));
        DrivenDialog d(maker, Oracle::openIn(files.disk.path()));
        ASSERT_TRUE(d.shownWith(true, ManyFiles::kCount));
        ASSERT_TRUE(TestSupport::giveKeys(d.view(true)));
        keyAsDelivered(Qt::Key_End);
        EXPECT_EQ(d.box().text(), QStringLiteral("file60.txt"));
        d.button("listModeButton").click();
        ASSERT_TRUE(TestSupport::giveKeys(d.view(false)));
        keyAsDelivered(Qt::Key_Up);
        keyAsDelivered(Qt::Key_Up);
        EXPECT_EQ(Oracle::currentName(d.view(false)), QStringLiteral("file58.txt"));
        EXPECT_EQ(d.box().text(), QStringLiteral("file58.txt"));
        keyAsDelivered(Qt::Key_Return);
        EXPECT_EQ(d.chosen(), files.disk.at(QStringLiteral("file58.txt")));
    }
}

// A file clicked in either view of a Save As is named in the box over the
// proposed name; Save then asks by its name whether to replace it, No
// keeping the dialog open with the name, Yes saving it. An Open's click
// likewise opens the file clicked, and a folder clicked is gone into.
TEST(NameBox, AFileClickedInEitherViewIsNamedInTheBoxAndSaveAsksToReplaceItByName) {
    FolderOnDisk disk;
    for (const char* name : {"old.txt", "other.txt", "zeta.txt"}) ASSERT_TRUE(disk.file(QLatin1String(name)));
    ASSERT_TRUE(disk.folder(QStringLiteral("sub")));
    for (const Which maker : kMakers)
        for (const bool detail : kViews) {
            SCOPED_TRACE(std::string(Oracle::nameOf(maker)) + ", " + viewName(detail));
            DrivenDialog save(maker, Oracle::saveIn(disk.path(), QStringLiteral("new.txt")));
            ASSERT_TRUE(save.shownWith(detail, 4));
            EXPECT_EQ(save.box().text(), QStringLiteral("new.txt"));
            save.clickRow(save.view(detail), QStringLiteral("old.txt"));
            EXPECT_EQ(save.box().text(), QStringLiteral("old.txt"));
            EXPECT_EQ(FolderTest::boxText([&] { save.acceptButton().click(); }, QMessageBox::No),
                      QStringLiteral("old.txt already exists.\nDo you want to replace it?"));
            EXPECT_TRUE(save.dialog().isVisible());
            EXPECT_EQ(save.box().text(), QStringLiteral("old.txt"));
            EXPECT_EQ(save.chosen(), QString());
            EXPECT_NE(FolderTest::boxText([&] { save.acceptButton().click(); }, QMessageBox::Yes), QStringLiteral("(no box)"));
            EXPECT_EQ(save.chosen(), disk.at(QStringLiteral("old.txt")));

            DrivenDialog open(maker, Oracle::openIn(disk.path()));
            ASSERT_TRUE(open.shownWith(detail, 4));
            open.clickRow(open.view(detail), QStringLiteral("sub"));
            EXPECT_EQ(open.box().text(), QString());
            open.acceptButton().click();
            EXPECT_EQ(open.folderShown(), disk.at(QStringLiteral("sub")));  // gone into at once
            EXPECT_TRUE(open.dialog().isVisible());
            open.button("backButton").click();
            ASSERT_TRUE(open.listed(4));
            open.clickRow(open.view(detail), QStringLiteral("zeta.txt"));
            EXPECT_EQ(open.box().text(), QStringLiteral("zeta.txt"));
            open.acceptButton().click();
            EXPECT_EQ(open.chosen(), disk.at(QStringLiteral("zeta.txt")));
        }
}

// The field a rename opens in the view, once it has the keys.
QLineEdit* renameField(QAbstractItemView& view) {
    QLineEdit* field = nullptr;
    waitFor([&] {
        field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return field && view.isAncestorOf(field) && field->isVisible();
    });
    return field && view.isAncestorOf(field) ? field : nullptr;
}

// New Folder by the files' menu of the view, as a person picks its row.
void newFolderByMenu(QAbstractItemView& view) {
    ContextualMenu::setChooser([](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->text() == QLatin1String("&New Folder")) return a;
        return nullptr;
    });
    TestSupport::giveKeys(view);
    keyAsDelivered(Qt::Key_Menu);
    ContextualMenu::setChooser({});
}

// A name typed into a Save As stays there through a New Folder made by its
// button or the files' menu and named: the folder's rename took "New
// Folder" out of the listing, the row after it was made current and
// selected, and that file's name (s01.txt) written over the typed one,
// which Save then asked to replace. The toolkit's dialog kept the name; so
// it keeps a file the person clicked before, and a typed name through a
// rename (F2) of another row. Save then saves what the box names (the
// toolkit's goes into the new folder selected first: ours acts on what the
// box names, on purpose).
TEST(NameBox, TheNameInASavesBoxStaysThroughANewFolderAndARename) {
    struct Road {
        const char* what;
        const char* clicked;  // the file clicked first, else "mydata" typed
        enum { Button, Menu, F2 } by;
    } roads[] = {
        {"typed, New Folder's button", nullptr, Road::Button},
        {"typed, the menu's New Folder", nullptr, Road::Menu},
        {"clicked, New Folder's button", "s03.txt", Road::Button},
        {"clicked, the menu's New Folder", "s03.txt", Road::Menu},
        {"typed, F2 on another row", nullptr, Road::F2},
    };
    for (const Which maker : kMakers)
        for (const bool detail : kViews)
            for (const Road& road : roads) {
                if (road.by == Road::Menu && maker == Which::Toolkit) continue;  // its menu is a popup of its own
                SCOPED_TRACE(std::string(Oracle::nameOf(maker)) + ", " + viewName(detail) + ", " + road.what);
                FolderOnDisk disk;
                for (int i = 1; i <= 12; ++i) ASSERT_TRUE(disk.file(QStringLiteral("s%1.txt").arg(i, 2, 10, QLatin1Char('0'))));
                DrivenDialog d(maker, Oracle::saveIn(disk.path()));
                ASSERT_TRUE(d.shownWith(detail, 12));
                QAbstractItemView& view = d.view(detail);
                const QString boxed = road.clicked ? QLatin1String(road.clicked) : QStringLiteral("mydata");
                if (road.clicked) {
                    d.clickRow(view, boxed);
                } else {
                    ASSERT_TRUE(TestSupport::giveKeys(d.box()));
                    TestSupport::typeText(d.box(), boxed);
                }
                ASSERT_EQ(d.box().text(), boxed);
                const QString from = road.by == Road::F2 ? QStringLiteral("s01.txt") : QStringLiteral("New Folder");
                const QString to = road.by == Road::F2 ? QStringLiteral("renamed.txt") : QStringLiteral("Gamma");
                if (road.by == Road::Menu) {
                    newFolderByMenu(view);
                } else if (road.by == Road::Button) {
                    d.button("newFolderButton").click();
                } else {
                    ASSERT_TRUE(TestSupport::giveKeys(view));  // the first row current, not selected
                    ASSERT_EQ(Oracle::currentName(view), from);
                    keyAsDelivered(Qt::Key_F2);
                }
                QLineEdit* field = renameField(view);
                ASSERT_NE(field, nullptr);
                EXPECT_EQ(field->text(), from);
                field->selectAll();
                TestSupport::typeText(*field, to);
                TestSupport::press(*field, TestSupport::kReturn);
                ASSERT_TRUE(waitFor([&] {
                    return Oracle::indexOf(view, to).isValid() && !Oracle::indexOf(view, from).isValid() &&
                           Oracle::currentName(view) == to;
                }));
                EXPECT_EQ(d.box().text(), boxed);
                if (maker == Which::Toolkit) continue;
                if (road.clicked) {
                    EXPECT_EQ(FolderTest::boxText([&] { d.acceptButton().click(); }, QMessageBox::No),
                              boxed + QStringLiteral(" already exists.\nDo you want to replace it?"));
                    EXPECT_TRUE(d.dialog().isVisible());
                } else {
                    EXPECT_EQ(FolderTest::boxText([&] { d.acceptButton().click(); }), QStringLiteral("(no box)"));
                    EXPECT_EQ(d.chosen(), disk.at(boxed));
                }
            }
}

// Where the person's file leaves the folder, the row after it is theirs,
// selected and named in the box in either view (in the List View the
// selection was lost with it); where the box holds a typed name, the row
// after becomes current alone and the name stays, the file gone by another
// program or by Delete.
TEST(NameBox, TheRowAfterAFileGoneIsNamedOnlyWhereTheBoxNamedThePersonsFile) {
    for (const Which maker : kMakers)
        for (const bool detail : kViews) {
            SCOPED_TRACE(std::string(Oracle::nameOf(maker)) + ", " + viewName(detail));
            FolderOnDisk disk;
            for (int i = 1; i <= 6; ++i) ASSERT_TRUE(disk.file(QStringLiteral("s%1.txt").arg(i)));
            DrivenDialog d(maker, Oracle::saveIn(disk.path()));
            ASSERT_TRUE(d.shownWith(detail, 6));
            QAbstractItemView& view = d.view(detail);
            d.clickRow(view, QStringLiteral("s3.txt"));
            ASSERT_EQ(d.box().text(), QStringLiteral("s3.txt"));
            ASSERT_TRUE(QFile::remove(disk.at(QStringLiteral("s3.txt"))));
            ASSERT_TRUE(d.listed(5));
            ASSERT_TRUE(waitFor([&] { return Oracle::currentName(view) == QLatin1String("s4.txt"); }));
            EXPECT_TRUE(view.selectionModel()->isSelected(view.currentIndex().siblingAtColumn(0)));
            EXPECT_EQ(d.box().text(), QStringLiteral("s4.txt"));

            ASSERT_TRUE(TestSupport::giveKeys(d.box()));
            d.box().selectAll();
            TestSupport::typeText(d.box(), QStringLiteral("mydata"));
            ASSERT_TRUE(QFile::remove(disk.at(QStringLiteral("s4.txt"))));
            ASSERT_TRUE(d.listed(4));
            ASSERT_TRUE(waitFor([&] { return Oracle::currentName(view) == QLatin1String("s5.txt"); }));
            EXPECT_EQ(d.box().text(), QStringLiteral("mydata"));
            // The toolkit's Delete writes the next file over the typed name; ours
            // keeps what was typed, on purpose.
            if (maker == Which::Toolkit) continue;
            ASSERT_TRUE(TestSupport::giveKeys(view));
            FolderTest::boxText([&] { keyAsDelivered(Qt::Key_Delete); }, QMessageBox::Yes);
            ASSERT_TRUE(d.listed(3));
            EXPECT_EQ(d.box().text(), QStringLiteral("mydata"));
        }
}

// A completion chosen by Down (or Up) and taken by Return or the keypad's
// Enter opens its file, or goes into its folder, as the toolkit's did at
// that key (the list closed and the dialog stayed); in a Save As it asks
// by the file's name whether to replace it, No keeping the dialog open.
// Return with the list up and no row chosen opens what was typed.
TEST(NameBox, ACompletionChosenByTheArrowsAndTakenByReturnOpensItsFileOrFolder) {
    FolderOnDisk disk;
    for (const char* name : {"Zebra.txt", "Zero.txt", "alpha.txt"}) ASSERT_TRUE(disk.file(QLatin1String(name)));
    ASSERT_TRUE(disk.folder(QStringLiteral("sub")));
    ASSERT_TRUE(disk.file(QStringLiteral("sub/inner.txt")));
    struct Road {
        const char* typed;
        Qt::Key step;
        const TestSupport::Keystroke& take;
        bool save;
        const char* boxed;   // the box once the arrow chose
        const char* opened;  // the file opened, "" for none
        const char* shown;   // the folder shown after it
    } roads[] = {
        {"Zeb", Qt::Key_Down, TestSupport::kReturn, false, "Zebra.txt", "Zebra.txt", ""},
        {"Zeb", Qt::Key_Up, TestSupport::kEnter, false, "Zebra.txt", "Zebra.txt", ""},
        {"Ze", Qt::Key_Up, TestSupport::kReturn, false, "Zero.txt", "Zero.txt", ""},
        {"su", Qt::Key_Down, TestSupport::kReturn, false, "sub", "", "sub"},
        {"su", Qt::Key_Down, TestSupport::kEnter, true, "sub", "", "sub"},
    };
    for (const Which maker : kMakers)
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(Oracle::nameOf(maker)) + ": " + road.typed + ", " + QKeySequence(road.step).toString().toStdString() +
                         ", " + road.take.name + (road.save ? ", Save As" : ", Open"));
            DrivenDialog d(maker, road.save ? Oracle::saveIn(disk.path()) : Oracle::openIn(disk.path()));
            ASSERT_TRUE(d.shownWith(true, 4));
            ASSERT_TRUE(TestSupport::giveKeys(d.box()));
            Oracle::typeAsDelivered(QLatin1String(road.typed));
            ASSERT_TRUE(waitFor([&] { return d.completionsUp(); }));
            keyAsDelivered(road.step);
            EXPECT_EQ(d.box().text(), QLatin1String(road.boxed));
            keyAsDelivered(road.take.key, road.take.modifiers, road.take.text);
            // (The toolkit's list stays a window shown, over nothing, here.)
            if (maker == Which::Ours) {
                EXPECT_FALSE(d.completionsUp());
            }
            if (*road.opened) {
                EXPECT_EQ(d.chosen(), disk.at(QLatin1String(road.opened)));
                EXPECT_EQ(d.dialog().result(), QDialog::Accepted);
            } else {
                EXPECT_EQ(d.folderShown(), disk.at(QLatin1String(road.shown)));  // gone into at once
                EXPECT_TRUE(d.dialog().isVisible());
                EXPECT_EQ(d.chosen(), QString());
            }
        }
    for (const Which maker : kMakers) {
        SCOPED_TRACE(Oracle::nameOf(maker));
        // A Save As asks to replace the file chosen, by its name.
        DrivenDialog save(maker, Oracle::saveIn(disk.path()));
        ASSERT_TRUE(save.shownWith(true, 4));
        ASSERT_TRUE(TestSupport::giveKeys(save.box()));
        Oracle::typeAsDelivered(QStringLiteral("Zeb"));
        ASSERT_TRUE(waitFor([&] { return save.completionsUp(); }));
        keyAsDelivered(Qt::Key_Down);
        EXPECT_EQ(FolderTest::boxText([&] { keyAsDelivered(Qt::Key_Return, {}, QStringLiteral("\r")); }, QMessageBox::No),
                  QStringLiteral("Zebra.txt already exists.\nDo you want to replace it?"));
        EXPECT_TRUE(save.dialog().isVisible());
        EXPECT_EQ(save.box().text(), QStringLiteral("Zebra.txt"));
        EXPECT_EQ(save.chosen(), QString());

        // No row chosen: Return opens what was typed, here no file.
        DrivenDialog open(maker, Oracle::openIn(disk.path()));
        ASSERT_TRUE(open.shownWith(true, 4));
        ASSERT_TRUE(TestSupport::giveKeys(open.box()));
        Oracle::typeAsDelivered(QStringLiteral("Ze"));
        ASSERT_TRUE(waitFor([&] { return open.completionsUp(); }));
        bool refused = false;
        EXPECT_TRUE(FolderTest::answerBox([&] { keyAsDelivered(Qt::Key_Return, {}, QStringLiteral("\r")); },
                                          [&](QMessageBox& box) {
                                              refused = box.icon() == QMessageBox::Warning;
                                              box.button(QMessageBox::Ok)->click();
                                          }));
        EXPECT_TRUE(refused);
        EXPECT_TRUE(open.dialog().isVisible());
        EXPECT_EQ(open.box().text(), QStringLiteral("Ze"));
    }
}

// The completions stay those of the text typed when the folder changes
// while a row is stepped onto: a file that comes joins them, the row
// stepped onto stays current and in the box (the rows were those of the
// row's own name, the others gone).
TEST(NameBox, TheCompletionsStayThoseOfTheTypedTextAsTheFolderChanges) {
    FolderOnDisk disk;
    for (const char* name : {"lamp1.txt", "lamp2.txt", "lamp3.txt", "other.txt"}) ASSERT_TRUE(disk.file(QLatin1String(name)));
    DrivenDialog d(Which::Ours, Oracle::openIn(disk.path()));
    ASSERT_TRUE(d.shownWith(true, 4));
    ASSERT_TRUE(TestSupport::giveKeys(d.box()));
    Oracle::typeAsDelivered(QStringLiteral("lamp"));
    ASSERT_TRUE(waitFor([&] { return d.completionsUp(); }));
    keyAsDelivered(Qt::Key_Down);
    ASSERT_EQ(d.box().text(), QStringLiteral("lamp1.txt"));
    ASSERT_TRUE(disk.file(QStringLiteral("lamp4.txt")));
    const auto* list = qobject_cast<QAbstractItemView*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("nameCompletions")) return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitFor([&] { return list->model()->rowCount() == 4; })) << list->model()->rowCount() << " rows";
    EXPECT_TRUE(d.completionsUp());
    EXPECT_EQ(list->currentIndex().data().toString(), QStringLiteral("lamp1.txt"));
    EXPECT_EQ(d.box().text(), QStringLiteral("lamp1.txt"));
    // The next step goes on from there through the rows of what was typed.
    keyAsDelivered(Qt::Key_Down);
    EXPECT_EQ(d.box().text(), QStringLiteral("lamp2.txt"));
}

}  // namespace
