// Which pages of a document a print sends, in which order and how many
// times: the print dialog's "Pages from", Copies, Collate and Reverse. The
// toolkit hands the range and the order to the program for every printer,
// and the copies too where the printer cannot make them itself (a PDF
// file); a printer that makes its copies (and collates them) is sent each
// chosen page once, so that no copy is doubled.
#pragma once
#include <vector>

class QPrinter;

namespace PrintSequence {

struct Choice {
    int from = 0, to = 0;  // the first and last page, from 1; 0, 0: every page
    int copies = 1;        // the copies the program paints
    bool collate = true;   // whole copies in turn, else each page's copies together
    bool reverse = false;  // the last page first
};

// The pages to paint (from 0), one after the other: the chosen pages that
// the document has, in order or reversed, as many times as copies, collated
// or not. Empty where no chosen page is in the document.
std::vector<int> pages(int pageCount, const Choice& choice);

// The choice the printer was given by the print dialog, copies 1 where
// `printerMakesCopies`.
Choice of(const QPrinter& printer, bool printerMakesCopies);
// The same, where the printer makes the copies as it says
// (QPrinter::supportsMultipleCopies: a printer of the print system, not a
// PDF file).
Choice of(const QPrinter& printer);

}  // namespace PrintSequence
