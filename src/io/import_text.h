// Text helpers shared by the measurement-file readers and row parsers.
// Every search ignores ASCII letter case; positions are byte offsets from 0.
// The readers normalise every line end to the one mark kLineEnd.
#pragma once
#include "platform/text_utilities.h"
#include <exception>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/types.h"

namespace ImportText {

inline constexpr char kLineEnd = '\n';
inline constexpr std::size_t npos = std::string::npos;

// First position of needle in text at or after from, ignoring case; npos when absent.
std::size_t ifind(std::string_view text, std::string_view needle, std::size_t from = 0);
bool icontains(std::string_view text, std::string_view needle);
bool iequals(std::string_view a, std::string_view b);

// Replaces every occurrence of from (case-sensitive, one pass, left to right).
void replaceAll(std::string& text, std::string_view from, std::string_view to);
// The edits below work in place, so that a large file is never held twice by them.
// Removes every occurrence of any character of chars.
void removeChars(std::string& text, std::string_view chars);
// Replaces every run of c by a single c.
void collapseRuns(std::string& text, char c);

// The passes over a whole file's text go piece by piece, each piece a step
// of the import (io/import_steps.h), so that no pass over a large file
// holds the program; each may throw ImportSteps::Cancelled.
inline constexpr std::size_t kPassPiece = std::size_t(1) << 16;
// ifind and string_view::find over the text, in pieces.
std::size_t ifindInSteps(std::string_view text, std::string_view needle, std::size_t from = 0);
std::size_t findInSteps(std::string_view text, std::string_view needle, std::size_t from = 0);

// The readers' frame of a file's text, made in one pass: CR LF, CR and LF
// turned into kLineEnd, then (where `replaced` is set) each `replaced`
// character into a tab, then (where collapseTabs) each run of tabs into
// one, then the leading blanks, tabs and line ends removed, then each run
// of line ends turned into one: the text that those edits, one after the
// other, make of it.
struct Frame {
    bool replacing = false;
    char replaced = 0;
    bool collapseTabs = false;
};
std::string framed(std::string_view fileText, const Frame& frame = {});

// The number of the line of the file that holds line `frameLine` (from 0)
// of the reader's framed text: line ends normalised, leading white space
// (blanks: the characters that the frame turned into white space) and empty
// lines removed. Lines of the file are counted from 1.
GlobalVariables::Integer fileLineOf(std::string_view fileText, std::size_t frameLine,
                                    std::string_view blanks = " \t");

// White space at the ends: blanks, tabs and line ends.
std::string_view trimLeft(std::string_view text, std::string_view chars = " \t\n\r");
std::string_view trim(std::string_view text, std::string_view chars = " \t\n\r");

// Splits at every occurrence of the separator; n separators give n + 1 fields.
using Text::split;

// A number written in a measurement file. Both '.' and ',' serve as the
// decimal mark (the readers adapt the file's mark before reading, so either
// may arrive); reading stops at the first character that does not fit, so
// "12abc" is 12 and "1.234,5" is 1.234. An optional sign and an exponent
// are taken. Text without leading digits ("", "abc", "nan") is 0; a value
// too large for a double gives an infinity of its sign.
double readNumber(std::string_view field);

// A spectral value: the field as readNumber reads it when the whole field,
// blanks and tabs around it aside, is one number (sign, digits with one '.'
// or ',' mark, exponent) of finite value; NaN, which no such number reads
// as, for any other text ("nan", "abc", "12abc") or a value too large for a
// double ("1e400"). An empty field is a missing value and reads as 0.
double spectralNumber(std::string_view field);

// The number truncated toward zero, clamped to the Integer range (NaN gives 0).
GlobalVariables::Integer truncateToInteger(double value);

// "ERROR: File < name" + ending + line end + "Import was cancelled."
std::string fileError(const std::string& fileName, const std::string& ending);

// The refusal of a file whose values the tools cannot compute with (see
// colour/spectral/computable_values.h): "ERROR: File < name > holds values
// too large to be summed as finite numbers." + line end + "Import was cancelled."
std::string valuesTooLarge(const std::string& fileName);

// The spectral columns among the field names of a file's header.
struct SpectralFields {
    GlobalVariables::Integer firstColumn = -1;  // the field of the start wavelength, -1 none
    GlobalVariables::Integer start = 0;         // 380, 390 or 400 nm; 0 none
    GlobalVariables::Integer step = 0;          // 10 or 5 nm; 0 when the next field does not continue
    GlobalVariables::Integer end = 0;           // 730, 720, 710 or 700 nm; 0 none
    double stepFound = 0;  // with step 0: the step that the names show (e.g. 3.33 or 20), 0 when none
};

// Finds the start, step and end of the spectral fields. A field that holds
// "380" (else "390", else "400") is the first spectral column only when the
// next field holds the following wavelength at 10 or 5 nm, so a name such as
// LOT1380 in front of the spectra is passed over; when no field continues,
// the first field that holds the start is kept, with step and end 0.
SpectralFields findSpectralFields(const std::vector<std::string_view>& fields);

// The refusal of spectral fields at a step the program does not take.
std::string stepError(const std::string& fileName, double stepFound);


// Resets the import globals that a reader sets from the file's header
// (scale, measurement condition, calibration standard, spectral range).
void resetImportState();

// Shows a reader's coded failure for an exception that ended the reading:
// "(Error Code: <prefix>-1) …" for an index out of range, "<prefix>-2" with the
// exception's text and error number for any other.
void showReadFailure(const std::string& prefix, const std::string& fileName, std::exception_ptr error);

}  // namespace ImportText
