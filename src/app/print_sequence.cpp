#include "app/print_sequence.h"

#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "platform/text_utilities.h"
#include "platform/toolkit_dialog_facts.h"

namespace PrintSequence {

namespace {

const auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(ToolkitDialogFacts::Print::kJobOptions);
using ToolkitDialogFacts::Print::kPageRangesOption;
using ToolkitDialogFacts::Print::kPageSetOption;

bool inRanges(const std::vector<std::pair<int, int>>& ranges, int page) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [page](const auto& r) { return r.first <= page && page <= r.second; });
}

bool keeps(PageSet set, int jobPage) {
    return set == PageSet::All || (set == PageSet::Odd) == (jobPage % 2 == 1);
}

// The job's options, names and values in turn; none for a PDF file.
QStringList jobOptions(const QPrinter& printer) {
    return printer.printEngine() ? printer.printEngine()->property(kJobOptions).toStringList() : QStringList();
}

QString jobOption(const QStringList& options, const char* name) {
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == QLatin1String(name)) return options[i + 1];
    return {};
}

// A text the person gave, as a message quotes it: its start alone where it
// is long (a paste of thousands of characters would run off the message and
// be read out whole), cut between whole characters.
std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    return text.size() > kShown ? Text::cutUtf8(text, kShown) + "..." : text;
}

// The chosen pages ("3", "2 to 5", "1,3-4") and whether they are one page.
std::pair<std::string, bool> chosenText(const Choice& c) {
    if (!c.ranges.empty())
        return {quoted(textOf(c.ranges)), c.ranges.size() == 1 && c.ranges[0].first == c.ranges[0].second};
    if (c.from == c.to) return {std::to_string(c.from), true};
    return {std::to_string(c.from) + " to " + std::to_string(c.to), false};
}

std::string pagesWord(int count) { return std::to_string(count) + (count == 1 ? " page" : " pages"); }

// The options without those of the names given.
QStringList without(const QStringList& options, std::initializer_list<const char*> names) {
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (std::none_of(names.begin(), names.end(), [&](const char* n) { return options[i] == QLatin1String(n); }))
            kept << options[i] << options[i + 1];
    return kept;
}

}  // namespace

std::vector<int> pages(int pageCount, const Choice& choice) {
    int first = 0, last = pageCount - 1;
    if (choice.from > 0) {
        // A range that runs past the end prints the pages the document has;
        // one whose last page is before its first holds none (Print refuses it).
        first = choice.from - 1;
        last = std::min(last, choice.to - 1);
    }
    // The job's pages in their first order, counted from 1, as the print
    // system picks the page set and the Pages box's pages from them.
    std::vector<int> once;
    for (int p = first; p <= last; ++p) {
        const int jobPage = p - first + 1;
        if ((choice.ranges.empty() || inRanges(choice.ranges, jobPage)) && keeps(choice.set, jobPage))
            once.push_back(p);
    }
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
    const QStringList options = jobOptions(printer);
    const QString set = jobOption(options, kPageSetOption);
    c.set = set == QLatin1String("odd") ? PageSet::Odd : set == QLatin1String("even") ? PageSet::Even : PageSet::All;
    if (const QString ranges = jobOption(options, kPageRangesOption); !ranges.isEmpty()) {
        c.ranges = rangesOf(ranges.toStdString());
        // Never all pages in place of pages it cannot read.
        if (c.ranges.empty())
            throw std::runtime_error("The pages chosen, \"" + ranges.toStdString() + "\", cannot be read.");
    }
    return c;
}

Choice of(const QPrinter& printer) { return of(printer, printer.supportsMultipleCopies()); }

Choice take(QPrinter& printer) {
    const Choice c = of(printer);
    const QStringList options = jobOptions(printer);
    const QStringList kept = without(options, {kPageSetOption, kPageRangesOption});
    if (kept.size() != options.size()) printer.printEngine()->setProperty(kJobOptions, kept);
    return c;
}

void setRanges(QPrinter& printer, const std::vector<std::pair<int, int>>& ranges) {
    if (!printer.printEngine()) return;
    QStringList kept = without(jobOptions(printer), {kPageRangesOption});
    kept << QLatin1String(kPageRangesOption) << QString::fromStdString(textOf(ranges));
    printer.printEngine()->setProperty(kJobOptions, kept);
}

std::vector<std::pair<int, int>> rangesOf(const std::string& text) {
    std::vector<std::pair<int, int>> out;
    for (const QPageRanges::Range& r : QPageRanges::fromString(QString::fromStdString(text)).toRangeList())
        out.emplace_back(r.from, r.to);
    return out;
}

std::string textOf(const std::vector<std::pair<int, int>>& ranges) {
    std::string out;
    for (const auto& [first, last] : ranges) {
        if (!out.empty()) out += ',';
        out += std::to_string(first);
        if (last != first) out += '-' + std::to_string(last);
    }
    return out;
}

std::string backwardsText(int from, int to) {
    return "Nothing is printed: the pages chosen run backwards, from " + std::to_string(from) + " to " +
           std::to_string(to) + ". Give the first page first, from " + std::to_string(to) + " to " +
           std::to_string(from) + ".";
}

std::string notPagesText(const std::string& typed) {
    return "Nothing is printed: \"" + quoted(typed) +
           "\" is not a list of pages. Give pages by their numbers from 1 and ranges from their first page to their "
           "last, apart by commas, such as 1,3,5-7.";
}

std::string noPagesText(int pageCount, const Choice& choice) {
    if (choice.from > 0 && choice.to < choice.from) return backwardsText(choice.from, choice.to);
    Choice anyPage = choice;
    anyPage.set = PageSet::All;
    const bool chosen = choice.from > 0 || !choice.ranges.empty();
    const auto [which, one] = chosenText(choice);
    if (pages(pageCount, anyPage).empty()) {
        if (!chosen) return "Nothing is printed: the document has no page.";
        return "Nothing is printed: " +
               (one ? "the page chosen, " + which + ", is" : "the pages chosen, " + which + ", are") +
               " not in the document, which has " + pagesWord(pageCount) + ".";
    }
    // The page set the person chose: of the document's pages, where the
    // job's is of a range's (turned for a range that starts on an even page).
    const bool flipped = choice.from > 0 && choice.from % 2 == 0;
    const std::string set = (choice.set == PageSet::Odd) != flipped ? "odd" : "even";
    if (!chosen)
        return "Nothing is printed: the document, which has " + pagesWord(pageCount) + ", has no " + set + " page.";
    return "Nothing is printed: " +
           (one ? "the page chosen, " + which + ", is no " + set + " page."
                : "the pages chosen, " + which + ", hold no " + set + " page.");
}

}  // namespace PrintSequence
