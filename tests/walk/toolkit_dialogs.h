// The framework's dialogs the program puts up, and its own file dialogs, as
// the walk's own dialogs are looked at: the print dialog (as it opens and
// with its options shown), the Open, Save and folder dialogs in a folder of
// files, and a message.
// Each is made as the program makes it, shown outside a modal run, handed
// to `look` and closed.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/print_dialog.h"
#include "platform/message_dialogs.h"
#include "support/file_dialog_parts.h"
#include "support/focus_keys.h"
#include "support/temp_files.h"

namespace WalkSupport {

struct ToolkitDialogCase {
    const char* name;
    std::function<void(const std::function<void(QWidget&)>& look)> open;
};

namespace detail {

// A folder of files and a folder, so that the lists show rows.
inline const TestSupport::TempDir& filesFolder() {
    static const TestSupport::TempDir* folder = [] {
        auto* made = new TestSupport::TempDir;  // kept for the run, as the folder of
                                                // every case
        for (int i = 1; i <= 30; ++i) TestSupport::writeFile(*made / ("lamp" + std::to_string(i) + ".txt"), "x");
        std::filesystem::create_directory(made->path() / "measurements");
        return made;
    }();
    return *folder;
}

// Shown and looked at with at least the room its layout asks: the test
// platform's screen (800 by 600) holds less than a desktop's, and the
// framework keeps a window within its screen.
inline void showAndLook(QDialog& d, const std::function<void(QWidget&)>& look) {
    d.show();
    QApplication::processEvents();
    d.resize(d.size().expandedTo(d.minimumSizeHint()));
    QApplication::processEvents();
    look(d);
    d.hide();
}

inline void printDialog(bool options, const std::function<void(QWidget&)>& look) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A short name: how the box fits a long one is the print dialog's own
    // test (tests/app/print_dialog_test.cpp), on a screen of the
    // platform's width.
    printer.setOutputFileName(QStringLiteral("print.pdf"));
    const std::unique_ptr<QPrintDialog> d = PrintDialog::build(printer);
    if (options) {
        d->show();
        QApplication::processEvents();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().startsWith(QLatin1String("&Options"))) b->click();
    }
    showAndLook(*d, look);
}

inline void fileDialog(Messages::Kind kind, const std::function<void(QWidget&)>& look) {
    Messages::Request r;
    r.kind = kind;
    r.title = "Open a file";
    r.directory = filesFolder().path().string();
    r.fileName = "Orvanel-Velquor_Data";
    r.filter = "text (*.txt)";
    const std::unique_ptr<FileDialog::Dialog> d = TestSupport::buildFileDialog(r);
    showAndLook(*d, look);
}

}  // namespace detail

inline const std::vector<ToolkitDialogCase>& toolkitDialogCases() {
    using Look = const std::function<void(QWidget&)>&;
    static const std::vector<ToolkitDialogCase> cases = {
        {"Print", [](Look look) { detail::printDialog(false, look); }},
        {"PrintWithOptions", [](Look look) { detail::printDialog(true, look); }},
        {"Open", [](Look look) { detail::fileDialog(Messages::Kind::OpenFile, look); }},
        {"Save", [](Look look) { detail::fileDialog(Messages::Kind::SaveFile, look); }},
        {"Folder", [](Look look) { detail::fileDialog(Messages::Kind::ChooseFolder, look); }},
        {"NoPrinterMessage",
         [](Look look) {
             Messages::Request r;
             r.kind = Messages::Kind::Message;
             r.title = "Velquor";
             r.text =
                 "No printer is set up on this computer, so there is no page "
                 "to set up.\n\nPrinting to a PDF "
                 "file still works: choose it in the print dialog.";
             std::vector<QPushButton*> buttons;
             const std::unique_ptr<QMessageBox> box = Messages::buildMessageBox(r, buttons);
             detail::showAndLook(*box, look);
         }},
    };
    return cases;
}

}  // namespace WalkSupport
