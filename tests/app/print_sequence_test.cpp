// The pages a print paints for the print dialog's choices, and the choices
// read from the printer: the copies left to a printer that makes them.
#include "app/print_sequence.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {

using PrintSequence::Choice;

TEST(PrintSequence, ThePagesOfTheRangeInTheirOrderAndCopies) {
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
        {"a last page before the first: the first alone", 5, {4, 2}, {3}},
        {"a range wholly past the end: nothing", 3, {4, 5, 2}, {}},
        {"no pages", 0, {}, {}},
        {"no copies counts as one", 2, {0, 0, 0}, {0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintSequence::pages(c.pages, c.choice), c.painted) << c.what;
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
