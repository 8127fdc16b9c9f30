// The pages a print paints for the print dialog's choices, and the choices
// read from the printer: the copies left to a printer that makes them; the
// page set and the Pages box picked from the job's pages as the print
// system picks them, and why nothing is printed where no page is left.
#include "app/print_sequence.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {

using PrintSequence::Choice;
using PrintSequence::PageSet;

TEST(PrintSequence, ThePagesOfTheChoiceInTheirOrderAndCopies) {
    struct Case {
        const char* what;
        int pages;
        Choice choice;
        std::vector<int> painted;
    };
    const Case cases[] = {
        {"every page", 3, {}, {0, 1, 2}},
        {"a range", 5, {2, 4}, {1, 2, 3}},
        {"one page", 5, {3, 3}, {2}},
        {"collated copies", 3, {1, 3, 2, true}, {0, 1, 2, 0, 1, 2}},
        {"copies not collated", 3, {1, 3, 2, false}, {0, 0, 1, 1, 2, 2}},
        {"reversed", 3, {0, 0, 1, true, true}, {2, 1, 0}},
        {"reversed collated copies of a range", 5, {2, 3, 2, true, true}, {2, 1, 2, 1}},
        {"reversed copies not collated", 3, {2, 3, 2, false, true}, {2, 2, 1, 1}},
        {"a range past the end: the pages there are", 3, {2, 9}, {1, 2}},
        // Mended fault: the first page alone was printed.
        {"a last page before the first: nothing", 5, {4, 2}, {}},
        {"a range wholly past the end: nothing", 3, {4, 5, 2}, {}},
        {"no pages", 0, {}, {}},
        {"no copies counts as one", 2, {0, 0, 0}, {0, 1}},
        // The page set and the Pages box count the job's pages in their
        // first order, as the print system does (the dialog gives "even"
        // for the odd pages of a range that starts on an even page);
        // reversed after.
        {"odd pages", 5, {.set = PageSet::Odd}, {0, 2, 4}},
        {"even pages, reversed", 5, {.reverse = true, .set = PageSet::Even}, {3, 1}},
        {"the job's even pages of 2 to 5: the document's odd", 5, {.from = 2, .to = 5, .set = PageSet::Even}, {2, 4}},
        {"the job's odd pages of 2 to 5, reversed", 5, {2, 5, 1, true, true, PageSet::Odd}, {3, 1}},
        {"the Pages box", 6, {.ranges = {{1, 1}, {3, 4}, {6, 9}}}, {0, 2, 3, 5}},
        {"the Pages box, odd, reversed copies", 6, {0, 0, 2, true, true, PageSet::Odd, {{2, 5}}}, {4, 2, 4, 2}},
        {"the Pages box past the end", 3, {.ranges = {{4, 6}}}, {}},
        {"even pages of one", 1, {.set = PageSet::Even}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintSequence::pages(c.pages, c.choice), c.painted) << c.what;
}

TEST(PrintSequence, ThePagesBoxIsReadAsTheJobsPageRanges) {
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        const char* typed;
        Ranges ranges;
        const char* job;
    };
    const Case cases[] = {
        {"1", {{1, 1}}, "1"},
        {"1,3-5", {{1, 1}, {3, 5}}, "1,3-5"},
        {" 5 , 1 - 2 ", {{1, 2}, {5, 5}}, "1-2,5"},
        {"1-3,2-6", {{1, 6}}, "1-6"},
        {"5-2", {}, ""},
        {"0", {}, ""},
        {"1,,3", {}, ""},
        {"2-", {}, ""},
        {"x", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintSequence::rangesOf(c.typed), c.ranges) << c.typed;
        EXPECT_EQ(PrintSequence::textOf(c.ranges), c.job) << c.typed;
    }
}

// Why nothing is printed names the pages as chosen and the set as the
// person chose it, of the document's pages.
TEST(PrintSequence, NothingPrintedSaysWhichPagesWereChosen) {
    struct Case {
        int pages;
        Choice choice;
        const char* said;
    };
    const Case cases[] = {
        {2, {3, 3}, "Nothing is printed: the page chosen, 3, is not in the document, which has 2 pages."},
        {1, {3, 5}, "Nothing is printed: the pages chosen, 3 to 5, are not in the document, which has 1 page."},
        {3,
         {.ranges = {{4, 4}, {6, 7}}},
         "Nothing is printed: the pages chosen, 4,6-7, are not in the document, which has 3 pages."},
        {5,
         {4, 2},
         "Nothing is printed: the pages chosen run backwards, from 4 to 2. Give the first page first, from 2 to 4."},
        {1, {.set = PageSet::Even}, "Nothing is printed: the document, which has 1 page, has no even page."},
        {5, {.from = 3, .to = 3, .set = PageSet::Even}, "Nothing is printed: the page chosen, 3, is no even page."},
        // The dialog's "even" for Odd of a range from an even page.
        {5, {.from = 2, .to = 2, .set = PageSet::Even}, "Nothing is printed: the page chosen, 2, is no odd page."},
        {5,
         {.set = PageSet::Odd, .ranges = {{2, 2}, {4, 4}}},
         "Nothing is printed: the pages chosen, 2,4, hold no odd page."},
        {0, {}, "Nothing is printed: the document has no page."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintSequence::pages(c.pages, c.choice), std::vector<int>{}) << c.said;
        EXPECT_EQ(PrintSequence::noPagesText(c.pages, c.choice), c.said);
    }
}

TEST(PrintSequence, TheCopiesAreThePrintersWhereItMakesThem) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    const Choice made = PrintSequence::of(printer, false);
    EXPECT_EQ(made.from, 2);
    EXPECT_EQ(made.to, 4);
    EXPECT_EQ(made.copies, 3);
    EXPECT_FALSE(made.collate);
    EXPECT_TRUE(made.reverse);
    EXPECT_EQ(PrintSequence::of(printer, true).copies, 1) << "not doubled by the program";
    EXPECT_EQ(PrintSequence::of(printer).copies, 3) << "a PDF file makes no copies itself";
    // Print all: the range the printer still holds is not read.
    printer.setPrintRange(QPrinter::AllPages);
    EXPECT_EQ(PrintSequence::of(printer).from, 0);
}

}  // namespace
