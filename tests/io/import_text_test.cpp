// The readers' passes over a whole file's text go in pieces (each piece a
// step of the import): they give what the passes over the whole text gave,
// wherever a piece ends (within a CR LF, a run of tabs or line ends, the
// leading white space, a tag searched for).
#include "io/import_text.h"

#include <gtest/gtest.h>

#include "io/oracle/import_text.h"  // the readers' edits before the one-pass frame

#include <algorithm>
#include <random>
#include <string>

namespace {

using namespace ImportText;
constexpr std::size_t kPiece = kPassPiece;

// The frame as the readers made it before, one whole pass after the other.
std::string framedWhole(std::string text, const Frame& frame) {
    OracleText::normaliseLineEndsInPlace(text);
    if (frame.replacing) std::replace(text.begin(), text.end(), frame.replaced, '\t');
    if (frame.collapseTabs) collapseRuns(text, '\t');
    OracleText::eraseLeading(text);
    collapseRuns(text, kLineEnd);
    return text;
}

// Three pieces and a bit of white space, separators and a letter, seeded;
// a CR LF across the first piece's end, and leading white space across it
// where `leading`.
std::string mixedText(unsigned seed, bool leading) {
    std::mt19937 random(seed);
    const std::string alphabet = "\r\n\t ;,aaaaaaaa";
    std::string text(3 * kPiece + 17, 'a');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    text[kPiece - 1] = '\r';
    text[kPiece] = '\n';
    if (leading) std::fill(text.begin(), text.begin() + std::ptrdiff_t(kPiece + 9), '\t');
    return text;
}

TEST(ImportTextPasses, TheFrameMadeInPiecesIsTheWholePassesFrame) {
    const Frame frames[] = {{}, {false, 0, true}, {true, ';', true}, {true, ',', true}};
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (const Frame& frame : frames) {
            SCOPED_TRACE(std::to_string(seed) + (frame.replacing ? std::string(" replacing ") + frame.replaced : "") +
                         (frame.collapseTabs ? " collapsing tabs" : ""));
            const std::string text = mixedText(seed, seed % 2 == 0);
            EXPECT_EQ(framed(text, frame), framedWhole(text, frame));
        }
    for (const std::string text : {"", "\r\n", " \t\r\r\n\n", "a\r", "\r\na\r\n\r\nb\rc\n\n", "a\t\t;;b,,c"})
        EXPECT_EQ(framed(text, {true, ';', true}), framedWhole(text, {true, ';', true})) << text;
}

TEST(ImportTextPasses, SearchesInPiecesAreTheWholeOnes) {
    std::string text(3 * kPiece, 'x');
    text.replace(kPiece - 3, 8, "End_Data");  // across the first piece's end
    text.replace(2 * kPiece - 1, 2, ";;");
    for (const std::size_t from : {std::size_t(0), kPiece - 3, kPiece - 2, 2 * kPiece, text.size(), text.size() + 1}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(ifindInSteps(text, "END_DATA", from), ifind(text, "END_DATA", from));
        EXPECT_EQ(findInSteps(text, ";;", from), std::string_view(text).find(";;", from));
        EXPECT_EQ(findInSteps(text, "\t", from), std::string::npos);
    }
    EXPECT_EQ(ifindInSteps(text, "END_DATA"), kPiece - 3);
    EXPECT_EQ(findInSteps(text, ";;"), 2 * kPiece - 1);
}

}  // namespace
