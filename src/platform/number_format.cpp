#include "platform/number_format.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Text {

namespace {

struct Mask {
    char sign = 0;               // '-', '+' or 0
    std::size_t minInt = 0;      // '0' placeholders before the separator
    bool hasSeparator = false;
    std::string_view fracPart;   // '#' and '0' after the separator
};

Mask parseMask(std::string_view m) {
    Mask k;
    std::size_t i = 0;
    if (i < m.size() && (m[i] == '-' || m[i] == '+')) k.sign = m[i++];
    for (; i < m.size() && (m[i] == '#' || m[i] == '0'); ++i) k.minInt += m[i] == '0';
    if (i < m.size() && m[i] == '.') {
        k.hasSeparator = true;
        const std::size_t first = ++i;
        while (i < m.size() && (m[i] == '#' || m[i] == '0')) ++i;
        k.fracPart = m.substr(first, i - first);
    }
    if (i != m.size()) throw std::invalid_argument("unsupported number mask: " + std::string(m));
    return k;
}

// The general path, for any double and any number of places: |v| rounded half
// away from zero to `frac` places, as its integer digits without leading zeros
// ("0" for zero) and exactly `frac` fraction digits, from the C library's
// printing of the exact binary value.
std::string printFixed(double v, int places) {
    std::vector<char> buf(static_cast<std::size_t>(places) + 330);
    std::snprintf(buf.data(), buf.size(), "%.*f", places, v);
    return std::string(buf.data());
}

void roundedDigitsExact(double v, std::size_t frac, std::string& intDigits, std::string& fracDigits) {
    v = std::fabs(v);
    // Twenty places beyond the last kept one decide the rounding unless they
    // read exactly as a half ("5000…" or "4999…"); then print the binary value exactly.
    std::string s = printFixed(v, static_cast<int>(frac) + 20);
    const std::size_t tail = s.find('.') + 1 + frac;
    const std::string after = s.substr(tail);
    const bool nearHalf = after.find_first_not_of('0', 1) == std::string::npos && after[0] == '5';
    const bool justBelowHalf = after[0] == '4' && after.find_first_not_of('9', 1) == std::string::npos;
    if (nearHalf || justBelowHalf) {
        int exponent = 0;
        std::frexp(v, &exponent);
        s = printFixed(v, std::min(1100, std::max<int>(static_cast<int>(frac) + 1, 53 - exponent)));
    }
    const std::size_t dot = s.find('.');
    std::string ip = s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    fp.resize(std::max(fp.size(), frac + 1), '0');
    const bool up = fp[frac] >= '5';
    std::string digits = ip + fp.substr(0, frac);
    if (up) {
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) digits.insert(digits.begin(), '1');
        else ++digits[static_cast<std::size_t>(k)];
    }
    intDigits = digits.substr(0, digits.size() - frac);
    fracDigits = digits.substr(digits.size() - frac);
    const std::size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? std::string("0") : intDigits.substr(nz);
}

// The fast path, exact in integer arithmetic: |v| = m · 2^e2 splits into an
// integer part I and a fraction F / 2^s (s = −e2); the kept fraction digits
// are ⌊F · 10^frac / 2^s⌋, rounded up when the next bit (the half) is set.
// F · 10^frac < 2^53 · 2^64 needs 128 bits, done in two 64-bit words.
constexpr std::size_t kFastPlaces = 19;  // 10^19 < 2^64

constexpr std::uint64_t kPow10[kFastPlaces + 1] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

struct U128 {
    std::uint64_t hi, lo;
};

U128 multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32, bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffu)};
}

// x >> s for s in 1..127, when the result fits in 64 bits.
std::uint64_t shiftRight(U128 x, unsigned s) {
    if (s < 64) return (x.lo >> s) | (x.hi << (64 - s));
    return x.hi >> (s - 64);
}

bool bitSet(U128 x, unsigned k) { return k < 64 ? (x.lo >> k) & 1u : (x.hi >> (k - 64)) & 1u; }

