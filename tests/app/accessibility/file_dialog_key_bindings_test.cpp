// The key a screen reader tells of each of the file dialog's buttons that
// go to a folder, as the toolkit's dialog told it of its own (its
// QFileDialog on its widgets, the oracle): "Alt+Left" of Back, "Alt+Right"
// of Forward, "Alt+Up" of Parent Directory, none of a button without a
// key, and no action (so no key) of a button that cannot be pressed.
// Mended fault: every button of the program's dialog told "" of its keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QFileDialog>
#include <QTest>
#include <memory>

#include "support/file_dialog_parts.h"
#include "support/temp_files.h"

namespace {

// The keys told of the button's press, as the bus's GetKeyBinding joins
// them ("" where none); "(no press)" where it offers none.
QString keysOf(QAbstractButton& button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return QStringLiteral("(no press)");
    return actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(QLatin1Char(';'));
}

QAbstractButton& buttonOf(QWidget& dialog, const char* name) {
    auto* b = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    if (!b) throw std::runtime_error(std::string("no ") + name);
    return *b;
}

TEST(FileDialogKeyBindings, BackForwardAndParentTellTheirKeysAsTheToolkitsButtonsDid) {
    const TestSupport::TempDir folder;
    std::filesystem::create_directories(folder / "sub" / "deeper");
    const QString deeper = QString::fromStdString((folder / "sub" / "deeper").string());
    Messages::Request r;
    r.kind = Messages::Kind::OpenFile;
    r.title = "Open";
    r.directory = deeper.toStdString();
    const std::unique_ptr<FileDialog::Dialog> ours = TestSupport::buildFileDialog(r);
    QFileDialog toolkit(nullptr, QStringLiteral("Open"), deeper);
    toolkit.setOption(QFileDialog::DontUseNativeDialog);
    for (QWidget* d : {static_cast<QWidget*>(ours.get()), static_cast<QWidget*>(&toolkit)}) {
        SCOPED_TRACE(d == &toolkit ? "the toolkit's dialog" : "the program's dialog");
        d->show();
        EXPECT_EQ(keysOf(buttonOf(*d, "backButton")), QStringLiteral("(no press)")) << "nowhere to go back to";
        EXPECT_EQ(keysOf(buttonOf(*d, "toParentButton")), QStringLiteral("Alt+Up"));
        // Up twice and back once: each button can be pressed.
        buttonOf(*d, "toParentButton").click();
        buttonOf(*d, "toParentButton").click();
        buttonOf(*d, "backButton").click();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return buttonOf(*d, "backButton").isEnabled() && buttonOf(*d, "forwardButton").isEnabled();
        }));
        EXPECT_EQ(keysOf(buttonOf(*d, "backButton")), QStringLiteral("Alt+Left"));
        EXPECT_EQ(keysOf(buttonOf(*d, "forwardButton")), QStringLiteral("Alt+Right"));
        EXPECT_EQ(keysOf(buttonOf(*d, "toParentButton")), QStringLiteral("Alt+Up"));
        EXPECT_EQ(keysOf(buttonOf(*d, "newFolderButton")), QString()) << "a button without a key";
        d->hide();
    }
}

}  // namespace
