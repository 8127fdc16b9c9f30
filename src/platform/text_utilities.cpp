#include "platform/text_utilities.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/number_format.h"
#include "platform/number_text.h"

namespace GlobalVariables {

std::string DecSepCheck() {
    const std::string back = Text::toText(static_cast<float>(Text::toNumber("1.2")));
    const char second = back.size() > 1 ? back[1] : '\0';
    return second == '2' || second == ',' ? "," : ".";
}

std::string clean_PosInteger(const std::string& text, bool& carriageReturn) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits.push_back(c);
        else if (c == '\r') carriageReturn = true;
    }
    return digits;
}

std::string FormatDataForExport(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char b = c == '/' ? ' ' : c;
        if (b == ' ' && !out.empty() && out.back() == '\t') continue;  // a run of blanks is one
        out.push_back(b == ' ' ? '\t' : b);
    }
    std::size_t start = 0;
    while (start < out.size() && std::isspace(static_cast<unsigned char>(out[start]))) ++start;
    return out.substr(start);
}

namespace {

// Width and pattern of a format code: the whole part, then ten times the
// remainder rounded (8.2 is width 8 with "-#.00"; 8.96 width 8 with "-#").
void decode(double code, long& width, std::string& pattern) {
    width = 0;
    long decimals = 0;
    if (std::isfinite(code)) {
        const double whole = std::floor(code);
        width = whole > 1e6 ? 1000000 : whole < -1e6 ? -1000000 : long(whole);
        decimals = std::lround(10 * (code - whole));
    }
    pattern = "-#";
    if (decimals >= 1 && decimals <= 6) pattern += "." + std::string(std::size_t(decimals), '0');
}

}  // namespace

std::string TextTable(double value1, double value2, double value3, double value4, double value5, double value6,
                      double code1, double code2, double code3, double code4, double code5, double code6) {
    const std::array<double, 6> values{value1, value2, value3, value4, value5, value6};
    const std::array<double, 6> codes{code1, code2, code3, code4, code5, code6};
    std::string row;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (codes[i] == 0) break;
        long width = 0;
        std::string pattern;
        decode(codes[i], width, pattern);
        const std::string text = Text::formatMask(values[i], pattern);
        if (width > long(text.size())) row.append(std::size_t(width) - text.size(), ' ');
        row += text;
    }
    return row;
}

}  // namespace GlobalVariables

namespace Text {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(from));
            return fields;
        }
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    // Back over continuation bytes (10xxxxxx) to the start of the sequence that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // Then to the start of the whole character (its base and marks), where the text is UTF-8.
    const auto decoded = [&text](std::size_t bytes, bool& error) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString t = utf8(QByteArrayView(text.data(), qsizetype(bytes)));
        error = utf8.hasError();
        return t;
    };
    bool error = false;
    const QString kept = decoded(end, error);
    if (error) return std::string(text.substr(0, end));
    const QString around = decoded(std::min(text.size(), end + 64), error);  // the character that does not fit
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, around);
    characters.setPosition(kept.size());
    if (characters.isAtBoundary()) return std::string(text.substr(0, end));
    return kept.left(std::max<qsizetype>(characters.toPreviousBoundary(), 0)).toStdString();
}

int carryCaret(const std::string& before, int caret, const std::string& after, char sep) {
    const auto separatorAt = [sep](const std::string& s) {
        const std::size_t at = s.find_first_of(std::string{sep, '.'});
        return static_cast<int>(at == std::string::npos ? s.size() : at);
    };
    const int size = static_cast<int>(after.size());
    const int first = std::min(!after.empty() && after[0] == '-' ? 1 : 0, size);
    const int from = std::clamp(caret, 0, static_cast<int>(before.size()));
    return std::clamp(separatorAt(after) + from - separatorAt(before), first, size);
}

}  // namespace Text
