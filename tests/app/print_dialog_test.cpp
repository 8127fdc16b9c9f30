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
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <qpa/qwindowsysteminterface.h>

#include "app/print_dialog.h"
#include "app/screens.h"
#include "platform/message_service.h"
#include "support/box_told.h"
#include "support/completion_rows.h"
#include "support/desktop_keys.h"
#include "support/dialog_keys.h"
#include "support/file_opens.h"
#include "support/fresh_process.h"
#include "support/print_choices.h"
#include "support/screen_set_to.h"
#include "support/special_files.h"
#include "support/temp_files.h"
#include "support/text_box_fit.h"

namespace {

using TestSupport::ScreenSetTo;

// The dialog's "Options >>" (or "Options <<") button, none where it has none.
QPushButton* optionsButton(QDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().startsWith(QLatin1String("&Options"))) return b;
    return nullptr;
}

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
    // The dialog grows where it stands: it is kept on the screen.
    const auto onScreen = [&] {
        const QRect area = dialog->screen()->availableGeometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(dialog->frameGeometry()); }, 10000))
            << "the dialog at " << dialog->frameGeometry().left() << ".." << dialog->frameGeometry().right()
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
std::string controlsCut(QWidget& dialog) {
    std::string cut;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || w->isWindow() || !w->parentWidget() || !w->parentWidget()->layout()) continue;
        const QRect at(w->mapTo(&dialog, QPoint()), w->size());
        // A control in a scroll area lies within its page, which scrolls.
        bool scrolled = false;
        for (QWidget* up = w->parentWidget(); up && up != &dialog && !scrolled; up = up->parentWidget())
            scrolled = qobject_cast<QScrollArea*>(up) && up != w;
        if ((!scrolled && !dialog.rect().contains(at)) || w->width() < w->minimumSizeHint().width())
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
        QPushButton* options = optionsButton(*dialog);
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
        if (!large) {
            EXPECT_EQ(page->layout()->contentsMargins(), toolkits) << "margins narrowed with room to spare";
        }
        dialog->reject();
    }
    QApplication::setFont(was);
}

// Mended fault: with the printer and its options in a scroll area, Options
// << hid the options but left the dialog at the height they had made it
// (439 by 372 px at 9 pt on 1920 by 1080, the printer's rows spread over
// it), where the toolkit's dialog shrinks back by their height: the area's
// least size still held the options', as its controls' layout measured
// them anew only later. Shown and hidden again and again, the dialog comes
// back to its height without them, each time.
TEST(PrintDialog, ItsOptionsHiddenGiveBackTheirHeight) {
    QPrinter printer;
    printToFile(printer, "/print.pdf");  // never written
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    QPushButton* options = optionsButton(*dialog);
    ASSERT_NE(options, nullptr);
    auto* page = dialog->findChild<QWidget*>(QStringLiteral("copiesTab"));
    ASSERT_NE(page, nullptr);
    const int without = dialog->height();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        options->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible() && dialog->height() > without; }, 10000))
            << "the options never grew the dialog from " << without;
        options->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isVisible() && dialog->height() == without; }, 10000))
            << "the dialog stayed " << dialog->height() << " px high without its options, not " << without;
    }
    dialog->reject();
}

