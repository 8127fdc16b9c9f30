#include "platform/number_format.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Text {

namespace {

struct Mask {
    char sign = 0;             // '-', '+' or 0
    std::string intPart;       // '#' and '0'
    bool hasSeparator = false;
    std::string fracPart;      // '#' and '0'
};

Mask parseMask(std::string_view m) {
    Mask k;
    std::size_t i = 0;
    if (i < m.size() && (m[i] == '-' || m[i] == '+')) k.sign = m[i++];
    while (i < m.size() && (m[i] == '#' || m[i] == '0')) k.intPart += m[i++];
    if (i < m.size() && m[i] == '.') {
        k.hasSeparator = true;
        ++i;
        while (i < m.size() && (m[i] == '#' || m[i] == '0')) k.fracPart += m[i++];
    }
    if (i != m.size()) throw std::invalid_argument("unsupported number mask: " + std::string(m));
    return k;
}

std::string printFixed(double v, int places) {
    std::vector<char> buf(static_cast<std::size_t>(places) + 330);
    std::snprintf(buf.data(), buf.size(), "%.*f", places, v);
    return std::string(buf.data());
}

// Exact decimal digits of |v| rounded half away from zero to `frac` places:
// integer digits (no leading zeros, "0" for zero) and exactly `frac` fraction digits.
void roundedDigits(double v, std::size_t frac, std::string& intDigits, std::string& fracDigits) {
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

}  // namespace

std::string formatMask(double value, std::string_view mask, char decimalSeparator) {
    const Mask k = parseMask(mask);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    std::string intDigits, fracDigits;
    roundedDigits(value, k.fracPart.size(), intDigits, fracDigits);
    const bool zero = intDigits == "0" && fracDigits.find_first_not_of('0') == std::string::npos;

    // Integer part: at least as many digits as there are '0' placeholders.
    std::size_t minInt = 0;
    for (char c : k.intPart) minInt += c == '0';
    std::string ip = intDigits == "0" ? std::string() : intDigits;
    if (ip.size() < minInt) ip.insert(0, minInt - ip.size(), '0');

    // Fraction: trailing '#' places drop their zeros.
    std::string fp = fracDigits;
    while (!fp.empty() && k.fracPart[fp.size() - 1] == '#' && fp.back() == '0') fp.pop_back();

    if (ip.empty() && fp.empty()) ip = "0";

    std::string out;
    if (!zero && ((k.sign == '-' && value < 0) || k.sign == '+')) out += value < 0 ? '-' : '+';
    out += ip;
    if (k.hasSeparator && !fp.empty()) {
        out += decimalSeparator;
        out += fp;
    }
    return out;
}

std::string formatMask(double value, std::string_view mask) {
    return formatMask(value, mask, systemDecimalSeparator());
}

char systemDecimalSeparator() {
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace Text
