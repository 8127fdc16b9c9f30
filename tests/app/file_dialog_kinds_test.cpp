// The program's file dialogs list a folder without opening any of its files:
// a file's icon and type come from its name, so that a folder of devices,
// pipes and kernel files (/proc) never holds the program up.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/file_name_kinds.h"
#include "file_dialog/folder_model.h"
#include "support/dialog_keys.h"
#include "support/file_dialog_parts.h"
#include "support/file_opens.h"
#include "support/temp_files.h"

namespace {

struct DialogCase {
    const char* name;
    Messages::Kind kind;
    bool listsFiles;  // the folder dialog lists folders only
};

const DialogCase kDialogs[] = {
    {"open", Messages::Kind::OpenFile, true},
    {"save", Messages::Kind::SaveFile, true},
    {"folder", Messages::Kind::ChooseFolder, false},
};

std::unique_ptr<FileDialog::Dialog> build(const DialogCase& c, const std::string& folder) {
    Messages::Request r;
    r.kind = c.kind;
    r.title = c.name;
    r.directory = folder;
    if (c.kind == Messages::Kind::SaveFile) r.fileName = "Report.txt";
    return TestSupport::buildFileDialog(r);
}

// The dialog's folder model, which both its views show.
FileDialog::FolderModel* folderModel(const FileDialog::Dialog& dialog) {
    QAbstractItemView* files = TestSupport::listView(dialog);
    return files ? qobject_cast<FileDialog::FolderModel*>(files->model()) : nullptr;
}

// Whether the dialog's listing has the entry with its type (the Type
// column's text): the point where the kind of the file was judged.
bool listedWithType(const FileDialog::Dialog& dialog, const QString& path) {
    const FileDialog::FolderModel* model = folderModel(dialog);
    const QFileInfo file(path);
    if (!model || QFileInfo(model->folder()).absoluteFilePath() != file.absolutePath()) return false;
    const int row = model->rowOfName(file.fileName());
    return row >= 0 && !model->index(row, 2).data().toString().isEmpty();
}

using TestSupport::FreezeWatch;
using TestSupport::Opens;
using TestSupport::PipeSentinel;

// Mended fault: the dialogs read each listed file to choose its icon and
// type, on the program's main thread; a kernel file that blocks a read
// (/proc/kmsg) froze the program for good. A file without a telling name,
// a text file and a folder are listed, each with its type, and none of
// them or the pipe beside them (which the dialogs never list) opened.
TEST(FileDialogKinds, EveryFileDialogListsAFolderWithoutOpeningItsFiles) {
    const TestSupport::TempDir folder;
    { std::ofstream(folder / "readings") << "CGATS.17\nNUMBER_OF_FIELDS 2\n"; }
    { std::ofstream(folder / "lamp.txt") << "380\t0.1\n"; }
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "sub");
    const QString base = QString::fromStdString(folder.path().string());

    PipeSentinel sentinel((folder / "pipe").string());
    for (const DialogCase& c : kDialogs) {
        Opens opens(folder.path().string());
        ASSERT_TRUE(opens.watching());
        const auto dialog = build(c, folder.path().string());
        dialog->show();
        const QStringList listed = c.listsFiles ? QStringList{"readings", "lamp.txt", "sub"} : QStringList{"sub"};
        for (const QString& name : listed)
            EXPECT_TRUE(QTest::qWaitFor([&] { return listedWithType(*dialog, base + '/' + name); }, 30000))
                << c.name << " dialog: " << name.toStdString() << " never listed";
        dialog->hide();
        const std::set<std::string> opened = opens.files();
        EXPECT_TRUE(opened.empty()) << c.name << " dialog opened " << *opened.begin();
    }
    EXPECT_FALSE(sentinel.opened()) << "the pipe was opened";

    // The kinds as named: a folder, a text file by its extension, the others plain files.
    const Messages::FileNameKinds kinds;
    EXPECT_EQ(kinds.type(QFileInfo(base + "/sub")), "Folder");
    EXPECT_NE(kinds.type(QFileInfo(base + "/lamp.txt")), kinds.type(QFileInfo(base + "/readings")));
    EXPECT_FALSE(kinds.icon(QFileInfo(base + "/pipe")).isNull());
}

