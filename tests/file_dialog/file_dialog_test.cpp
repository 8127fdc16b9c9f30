// The program's file dialog, driven as a person drives it: the name box
// selecting what it names, typed folders and patterns, Back, Forward, Up
// and Backspace, Look in, the accept rules of Open, Save and the folder
// dialog, and the answer the message service gets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>

#include "app/widgets/bevel_button.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/column_widths.h"
#include "file_dialog/dialog_driving.h"
#include "support/box_told.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/list_view.h"
#include "file_dialog/places_bar.h"

namespace {

using FileDialog::Dialog;
using FileDialog::Mode;

using FolderTest::FolderOnDisk;
using FolderTest::key;
using FolderTest::listedAt;
using FolderTest::type;
using FolderTest::waitFor;

FileDialog::Setup setupIn(const QString& folder, Mode mode = Mode::Open, const QString& filter = {}) {
    FileDialog::Setup s;
    s.mode = mode;
    s.title = QStringLiteral("Test");
    s.folder = folder;
    s.filter = filter;
    return s;
}

// A folder of a few files and sub-folders.
struct Files {
    Files() {
        EXPECT_TRUE(disk.valid());
        for (const char* name : {"alpha.txt", "beta.txt", "gamma.csv", "Notes"}) EXPECT_TRUE(disk.file(QLatin1String(name)));
        EXPECT_TRUE(disk.folder(QStringLiteral("sub")));
        EXPECT_TRUE(disk.folder(QStringLiteral("sub/deeper")));
        EXPECT_TRUE(disk.file(QStringLiteral("sub/inner.txt")));
    }
    QString at(const char* name) const { return disk.at(QLatin1String(name)); }
    FolderOnDisk disk;
};

QLineEdit* nameBox(Dialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
QAbstractItemView* shownView(Dialog& d) {
    return qobject_cast<QAbstractItemView*>(d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget());
}
QAbstractButton* button(Dialog& d, const char* name) { return d.findChild<QAbstractButton*>(QLatin1String(name)); }
// The dialog shown, its folder listed, and its view shown given the keys
// (null where the folder never came).
QAbstractItemView* viewWithKeys(Dialog& d, const QString& folder) {
    d.show();
    if (!listedAt(d, folder)) return nullptr;
    QAbstractItemView* view = shownView(d);
    view->setFocus();
    return view;
}

TEST(FileDialog, HoldsEveryPartByItsName) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Save, QStringLiteral("Text (*.txt)")));
    for (const char* name : {"fileNameEdit", "fileNameLabel", "lookInCombo", "lookInLabel", "fileTypeCombo",
                             "fileTypeLabel", "stackedWidget", "sidebar", "buttonBox", "listView", "treeView"})
        EXPECT_NE(d.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                             "detailModeButton"})
        EXPECT_NE(button(d, name), nullptr) << name;
    EXPECT_TRUE(button(d, "listModeButton")->isCheckable());
    EXPECT_NE(d.findChild<FileDialog::ListView*>(QStringLiteral("listView")), nullptr);
    EXPECT_NE(d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView")), nullptr);
    for (const char* view : {"listView", "treeView"})  // as a screen reader names the toolkit's
        EXPECT_EQ(d.findChild<QWidget*>(QLatin1String(view))->accessibleName(), QStringLiteral("Files"));
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->buttonRole(box->buttons().front()), QDialogButtonBox::AcceptRole);
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("&Save"));
}

// A screen reader says each tool button's name and what it does, as it
// did the toolkit dialog's ("Parent Directory push button. Go to the parent
// directory."): the buttons were named only.
TEST(FileDialog, EachToolButtonTellsAScreenReaderWhatItDoes) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Open, QStringLiteral("Text (*.txt)")));
    const std::pair<const char*, const char*> buttons[] = {{"backButton", "Go back"},
                                                           {"forwardButton", "Go forward"},
                                                           {"toParentButton", "Go to the parent directory"},
                                                           {"newFolderButton", "Create a New Folder"},
                                                           {"listModeButton", "Change to list view mode"},
                                                           {"detailModeButton", "Change to detail view mode"}};
    for (const auto& [name, does] : buttons) {
        SCOPED_TRACE(name);
        QAbstractButton* b = button(d, name);
        ASSERT_NE(b, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(face->text(QAccessible::Description).toStdString(), does);
    }
}

// And of the side bar, what it is ("Sidebar. table with 2 rows 1 column.
// List of places and bookmarks."): it was named only.
TEST(FileDialog, TheSideBarTellsAScreenReaderWhatItIs) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Open, QStringLiteral("Text (*.txt)")));
    auto* places = d.findChild<QWidget*>(QStringLiteral("placesList"));
    ASSERT_NE(places, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(places);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Sidebar");
    EXPECT_EQ(face->text(QAccessible::Description).toStdString(), "List of places and bookmarks");
}

TEST(FileDialog, TheNameTypedSelectsItsFileAndASelectionNamesItsFileInTheBox) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    QLineEdit* name = nameBox(d);
    QAbstractItemView* view = shownView(d);
    for (const auto& [typed, selected] : {std::pair{"beta.txt", "beta.txt"}, std::pair{"bet", ""},
                                          std::pair{"gamma.csv", "gamma.csv"}, std::pair{"nothing", ""}}) {
        name->clear();
        type(*name, QLatin1String(typed));
        EXPECT_EQ(name->text(), QLatin1String(typed));
        EXPECT_EQ(FolderTest::selectedNames(d, *view).join(QLatin1Char('|')), QLatin1String(selected)) << typed;
    }
    // A path typed to a file of the folder shown selects it too, the box
    // kept, also while the box has not the keys (as keys that come while
    // no window is active yet).
    name->clear();
    name->clearFocus();
    type(*name, files.at("alpha.txt"));
    EXPECT_EQ(name->text(), files.at("alpha.txt"));
    EXPECT_EQ(FolderTest::selectedNames(d, *view), QStringList{QStringLiteral("alpha.txt")});

    // The person's choice in the view (the box without the keys) names its file.
    view->setFocus();
    const int row = d.model().rowOfName(QStringLiteral("gamma.csv"));
    view->selectionModel()->setCurrentIndex(d.model().index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(name->text(), QStringLiteral("gamma.csv"));
}

