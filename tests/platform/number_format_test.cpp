#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/number_format.h"
#include "support/locale_scope.h"

using Text::formatMask;

TEST(NumberFormat, MasksOnPointSeparator) {
    struct Case { double v; const char* mask; const char* want; };
    const Case cases[] = {
        {0.5, "-#.00", ".50"},        {12.345, "-#.00", "12.35"},  {-1.5, "-#.00", "-1.50"},
        {1.005, "-#.00", "1.00"},       // 1.005 is 1.00499999999999989... in binary
        {0.125, "-#.00", ".13"},      // exact binary half rounds away from zero
        {-0.125, "-#.00", "-.13"},    {2.5, "-#", "3"},           {-2.5, "-#", "-3"},
        {0, "-#", "0"},               {-0.4, "-#", "0"},          {99.95, "-#.0", "100.0"},
        {12.34, "-#.0", "12.3"},      {1234.56789, "-#.0000", "1234.5679"},
        {0.3127, "#.000000", ".312700"}, {-0.3127, "#.000000", ".312700"},
        {120.4, "-#.", "120"},        {5, "+#.0", "+5.0"},         {0.5, "0.00", "0.50"},
        {7, "000", "007"},            {1.5, "#.##", "1.5"},        {999.999, "-#.00", "1000.00"},
        {1234.5, "-#", "1235"},       {0.045, "-#.00", ".04"},     {2.675, "-#.00", "2.67"},
        {1e-30, "-#.00", ".00"},      {1e20, "-#", "100000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatMask(c.v, c.mask, '.'), c.want) << c.v << " " << c.mask;
}

TEST(NumberFormat, CommaSeparatorAndNonFinite) {
    EXPECT_EQ(formatMask(3.14159, "-#.00", ','), "3,14");
    EXPECT_EQ(formatMask(-0.5, "-#.0000", ','), "-,5000");
    EXPECT_EQ(formatMask(std::numeric_limits<double>::quiet_NaN(), "-#.00", '.'), "NaN");
    EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "-#.00", ','), "Inf");
    EXPECT_EQ(formatMask(-std::numeric_limits<double>::infinity(), "-#", '.'), "-Inf");
    EXPECT_THROW(formatMask(1, "#,##0.00", '.'), std::invalid_argument);
}

TEST(NumberFormat, SystemSeparatorFollowsLocale) {
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Text::systemDecimalSeparator(), ',');
        EXPECT_EQ(formatMask(1.25, "-#.0"), "1,3");
    }
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Text::systemDecimalSeparator(), '.');
    EXPECT_EQ(formatMask(1.25, "-#.0"), "1.3");
}
