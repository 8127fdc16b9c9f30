// The conversion engine over the shipped renotation data: the value groups
// found in the table, the notation of every chip of the shipped Munsell deck
// converted to L*a*b* under C and back within a tenth of a step, the edges
// of the notation-to-L*a*b* conversion, and the decoding of typed R'G'B'.
#include <cmath>

#include "colour/munsell_drivers.h"
#include "colour/munsell_notation.h"
#include "colour/whites.h"
#include "munsell_fixture.h"
#include "platform/number_text.h"
#include "refdata/deck_database.h"
#include "tools/munsell/munsell_text.h"

namespace {

using namespace Colour::MunsellNotation;

class MunsellEngineTest : public MunsellTest::Fixture {
protected:
    Table shipped() const { return reorder(GlobalVariables::HVC_Data); }
};

TEST_F(MunsellEngineTest, GroupsOfTheShippedTable) {
    const Table t = shipped();
    ASSERT_TRUE(t.usable()) << t.problem;
    EXPECT_EQ(t.data.cols(), 4753u);
    EXPECT_EQ(t.start[0], 0);
    EXPECT_EQ(t.end[0], 119);
    EXPECT_EQ(t.start[3], 507);
    EXPECT_EQ(t.end[3], 761);
    EXPECT_EQ(t.start[12], 4385);
    EXPECT_EQ(t.end[12], 4751);
    EXPECT_EQ(t.start[13], 4752);
    for (Integer neutral : {762, 1060, 1440, 1890, 2384, 2910, 3440, 3933, 4384, 4752})
        for (int g = 0; g < 13; ++g)
            EXPECT_FALSE(neutral >= t.start[std::size_t(g)] && neutral <= t.end[std::size_t(g)]) << neutral;
    for (int g = 0; g < 13; ++g) {
        for (Integer i = t.start[std::size_t(g)]; i <= t.end[std::size_t(g)]; ++i) {
            EXPECT_EQ(t.data(4, std::size_t(i)), t.levels[std::size_t(g)]) << i;
            if (i > t.start[std::size_t(g)]) {
                EXPECT_LE(t.data(3, std::size_t(i - 1)), t.data(3, std::size_t(i))) << i;
            }
        }
    }
}

// Hue on the 0-100 circle of a hue text ("10RP" is 100, "N" -1).
double circleHue(const std::string& text) {
    const MunsellText::HueReading h = MunsellText::readHue(text, '.');
    return h.family < 0 || h.family == 10 ? -1 : 10 * h.family + h.number;
}

TEST_F(MunsellEngineTest, EveryDeckChipComesBackWithinATenthOfAStep) {
    const Table t = shipped();
    Decks::Database db(MunsellTest::shippedDecks());
    ASSERT_TRUE(db.ok());
    Decks::Statement q(db, "SELECT chip_code FROM Deck1");
    int chips = 0;
    double worstHue = 0, worstValue = 0, worstChroma = 0;
    while (q.step()) {
        const std::string code = q.columnText(0);  // "10RP 1/2"
        const auto space = code.find(' '), slash = code.find('/');
        const std::string hue = code.substr(0, space);
        const double V = Text::toNumber(code.substr(space + 1, slash - space - 1), '.');
        const double C = Text::toNumber(code.substr(slash + 1), '.');
        const MunsellText::HueReading h = MunsellText::readHue(hue, '.');
        const Result r = toLab(t, h.family, h.number, V, C, "1");
        ASSERT_TRUE(r.available);
        const auto back = Colour::MunsellDrivers::convertLabC(r.lab);
        const double H0 = circleHue(hue), H1 = circleHue(back[0]);
        ASSERT_GE(H1, 0) << code << " came back as " << back[0];
        double dH = std::fabs(H1 - H0);
        dH = std::min(dH, 100 - dH);
        worstHue = std::max(worstHue, dH);
        worstValue = std::max(worstValue, std::fabs(Text::toNumber(back[1], '.') - V));
        worstChroma = std::max(worstChroma, std::fabs(Text::toNumber(back[2], '.') - C));
        EXPECT_LE(dH, 0.25) << code << " -> " << back[0] << " " << back[1] << "/" << back[2];
        EXPECT_LE(std::fabs(Text::toNumber(back[1], '.') - V), 0.05) << code << " -> " << back[1];
        EXPECT_LE(std::fabs(Text::toNumber(back[2], '.') - C), 0.2) << code << " -> " << back[2];
        ++chips;
    }
    EXPECT_EQ(chips, 2734);
    RecordProperty("worst_hue", std::to_string(worstHue));
    RecordProperty("worst_chroma", std::to_string(worstChroma));
    RecordProperty("worst_value", std::to_string(worstValue));
}

TEST_F(MunsellEngineTest, EdgesOfTheNotationConversion) {
    const Table t = shipped();
    const auto lab = [&](int f, double h, double V, double C) { return toLab(t, f, h, V, C, "1").lab; };
    // 0R is 10RP; 0YR is 10R.
    EXPECT_EQ(lab(0, 0, 5, 6), lab(9, 10, 5, 6));
    EXPECT_EQ(lab(1, 0, 5, 6), lab(0, 10, 5, 6));
    // An exact group takes its entry; 1R lies 0.4 of the way from 10RP to 2.5R.
    const Vec3 rp = lab(9, 10, 0.4, 2), r25 = lab(0, 2.5, 0.4, 2), r1 = lab(0, 1, 0.4, 2);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(r1[std::size_t(i)], rp[std::size_t(i)] + 0.4 * (r25[std::size_t(i)] - rp[std::size_t(i)]), 1e-9);
    bool found = false;
    for (Integer k = t.start[1]; k <= t.end[1]; ++k)
        if (t.data(3, std::size_t(k)) == 2.5 && t.data(5, std::size_t(k)) == 2) {
            EXPECT_EQ(r25[0], t.data(0, std::size_t(k)));
            EXPECT_EQ(r25[1], t.data(1, std::size_t(k)));
            found = true;
        }
    EXPECT_TRUE(found) << "2.5R 0.4/2 is a renotation entry";
    // Extrapolation below 0.2 and above 9 stays finite and keeps the target lightness.
    for (double V : {0.1, 9.5}) {
        const Result r = toLab(t, 7, 5, V, 6, "1");
        for (double x : r.lab) EXPECT_TRUE(std::isfinite(x)) << V;
        EXPECT_NEAR(r.xyz[1], yOfValue(V), 1e-6) << V;
    }
    // A chroma above the page's largest (5PB 5/32) extrapolates its last chroma step.
    const Vec3 c30 = lab(7, 5, 5, 30), c32 = lab(7, 5, 5, 32), c34 = lab(7, 5, 5, 34), c36 = lab(7, 5, 5, 36);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(c34[std::size_t(i)] - c32[std::size_t(i)], c32[std::size_t(i)] - c30[std::size_t(i)], 1e-9);
        EXPECT_NEAR(c36[std::size_t(i)] - c34[std::size_t(i)], c32[std::size_t(i)] - c30[std::size_t(i)], 1e-9);
    }
}