TEST(FileDialog, ATypedFolderAndReturnGoesThereAndEmptiesTheBox) {
    Files files;
    for (Mode mode : {Mode::Open, Mode::Save}) {
        Dialog d(setupIn(files.disk.path(), mode));
        d.show();
        QLineEdit* name = nameBox(d);
        type(*name, QStringLiteral("sub"));
        key(*name, Qt::Key_Return);
        EXPECT_TRUE(listedAt(d, files.at("sub")));
        EXPECT_EQ(name->text(), QString());
        EXPECT_TRUE(d.isVisible());
        type(*name, files.disk.path() + QStringLiteral("/sub/deeper"));
        key(*name, Qt::Key_Return);
        EXPECT_TRUE(listedAt(d, files.at("sub/deeper")));
        EXPECT_TRUE(d.isVisible());
        // A folder the person selects in a view (its name never written in
        // the box) is gone into by Open.
        button(d, "toParentButton")->click();
        ASSERT_TRUE(listedAt(d, files.at("sub")));
        QAbstractItemView* view = shownView(d);
        view->setFocus();
        view->selectionModel()->setCurrentIndex(d.model().index(d.model().rowOfName(QStringLiteral("deeper")), 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        EXPECT_EQ(name->text(), QString());
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons().front()->click();
        EXPECT_TRUE(listedAt(d, files.at("sub/deeper")));
        EXPECT_TRUE(d.isVisible());
    }
}

TEST(FileDialog, ATypedPatternAndReturnFiltersTheViews) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    EXPECT_EQ(d.model().rowCount(), 5);
    QLineEdit* name = nameBox(d);
    type(*name, QStringLiteral("*.txt"));
    key(*name, Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return d.model().rowCount() == 3 && d.model().complete(); }));
    EXPECT_EQ(FolderTest::namesOf(d.model()),
              (QStringList{QStringLiteral("sub"), QStringLiteral("alpha.txt"), QStringLiteral("beta.txt")}));
    EXPECT_TRUE(d.isVisible());
}

TEST(FileDialog, BackForwardUpAndBackspaceStepThroughTheFoldersVisited) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    d.show();
    QAbstractButton* back = button(d, "backButton");
    QAbstractButton* forward = button(d, "forwardButton");
    QAbstractButton* up = button(d, "toParentButton");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // Into sub by Return on its row, then into deeper by a double-click's activation.
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    QAbstractItemView* view = shownView(d);
    view->setFocus();
    view->setCurrentIndex(d.model().index(d.model().rowOfName(QStringLiteral("sub")), 0));
    key(*view, Qt::Key_Return);
    ASSERT_TRUE(listedAt(d, files.at("sub")));
    emit view->activated(d.model().index(d.model().rowOfName(QStringLiteral("deeper")), 0));
    ASSERT_TRUE(listedAt(d, files.at("sub/deeper")));
    back->click();
    EXPECT_EQ(d.folder(), files.at("sub"));
    back->click();
    EXPECT_EQ(d.folder(), files.disk.path());
    EXPECT_FALSE(back->isEnabled());
    forward->click();
    forward->click();
    EXPECT_EQ(d.folder(), files.at("sub/deeper"));
    EXPECT_FALSE(forward->isEnabled());
    up->click();
    EXPECT_EQ(d.folder(), files.at("sub"));
    EXPECT_FALSE(forward->isEnabled());  // a new road drops what lay ahead
    key(*view, Qt::Key_Backspace);
    EXPECT_EQ(d.folder(), files.disk.path());
    // Up to the root, where Up goes no further.
    while (up->isEnabled()) up->click();
    EXPECT_EQ(d.folder(), QStringLiteral("/"));
}

TEST(FileDialog, LookInListsTheFolderItsParentsComputerAndTheRecentPlaces) {
    Files files;
    Dialog d(setupIn(files.at("sub/deeper")));
    auto* lookIn = d.findChild<PopupMenu*>(QStringLiteral("lookInCombo"));
    QStringList rows;
    for (int i = 0; i < lookIn->count(); ++i) rows << lookIn->itemText(i);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], files.at("sub/deeper"));
    EXPECT_EQ(rows[1], files.at("sub"));
    EXPECT_EQ(rows[2], files.disk.path());
    EXPECT_EQ(rows.last(), QStringLiteral("Computer"));
    d.goTo(QStringLiteral("/"));
    d.goTo(QStringLiteral("/proc"));
    rows.clear();
    for (int i = 0; i < lookIn->count(); ++i) rows << lookIn->itemText(i);
    EXPECT_EQ(rows.mid(0, 3), (QStringList{QStringLiteral("/proc"), QStringLiteral("/"), QStringLiteral("Computer")}));
    EXPECT_TRUE(rows.contains(files.at("sub/deeper")));  // below them, a recent place
    // Choosing a row goes there.
    const int recent = int(rows.indexOf(files.at("sub/deeper")));
    lookIn->setCurrentIndex(recent);
    emit lookIn->activated(recent);
    EXPECT_TRUE(waitFor([&] { return d.folder() == files.at("sub/deeper"); }));
}

