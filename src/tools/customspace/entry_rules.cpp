#include "tools/customspace/entry_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "platform/number_text.h"

namespace CustomSpace {

std::string Numbers::format(double value, std::string_view mask) const { return Text::formatMask(value, mask, sep); }
double Numbers::read(std::string_view text) const { return Text::toNumber(text, sep); }

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool accepted(Member m, char c, char sep) { return isDigit(c) || c == sep || (m == Member::Primary && c == '-'); }

std::string plain(double limit) { return std::to_string(static_cast<long long>(limit)); }

}  // namespace

Typed acceptTyped(Member m, int index, std::string& text, int& caret, const Numbers& n) {
    const Typed refused{false, true};
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    for (char& c : text)
        if (c == ',' || c == '.') c = n.sep;
    for (const char c : text)
        if (!accepted(m, c, n.sep)) return refused;
    const std::size_t minus = text.find('-');
    if (minus != std::string::npos && (minus != 0 || text.find('-', 1) != std::string::npos)) return refused;
    const std::size_t mark = text.find(n.sep);
    if (mark != std::string::npos && text.find(n.sep, mark + 1) != std::string::npos) {
        // The key is the mark before the caret; just after the field's own it changes nothing.
        const bool justAfter = caret >= 2 && text[std::size_t(caret) - 2] == n.sep;
        return {false, !justAfter};
    }

    const int decimals = decimalsOf(text, n.sep);
    const int shown = shownDecimals(m, text, n);
    if (decimals > shown) {
        // A digit typed past the decimals is refused; zeros that a key in front
        // of the mark pushed past them say nothing.
        const bool keyInDecimals = caret > 0 && std::size_t(caret) > mark;
        const std::size_t extra = std::size_t(decimals - shown);
        if (keyInDecimals || text.find_first_not_of('0', text.size() - extra) != std::string::npos) return refused;
        text.erase(text.size() - extra);
        caret = std::min(caret, static_cast<int>(text.size()));
    }
    if (static_cast<int>(text.size()) > lengthLimit(m, text, n)) return refused;

    const Bounds b = bounds(m, index);
    const double v = n.read(text);
    if (m == Member::Primary) {
        if (v < b.minimum || v > b.maximum) return refused;  // no text within the length limit shows it
    } else if (v > b.maximum) {
        text = plain(b.maximum);
        caret = static_cast<int>(text.size());
    }
    return {};
}

std::string finishedText(Member m, int index, const std::string& typed, const Numbers& n) {
    double v = n.read(typed);
    if (m == Member::Primary && index == 1 && v == 0) v = 0.0001;  // the red y stays away from 0
    else v = changeBound(m, index, v);
    return n.format(v, rewritePattern(m, v));
}

int lengthLimit(Member m, const std::string& text, const Numbers& n) {
    switch (m) {
        case Member::Primary: {
            const double v = n.read(text);
            return (v < 0 || (v == 0 && !text.empty() && text[0] == '-')) ? 7 : 6;
        }
        case Member::White:
            return 7;
        case Member::Gamma: {
            const double v = n.read(n.format(n.read(text), "-#.000000"));
            return v > 99.999999 ? 10 : v > 9.999999 ? 9 : 8;
        }
        case Member::Simple:
            return 8;
    }
    return 0;
}

int shownDecimals(Member m, const std::string& text, const Numbers& n) {
    switch (m) {
        case Member::Primary: return 4;
        case Member::White: return 5;
        case Member::Gamma: return 6;
        case Member::Simple: return n.read(text) >= 10 ? 5 : 6;  // 10 shows as 10.00000
    }
    return 0;
}

int decimalsOf(const std::string& text, char sep) {
    const std::size_t at = text.find_first_of(std::string{sep, ',', '.'});
    if (at == std::string::npos) return 0;
    int digits = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') ++digits;
    return digits;
}

const char* rewritePattern(Member m, double v) {
    switch (m) {
        case Member::Primary: return "-#.0000";
        case Member::White: return "#.00000";
        case Member::Gamma: return "-#.000000";
        case Member::Simple: return v >= 10 ? "#.00000" : "#.000000";  // within the 8 characters
    }
    return "";
}

Bounds bounds(Member m, int index) {
    switch (m) {
        case Member::Primary: return {-9.9999, 9.9999};  // 10 has no text within the length limit
        case Member::White: return {0, 1};
        case Member::Gamma: return {0, index == 3 ? 200.0 : 1.0};  // a gamma below 0.1 resets the curve when left
        case Member::Simple: return {1, 10};
    }
    return {-HUGE_VAL, HUGE_VAL};
}

