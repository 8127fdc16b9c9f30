#include "io/import_text.h"
#include "platform/error_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace ImportText {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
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

std::size_t ifind(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return from <= text.size() ? from : npos;
    if (needle.size() > text.size()) return npos;
    const char first = lower(needle[0]);
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (lower(text[i]) != first) continue;
        std::size_t k = 1;
        while (k < needle.size() && lower(text[i + k]) == lower(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return npos;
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
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string_view::npos) out.push_back(c);
    text.swap(out);
}

void collapseRuns(std::string& text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (!(ch == c && !out.empty() && out.back() == c)) out.push_back(ch);
    text.swap(out);
}

std::string normaliseLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out.push_back(kLineEnd);
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out.push_back(kLineEnd);
        } else {
            out.push_back(c);
        }
    }
    return out;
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

    // The number's characters, with ',' read as the decimal mark.
    std::string s;
    for (; p < field.size(); ++p) {
        char c = field[p];
        if (c == ',') c = '.';
        const bool exponentSign = (c == '+' || c == '-') && !s.empty() && (s.back() == 'e' || s.back() == 'E');
        if (!(isDigit(c) || c == '.' || c == 'e' || c == 'E' || exponentSign)) break;
        s.push_back(c);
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
