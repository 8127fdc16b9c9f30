// L*a*b* -> Munsell notation agrees with the program's own notation ->
// L*a*b* conversion over the shipped renotation data: notations near the
// published real colours come back as they went out, the reported wrong
// families are mended, a notation that already agrees stands, and greys
// stay "N".
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "colour/munsell_drivers.h"
#include "colour/munsell_engine.h"
#include "colour/munsell_notation.h"
#include "colour/munsell_refine.h"
#include "colour/real_colour.h"
#include "munsell_fixture.h"
#include "platform/number_text.h"
#include "refdata/deck_database.h"
#include "state/work_vectors.h"
#include "tools/munsell/munsell_text.h"

namespace {

using namespace Colour::MunsellNotation;
using Colour::Munsell::HVC;
using Lab = std::array<double, 3>;

// Hue on the 0-100 circle of a hue text (10RP is 100); NaN for "N", "N.A.".
double circleOf(const std::string& hue) {
    const MunsellText::HueReading h = MunsellText::readHue(hue, '.');
    return h.family < 0 || h.family == 10 ? std::nan("") : 10 * h.family + h.number;
}

HVC backOf(const std::array<std::string, 3>& t) {
    return {circleOf(t[0]), Text::toNumber(t[1], '.'), Text::toNumber(t[2], '.')};
}

double hueSteps(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return INFINITY;
    const double d = std::fabs(a - b);
    return std::min(d, 100 - d);
}

Lab labOf(const Table& t, const HVC& n) {
    double hue = std::fmod(n.hue, 100.0);
    if (hue <= 0) hue += 100;
    const int family = std::clamp(int(std::ceil(hue / 10)) - 1, 0, 9);
    return toLab(t, family, hue - 10 * family, n.value, n.chroma, "1").lab;
}

std::string describe(const HVC& n) {
    return std::to_string(n.hue) + " " + std::to_string(n.value) + "/" + std::to_string(n.chroma);
}

std::string describe(const std::array<std::string, 3>& t) { return t[0] + " " + t[1] + "/" + t[2]; }

// Y (white 100) of an L* at or above 8.
double yOfL(double L) { return 100 * std::pow((L + 16) / 116, 3); }

std::array<double, 10> familyLimits() {
    std::array<double, 10> out{};
    for (std::size_t f = 0; f < out.size(); ++f) out[f] = Colour::Munsell::chromaMax(GlobalVariables::HVC_HueName[f]);
    return out;
}

class MunsellRoundTripTest : public MunsellTest::Fixture {
protected:
    Table shipped() const { return reorder(GlobalVariables::HVC_Data); }