TEST(FileDialog, OpenOfANameThatIsNoFileIsRefusedOverTheDialogWhichKeepsTheName) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    d.show();
    QLineEdit* name = nameBox(d);
    type(*name, QStringLiteral("missing.txt"));
    EXPECT_EQ(FolderTest::boxText([&] { key(*name, Qt::Key_Return); }),
              QStringLiteral("missing.txt\nFile not found.\nPlease verify the correct file name was given."));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("missing.txt"));
    // A file that is there is opened.
    name->clear();
    type(*name, QStringLiteral("beta.txt"));
    key(*name, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.chosenPath(), files.at("beta.txt"));
}

// A file whose name holds bytes that are not UTF-8 (a Windows-1252 "é") is
// listed with "\uFFFD" in their place; no file has the name shown, so its
// open says why rather than that it is missing.
TEST(FileDialog, AFileWhoseNameIsNotUtf8IsListedAndItsOpenSaysWhyItCannotBeOpened) {
    Files files;
    const QByteArray raw = QFile::encodeName(files.disk.path()) + "/caf\xe9.txt";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Removed by its bytes: the folder's removal goes by Unicode names, which
    // cannot name it.
    const auto removeRaw = qScopeGuard([&] { ::unlink(raw.constData()); });
    // A name holding the sign itself, in UTF-8.
    ASSERT_TRUE(files.disk.file(QStringLiteral("sign\uFFFD.txt")));
    Dialog d(setupIn(files.disk.path()));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    const QString shown = QStringLiteral("caf\uFFFD.txt");
    ASSERT_TRUE(FolderTest::namesOf(d.model()).contains(shown)) << FolderTest::namesOf(d.model()).join(u'|').toStdString();
    QLineEdit* name = nameBox(d);
    type(*name, shown);
    EXPECT_EQ(FolderTest::boxText([&] { key(*name, Qt::Key_Return); }),
              shown + QStringLiteral("\nThe name holds bytes that are not UTF-8, shown as \"\uFFFD\", and the file "
                                     "cannot be opened by the name shown.\nPlease rename it with a file manager."));
    EXPECT_TRUE(d.isVisible());
    // Such a name in a folder that is not there is missing, as any name.
    name->setText(QStringLiteral("nowhere/gone\uFFFD.txt"));
    EXPECT_EQ(FolderTest::boxText([&] { key(*name, Qt::Key_Return); }),
              QStringLiteral("gone\uFFFD.txt\nFile not found.\nPlease verify the correct file name was given."));
    // Mended fault: its Delete asked whether to delete it "anyway", as
    // write protected, then said it was not found, and its rename said it
    // was not found. Each says why instead, the file kept; a name that
    // holds the sign itself, in UTF-8, is asked of and refused as any name.
    EXPECT_TRUE(FolderTest::namesOf(d.model()).contains(shown));
    QAbstractItemView* view = shownView(d);
    view->setFocus();
    view->setCurrentIndex(d.model().index(d.model().rowOfName(shown), 0));
    EXPECT_EQ(FolderTest::boxText([&] { key(*view, Qt::Key_Delete); }, QMessageBox::Yes),
              shown + QStringLiteral("\nThe name holds bytes that are not UTF-8, shown as \"\uFFFD\", and the file "
                                     "cannot be deleted by the name shown.\nPlease rename it with a file manager."));
    EXPECT_EQ(::access(raw.constData(), F_OK), 0) << "the file is gone";
    // Its rename said it was not found: it says why too.
    view->setCurrentIndex(d.model().index(d.model().rowOfName(shown), 0));
    key(*view, Qt::Key_F2);
    auto* editor = d.findChild<TextField*>(QStringLiteral("nameEditor"));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    type(*editor, QStringLiteral("cafe.txt"));
    EXPECT_EQ(FolderTest::boxText([&] { key(*editor, Qt::Key_Return); }),
              shown + QStringLiteral("\nThe name holds bytes that are not UTF-8, shown as \"\uFFFD\", and the file "
                                     "cannot be renamed by the name shown.\nPlease rename it with a file manager."));
    EXPECT_EQ(::access(raw.constData(), F_OK), 0) << "the file is gone";
    if (editor && editor->isVisible()) key(*editor, Qt::Key_Escape);
    const QString sign = QStringLiteral("sign\uFFFD.txt");
    ASSERT_GE(d.model().rowOfName(sign), 0);
    view->setCurrentIndex(d.model().index(d.model().rowOfName(sign), 0));
    EXPECT_EQ(FolderTest::boxText([&] { key(*view, Qt::Key_Delete); }, QMessageBox::No),
              QStringLiteral("Are you sure you want to delete '%1'?").arg(sign));
    key(*view, Qt::Key_F2);
    editor = nullptr;
    for (TextField* field : d.findChildren<TextField*>(QStringLiteral("nameEditor")))
        if (field->isVisible()) editor = field;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    type(*editor, QStringLiteral("alpha.txt"));
    EXPECT_EQ(FolderTest::boxText([&] { key(*editor, Qt::Key_Return); }),
              QStringLiteral("\"%1\" could not be renamed: \"alpha.txt\" already exists.\nPlease type another name.").arg(sign));
}