// Mended fault: with the printer and its options always in a scroll area,
// the wheel over the Copies box the person had not entered did nothing at
// the test's font, where nothing scrolls (the toolkit's dialog turns it, as
// the dialog did before). Where the controls fit, the wheel turns the box
// and gives it the keys; at 28 pt, where they scroll, it scrolls them and
// leaves the box as it was.
TEST(PrintDialog, TheWheelOverItsCopiesScrollsOnlyWhereTheControlsDo) {
    const QFont was = QApplication::font();
    for (const int points : {0, 28}) {
        SCOPED_TRACE(points ? "28 pt" : "the test's font");
        QFont font = was;
        if (points) font.setPointSize(points);
        QApplication::setFont(font);
        QPrinter printer;
        printToFile(printer, "/print.pdf");  // never written
        const auto dialog = PrintDialog::build(printer);
        dialog->show();
        ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
        QPushButton* options = optionsButton(*dialog);
        ASSERT_NE(options, nullptr);
        options->click();
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* scroll = dialog->findChild<QScrollArea*>();
        ASSERT_TRUE(copies && scroll);
        ASSERT_TRUE(QTest::qWaitFor([&] { return copies->isVisible(); }, 10000));
        QScrollBar& bar = *scroll->verticalScrollBar();
        const bool scrolls = points != 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (bar.maximum() > 0) == scrolls; }, 10000))
            << "the controls " << (scrolls ? "fit" : "scroll") << " at this font: the case shows nothing";
        // The Copies box within the view, the view at its top or the box's.
        scroll->ensureWidgetVisible(copies);
        options->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->hasFocus(); }, 5000));
        const int at = bar.value(), value = copies->value();
        // A notch of the person's wheel, down, through the window system.
        const QPoint where = copies->mapTo(dialog.get(), copies->rect().center());
        QWindowSystemInterface::handleWheelEvent(dialog->windowHandle(), where, dialog->mapToGlobal(where), QPoint(),
                                                 QPoint(0, scrolls ? -120 : 120));
        QWindowSystemInterface::flushWindowSystemEvents();
        if (scrolls) {
            EXPECT_EQ(copies->value(), value) << "the wheel meant to scroll changed the copies";
            EXPECT_FALSE(copies->hasFocus()) << "the wheel passing over took the keys";
            EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() != at; }, 5000)) << "the wheel scrolled nothing";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return copies->value() == value + 1; }, 5000))
                << "the wheel over the copies, with nothing to scroll, did not turn them: " << copies->value();
            EXPECT_TRUE(copies->hasFocus()) << "the wheel did not give the copies the keys, as the toolkit's does";
        }
        dialog->reject();
    }
    QApplication::setFont(was);
}

// The print dialog at 20 pt bold on the test's screen set to a size: a
// file's (never written), shown with the keys and its options out;
// `built` sees it before it shows. The font comes back at the end.
struct LargeDialog {
    const QFont was = QApplication::font();
    ScreenSetTo screen;
    QPrinter printer;
    std::unique_ptr<QPrintDialog> dialog;

    void open(QSize size, const std::function<void(QPrintDialog&)>& built = {}) {
        QFont font = was;
        font.setPointSize(20), font.setBold(true);
        QApplication::setFont(font);
        screen.set(size);
        printToFile(printer, "/print.pdf");  // never written
        dialog = PrintDialog::build(printer);
        if (built) built(*dialog);
        dialog->show();
        ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
        ASSERT_TRUE(optionsButton(*dialog));
        optionsButton(*dialog)->click();
    }
    ~LargeDialog() {
        dialog.reset();
        QApplication::setFont(was);
    }
};

// Mended fault: the dialog's options fitted the screen only as they showed:
// a screen made narrower while they showed (a display's mode set anew) left
// the dialog at 20 pt bold 812 px wide beyond its 800, and a screen lower
// than the dialog's 580 px (a window manager's frame on a screen 600 px
// high) cut its bottom edge. There the dialog fits the screen, every
// control whole; a wider screen gets the toolkit's margins back.
TEST(PrintDialog, ItsOptionsFitTheScreenAsTheScreenChangesUnderThem) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    LargeDialog large;
    QWidget* page = nullptr;
    QMargins toolkits;
    ASSERT_NO_FATAL_FAILURE(large.open(QSize(1024, 768), [&](QPrintDialog& built) {
        page = built.findChild<QWidget*>(QStringLiteral("copiesTab"));
        if (page && page->layout()) toolkits = page->layout()->contentsMargins();
    }));
    ScreenSetTo& screen = large.screen;
    const std::unique_ptr<QPrintDialog>& dialog = large.dialog;
    ASSERT_TRUE(page && page->layout());
    ASSERT_TRUE(page->isVisibleTo(dialog.get()));
    const auto within = [&] {
        const QRect area = dialog->screen()->availableGeometry(), frame = dialog->frameGeometry();
        return area.contains(frame) && dialog->width() >= dialog->minimumSizeHint().width() &&
               dialog->height() >= dialog->minimumSizeHint().height() && controlsCut(*dialog).empty();
    };
    const auto where = [&] {
        const QRect frame = dialog->frameGeometry();
        return "the dialog at " + std::to_string(frame.left()) + ".." + std::to_string(frame.right()) + ", " +
               std::to_string(frame.top()) + ".." + std::to_string(frame.bottom()) + "; cut:" + controlsCut(*dialog);
    };
    ASSERT_TRUE(QTest::qWaitFor(within, 10000)) << where();
    ASSERT_GT(dialog->width(), 800) << "the test's font no longer needs a screen wider than 800 px";
    EXPECT_EQ(page->layout()->contentsMargins(), toolkits);
    for (const QSize size : {QSize(800, 600), QSize(800, 560)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        screen.set(size);
        EXPECT_TRUE(QTest::qWaitFor(within, 10000)) << where();
    }
    screen.set(QSize(1024, 768));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->layout()->contentsMargins() == toolkits; }, 10000))
        << "margins narrowed with room to spare";
    dialog->reject();
}

