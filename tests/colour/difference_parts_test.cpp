#include <gtest/gtest.h>

#include "colour/difference_parts.h"

using namespace Colour;

namespace {

constexpr double kTol = 5e-5;  // the published values carry four decimals

DifferenceParts row(long r, const Triple& c1, const Triple& c2, ReferenceColour ref = ReferenceColour::Mean,
                    double s = 1, Ciede2000Split split = Ciede2000Split::Primed) {
    DifferenceParts p;
    EXPECT_TRUE(formulaRowParts(r, c1, c2, ref, s, split, p)) << "row " << r;
    return p;
}

void expectParts(const DifferenceParts& p, const DifferenceParts& want, const char* what) {
    EXPECT_NEAR(p.DE, want.DE, kTol) << what;
    EXPECT_NEAR(p.DL, want.DL, kTol) << what;
    EXPECT_NEAR(p.DC, want.DC, kTol) << what;
    EXPECT_NEAR(p.DH, want.DH, kTol) << what;
    EXPECT_NEAR(p.Dh, want.Dh, kTol) << what;
}

}  // namespace

TEST(DifferenceParts, PairValuesOfTheFormulaRows) {
    expectParts(row(0, {50, 0, 0}, {50, 0, 10}), {10, 0, 10, 0, 90}, "neutral to b 10");
    expectParts(row(0, {50, 10, -1}, {60, 10, 1}), {10.1980, 10, 0, 2, -348.5788}, "76 across 0 degrees");
    expectParts(row(12, {50, 10, -1}, {60, 10, 1}), {9.5959, 10, 0, 2.0000, -352.2661}, "2000 across 0 degrees");
    expectParts(row(12, {50, 2.6772, -79.7751}, {50, 0, -82.7485}), {2.0425, 0, 2.9285, -2.7264, -1.9222},
                "first published CIEDE2000 pair");
    const DifferenceParts far = row(12, {50, -40, -5}, {50, 40, 1.4});
    EXPECT_NEAR(far.DE, 59.7492, kTol);
    EXPECT_NEAR(far.DH, 80.9573, kTol);
    EXPECT_NEAR(far.Dh, -185.0764, kTol);
    const DifferenceParts back = row(12, {50, 40, 1.4}, {50, -40, -5});
    EXPECT_NEAR(back.DE, 59.7492, kTol);
    EXPECT_NEAR(back.DH, -80.9573, kTol);
    EXPECT_NEAR(back.Dh, 185.0764, kTol);
}

TEST(DifferenceParts, Cie94AndCmcByReferenceColour) {
    struct Case {
        ReferenceColour ref;
        double cie94, cmc21;
        const char* name;
    };
    // Compare with the mean, the left colour (by preference or Convert left
    // to right) and Convert right to left.
    const Case cases[] = {{ReferenceColour::Mean, 11.2396, 12.9981, "mean"},
                          {ReferenceColour::First, 8.5106, 9.9403, "first"},
                          {ReferenceColour::Second, 13.7931, 16.6375, "second"}};
    for (const Case& c : cases) {
        for (long r : {4, 5}) {  // ΔL is 0, so the textile kL changes nothing
            const DifferenceParts p = row(r, {50, 30, 0}, {50, 10, 0}, c.ref);
            EXPECT_NEAR(p.DE, c.cie94, kTol) << c.name << " row " << r;
            EXPECT_NEAR(p.DC, -20, kTol) << c.name;
        }
        const DifferenceParts m = row(8, {50, 30, 0}, {50, 10, 0}, c.ref);
        EXPECT_NEAR(m.DE, c.cmc21, kTol) << c.name;
        EXPECT_NEAR(m.DC, -20, kTol) << c.name;
    }
    EXPECT_EQ(referenceColour(0, 0), ReferenceColour::Mean);
    EXPECT_EQ(referenceColour(0, 7), ReferenceColour::Mean);
    EXPECT_EQ(referenceColour(0, 1), ReferenceColour::First);
    EXPECT_EQ(referenceColour(1, 0), ReferenceColour::First);
    EXPECT_EQ(referenceColour(2, 1), ReferenceColour::Second);
}