    // The notations of the published real colours (the shipped Munsell deck).
    static std::vector<HVC> realEntries() {
        Decks::Database db(MunsellTest::shippedDecks());
        EXPECT_TRUE(db.ok());
        Decks::Statement q(db, "SELECT chip_code FROM Deck1");
        std::vector<HVC> out;
        while (q.step()) {
            const std::string code = q.columnText(0);  // "10RP 1/2"
            const auto space = code.find(' '), slash = code.find('/');
            out.push_back({circleOf(code.substr(0, space)),
                           Text::toNumber(code.substr(space + 1, slash - space - 1), '.'),
                           Text::toNumber(code.substr(slash + 1), '.')});
        }
        return out;
    }
};

// Worst differences of a round trip over notations near the real colours.
struct NetResult {
    int total = 0, close = 0;  // close: within 0.3 hue step and 0.3 chroma
    double worstHue = 0, worstValue = 0, worstChroma = 0;
    std::string worstHueCase, worstValueCase, worstChromaCase;
};

// Offsets of one notation as three numbers in [0, 1).
using Offsets = std::function<std::array<double, 3>()>;

// Each entry moved moves(entry) times, by up to 1.25 hue steps either way, 0.25 in
// value either way and up to 2 down in chroma, taken to L*a*b* by the
// notation conversion and back by the engine. Moves whose colour falls
// outside the real colours are left out.
NetResult roundTrip(const Table& t, const std::vector<HVC>& entries, const std::function<int(const HVC&)>& moves,
                    const Offsets& next) {
    NetResult r;
    for (const HVC& entry : entries) {
        for (int k = 0, m = moves(entry); k < m; ++k) {
            const auto [u1, u2, u3] = next();
            const HVC n{entry.hue + (2 * u1 - 1) * 1.25, entry.value + (2 * u2 - 1) * 0.25, entry.chroma - 2 * u3};
            const Lab lab = labOf(t, n);
            if (!GlobalVariables::RealCIE(lab, "C", "2", 2)) continue;
            const auto back = Colour::MunsellDrivers::convertLabC(lab);
            const HVC b = backOf(back);
            const std::string seen = describe(n) + " -> " + describe(back);
            // Below chroma 0.5 the hue is a matter of hundredths of a unit.
            const double dH = n.chroma < 0.5 ? 0.0 : hueSteps(n.hue, b.hue);
            const double dV = std::fabs(b.value - n.value), dC = std::fabs(b.chroma - n.chroma);
            ++r.total;
            if (dH <= 0.3 && dC <= 0.3) ++r.close;
            if (dH > r.worstHue) r.worstHue = dH, r.worstHueCase = seen;
            if (dV > r.worstValue) r.worstValue = dV, r.worstValueCase = seen;
            if (dC > r.worstChroma) r.worstChroma = dC, r.worstChromaCase = seen;
        }
    }
    return r;
}

TEST_F(MunsellRoundTripTest, NotationsNearTheRealColoursComeBack) {
    const Table t = shipped();
    ASSERT_TRUE(t.usable()) << t.problem;
    const std::vector<HVC> entries = realEntries();
    ASSERT_EQ(entries.size(), 2734u);
    // Four moves per entry along a low-discrepancy sequence, so every run
    // converts the same notations.
    constexpr double kR1 = 0.8191725133961645, kR2 = 0.6710436067037893, kR3 = 0.5497004779019703;
    double j = 0;
    const NetResult r = roundTrip(t, entries, [](const HVC&) { return 4; }, [&j] {
        ++j;
        return std::array<double, 3>{std::fmod(0.5 + j * kR1, 1.0), std::fmod(0.5 + j * kR2, 1.0),
                                     std::fmod(0.5 + j * kR3, 1.0)};
    });
    ASSERT_GT(r.total, 10000);
    const double share = double(r.close) / r.total;
    EXPECT_GE(share, 0.99) << r.close << " of " << r.total;
    EXPECT_LE(r.worstHue, 1.0) << r.worstHueCase;
    EXPECT_LE(r.worstChroma, 0.5) << r.worstChromaCase;
    EXPECT_LE(r.worstValue, 0.1) << r.worstValueCase;
    RecordProperty("notations", std::to_string(r.total));
    RecordProperty("share_within_0_3", std::to_string(share));
    RecordProperty("worst_hue", std::to_string(r.worstHue) + " " + r.worstHueCase);
    RecordProperty("worst_chroma", std::to_string(r.worstChroma) + " " + r.worstChromaCase);
    RecordProperty("worst_value", std::to_string(r.worstValue) + " " + r.worstValueCase);
}

// A denser net of pseudo-random moves (a fixed seed of the standard's
// Mersenne twister, whose output is the same on every library), densest
// around the darkest entries, where the data end and the engine's neighbours
// can lie across the hue circle: no colour near a real one leaves its hue.
TEST_F(MunsellRoundTripTest, SeededNetAroundTheRealColoursKeepsTheHue) {
    const Table t = shipped();
    ASSERT_TRUE(t.usable()) << t.problem;
    std::mt19937 random(3);
    const auto unit = [&random] { return std::ldexp(double(random()), -32); };
    // A braced list is evaluated in order: hue, value, chroma.
    const NetResult r = roundTrip(
        t, realEntries(), [](const HVC& entry) { return entry.value <= 1 ? 64 : 8; },
        [&unit] { return std::array<double, 3>{unit(), unit(), unit()}; });
    ASSERT_GT(r.total, 30000);
    EXPECT_LE(r.worstHue, 1.0) << r.worstHueCase;
    RecordProperty("notations", std::to_string(r.total));
    RecordProperty("worst_hue", std::to_string(r.worstHue) + " " + r.worstHueCase);
}

TEST_F(MunsellRoundTripTest, ReportedNotationsComeBackInTheirOwnFamily) {
    const Table t = shipped();
    ASSERT_TRUE(t.usable()) << t.problem;
    // Once 7.0BG, 9.4R, 7.6R and 6.5GY; all but the third with the L*a*b* the
    // notation conversion gives for them.
    const struct {
        const char* hue;
        double value, chroma;
        Lab lab;       // {} where none was reported
        double near;  // how near lab is to the notation's (rounded notations)
    } cases[] = {
        {"0.98YR", 2.15, 13.24, {21.73, 53.84, 39.76}, 0.006},
        {"7.16RP", 2.58, 7.43, {26.07, 34.46, -3.88}, 0.006},
        {"9R", 2.5, 4, {}, 0},
        {"9.72PB", 1.01, 29.12, {10.47, 109.67, -89.23}, 0.05},  // once 6.5GY 1.0/29.6, at the data's edge
    };
    for (const auto& c : cases) {
        const HVC n{circleOf(c.hue), c.value, c.chroma};
        const Lab lab = labOf(t, n);
        std::vector<Lab> inputs{lab};
        if (c.lab[0] != 0) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(lab[std::size_t(i)], c.lab[std::size_t(i)], c.near) << c.hue;
            inputs.push_back(c.lab);
        }
        for (const Lab& in : inputs) {
            const auto back = Colour::MunsellDrivers::convertLabC(in);
            const MunsellText::HueReading h = MunsellText::readHue(back[0], '.');
            EXPECT_EQ(h.family, MunsellText::readHue(c.hue, '.').family) << c.hue << " -> " << describe(back);
            const HVC b = backOf(back);
            EXPECT_LE(hueSteps(b.hue, n.hue), 0.3) << c.hue << " -> " << describe(back);
            EXPECT_NEAR(b.value, n.value, 0.1) << c.hue << " -> " << describe(back);
            EXPECT_NEAR(b.chroma, n.chroma, 0.3) << c.hue << " -> " << describe(back);
        }
    }
}

