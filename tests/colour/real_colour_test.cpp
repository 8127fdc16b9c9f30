#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "colour/real_colour.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"

using GlobalVariables::RealCIE;
using Colour::LocusChain;
using Colour::RealColourBoundary;

namespace {

struct ChainCase {
    const char* code;
    char chain;
    std::size_t points;
    double x0, y0, xLast, yLast;
    bool rising;
};

const LocusChain& chainOf(const RealColourBoundary& b, char c) {
    switch (c) {
    case 'A': return b.A;
    case 'B': return b.B;
    case 'C': return b.C;
    case 'D': return b.D;
    default: return b.E;
    }
}

bool hasPoint(const LocusChain& c, double x, double y) {
    for (std::size_t i = 0; i < c.x.size(); ++i)
        if (c.x[i] == x && c.y[i] == y) return true;
    return false;
}

}  // namespace

TEST(RealColourBoundary, ChainsHaveTheirSizesEndsAndMonotoneY) {
    const ChainCase cases[] = {
        {"2", 'A', 31, 0.04076, 0.31698, 0.08205, 0.83409, true},
        {"2", 'B', 89, 0.03620, 0.33990, 0.17310, 0.00477, false},
        {"2", 'C', 91, 0.66887, 0.33092, 0.08205, 0.83409, true},
        {"2", 'D', 90, 0.66576, 0.33401, 0.73469, 0.26531, false},
        {"2", 'E', 25, 0.17556, 0.00529, 0.17310, 0.00477, false},
        {"10", 'A', 31, 0.04519, 0.32754, 0.08502, 0.81698, true},
        {"10", 'B', 70, 0.03953, 0.34972, 0.17221, 0.01772, false},
        {"10", 'C', 99, 0.66860, 0.33140, 0.08502, 0.81698, true},
        {"10", 'D', 89, 0.66624, 0.33376, 0.72036, 0.27964, false},
        {"10", 'E', 58, 0.18222, 0.01998, 0.17221, 0.01772, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.chain);
        const RealColourBoundary* b = Colour::realColourBoundary(c.code);
        ASSERT_NE(b, nullptr);
        const LocusChain& ch = chainOf(*b, c.chain);
        ASSERT_EQ(ch.x.size(), c.points);
        ASSERT_EQ(ch.y.size(), c.points);
        EXPECT_EQ(ch.x.front(), c.x0);
        EXPECT_EQ(ch.y.front(), c.y0);
        EXPECT_EQ(ch.x.back(), c.xLast);
        EXPECT_EQ(ch.y.back(), c.yLast);
        for (std::size_t i = 1; i < ch.y.size(); ++i) {
            if (c.rising) {
                EXPECT_LE(ch.y[i - 1], ch.y[i]) << "at " << i;
            } else {
                EXPECT_GE(ch.y[i - 1], ch.y[i]) << "at " << i;
            }
        }
    }
}

TEST(RealColourBoundary, ConstantsAgreeWithTheChains) {
    for (const char* code : {"2", "10"}) {
        SCOPED_TRACE(code);
        const RealColourBoundary& b = *Colour::realColourBoundary(code);
        EXPECT_EQ(b.yMax, b.A.y.back());
        EXPECT_EQ(b.C.x.back(), b.A.x.back());
        EXPECT_EQ(b.C.y.back(), b.A.y.back());
        EXPECT_EQ(b.yMin, b.B.y.back());
        EXPECT_EQ(b.E.x.back(), b.B.x.back());
        EXPECT_EQ(b.E.y.back(), b.B.y.back());
        EXPECT_EQ(b.yRed, b.D.y.back());
        EXPECT_EQ(b.yViolet, b.E.y.front());
        // The line of purples joins the red end and the violet end.
        EXPECT_NEAR(b.slope * b.D.x.back() - b.intercept, b.D.y.back(), 5e-6);
        EXPECT_NEAR(b.slope * b.E.x.front() - b.intercept, b.E.y.front(), 5e-6);
        // A and B start with the same two points in opposite order; so do C and D.
        EXPECT_EQ(b.A.x[0], b.B.x[1]);
        EXPECT_EQ(b.A.y[1], b.B.y[0]);
        EXPECT_EQ(b.C.x[0], b.D.x[1]);
        EXPECT_EQ(b.C.y[1], b.D.y[0]);
        EXPECT_LT(b.A.y[0], 0.33333);
        EXPECT_LT(b.C.y[0], 0.33333);
        EXPECT_GT(b.B.y[0], 0.33333);
        EXPECT_GT(b.D.y[0], 0.33333);
    }
}