// A frame read while the window manager still makes it (on X11 1 by 1 at
// the window's corner: its right and bottom some thousand below 0) takes
// no room from the screen: the dialog, at 20 pt bold larger than a screen
// of 800 by 600, stays no larger than the screen, every control whole,
// where a room worked out from that frame was the screen's and a
// thousand more.
TEST(PrintDialog, AFrameStillBeingMadeGivesTheDialogNoRoomBeyondTheScreen) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    LargeDialog large;
    struct Unreport {
        ~Unreport() { Screens::setFrameReport({}); }
    } unreport;
    ASSERT_NO_FATAL_FAILURE(large.open(QSize(800, 600), [](QPrintDialog& built) {
        Screens::setFrameReport([shown = &built](const QWidget& w) -> std::optional<QMargins> {
            if (&w == shown) return QMargins(1, 20, -1000, -700);
            return std::nullopt;
        });
    }));
    const std::unique_ptr<QPrintDialog>& dialog = large.dialog;
    const auto within = [&] {
        const QRect area = dialog->screen()->availableGeometry();
        return dialog->width() <= area.width() && dialog->height() <= area.height() && controlsCut(*dialog).empty();
    };
    EXPECT_TRUE(QTest::qWaitFor(within, 10000))
        << "the dialog " << dialog->width() << "x" << dialog->height() << " on a screen of 800x600; cut:"
        << controlsCut(*dialog);
    dialog->reject();
}

// The print dialog of a file made and shown, its Properties opened and
// handed to `look` (which closes them); false where they never opened.
bool lookAtProperties(const std::function<void(QDialog&)>& look) {
    QPrinter printer;
    printToFile(printer, "/print.pdf");  // never written
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    EXPECT_TRUE(TestSupport::waitForKeys(*dialog));
    QPushButton* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
    EXPECT_TRUE(properties && properties->isEnabled());
    if (!properties || !properties->isEnabled()) return false;
    const bool seen = TestSupport::answerModal<QDialog>([&] { properties->click(); }, look,
                                                        [&](const QDialog& shown) { return &shown != dialog.get(); });
    dialog->reject();
    return seen;
}

