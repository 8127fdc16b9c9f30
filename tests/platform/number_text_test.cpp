#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text_utilities.h"
#include "support/locale_scope.h"
#include "platform/number_format.h"
#include "platform/number_text.h"

TEST(NumberText, ReadsLeadingNumber) {
    struct Case { const char* text; char sep; double want; };
    const Case cases[] = {
        {"", '.', 0},          {"-", '.', 0},         {".", '.', 0},          {",", ',', 0},
        {"-,", ',', 0},        {"1.5", '.', 1.5},     {"1,5", ',', 1.5},      {".5", '.', 0.5},
        {"-3.25x", '.', -3.25}, {"+2", '.', 2},       {"12abc", '.', 12},     {"1e3", '.', 1},
        {"1.2.3", '.', 1.2},   {"1,2,3", ',', 1.2},   {" 7", '.', 0},
        // the other mark groups digits of the integer part only
        {"1,234.5", '.', 1234.5}, {"1.234,5", ',', 1234.5}, {"1.2", ',', 12},
        {"1,2", '.', 12},      {"1,5.2,3", '.', 15.2}, {",5", '.', 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Text::toNumber(c.text, c.sep), c.want) << c.text << " " << c.sep;
}

TEST(NumberText, OutOfRangeText) {
    const std::string big = std::string(400, '9');
    EXPECT_EQ(Text::toNumber(big, '.'), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Text::toNumber("-" + big, '.'), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Text::toNumber("0." + std::string(400, '0') + "1", '.'), 0.0);
}

TEST(NumberText, WritesShortestSingle) {
    struct Case { float v; char sep; const char* want; };
    const Case cases[] = {
        {9.9f, '.', "9.9"},    {100.0f, '.', "100"},    {0.5f, '.', "0.5"},   {0.5f, ',', "0,5"},
        {-2.25f, ',', "-2,25"}, {255.0f, '.', "255"},   {0.1f, '.', "0.1"},   {0.0f, '.', "0"},
        {1e10f, '.', "10000000000"}, {16777217.0f, '.', "16777216"},  {1.0f / 3.0f, '.', "0.33333334"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::toText(c.v, c.sep), c.want) << c.v;
    EXPECT_EQ(Text::toText(std::numeric_limits<float>::quiet_NaN(), '.'), "NaN");
    EXPECT_EQ(Text::toText(-std::numeric_limits<float>::infinity(), '.'), "-Inf");
    // every float written reads back unchanged
    for (float v : {9.9f, 0.3127f, 123.456f, 1e-7f, 3.4e38f})
        EXPECT_EQ(static_cast<float>(Text::toNumber(Text::toText(v, ','), ',')), v) << v;
}

TEST(NumberText, SystemSeparatorFollowsLocale) {
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_DOUBLE_EQ(Text::toNumber("1,5"), 1.5);
        EXPECT_DOUBLE_EQ(Text::toNumber("1.5"), 15);
        EXPECT_EQ(Text::toText(0.5f), "0,5");
    }
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(Text::toNumber("1,5"), 15);
    EXPECT_DOUBLE_EQ(Text::toNumber("1.5"), 1.5);
    EXPECT_EQ(Text::toText(0.5f), "0.5");
}

TEST(DecSepCheck, MatchesLocaleSeparator) {
    struct Case { QLocale locale; const char* want; };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "."},
        {QLocale(QLocale::German, QLocale::Germany), ","},
        {QLocale(QLocale::French, QLocale::France), ","},
        {QLocale(QLocale::German, QLocale::Switzerland), "."},
        {QLocale::c(), "."},
    };
    for (const Case& c : cases) {
        LocaleScope scope(c.locale);
        EXPECT_EQ(GlobalVariables::DecSepCheck(), c.want) << c.locale.name().toStdString();
        EXPECT_EQ(GlobalVariables::DecSepCheck(), std::string(1, Text::systemDecimalSeparator()));
    }
}