TEST(RealColourBoundary, InnerPointsOfThe2DegreeLocus) {
    const RealColourBoundary& b = *Colour::realColourBoundary("2");
    EXPECT_TRUE(hasPoint(b.A, 0.00817, 0.53842));
    EXPECT_TRUE(hasPoint(b.B, 0.09129, 0.13270));
    EXPECT_TRUE(hasPoint(b.B, 0.15664, 0.01770));
    EXPECT_TRUE(hasPoint(b.C, 0.30160, 0.69231));
    EXPECT_TRUE(hasPoint(b.C, 0.57515, 0.42423));
    EXPECT_TRUE(hasPoint(b.D, 0.69150, 0.30834));
    EXPECT_TRUE(hasPoint(b.D, 0.72599, 0.27401));
}

TEST(RealColourBoundary, VioletTipOf2DegreeIsLocusPointsWithYStrictlyFalling) {
    // Every point of the tip lies on the 1 nm locus between 360 and 404 nm, in
    // wavelength order.
    const LocusChain& e = Colour::realColourBoundary("2")->E;
    const Tables::CsvTable& t = Tables::cie1931_2deg_spectral_locus_xy_1nm;
    int row = 0;
    for (std::size_t i = 0; i < e.x.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(e.y[i], e.y[i - 1]) << "at " << i;
        }
        while (row < t.rows && !(t.at(row, 1) == e.x[i] && t.at(row, 2) == e.y[i])) ++row;
        ASSERT_LT(row, t.rows) << "point " << i << " is not on the locus after the previous one";
        EXPECT_GE(t.at(row, 0), 360);
        EXPECT_LE(t.at(row, 0), 404);
    }
}

TEST(RealColourBoundary, OtherCodesHaveNone) {
    for (const char* code : {"2F", "10F", "", "02", "2 ", "1"})
        EXPECT_EQ(Colour::realColourBoundary(code), nullptr) << code;
}

TEST(RealCIE, CentralRegionIsRealForAnyObserverText) {
    for (const char* code : {"2", "10", "2F", "10F", "", "observer"})
        EXPECT_TRUE(RealCIE({0.31271, 0.32902, 50}, "D65", code, 0)) << code;
    // Outside it, only "2" and "10" have a boundary.
    for (const char* code : {"2F", "10F", "", "observer"})
        EXPECT_FALSE(RealCIE({0.6, 0.3, 50}, "D65", code, 0)) << code;
}

struct XyCase {
    const char* code;
    double x, y;
    bool real;
};