// Mended fault: the dialog's Properties (the toolkit's printer properties)
// opened at 20 pt bold 1051 by 853 px on a screen of 1024 by 768, its right
// edge and its OK and Cancel beyond the screen. On that screen and on one of
// 800 by 600 it opens within the screen, no smaller than its layout's least
// size, its OK and Cancel on the screen; where it fits it keeps its size.
TEST(PrintDialog, ItsPropertiesOpenWithinTheScreenAt20PtBold) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    const QFont was = QApplication::font();
    ScreenSetTo screen;
    struct Case {
        bool large;
        QSize screen;
    };
    for (const Case c : {Case{true, QSize(1024, 768)}, Case{true, QSize(800, 600)}, Case{false, QSize(1024, 768)}}) {
        SCOPED_TRACE(std::string(c.large ? "20 pt bold on " : "the test's font on ") +
                     std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        QFont font = was;
        if (c.large) font.setPointSize(20), font.setBold(true);
        QApplication::setFont(font);
        screen.set(c.screen);
        bool looked = false;
        const bool seen = lookAtProperties([&](QDialog& shown) {
            const QRect area = shown.screen()->availableGeometry();
            const auto within = [&] {
                return area.contains(shown.frameGeometry()) && controlsCut(shown).empty();
            };
            EXPECT_TRUE(QTest::qWaitFor(within, 10000))
                << "the properties at " << shown.frameGeometry().left() << ".." << shown.frameGeometry().right()
                << ", " << shown.frameGeometry().top() << ".." << shown.frameGeometry().bottom()
                << " of the screen's " << area.right() << ", " << area.bottom() << "; cut:" << controlsCut(shown);
            EXPECT_GE(shown.width(), shown.minimumSizeHint().width());
            EXPECT_GE(shown.height(), shown.minimumSizeHint().height());
            auto* buttons = shown.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            for (QAbstractButton* b : buttons->buttons()) {
                const QRect at(b->mapToGlobal(QPoint()), b->size());
                EXPECT_TRUE(b->isVisible() && area.contains(at)) << b->text().toStdString() << " off the screen";
            }
            if (c.large && c.screen == QSize(1024, 768)) {
                EXPECT_GT(shown.sizeHint().width() + shown.frameGeometry().width() - shown.width(), area.width())
                    << "the test's font no longer makes the properties wider than the screen";
            }
            // The pages (the tabs): where they scroll, each control at its own size.
            QScrollArea* scroll = nullptr;
            auto* tabs = shown.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            for (QWidget* up = tabs->parentWidget(); up && up != &shown && !scroll; up = up->parentWidget())
                scroll = qobject_cast<QScrollArea*>(up);
            if (scroll && scroll->widget()) {
                const QWidget& pages = *scroll->widget();
                EXPECT_GE(pages.width(), pages.minimumSizeHint().width());
                EXPECT_GE(pages.height(), pages.minimumSizeHint().height());
                // As large as the screen lets it, where the pages scroll.
                if (pages.width() > scroll->viewport()->width()) {
                    EXPECT_EQ(shown.frameGeometry().width(), area.width());
                }
                if (pages.height() > scroll->viewport()->height()) {
                    EXPECT_EQ(shown.frameGeometry().height(), area.height());
                }
            }
            if (!c.large) {
                EXPECT_EQ(scroll, nullptr) << "the pages scroll with room to spare";
                // The toolkit's size, well within the screen: not made the screen's.
                EXPECT_LT(shown.width(), area.width() * 3 / 4) << "sized with room to spare";
                EXPECT_LT(shown.height(), area.height() * 3 / 4) << "sized with room to spare";
            }
            looked = true;
            shown.reject();
        });
        EXPECT_TRUE(seen && looked) << "the properties did not open";
    }
    QApplication::setFont(was);
}

