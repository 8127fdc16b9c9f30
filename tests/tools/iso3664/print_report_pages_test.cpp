// The ISO 3664 report printed through the real print dialog: the PDF holds
// the copies its Copies chose of the page its "Pages from" chose, as pdfinfo
// and pdftotext read it back; a page the report has not prints nothing,
// says why and keeps the old file.
#include <QPrintDialog>
#include <filesystem>

#include "app/desktop.h"
#include "app/print_output.h"
#include "iso_fixture.h"
#include "support/pdf_pages.h"
#include "support/print_choices.h"
#include "tools/iso3664/iso3664_print.h"

namespace {

class ISOPrintReportPages : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        GlobalVariables::PrinterSettings.clear();
        ISOPrint::setPdfFile(std::nullopt);
        load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
        // No printer: the page setup says so, then the print dialog comes.
        Desktop::setPrinterCheck([] { return false; });
        Messages::setHandler({});
    }
    void TearDown() override {
        Desktop::setPrinterCheck([] { return true; });
        GlobalVariables::PrinterSettings.clear();
        Fixture::TearDown();
    }
    std::vector<std::string> print(const TestSupport::PrintChoices& choices) {
        return TestSupport::printThroughDialog(choices, [this] { window().ISO_printFull(); });
    }
    std::string file(const std::string& name) const { return (dir.path() / name).string(); }
};

TEST_F(ISOPrintReportPages, ThePdfHoldsTheChosenCopiesOfTheChosenPage) {
    const std::string whole = file("whole.pdf");
    ASSERT_EQ(print({whole}), std::vector<std::string>{});
    const std::vector<std::string> page = TestSupport::pdfPageTextsWithoutClock(whole);
    ASSERT_EQ(page.size(), 1u) << "the one-page report";
    ASSERT_NE(page[0], "");

    TestSupport::expectPrintedPages(
        {
            {"page 1 to 1, two copies, reversed", {"", 1, 1, 2, true, true}, {page[0], page[0]}},
            {"every page, three copies, not collated", {"", 0, 0, 3, false, false}, {page[0], page[0], page[0]}},
            {"page 1 to a page past the end, two copies", {"", 1, 4, 2, true, false}, {page[0], page[0]}},
        },
        dir.path(), [this](const TestSupport::PrintChoices& c) { return print(c); });

    // Page 2 of the one-page report: nothing printed, the old file kept.
    const std::string old = file("old.pdf");
    TestSupport::writeFile(old, "the old report");
    EXPECT_EQ(print({old, 2, 2, 2}), (std::vector<std::string>{old + " already exists.\nDo you want to overwrite it?",
                                                               PrintOutput::noPagesText(1, 2, 2)}));
    EXPECT_EQ(TestSupport::readFile(old), "the old report");
}

}  // namespace
