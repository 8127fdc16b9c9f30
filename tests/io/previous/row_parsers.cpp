// The row parse of the import as it was before spectral cells were checked
// for numbers: the baseline of the import benchmark and an oracle of the
// import tests (a copy with its namespaces renamed, less the field count and
// quote helpers that the program kept unchanged; not part of the program),
// with the number reading of that time, whose plain decimals were read inline.
#include "io/previous/row_parsers.h"
#include "platform/error_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "io/import_text.h"
#include "state/import_arrays.h"

namespace PreviousGV {
using namespace ::GlobalVariables;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Rough decimal exponent of a number text that did not fit a double: > 0
// for too large, <= 0 for too small.
long magnitudeOf(std::string_view s) {
    long exp10 = 0;
    std::size_t p = 0;
    long intDigits = 0;
    bool seenNonZero = false;
    long leadingFracZeros = 0;
    while (p < s.size() && isDigit(s[p])) {
        if (s[p] != '0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
        ++p;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (!seenNonZero && p < s.size() && s[p] == '0') {
            ++leadingFracZeros;
            ++p;
        }
        while (p < s.size() && isDigit(s[p])) ++p;
    }
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        ++p;
        bool neg = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) neg = s[p++] == '-';
        long e = 0;
        while (p < s.size() && isDigit(s[p])) {
            if (e < 100000000) e = e * 10 + (s[p] - '0');
            ++p;
        }
        exp10 = neg ? -e : e;
    }
    return seenNonZero && intDigits > 0 ? intDigits + exp10 : exp10 - leadingFracZeros;
}

}  // namespace

// Out of line, as it stood in its own file then.
[[gnu::noinline]] double readNumber(std::string_view field) {
    std::size_t p = 0;
    while (p < field.size() && (field[p] == ' ' || field[p] == '\t')) ++p;
    bool negative = false;
    if (p < field.size() && (field[p] == '+' || field[p] == '-')) negative = field[p++] == '-';

    // Plain decimals of up to 15 digits (digits, a '.', digits, then a
    // character that ends the number): the digits as an integer, exact in a
    // double, divided by an exact power of ten is the correctly rounded
    // value, as from_chars gives it.
    {
        static constexpr double kPow10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t digits = 0;
        std::size_t q = p, count = 0, places = 0;
        for (; q < field.size() && isDigit(field[q]); ++q, ++count) digits = digits * 10 + std::uint64_t(field[q] - '0');
        if (q < field.size() && field[q] == '.')
            for (++q; q < field.size() && isDigit(field[q]); ++q, ++count, ++places)
                digits = digits * 10 + std::uint64_t(field[q] - '0');
        const char after = q < field.size() ? field[q] : ' ';
        if (count <= 15 && after != '.' && after != ',' && after != 'e' && after != 'E') {
            if (count == 0) return 0.0;  // "", "." or no digit at all
            const double value = double(digits) / kPow10[places];
            return negative ? -value : value;
        }
    }

    // The number's characters, with ',' read as the decimal mark: taken in
    // place, and copied only when a ',' must become a '.'.
    const std::size_t begin = p;
    bool comma = false;
    for (; p < field.size(); ++p) {
        const char c = field[p];
        const bool exponentSign = (c == '+' || c == '-') && p > begin && (field[p - 1] == 'e' || field[p - 1] == 'E');
        if (!(isDigit(c) || c == '.' || c == ',' || c == 'e' || c == 'E' || exponentSign)) break;
        comma = comma || c == ',';
    }
    std::string_view s = field.substr(begin, p - begin);
    char local[64];
    std::string copy;
    if (comma) {
        char* to = local;
        if (s.size() > sizeof local) {
            copy.assign(s);
            to = copy.data();
        }
        for (std::size_t k = 0; k < s.size(); ++k) to[k] = s[k] == ',' ? '.' : s[k];
        s = std::string_view(to, s.size());
    }
    if (s.empty() || !(isDigit(s[0]) || (s[0] == '.' && s.size() > 1 && isDigit(s[1])))) return 0.0;

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = magnitudeOf(s) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

namespace {

using namespace ::ImportText;

enum class Flavour { Cgats, Text };

struct RowLayout {
    Flavour flavour;
    char delimiter;      // field separator after line normalisation
    Integer fieldCount;  // Text: fewer fields and the line is no sample
    Integer idColumn, nameColumn, firstSpectralColumn;
};

std::string_view fieldAt(const std::vector<std::string_view>& fields, Integer k) {
    if (k < 0 || k >= Integer(fields.size())) return {};
    return fields[std::size_t(k)];
}

// The fields of a CGATS line as the normalisation splits it (leading white
// space dropped, blanks and tabs inside a pair of double quotes kept in their
// field, every other run of blanks and tabs one separator), as views into the
// line itself: a protected blank or tab stands where the normalised line
// would hold '_'. A line that is blank or a "#" comment gives no field.
template <class Emit>
void forEachCgatsField(std::string_view raw, Emit&& emit) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') return;
    const std::string_view line = raw.substr(first);
    const std::size_t n = line.size();
    // The next pair of quotes, paired from the left; an unpaired quote protects nothing.
    std::size_t open = line.find('"');
    std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos) open = std::string_view::npos;
    std::size_t start = 0, i = 0;
    while (true) {
        while (true) {
            const std::size_t stop = std::min(open, n);
            while (i < stop && line[i] != ' ' && line[i] != '\t') ++i;
            if (i != open) break;
            // Over the quoted part to its closing quote, then to the next pair.
            i = close + 1;
            open = line.find('"', i);
            close = open == std::string_view::npos ? open : line.find('"', open + 1);
            if (close == std::string_view::npos) open = std::string_view::npos;
        }
        emit(line.substr(start, i - start));
        if (i >= n) return;
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        start = i;
        if (i >= n) {  // white space at the end makes one empty field
            emit(std::string_view());
            return;
        }
    }
}