// Mended faults: where the Properties' pages scroll (20 pt bold on a screen
// of 800 by 600), Shift+Tab from OK put the keys on the pages' last control
// below the area's view, unseen; and the wheel meant to scroll the pages,
// passing over a pop-up or a spin box the person had not entered, changed
// its setting (A4 to A5) and the pages stayed. The wheel over a control the
// person entered still changes it.
TEST(PrintDialog, ItsScrolledPropertiesBringTheKeysIntoViewAndScrollByTheWheel) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    const QFont was = QApplication::font();
    ScreenSetTo screen;
    QFont font = was;
    font.setPointSize(20), font.setBold(true);
    QApplication::setFont(font);
    screen.set(QSize(800, 600));
    bool looked = false;
    const bool seen = lookAtProperties([&](QDialog& shown) {
        ASSERT_TRUE(TestSupport::waitForKeys(shown));
        auto* scroll = shown.findChild<QScrollArea*>();
        ASSERT_TRUE(scroll && scroll->widget()) << "the pages do not scroll at 20 pt bold on 800 by 600";
        QWidget& pages = *scroll->widget();
        QScrollBar& bar = *scroll->verticalScrollBar();
        auto* buttons = shown.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        const auto keysOn = [](QWidget* w) { return QTest::qWaitFor([w] { return w->hasFocus(); }, 5000); };

        // Shift+Tab from OK, the pages at their top.
        bar.setValue(0);
        ok->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(keysOn(ok));
        QTest::keyClick(ok, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* last = QApplication::focusWidget();
        ASSERT_TRUE(last && pages.isAncestorOf(last)) << "Shift+Tab from OK did not go to the pages";
        ASSERT_GT(last->mapTo(&pages, QPoint(0, last->height())).y(), scroll->viewport()->height())
            << "the pages' last control lies within their unscrolled view: the road shows nothing";
        const auto inView = [&] {
            const QRect at(last->mapTo(scroll->viewport(), QPoint()), last->size());
            return scroll->viewport()->rect().intersected(at).height() == last->height();
        };
        EXPECT_TRUE(QTest::qWaitFor(inView, 5000)) << "the control with the keys lies outside the area's view";

        // The wheel over a pop-up and a spin box the person has not entered.
        QComboBox* size = nullptr;
        for (QComboBox* c : pages.findChildren<QComboBox*>())
            if (c->isEnabled() && c->currentText() == QLatin1String("A4")) size = c;
        bar.setValue(0);
        QAbstractSpinBox* margin = nullptr;
        for (QAbstractSpinBox* b : pages.findChildren<QAbstractSpinBox*>())
            if (!margin && b->isEnabled() && b->isVisibleTo(&pages) &&
                scroll->viewport()->rect().contains(QRect(b->mapTo(scroll->viewport(), QPoint()), b->size())))
                margin = b;
        ASSERT_TRUE(size && margin) << "no page size pop-up or margin spin box in the view";
        // A notch of the person's wheel, through the window system as a
        // mouse's comes (which gives the keys by the focus policy).
        const auto turn = [&shown](QWidget* w) {
            const QPoint at = w->mapTo(&shown, w->rect().center());
            QWindowSystemInterface::handleWheelEvent(shown.windowHandle(), at, shown.mapToGlobal(at), QPoint(),
                                                     QPoint(0, -120));
            QWindowSystemInterface::flushWindowSystemEvents();
        };
        for (QWidget* w : {static_cast<QWidget*>(size), static_cast<QWidget*>(margin)}) {
            SCOPED_TRACE(w->metaObject()->className());
            bar.setValue(0);
            ok->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(keysOn(ok));
            const QString before = size->currentText() + margin->text();
            turn(w);
            EXPECT_EQ((size->currentText() + margin->text()).toStdString(), before.toStdString())
                << "the wheel passing over changed a setting";
            EXPECT_GT(bar.value(), 0) << "the wheel did not scroll the pages";
            EXPECT_FALSE(w->hasFocus()) << "the wheel passing over took the keys";
        }
        // Entered, the pop-up turns as the toolkit's does.
        size->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(keysOn(size));
        turn(size);
        EXPECT_NE(size->currentText().toStdString(), "A4") << "the wheel over the entered pop-up did nothing";
        looked = true;
        shown.reject();
    });
    EXPECT_TRUE(seen && looked) << "the properties did not open";
    QApplication::setFont(was);
}

