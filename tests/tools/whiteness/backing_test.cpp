// The backing verdicts: the black backing's average density and range at
// their limits (unformatted values decide), a band of 0 as density 6, an
// average of 0 failing with no range, and the white backing's chroma,
// lightness and checkpoint rules in their order.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/whiteness/whiteness_backing.h"

namespace {

using WhitenessBacking::Spectrum;

Spectrum flatDensity(double d) {
    Spectrum s;
    s.fill(std::pow(10.0, -d));
    return s;
}

TEST(WhitenessBacking, BlackVerdicts) {
    struct Case {
        Spectrum s;
        std::string text;
        bool compliant;
    };
    Spectrum spread = flatDensity(1.5);
    spread[2] = std::pow(10.0, -(1.5 + 1.5 * 0.05));  // range exactly 5 % before rounding of the mean
    Spectrum wide = flatDensity(1.0);
    wide[10] = 0;  // density 6: range far above 99.5 %
    // The limits themselves pass (a hair inside them, as log10 rounds).
    const Case cases[] = {
        {flatDensity(1.3 + 1e-9), "Davg=1.30 (OK); Drange=.0% (OK)", true},
        {flatDensity(1.7 - 1e-9), "Davg=1.70 (OK); Drange=.0% (OK)", true},
        {flatDensity(1.296), "Davg=1.30 (LOW); Drange=.0% (OK)", false},
        {flatDensity(1.71), "Davg=1.71 (HIGH); Drange=.0% (OK)", false},
        {wide, "Davg=1.16 (LOW); Drange=431% (HIGH)", false},
        {flatDensity(0), "Davg=.00 (LOW); Drange=N.A.% (HIGH)", false},
    };
    for (const Case& c : cases) {
        const auto v = WhitenessBacking::checkBlack(c.s);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.compliant, c.compliant) << c.text;
    }
    const auto s = WhitenessBacking::checkBlack(spread);
    EXPECT_NEAR(s.Drange, 100 * 0.075 / (1.5 + 0.075 / 31), 1e-9);
    EXPECT_NE(s.text.find("% (OK)"), std::string::npos) << s.text;
    EXPECT_NEAR(WhitenessBacking::checkBlack(wide).Davg, (30 * 1.0 + 6.0) / 31, 1e-12);
}

TEST(WhitenessBacking, WhiteVerdicts) {
    Spectrum good;
    good.fill(0.9);
    Spectrum low = good;
    low[2] = 0.29;  // 400 nm
    low[8] = 0.7;   // 460 nm
    low[32] = 0.5;  // 700 nm
    Spectrum edge = good;
    edge[2] = 0.30;  // equal to its least value passes
    struct Case {
        const Spectrum* s;
        double L, C;
        std::string text;
        bool compliant;
    };
    const Case cases[] = {
        {&good, 95.0, 3.0, "C*=3.00 (OK); Refl.: OK", true},
        {&edge, 97.0, 1.0, "C*=1.00 (OK); Refl.: OK", true},
        {&low, 95.0, 1.0, "C*=1.00 (OK); Refl.: LOW (for 3 of 8 pts)", false},
        {&low, 97.2, 1.0, "C*=1.00 (OK); L*=97.2 (HIGH)", false},
        {&good, 95.0, 3.01, "C*=3.01 (HIGH); Refl.: OK", false},
    };
    for (const Case& c : cases) {
        const auto v = WhitenessBacking::checkWhite(*c.s, {c.L, 0, 0}, {c.L, c.C, 90});
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.compliant, c.compliant) << c.text;
    }
    const auto v = WhitenessBacking::checkWhite(low, {95, 0, 0}, {95, 1, 0});
    EXPECT_EQ(v.checkpoints[0], (WhitenessBacking::Checkpoint{400, 0.30, 0.29}));
    EXPECT_EQ(v.checkpoints[7], (WhitenessBacking::Checkpoint{700, 0.75, 0.5}));
}

}  // namespace
