#include "io/import_text.h"
#include "platform/error_number.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "colour/spectral/computable_values.h"
#include "io/import_steps.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace ImportText {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that a double holds exactly, for plain decimals of up to 15 digits.
constexpr double kPow10[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of a plain decimal (digits, a decimal mark, digits) as one
// integer, their count, those behind the mark, and where the scan stopped.
struct PlainDecimal {
    std::uint64_t digits = 0;
    std::size_t count = 0, places = 0, end = 0;
    // Up to 15 digits the integer is exact in a double, and divided by an
    // exact power of ten it is the correctly rounded value, as from_chars
    // gives it.
    double magnitude() const { return double(digits) / kPow10[places]; }
};

// The plain decimal from p; ',' counts as a mark only when commaMark is set.
// Inlined into its callers: it runs once per cell of a file, and a call
// costs as much as the scan of a short cell.
[[gnu::always_inline]] inline PlainDecimal scanPlainDecimal(std::string_view field, std::size_t p, bool commaMark) {
    // Only the digits are summed in the loops; the counts follow from where
    // the scan stopped.
    const char* const s = field.data();
    const std::size_t n = field.size(), begin = p;
    std::uint64_t digits = 0;
    for (; p < n && isDigit(s[p]); ++p) digits = digits * 10 + std::uint64_t(s[p] - '0');
    PlainDecimal d;
    if (p < n && (s[p] == '.' || (commaMark && s[p] == ','))) {
        const std::size_t fraction = ++p;
        for (; p < n && isDigit(s[p]); ++p) digits = digits * 10 + std::uint64_t(s[p] - '0');
        d.places = p - fraction;
        d.count = p - begin - 1;
    } else {
        d.count = p - begin;
    }
    d.digits = digits;
    d.end = p;
    return d;
}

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

std::size_t ifind(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return from <= text.size() ? from : npos;
    if (needle.size() > text.size() || from > text.size() - needle.size()) return npos;
    // Candidates are found by memchr for each case of the first character;
    // each search moves on only when its candidate has been tried.
    const char first = lower(needle[0]);
    const char upper = (first >= 'a' && first <= 'z') ? char(first - 'a' + 'A') : first;
    const char* const base = text.data();
    const char* const last = base + (text.size() - needle.size()) + 1;  // candidates lie before it
    const auto next = [&](const char* from, char c) -> const char* {
        if (from >= last) return last;
        const void* hit = std::memchr(from, c, std::size_t(last - from));
        return hit ? static_cast<const char*>(hit) : last;
    };
    const char* lowerHit = next(base + from, first);
    const char* upperHit = upper == first ? last : next(base + from, upper);
    while (true) {
        const char* at = std::min(lowerHit, upperHit);
        if (at == last) return npos;
        std::size_t k = 1;
        while (k < needle.size() && lower(at[k]) == lower(needle[k])) ++k;
        if (k == needle.size()) return std::size_t(at - base);
        if (at == lowerHit) lowerHit = next(at + 1, first);
        else upperHit = next(at + 1, upper);
    }
}

bool icontains(std::string_view text, std::string_view needle) { return ifind(text, needle) != npos; }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    out.append(text, pos, std::string::npos);
    text.swap(out);
}

void removeChars(std::string& text, std::string_view chars) {
    std::size_t out = 0;
    for (const char c : text)
        if (chars.find(c) == std::string_view::npos) text[out++] = c;
    text.resize(out);
}

void collapseRuns(std::string& text, char c) {
    // Nothing moves before the first pair.
    const char pair[2] = {c, c};
    std::size_t i = std::string_view(text).find(std::string_view(pair, 2));
    if (i == std::string::npos) return;
    std::size_t out = i + 1;
    for (i += 2; i < text.size(); ++i)
        if (!(text[i] == c && text[out - 1] == c)) text[out++] = text[i];
    text.resize(out);
}

