#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "colour/validate.h"

using GlobalVariables::Integer;
using GlobalVariables::Validate;

namespace {

constexpr Integer none = GlobalVariables::ValidateNoCaret;

struct Case {
    const char* text;  // as typed, "." standing for the separator
    float minimum, maximum;
    bool whole;
    const char* want;  // "." standing for the system separator
    Integer caret;
};

// '.' replaced by sep.
std::string withSeparator(std::string s, char sep) {
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

// Runs on both system separators; restores the default locale.
class ValidateTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        QLocale::setDefault(GetParam() == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                              : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    char sep() const { return GetParam(); }

    // Each case typed both with "." and with the system separator.
    void check(const Case& c) {
        const std::string want = withSeparator(c.want, sep());
        for (const std::string& typed : {std::string(c.text), withSeparator(c.text, sep())}) {
            std::string text = typed;
            const Integer caret = Validate(text, c.minimum, c.maximum, c.whole);
            EXPECT_EQ(text, want) << "typed '" << typed << "'";
            EXPECT_EQ(caret, c.caret) << "typed '" << typed << "'";
        }
    }

private:
    QLocale saved_;
};

}  // namespace

TEST_P(ValidateTest, WholeNumbers) {
    const Case cases[] = {
        {"12a3", 0, 255, true, "123", 2},
        {"300", 0, 255, true, "255", 3},
        {"-5", 0, 255, true, "5", 0},
        {"5-", 0, 255, true, "5", 1},
        {"1.5", 0, 255, true, "15", 0},   // no separator stays; caret to the start
        {"1.2.3", 0, 255, true, "123", 0},
        {"255", 0, 255, true, "255", none},
        {"0", 0, 255, true, "0", none},
        {"", 0, 255, true, "0", none},    // "-#" writes 0 as "0"
        {"-", 0, 255, true, "0", 1},      // caret 0 moves past the leading zero
        {"007", 0, 255, true, "7", none},
        {"a1b2", 0, 255, true, "12", 1},  // the last removal sets the caret
        {"1\xC3\xA9" "2", 0, 255, true, "12", 1},  // a two-byte character goes whole
        {"-7", -10, 10, true, "-7", none},
        {"-0", -10, 10, true, "0", none},
        {"-20", -10, 10, true, "-10", 3},
    };
    for (const Case& c : cases) check(c);
}

TEST_P(ValidateTest, Decimals) {
    const Case cases[] = {
        {"3.14159", 0, 100, false, "3.14", none},
        {"12.345", 0, 100, false, "12.3", none},
        {"1.2.3", 0, 100, false, "1.23", 2},     // caret after the kept separator
        {".", 0, 100, false, "0.00", 2},
        {"0", 0, 100, false, "0.00", 1},
        {"05", 0, 100, false, "5.00", 1},
        {"", 0, 100, false, "0.00", none},
        {"0.5", 0, 100, false, ".50", none},     // "-#.00" writes no leading zero
        {".5", 0, 100, false, ".50", 2},
        {"5-", 0, 100, false, "5.00", 1},
        {"x\xE2\x82\xAC" "2.5", 0, 100, false, "2.50", 0},
        {"9.995", 0, 100, false, "9.99", none},  // narrows below 9.995: two decimals
        {"99.95", 0, 100, false, "99.9", none},  // narrows below 99.95: one decimal
        {"10", 0, 100, false, "10.0", none},
        {"100", 0, 100, false, "100", none},     // equal to the limit; "-#." ends without separator
        {"150.25", 0, 200, false, "150", none},
        {"150", 0, 100, false, "100", 3},        // the limit written plainly
        {"100.5", 0, 100, false, "100", 3},
    };
    for (const Case& c : cases) check(c);
}

TEST_P(ValidateTest, DecimalsWithNegativeMinimum) {
    const Case cases[] = {
        {"-0", -100, 100, false, "-0.00", 2},
        {"-", -100, 100, false, "-0.00", none},
        {"-.", -100, 100, false, "-0.00", none},
        {"-07", -100, 100, false, "-7.00", 2},
        {"-0.5", -100, 100, false, "-.50", none},
        {"-12.345", -100, 100, false, "-12.3", none},
        {"--5", -100, 100, false, "-5.00", 1},
        {"-150", -100, 100, false, "-100", 4},
        {"", -100, 100, false, "0.00", none},
    };
    for (const Case& c : cases) check(c);
}

TEST_P(ValidateTest, LimitsWrittenPlainly) {
    const Case cases[] = {
        {"", 0.5f, 9.9f, false, "0.5", 3},    // no number: the minimum
        {"0.4", 0.5f, 9.9f, false, "0.5", 3},
        {"12", 0.5f, 9.9f, false, "9.9", 3},
        {"9.9", 0.5f, 9.9f, false, "9.90", none},
        {"0.5", 0.5f, 9.9f, false, ".50", none},
        {"5", 10, 255, true, "10", 2},
        {"99999999999999999999999999999999999999999", 0, 255, true, "255", 3},
    };
    for (const Case& c : cases) check(c);
}

INSTANTIATE_TEST_SUITE_P(Separators, ValidateTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

// The other mark is not a separator on a point system, but both are on a comma system.
TEST(ValidateSeparators, CommaAndPointBothSeparateOnCommaSystem) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::string text = "1,2.3";
    EXPECT_EQ(Validate(text, 0, 100, false), 2);
    EXPECT_EQ(text, "1,23");
    text = "1.5";
    EXPECT_EQ(Validate(text, 0, 100, false), none);
    EXPECT_EQ(text, "1,50");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    text = "1,2.3";
    EXPECT_EQ(Validate(text, 0, 100, false), 1);  // the comma is dropped like a letter
    EXPECT_EQ(text, "12.3");
    QLocale::setDefault(saved);
}

namespace {

// Types keys one at a time at the caret as an entry box does: the check runs
// on each change with the caret, a changed text is written back (and checked
// once more, with the caret at its end, as the write raises the change
// again, now as the program's write), and the caret goes where the first
// check said.
std::string typeKeys(const std::string& keys, float minimum, float maximum, GlobalVariables::ValidateOptions options) {
    std::string box;
    Integer caret = 0;
    for (const char key : keys) {
        box.insert(std::size_t(caret), 1, key);
        std::string text = box;
        options.caret = caret + 1;
        const Integer placed = Validate(text, minimum, maximum, options);
        if (text != box) {
            GlobalVariables::ValidateOptions again = options;
            again.caret = Integer(text.size());
            again.refuseHiddenDigits = false;  // the write-back is the program's
            Validate(text, minimum, maximum, again);
        }
        box = text;
        caret = std::min(placed, Integer(box.size()));
    }
    return box;
}

// Types each case key by key on a point and on a comma system.
template <typename Cases>
void expectTypedOnBothSeparators(const Cases& cases) {
    const QLocale saved;
    for (const char sep : {'.', ','}) {
        QLocale::setDefault(sep == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const auto& c : cases)
            EXPECT_EQ(typeKeys(withSeparator(c.keys, sep), c.minimum, c.maximum, c.options),
                      withSeparator(c.shown, sep))
                << c.keys << " with " << sep;
    }
    QLocale::setDefault(saved);
}

}  // namespace

// Digits typed after a leading zero or a separator stay where they were typed
// although the written text drops the zero, in every format of the boxes.
TEST(ValidateTyping, TypedDigitsFollowTheTextAsWritten) {
    using GlobalVariables::ValidateOptions;
    ValidateOptions significant;  // three significant digits, zero "0.00"
    significant.trailingSeparator = true;
    ValidateOptions plain = significant;  // zero ".00", limits written "-#.0"
    plain.plainZero = true;
    plain.limitMask = "-#.0";
    ValidateOptions oneDecimal = plain;
    oneDecimal.digits = 1;
    ValidateOptions whole;
    whole.digits = 0;
    const struct {
        const char* keys;
        const ValidateOptions& options;
        float minimum, maximum;
        const char* shown;
    } cases[] = {
        {"0.25", significant, -220, 200, ".25"},  {"0.75", significant, -220, 200, ".75"},
        {"-0.25", significant, -220, 200, "-.25"}, {".25", significant, -220, 200, ".25"},
        {"1.25", significant, -220, 200, "1.25"},  {"3.14", significant, -220, 200, "3.14"},
        {"12.34", significant, -220, 200, "12.3"}, {"-3", significant, -220, 200, "-3.00"},
        {"201", significant, -220, 200, "200."},   {"0.5", plain, -220, 200, ".50"},
        {".5", plain, -220, 200, ".50"},           {"-0.5", plain, -220, 200, "-.50"},
        {"-.5", plain, -220, 200, "-.50"},         {"0.25", plain, -220, 200, ".25"},
        {"-0.75", plain, -220, 200, "-.75"},       {"0", plain, -220, 200, ".00"},
        {"-250", plain, -220, 200, "-220."},       {"0.5", oneDecimal, 0, 44, ".5"},
        {"12.34", oneDecimal, 0, 10, "10.0"},      {"12.34", whole, 0, 255, "255"},
        {"0.5", whole, 0, 255, "5"},               {"12.34", ValidateOptions{}, 0.5f, 9.9f, "9.90"},
    };
    expectTypedOnBothSeparators(cases);
}

namespace {

// The formats of the boxes, for text the person typed into them.
struct Formats {
    GlobalVariables::ValidateOptions significant, plain, oneDecimal, nFactor;
    Formats() {
        significant.trailingSeparator = true;  // RGB vs RGB's L*a*b* boxes
        significant.refuseHiddenDigits = true;
        plain = significant;  // Munsell's L*a*b* boxes
        plain.plainZero = true;
        plain.limitMask = "-#.0";
        oneDecimal = plain;  // Munsell's H, V, C boxes
        oneDecimal.digits = 1;
        nFactor.refuseHiddenDigits = true;  // Density's n-factor box
    }
};

}  // namespace

// A digit typed past the decimals that the box shows at the value's
// magnitude is refused, as in a box with fixed decimals: the digits shown
// are never rounded by the ones typed after them, on either separator.
TEST(ValidateTyping, DigitsPastTheShownDecimalsAreRefused) {
    const Formats f;
    const struct {
        const char* keys;
        const GlobalVariables::ValidateOptions& options;
        float minimum, maximum;
        const char* shown;
    } cases[] = {
        // RGB vs RGB's a*: rounding gave ".09", ".02", ".39", "1.24", "12.4".
        {"0.0049", f.significant, -220, 200, "0.00"}, {"0.0099", f.significant, -220, 200, "0.00"},
        {"0.3777", f.significant, -220, 200, ".37"},  {"1.2345", f.significant, -220, 200, "1.23"},
        {"12.345", f.significant, -220, 200, "12.3"}, {"-12.345", f.significant, -220, 200, "-12.3"},
        {"-0.3777", f.significant, -220, 200, "-.37"}, {"9.999", f.significant, -220, 200, "9.99"},
        {"99.99", f.significant, -220, 200, "99.9"},  {"123.45", f.significant, -220, 200, "123."},
        {"0.37777777777777777777", f.significant, -220, 200, ".37"},  // a long paste, typed
        // The limits are judged on the typed text and stay.
        {"199.99", f.significant, -220, 200, "199."}, {"200.5", f.significant, -220, 200, "200."},
        {"-220.9", f.significant, -220, 200, "-220."},
        // Munsell: L*a*b* (zero ".00") and one-decimal hue, value and chroma.
        {"0.0049", f.plain, -220, 200, ".00"},        {"0.3777", f.plain, -220, 200, ".37"},
        {"-1.2345", f.plain, -220, 200, "-1.23"},     {"0.377", f.oneDecimal, 0, 44, ".3"},
        {"12.35", f.oneDecimal, 0, 44, "12.3"},       {"9.99", f.oneDecimal, 0, 10, "9.9"},
        {"30.05", f.oneDecimal, 0, 30, "30.0"},
        // Density's n-factor, 0.5 to 9.9.
        {"1.2345", f.nFactor, 0.5f, 9.9f, "1.23"},    {"9.899", f.nFactor, 0.5f, 9.9f, "9.89"},
        {"9.999", f.nFactor, 0.5f, 9.9f, "9.90"},
    };
    expectTypedOnBothSeparators(cases);
}

// One check of an edited text: the cut falls after the shown decimals
// whatever the caret, which stays with the digits it followed; a text the
// program writes is still rounded into the format.
TEST(ValidateTyping, CutEditedTextAndCaret) {
    const Formats f;
    GlobalVariables::ValidateOptions written = f.significant;
    written.refuseHiddenDigits = false;
    const struct {
        const char* text;
        Integer caret;
        const GlobalVariables::ValidateOptions& options;
        float minimum, maximum;
        const char* want;
        Integer wantCaret, flag;
    } cases[] = {
        {".370", 3, f.significant, -220, 200, ".37", 3, 0},    // typed over the format's own zero
        {".377", 4, f.significant, -220, 200, ".37", 3, 0},    // the typed digit refused, caret back
        {".537", 2, f.significant, -220, 200, ".53", 2, 0},    // typed after the separator
        {"41.23", 1, f.significant, -220, 200, "41.2", 1, 0},  // a digit more before: one decimal fewer
        {"412.3", 1, f.significant, -999, 999, "412.", 1, 0},
        {"-0.004", 6, f.significant, -220, 200, "-0.00", 5, 0},
        {"30.05", 5, f.oneDecimal, 0, 30, "30.0", 4, 1},       // above the limit: cut to it, flagged
        {".377", 4, written, -220, 200, ".38", 3, 0},          // the program's text: rounded
        {"5.37", 4, f.oneDecimal, 0, 10, "5.3", 3, 0},
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto& c : cases) {
        std::string text = c.text;
        Integer flag = 7;
        GlobalVariables::ValidateOptions options = c.options;
        options.caret = c.caret;
        options.limitFlag = &flag;
        EXPECT_EQ(Validate(text, c.minimum, c.maximum, options), c.wantCaret) << c.text;
        EXPECT_EQ(text, c.want) << c.text;
        EXPECT_EQ(flag, c.flag) << c.text;
    }
    QLocale::setDefault(saved);
}