TEST(FileDialog, AFolderDialogChoosesTheFolderShownOrTheOneTyped) {
    Files files;
    {
        Dialog d(setupIn(files.disk.path(), Mode::Folder));
        d.show();
        ASSERT_TRUE(listedAt(d, files.disk.path()));
        EXPECT_EQ(FolderTest::namesOf(d.model()), QStringList{QStringLiteral("sub")});  // folders only
        key(*nameBox(d), Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.chosenPath(), files.disk.path());
    }
    Dialog d(setupIn(files.disk.path(), Mode::Folder));
    d.show();
    type(*nameBox(d), QStringLiteral("sub"));
    key(*nameBox(d), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.chosenPath(), files.at("sub"));
}

TEST(FileDialog, ASaveGivesTheTypedNameTheTypesExtensionAndAsksBeforeReplacing) {
    Files files;
    FileDialog::Setup s = setupIn(files.disk.path(), Mode::Save, QStringLiteral("Text (*.txt);;Comma-separated (*.csv)"));
    s.fileName = QStringLiteral("proposed.txt");
    Dialog d(s);
    QString selected;
    QObject::connect(&d, &Dialog::fileSelected, [&](const QString& path) { selected = path; });
    d.show();
    QLineEdit* name = nameBox(d);
    EXPECT_EQ(name->text(), QStringLiteral("proposed.txt"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("proposed.txt"));
    // Another type renames the typed name's extension.
    auto* types = d.findChild<PopupMenu*>(QStringLiteral("fileTypeCombo"));
    types->setListIndex(1);
    EXPECT_EQ(name->text(), QStringLiteral("proposed.csv"));
    types->setListIndex(0);
    // "alpha" becomes alpha.txt, which exists: No keeps the dialog open, the name kept.
    name->clear();
    type(*name, QStringLiteral("alpha"));
    EXPECT_EQ(FolderTest::boxText([&] { key(*name, Qt::Key_Return); }, QMessageBox::No),
              QStringLiteral("alpha.txt already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(selected, QString());
    EXPECT_EQ(name->text(), QStringLiteral("alpha.txt"));
    EXPECT_NE(FolderTest::boxText([&] { key(*name, Qt::Key_Return); }, QMessageBox::Yes), QStringLiteral("(no box)"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(selected, files.at("alpha.txt"));
    EXPECT_EQ(d.chosenFilter(), QStringLiteral("Text (*.txt)"));
}

// Refused with its reason over the dialog, which stays with the name as
// typed: a name that gives no file there (the typed name's own rules), and
// one that gives a file the save cannot write (in no folder, a folder's or
// a pipe's name, too long), each before anything is written.
TEST(FileDialog, ASaveRefusesANameThatGivesNoFileAndKeepsIt) {
    Files files;
    ASSERT_TRUE(files.disk.pipe(QStringLiteral("pipe.txt")));
    ASSERT_TRUE(files.disk.folder(QStringLiteral("taken.txt")));
    Dialog d(setupIn(files.disk.path(), Mode::Save, QStringLiteral("Text (*.txt)")));
    QString selected;
    QObject::connect(&d, &Dialog::fileSelected, [&](const QString& path) { selected = path; });
    d.show();
    QLineEdit* name = nameBox(d);
    const QString longName(300, QLatin1Char('n'));
    struct Case {
        QString typed;
        QString said;  // how the refusal begins
    } cases[] = {
        {QStringLiteral("a*b"), QStringLiteral("A file name cannot hold \"*\" or \"?\"")},
        {QStringLiteral("   "), QStringLiteral("The file name holds only blanks.")},
        {QStringLiteral("\"a\" \"b\""), QStringLiteral("A file name cannot hold quotation marks")},
        {QStringLiteral("gone/"), QStringLiteral("There is no folder \"")},
        {QStringLiteral("gone/x"), QStringLiteral("There is no folder \"")},
        {QStringLiteral("pipe"), QStringLiteral("\"pipe.txt\" is ")},
        {QStringLiteral("taken"), QStringLiteral("\"taken.txt\" is a folder.")},
        {longName, QStringLiteral("The name \"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString());
        name->clear();
        type(*name, c.typed);
        bool refused = false;
        QString said;
        EXPECT_TRUE(FolderTest::answerBox([&] { key(*name, Qt::Key_Return); },
                                          [&](QMessageBox& box) {
                                              refused = box.icon() == QMessageBox::Warning;
                                              said = box.text();
                                              box.button(QMessageBox::Ok)->click();
                                          }));
        EXPECT_TRUE(refused);
        EXPECT_TRUE(said.startsWith(c.said)) << said.toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(name->text(), c.typed);
        EXPECT_EQ(selected, QString());
    }
    EXPECT_FALSE(QFileInfo::exists(files.disk.at(QStringLiteral("a*b.txt"))));
}

}  // namespace

namespace {

// The dialog shown with the keys in its name box.
bool keysInBox(Dialog& d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    nameBox(d)->setFocus();
    return waitFor([&] { return nameBox(d)->hasFocus(); }, 20000);
}

QListView* completionList(Dialog& d) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("nameCompletions") && w->isVisible()) return qobject_cast<QListView*>(w);
    (void)d;
    return nullptr;
}

QStringList rowsOf(const QAbstractItemView& list) {
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) rows << list.model()->index(row, 0).data().toString();
    return rows;
}

TEST(FileDialog, TheNameBoxCompletesNamesOfTheFolderShownAndOfATypedPathsFolderKeepingTheKeys) {
    Files files;
    ASSERT_TRUE(files.disk.file(QStringLiteral("alps.txt")));
    Dialog d(setupIn(files.disk.path()));
    ASSERT_TRUE(keysInBox(d));
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    QLineEdit* name = nameBox(d);
    type(*name, QStringLiteral("al"));
    ASSERT_TRUE(waitFor([&] { return completionList(d) != nullptr; }));
    EXPECT_EQ(rowsOf(*completionList(d)), (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("alps.txt")}));
    EXPECT_TRUE(name->hasFocus());
    key(*name, Qt::Key_Down);
    key(*name, Qt::Key_Down);
    EXPECT_EQ(name->text(), QStringLiteral("alps.txt"));
    key(*name, Qt::Key_Escape);  // closes the list, the row kept (Return opens it: name_box_test)
    EXPECT_EQ(completionList(d), nullptr);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("alps.txt"));
    // A name typed whole still shows its row, as the toolkit's list does.
    key(*name, Qt::Key_Backspace);
    type(*name, QStringLiteral("t"));
    ASSERT_TRUE(waitFor([&] { return completionList(d) != nullptr; }));
    EXPECT_EQ(rowsOf(*completionList(d)), QStringList{QStringLiteral("alps.txt")});

    // A typed path completes in its own folder; an emptied box closes the list.
    name->clear();
    type(*name, QStringLiteral("sub/"));
    ASSERT_TRUE(waitFor([&] { return completionList(d) && completionList(d)->model()->rowCount() == 2; }));
    EXPECT_EQ(rowsOf(*completionList(d)), (QStringList{QStringLiteral("deeper"), QStringLiteral("inner.txt")}));
    key(*name, Qt::Key_Down);
    EXPECT_EQ(name->text(), QStringLiteral("sub/deeper"));
    key(*name, Qt::Key_Escape);  // closes the list, not the dialog
    EXPECT_EQ(completionList(d), nullptr);
    EXPECT_TRUE(d.isVisible());
    type(*name, QStringLiteral("/"));
    ASSERT_TRUE(waitFor([&] { return completionList(d) == nullptr; }));  // nothing in deeper
    for (int i = 0; i < 20; ++i) key(*name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(completionList(d), nullptr);
    EXPECT_TRUE(name->hasFocus());
}

// The rows of the files' context menu as a chooser sees them, and the one chosen.
struct MenuSeen {
    QStringList rows;
    bool hiddenChecked = false;
};
MenuSeen chooseInMenu(const std::function<void()>& open, const QString& choice) {
    MenuSeen seen;
    ContextualMenu::setChooser([&](QMenu& menu) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* a : menu.actions()) {
            seen.rows << a->text();
            if (a->isCheckable()) seen.hiddenChecked = a->isChecked();
            if (a->text() == choice) chosen = a;
        }
        return chosen;
    });
    open();
    ContextualMenu::setChooser({});
    return seen;
}

void rightClick(QAbstractItemView& view, const QModelIndex& index) {
    const QPoint at = view.visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view.viewport(), &event);
}

