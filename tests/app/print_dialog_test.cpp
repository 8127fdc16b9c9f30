// The print dialog of every print: its Output file box completes a folder
// without opening any of its files, its "..." is the program's own save
// dialog, and its Print refuses an output name that is no file (a named
// pipe, a device, a socket) with its reason, the dialog staying open.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/print_dialog.h"
#include "platform/message_service.h"
#include "support/completion_rows.h"
#include "support/desktop_keys.h"
#include "support/dialog_keys.h"
#include "support/file_opens.h"
#include "support/special_files.h"
#include "support/temp_files.h"
#include "support/text_box_fit.h"

namespace {

namespace fs = std::filesystem;

// A printer set to print to a PDF file in the folder, so that the dialog's
// Output file box is in use.
void printToFile(QPrinter& printer, const fs::path& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
}

QLineEdit* outputBox(QPrintDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("filename")); }

// Mended fault: the box's completer listed a folder through a file system
// model with the toolkit's provider, which reads a file to tell its kind: a
// kernel file that blocks a read (/proc/kmsg) froze the program for good.
// A file without a telling name, a text file and a pipe are listed, each
// with its type, and none opened.
TEST(PrintDialog, TheOutputBoxCompletesAFolderWithoutOpeningItsFiles) {
    const TestSupport::TempDir folder;
    { std::ofstream(folder / "readings") << "CGATS.17\nNUMBER_OF_FIELDS 2\n"; }
    { std::ofstream(folder / "lamp.txt") << "380\t0.1\n"; }
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const QString base = QString::fromStdString(folder.path().string());
    TestSupport::PipeSentinel sentinel((folder / "pipe").string());
    TestSupport::Opens opens(folder.path().string());
    ASSERT_TRUE(opens.watching());

    QPrinter printer;
    printToFile(printer, folder / "page.pdf");
    const auto dialog = PrintDialog::build(printer);
    EXPECT_TRUE(TestSupport::listsFilesByName(*dialog));
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    QLineEdit* box = outputBox(*dialog);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    ASSERT_NE(box->completer(), nullptr);
    auto* model = qobject_cast<QFileSystemModel*>(box->completer()->model());
    ASSERT_NE(model, nullptr);
    box->setFocus();
    box->clear();
    TestSupport::typeText(*box, base + QLatin1Char('/'));  // the temporary folder's path may hold any letter
    for (const char* name : {"readings", "lamp.txt", "pipe"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return TestSupport::listedWithType(*model, base + '/' + name); }, 30000))
            << name << " never listed";
    const std::set<std::string> opened = opens.files();
    EXPECT_TRUE(opened.empty()) << "the box's completer opened " << *opened.begin();
    EXPECT_FALSE(sentinel.opened()) << "the pipe was opened";
    dialog->reject();
}

// Mended fault: the box's list of completions measured each of its rows
// anew as a folder's rows came in, and over 100,000 files held the program
// for minutes (MessageDialogs.ABoxsListOfCompletionsMeasuresOneRowForAll):
// the Output file box's list too lays out its rows by one measure. Counted
// from the folder's listing on: its name typed into the box, then a prefix
// of its 3,000 entries.
TEST(PrintDialog, TheOutputBoxsListOfCompletionsMeasuresOneRowForAll) {
    constexpr int kEntries = 3000;
    const TestSupport::TempDir folder;
    for (int i = 0; i < kEntries; ++i) TestSupport::writeFile(folder / ("lamp-" + std::to_string(i) + ".pdf"), "");
    const QString base = QString::fromStdString(folder.path().string());
    QPrinter printer;
    printToFile(printer, folder / "page.pdf");
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    QLineEdit* box = outputBox(*dialog);
    ASSERT_TRUE(box && box->completer());
    auto* model = qobject_cast<QFileSystemModel*>(box->completer()->model());
    ASSERT_NE(model, nullptr);
    box->setFocus();
    box->clear();
    TestSupport::typeText(*box, base + QLatin1Char('/'));  // the temporary folder's path may hold any letter
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(base)) == kEntries; }, 60000))
        << "the folder's " << kEntries << " entries were never listed";
    const int measured = TestSupport::rowsMeasuredAsTyped(*box, QStringLiteral("lamp-"), kEntries);
    ASSERT_GE(measured, 0) << "the list never came up laid out with the folder's " << kEntries << " entries";
    EXPECT_LT(measured, kEntries / 10) << "rows measured for a list of " << kEntries;
    dialog->reject();
}

