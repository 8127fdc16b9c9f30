// The shared print output paints the pages a printer's choices name, each
// from the painter's first state, and for a range that holds no page paints
// nothing, writes no file and says why. A long print paints its pages in
// steps under the program's progress, which Cancel stops with nothing
// written.
// Mended fault: a print of 999 copies held the window for seconds (2.8 s to
// 6.8 s for ISO 3664+'s monitor report), its pages painted in one pass with
// no ping answered and nothing to stop it.
#include "app/print_output.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "app/load_progress.h"
#include "platform/message_service.h"
#include "support/load_clock.h"
#include "support/pdf_pages.h"
#include "support/temp_files.h"

namespace {

struct Painted {
    int page;
    bool firstState;  // no transform, the default pen and brush, as a page begins
};

class PrintOutputPages : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    std::string pdf = (dir.path() / "out.pdf").string();
    QPrinter printer;
    Messages::Recorder messages;
    std::vector<Painted> painted;

    void SetUp() override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
    }
    // Prints a document of `pages` pages; each page turns the painter and
    // changes its pen and brush, which the next page must not meet.
    ReportSave::Outcome print(int pages) {
        PrintOutput out(printer);
        return out.print(pages, [this](QPainter& g, int page) {
            painted.push_back({page, g.transform().isIdentity() && g.pen() == QPen() && g.brush() == QBrush()});
            g.rotate(30);
            g.setPen(QPen(Qt::red, 9));
            g.setBrush(Qt::blue);
            g.drawText(QPointF(100, 100), QStringLiteral("page %1").arg(page + 1));
        });
    }
    std::vector<int> pagesPainted() const {
        std::vector<int> out;
        for (const Painted& p : painted) out.push_back(p.page);
        return out;
    }
};

TEST_F(PrintOutputPages, TheChosenPagesArePaintedEachFromTheFirstState) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    printer.setPageOrder(QPrinter::LastPageFirst);
    EXPECT_EQ(print(4), ReportSave::Outcome::Saved);
    EXPECT_EQ(pagesPainted(), (std::vector<int>{2, 1, 2, 1}));
    for (const Painted& p : painted) EXPECT_TRUE(p.firstState) << "page " << p.page + 1;
    EXPECT_EQ(TestSupport::pdfinfoPages(pdf), 4);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(PrintOutputPages, ARangeWithoutAPageOfTheDocumentPaintsNothingAndSaysWhy) {
    TestSupport::writeFile(pdf, "the old file");
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(3, 3);
    EXPECT_EQ(print(2), ReportSave::Outcome::Refused);
    EXPECT_TRUE(painted.empty());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{PrintOutput::noPagesText(2, 3, 3)});
    EXPECT_EQ(messages.texts().front(),
              "Nothing is printed: the page chosen, 3, is not in the document, which has 2 pages.");
    EXPECT_EQ(TestSupport::readFile(pdf), "the old file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file beside it";
}

// 40 pages (4 pages, 10 copies), a tenth of a second of the print's clock
// each: the progress comes up at its second and a click on its Cancel at
// the 25th page stops the print there. No page is painted after it, the
// PDF there stays as it was and nothing is left beside it, and nothing is
// said; the same print let run writes all its pages whole.
TEST_F(PrintOutputPages, ALongPrintPaintsUnderTheProgressAndItsCancelWritesNothing) {
    constexpr int kCancelAt = 25;
    TestSupport::writeFile(pdf, "the old file");
    printer.setCopyCount(10);
    TestSupport::LoadClock clock;
    std::vector<int> steps;
    std::optional<bool> shownAtCancel;
    QString title, label;
    bool cancel = true;
    LoadProgress::testHook() = [&](QProgressDialog& d, int done) {
        steps.push_back(done);
        EXPECT_EQ(static_cast<int>(painted.size()), done) << "a step comes after each page";
        clock.pass(100);
        if (!cancel || done != kCancelAt) return;
        shownAtCancel = d.isVisible();
        title = d.windowTitle();
        label = d.labelText();
        auto* button = d.findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    EXPECT_EQ(print(4), ReportSave::Outcome::Cancelled);
    EXPECT_EQ(shownAtCancel, std::optional<bool>(true)) << "the progress was up at the Cancel";
    EXPECT_EQ(title, "Printing");
    EXPECT_EQ(label, PrintOutput::progressLabel(true, QStringLiteral("out.pdf")));
    EXPECT_EQ(label, QStringLiteral("Printing to < out.pdf >…"));
    EXPECT_EQ(painted.size(), std::size_t(kCancelAt)) << "pages painted after the Cancel";
    EXPECT_EQ(TestSupport::readFile(pdf), "the old file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file beside it";
    EXPECT_TRUE(messages.texts().empty());

    cancel = false;
    steps.clear();
    painted.clear();
    EXPECT_EQ(print(4), ReportSave::Outcome::Saved);
    LoadProgress::testHook() = nullptr;
    std::vector<int> each(40);
    for (int i = 0; i < 40; ++i) each[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(steps, each);
    EXPECT_EQ(TestSupport::pdfinfoPages(pdf), 40);
    EXPECT_TRUE(messages.texts().empty());
}

}  // namespace