namespace {

// The first hit of find(window, from) in the text from `from` on, searched
// in windows of kPassPiece starts (each reaching the needle's length
// further), a step between each two.
template <class Find>
std::size_t findInPieces(std::string_view text, std::size_t needleSize, std::size_t from, Find&& find) {
    for (std::size_t at = from; at < text.size(); at += kPassPiece) {
        ImportSteps::step(ImportSteps::Stage::Framing, at, text.size());
        const std::size_t end = std::min(text.size(), at + kPassPiece + needleSize - 1);
        if (const std::size_t hit = find(text.substr(0, end), at); hit != npos) return hit;
    }
    return npos;
}

}  // namespace

std::size_t ifindInSteps(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return ifind(text, needle, from);
    return findInPieces(text, needle.size(), from,
                        [needle](std::string_view window, std::size_t at) { return ifind(window, needle, at); });
}

std::size_t findInSteps(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return text.find(needle, from);
    return findInPieces(text, needle.size(), from,
                        [needle](std::string_view window, std::size_t at) { return window.find(needle, at); });
}

std::string framed(std::string_view in, const Frame& frame) {
    // The characters that an edit acts on; runs of the others are copied
    // whole, their ends found by memchr of each such character (its next
    // place in the piece, sought anew once the edit passed it), so that a
    // line costs a few calls, not a test per byte.
    char acted[4] = {'\r', '\n'};
    std::size_t actedCount = 2;
    if (frame.collapseTabs) acted[actedCount++] = '\t';
    if (frame.replacing) acted[actedCount++] = frame.replaced;
    std::string out;
    out.reserve(in.size() + 1);  // and a line end that a reader may add
    // Each edit's state: after a CR (whose LF goes with it); the last
    // character the tab edit kept; whether a character other than white
    // space was kept; the last character kept.
    bool afterCR = false, started = false;
    char lastTab = 0, last = 0;
    const char* const p = in.data();
    const char* hits[4];
    for (std::size_t piece = 0; piece < in.size(); piece += kPassPiece) {
        ImportSteps::step(ImportSteps::Stage::Framing, piece, in.size());
        const char* const end = p + std::min(in.size(), piece + kPassPiece);
        const char* i = p + piece;
        // The next place of each acted character from i on, or the piece's end.
        const auto seek = [&](std::size_t k) {
            const void* hit = std::memchr(i, acted[k], std::size_t(end - i));
            hits[k] = hit ? static_cast<const char*>(hit) : end;
        };
        for (std::size_t k = 0; k < actedCount; ++k) seek(k);
        while (i < end) {
            if (started) {
                const char* run = hits[0];
                for (std::size_t k = 1; k < actedCount; ++k) run = std::min(run, hits[k]);
                if (run > i) {
                    out.append(i, std::size_t(run - i));
                    afterCR = false;
                    lastTab = last = run[-1];
                    i = run;
                    continue;
                }
            }
            char c = *i++;
            for (std::size_t k = 0; k < actedCount; ++k)
                if (hits[k] < i) seek(k);
            if (afterCR) {
                afterCR = false;
                if (c == '\n') continue;
            }
            if (c == '\r') {
                c = kLineEnd;
                afterCR = true;
            } else if (c == '\n') {
                c = kLineEnd;
            }
            if (frame.replacing && c == frame.replaced) c = '\t';
            if (frame.collapseTabs) {
                if (c == '\t' && lastTab == '\t') continue;
                lastTab = c;
            }
            if (!started) {
                if (c == ' ' || c == '\t' || c == kLineEnd) continue;
                started = true;
            }
            if (c == kLineEnd && last == kLineEnd) continue;
            out.push_back(c);
            last = c;
        }
    }
    return out;
}

GlobalVariables::Integer fileLineOf(std::string_view fileText, std::size_t frameLine, std::string_view blanks) {
    // Walk the file's lines: the white space in front of the first character
    // that is not white space is dropped, and so is every empty line.
    GlobalVariables::Integer line = 1;
    std::size_t kept = 0;
    bool started = false;
    std::size_t i = 0;
    while (i <= fileText.size()) {
        ImportSteps::step(ImportSteps::Stage::Framing, i, fileText.size());
        std::size_t e = i;
        while (e < fileText.size() && fileText[e] != '\r' && fileText[e] != '\n') ++e;
        const std::string_view content = fileText.substr(i, e - i);
        if (!started && content.find_first_not_of(blanks) != std::string_view::npos) started = true;
        if (started && !content.empty()) {
            if (kept == frameLine) return line;
            ++kept;
        }
        if (e >= fileText.size()) break;
        i = e + ((fileText[e] == '\r' && e + 1 < fileText.size() && fileText[e + 1] == '\n') ? 2 : 1);
        ++line;
    }
    return line;
}

