// The keys that go to a folder from anywhere in a file dialog, pressed as a
// person presses them (through the window's shortcuts) in the name box, the
// List View and the Detail View, in the program's dialog and in the
// toolkit's own (QFileDialog on its widgets), which is the oracle: each key
// takes both to the same folder.
// Mended fault: Alt+Up (the parent folder) and Ctrl+Shift+H (the home
// folder) did nothing in the program's dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/fresh_view.h"
#include "support/focus_keys.h"

namespace {

using FolderTest::FolderOnDisk;
using FolderTest::waitFor;

enum class Place { NameBox, ListView, DetailView };
const char* nameOf(Place p) {
    return p == Place::NameBox ? "the name box" : p == Place::ListView ? "the List View" : "the Detail View";
}

// A dialog as the keys meet it: the folder it shows, and the control of a
// place given the keys (its view shown first).
struct Driven {
    virtual ~Driven() = default;
    virtual QWidget& window() = 0;
    virtual QString folder() const = 0;
    virtual QWidget* place(Place p) = 0;
};

struct Ours : Driven {
    explicit Ours(const QString& folder) {
        FileDialog::Setup s;
        s.title = QStringLiteral("Open");
        s.folder = folder;
        dialog = std::make_unique<FileDialog::Dialog>(s);
        dialog->show();
        EXPECT_TRUE(FolderTest::listedAt(*dialog, folder));
    }
    QWidget& window() override { return *dialog; }
    QString folder() const override { return dialog->folder(); }
    QWidget* place(Place p) override {
        if (p == Place::NameBox) return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool list = p == Place::ListView;
        dialog->findChild<QAbstractButton*>(QLatin1String(list ? "listModeButton" : "detailModeButton"))->click();
        return dialog->findChild<QWidget*>(QLatin1String(list ? "listView" : "treeView"));
    }
    std::unique_ptr<FileDialog::Dialog> dialog;
};

struct Toolkits : Driven {
    explicit Toolkits(const QString& folder) : dialog(nullptr, QStringLiteral("Open"), folder) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
    }
    QWidget& window() override { return dialog; }
    QString folder() const override { return dialog.directory().absolutePath(); }
    QWidget* place(Place p) override {
        if (p == Place::NameBox) return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool list = p == Place::ListView;
        dialog.setViewMode(list ? QFileDialog::List : QFileDialog::Detail);
        return dialog.findChild<QWidget*>(QLatin1String(list ? "listView" : "treeView"));
    }
    QFileDialog dialog;
};

QString real(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

class FolderKeys : public FolderTest::FreshView {};

// From a folder two down: each key in turn, and the folder it goes to.
TEST_F(FolderKeys, EachKeyGoesToItsFolderFromTheNameBoxAndBothViewsAsInTheToolkitsDialog) {
    FolderOnDisk disk;
    ASSERT_TRUE(disk.valid());
    ASSERT_TRUE(disk.folder(QStringLiteral("sub")));
    ASSERT_TRUE(disk.file(QStringLiteral("sub/a.txt")));
    const QString root = disk.path(), sub = disk.at(QStringLiteral("sub"));
    const QString above = QFileInfo(root).absolutePath();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* keys;
        QString to;
    };
    const Step steps[] = {
        {Qt::Key_Up, Qt::AltModifier, "Alt+Up", root},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left", sub},
        {Qt::Key_Right, Qt::AltModifier, "Alt+Right", root},
        {Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+H", QDir::homePath()},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left", root},
        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up", above},
    };
    for (const bool toolkit : {true, false})
        for (const Place place : {Place::NameBox, Place::ListView, Place::DetailView}) {
            SCOPED_TRACE(std::string(toolkit ? "the toolkit's dialog, " : "the program's dialog, ") + nameOf(place));
            std::unique_ptr<Driven> d;
            if (toolkit) d = std::make_unique<Toolkits>(sub);
            else d = std::make_unique<Ours>(sub);
            QWidget* control = d->place(place);
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(TestSupport::giveKeys(*control));
            for (const Step& step : steps) {
                SCOPED_TRACE(step.keys);
                ASSERT_TRUE(TestSupport::pressIn(*control, step.key, step.mods));
                ASSERT_TRUE(waitFor([&] { return real(d->folder()) == real(step.to); }))
                    << "at " << d->folder().toStdString() << ", not " << step.to.toStdString();
            }
            d.reset();
            FolderTest::FreshView::forget();
        }
}

// Backspace in the name box takes back a character, and goes to no folder
// (in a view it is the parent folder, the views' own key).
TEST_F(FolderKeys, BackspaceInTheNameBoxDeletesACharacterAndStaysInTheFolder) {
    FolderOnDisk disk;
    ASSERT_TRUE(disk.valid());
    ASSERT_TRUE(disk.folder(QStringLiteral("sub")));
    const QString sub = disk.at(QStringLiteral("sub"));
    for (const bool toolkit : {true, false}) {
        SCOPED_TRACE(toolkit ? "the toolkit's dialog" : "the program's dialog");
        std::unique_ptr<Driven> d;
        if (toolkit) d = std::make_unique<Toolkits>(sub);
        else d = std::make_unique<Ours>(sub);
        auto* box = static_cast<QLineEdit*>(d->place(Place::NameBox));
        ASSERT_TRUE(TestSupport::giveKeys(*box));
        ASSERT_TRUE(TestSupport::typeIn(*box, QStringLiteral("zq")));
        ASSERT_TRUE(TestSupport::pressIn(*box, Qt::Key_Backspace));
        EXPECT_EQ(box->text(), QStringLiteral("z"));
        EXPECT_EQ(real(d->folder()), real(sub));
    }
}

}  // namespace
