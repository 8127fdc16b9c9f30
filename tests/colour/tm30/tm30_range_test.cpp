// TM-30 over 380-730 nm, as the program computes it, against the same
// evaluation carried on to 780 nm: the sample hues move a little, and a
// sample at a hue-bin edge changes bins. The help and the README quote
// CIE F1 (CCT about 6430 K), whose near-grey sample CES74 lies at the edge
// of bins 10 and 11 under its daylight reference.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "colour/cam02_ucs.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/tm30/tm30.h"
#include "colour/tm30/tm30_samples.h"
#include "colour/tm30/tm30_steps.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {

constexpr int kCes74 = 73;

int rowAt(const Tables::CsvTable& t, double nm) {
    for (int r = 0; r < t.rows; ++r)
        if (t.at(r, 0) == nm) return r;
    return -1;
}

double hueDegrees(double a, double b) {
    const double h = std::atan2(b, a) * 180 / M_PI;
    return h < 0 ? h + 360 : h;
}

using Fn = std::string (*)(Integer, std::span<const double>, TM30Ri&, TM30XYZdisplay&, TM30JabM&, TM30ChromaBin&,
                           TM30XYZbin&, TM30DeltaE&, std::span<double>);

struct Bins {
    std::array<int, 16> count{};
    double ces74Hue = 0;
    int ces74Bin = -1;
};

// The program: the reference's own hues and bins (the bins rest on the
// reference alone), over 380-730 nm.
Bins programBins(Integer T, Fn edition) {
    std::array<double, 71> ref{};
    Colour::cieDaylight5nm(double(T), ref);
    TM30Ri Ri;
    TM30XYZdisplay XYZd;
    TM30JabM JabM;
    TM30ChromaBin bins;
    TM30XYZbin XYZbin;
    TM30DeltaE dE;
    std::array<double, 71> refSPD{};
    edition(T, ref, Ri, XYZd, JabM, bins, XYZbin, dE, refSPD);
    Bins out;
    for (int b = 0; b < 16; ++b) out.count[b] = int(bins[0][2][b]);
    out.ces74Hue = hueDegrees(JabM[0][1][kCes74], JabM[0][2][kCes74]);
    out.ces74Bin = Colour::TM30::hueBin(JabM[0][1][kCes74], JabM[0][2][kCes74]);
    return out;
}

// The same reference from the data tables over 380-780 nm: CIE daylight
// from S0, S1, S2 at 10 nm, linear between them, the TM-30-18 samples and
// the 5 nm 10° functions, each sample scaled by the reference's white.
Bins wideBins(Integer T, double last = 780) {
    const Tables::CsvTable& S = Tables::cie_daylight_components_S0_S1_S2;
    const Tables::CsvTable& ces = Tables::iestm30_18_ces01_99_5nm;
    const Tables::CsvTable& cmf = Tables::cie1964_10deg_cmf_5nm;
    const Colour::DaylightLocus d = Colour::daylightLocus(double(T));
    auto at10 = [&](double nm) {
        const int r = rowAt(S, nm);
        return S.at(r, 1) + d.M1 * S.at(r, 2) + d.M2 * S.at(r, 3);
    };
    std::vector<double> spd;
    for (double nm = 380; nm <= last; nm += 5) {
        const double lo = 10 * std::floor(nm / 10);
        spd.push_back(nm == lo ? at10(nm) : (at10(lo) + at10(lo + 10)) / 2);
    }
    std::array<double, 3> white{};
    Array2D<double> xyz(3, 99), jab(3, 99);
    for (std::size_t i = 0; i < spd.size(); ++i) {
        const int r = rowAt(cmf, 380 + 5.0 * double(i));
        const int rc = rowAt(ces, 380 + 5.0 * double(i));
        for (int c = 0; c < 3; ++c) {
            const double w = spd[i] * cmf.at(r, c + 1);
            white[c] += w;
            for (int j = 0; j < 99; ++j) xyz(c, j) += w * ces.at(rc, j + 1);
        }
    }
    const double k = 100 / white[1];
    for (int c = 0; c < 3; ++c) {
        white[c] *= k;
        for (int j = 0; j < 99; ++j) xyz(c, j) *= k;
    }
    CAM02_UCS(white, xyz, jab, 0);
    Bins out;
    for (int j = 0; j < 99; ++j) ++out.count[Colour::TM30::hueBin(jab(1, j), jab(2, j))];
    out.ces74Hue = hueDegrees(jab(1, kCes74), jab(2, kCes74));
    out.ces74Bin = Colour::TM30::hueBin(jab(1, kCes74), jab(2, kCes74));
    return out;
}

// The reference of CIE F1 (daylight at its CCT, about 6430 K; the band
// around it holds whatever CCT a 5 or 10 nm table of the lamp gives):
// CES74 lies at 224.92° over 380-730 nm, in bin 10 of 7 samples beside
// bin 11 of 7; over 380-780 nm at 225.34°, in bin 11 (6 and 8 samples).
// The rest of the 16 bins keep their counts.
TEST(TM30Range, SampleAtABinEdgeChangesBinsWithTheRange) {
    load_TM3015_CES();
    load_TM3018_CES();
    PrefCRI_stdCAT02 = 0;
    for (Integer T = 6420; T <= 6440; T += 5) {
        const Bins wide = wideBins(T);
        // The data-table path to 730 nm is the program's computation.
        EXPECT_NEAR(wideBins(T, 730).ces74Hue, programBins(T, TM3018).ces74Hue, 1e-9) << T;
        EXPECT_EQ(wide.ces74Bin, 10) << T;
        EXPECT_EQ(wide.count[9], 6) << T;
        EXPECT_EQ(wide.count[10], 8) << T;
        for (Fn edition : {TM3015, TM3018}) {
            const Bins narrow = programBins(T, edition);
            EXPECT_EQ(narrow.ces74Bin, 9) << T;
            EXPECT_EQ(narrow.count[9], 7) << T;
            EXPECT_EQ(narrow.count[10], 7) << T;
            for (int b = 0; b < 16; ++b)
                if (b != 9 && b != 10) {
                    EXPECT_EQ(narrow.count[b], wide.count[b]) << T << " bin " << b + 1;
                }
        }
    }
    const Bins narrow = programBins(6430, TM3018), wide = wideBins(6430);
    EXPECT_NEAR(narrow.ces74Hue, 224.92, 0.005);
    EXPECT_NEAR(wide.ces74Hue, 225.34, 0.005);
}

}  // namespace
