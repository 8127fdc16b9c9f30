// The paste rule: a number box takes one number of its kind or nothing, a
// text box takes line ends and tabs as blanks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/pasted_text.h"

namespace {

std::string utf8(const std::u16string& s) {
    std::string out;
    for (const char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

constexpr Paste::NumberKind kRgb{0, 255, 0, u'.'};
constexpr Paste::NumberKind kLab{-220, 200, -1, u'.'};    // three significant digits
constexpr Paste::NumberKind kFactor{0.5, 9.9f, -1, u'.'};  // a limit stored in single precision
constexpr Paste::NumberKind kHue{0, 10, 1, u'.'};
constexpr Paste::NumberKind kKelvin{0, 25000, 0, u'.'};
constexpr Paste::NumberKind kCommaLab{-220, 200, -1, u','};

TEST(PastedText, ANumberBoxTakesOneNumberOfItsKindOrNothing) {
    struct Case {
        std::u16string pasted;
        const Paste::NumberKind* kind;
        std::optional<std::u16string> typed;  // nothing: refused
        std::u16string before = u"", after = u"";
    };
    const std::optional<std::u16string> refused;
    const Case cases[] = {
        // what surrounds one number goes
        {u"\u22124.5", &kLab, u"-4.5"},
        {u" 12.5 ", &kLab, u"12.5"},
        {u"\u00A012.5\u202F", &kLab, u"12.5"},
        {u"+12.5", &kLab, u"12.5"},
        {u"\u2212.5", &kLab, u"-.5"},
        {u"12.5\n", &kLab, u"12.5"},
        {u"12.5\r\n", &kLab, u"12.5"},
        {u" 12.5 \r", &kLab, u"12.5"},
        {u"125", &kRgb, u"125"},
        {u" +125\n", &kRgb, u"125"},
        {u"12,5", &kCommaLab, u"12,5"},
        // what is no number of the box's kind refuses the whole paste
        {u"1e2", &kLab, refused},
        {u"12,5", &kLab, refused},        // a comma where the mark is "."
        {u"12.5", &kCommaLab, refused},   // and the other way
        {u"47.0\t81.0\t63.0", &kRgb, refused},
        {u"47\t81\t63", &kRgb, refused},
        {u"12.5\n13", &kLab, refused},     // a second value after a line end
        {u"12.5\n\n", &kLab, refused},     // one final line end only
        {u" 12.5 ", &kRgb, refused},      // no decimals in a whole-number box
        {u"+12.5", &kRgb, refused},
        {u"/home/ana/scans 2024/L50.txt", &kLab, refused},
        {u"file:///tmp/1.txt", &kLab, refused},
        {u"5000,7", &kKelvin, refused},
        {u"5000.7", &kKelvin, refused},
        {u"1,920", &kKelvin, refused},     // a thousands mark
        {u"1 920", &kKelvin, refused},
        {u"12a", &kLab, refused},
        {u"--5", &kLab, refused},
        {u"+-5", &kLab, refused},
        {u"-5", &kRgb, refused},          // a minus where the minimum is 0
        {u"\u22125", &kRgb, refused},
        {u"", &kRgb, refused},
        {u"-", &kLab, refused},
        {u".", &kLab, refused},
        {u"1.2.3", &kLab, refused},
        // the limits, the limit of single precision included
        {u"255", &kRgb, u"255"},
        {u"256", &kRgb, refused},
        {u"9.9", &kFactor, u"9.9"},
        {u"9.91", &kFactor, refused},
        {u"0.4", &kFactor, refused},
        {u"25000", &kKelvin, u"25000"},
        {u"25001", &kKelvin, refused},
        {std::u16string(400, u'9'), &kKelvin, refused},
        // decimals past the format: zeros are left out, other digits refuse
        {u"12.50", &kLab, u"12.5"},
        {u"5.000", &kLab, u"5.00"},
        {u"100.0", &kLab, u"100."},
        {u"12.53", &kLab, refused},
        {u"4.25", &kHue, refused},
        {u"4.20", &kHue, u"4.2"},
        // into the text around the selection: the whole text is one number
        {u"3", &kRgb, u"3", u"12", u""},
        {u"3", &kRgb, refused, u"42", u"1"},   // 421
        {u"-3", &kLab, refused, u"1", u""},
        {u"-3", &kLab, u"-3", u"", u".5"},
        {u"5", &kLab, u"5", u"1", u".0"},
        {u"0", &kHue, u"", u"1.2", u""},        // 1.20 says 1.2: nothing to type
        {u"5", &kHue, refused, u"1.2", u""},
        {u"5", &kLab, u"5", u"1.2", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.pasted) + " between \"" + utf8(c.before) + "\" and \"" + utf8(c.after) + "\"");
        const auto got = Paste::intoNumberBox(c.pasted, c.before, c.after, *c.kind);
        EXPECT_EQ(got.has_value(), c.typed.has_value());
        if (got && c.typed) EXPECT_EQ(utf8(*got), utf8(*c.typed));
    }
}

TEST(PastedText, ATextBoxTakesLineEndsAndTabsAsBlanks) {
    EXPECT_EQ(Paste::intoTextBox(u"line1\nline2"), u"line1 line2");
    EXPECT_EQ(Paste::intoTextBox(u"line1\r\nline2\rline3\tend"), u"line1 line2 line3 end");
    EXPECT_EQ(Paste::intoTextBox(u"a\n\nb\u2028c"), u"a  b c");
    EXPECT_EQ(Paste::intoTextBox(u" B/2 "), u" B/2 ") << "blanks and the box's own refusals stay as typing meets them";
}

TEST(PastedText, ATextAreaKeepsEachLineEndAsOne) {
    EXPECT_EQ(Paste::intoTextArea(u"line1\r\nline2\rline3\nline4\u2028line5\u2029"), u"line1\nline2\nline3\nline4\nline5\n");
    EXPECT_EQ(Paste::intoTextArea(u"a\n\r\n\tb\u00A0c"), u"a\n\n b\u00A0c") << "two line ends, a tab as a blank";
}

}  // namespace
