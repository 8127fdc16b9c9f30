#include "app/print_sequence.h"

#include <QPrinter>
#include <algorithm>

namespace PrintSequence {

std::vector<int> pages(int pageCount, const Choice& choice) {
    int first = 0, last = pageCount - 1;
    if (choice.from > 0) {
        // A range that runs past the end prints the pages the document has;
        // the last page is never before the first (as the dialog reads it).
        first = choice.from - 1;
        last = std::min(last, std::max(choice.from, choice.to) - 1);
    }
    std::vector<int> once;
    for (int p = first; p <= last; ++p) once.push_back(p);
    if (choice.reverse) std::reverse(once.begin(), once.end());
    const int copies = std::max(1, choice.copies);
    std::vector<int> out;
    out.reserve(once.size() * static_cast<std::size_t>(copies));
    if (choice.collate)
        for (int c = 0; c < copies; ++c) out.insert(out.end(), once.begin(), once.end());
    else
        for (int p : once) out.insert(out.end(), static_cast<std::size_t>(copies), p);
    return out;
}

Choice of(const QPrinter& printer, bool printerMakesCopies) {
    Choice c;
    if (printer.printRange() == QPrinter::PageRange) c.from = printer.fromPage(), c.to = printer.toPage();
    c.copies = printerMakesCopies ? 1 : printer.copyCount();
    c.collate = printer.collateCopies();
    c.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    return c;
}

Choice of(const QPrinter& printer) { return of(printer, printer.supportsMultipleCopies()); }

}  // namespace PrintSequence
