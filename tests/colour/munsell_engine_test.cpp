#include "colour/munsell_engine.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "csv_tables.h"
#include "platform/number_format.h"

using namespace Colour::Munsell;

namespace {

const HueNames kNames{"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};

// L* of the grey of Munsell value V (bisection on the value formula).
double neutralL(double V) {
    double lo = 0, hi = 100;
    for (int i = 0; i < 60; ++i) ((valueFromY((lo + hi) / 2) < V) ? lo : hi) = (lo + hi) / 2;
    const double Y = (lo + hi) / 2 / 100;
    return Y > 216.0 / 24389 ? 116 * std::cbrt(Y) - 16 : 24389.0 / 27 * Y;
}

// The renotation table in the engine's layout (rows L, a, b, H1, H2, V, C):
// the complete rows of the published table and the greys N1-N10, as the
// deck database holds them.
Array2D<double> renotation() {
    const Tables::CsvTable& t = Tables::munsell_renotation_all_lab_C;
    std::vector<std::array<double, 7>> rows;
    for (int V = 1; V <= 10; ++V) rows.push_back({neutralL(V), 0, 0, 0, -1, double(V), 0});
    for (int j = 0; j < t.rows; ++j) {
        std::array<double, 7> r{};
        for (int c = 0; c < 7; ++c) r[c] = t.at(j, c);
        if (std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2])) rows.push_back(r);
    }
    Array2D<double> d(7, rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (int r = 0; r < 7; ++r) d(r, j) = rows[j][r];
    return d;
}

// CIE Y (white 100) of L*; the chromatic part plays no role in Y.
double yOfL(const std::array<double, 3>& lab) {
    const double f = (lab[0] + 16) / 116;
    return std::max(0.0, f > 6.0 / 29 ? 100 * f * f * f : 100 * (f - 4.0 / 29) * 3 * (6.0 / 29) * (6.0 / 29));
}

std::string fmt1(double v) { return Text::formatMask(v, "#.0", '.'); }

}  // namespace

TEST(MunsellHueFormat, TableOfCases) {
    struct Case { double f, n; const char* text; };
    const Case cases[] = {
        {0, 1000000, "N.A."}, {-1, 1000000, "N.A."}, {-1, 5, "N"},     {0, 10, "10R"},     {0, 9.96, "10R"},
        {0, 9.94, "9.9R"},    {1, 0, "10.0R"},       {0, -2.5, "7.5RP"}, {9, 12.5, "2.5R"}, {0, 2.5, "2.5R"},
        {0, 215, "N.A."},     {2, -125, "N.A."},     {1, 5, "5.0YR"},
    };
    for (const Case& c : cases) EXPECT_EQ(hueFormat(c.f, c.n, kNames, '.'), c.text) << c.f << " " << c.n;
    EXPECT_EQ(hueFormat(4, 0.5, kNames, '.'), fmt1(0.5) + "G");
    EXPECT_EQ(hueFormat(0, 2.5, kNames, ','), "2,5R");
    EXPECT_EQ(hueFormat(3, std::numeric_limits<double>::quiet_NaN(), kNames, '.'), "N.A.");
    EXPECT_EQ(hueFormat(3, std::numeric_limits<double>::infinity(), kNames, '.'), "N.A.");
    EXPECT_EQ(hueFormat(0, 1e300, kNames, '.'), "N.A.");  // bounded, not a long loop
}

TEST(MunsellH2H, PublishedPositions) {
    EXPECT_EQ(h2H(0, 0, "5.0", kNames, '.'), "7.4RP");  // p = 38.9763
    EXPECT_EQ(h2H(0, 3, "5.0", kNames, '.'), "4.9Y");   // h = 90, p = 9.9662
    const double rad = 40 / 57.29577951308232;
    EXPECT_EQ(h2H(std::cos(rad), std::sin(rad), "5.0", kNames, '.'), "10R");  // p = 3.9947
    EXPECT_EQ(h2H(0, 0, "10.1", kNames, '.'), fmt1(0) + "R");  // no band: position 0
    EXPECT_EQ(h2H(0, 0, "5,0", kNames, ','), "7,4RP");
}

TEST(MunsellChromaMax, FamiliesIgnoreCase) {
    EXPECT_EQ(chromaMax("PB"), 44);
    EXPECT_EQ(chromaMax("pb"), 44);
    EXPECT_EQ(chromaMax("Y"), 20);
    EXPECT_EQ(chromaMax("N"), 0);
    EXPECT_EQ(chromaMax(""), 0);
}

TEST(MunsellValue, FromLuminance) {
    EXPECT_EQ(valueFromY(0), 0);
    EXPECT_NEAR(valueFromY(100), 10.0015, 5e-5);
    EXPECT_NEAR(valueFromY(0.9), 0.787, 5e-4);  // the low formula at its limit
    EXPECT_EQ(fmt1(valueFromY(100)), "10.0");
    EXPECT_EQ(readNumber("N.A.", '.'), 0);
    EXPECT_EQ(readNumber("", ','), 0);
    EXPECT_EQ(readNumber("2,5", ','), 2.5);
}