TEST(FileDialog, TheFilesContextMenuOffersItsRowsByTheMouseAndTheKeysAndShowsHiddenFiles) {
    Files files;
    ASSERT_TRUE(files.disk.file(QStringLiteral(".hidden")));
    Dialog d(setupIn(files.disk.path()));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    QAbstractItemView* view = shownView(d);
    const QStringList rows{QStringLiteral("&Rename"), QStringLiteral("&Delete"), QString(),
                           QStringLiteral("Show &hidden files"), QStringLiteral("&New Folder")};
    const MenuSeen byMouse = chooseInMenu([&] { rightClick(*view, d.model().index(0, 0)); }, {});
    EXPECT_EQ(byMouse.rows, rows);
    EXPECT_EQ(d.model().rowOfName(QStringLiteral(".hidden")), -1);
    view->setFocus();
    view->setCurrentIndex(d.model().index(1, 0));
    for (const auto& [k, mods] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        const MenuSeen byKeys = chooseInMenu([&, k = k, mods = mods] { key(*view, k, mods); }, QStringLiteral("Show &hidden files"));
        EXPECT_EQ(byKeys.rows, rows);
        const bool shownNow = !byKeys.hiddenChecked;
        EXPECT_TRUE(waitFor([&] { return (d.model().rowOfName(QStringLiteral(".hidden")) >= 0) == shownNow && d.model().complete(); }));
    }
}

TEST(FileDialog, NewFolderMakesTheNextFreeNameAndOpensItForANewName) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    QAbstractButton* make = button(d, "newFolderButton");
    make->click();
    ASSERT_TRUE(QFileInfo(files.at("New Folder")).isDir());
    TextField* editor = nullptr;
    ASSERT_TRUE(waitFor([&] { return (editor = d.findChild<TextField*>(QStringLiteral("nameEditor"))) != nullptr && editor->isVisible(); }));
    EXPECT_EQ(editor->text(), QStringLiteral("New Folder"));
    key(*editor, Qt::Key_Escape);  // the name kept
    make->click();
    ASSERT_TRUE(QFileInfo(files.at("New Folder 2")).isDir());
    ASSERT_TRUE(waitFor([&] {
        editor = d.findChild<TextField*>(QStringLiteral("nameEditor"));
        return editor && editor->isVisible() && editor->text() == QLatin1String("New Folder 2");
    }));
    editor->selectAll();
    type(*editor, QStringLiteral("Lamps"));
    key(*editor, Qt::Key_Return);
    EXPECT_TRUE(QFileInfo(files.at("Lamps")).isDir());
    EXPECT_FALSE(QFileInfo::exists(files.at("New Folder 2")));

    // Where no folder can be made (even for root), the system's reason.
    d.goTo(QStringLiteral("/proc"));
    const QString told = FolderTest::boxText([&] { make->click(); });
    EXPECT_TRUE(told.startsWith(QStringLiteral("The folder \"New Folder\" could not be made in \"/proc\".\n")))
        << told.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/New Folder")));
}

