#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/iso/status_density.h"
#include "csv_tables.h"

using GlobalVariables::D_ISO;

namespace {

using Spectrum = std::array<double, 36>;
using Result = std::array<double, 5>;

const char* const kStatuses[] = {"Status A", "Status E", "Status I", "Status T"};

double nmAt(std::size_t i) { return 380.0 + 10.0 * double(i); }

// Two-level spectrum: `low` up to and including `edge` nm, `high` above it.
Spectrum step(double low, double edge, double high) {
    Spectrum s{};
    for (std::size_t i = 0; i < 36; ++i) s[i] = nmAt(i) <= edge ? low : high;
    return s;
}

Result run(const Spectrum& s, const std::string& status) {
    Result r;
    r.fill(-99);
    D_ISO(s, status, r);
    return r;
}

TEST(StatusDensityTable, ColumnsSumTo100AndStatusEAndTDifferWhereDocumented) {
    const Tables::CsvTable& t = Tables::iso5_3_status_density_weights_10nm;
    ASSERT_EQ(t.rows, 36);
    ASSERT_EQ(t.cols, 14);
    for (int r = 0; r < 36; ++r) EXPECT_EQ(t.at(r, 0), 380 + 10 * r);
    for (int c = 1; c < t.cols; ++c) {
        double sum = 0;
        for (int r = 0; r < 36; ++r) sum += t.at(r, c);
        EXPECT_NEAR(sum, 100, 0.0002 + 1e-9) << t.header[c];
    }
    // Status E and T share the red table; their green tables differ only at 470, 480, 510 and 520 nm.
    const int er = t.column("E_red"), tr = t.column("T_red"), eg = t.column("E_green"), tg = t.column("T_green");
    std::vector<int> differing;
    for (int r = 0; r < 36; ++r) {
        EXPECT_EQ(t.at(r, er), t.at(r, tr));
        if (t.at(r, eg) != t.at(r, tg)) differing.push_back(380 + 10 * r);
    }
    EXPECT_EQ(differing, (std::vector<int>{470, 480, 510, 520}));
    EXPECT_EQ(t.at(13, eg), 12.8802);
    EXPECT_EQ(t.at(13, tg), 12.8804);
}

TEST(StatusDensity, FlatSpectraGiveTheSameDensityInEveryChannel) {
    for (const char* status : kStatuses) {
        for (const auto& [level, expected] : {std::pair{1.0, 0.0}, std::pair{0.5, std::log10(2.0)}}) {
            Spectrum s;
            s.fill(level);
            const Result r = run(s, status);
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(r[c], expected, 1e-6) << status << " level " << level << " c " << c;
        }
    }
}

// Check values of the four statuses, to four decimals.
TEST(StatusDensity, MatchesTheReferenceValues) {
    struct Case {
        const char* status;
        Spectrum spectrum;
        std::array<double, 4> densities;  // NaN: not checked
        double largest;
    };
    const double x = std::nan("");
    const Spectrum redDark = step(1.0, 580, 0.1);
    const Spectrum blueDark = step(0.05, 490, 0.9);
    const Case cases[] = {
        {"Status A", redDark, {1.0000, 0.0000, 0.0000, 0.1790}, 0},
        {"Status I", redDark, {1.0000, 0.0000, 0.0000, 0.1790}, 0},
        {"Status E", redDark, {1.0164, 0.0024, 0.0000, 0.1790}, 0},
        {"Status T", redDark, {1.0164, 0.0024, 0.0000, 0.1790}, 0},
        {"Status A", blueDark, {0.0458, x, 1.3012, 0.0559}, 2},
        {"Status E", blueDark, {0.0458, x, 1.2895, 0.0559}, 2},
        {"Status I", blueDark, {0.0458, x, 1.3010, 0.0559}, 2},
        {"Status T", blueDark, {0.0458, x, 0.9003, 0.0559}, 2},
    };
    for (const Case& c : cases) {
        const Result r = run(c.spectrum, c.status);
        for (int k = 0; k < 4; ++k)
            if (!std::isnan(c.densities[k])) {
                EXPECT_NEAR(r[k], c.densities[k], 0.00005) << c.status << " element " << k;
            }
        EXPECT_EQ(r[4], c.largest) << c.status;
    }
}

TEST(StatusDensity, StatusIReadsOnlyItsNarrowBands) {
    Spectrum base;
    base.fill(0.4);
    const Result ref = run(base, "Status I");
    // Channel c depends on [from, to] nm only.
    const std::array<std::pair<int, int>, 3> bands{{{600, 650}, {510, 560}, {400, 460}}};
    for (std::size_t i = 0; i < 36; ++i) {
        Spectrum s = base;
        s[i] = 0.9;
        const Result r = run(s, "Status I");
        const int nm = int(nmAt(i));
        for (int c = 0; c < 3; ++c) {
            const bool inside = nm >= bands[c].first && nm <= bands[c].second;
            if (inside) {
                EXPECT_NE(r[c], ref[c]) << nm << " channel " << c;
            } else {
                EXPECT_EQ(r[c], ref[c]) << nm << " channel " << c;
            }
        }
    }
}

TEST(StatusDensity, StatusNamesIgnoreCaseButMenuRowsAreNotStatuses) {
    const Spectrum s = step(1.0, 580, 0.1);
    const Result upper = run(s, "STATUS E");
    EXPECT_NEAR(upper[0], 1.0164, 0.00005);
    for (const char* text : {"Status E  (DIN)", "", "Status", "Status X", " Status A"}) {
        const Result r = run(s, text);
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(std::isnan(r[c])) << '"' << text << "\" channel " << c;
        EXPECT_NEAR(r[3], 0.1790, 0.00005) << text;  // the visual density serves every status
        EXPECT_EQ(r[4], 0) << text;                  // NaN in element 0 keeps element 4 at 0
    }
}

TEST(StatusDensity, NonPositiveSumsGiveNaNNeverAValidLookingDensity) {
    Spectrum black{};
    for (const char* status : kStatuses) {
        const Result r = run(black, status);
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(std::isnan(r[c])) << status << " channel " << c;
        EXPECT_EQ(r[4], 0);
    }
    // A spectrum that is negative in the green band only: green NaN, which never takes element 4.
    Spectrum s;
    s.fill(0.02);
    for (std::size_t i = 0; i < 36; ++i)
        if (nmAt(i) >= 510 && nmAt(i) <= 560) s[i] = -0.5;
    const Result r = run(s, "Status I");
    EXPECT_TRUE(std::isnan(r[1]));
    EXPECT_TRUE(std::isfinite(r[0]) && std::isfinite(r[2]));
    EXPECT_NE(r[4], 1);
}

TEST(StatusDensity, LargestChannelTiesGoToTheHigherElement) {
    // Status I: red 600-650, green 510-560, blue 400-460; visual spans all.
    Spectrum s;
    s.fill(0.9);
    for (std::size_t i = 0; i < 36; ++i) {
        const double nm = nmAt(i);
        if ((nm >= 510 && nm <= 560) || (nm >= 600 && nm <= 650)) s[i] = 0.1;  // red = green, dense
    }
    Result r = run(s, "Status I");
    ASSERT_EQ(r[0], r[1]);
    ASSERT_GT(r[0], r[2]);
    ASSERT_GT(r[0], r[3]);
    EXPECT_EQ(r[4], 1);
    // A flat spectrum: all four equal within rounding; the visual density can win.
    s.fill(0.5);
    r = run(s, "Status I");
    const double top = std::max({r[0], r[1], r[2], r[3]});
    EXPECT_EQ(r[std::size_t(r[4])], top);
    for (int k = int(r[4]) + 1; k < 4; ++k) EXPECT_LT(r[k], top);
}

TEST(StatusDensity, ShortArraysThrowBeforeWritingAndExtraValuesAreIgnored) {
    std::vector<double> shortSpectrum(35, 0.5);
    Result r;
    r.fill(-99);
    EXPECT_THROW(D_ISO(shortSpectrum, "Status A", r), std::out_of_range);
    for (double v : r) EXPECT_EQ(v, -99);

    Spectrum s = step(0.05, 490, 0.9);
    std::array<double, 4> shortResult{-99, -99, -99, -99};
    EXPECT_THROW(D_ISO(s, "Status A", shortResult), std::out_of_range);
    for (double v : shortResult) EXPECT_EQ(v, -99);

    std::vector<double> longSpectrum(s.begin(), s.end());
    longSpectrum.push_back(0.0);
    std::vector<double> longResult(7, -99);
    D_ISO(longSpectrum, "Status T", longResult);
    const Result expected = run(s, "Status T");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(longResult[k], expected[k]);
    EXPECT_EQ(longResult[5], -99);  // only elements 0-4 are written
    EXPECT_EQ(longResult[6], -99);
}

}  // namespace