TEST_F(MunsellEngineTest, TypedRGBIsDecodedBySimpleOrDetailedCurve) {
    using namespace GlobalVariables;
    auto& gamma = GlobalVariables::gamma;
    const auto savedGamma = gamma[0];
    const auto savedMatrix = RGBtoXYZ[0];
    RGBtoXYZ[0] = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}};  // Y = the linear R
    const struct {
        std::array<double, 5> g;
        Integer mode;
        Integer R;
        double linear;  // 0-255 scale
    } cases[] = {
        {{0, 0, 0, 0, 1 / 2.2}, 1, 128, 55.98},
        {{0.055, 1 / 2.4, 0.0031308, 12.92, 1 / 2.2}, 1, 10, 0.774},
        {{0.055, 1 / 2.4, 0.0031308, 12.92, 1 / 2.2}, 1, 128, 55.04},
        {{0.055, 1 / 2.4, 0.0031308, 12.92, 1 / 2.2}, 0, 128, 55.98},
    };
    for (const auto& c : cases) {
        gamma[0] = c.g;
        gammaMode = c.mode;
        const Vec3 xyz = Colour::MunsellDrivers::decodeRGB({c.R, 0, 0}, 0);
        EXPECT_NEAR(xyz[1] * 2.55, c.linear, 0.005) << c.R << " mode " << c.mode;
        EXPECT_EQ(xyz[0], 0);
    }
    gamma[0] = savedGamma;
    RGBtoXYZ[0] = savedMatrix;
}

TEST_F(MunsellEngineTest, PatchMarkColourByTheD50Luminance) {
    using namespace GlobalVariables;
    // A display step that reports every colour outside the gamut.
    const auto outside = [] {
        RGBprime = {10, 20, 30};
        CLIPstatus[3] = 1;
    };
    const struct {
        double Y;
        bool white;
    } cases[] = {{18.4, false}, {18.39, true}, {0, true}, {90, false}};
    for (const auto& c : cases) {
        const auto p = Colour::MunsellDrivers::patchOf({c.Y, c.Y, c.Y}, "D50", outside);
        EXPECT_TRUE(p.clipped);
        EXPECT_EQ(p.whiteMark, c.white) << c.Y;
        EXPECT_EQ(p.rgb, (std::array<double, 3>{10, 20, 30}));
    }
    // Any other white is adapted to D50 first: C's white stays white.
    const auto inside = [] {
        RGBprime = {255, 255, 255};
        CLIPstatus[3] = 0;
    };
    double Xn = 0, Zn = 0;
    XnYnZn("C", 2, Xn, Zn);
    const auto p = Colour::MunsellDrivers::patchOf({Xn, 100, Zn}, "C", inside);
    EXPECT_FALSE(p.clipped);
    EXPECT_NEAR(XYZvector[1], 100, 1e-3);
    XnYnZn("D50", 2, Xn, Zn);
    EXPECT_NEAR(XYZvector[0], Xn, 1e-3);
}

TEST_F(MunsellEngineTest, WorkingSpaceRGBOfColoursUnderC) {
    using namespace GlobalVariables;
    // Black stays 0 whatever the curve; the white of C is the space's white.
    for (int s : {22, 17, 1}) {
        EXPECT_EQ(Colour::MunsellDrivers::workingSpaceRGB({0, 0, 0}, s, false), (std::array<double, 3>{0, 0, 0})) << s;
        double Xn = 0, Zn = 0;
        XnYnZn("C", 2, Xn, Zn);
        for (double c : Colour::MunsellDrivers::workingSpaceRGB({Xn, 100, Zn}, s, false)) EXPECT_NEAR(c, 255, 0.5) << s;
    }
    // A saturated cyan is clamped in a small space.
    const auto cyan = Colour::MunsellDrivers::workingSpaceRGB({20, 40, 80}, 22, false);
    EXPECT_EQ(cyan[0], 0);
}

}  // namespace