std::string_view trimLeft(std::string_view text, std::string_view chars) {
    const std::size_t p = text.find_first_not_of(chars);
    return p == std::string_view::npos ? std::string_view{} : text.substr(p);
}

std::string_view trim(std::string_view text, std::string_view chars) {
    text = trimLeft(text, chars);
    const std::size_t p = text.find_last_not_of(chars);
    return p == std::string_view::npos ? std::string_view{} : text.substr(0, p + 1);
}

double readNumber(std::string_view field) {
    std::size_t p = 0;
    while (p < field.size() && (field[p] == ' ' || field[p] == '\t')) ++p;
    bool negative = false;
    if (p < field.size() && (field[p] == '+' || field[p] == '-')) negative = field[p++] == '-';

    // Plain decimals of up to 15 digits (digits, a '.', digits, then a
    // character that ends the number) are read from their digits.
    {
        const PlainDecimal d = scanPlainDecimal(field, p, false);
        const char after = d.end < field.size() ? field[d.end] : ' ';
        if (d.count <= 15 && after != '.' && after != ',' && after != 'e' && after != 'E') {
            if (d.count == 0) return 0.0;  // "", "." or no digit at all
            return negative ? -d.magnitude() : d.magnitude();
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

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The rest of a spectral field from p, behind the digits of the number that
// starts at begin: an exponent, then blanks and tabs to the end; the value is
// readNumber's. Kept out of spectralNumber, whose common cell ends with its digits.
[[gnu::noinline]] double spectralNumberTail(std::string_view field, std::size_t begin, std::size_t p) {
    const std::size_t n = field.size();
    if (p < n && (field[p] == 'e' || field[p] == 'E')) {
        if (++p < n && (field[p] == '+' || field[p] == '-')) ++p;
        const std::size_t exponentDigits = p;
        while (p < n && isDigit(field[p])) ++p;
        if (p == exponentDigits) return kNoNumber;
    }
    const std::size_t end = p;
    while (p < n && (field[p] == ' ' || field[p] == '\t')) ++p;
    if (p != n) return kNoNumber;
    const double value = readNumber(field.substr(begin, end - begin));
    return std::isfinite(value) ? value : kNoNumber;
}

}  // namespace

double spectralNumber(std::string_view field) {
    // One pass over the field checks its form and sums the digits of a plain
    // decimal; a number with more (an exponent, blanks behind it, more than
    // 15 digits) is checked to its end and read by readNumber. The value
    // comes back as a plain double, as readNumber's does: this runs once per
    // cell of a file.
    const std::size_t n = field.size();
    std::size_t p = 0;
    while (p < n && (field[p] == ' ' || field[p] == '\t')) ++p;
    if (p == n) return 0.0;  // a missing value
    const std::size_t begin = p;
    bool negative = false;
    if (field[p] == '+' || field[p] == '-') negative = field[p++] == '-';
    const PlainDecimal d = scanPlainDecimal(field, p, true);
    if (d.count == 0) return kNoNumber;
    if (d.end != n || d.count > 15) return spectralNumberTail(field, begin, d.end);
    // The same value that readNumber gives, whichever the decimal mark.
    return negative ? -d.magnitude() : d.magnitude();
}

GlobalVariables::Integer truncateToInteger(double value) {
    using Limits = std::numeric_limits<GlobalVariables::Integer>;
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return Limits::max();
    if (value <= -9223372036854775808.0) return Limits::min();
    return static_cast<GlobalVariables::Integer>(value);  // truncates toward zero
}

std::string fileError(const std::string& fileName, const std::string& ending) {
    return "ERROR: File < " + fileName + ending + kLineEnd + "Import was cancelled.";
}

std::string valuesTooLarge(const std::string& fileName) {
    return fileError(fileName, std::string(" > holds ") + ComputableValues::kTooLargeReason + ".");
}

namespace {

// The first number written in a field name (digits, with a decimal part), if any.
std::optional<double> firstNumberIn(std::string_view field) {
    std::size_t p = 0;
    while (p < field.size() && !isDigit(field[p])) ++p;
    if (p == field.size()) return std::nullopt;
    std::size_t e = p;
    while (e < field.size() && isDigit(field[e])) ++e;
    if (e + 1 < field.size() && field[e] == '.' && isDigit(field[e + 1]))
        for (++e; e < field.size() && isDigit(field[e]);) ++e;
    double value = 0;
    std::from_chars(field.data() + p, field.data() + e, value);
    return value;
}

}  // namespace

SpectralFields findSpectralFields(const std::vector<std::string_view>& fields) {
    using GlobalVariables::Integer;
    const Integer count = Integer(fields.size());
    SpectralFields f;
    for (Integer start : {380, 390, 400}) {
        const std::string text = std::to_string(start);
        for (Integer k = 0; k < count; ++k) {
            if (!icontains(fields[std::size_t(k)], text)) continue;
            if (f.firstColumn < 0) {  // kept when no field continues
                f.firstColumn = k;
                f.start = start;
            }
            if (k + 1 >= count) continue;
            const std::string_view next = fields[std::size_t(k + 1)];
            const Integer step = icontains(next, std::to_string(start + 10))  ? 10
                                 : icontains(next, std::to_string(start + 5)) ? 5
                                                                              : 0;
            if (step == 0) continue;
            f.firstColumn = k;
            f.start = start;
            f.step = step;
            break;
        }
        if (f.step != 0) break;
    }
    if (f.firstColumn < 0) return f;

    if (f.step == 0) {
        // The step that the names show, for the refusal: the first field that
        // holds the start and is followed by a higher wavelength.
        const std::string text = std::to_string(f.start);
        for (Integer k = f.firstColumn; k + 1 < count && f.stepFound == 0; ++k) {
            if (!icontains(fields[std::size_t(k)], text)) continue;
            const auto next = firstNumberIn(fields[std::size_t(k + 1)]);
            if (next && *next > f.start && *next - f.start < 100) f.stepFound = *next - f.start;
        }
        return f;
    }

    // End: fixed offsets from the column where 380 nm would stand.
    const Integer base = f.firstColumn - (f.start - 380) / f.step;
    const Integer perTen = f.step == 5 ? 2 : 1;
    for (Integer end : {730, 720, 710, 700}) {
        const Integer index = base + (end - 380) / 10 * perTen;
        if (index >= 0 && index < count && icontains(fields[std::size_t(index)], std::to_string(end))) {
            f.end = end;
            break;
        }
    }
    return f;
}

std::string stepError(const std::string& fileName, double stepFound) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", stepFound);
    std::string step = text;
    while (step.back() == '0') step.pop_back();
    if (step.back() == '.') step.pop_back();
    return fileError(fileName, " > has spectral data in steps of " + step +
                                   " nm; only steps of 10 nm and 5 nm can be read.");
}


void resetImportState() {
    using namespace GlobalVariables;
    InputDataScale = 1.0;
    MeasCondTag.clear();
    DEVCALSTD.clear();
    spectrumStart = 0;
    spectrumEnd = 0;
    spectrumBW = 0;
}

void showReadFailure(const std::string& prefix, const std::string& fileName, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::out_of_range&) {
        Messages::show("(Error Code: " + prefix + "-1) An OutOfBoundsException occured while reading" +
                       std::string(1, kLineEnd) + "< " + fileName + " >." + kLineEnd +
                       "Import was cancelled. Please contact Orvanel for help.");
    } catch (const std::exception& e) {
        Messages::show("(Error Code: " + prefix + "-2) An Exception error occured while reading" +
                       std::string(1, kLineEnd) + "< " + fileName + " >." + kLineEnd + e.what() +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + kLineEnd +
                       "Import was cancelled. Please contact Orvanel for help.");
    }
}

}  // namespace ImportText
