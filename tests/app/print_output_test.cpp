// The shared print output paints the pages a printer's choices name, each
// from the painter's first state, and for a range that holds no page paints
// nothing, writes no file and says why.
#include "app/print_output.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <filesystem>

#include "platform/message_service.h"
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

}  // namespace