TEST_F(MunsellRoundTripTest, RefinementStandsMovesOrGivesUp) {
    const Table& t = Colour::Munsell::notationTable(GlobalVariables::HVC_Data);
    ASSERT_TRUE(t.usable()) << t.problem;
    const auto limits = familyLimits();
    const HVC n{27.3, 5.3, 6.4};  // 7.3Y 5.3/6.4, between the pages, values and chromas of the data
    const Lab lab = labOf(t, n);
    const double Y = yOfL(lab[0]);
    // The work vectors are the caller's: the refinement puts them back.
    GlobalVariables::LabVector = {1, 2, 3};
    GlobalVariables::XYZvector = {4, 5, 6, 7};

    // A notation that already lands on the colour stands.
    EXPECT_FALSE(Colour::Munsell::refine(t, lab, Y, {n.hue, Colour::Munsell::valueOfY(Y), n.chroma}, limits));
    // Starts in another family, across 10RP / R, or at another chroma all
    // come to the notation of the colour.
    for (const HVC& start : std::vector<HVC>{{52.0, 5.0, 3.0}, {98.0, 5.0, 12.0}, {27.0, 5.0, 1.0}}) {
        const auto r = Colour::Munsell::refine(t, lab, Y, start, limits);
        ASSERT_TRUE(r) << describe(start);
        EXPECT_NEAR(r->hue, n.hue, 1e-3) << describe(start);
        EXPECT_NEAR(r->value, n.value, 1e-6) << describe(start);
        EXPECT_NEAR(r->chroma, n.chroma, 1e-3) << describe(start);
        EXPECT_LE(Colour::Munsell::notationDeltaE(t, lab, *r), 1e-3);
    }
    EXPECT_EQ(GlobalVariables::LabVector, (Lab{1, 2, 3}));
    EXPECT_EQ(GlobalVariables::XYZvector, (std::array<double, 4>{4, 5, 6, 7}));

    // A colour that needs more chroma than its family allows (B: 22) and one
    // darker than the data's lowest value keep the engine's notation.
    const Lab beyond = labOf(t, {65, 6, 26});
    EXPECT_FALSE(Colour::Munsell::refine(t, beyond, yOfL(beyond[0]), {63, 6, 20}, limits));
    EXPECT_FALSE(Colour::Munsell::refine(t, {1.0, 3, 2}, 100 / 903.3, {20, 0.1, 1}, limits));
}

