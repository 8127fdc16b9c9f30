#include "state/prefs/number_form.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Prefs {

using GlobalVariables::Integer;

std::string formatDouble(double value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string formatInteger(Integer value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

namespace {

// The leading number of a text: where its digits start and end.
struct Scan {
    bool negative = false;
    std::size_t start = 0;   // first digit (or point)
    std::size_t intEnd = 0;  // end of the whole-number digits
    std::size_t end = 0;     // end of the number; 0 when there is none
    long long exponent = 0;
};

Scan scanNumber(std::string_view t) {
    Scan s;
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const std::size_t start = i;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++intDigits;
    const std::size_t intEnd = i;
    if (i < t.size() && t[i] == '.') {
        std::size_t j = i + 1;
        while (j < t.size() && isDigit(t[j])) ++j, ++fracDigits;
        if (intDigits > 0 || fracDigits > 0) i = j;
    }
    if (intDigits == 0 && fracDigits == 0) return s;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) expNegative = t[j++] == '-';
        const std::size_t expStart = j;
        while (j < t.size() && isDigit(t[j])) {
            if (exponent < 100000) exponent = exponent * 10 + (t[j] - '0');
            ++j;
        }
        if (j > expStart) {
            i = j;
            if (expNegative) exponent = -exponent;
        }
    }
    s.negative = negative;
    s.start = start;
    s.intEnd = intEnd;
    s.end = i;
    s.exponent = exponent;
    return s;
}

}  // namespace

bool isNumber(std::string_view t) {
    const Scan s = scanNumber(t);
    return s.end > 0 && s.end == t.size();
}

double readNumber(std::string_view t) {
    const Scan s = scanNumber(t);
    if (s.end == 0) return 0.0;
    const std::size_t start = s.start, intEnd = s.intEnd, i = s.end;
    const long long exponent = s.exponent;
    const bool negative = s.negative;
    double value = 0.0;
    const auto r = std::from_chars(t.data() + start, t.data() + i, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the first significant digit decides overflow or underflow.
        long long magnitude = 0;
        std::size_t k = start;
        while (k < intEnd && t[k] == '0') ++k;
        if (k < intEnd) {
            magnitude = static_cast<long long>(intEnd - k) - 1;
        } else {
            std::size_t f = intEnd + 1;
            while (f < t.size() && t[f] == '0') ++f;
            magnitude = -static_cast<long long>(f - intEnd);
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

Integer truncateToInteger(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (t >= kLimit) return std::numeric_limits<Integer>::max();
    if (t < -kLimit) return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(t);
}

Integer readInteger(std::string_view t) {
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    std::size_t j = i;
    while (j < t.size() && isDigit(t[j])) ++j;
    const bool plain = j > i && (j == t.size() || (t[j] != '.' && t[j] != 'e' && t[j] != 'E'));
    if (plain) {
        Integer value = 0;
        // from_chars takes '-' but not '+'.
        const char* first = t.data() + (t[0] == '+' ? 1 : 0);
        if (std::from_chars(first, t.data() + j, value).ec == std::errc()) return value;
    }
    return truncateToInteger(readNumber(t));
}

}  // namespace Prefs
