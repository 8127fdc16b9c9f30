// Characters beyond the basic plane in the text tests: the emoji the tests
// type, a character as a text, the three characters that the framework's
// boundary finder parts before an Indic sign (an emoji, a mathematical
// letter, a character of private use of plane 16), and whether a text holds
// half of a surrogate pair.
#pragma once
#include <QString>

namespace TestSupport {

inline const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, two UTF-16 units

inline constexpr char32_t kPairLeads[] = {0x1F600, 0x1D400, 0x10FFFD};

inline QString characterText(char32_t c) { return QString::fromUcs4(&c, 1); }

inline bool holdsHalfAPair(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isHighSurrogate() && !(i + 1 < t.size() && t[i + 1].isLowSurrogate())) return true;
        if (t[i].isLowSurrogate() && !(i > 0 && t[i - 1].isHighSurrogate())) return true;
    }
    return false;
}

}  // namespace TestSupport