TEST(RealCIE, ChromaticitiesAgainstTheLocusAndLineOfPurples) {
    const XyCase cases[] = {
        // left border on chain A lies at x = 0.0743 at this height
        {"2", 0.0744, 0.8338, true},
        {"2", 0.0742, 0.8338, false},
        // long-wavelength end; one step further right x + y = 1.00001
        {"2", 0.73469, 0.26531, true},
        {"2", 0.7347, 0.26531, false},
        // line of purples at 0.06316 (x = 0.3) and 0.15617 (x = 0.5)
        {"2", 0.3, 0.05, false},
        {"2", 0.3, 0.1, true},
        // the line itself is rounded: 0.0631600641 becomes 0.06316
        {"2", 0.3, 0.06316, true},
        {"2", 0.3, 0.06315, false},
        // below the red end only the line of purples bounds the right side
        {"2", 0.72, 0.26, true},
        {"2", 0.72, 0.25847, false},  // line at 0.25848
        {"2", 0.5, 0.15, false},
        {"2", 0.5, 0.16, true},
        // x + y = 1 passes, but chain C lies at x = 0.49904 at y = 0.5
        {"2", 0.5, 0.5, false},
        {"2", 0.49903, 0.5, true},
        // top of the locus, and just above it
        {"2", 0.08205, 0.83409, true},
        {"2", 0.08205, 0.8341, false},
        // chain D lies at x = 0.69990 at y = 0.3
        {"2", 0.7, 0.3, false},
        {"2", 0.6, 0.3, true},
        // violet tip: chain E lies at x = 0.17419 at y = 0.005
        {"2", 0.17419, 0.005, true},
        {"2", 0.1742, 0.005, false},
        // below the lowest point
        {"2", 0.1731, 0.00476, false},
        {"2", 0.1731, 0.00477, true},
        // 10° observer: its own ends and violet tip (chain E at x = 0.17756 at y = 0.0185)
        {"10", 0.72036, 0.27964, true},
        {"10", 0.72037, 0.27964, false},
        {"10", 0.08502, 0.81698, true},
        {"10", 0.08502, 0.81699, false},
        {"10", 0.17756, 0.0185, true},
        {"10", 0.17757, 0.0185, false},
        {"10", 0.16841, 0.0185, false},
        // the 2° red end lies below the 10° line of purples
        {"10", 0.73469, 0.26531, false},
    };
    for (const XyCase& c : cases)
        EXPECT_EQ(RealCIE({c.x, c.y, 20}, "D65", c.code, 0), c.real) << c.code << " (" << c.x << ", " << c.y << ")";
}

TEST(RealCIE, ChromaticityIsRoundedToFiveDecimalsFirst) {
    // 0.1049999 rounds to 0.105, which misses the central region: only a code
    // with a boundary can then accept it.
    EXPECT_FALSE(RealCIE({0.1049999, 0.3, 1}, "D65", "other", 0));
    EXPECT_TRUE(RealCIE({0.1049999, 0.3, 1}, "D65", "2", 0));
    EXPECT_TRUE(RealCIE({0.1050051, 0.3, 1}, "D65", "other", 0));
    // Just outside the top rounds onto it.
    EXPECT_TRUE(RealCIE({0.08205, 0.834094, 1}, "D65", "2", 0));
    EXPECT_FALSE(RealCIE({0.08205, 0.834096, 1}, "D65", "2", 0));
}

TEST(RealCIE, ZeroLuminanceWithChromaIsNotReal) {
    EXPECT_FALSE(RealCIE({10, 0, 0}, "D65", "2", 1));
    EXPECT_FALSE(RealCIE({0, 0, 5}, "D65", "2", 1));
    EXPECT_FALSE(RealCIE({0, 5, 0}, "D65", "2", 2));
    EXPECT_FALSE(RealCIE({0, 0, -5}, "D65", "2", 2));
}

TEST(RealCIE, BlackTakesTheChromaticityOfTheWhite) {
    EXPECT_TRUE(RealCIE({0, 0, 0}, "D65", "2", 1));
    EXPECT_TRUE(RealCIE({0, 0, 0}, "D65", "2", 2));
    // The observer number is the code's leading number: "ACES" has a 2° white
    // only and gives Xn = Zn = 0, hence (x, y) = (0, 1), for any other observer.
    EXPECT_TRUE(RealCIE({0, 0, 0}, "ACES", "2", 1));
    EXPECT_TRUE(RealCIE({0, 0, 0}, "ACES", "2F", 1));
    EXPECT_FALSE(RealCIE({0, 0, 0}, "ACES", "10", 1));
    EXPECT_FALSE(RealCIE({0, 0, 0}, "ACES", "10F", 2));
}