void cgatsFields(std::string_view raw, std::vector<std::string_view>& fields) {
    fields.clear();
    forEachCgatsField(raw, [&fields](std::string_view field) { fields.push_back(field); });
}

// Fills fields with the line's fields, or leaves it empty when the line is not a sample.
void sampleFields(std::string_view raw, const RowLayout& layout, std::string& line,
                  std::vector<std::string_view>& fields) {
    fields.clear();
    if (layout.flavour == Flavour::Cgats) {
        cgatsFields(raw, fields);
        return;
    }
    // A line whose delimiters, blanks and tabs cannot make enough fields is
    // no sample, whatever the normalisation below does (a quick way past the
    // short lines of a large file).
    Integer separators = 0;
    for (const char c : raw)
        if (c == layout.delimiter || c == ' ' || c == '\t') ++separators;
    if (separators + 1 < layout.fieldCount) return;
    switch (layout.delimiter) {
        case '\t': {
            line.assign(trimLeft(raw, " "));
            collapseRuns(line, '\t');
            // Blanks inside the name field belong to the name (they come back
            // from '_' when the name is stored); elsewhere a blank separates.
            if (layout.nameColumn >= 0) {
                const auto parts = split(line, '\t');
                if (layout.nameColumn < Integer(parts.size())) {
                    std::string name(trim(parts[std::size_t(layout.nameColumn)], " "));
                    for (char& c : name)
                        if (c == ' ') c = '_';
                    std::string rebuilt;
                    for (std::size_t k = 0; k < parts.size(); ++k) {
                        if (k) rebuilt.push_back('\t');
                        if (Integer(k) == layout.nameColumn)
                            rebuilt += name;
                        else
                            rebuilt.append(parts[k]);
                    }
                    line.swap(rebuilt);
                }
            }
            for (char& c : line)
                if (c == ' ') c = '\t';
            collapseRuns(line, '\t');
            break;
        }
        case ' ':
            line.assign(trimLeft(raw, " \t"));
            for (char& c : line)
                if (c == '\t') c = ' ';
            collapseRuns(line, ' ');
            break;
        default:
            line.assign(trimLeft(raw, " \t"));
            removeChars(line, " \t");
            break;
    }
    for (std::size_t from = 0;;) {
        const std::size_t at = line.find(layout.delimiter, from);
        if (at == std::string::npos) {
            fields.push_back(std::string_view(line).substr(from));
            break;
        }
        fields.push_back(std::string_view(line).substr(from, at - from));
        from = at + 1;
    }
    if (Integer(fields.size()) < layout.fieldCount) fields.clear();
}


std::string countMessage(const std::string& fileName, const char* fault, Integer required, Integer found) {
    return "ERROR: File < " + fileName + " > " + fault + kLineEnd + "Quantity required: " + std::to_string(required) +
           ". Quantity in file: " + std::to_string(found) + "." + kLineEnd + "Import was cancelled.";
}