TEST(FileDialog, F2RenamesInTheViewAndARenameOverAnotherEntryIsRefusedKeepingBoth) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    QAbstractItemView* view = viewWithKeys(d, files.disk.path());
    ASSERT_NE(view, nullptr);
    view->setCurrentIndex(d.model().index(d.model().rowOfName(QStringLiteral("alpha.txt")), 0));
    key(*view, Qt::Key_F2);
    auto* editor = d.findChild<TextField*>(QStringLiteral("nameEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("alpha"));  // the stem
    type(*editor, QStringLiteral("beta"));
    const QString told = FolderTest::boxText([&] { key(*editor, Qt::Key_Return); });
    EXPECT_TRUE(told.contains(QStringLiteral("\"beta.txt\" already exists"))) << told.toStdString();
    EXPECT_TRUE(QFileInfo::exists(files.at("alpha.txt")));
    EXPECT_TRUE(QFileInfo::exists(files.at("beta.txt")));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("beta.txt"));
    editor->selectAll();
    type(*editor, QStringLiteral("omega.txt"));
    key(*editor, Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(files.at("omega.txt")));
    EXPECT_FALSE(QFileInfo::exists(files.at("alpha.txt")));
    // The entry stays the current one under its new name, which the box shows.
    EXPECT_TRUE(waitFor([&] {
        const FileDialog::FolderEntry* current = d.model().entryAt(view->currentIndex().row());
        return current && current->name == QLatin1String("omega.txt");
    }));
    EXPECT_EQ(nameBox(d)->text(), QStringLiteral("omega.txt"));
}

TEST(FileDialog, DeleteAsksFirstAndAFolderThatIsNotEmptyIsRefusedWithTheSystemsReason) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    QAbstractItemView* view = viewWithKeys(d, files.disk.path());
    ASSERT_NE(view, nullptr);
    const auto deleteRow = [&](const QString& name, QMessageBox::StandardButton answer) {
        view->setCurrentIndex(d.model().index(d.model().rowOfName(name), 0));
        return FolderTest::boxText([&] { key(*view, Qt::Key_Delete); }, answer);
    };
    EXPECT_EQ(deleteRow(QStringLiteral("beta.txt"), QMessageBox::No), QStringLiteral("Are you sure you want to delete 'beta.txt'?"));
    EXPECT_TRUE(QFileInfo::exists(files.at("beta.txt")));
    deleteRow(QStringLiteral("beta.txt"), QMessageBox::Yes);
    EXPECT_FALSE(QFileInfo::exists(files.at("beta.txt")));
    // sub holds a folder and a file: the refusal comes after the question.
    view->setCurrentIndex(d.model().index(d.model().rowOfName(QStringLiteral("sub")), 0));
    QStringList boxes;
    QTimer refusal;
    refusal.setInterval(10);
    QObject::connect(&refusal, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && !boxes.contains(box->text())) {
                boxes << box->text();
                box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
                return;
            }
    });
    const TestSupport::DialogWatch::Expect expect([](const QWidget& w) { return qobject_cast<const QMessageBox*>(&w); });
    refusal.start();
    key(*view, Qt::Key_Delete);
    refusal.stop();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], QStringLiteral("\"sub\" could not be deleted.\nDirectory not empty."));
    EXPECT_TRUE(QFileInfo::exists(files.at("sub/inner.txt")));
}

// Mended fault: the question of deleting a file of a long name (one of the
// 255 bytes a name may take) ran past the box's side, the name's end, where
// names differ, and the question's "?" lost. It is fitted as the dialog's
// other warnings: the name cut in its middle, the whole question in the
// details and told whole to a screen reader; Yes still deletes.
TEST(FileDialog, DeletingAFileOfANameNoLineHoldsAsksWithTheNameCutInItsMiddleAndTheWholeQuestionInItsDetails) {
    Files files;
    const QString name = QStringLiteral("Lamp_measurements_").repeated(13) + QStringLiteral("last.txt");
    ASSERT_TRUE(files.disk.file(name));
    Dialog d(setupIn(files.disk.path()));
    QAbstractItemView* view = viewWithKeys(d, files.disk.path());
    ASSERT_NE(view, nullptr);
    view->setCurrentIndex(d.model().index(d.model().rowOfName(name), 0));
    const QString whole = QStringLiteral("Are you sure you want to delete '%1'?").arg(name);
    TestSupport::BoxTold told;
    ASSERT_TRUE(FolderTest::answerBox([&] { key(*view, Qt::Key_Delete); },
                                      [&](QMessageBox& box) {
                                          told = TestSupport::toldBy(box);
                                          box.button(QMessageBox::Yes)->click();
                                      }));
    const QString& shown = told.shown;
    const qsizetype cut = shown.indexOf(QStringLiteral("\u2026"));
    EXPECT_TRUE(cut > 0 && whole.startsWith(shown.left(cut)) && shown.endsWith(QStringLiteral("last.txt'?")))
        << shown.toStdString();
    EXPECT_EQ(told.details, whole);
    EXPECT_EQ(told.spoken, whole);
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(files.disk.at(name)); })) << "Yes deleted nothing";
}

TEST(FileDialog, TypingInAViewGoesToTheFirstNameStartingSoLetterCaseAside) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    QAbstractItemView* view = viewWithKeys(d, files.disk.path());
    ASSERT_NE(view, nullptr);
    const auto currentName = [&] { return d.model().entryAt(view->currentIndex().row())->name; };
    type(*view, QStringLiteral("ga"));
    EXPECT_EQ(currentName(), QStringLiteral("gamma.csv"));
    // The run ends with a pause longer than the desktop's keyboard interval.
    FolderTest::waitFor([] { return false; }, QApplication::keyboardInputInterval() + 50);
    type(*view, QStringLiteral("no"));
    EXPECT_EQ(currentName(), QStringLiteral("Notes"));
}