MemberStep whiteStep(int index, double v, double x, double y, double z) {
    MemberStep s;
    const char* mask = "#.00000";
    // A value at a bound as typed ("0.", "1") keeps its text: only a value
    // cut to the bound is written back.
    if (index == 0) {
        if (v <= 0) {
            if (v < 0) s.writes.push_back({0, 0, mask});
            v = 0;
            s.writes.push_back({2, 1 - y, mask});
        } else if (v >= 1) {
            if (v > 1) s.writes.push_back({0, 1, mask});
            v = 1;
            s.writes.insert(s.writes.end(), {{1, 0, mask}, {2, 0, mask}});
        } else if (v > 1 - (y + z) && v + y > 1) {
            s.writes = {{1, 1 - v, mask}, {2, 0, mask}};
        } else {
            s.writes = {{2, 1 - v - y, mask}};
        }
    } else if (index == 1) {
        if (v <= 0) {
            if (v < 0) s.writes.push_back({1, 0, mask});
            v = 0;
            s.writes.push_back({2, 1 - x, mask});
        } else if (v >= 1) {
            s.writes.push_back({0, 0, mask});
            if (v > 1) s.writes.push_back({1, 1, mask});
            v = 1;
            s.writes.push_back({2, 0, mask});
        } else if (v > 1 - (x + z) && v + x > 1) {
            s.writes = {{0, 1 - v, mask}, {2, 0, mask}};
        } else {
            s.writes = {{2, 1 - v - x, mask}};
        }
    }
    s.value = v;
    return s;
}

MemberStep primaryStep(int index, double v, double partner, bool typingZero) {
    MemberStep s;
    const char* mask = "-#.0000";
    if (index % 3 != 2) {
        if (index == 1 && v == 0 && !typingZero) {  // the red y stays away from 0
            v = 0.0001;
            s.writes.push_back({1, v, mask});
        }
        s.writes.push_back({index - index % 3 + 2, 1 - v - partner, mask});
    }
    s.value = v;
    return s;
}

MemberStep gammaStep(int index, double v, bool typing) {
    MemberStep s;
    const char* plain = "#.000000";
    // A value at a bound as typed keeps its text; a value cut to it is written.
    if (index == 0 || index == 2) {
        if (v < 0 || v > 1) s.writes.push_back({index, v < 0 ? 0.0 : 1.0, plain});
        v = std::clamp(v, 0.0, 1.0);
        s.runFit = true;
    } else if (index == 1) {
        if (v < 0.1 && typing) {
            s.value = v;
            return s;
        }
        if (v < 0.1) {
            v = 0;
            s.writes = {{1, 0, plain}, {0, 0, plain}, {2, 0, plain}, {3, 0, "-#.000000"}};
            s.slopeBlackOnWhite = true;
        } else if (v >= 1) {
            if (v > 1) s.writes.push_back({1, 1, plain});
            v = 1;
        }
        s.runFit = true;
    } else if (index == 3) {
        if (v < 0 || v > 200) s.writes.push_back({3, v < 0 ? 0.0 : 200.0, "-#.000000"});
        v = std::clamp(v, 0.0, 200.0);
        s.slopeBlackOnWhite = true;
    }
    s.value = v;
    return s;
}

// Writes of the simple gamma: index 0 the "1 /" field, 1 the exponent.
MemberStep simpleStep(double v) {
    MemberStep s;
    // A value at a bound as typed ("1", "10") keeps its text; a value cut to it is written.
    if (v <= 1) {
        if (v < 1) s.writes.push_back({0, 1, "#.000000"});
        v = 1;
        s.writes.push_back({1, 1, "#.000000"});
    } else if (v >= 10) {
        if (v > 10) s.writes.push_back({0, 10, "#.00000"});
        v = 10;
        s.writes.push_back({1, 0.1, "#.0000000"});
    } else {
        s.writes = {{1, 1 / v, "#.0000000"}};
    }
    s.value = v;
    return s;
}

double changeBound(Member m, int index, double v) {
    switch (m) {
        case Member::Primary:
            return v;
        case Member::White:
            return v >= 1 ? 1 : v <= 0 ? 0 : v;
        case Member::Gamma:
            if (index == 1) return v >= 1 ? 1 : v < 0.1 ? 0 : v;
            if (index == 3) return v >= 200 ? 200 : v <= 0 ? 0 : v;
            return v >= 1 ? 1 : v <= 0 ? 0 : v;
        case Member::Simple:
            return v < 1 ? 1 : v > 10 ? 10 : v;
    }
    return v;
}

SlopeFit optimizeSlope(double g, double t, double a, double s0, const Numbers& n) {
    SlopeFit f;
    if (g != 0 && t != 0) {
        double s = ((1 + a) * std::pow(t, g) - a) / t;
        s = n.read(n.format(s, "-#.000000"));
        if (s > 200) s = 200;
        if (s < 0)
            f.look = SlopeFit::Red;
        else if (s != s0)
            f.look = SlopeFit::Green;
        f.write = true;
        f.text = n.format(s, s < -999.999999 ? "-#.00" : s < -99.999999 ? "-#.0000" : "-#.000000");
    } else if (t == 0 && s0 != 0) {
        f.write = true;
        f.text = n.format(0, "-#.000000");
        f.look = SlopeFit::Green;
    }
    return f;
}

std::string cleanSpaceName(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == ' ' && out.empty()) continue;
        const bool keep = c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '(' || c == ')' || c == '-' || c == '.' || c == '_';
        if (keep) out.push_back(static_cast<char>(c));
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out.empty() ? "CustomRGB" : out;
}

std::string cleanWhiteName(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out.push_back(static_cast<char>(c));
    if (out.empty()) return "Custom";
    return out.substr(0, 6);
}

}  // namespace CustomSpace