bool parseRows(const std::string& dataText, const RowLayout& layout, Integer requiredCount, const std::string& fileName,
               std::string& message) {
    const bool cgats = layout.flavour == Flavour::Cgats;
    const std::string code1 = cgats ? "PC-1" : "PT-1";
    const std::string code2 = cgats ? "PC-2" : "PT-2";
    try {
        // Empty data text.
        const bool empty = cgats ? dataText.empty() : dataText == std::string(1, kLineEnd);
        if (empty) {
            message = fileError(fileName, " > has no sample data.");
            return false;
        }

        const bool wantId = layout.idColumn >= 0, wantName = layout.nameColumn >= 0,
                   wantSpectrum = layout.firstSpectralColumn >= 0;
        Integer s0 = 0, s1 = 0, lastRow = 35;
        if (wantSpectrum) {
            if (spectrumBW != 5 && spectrumBW != 10)
                throw std::invalid_argument("The spectral step " + std::to_string(spectrumBW) + " nm cannot be read.");
            lastRow = spectrumBW == 5 ? 70 : 35;
            s0 = (spectrumStart - 380) / spectrumBW;
            s1 = (spectrumEnd - 380) / spectrumBW;
        }

        // Walks the terminated lines; the text after the last line end is not read.
        std::string line;
        std::vector<std::string_view> fields;
        auto forEachLine = [&](auto&& take) {
            const char* const text = dataText.data();
            for (std::size_t pos = 0;;) {
                const void* hit = std::memchr(text + pos, kLineEnd, dataText.size() - pos);
                if (!hit) break;
                const std::size_t end = std::size_t(static_cast<const char*>(hit) - text);
                take(std::string_view(text + pos, end - pos));
                pos = end + 1;
            }
        };
        auto forEachSample = [&](auto&& take) {
            forEachLine([&](std::string_view raw) {
                sampleFields(raw, layout, line, fields);
                if (!fields.empty()) take(fields);
            });
        };

        // Dimensions: the samples that the text holds, counted first, so that
        // memory follows the samples and not the number of lines. A CGATS
        // line is a sample when it holds something other than a comment.
        std::size_t m = 0;
        if (cgats) {
            forEachLine([&m](std::string_view raw) {
                const std::size_t first = raw.find_first_not_of(" \t");
                m += first != std::string_view::npos && raw[first] != '#';
            });
        } else {
            forEachSample([&m](const auto&) { ++m; });
        }
        if (wantId) Sample_IDarray.assign(m, 0);
        if (wantName) Sample_NameArray.assign(m, std::string());
        if (wantSpectrum) Sample_spectrumArray = Array2D<double>(std::size_t(lastRow + 1), m, 0.0);

        std::size_t i = 0;
        forEachSample([&](const std::vector<std::string_view>& fields) {
            if (wantId) Sample_IDarray.at(i) = truncateToInteger(readNumber(fieldAt(fields, layout.idColumn)));
            if (wantName) {
                // '_' and a blank or tab kept inside quotes become blanks.
                std::string name(fieldAt(fields, layout.nameColumn));
                for (char& c : name)
                    if (c == '_' || c == '\t') c = ' ';
                Sample_NameArray.at(i) = std::move(name);
            }
            if (wantSpectrum) {
                // A missing field reads as 0; a place outside the array (a
                // negative row included) throws out_of_range.
                for (Integer r = s0; r <= s1; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) =
                        readNumber(fieldAt(fields, layout.firstSpectralColumn + (r - s0)));
                for (Integer r = 0; r < s0; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) = Sample_spectrumArray.at(std::size_t(s0), i);
                for (Integer r = s1 + 1; r <= lastRow; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) = Sample_spectrumArray.at(std::size_t(s1), i);
            }
            ++i;
        });

        // Count checks.
        if (i == 0) {
            message = fileError(fileName, " > has ZERO sample.");
            return false;
        }
        const Integer n = Integer(i);
        if (requiredCount != 0 && n < requiredCount) {
            message = countMessage(fileName, "has not enough samples!", requiredCount, n);
            return false;
        }
        if (requiredCount != 0 && n > requiredCount) {
            message = countMessage(fileName, "has too many samples!", requiredCount, n);
            return false;
        }
        return true;
    } catch (const std::out_of_range&) {
        message = "(Error Code: " + code1 + ") An OutOfBoundsException occured while parsing < " + fileName + " >." +
                  kLineEnd + "Import was cancelled. Please contact Orvanel for help.";
    } catch (const std::exception& e) {
        message = "(Error Code: " + code2 + ") An Exception error occured while parsing < " + fileName + " >." +
                  kLineEnd + e.what() + " Error No.: " + std::to_string(Errors::errorNumber(e)) + kLineEnd +
                  "Import was cancelled. Please contact Orvanel for help.";
    }
    return false;
}

}  // namespace

bool parseCGATS(const std::string& dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message) {
    const RowLayout layout{Flavour::Cgats, '\t', 0, idColumn, nameColumn, firstSpectralColumn};
    return parseRows(dataText, layout, requiredCount, fileName, message);
}

bool parseTEXT(const std::string& dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message) {
    if (delimiter.size() != 1 || delimiter[0] == kLineEnd) {
        message = "(Error Code: PT-2) An Exception error occured while parsing < " + fileName + " >." +
                  std::string(1, kLineEnd) + "The field delimiter must be one character. Error No.: 0" + kLineEnd +
                  "Import was cancelled. Please contact Orvanel for help.";
        return false;
    }
    const RowLayout layout{Flavour::Text, delimiter[0], fieldCount, idColumn, nameColumn, firstSpectralColumn};
    return parseRows(dataText, layout, requiredCount, fileName, message);
}

}  // namespace PreviousGV