// Mended fault: the "..." ran the toolkit's own file dialog, which judges a
// file by its contents. It is the program's save dialog, in the box's folder
// with the box's name; the name chosen (given its ".pdf") goes into the box
// and the print goes to a PDF file. It asks nothing about replacing a file
// that exists: the print dialog's Print asks that of every name.
TEST(PrintDialog, ItsChooserIsTheProgramsSaveDialog) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "chosen.pdf", "an older print");
    QPrinter printer;
    printToFile(printer, folder / "page.pdf");
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    auto* chooser = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    ASSERT_NE(chooser, nullptr);
    Messages::Recorder messages;
    messages.queue(Messages::Answer(0, (folder / "chosen").string(), "PDF (*.pdf)"));
    const TestSupport::DialogWatch::Expect none([](const QWidget&) { return false; });  // no dialog of the toolkit's
    chooser->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    const Messages::Request& asked = messages.requests().front();
    EXPECT_EQ(asked.kind, Messages::Kind::SaveFile);
    EXPECT_EQ(asked.title, PrintDialog::kChooserTitle);
    EXPECT_EQ(asked.directory, folder.path().string());
    EXPECT_EQ(asked.fileName, "page.pdf");
    EXPECT_EQ(asked.filter, "All Files (*);;PDF (*.pdf)");
    EXPECT_EQ(outputBox(*dialog)->text().toStdString(), (folder / "chosen.pdf").string());
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    EXPECT_EQ(printers->currentText(), QStringLiteral("Print to File (PDF)"));

    // Cancelled, it leaves the box as it was.
    messages.queue(Messages::Answer(0));
    chooser->click();
    EXPECT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(outputBox(*dialog)->text().toStdString(), (folder / "chosen.pdf").string());
    dialog->reject();
}

// A path as wide, in the box's font, as the share of the screen's width.
std::string pathAsWideAs(const QLineEdit& box, double share) {
    const int width = int(box.screen()->availableGeometry().width() * share);
    std::string folder = "/m";
    while (QFontMetrics(box.font()).horizontalAdvance(QString::fromStdString(folder + "/page.pdf")) < width)
        folder += 'm';
    return folder + "/page.pdf";
}

// Mended fault: the Output file box showed the end of a path and cut its
// start ("mp/uxt/home/print.pdf"), the dialog laid out for a short name,
// at any font and more so at 20 pt. As the dialog opens (its options
// hidden and shown) and after the "...", the box shows the whole path
// where it takes less than three fifths of the screen's width; a longer
// one keeps the dialog within the screen.
TEST(PrintDialog, TheOutputBoxShowsItsWholePathWithinTheScreen) {
    QPrinter printer;
    const auto probe = PrintDialog::build(printer);
    const std::string fits = pathAsWideAs(*outputBox(*probe), 0.45), wider = pathAsWideAs(*outputBox(*probe), 0.52);
    const std::string tooWide = pathAsWideAs(*outputBox(*probe), 1.2);
    printToFile(printer, fits);
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    ASSERT_EQ(outputBox(*dialog)->text().toStdString(), fits);
    QLineEdit& box = *outputBox(*dialog);
    // The box's place in the dialog, and whether the layout has given the
    // box its least width and the dialog its room (requests posted as the
    // least width changes).
    const auto shownAt = [&] { return QRect(box.mapTo(dialog.get(), QPoint()), box.size()); };
    const auto laidOut = [&] {
        return QTest::qWaitFor(
            [&] { return box.width() >= box.minimumWidth() && dialog->rect().contains(shownAt()); }, 10000);
    };
    // The dialog grows where it stands: it stays on the screen.
    const auto onScreen = [&] {
        const QRect area = dialog->screen()->availableGeometry(), frame = dialog->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << "the dialog at " << frame.left() << ".." << frame.right()
                                          << " passes the screen's " << area.left() << ".." << area.right();
    };
    const auto whole = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(laidOut()) << "the box reaches past the dialog's edge: " << shownAt().right() << " of "
                               << dialog->width();
        TextBoxFit::Checker boxes;
        boxes.check(*dialog);
        EXPECT_EQ(boxes.report().find("QLineEdit filename:"), std::string::npos) << boxes.report();
        onScreen();
    };
    whole("as it opens");
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text().startsWith(QLatin1String("&Options"))) b->click();
    whole("with its options shown");
    auto* chooser = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    ASSERT_NE(chooser, nullptr);
    Messages::Recorder messages;
    messages.queue(Messages::Answer(0, wider, "PDF (*.pdf)"));
    chooser->click();
    ASSERT_EQ(outputBox(*dialog)->text().toStdString(), wider);
    whole("after the chooser");
    messages.queue(Messages::Answer(0, tooWide, "PDF (*.pdf)"));
    chooser->click();
    ASSERT_EQ(outputBox(*dialog)->text().toStdString(), tooWide);
    EXPECT_TRUE(laidOut());
    EXPECT_LE(dialog->width(), dialog->screen()->availableGeometry().width());
    onScreen();
    dialog->reject();
}

