#include <gtest/gtest.h>

#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {
void expectMatrix(const Mat3& want, double tol) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(CAT_matrix[i][j], want[i][j], tol) << i << "," << j;
}
std::array<double, 3> adapt(std::array<double, 3> v, const char* clip = "0") {
    CAT_COMP(v, clip);
    return v;
}
}  // namespace

TEST(ChromaticAdaptation, BradfordD65ToD50) {
    Bradford_make("D65", "D50", 2);
    expectMatrix({{{1.0477881, 0.0228847, -0.0501167}, {0.0295355, 0.9904909, -0.0170466},
                   {-0.0092318, 0.0150356, 0.7521852}}},
                 5e-8);
    auto w = adapt({95.0499505, 100, 108.8830888});
    EXPECT_NEAR(w[0], 96.423820, 5e-7);
    EXPECT_NEAR(w[1], 100.000343, 5e-7);
    EXPECT_NEAR(w[2], 82.526325, 5e-7);
    auto c = adapt({41.24, 21.26, 1.93});
    EXPECT_NEAR(c[0], 43.600586, 5e-7);
    EXPECT_NEAR(c[1], 22.242980, 5e-7);
    EXPECT_NEAR(c[2], 1.390656, 5e-7);
}

TEST(ChromaticAdaptation, CIECAT02D65ToD50) {
    CIECAT02_make("D65", "D50", 2);
    expectMatrix({{{1.0424693, 0.0307892, -0.0527325}, {0.0221211, 1.0018842, -0.0210412},
                   {-0.0011630, -0.0034166, 0.7620896}}},
                 5e-8);
    auto c = adapt({41.24, 21.26, 1.93});
    EXPECT_NEAR(c[0], 43.544238, 5e-7);
    EXPECT_NEAR(c[1], 22.171720, 5e-7);
    EXPECT_NEAR(c[2], 1.350236, 5e-7);
}

TEST(ChromaticAdaptation, SameWhiteIsNotExactlyIdentity) {
    Bradford_make("D65", "D65", 2);
    EXPECT_NEAR(CAT_matrix[0][0], 0.9999941, 5e-8);
    EXPECT_NEAR(CAT_matrix[1][1], 1.0000009, 5e-8);
    EXPECT_NEAR(CAT_matrix[2][2], 1.0000035, 5e-8);
    double off = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j) off = std::max(off, std::fabs(CAT_matrix[i][j]));
    EXPECT_NEAR(off, 0.0000067, 5e-8);
    EXPECT_NE(CAT_matrix[0][0], 1.0);
}

TEST(ChromaticAdaptation, PreferenceChoosesAndRewritesMethod) {
    PrefRGBvsRGB_CAT = "";
    CAT_makeST("D65", "D50", 2, false);
    EXPECT_EQ(PrefRGBvsRGB_CAT, "CIECAT02");
    EXPECT_NEAR(CAT_matrix[0][0], 1.0424693, 5e-8);
    PrefRGBvsRGB_CAT = "Bradford";
    CAT_makeST("D65", "D50", 2, false);
    EXPECT_EQ(PrefRGBvsRGB_CAT, "Bradford");
    EXPECT_NEAR(CAT_matrix[0][0], 1.0477881, 5e-8);
    PrefRGBvsRGB_CAT = "somethingElse";
    Bradford_make("D65", "D50", 2);  // direct make never touches the preference
    EXPECT_EQ(PrefRGBvsRGB_CAT, "somethingElse");
}

TEST(ChromaticAdaptation, TableRowsAndCustomWhite) {
    Custom_Illuminant = {0.345666841, 0.35848671, 0.295846448};
    Loaders::loadIlluminants();
    PrefRGBvsRGB_CAT = "Bradford";
    CAT_make(3, 7, 2, false);
    EXPECT_NEAR(XYZw2_AmbTransfer[0], 96.4238928, 5e-8);
    EXPECT_EQ(XYZw2_AmbTransfer[1], 100);
    EXPECT_NEAR(XYZw2_AmbTransfer[2], 82.5264758, 5e-8);
    const Mat3 viaRow = CAT_matrix;
    Bradford_make("D65", "D50", 2);
    expectMatrix(viaRow, 1e-8);

    // Rows outside 0-7 take the equal-energy white on that side.
    CAT_make(8, 3, 2, false);
    const Mat3 bad = CAT_matrix;
    Bradford_make("E", "D65", 2);
    expectMatrix(bad, 0);
    CAT_make(-1, 3, 2, false);
    expectMatrix(bad, 0);
}

TEST(ChromaticAdaptation, BlackRuleAndClipFlags) {
    Bradford_make("D65", "D50", 2);
    EXPECT_EQ(adapt({0, 0, 0}), (std::array<double, 3>{0, 0, 0}));
    // A colour whose adapted components go negative.
    const std::array<double, 3> neg{0, 0, 50};
    const auto kept = adapt(neg, "0");
    EXPECT_LT(kept[0], 0);
    const auto clipped = adapt(neg, "1");
    EXPECT_EQ(clipped[0], 0);
    EXPECT_EQ(adapt(neg, "")[0], 0);

    // CAT_make applies with the preference; CAT_makeST always clips.
    PrefRGBvsRGB_CAT = "Bradford";
    PrefRGBvsRGB_clipXYZ = "0";
    XYZvector = {0, 0, 50, 7};
    CAT_makeST("D65", "D50", 2, true);
    EXPECT_EQ(XYZvector[0], 0);
    EXPECT_EQ(XYZvector[3], 7);
    Loaders::loadIlluminants();
    XYZvector = {0, 0, 50, 7};
    CAT_make(3, 2, 2, true);
    EXPECT_LT(XYZvector[0], 0);

    // The black rule uses the adapted Y: a zero Y forces X and Z to 0.
    CAT_matrix = {{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}};
    EXPECT_EQ(adapt({5, 6, 7}), (std::array<double, 3>{0, 0, 0}));
}