TEST(MunsellDelta, HueDifferenceIsNotWrapped) {
    const double r = 1 / 57.29577951308232;
    const std::array<double, 3> s{50, 20 * std::cos(350 * r), 20 * std::sin(350 * r)};
    const std::array<double, 3> e{50, 20 * std::cos(10 * r), 20 * std::sin(10 * r)};
    EXPECT_NEAR(deltaLCh(s, e, 1.0).dh, -340, 1e-9);
    EXPECT_EQ(deltaLCh(s, e, 0.0).dH, 0);  // dE² below dL² + dC²: no hue difference
}

TEST(MunsellSort, SampleOnAnEntryAndTies) {
    const Array2D<double> d = renotation();
    RawTable raw{};
    const int j = 1234;
    ASSERT_TRUE(sortNeighbours(d, {d(0, j), d(1, j), d(2, j)}, raw));
    EXPECT_EQ(raw[0][0], j);
    EXPECT_EQ(raw[0][1], 0);
    EXPECT_EQ(raw[0][2], 0);
    EXPECT_EQ(raw[0][3], 0);
    for (int row = 1; row < 8; ++row)
        if (raw[row][0] != kNoEntry) {
            EXPECT_LE(std::abs(raw[row][3]), 180) << row;
        }

    // Two entries at the same distance: the earlier one is the nearest.
    Array2D<double> twin(7, 25);
    for (int c = 0; c < 25; ++c) {
        const double v[7] = {50.0 + c, 10, 10, 5, 0, 5, 4};
        for (int r = 0; r < 7; ++r) twin(r, c) = v[r];
    }
    for (int r = 0; r < 7; ++r) twin(r, 1) = twin(r, 0);
    ASSERT_TRUE(sortNeighbours(twin, {50, 10, 10}, raw));
    EXPECT_EQ(raw[0][0], 0);
}

TEST(MunsellSort, BoundedPassesAndNonFiniteInput) {
    Array2D<double> few(7, 3);
    for (int c = 0; c < 3; ++c) {
        const double v[7] = {40.0 + 10 * c, 5, 5, 5, 0, 4.0 + c, 2};
        for (int r = 0; r < 7; ++r) few(r, c) = v[r];
    }
    RawTable raw{};
    ASSERT_TRUE(sortNeighbours(few, {50, 5, 5}, raw));  // under 20 entries: the last pass that had any
    EXPECT_EQ(raw[0][0], 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RawTable before = raw;
    EXPECT_FALSE(sortNeighbours(few, {nan, 0, 0}, raw));
    EXPECT_EQ(raw, before);
    const auto texts = convert(few, kNames, {50, nan, 0}, yOfL, raw, '.');
    EXPECT_EQ(texts, (std::array<std::string, 3>{"N.A.", "N.A.", "N.A."}));
    EXPECT_FALSE(sortNeighbours(Array2D<double>(7, 0), {50, 0, 0}, raw));
}

// Every chromatic renotation entry converts back to its own hue and chroma.
TEST(MunsellConvert, RenotationEntriesGiveTheirOwnNotation) {
    const Array2D<double> d = renotation();
    RawTable raw{};
    int checked = 0, hueMisses = 0, chromaMisses = 0;
    for (std::size_t j = 0; j < d.cols(); ++j) {
        if (d(4, j) < 0 || d(6, j) < 2) continue;
        const auto t = convert(d, kNames, {d(0, j), d(1, j), d(2, j)}, yOfL, raw, '.');
        const double H = d(3, j);
        const std::string hue = Text::formatMask(H, H > 9.95 ? "#" : "#.0", '.') + kNames[int(d(4, j))];
        hueMisses += t[0] != hue;
        chromaMisses += t[2] != fmt1(d(6, j));
        ++checked;
    }
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(hueMisses, 0);
    EXPECT_EQ(chromaMisses, 0);
}

TEST(MunsellConvert, NeutralsAndValue) {
    const Array2D<double> d = renotation();
    RawTable raw{};
    auto t = convert(d, kNames, {50, 0, 0}, yOfL, raw, '.');
    EXPECT_EQ(t[0], "N");
    EXPECT_EQ(t[1], fmt1(valueFromY(yOfL({50, 0, 0}))));
    t = convert(d, kNames, {100, 0, 0}, yOfL, raw, '.');
    EXPECT_EQ(t[1], "10.0");
    t = convert(d, kNames, {0, 0, 0}, yOfL, raw, '.');
    EXPECT_EQ(t[1], fmt1(0));
    // A mid-grey 5R 5/10 lies between the pages of 5R: hue 5R, chroma 10.
    t = convert(d, kNames, {51.0, 30.0, 12.0}, yOfL, raw, '.');
    EXPECT_NE(t[0], "N.A.");
    EXPECT_NE(t[2], "N.A.");
}