// The faults of one look at the shown dialog on its screen, "" where none:
// its frame beyond the screen; a control beyond the dialog or narrower than
// it needs (controlsCut), the scrolled controls narrower than they need;
// Print, Cancel and Options off the screen; and, Tab pressed round the
// whole dialog, a control that then has the keys off the screen or, where
// the controls scroll, outside the view.
std::string offTheScreen(QDialog& dialog) {
    std::string faults;
    const QRect area = dialog.screen()->availableGeometry(), frame = dialog.frameGeometry();
    const auto rect = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
               std::to_string(r.y());
    };
    if (!area.contains(frame)) faults += " the dialog " + rect(frame) + " beyond the screen " + rect(area) + ";";
    if (const std::string cut = controlsCut(dialog); !cut.empty()) faults += " cut:" + cut + ";";
    auto* scroll = dialog.findChild<QScrollArea*>();
    if (scroll && scroll->widget() && scroll->widget()->isVisible()) {
        const QWidget& controls = *scroll->widget();
        if (controls.width() < controls.minimumSizeHint().width() ||
            controls.height() < controls.minimumSizeHint().height())
            faults += " the scrolled controls squeezed;";
    }
    const auto shown = [&](const QWidget& w) {
        const QRect at(w.mapToGlobal(QPoint()), w.size());
        QRect view = area;
        if (scroll && scroll->widget() && scroll->widget()->isAncestorOf(&w))
            view &= QRect(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
        return view.contains(at);
    };
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAbstractButton* b : buttons->buttons())
            if (!b->isVisible() || !shown(*b)) faults += " " + b->text().toStdString() + " off the screen;";
    // Tab round the dialog from its first control, each in turn.
    QWidget* first = dialog.focusWidget();
    if (!first) return faults + " no control has the keys;";
    QWidget* at = first;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        if (!next || next == at) break;
        at = next;
        if (!shown(*at))
            faults += std::string(" Tab put the keys on ") + at->metaObject()->className() + " " +
                      at->objectName().toStdString() + " " + rect(QRect(at->mapToGlobal(QPoint()), at->size())) +
                      " off the screen;";
        if (at == first) break;
    }
    return faults;
}

// Where the dialog looks, its screens as the platform has them (a
// configuration of the offscreen platform, and a scale), its font, what
// happens to the screen while it shows, and whether its Properties are
// looked at there too.
struct ScreenCase {
    const char* name;
    const char* screens;  // the platform configuration's screens
    const char* scale;    // QT_SCALE_FACTOR, or null
    int points;
    bool bold;
    enum { None, ModeChangedTo800x600, OnTheSecondScreen } change;
    // Which way the controls must scroll there: not where the margins make
    // room; only down where they are too high alone (with room for the
    // bar beside them).
    enum { Neither, Down, Both } scrolls;
};

