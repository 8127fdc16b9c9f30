// The number and suffix texts of the Density results.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "tools/density/density_text.h"

namespace {

using namespace DensityText;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DensityTextTest, NumbersAsTheResultsShowThem) {
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {density(0.07), ".07"},      {density(-0.02), "-.02"},   {density(1.5), "1.50"},
        {density(0), ".00"},         {percent(99.94), "99.9%"},  {percent(99.95), "100%"},
        {percent(100), "100%"},      {percent(112.6), "113%"},   {percent(-99.94), "-99.9%"},
        {percent(-99.95), "-100%"},  {percent(-0.8), "-.8%"},    {percent(0), ".0%"},
        {percent(42.5), "42.5%"},    {toneValue(100), "100.0%"}, {toneValue(48.3), "48.3%"},
        {wavelength(570), "570nm"},  {density(kNaN), "n.a."},    {density(kInf), "n.a."},
        {percent(kNaN), "n.a."},     {percent(-kInf), "n.a."},   {toneValue(kNaN), "n.a."},
        {wavelength(kInf), "n.a."},  {channelLetter(0), "C"},    {channelLetter(3), "K"},
        {channelLetter(4), ""},      {cellSuffix("1.38"), " (1.38)"},
        {textSuffix("82.1%"), "  (82.1%)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(DensityTextTest, TheSystemDecimalMark) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(density(0.07), ",07");
    EXPECT_EQ(percent(99.94), "99,9%");
    QLocale::setDefault(saved);
}

}  // namespace