TEST(DifferenceParts, D50RowsComputeAsTheirPartnersAndEqualColoursGiveZero) {
    const Triple a{62.5, -31.2, 44.9}, b{40.1, 12.3, -20.4};
    const long partners[][2] = {{2, 0}, {3, 1}, {6, 4}, {7, 5}, {10, 8}, {11, 9}, {13, 12}};
    for (const auto& pr : partners) {
        const DifferenceParts d50 = row(pr[0], a, b), own = row(pr[1], a, b);
        EXPECT_EQ(d50.DE, own.DE) << pr[0];
        EXPECT_EQ(d50.DL, own.DL) << pr[0];
        EXPECT_EQ(d50.DC, own.DC) << pr[0];
        EXPECT_EQ(d50.DH, own.DH) << pr[0];
        EXPECT_EQ(d50.Dh, own.Dh) << pr[0];
    }
    for (long r = 0; r < 14; ++r) {
        for (auto split : {Ciede2000Split::Primed, Ciede2000Split::Rotated}) {
            const DifferenceParts p = row(r, a, a, ReferenceColour::Mean, 1, split);
            EXPECT_EQ(p.DE, 0) << r;
            EXPECT_EQ(p.DL, 0) << r;
            EXPECT_EQ(p.DC, 0) << r;
            EXPECT_EQ(p.DH, 0) << r;
            EXPECT_EQ(p.Dh, 0) << r;
        }
    }
}

TEST(DifferenceParts, RowsOutsideTheMenuLeaveTheResultAlone) {
    for (long r : {-1L, 14L}) {
        DifferenceParts p{1, 2, 3, 4, 5};
        EXPECT_FALSE(formulaRowParts(r, {50, 0, 0}, {60, 5, 5}, ReferenceColour::Mean, 1, Ciede2000Split::Primed, p));
        EXPECT_EQ(p.DE, 1);
        EXPECT_EQ(p.Dh, 5);
    }
}

TEST(DifferenceParts, RotatedCiede2000KeepsTheTotalAndFlipsWithTheSign) {
    const std::pair<Triple, Triple> pairs[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}},
                                               {{50, -40, -5}, {50, 40, 1.4}},
                                               {{30, 20, 60}, {35, -10, 40}},
                                               {{70, -30, -30}, {65, -20, -45}}};
    for (const auto& [c1, c2] : pairs) {
        const Ciede2000Terms t = ciede2000Terms(c1, c2, 1);
        const DifferenceParts primed = ciede2000Primed(t);
        const DifferenceParts rot = ciede2000Rotated(t);
        EXPECT_NEAR(rot.DE, primed.DE, 1e-9);
        EXPECT_DOUBLE_EQ(rot.DL, t.dLp / t.SL);
        const DifferenceParts neg = ciede2000Rotated(ciede2000Terms(c1, c2, -1));
        EXPECT_NEAR(neg.DE, rot.DE, 1e-12);
        EXPECT_NEAR(neg.DL, -rot.DL, 1e-12);
        EXPECT_NEAR(neg.DC, -rot.DC, 1e-12);
        EXPECT_NEAR(neg.DH, -rot.DH, 1e-12);
        EXPECT_NEAR(neg.Dh, -rot.Dh, 1e-12);
    }
    // The published first pair: the rotation moves part of the hue term into
    // chroma, so the components differ from the plain weighted ones.
    const Ciede2000Terms t = ciede2000Terms({50, 2.6772, -79.7751}, {50, 0, -82.7485}, 1);
    EXPECT_GT(std::abs(ciede2000Rotated(t).DC - t.dCp / t.SC), 1e-3);
}

TEST(DifferenceParts, NeutralColoursDifferInLightnessOnly) {
    const Triple dark{30, 0, 0}, light{70, 0, 0};
    for (long r = 0; r < 14; ++r) {
        const DifferenceParts p = row(r, dark, light, ReferenceColour::Mean, 1, Ciede2000Split::Rotated);
        EXPECT_EQ(p.DC, 0) << r;
        EXPECT_EQ(p.DH, 0) << r;
        EXPECT_EQ(p.Dh, 0) << r;
    }
    EXPECT_DOUBLE_EQ(row(0, dark, light).DE, 40);
    EXPECT_DOUBLE_EQ(row(5, dark, light).DE, 20);                                  // kL = 2
    EXPECT_NEAR(row(8, dark, light).DE, 40 / (2 * 0.040975 * 50 / (1 + 0.01765 * 50)), 1e-12);  // SL of Lr 50
    EXPECT_NEAR(row(9, {10, 0, 0}, {12, 0, 0}).DE, 2 / 0.511, 1e-12);              // Lr 11 below 16
}

TEST(DifferenceParts, SignFactorFlipsTheSignedComponentsOnly) {
    const Triple c1{40, 30, -10}, c2{55, 5, 25};
    for (long r : {0, 1, 4, 8}) {
        const DifferenceParts p = row(r, c1, c2, ReferenceColour::First, 1);
        const DifferenceParts n = row(r, c1, c2, ReferenceColour::First, -1);
        EXPECT_EQ(n.DE, p.DE) << r;
        EXPECT_EQ(n.DL, -p.DL) << r;
        EXPECT_EQ(n.DC, -p.DC) << r;
        EXPECT_EQ(n.DH, p.DH) << r;
        EXPECT_EQ(n.Dh, -p.Dh) << r;
    }
}