TEST(FileDialog, TheAnswerOfASaveIsTheFileItAcceptedWithItsTypeAndACancelGivesNone) {
    Files files;
    Messages::Request r;
    r.kind = Messages::Kind::SaveFile;
    r.title = "Save Lamps";
    r.directory = files.disk.path().toStdString();
    r.fileName = "lamps";
    r.filter = "Text (*.txt);;CSV (*.csv)";
    r.detail = "Save the lamps as:";
    const auto answering = [](const std::function<void(Dialog&)>& act) {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    act(*d);
                    return;
                }
        });
        timer->start();
    };
    const TestSupport::DialogWatch::Expect expect([](const QWidget& w) { return qobject_cast<const Dialog*>(&w); });
    QString prompt;
    answering([&](Dialog& d) {
        prompt = d.findChild<QLabel*>(QStringLiteral("prompt"))->text();
        d.findChild<PopupMenu*>(QStringLiteral("fileTypeCombo"))->setListIndex(1);
        key(*nameBox(d), Qt::Key_Return);
    });
    Messages::Answer a = FileDialog::answer(r);
    EXPECT_EQ(prompt, QStringLiteral("Save the lamps as:"));
    EXPECT_EQ(a.path, files.at("lamps.csv").toStdString());
    EXPECT_EQ(a.filter, "CSV (*.csv)");
    answering([](Dialog& d) { d.reject(); });
    r.kind = Messages::Kind::OpenFile;
    a = FileDialog::answer(r);
    EXPECT_EQ(a.path, "");
    EXPECT_EQ(a.filter, "");
}

}  // namespace

namespace {

TEST(FileDialog, TheSideBarsWidthThePersonDragsIsKeptForTheNextDialog) {
    // The width the run keeps put back for the tests after this one.
    struct Forget {
        ~Forget() { FileDialog::PlacesBar::forgetDraggedWidth(); }
    } forget;
    Files files;
    int dragged = 0;
    {
        Dialog d(setupIn(files.disk.path()));
        d.show();
        auto* splitter = d.findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_NE(splitter, nullptr);
        const int before = splitter->sizes().value(0);
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint from = handle->rect().center();
        const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              held, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &event);
        };
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + QPoint(60, 0), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, from + QPoint(60, 0), Qt::NoButton);
        dragged = splitter->sizes().value(0);
        EXPECT_EQ(dragged, before + 60);
    }
    Dialog next(setupIn(files.disk.path(), Mode::Save));
    next.show();
    EXPECT_EQ(next.findChild<QSplitter*>(QStringLiteral("splitter"))->sizes().value(0), dragged);
}

TEST(FileDialog, ADialogOpensWithRoomForItsColumnsWithinItsScreen) {
    // Name takes the room the other columns leave, so what the columns want
    // is each one whole and Name at its least: a dialog too narrow for that
    // at the view's font grows as it shows, until they fit or it is nine
    // tenths of its screen wide.
    Files files;
    FileDialog::PlacesBar::forgetDraggedWidth();  // the side bar at its own width
    for (const double scale : {1.5, 6.0}) {
        SCOPED_TRACE(scale);
        Dialog d(setupIn(files.disk.path()));
        auto* detail = d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"));
        QFont font = detail->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        detail->setFont(font);
        d.resize(d.minimumSizeHint());
        const int before = d.width();
        int wanted = 0;
        for (int column = 0; column < FileDialog::kColumns; ++column)
            wanted += detail->columnWidths().needed(column);
        d.show();
        const QRect screen = d.screen()->availableGeometry();
        const int page = d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->width();
        EXPECT_GT(d.width(), before) << wanted << " wanted, " << page << " had";
        EXPECT_LE(d.frameGeometry().width(), screen.width());
        if (scale < 3)
            EXPECT_GE(page, wanted);
        else
            EXPECT_EQ(d.width(), int(screen.width() * 0.9)) << wanted << " wanted";
    }
}

}  // namespace

namespace {

TEST(FileDialog, ADialogStartsInItsFolderElseInDocumentsElseAtHomeAndASavesNameMayCarryItsFolder) {
    Files files;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    {
        Dialog d(setupIn(files.at("sub")));
        EXPECT_EQ(d.folder(), files.at("sub"));
    }
    {
        Dialog d(setupIn(files.at("gone")));
        EXPECT_EQ(d.folder(), QDir::cleanPath(fallback));
    }
    FileDialog::Setup s = setupIn({}, Mode::Save);
    s.fileName = files.at("sub/report.txt");
    Dialog d(s);
    EXPECT_EQ(d.folder(), files.at("sub"));
    EXPECT_EQ(nameBox(d)->text(), QStringLiteral("report.txt"));
}

TEST(FileDialog, TheFileTypeChosenFiltersTheViewsAndAPlaceChosenIsGoneTo) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Open, QStringLiteral("Text (*.txt);;CSV (*.csv);;All files (*)")));
    d.show();
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    EXPECT_EQ(FolderTest::namesOf(d.model()),
              (QStringList{QStringLiteral("sub"), QStringLiteral("alpha.txt"), QStringLiteral("beta.txt")}));
    auto* types = d.findChild<PopupMenu*>(QStringLiteral("fileTypeCombo"));
    types->setListIndex(1);
    EXPECT_TRUE(waitFor([&] {
        return d.model().complete() && FolderTest::namesOf(d.model()) == QStringList{QStringLiteral("sub"), QStringLiteral("gamma.csv")};
    }));
    auto* places = d.findChild<FileDialog::PlacesBar*>(QStringLiteral("sidebar"));
    emit places->placeChosen(files.at("sub"));
    EXPECT_EQ(d.folder(), files.at("sub"));
    emit places->placeChosen(QString());  // Computer: the file system's root
    EXPECT_EQ(d.folder(), QStringLiteral("/"));
    button(d, "backButton")->click();
    EXPECT_EQ(d.folder(), files.at("sub"));
}

}  // namespace