// The dialog's controls shown that lie, whole, within it (none beyond its
// edge or cut by its layout below its least width).
std::string controlsCut(QPrintDialog& dialog) {
    std::string cut;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || w->isWindow() || !w->parentWidget() || !w->parentWidget()->layout()) continue;
        const QRect at(w->mapTo(&dialog, QPoint()), w->size());
        if (!dialog.rect().contains(at) || w->width() < w->minimumSizeHint().width())
            cut += " " + w->objectName().toStdString() + "(" + std::to_string(at.left()) + ".." +
                   std::to_string(at.right()) + ")";
    }
    return cut;
}

// Mended fault: at 20 pt bold the dialog with its options was 812 px wide
// (the Copies page: the print range beside the output settings), and a
// screen 800 px wide cut its right edge; grown by its options it passed
// the screen's bottom edge too. There it fits the screen, every control
// whole, the Output file box showing its path; at the test's font it keeps
// the toolkit's margins.
TEST(PrintDialog, ItsOptionsFitAScreen800PixelsWideAt20PtBold) {
    const QFont was = QApplication::font();
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_LE(area.width(), 800) << "the test's screen is wider than the one this is about";
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large ? "20 pt bold" : "the test's font");
        QFont font = was;
        if (large) font.setPointSize(20), font.setBold(true);
        QApplication::setFont(font);
        QPrinter printer;
        printToFile(printer, "/print.pdf");  // a path the room shows whole, whatever TMPDIR is; never written
        const auto dialog = PrintDialog::build(printer);
        auto* page = dialog->findChild<QWidget*>(QStringLiteral("copiesTab"));
        ASSERT_TRUE(page && page->layout());
        const QMargins toolkits = page->layout()->contentsMargins();
        dialog->show();
        ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
        // Low on the screen, so that its options grow it past the bottom edge.
        dialog->move(dialog->x(), area.bottom() - dialog->frameGeometry().height() / 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->y() > area.center().y(); }, 10000));
        QPushButton* options = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text().startsWith(QLatin1String("&Options"))) options = b;
        ASSERT_NE(options, nullptr);
        options->click();
        ASSERT_TRUE(page->isVisibleTo(dialog.get()));
        const auto within = [&] {
            const QRect frame = dialog->frameGeometry();
            return area.contains(frame) && dialog->width() >= dialog->minimumSizeHint().width() &&
                   controlsCut(*dialog).empty();
        };
        EXPECT_TRUE(QTest::qWaitFor(within, 10000))
            << "the dialog at " << dialog->frameGeometry().left() << ".." << dialog->frameGeometry().right() << ", "
            << dialog->frameGeometry().top() << ".." << dialog->frameGeometry().bottom() << " of the screen's "
            << area.right() << ", " << area.bottom() << "; its least width " << dialog->minimumSizeHint().width()
            << "; cut:" << controlsCut(*dialog);
        TextBoxFit::Checker boxes;
        boxes.check(*dialog);
        EXPECT_EQ(boxes.report().find("QLineEdit filename:"), std::string::npos) << boxes.report();
        if (!large) EXPECT_EQ(page->layout()->contentsMargins(), toolkits) << "margins narrowed with room to spare";
        dialog->reject();
    }
    QApplication::setFont(was);
}

