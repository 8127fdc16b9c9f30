// Which pages of a document a print sends, in which order and how many
// times: the print dialog's "Pages from" or, on a printer, its "Pages" box,
// its Odd or Even pages, Copies, Collate and Reverse. The toolkit hands the
// range and the order to the program for every printer, and the copies too
// where the printer cannot make them itself (a PDF file); a printer that
// makes its copies (and collates them) is sent each chosen page once, so
// that no copy is doubled.
//
// On a printer of the print system the dialog puts the page set and the
// Pages box into the job's options ("page-set", "page-ranges"), for the
// print system to apply to the job's pages in the order they come; as the
// program reverses the pages itself, the print system would pick them from
// the reversed job (Odd printing the even pages). The program picks them
// itself, as the print system would from the job in its first order, and
// takes them out of the job, which then holds the pages to print as they
// are to come out.
#pragma once
#include <string>
#include <utility>
#include <vector>

class QPrinter;

namespace PrintSequence {

// A page set as the print system reads it: of the job's own pages, counted
// from 1 in their first order (the dialog turns Odd into "even" for a range
// that starts on an even page, so that the document's odd pages print).
enum class PageSet { All, Odd, Even };

struct Choice {
    int from = 0, to = 0;  // the first and last page, from 1; 0, 0: every page
    int copies = 1;        // the copies the program paints
    bool collate = true;   // whole copies in turn, else each page's copies together
    bool reverse = false;  // the last page first
    PageSet set = PageSet::All;
    // The Pages box's pages and ranges of the job's pages (first, last;
    // from 1, in order, apart); empty: every page of the job.
    std::vector<std::pair<int, int>> ranges;
};

// The pages to paint (from 0), one after the other: the chosen pages that
// the document has, in order or reversed, as many times as copies, collated
// or not. Empty where no chosen page is in the document, and for a range
// whose last page is before its first.
std::vector<int> pages(int pageCount, const Choice& choice);

// The choice the printer was given by the print dialog, copies 1 where
// `printerMakesCopies`; throws std::runtime_error where the job's Pages
// cannot be read (never all pages in their place).
Choice of(const QPrinter& printer, bool printerMakesCopies);
// The same, where the printer makes the copies as it says
// (QPrinter::supportsMultipleCopies: a printer of the print system, not a
// PDF file).
Choice of(const QPrinter& printer);
// The choice of the printer (as `of`), its page set and Pages box taken
// out of the job's options: the job holds the pages as they are sent.
Choice take(QPrinter& printer);

// Gives the job the Pages box's pages, as the print system's "page-ranges"
// (a printer of the print system; a PDF file has no job options).
void setRanges(QPrinter& printer, const std::vector<std::pair<int, int>>& ranges);

// The Pages box's text as pages and ranges in order, apart (as in the
// job's "page-ranges"); empty where it is no list of pages from 1, each
// range from its first page to its last ("1,3,5-7", blanks allowed).
std::vector<std::pair<int, int>> rangesOf(const std::string& text);
// The ranges as the job's "page-ranges" writes them ("1,3,5-7").
std::string textOf(const std::vector<std::pair<int, int>>& ranges);

// Print's refusal of a "Pages from" whose last page is before its first.
std::string backwardsText(int from, int to);
// Print's refusal of a Pages box that holds no list of pages (a long entry
// quoted by its start).
std::string notPagesText(const std::string& typed);
// Why nothing is printed where the choice holds no page of a document of
// `pageCount` pages.
std::string noPagesText(int pageCount, const Choice& choice);

}  // namespace PrintSequence
