#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/number_format.h"

namespace Text {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double toNumber(std::string_view text, char decimalSeparator) {
    const char groupMark = decimalSeparator == ',' ? '.' : ',';
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    // Rebuild the number in C notation for a locale-independent parse.
    std::string plain;
    bool anyDigit = false;
    bool nonZeroInteger = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            plain += c;
            anyDigit = true;
            nonZeroInteger = nonZeroInteger || c != '0';
        } else if (c == groupMark && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == decimalSeparator) {
        plain += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            plain += text[i];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        value = nonZeroInteger ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

double toNumber(std::string_view text) { return toNumber(text, systemDecimalSeparator()); }

std::string toText(float value, char decimalSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    char buf[128];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    (void)ec;  // 128 characters hold every float in fixed notation
    std::string out(buf, end);
    for (char& c : out)
        if (c == '.') c = decimalSeparator;
    return out;
}

std::string toText(float value) { return toText(value, systemDecimalSeparator()); }

}  // namespace Text