// False where the fast path does not apply (more than 19 places, |v| ≥ 2^64).
bool roundedDigitsFast(double v, std::size_t frac, std::uint64_t& intValue, std::uint64_t& fracValue) {
    if (frac > kFastPlaces) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v) & 0x7fffffffffffffffull;
    const unsigned biased = static_cast<unsigned>(bits >> 52);
    std::uint64_t m = bits & 0xfffffffffffffull;
    int e2 = -1074;
    if (biased != 0) {
        m |= 1ull << 52;
        e2 = static_cast<int>(biased) - 1075;
    }
    if (e2 >= 0) {
        if (e2 > 11) return false;
        intValue = m << e2;
        fracValue = 0;
        return true;
    }
    const unsigned s = static_cast<unsigned>(-e2);
    std::uint64_t f = m;
    intValue = 0;
    if (s < 64) {
        intValue = m >> s;
        f = m & ((1ull << s) - 1);
    }
    fracValue = 0;
    if (s < 128) {
        // F · 10^frac < 2^117, so a shift of 118 or more leaves 0 and no half bit.
        const std::uint64_t p = kPow10[frac];
        const U128 scaled = multiply(f, p);
        fracValue = shiftRight(scaled, s) + (bitSet(scaled, s - 1) ? 1 : 0);
        if (fracValue == p) {
            fracValue = 0;
            ++intValue;
        }
    }
    return true;
}

thread_local QLocale cachedLocale;
thread_local char cachedSeparator = 0;

}  // namespace

std::string formatMask(double value, std::string_view mask, char decimalSeparator) {
    const Mask k = parseMask(mask);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    const std::size_t frac = k.fracPart.size();
    char intBuf[24];
    char fracBuf[kFastPlaces];
    std::string_view intDigits, fracDigits;  // without leading zeros ("" for zero); `frac` digits
    std::string slowInt, slowFrac;
    std::uint64_t intValue = 0, fracValue = 0;
    if (roundedDigitsFast(value, frac, intValue, fracValue)) {
        if (intValue != 0) {
            const auto r = std::to_chars(intBuf, intBuf + sizeof intBuf, intValue);
            intDigits = std::string_view(intBuf, static_cast<std::size_t>(r.ptr - intBuf));
        }
        for (std::size_t i = frac; i-- > 0; fracValue /= 10) fracBuf[i] = static_cast<char>('0' + fracValue % 10);
        fracDigits = std::string_view(fracBuf, frac);
    } else {
        roundedDigitsExact(value, frac, slowInt, slowFrac);
        if (slowInt != "0") intDigits = slowInt;
        fracDigits = slowFrac;
    }
    const bool zero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string_view::npos;

    // Fraction: trailing '#' places drop their zeros.
    std::size_t fracLen = frac;
    while (fracLen > 0 && k.fracPart[fracLen - 1] == '#' && fracDigits[fracLen - 1] == '0') --fracLen;
    const bool showFraction = k.hasSeparator && fracLen > 0;

    // Integer part: at least as many digits as there are '0' placeholders;
    // a result without any digit prints "0".
    std::size_t padding = k.minInt > intDigits.size() ? k.minInt - intDigits.size() : 0;
    if (intDigits.empty() && padding == 0 && fracLen == 0) padding = 1;

    const bool signed_ = !zero && ((k.sign == '-' && value < 0) || k.sign == '+');
    std::string out;
    out.reserve((signed_ ? 1 : 0) + padding + intDigits.size() + (showFraction ? 1 + fracLen : 0));
    if (signed_) out += value < 0 ? '-' : '+';
    out.append(padding, '0');
    out += intDigits;
    if (showFraction) {
        out += decimalSeparator;
        out += fracDigits.substr(0, fracLen);
    }
    return out;
}

std::string formatMask(double value, std::string_view mask) {
    return formatMask(value, mask, systemDecimalSeparator());
}

char systemDecimalSeparator() {
    // Asking the locale for its mark costs more than formatting a number; the
    // mark is kept per thread and asked again when the default locale changes.
    const QLocale current;
    if (cachedSeparator == 0 || !(current == cachedLocale)) {
        cachedSeparator = current.decimalPoint() == QStringLiteral(",") ? ',' : '.';
        cachedLocale = current;
    }
    return cachedSeparator;
}

}  // namespace Text
