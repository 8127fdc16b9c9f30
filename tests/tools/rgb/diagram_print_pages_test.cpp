// Printing the diagram with its data report over several pages through the
// real print dialog: the PDF holds the pages its "Pages from", Copies,
// Collate and Reverse chose, in that order, as pdfinfo and pdftotext read
// it back; a range past the last page prints nothing and says why.
#include <QPrintDialog>
#include <filesystem>

#include "app/print_output.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "support/pdf_pages.h"
#include "support/print_choices.h"
#include "support/temp_files.h"
#include "tools/rgb/print_target.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class DiagramPrintPages : public ControllerFixture {
protected:
    TestSupport::TempDir dir;
    void SetUp() override {
        ControllerFixture::SetUp();
        Loaders::loadCIE1931();
        App::fontSelection();  // the report's font and size as the program starts
        // A low printable area: the data report takes three pages or more.
        GV::PrinterSettings = "pageSize=A6;orientation=landscape;margins=10.00,10.00,10.00,10.00";
        GV::printMode = 1;
        PrintTarget::setPdfFile(std::nullopt);
        Messages::setHandler({});
        window().Show();
    }
    void TearDown() override {
        GV::printMode = 0;
        GV::PrinterSettings.clear();
        ControllerFixture::TearDown();
    }
    std::vector<std::string> print(const TestSupport::PrintChoices& choices) {
        return TestSupport::printThroughDialog(choices, [this] { window().PrintGraphic(); });
    }
    std::string file(const std::string& name) const { return (dir.path() / name).string(); }
};

TEST_F(DiagramPrintPages, ThePdfHoldsTheChosenPagesInTheChosenOrderAndCopies) {
    const std::string whole = file("whole.pdf");
    ASSERT_EQ(print({whole}), std::vector<std::string>{});
    const std::vector<std::string> page = TestSupport::pdfPageTextsWithoutClock(whole);
    ASSERT_GE(page.size(), 3u) << "the report runs over three pages";
    const int last = static_cast<int>(page.size());
    for (std::size_t i = 1; i < page.size(); ++i) ASSERT_NE(page[i], page[i - 1]) << "each page tells itself";
    // The diagram (its caption) is on the first page alone: the report's
    // later pages hold its text and nothing drawn over it.
    const std::string caption = "CIE 1931, 2 deg.";
    EXPECT_NE(page[0].find(caption), std::string::npos) << page[0];
    for (std::size_t i = 1; i < page.size(); ++i)
        EXPECT_EQ(page[i].find(caption), std::string::npos) << "the diagram again on page " << i + 1;

    TestSupport::expectPrintedPages(
        {
            {"2-3, 2 copies, collated", {"", 2, 3, 2, true, false}, {page[1], page[2], page[1], page[2]}},
            {"2-3, 2 copies, not collated", {"", 2, 3, 2, false, false}, {page[1], page[1], page[2], page[2]}},
            {"2-3, 2 copies, collated, reversed", {"", 2, 3, 2, true, true}, {page[2], page[1], page[2], page[1]}},
            {"2-3, 2 copies, not collated, reversed", {"", 2, 3, 2, false, true}, {page[2], page[2], page[1], page[1]}},
            {"1-1, 3 copies", {"", 1, 1, 3, true, false}, {page[0], page[0], page[0]}},
            {"2 to past the last, reversed", {"", 2, last + 5, 1, true, true}, {page.rbegin(), page.rend() - 1}},
            {"all, reversed", {"", 0, 0, 1, true, true}, {page.rbegin(), page.rend()}},
        },
        dir.path(), [this](const TestSupport::PrintChoices& c) { return print(c); });
}

// A range wholly past the document's end has nothing to print: no blank
// page and no file written (an old one stays as it was), and a message says
// why rather than the print ending as if done.
TEST_F(DiagramPrintPages, ARangePastTheLastPagePrintsNothingAndSaysWhy) {
    const std::string whole = file("whole.pdf");
    ASSERT_EQ(print({whole}), std::vector<std::string>{});
    const int pages = TestSupport::pdfinfoPages(whole);
    ASSERT_GE(pages, 1);
    const std::string old = file("old.pdf");
    TestSupport::writeFile(old, "the old page");
    // The dialog asks first, not knowing the pages; Yes replaces nothing.
    EXPECT_EQ(print({old, pages + 1, pages + 2, 2}),
              (std::vector<std::string>{old + " already exists.\nDo you want to overwrite it?",
                                        PrintOutput::noPagesText(pages, pages + 1, pages + 2)}));
    EXPECT_EQ(TestSupport::readFile(old), "the old page");
    const std::string none = file("none.pdf");
    EXPECT_EQ(print({none, pages + 1, pages + 1}),
              std::vector<std::string>{PrintOutput::noPagesText(pages, pages + 1, pages + 1)});
    EXPECT_FALSE(std::filesystem::exists(none));
}

}  // namespace
