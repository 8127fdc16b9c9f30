#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "state/prefs/number_form.h"

namespace {

using Prefs::readNumber;
using Prefs::truncateToInteger;

TEST(PrefsNumberReader, TakesTheLeadingNumberOfAText) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"3.9", 3.9},          {"-1.7", -1.7},      {"+2", 2},           {"1,7", 1},
        {"10 degrees", 10},    {"abc", 0},          {"", 0},             {"-", 0},
        {".", 0},              {".5", 0.5},         {"5.", 5},           {"1e-07", 1e-07},
        {"2.5E+3x", 2500},     {"7e", 7},           {"7e+", 7},          {" 3", 0},
        {"0x10", 0},           {"inf", 0},          {"nan", 0},          {"1e-400", 0},
        {"00012.50", 12.5},    {"-0.000", -0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(readNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("0.00001e310"), 1e305);
}

TEST(PrefsNumberReader, ReadsBackEveryWrittenDoubleExactly) {
    const double values[] = {0.0,    -0.0,          0.1,     1.0 / 3,     2.5,         22.0,
                             0.2,    1.7,           -1e-300, 5e-324,      DBL_MAX,     -DBL_MIN,
                             1e21,   123456789.125, 1e-7,    0.345666841, 0.555556,    -2.5e17};
    for (double v : values) {
        const std::string text = Prefs::formatDouble(v);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const double back = readNumber(text);
        EXPECT_EQ(back, v) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
    }
    EXPECT_EQ(Prefs::formatDouble(22.0), "22");
    EXPECT_EQ(Prefs::formatDouble(0.2), "0.2");
}

TEST(PrefsNumberReader, IntegersAreCutTowardZeroAndBounded) {
    EXPECT_EQ(truncateToInteger(2.9), 2);
    EXPECT_EQ(truncateToInteger(-2.9), -2);
    EXPECT_EQ(truncateToInteger(-0.5), 0);
    EXPECT_EQ(truncateToInteger(99.7), 99);
    EXPECT_EQ(truncateToInteger(std::nan("")), 0);
    EXPECT_EQ(truncateToInteger(1e30), std::numeric_limits<GlobalVariables::Integer>::max());
    EXPECT_EQ(truncateToInteger(-1e30), std::numeric_limits<GlobalVariables::Integer>::min());
    using Prefs::readInteger;
    EXPECT_EQ(readInteger("3.9"), 3);
    EXPECT_EQ(readInteger("-1.7"), -1);
    EXPECT_EQ(readInteger("+7"), 7);
    EXPECT_EQ(readInteger("12abc"), 12);
    EXPECT_EQ(readInteger("1e3"), 1000);
    EXPECT_EQ(readInteger("x"), 0);
    // Plain digits are exact beyond 2^53; too many digits give the nearest end.
    EXPECT_EQ(readInteger("9007199254740993"), 9007199254740993);
    EXPECT_EQ(readInteger(Prefs::formatInteger(-9223372036854775807 - 1)), -9223372036854775807 - 1);
    EXPECT_EQ(readInteger("99999999999999999999"), std::numeric_limits<GlobalVariables::Integer>::max());
    EXPECT_EQ(Prefs::formatInteger(-42), "-42");
}

}  // namespace
