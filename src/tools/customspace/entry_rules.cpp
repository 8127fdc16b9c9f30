#include "tools/customspace/entry_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "platform/number_text.h"

namespace CustomSpace {

std::string Numbers::format(double value, std::string_view mask) const { return Text::formatMask(value, mask, sep); }
double Numbers::read(std::string_view text) const { return Text::toNumber(text, sep); }

namespace {

bool accepted(Member m, char c, char sep) {
    if (c >= '0' && c <= '9') return true;
    if (c == ',' || c == '.' || c == sep) return true;
    return m == Member::Primary && c == '-';
}

// The key inserted at the caret, replacing the selection (step 6).
KeyEdit insertKey(Member m, const std::string& t, char key, int selStart, std::size_t selLen, char sep) {
    KeyEdit e;
    if (!accepted(m, key, sep)) {
        e.beep = true;
        return e;
    }
    e.write = true;
    e.text = t.substr(0, selStart) + key + t.substr(std::min(t.size(), selStart + selLen));
    e.checkCaret = selStart;
    e.caret = selStart + 1;
    return e;
}

}  // namespace

KeyEdit editKey(Member m, int /*index: one rule for every field of a group*/, const std::string& t, const std::string& keyText, int selStart,
                const std::string& selText, const Numbers& n) {
    KeyEdit e;
    if (keyText.size() != 1) {
        e.beep = true;
        return e;
    }
    char key = keyText[0];
    selStart = std::clamp(selStart, 0, static_cast<int>(t.size()));
    const std::size_t selLen = std::min(selText.size(), t.size() - selStart);
    const bool wholeText = selText.size() == t.size();

    if (key == ',' || key == '.') {  // step 1
        key = n.sep;
        if (wholeText) {
            // The separator alone, as typed: a "0" in front would make the
            // typed text read otherwise than the texts the field writes
            // (".2100" typed would read "0.2100").
            e.write = true;
            e.text = std::string(1, key);
            e.checkCaret = selStart;
            e.caret = selStart + 1;
            return e;
        }
        const std::size_t at = t.find(key);
        if (at != std::string::npos) {
            // Judged by where the separator stands, as the texts are written
            // without a leading zero (".31273", not "0.31273").
            const int p = static_cast<int>(at) + 1;  // one-based place of the separator
            if (p == selStart) return e;
            if (p == selStart + 1) {
                e.moveCaret = true;
                e.caret = selStart + 1;
                return e;
            }
            e.beep = true;
            return e;
        }
        return insertKey(m, t, key, selStart, selLen, n.sep);
    }
    if (key == '-' && m == Member::Primary) {  // step 2
        if (wholeText) {
            e.write = true;
            e.text = "-";
            e.checkCaret = selStart;
            e.caret = selStart + 2;
        } else if (t.find('-') != std::string::npos || selStart != 0) {
            e.beep = true;
        } else {
            e.write = true;
            e.text = "-" + t;
            e.checkCaret = selStart;
            e.caret = selStart + 1;
        }
        return e;
    }
    // A deletion removes what it removes and nothing else: no zero is put in
    // front of a leading separator and the caret stays where the deletion
    // was, so that the next key goes where the deleted character stood.
    if ((key == Key::Backspace || key == Key::Delete) && !selText.empty()) {  // step 3
        e.write = true;
        e.text = t.substr(0, selStart) + t.substr(selStart + selLen);
        e.checkCaret = e.caret = selStart;
        return e;
    }
    if (key == Key::Backspace) {  // step 4
        if (selStart == 0) return e;
        e.write = true;
        e.text = t.substr(0, selStart - 1) + t.substr(selStart);
        e.checkCaret = e.caret = selStart - 1;
        return e;
    }
    if (key == Key::Delete) {  // step 5
        if (selStart >= static_cast<int>(t.size())) return e;
        e.write = true;
        e.text = t.substr(0, selStart) + t.substr(selStart + 1);
        e.checkCaret = e.caret = selStart;
        return e;
    }
    return insertKey(m, t, key, selStart, selLen, n.sep);  // step 6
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