TEST(RealCIE, TristimulusAndLabInput) {
    EXPECT_TRUE(RealCIE({41.24, 21.26, 1.93}, "D65", "2", 1));  // sRGB red primary
    EXPECT_FALSE(RealCIE({0, 50, 0}, "D65", "2", 1));           // (0, 1): above the locus
    EXPECT_FALSE(RealCIE({60, 1, 0}, "D65", "2", 1));           // below the line of purples
    EXPECT_TRUE(RealCIE({50, 0, 0}, "A", "2", 2));              // a neutral takes the white of A
    EXPECT_TRUE(RealCIE({50, 60, 40}, "D65", "2", 2));
    EXPECT_FALSE(RealCIE({50, -250, 150}, "D65", "2", 2));      // beyond the green side
}

TEST(RealCIE, OtherKindsAreNotReal) {
    for (GlobalVariables::Integer kind : {3, -1, 100})
        EXPECT_FALSE(RealCIE({0.31271, 0.32902, 50}, "D65", "2", kind)) << kind;
}

TEST(RealCIE, NonNumericChromaticityIsNotReal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(RealCIE({0.5, nan, 1}, "D65", "2", 0));
    EXPECT_FALSE(RealCIE({nan, 0.3, 1}, "D65", "10", 0));
    EXPECT_FALSE(RealCIE({inf, 1, 1}, "D65", "2", 1));  // x = inf / inf
    EXPECT_FALSE(RealCIE({0.3, inf, 1}, "D65", "2", 0));
}

TEST(XYZ2xyYNew, ChromaticityAndBlack) {
    std::array<double, 3> xyY{};
    GlobalVariables::XYZ2xyY_new({20, 30, 50}, xyY, "D65", 2);
    EXPECT_DOUBLE_EQ(xyY[0], 0.2);
    EXPECT_DOUBLE_EQ(xyY[1], 0.3);
    EXPECT_EQ(xyY[2], 30);
    for (GlobalVariables::Integer observer : {2, 10}) {
        double Xn = 0, Zn = 0;
        GlobalVariables::XnYnZn("D50", observer, Xn, Zn);
        GlobalVariables::XYZ2xyY_new({0, 0, 0}, xyY, "D50", observer);
        EXPECT_DOUBLE_EQ(xyY[0], Xn / (Xn + 100 + Zn));
        EXPECT_DOUBLE_EQ(xyY[1], 100 / (Xn + 100 + Zn));
        EXPECT_EQ(xyY[2], 0);
    }
}

TEST(Lab2XYZnoClip, InvertsXYZ2Lab) {
    const std::array<double, 3> samples[] = {{41.24, 21.26, 1.93}, {0.5, 0.4, 0.3}, {95.0499505, 100, 108.8830888}};
    for (GlobalVariables::Integer observer : {2, 10}) {
        for (const auto& xyz : samples) {
            GlobalVariables::XYZvector = {xyz[0], xyz[1], xyz[2], 0};
            GlobalVariables::XYZ2Lab("D65", observer);
            std::array<double, 3> v = GlobalVariables::LabVector;
            GlobalVariables::Lab2XYZnoClip(v, "D65", observer);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], xyz[i], 1e-9) << observer << " " << i;
        }
    }
}

TEST(Lab2XYZnoClip, KeepsNegativesAndChromaOfZeroLightness) {
    double Xn = 0, Zn = 0;
    GlobalVariables::XnYnZn("D65", 2, Xn, Zn);
    // fz = 26/116 − 0.5 lies on the linear branch and gives a negative Z.
    std::array<double, 3> v{10, 0, 100};
    GlobalVariables::Lab2XYZnoClip(v, "D65", 2);
    EXPECT_NEAR(v[2], (116 * (26.0 / 116 - 0.5) - 16) / (24389.0 / 27) * Zn, 1e-12);
    EXPECT_LT(v[2], 0);
    // L* = 0 with a* = 5: Y = 0 but X keeps its value.
    v = {0, 5, 0};
    GlobalVariables::Lab2XYZnoClip(v, "D65", 2);
    EXPECT_EQ(v[1], 0);
    EXPECT_NEAR(v[0], 116 * 0.01 / (24389.0 / 27) * Xn, 1e-12);
    EXPECT_EQ(v[2], 0);
}