// Mended fault: the framework's dialog first went to the folder a dialog
// showed last (kept for the run and in its settings) and listed it in full
// before the folder it was made for, so a dialog opened anywhere after one
// in a folder of many files was held as long as opening there. Each dialog
// made after one that showed another folder lists the folder it was made
// for, and not the other: the listings come in the order they were asked
// for, so the other's would have come first.
TEST(FileDialogKinds, EveryFileDialogListsOnlyTheFolderItIsMadeFor) {
    const TestSupport::TempDir earlier, asked;
    std::filesystem::create_directory(earlier / "sub");
    std::filesystem::create_directory(asked / "sub");
    const QString before = QString::fromStdString(earlier.path().string());
    const QString now = QString::fromStdString(asked.path().string());
    for (const DialogCase& c : kDialogs) {
        for (const QString& folder : {before, now}) {
            const auto dialog = build(c, folder.toStdString());
            FileDialog::FolderModel* model = folderModel(*dialog);
            ASSERT_NE(model, nullptr) << c.name;
            // The folders of the listings the model takes, from the one it
            // holds as the dialog is made.
            QStringList loaded;
            if (!model->folder().isEmpty()) loaded << QFileInfo(model->folder()).absoluteFilePath();
            QObject::connect(model, &FileDialog::FolderModel::listed,
                             [&] { loaded << QFileInfo(model->folder()).absoluteFilePath(); });
            dialog->show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains(folder) && model->complete(); }, 30000))
                << c.name << " dialog: " << folder.toStdString() << " never listed";
            EXPECT_FALSE(loaded.contains(folder == now ? before : now))
                << c.name << " dialog made for " << folder.toStdString() << " listed another folder first";
            EXPECT_EQ(QFileInfo(dialog->folder()).absoluteFilePath(), folder) << c.name;
            dialog->hide();
        }
    }
}

// Each file dialog opened on /proc, as a program run as root for an
// instrument's USB access meets it, lists it, takes a typed path there and
// closes by Escape, answering each key.
TEST(FileDialogKinds, EveryFileDialogOnProcAnswersItsKeys) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may read /proc/kmsg, the kernel file that blocks a read";
    if (!QFileInfo(QStringLiteral("/proc/kmsg")).exists()) GTEST_SKIP() << "no /proc/kmsg on this system";
    for (const DialogCase& c : kDialogs) {
        const FreezeWatch watch(std::string(c.name) + " dialog on /proc", std::chrono::seconds(60));
        const auto dialog = build(c, "/proc");
        dialog->show();
        dialog->activateWindow();
        if (c.listsFiles) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return listedWithType(*dialog, QStringLiteral("/proc/kmsg")); }, 30000))
                << c.name << " dialog: kmsg never listed";
        }
        ASSERT_TRUE(TestSupport::waitForKeys(*dialog)) << c.name;
        QLineEdit* name = TestSupport::nameBox(*dialog);
        ASSERT_NE(name, nullptr) << c.name;
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, QStringLiteral("/proc/km"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == QLatin1String("/proc/km"); }, 1000)) << c.name;
        ASSERT_TRUE(TestSupport::pressInDialog(*dialog, Qt::Key_Escape)) << c.name;
        // A completer's list takes the first Escape; the second closes the dialog.
        if (dialog->isVisible()) TestSupport::pressInDialog(*dialog, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 1000)) << c.name << " dialog stayed open";
    }
}

// The kinds are kept per name ending and per kind: each name still gets
// the kind the database gives it alone, where the name takes a pattern of
// its own (CMakeLists.txt beside a.txt, Makefile.am, README.md, x~), a
// longer ending (a.tar.gz beside b.gz), another letter case (a.C beside
// a.c) or only a dot at its start; and past the most endings kept.
TEST(FileDialogKinds, KindsKeptPerNameEndingAreThoseOfEachName) {
    QStringList names = {"a.txt", "CMakeLists.txt", "b.txt",     "a.gz",    "x.tar.gz", "y.gz",     "a.c",
                         "a.C",   "b.c",            "x.md",      "README.md", "Makefile", "Makefile.am", "x.am",
                         "notes", "notes~",         "core",      ".bashrc", "x.bashrc", "lamp.5 m.txt", "a.pdf",
                         "A.PDF", "page.1",         "page.2.txt"};
    for (int i = 0; i < int(Messages::FileNameKinds::kMostKept) + 10; ++i) names << QStringLiteral("f.e%1").arg(i);
    names << names.mid(0, 24);  // again, from the tables (or after they started anew)
    const Messages::FileNameKinds kept;
    for (const QString& name : names) {
        const QFileInfo info(QStringLiteral("/nowhere/") + name);
        const Messages::FileNameKinds alone;  // nothing kept yet: the name's own lookup
        EXPECT_EQ(kept.type(info).toStdString(), alone.type(info).toStdString()) << name.toStdString();
        EXPECT_EQ(kept.icon(info).name().toStdString(), alone.icon(info).name().toStdString()) << name.toStdString();
    }
    EXPECT_NE(kept.type(QFileInfo("/nowhere/CMakeLists.txt")), kept.type(QFileInfo("/nowhere/a.txt")));
    EXPECT_NE(kept.type(QFileInfo("/nowhere/a.tar.gz")), kept.type(QFileInfo("/nowhere/a.gz")));
}

}  // namespace
