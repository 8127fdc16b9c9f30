#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/rendering/reference_illuminant.h"

using namespace Colour;
using GlobalVariables::Integer;

namespace {
using Spectrum = std::array<double, 71>;

Spectrum reference(Integer cct, const char* choice, std::string* name = nullptr) {
    Spectrum s{};
    const std::string n = GlobalVariables::CRI_ReferenceSpectrum(cct, choice, s);
    if (name) *name = n;
    return s;
}
}  // namespace

TEST(ReferenceIlluminant, ChoiceNameTemperatureAndKind) {
    struct Case {
        Integer cct;
        const char* choice;
        const char* name;
        double T;
        bool daylight;
    };
    const Case cases[] = {
        {6504, "2856 K", "2856 K", 2856, false},
        {6504, "5000 K", "5000 K", 5000, false},
        {3000, "D50", "D50", 5000, true},
        {3000, "D65", "D65", 6500, true},  // computed at 6500, not 6504
        {3000, "D75", "D75", 7500, true},
        {3000, "d55", "D55", 5500, true},  // any letter case, the table's text
        {999, "Auto", "999 K", 999, false},
        {4999, "Auto", "4999 K", 4999, false},
        {5000, "Auto", "D50", 5000, true},
        {6449, "Auto", "D64", 6449, true},
        {6450, "Auto", "D65", 6450, true},  // an exact half rounds up
        {6551, "", "D66", 6551, true},
        {6504, "6500 K", "D65", 6504, true},  // not a fixed text: automatic
        {100001, "Auto", "D1000", 100001, true},
    };
    for (const Case& c : cases) {
        const ReferenceIlluminant r = chooseReference(c.cct, c.choice);
        EXPECT_EQ(r.name, c.name) << c.cct << " " << c.choice;
        EXPECT_EQ(r.temperature, c.T) << c.cct << " " << c.choice;
        EXPECT_EQ(r.daylight, c.daylight) << c.cct << " " << c.choice;
    }
    EXPECT_EQ(planckianReferenceName(2700), "2700 K");
    EXPECT_EQ(daylightReferenceName(4650), "D47");
}

TEST(ReferenceIlluminant, RoundHalfUp) {
    const std::array<std::array<double, 2>, 7> cases{
        {{64.5, 65}, {64.49, 64}, {-2.5, -2}, {-2.51, -3}, {79.6, 80}, {0.49999999999999994, 0}, {-0.5, 0}}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c[0]), c[1]) << c[0];
}

TEST(ReferenceIlluminant, DaylightLocusWorkedValues) {
    const DaylightLocus d65 = daylightLocus(6500);
    EXPECT_NEAR(d65.xD, 0.3127788762, 5e-11);
    EXPECT_NEAR(d65.yD, 0.3291834985, 5e-11);
    EXPECT_NEAR(d65.M1, -0.2963396143, 5e-11);
    EXPECT_NEAR(d65.M2, -0.6883212793, 5e-11);
    const DaylightLocus d50 = daylightLocus(5000);
    EXPECT_NEAR(d50.xD, 0.345741, 5e-11);
    EXPECT_NEAR(d50.yD, 0.3586661528, 5e-11);
    EXPECT_NEAR(d50.M1, -1.0400737324, 5e-11);
    EXPECT_NEAR(d50.M2, 0.3666618891, 5e-11);
    EXPECT_NEAR(daylightLocus(100001).xD, 0.2397029451, 5e-11);

    // 7000 K takes the first formula, 7001 K the second.
    const auto first = [](double T) { return -4.607e9 / std::pow(T, 3) + 2967800 / std::pow(T, 2) + 99.11 / T + 0.244063; };
    const auto second = [](double T) { return -2.0064e9 / std::pow(T, 3) + 1901800 / std::pow(T, 2) + 247.48 / T + 0.23704; };
    EXPECT_EQ(daylightLocus(7000).xD, first(7000));
    EXPECT_NE(first(7000), second(7000));
    EXPECT_EQ(daylightLocus(7001).xD, second(7001));
}

TEST(ReferenceIlluminant, PlanckianWorkedValues) {
    Spectrum s{};
    planckian5nm(2856, s);
    EXPECT_NEAR(s[0] / 8.2528480128e-23, 1, 1e-10);
    EXPECT_NEAR(s[36] / 8.4193791696e-22, 1, 1e-10);
    EXPECT_NEAR(s[70] / 1.8189456423e-21, 1, 1e-10);
}

TEST(ReferenceIlluminant, DaylightSpectrum) {
    for (double T : {5000.0, 6504.0, 7001.0, 25000.0, 100001.0}) {
        Spectrum s{};
        cieDaylight5nm(T, s);
        EXPECT_EQ(s[36], 100) << T;  // S0 = 100, S1 = S2 = 0 at 560 nm
        std::array<double, 36> d10{};
        cieDaylight10nm(T, d10);
        for (int i = 0; i < 36; ++i) EXPECT_EQ(s[2 * i], d10[i]) << T << " " << i;
        for (int i = 0; i < 35; ++i) EXPECT_EQ(s[2 * i + 1], (d10[i] + d10[i + 1]) / 2) << T << " " << i;
    }
    // 380 nm at 6500 K: S0 + M1 S1 + M2 S2 with 63.4, 38.5, 3.0.
    std::array<double, 36> d10{};
    cieDaylight10nm(6500, d10);
    const DaylightLocus d = daylightLocus(6500);
    EXPECT_EQ(d10[0], 63.4 + d.M1 * 38.5 + d.M2 * 3.0);
}

TEST(ReferenceIlluminant, FixedAndAutomaticSpectra) {
    std::string name;
    const Spectrum p5000 = reference(1234, "5000 K", &name);
    EXPECT_EQ(name, "5000 K");
    Spectrum planck{};
    planckian5nm(5000, planck);
    EXPECT_EQ(p5000, planck);

    const Spectrum d50 = reference(1234, "D50", &name);
    EXPECT_EQ(name, "D50");
    EXPECT_EQ(d50[36], 100);
    EXPECT_NE(d50[0] / d50[36], p5000[0] / p5000[36]);
    EXPECT_EQ(reference(5000, "Auto", &name), d50);
    EXPECT_EQ(name, "D50");

    const Spectrum a4999 = reference(4999, "Auto", &name);
    EXPECT_EQ(name, "4999 K");
    planckian5nm(4999, planck);
    EXPECT_EQ(a4999, planck);
}

TEST(ReferenceIlluminant, NoTemperatureGivesNaN) {
    for (Integer cct : {Integer(0), Integer(-5)}) {
        std::string name;
        const Spectrum s = reference(cct, "Auto", &name);
        EXPECT_EQ(name, "NaN K") << cct;
        for (double v : s) EXPECT_TRUE(std::isnan(v)) << cct;
    }
    Spectrum s{};
    cieDaylight5nm(-1, s);
    EXPECT_TRUE(std::isnan(s[36]));
}

TEST(ReferenceIlluminant, ShortArrayThrowsBeforeWriting) {
    std::vector<double> shortArray(70, -1.0);
    EXPECT_THROW(GlobalVariables::CRI_ReferenceSpectrum(6500, "Auto", shortArray), std::out_of_range);
    EXPECT_THROW(planckian5nm(3000, shortArray), std::out_of_range);
    std::vector<double> short10(35, -1.0);
    EXPECT_THROW(cieDaylight10nm(6500, short10), std::out_of_range);
    for (double v : shortArray) EXPECT_EQ(v, -1.0);
    for (double v : short10) EXPECT_EQ(v, -1.0);
}