// Mended faults: the Output file box, widened once as the dialog showed
// to three fifths of the screen it had then, was never measured again: a
// screen changed from 1024x768 to 800x600 left the dialog at 20 pt bold
// 874-904 px wide, Cancel and Properties cut; shown on a second screen of
// 800x600 beside one of 1280x720, the dialog was 980 px wide there, Cancel,
// Properties and "..." beyond the screen, and so were its Properties'. And
// at 28 pt on 800x600, and at 200 % on 1280x720 (12 and 20 pt), the dialog
// with its options was taller (and wider) than its screen, Print and Cancel
// below it, Tab putting the keys on controls unseen. With a 40-character
// output path, its options shown and hidden: every control within the
// screen, none cut, each that Tab reaches in view. Each case runs in a
// process of its own, whose platform has the screens and the scale.
TEST(PrintDialog, EveryControlOfTheDialogLiesWithinItsScreen) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test gives the platform its screens, which a display and its window manager hold";
    const char* const k1024 = R"([{"name":"only","x":0,"y":0,"width":1024,"height":768}])";
    const char* const k800 = R"([{"name":"only","x":0,"y":0,"width":800,"height":600}])";
    const char* const k1024x600 = R"([{"name":"only","x":0,"y":0,"width":1024,"height":600}])";
    const char* const k1280 = R"([{"name":"only","x":0,"y":0,"width":1280,"height":720}])";
    const char* const kTwo = R"([{"name":"large","x":0,"y":0,"width":1280,"height":720},)"
                             R"({"name":"small","x":1280,"y":0,"width":800,"height":600}])";
    const ScreenCase cases[] = {
        {"20 pt bold, 1024x768 changed to 800x600", k1024, nullptr, 20, true, ScreenCase::ModeChangedTo800x600, ScreenCase::Neither},
        {"20 pt bold on a second screen of 800x600", kTwo, nullptr, 20, true, ScreenCase::OnTheSecondScreen, ScreenCase::Neither},
        {"24 pt on 1024x600", k1024x600, nullptr, 24, false, ScreenCase::None, ScreenCase::Down},
        {"28 pt on 800x600", k800, nullptr, 28, false, ScreenCase::None, ScreenCase::Both},
        {"200 % at 12 pt on 1280x720", k1280, "2", 12, false, ScreenCase::None, ScreenCase::Both},
        {"200 % at 20 pt on 1280x720", k1280, "2", 20, false, ScreenCase::None, ScreenCase::Both},
    };
    // A path of 40 characters, never written.
    const std::string path = "/home/Max-Mustermann/Documents/MW/WM.pdf";
    ASSERT_EQ(path.size(), 40u);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), scale = qgetenv("QT_SCALE_FACTOR");
    const bool scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    // The platform parts its options at colons and reads the path as Latin-1.
    const TestSupport::TempDir folder(TestSupport::plainTempBase());
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path configuration = folder / "screens.json";
        std::ofstream(configuration) << R"({"windowFrameMargins":true,"screens":)" << c.screens << "}";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(configuration.c_str()));
        if (c.scale) qputenv("QT_SCALE_FACTOR", c.scale);
        else qunsetenv("QT_SCALE_FACTOR");
        const std::function<std::string()> body = [&]() -> std::string {
            QFont font = QApplication::font();
            font.setPointSize(c.points), font.setBold(c.bold);
            QApplication::setFont(font);
            QPrinter printer;
            printToFile(printer, path);
            const auto dialog = PrintDialog::build(printer);
            dialog->show();
            if (!TestSupport::waitForKeys(*dialog)) return "the dialog never had the keys";
            QPushButton* options = optionsButton(*dialog);
            if (!options) return "no Options button";
            std::string faults;
            // The dialog as it settles on its screen: its faults once none
            // are left, or those it still has after a while.
            const auto look = [&](const std::string& when) {
                std::string now;
                QTest::qWaitFor([&] {
                    now = offTheScreen(*dialog);
                    const auto* scroll = dialog->findChild<QScrollArea*>();
                    const bool across = scroll && scroll->horizontalScrollBar()->isVisible();
                    const bool down = scroll && scroll->verticalScrollBar()->isVisible();
                    if (c.scrolls == ScreenCase::Neither && (across || down))
                        now += " the controls scroll where the margins make room;";
                    if (c.scrolls == ScreenCase::Down && across) now += " the controls scroll across too;";
                    if (c.scrolls != ScreenCase::Neither && !down && when != "without its options")
                        now += " the test's font no longer makes the controls higher than the screen;";
                    return now.empty();
                }, 5000);
                if (!now.empty()) faults += when + ":" + now + "\n";
            };
            if (c.change == ScreenCase::OnTheSecondScreen) {
                // Where the window manager put it: the top left of the small screen.
                const QScreen* small = QGuiApplication::screens().back();
                dialog->move(small->availableGeometry().topLeft() + QPoint(0, 20));
                if (!QTest::qWaitFor([&] { return dialog->screen() == small; }, 10000))
                    return "the dialog never came onto the second screen";
                look("as it came there");
            }
            options->click();
            std::optional<ScreenSetTo> screen;  // for the rest of the look
            if (c.change == ScreenCase::ModeChangedTo800x600) {
                look("with its options on 1024x768");
                screen.emplace();
                screen->set(QSize(800, 600));
                if (!QTest::qWaitFor([&] { return dialog->screen()->availableGeometry().width() == 800; }, 10000))
                    return "the screen never changed";
            }
            look("with its options");
            options->click();
            look("without its options");
            if (c.change == ScreenCase::OnTheSecondScreen) {
                // Its Properties there: within the screen, OK and Cancel on it.
                QPushButton* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
                if (!properties) return faults + "no Properties";
                const bool seen = TestSupport::answerModal<QDialog>(
                    [&] { properties->click(); },
                    [&](QDialog& shown) {
                        const QRect area = dialog->screen()->availableGeometry();
                        std::string now;
                        QTest::qWaitFor([&] {
                            now.clear();
                            if (!area.contains(shown.frameGeometry()))
                                now += " at " + std::to_string(shown.frameGeometry().left()) + ".." +
                                       std::to_string(shown.frameGeometry().right()) + ", " +
                                       std::to_string(shown.frameGeometry().top()) + ".." +
                                       std::to_string(shown.frameGeometry().bottom()) + " beyond the screen;";
                            if (const std::string cut = controlsCut(shown); !cut.empty()) now += " cut:" + cut;
                            for (QAbstractButton* b : shown.findChildren<QDialogButtonBox*>().value(0)->buttons())
                                if (!area.contains(QRect(b->mapToGlobal(QPoint()), b->size())))
                                    now += " " + b->text().toStdString() + " off the screen;";
                            return now.empty();
                        }, 5000);
                        if (!now.empty()) faults += "its Properties:" + now + "\n";
                        shown.reject();
                    },
                    [&](const QDialog& shown) { return &shown != dialog.get(); });
                if (!seen) faults += "its Properties did not open\n";
            }
            dialog->reject();
            return faults;
        };
        EXPECT_IN_FRESH_PROCESS(body);
    }
    qputenv("QT_QPA_PLATFORM", platform);
    if (scaled) qputenv("QT_SCALE_FACTOR", scale);
    else qunsetenv("QT_SCALE_FACTOR");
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