// Mended fault: Print with a named pipe in the box waited for good in the
// toolkit's own check of the output file, which opens it (a device or a
// socket was let through to the print, or told "not writable" without a
// reason). Each is refused with its reason before anything opens it; the
// dialog stays open with the name, and the name stays what it was.
TEST(PrintDialog, PrintRefusesAnOutputNameThatIsNoFileWithItsReason) {
    const TestSupport::TempDir folder(TestSupport::TempDir::Sockets);
    std::vector<TestSupport::SpecialFile> targets = TestSupport::makeSpecialFiles(folder.path(), "out.pdf");
    ASSERT_GE(targets.size(), 3u);
    // The pipes last: the toolkit's check would wait on them for good.
    std::stable_partition(targets.begin(), targets.end(), [](const auto& t) { return t.type != S_IFIFO; });
    const TestSupport::FreezeWatch watch("the print dialog's Print on a pipe", std::chrono::seconds(60));
    QPrinter printer;
    printToFile(printer, folder / "page.pdf");
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (const TestSupport::SpecialFile& target : targets) {
        const QString path = QString::fromStdString(target.path.string());
        outputBox(*dialog)->setText(path);
        std::string said;
        const bool refused = TestSupport::answerModal<QMessageBox>(
            [&] { buttons->button(QDialogButtonBox::Ok)->click(); },
            [&](QMessageBox& box) {
                said = box.text().toStdString();
                box.accept();
            });
        EXPECT_TRUE(refused) << target.path << ": no message";
        EXPECT_EQ(said, "\"" + target.path.filename().string() + "\" is " + target.kind +
                            ", not a file.\nPlease type another name for the file.");
        EXPECT_TRUE(dialog->isVisible()) << target.path;
        EXPECT_NE(dialog->result(), QDialog::Accepted) << target.path;
        EXPECT_EQ(outputBox(*dialog)->text(), path);
        EXPECT_EQ(TestSupport::typeOf(target.path), target.type) << target.path;
    }
    dialog->reject();
}

// Print on a file that exists: the framework's own check asks whether to
// replace it, and No keeps the dialog open and the file as it was; Yes
// prints.
TEST(PrintDialog, PrintAsksBeforeReplacingAFileThatExists) {
    const TestSupport::TempDir folder;
    const fs::path old = folder / "old.pdf";
    TestSupport::writeFile(old, "an older print");
    const auto clickPrint = [](QPrintDialog& dialog, bool yes) {
        std::string said;
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        const bool asked = TestSupport::answerModal<QMessageBox>(
            [&] { buttons->button(QDialogButtonBox::Ok)->click(); },
            [&](QMessageBox& box) {
                said = box.text().toStdString();
                if (QAbstractButton* answer = box.button(yes ? QMessageBox::Yes : QMessageBox::No)) answer->click();
                else box.accept();
            });
        return asked ? said : std::string("(nothing asked)");
    };
    QPrinter printer;
    printToFile(printer, old);
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    EXPECT_EQ(clickPrint(*dialog, false), old.string() + " already exists.\nDo you want to overwrite it?");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    clickPrint(*dialog, true);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(TestSupport::readFile(old), "an older print") << "the dialog writes nothing itself";
}

// Mended fault: a framework without that check (a later Qt) had the dialog
// accepted at once, and a file that exists replaced unasked. Print there
// prints nothing and says so, the dialog open with the name.
TEST(PrintDialog, PrintRefusesWhereTheFrameworkHasNoCheckOfItsFields) {
    const TestSupport::TempDir folder;
    const fs::path old = folder / "old.pdf";
    TestSupport::writeFile(old, "an older print");
    QPrinter printer;
    printToFile(printer, old);
    const auto dialog = PrintDialog::build(printer, "_q_aCheckNoFrameworkHas");
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    std::string said;
    const bool refused = TestSupport::answerModal<QMessageBox>(
        [&] { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); },
        [&](QMessageBox& box) {
            said = box.text().toStdString();
            box.accept();
        });
    EXPECT_TRUE(refused) << "accepted unasked";
    EXPECT_EQ(said, "Nothing is printed: this version of Qt's print dialog cannot check the print's settings, such as "
                    "whether to replace a file that exists.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(outputBox(*dialog)->text().toStdString(), old.string());
    dialog->reject();
}

}  // namespace
