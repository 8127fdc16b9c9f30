// The program's file dialog, driven as a person drives it: the name box
// selecting what it names, typed folders and patterns, Back, Forward, Up
// and Backspace, Look in, the accept rules of Open, Save and the folder
// dialog, and the answer the message service gets.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "app/widgets/bevel_button.h"
#include "app/widgets/popup_menu.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/list_view.h"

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
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->buttonRole(box->buttons().front()), QDialogButtonBox::AcceptRole);
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("&Save"));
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
    // A path typed to a file of the folder shown selects it too, the box kept.
    name->clear();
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
    QString told;
    EXPECT_TRUE(FolderTest::answerBox([&] { key(*name, Qt::Key_Return); },
                                      [&](QMessageBox& box) {
                                          told = box.text();
                                          box.button(QMessageBox::Ok)->click();
                                      }));
    EXPECT_EQ(told, QStringLiteral("missing.txt\nFile not found.\nPlease verify the correct file name was given."));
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
    QString asked;
    EXPECT_TRUE(FolderTest::answerBox([&] { key(*name, Qt::Key_Return); },
                                      [&](QMessageBox& box) {
                                          asked = box.text();
                                          box.button(QMessageBox::No)->click();
                                      }));
    EXPECT_EQ(asked, QStringLiteral("alpha.txt already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(selected, QString());
    EXPECT_EQ(name->text(), QStringLiteral("alpha.txt"));
    EXPECT_TRUE(FolderTest::answerBox([&] { key(*name, Qt::Key_Return); },
                                      [&](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(selected, files.at("alpha.txt"));
    EXPECT_EQ(d.chosenFilter(), QStringLiteral("Text (*.txt)"));
}

TEST(FileDialog, ASaveRefusesANameThatGivesNoFileAndKeepsIt) {
    Files files;
    Dialog d(setupIn(files.disk.path(), Mode::Save));
    d.show();
    QLineEdit* name = nameBox(d);
    for (const char* typed : {"a*b", "   ", "gone/"}) {
        name->clear();
        type(*name, QLatin1String(typed));
        bool refused = false;
        EXPECT_TRUE(FolderTest::answerBox([&] { key(*name, Qt::Key_Return); },
                                          [&](QMessageBox& box) {
                                              refused = box.icon() == QMessageBox::Warning;
                                              box.button(QMessageBox::Ok)->click();
                                          }))
            << typed;
        EXPECT_TRUE(refused) << typed;
        EXPECT_TRUE(d.isVisible()) << typed;
        EXPECT_EQ(name->text(), QLatin1String(typed));
    }
}

}  // namespace
