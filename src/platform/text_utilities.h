// Text helpers of the entry fields, copies and reports: the user's decimal
// mark, digits-only entry, tab-separated copies and right-aligned number
// columns. The number patterns are those of the one mask formatter
// (number_format.h); nothing here formats numbers in another way.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace GlobalVariables {

// "," or ".": reads "1.2" and writes the number back with the system's own
// conversions; a point that was not taken as the decimal mark means ",".
std::string DecSepCheck();

// The ASCII digits of text, in order. Sets carriageReturn when a carriage
// return was removed; never clears it.
std::string clean_PosInteger(const std::string& text, bool& carriageReturn);

// Values separated by blanks and " / " as tab-separated text: every "/"
// becomes a blank, runs of blanks one tab; white space at the start of the
// whole text is removed (later lines keep what they begin with).
std::string FormatDataForExport(const std::string& text);

// One row of right-aligned columns: each value formatted by its code (width
// = the code's whole part, decimals = its first decimal digit, 1-6, else
// none; patterns "-#" to "-#.000000" with the system's decimal mark) and
// padded with blanks in front to the width; never cut. A code of 0 ends the
// row.
std::string TextTable(double value1, double value2, double value3, double value4, double value5, double value6,
                      double code1, double code2, double code3, double code4, double code5, double code6);

}  // namespace GlobalVariables

namespace Text {

// The fields between separators: n separators give n + 1 fields, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// UTF-8 text cut to at most maxBytes bytes, never inside a character: no
// UTF-8 sequence, and no base parted from its combining marks (a file name
// cut to what the file system takes, a quoted value in a message). A text
// that is not UTF-8 is cut at a sequence's start.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

// A caret at `caret` in the number text `before`, carried into its rewrite
// `after` at the same distance from the decimal separator (sep or ".", the
// end of a text without one) and kept behind a leading minus: an entry box
// that rewrote "0.2" as ".20" keeps typing after the 2.
int carryCaret(const std::string& before, int caret, const std::string& after, char sep);

}  // namespace Text