namespace {

// Return on a file's row accepts it once: the key goes no further to the
// view's own activation or the dialog's default button, which would ask
// the replace question again after it was answered.
TEST(FileDialog, ReturnOnAnExistingFilesRowOfASaveAsksOnceWhetherToReplaceIt) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Save));
    QStringList selected;
    QObject::connect(&d, &Dialog::fileSelected, [&](const QString& path) { selected << path; });
    QAbstractItemView* view = viewWithKeys(d, files.disk.path());
    ASSERT_NE(view, nullptr);
    view->setCurrentIndex(d.model().index(d.model().rowOfName(QStringLiteral("beta.txt")), 0));
    int asked = 0;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->button(QMessageBox::Yes)) {
                ++asked;
                box->button(QMessageBox::Yes)->click();
                return;
            }
    });
    const TestSupport::DialogWatch::Expect expect([](const QWidget& w) { return qobject_cast<const QMessageBox*>(&w); });
    answering.start();
    key(*view, Qt::Key_Return);
    // Any second question would come up before the key's handling ends.
    answering.stop();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selected, QStringList{files.at("beta.txt")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The list of completions closes as the dialog empties the box itself (on
// going into a folder), with no listing to come that would close it.
TEST(FileDialog, TheListOfCompletionsClosesAsTheBoxIsEmptiedByTheDialog) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    ASSERT_TRUE(keysInBox(d));
    ASSERT_TRUE(listedAt(d, files.disk.path()));
    type(*nameBox(d), QStringLiteral("a"));
    ASSERT_TRUE(waitFor([&] { return completionList(d) != nullptr; }));
    nameBox(d)->clear();
    EXPECT_EQ(completionList(d), nullptr);
}

}  // namespace

namespace {

TEST(FileDialog, TheNameBoxHasTheStandardMenuOfATextBoxByTheMouseAndTheKeys) {
    Files files;
    Dialog d(setupIn(files.disk.path()));
    ASSERT_TRUE(keysInBox(d));
    QLineEdit* name = nameBox(d);
    type(*name, QStringLiteral("abc"));
    // Redo's keys are the platform's (Ctrl+Shift+Z on X11, Ctrl+Y offscreen).
    const QString redo = QStringLiteral("&Redo\t") + QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    const QStringList rows{QStringLiteral("&Undo\tCtrl+Z"), redo, QString(),
                           QStringLiteral("Cu&t\tCtrl+X"), QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Paste\tCtrl+V"),
                           QStringLiteral("Delete"), QString(), QStringLiteral("Select All\tCtrl+A")};
    const MenuSeen byKeys = chooseInMenu([&] { key(*name, Qt::Key_F10, Qt::ShiftModifier); }, rows.last());
    EXPECT_EQ(byKeys.rows, rows);
    EXPECT_EQ(name->selectedText(), QStringLiteral("abc"));
    const QPoint at = name->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, name->mapToGlobal(at));
    const MenuSeen byMouse = chooseInMenu([&] { QCoreApplication::sendEvent(name, &click); }, QStringLiteral("Delete"));
    EXPECT_EQ(byMouse.rows, rows);
    EXPECT_EQ(name->text(), QString());
    EXPECT_TRUE(d.isVisible());
}

}  // namespace

namespace {

// Tab goes round every control the dialog has, as it reads; a button that
// cannot be pressed (Back with nowhere to go back to) is passed over.
TEST(FileDialog, TabReachesEveryControlInTheOrderTheDialogReads) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Save, QStringLiteral("Text (*.txt)")));
    ASSERT_TRUE(keysInBox(d));
    type(*nameBox(d), QStringLiteral("x"));  // Save enabled
    // The Detail View, whichever view an earlier dialog of the run left.
    button(d, "detailModeButton")->click();
    d.findChild<QWidget*>(QStringLiteral("lookInCombo"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 14; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QString name = focus->objectName();
        if (auto* button = qobject_cast<QPushButton*>(focus)) name = button->text();
        visited << name;
        key(*focus, Qt::Key_Tab);
    }
    const QStringList round{QStringLiteral("lookInCombo"), QStringLiteral("toParentButton"), QStringLiteral("newFolderButton"),
                            QStringLiteral("listModeButton"), QStringLiteral("detailModeButton")};
    ASSERT_GE(visited.size(), 10);
    EXPECT_EQ(visited.mid(0, 5), round) << visited.join(QLatin1Char(' ')).toStdString();
    const qsizetype view = visited.indexOf(QStringLiteral("treeView"));
    ASSERT_GT(view, 4) << visited.join(QLatin1Char(' ')).toStdString();
    // The Detail View's heading, for its menu of the columns, before its rows.
    EXPECT_EQ(visited.at(view - 1), QStringLiteral("detailHeading")) << visited.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(visited.mid(view, 5), (QStringList{QStringLiteral("treeView"), QStringLiteral("fileNameEdit"),
                                                 QStringLiteral("fileTypeCombo"), QStringLiteral("&Save"), QStringLiteral("Cancel")}))
        << visited.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(visited.at(view + 5), QStringLiteral("lookInCombo")) << visited.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