TEST_F(MunsellRoundTripTest, GreysStayNeutralAndAgreeingTextsStay) {
    for (const Lab& grey : {Lab{50, 0, 0}, Lab{50, 0.02, -0.01}, Lab{90, 0, 0}})
        EXPECT_EQ(Colour::MunsellDrivers::convertLabC(grey)[0], "N") << grey[0] << " " << grey[1];
    // A renotation entry gives its own notation.
    const Table t = shipped();
    const auto back = Colour::MunsellDrivers::convertLabC(labOf(t, {5, 5, 2}));
    EXPECT_EQ(describe(back), "5.0R 5.0/2.0");
}

TEST_F(MunsellRoundTripTest, TypedLabShowsTheAgreeingNotation) {
    Munsell& w = window();
    ASSERT_EQ(w.illuminSel->Text().toStdString(), "C");
    w.LabBox[0]->setText("26.07");
    w.LabBox[1]->setText("34.46");
    w.LabBox[2]->setText("-3.88");
    EXPECT_EQ(w.HVC2out[0]->text().toStdString(), "7.2RP");  // once 9.4R
    EXPECT_EQ(w.HVC2out[1]->text().toStdString(), "2.6");
    EXPECT_EQ(w.HVC2out[2]->text().toStdString(), "/ 7.4");
}

TEST_F(MunsellRoundTripTest, NotationTableFollowsTheRows) {
    Array2D<double> rows = GlobalVariables::HVC_Data;
    ASSERT_TRUE(Colour::Munsell::notationTable(rows).usable());
    const double L = Colour::Munsell::notationTable(rows).data(0, 0);
    // Same size, other content: the table is built again.
    for (std::size_t j = 0; j < rows.cols(); ++j) rows(0, j) += 1;
    EXPECT_EQ(Colour::Munsell::notationTable(rows).data(0, 0), L + 1);
    for (std::size_t j = 0; j < rows.cols(); ++j) rows(6, j) = 0;  // no chromatic rows left
    EXPECT_FALSE(Colour::Munsell::notationTable(rows).usable());
    EXPECT_TRUE(Colour::Munsell::notationTable(GlobalVariables::HVC_Data).usable());
}

TEST(MunsellValueOfY, InvertsTheNotationLuminance) {
    for (double V : {0.0, 0.2, 0.87, 1.0, 2.5, 5.0, 8.123, 9.9, 10.0})
        EXPECT_NEAR(Colour::Munsell::valueOfY(yOfValue(V)), V, 1e-9) << V;
    EXPECT_EQ(Colour::Munsell::valueOfY(-0.1), -1);
    EXPECT_EQ(Colour::Munsell::valueOfY(100.5), -1);
}

}  // namespace