// Mended fault: the framework's question before it replaces a file of a
// long name (one of the 255 bytes a name may take) ran past the box's side,
// the name's end, where names differ, lost. It is fitted as the program's
// boxes: the name cut in its middle, the whole question in the details and
// told whole to a screen reader; No still keeps the dialog and the file.
TEST(PrintDialog, TheQuestionBeforeReplacingAFileOfALongNameShowsTheNameCutAndTheWholeQuestionInItsDetails) {
    const TestSupport::TempDir folder;
    std::string name;
    while (name.size() < 250) name += "Print_of_the_lamp_measurements_";
    const fs::path old = folder / (name.substr(0, 250) + ".pdf");
    TestSupport::writeFile(old, "an older print");
    QPrinter printer;
    printToFile(printer, old);
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    TestSupport::BoxTold told;
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(TestSupport::answerModal<QMessageBox>(
        [&] { buttons->button(QDialogButtonBox::Ok)->click(); },
        [&](QMessageBox& box) {
            told = TestSupport::toldBy(box);
            box.button(QMessageBox::No)->click();
        }));
    const QString& shown = told.shown;
    const QString whole = QString::fromStdString(old.string() + " already exists.\nDo you want to overwrite it?");
    const qsizetype cut = shown.indexOf(QStringLiteral("\u2026"));
    EXPECT_TRUE(cut > 0 && whole.startsWith(shown.left(cut)) && shown.contains(QString::fromStdString(old.filename().string()).right(12)) &&
                shown.endsWith(QStringLiteral("already exists.\nDo you want to overwrite it?")))
        << shown.toStdString();
    EXPECT_EQ(told.details, whole);
    EXPECT_EQ(told.spoken, whole);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(TestSupport::readFile(old), "an older print");
    dialog->reject();
}

// Mended fault: "Pages from" 6 to 2 printed page 6 alone, nothing saying so
// (the toolkit takes the larger box as the last page). Print refuses the
// range with its reason, the dialog staying open with the range as typed
// and "to" in focus; put the right way round, it prints.
TEST(PrintDialog, PrintRefusesAPageRangeThatRunsBackwards) {
    const TestSupport::TempDir folder;
    QPrinter printer;
    printToFile(printer, folder / "out.pdf");
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
    auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
    ASSERT_TRUE(from && to && range);
    range->setChecked(true);
    from->setValue(6);
    to->setValue(2);
    EXPECT_EQ(
        TestSupport::messageOnPrint(*dialog),
        "Nothing is printed: the pages chosen run backwards, from 6 to 2. Give the first page first, from 2 to 6.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(from->value(), 6);
    EXPECT_EQ(to->value(), 2);
    EXPECT_EQ(dialog->focusWidget(), to);
    to->setValue(7);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer.fromPage(), 6);
    EXPECT_EQ(printer.toPage(), 7);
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
    EXPECT_EQ(TestSupport::messageOnPrint(*dialog),
              "Nothing is printed: this version of Qt's print dialog cannot check the print's settings, such as "
              "whether to replace a file that exists.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(outputBox(*dialog)->text().toStdString(), old.string());
    dialog->reject();
}

}  // namespace
