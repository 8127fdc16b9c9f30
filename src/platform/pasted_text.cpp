#include "platform/pasted_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/number_format.h"

namespace Paste {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u2007' || c == u'\u2009' || c == u'\u202F'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view trimmed(std::u16string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

// The decimals the box shows for a value whose text before its mark is wholePart.
int decimalsShown(int digits, std::u16string_view wholePart) {
    if (digits >= 0) return digits;
    if (digits < -1) return 0;
    const auto first = std::find_if(wholePart.begin(), wholePart.end(), [](char16_t c) { return c != u'-' && c != u'0'; });
    const auto n = wholePart.end() - first;
    return n <= 1 ? 2 : n == 2 ? 1 : 0;
}

// The value of a text of an optional minus, digits and at most one mark
// (read whatever the C library's locale; too large a value is an infinity).
double valueOf(std::u16string_view t, char16_t mark) {
    std::string plain;
    for (const char16_t c : t) plain += c == mark ? '.' : static_cast<char>(c);
    if (plain.back() == '.') plain.pop_back();
    double v = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (error == std::errc::result_out_of_range) return plain[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

}  // namespace

NumberKind numberKind(double minimum, double maximum, int digits) {
    return {minimum, maximum, digits, static_cast<char16_t>(Text::systemDecimalSeparator())};
}

std::optional<std::u16string> intoNumberBox(std::u16string_view pasted, std::u16string_view before,
                                            std::u16string_view after, const NumberKind& kind) {
    std::u16string_view t = trimmed(pasted);
    if (t.ends_with(u"\r\n")) t.remove_suffix(2);
    else if (t.ends_with(u'\n') || t.ends_with(u'\r')) t.remove_suffix(1);
    std::u16string number(trimmed(t));
    if (number.starts_with(u'\u2212')) number[0] = u'-';
    else if (number.starts_with(u'+')) {
        number.erase(0, 1);
        if (number.starts_with(u'-') || number.starts_with(u'\u2212')) return std::nullopt;  // a second sign
    }

    // The box's text with the number in place of the selection: one number of the box's kind.
    const std::u16string whole = std::u16string(before) + number + std::u16string(after);
    std::size_t marks = 0, digitCount = 0, markAt = whole.size();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char16_t c = whole[i];
        if (isDigit(c)) ++digitCount;
        else if (c == u'-' && i == 0 && kind.minimum < 0) continue;
        else if (c == kind.mark && kind.digits != 0 && ++marks == 1) markAt = i;
        else return std::nullopt;
    }
    if (digitCount == 0) return std::nullopt;
    const double v = valueOf(whole, kind.mark);
    if (static_cast<float>(v) < static_cast<float>(kind.minimum) || static_cast<float>(v) > static_cast<float>(kind.maximum))
        return std::nullopt;

    // Decimals past those the box shows are taken only as zeros, which change nothing.
    const std::size_t decimals = markAt < whole.size() ? whole.size() - markAt - 1 : 0;
    const auto shown = static_cast<std::size_t>(decimalsShown(kind.digits, std::u16string_view(whole).substr(0, markAt)));
    if (decimals > shown) {
        const std::size_t extra = decimals - shown;
        if (whole.find_first_not_of(u'0', whole.size() - extra) != std::u16string::npos) return std::nullopt;
        if (extra > after.size()) number.erase(number.size() - std::min(number.size(), extra - after.size()));
    }
    return number;
}

namespace {

// The text with each line end (CR LF one) as lineEnd and each tab as a blank.
std::u16string withLineEnds(std::u16string_view pasted, char16_t lineEnd) {
    std::u16string out;
    out.reserve(pasted.size());
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const char16_t c = pasted[i];
        if (c == u'\r' && i + 1 < pasted.size() && pasted[i + 1] == u'\n') continue;  // CR LF: one, at the LF
        const bool ends = c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029';
        out += ends ? lineEnd : c == u'\t' ? u' ' : c;
    }
    return out;
}

}  // namespace

std::u16string intoTextBox(std::u16string_view pasted) { return withLineEnds(pasted, u' '); }

std::u16string intoTextArea(std::u16string_view pasted) { return withLineEnds(pasted, u'\n'); }

}  // namespace Paste
