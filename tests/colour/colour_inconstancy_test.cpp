#include <gtest/gtest.h>

#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/colour_difference.h"
#include "colour/colour_inconstancy.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {
// A smooth orange-ish reflectance spectrum.
void setSample() {
    for (int i = 0; i < 36; ++i) spectrumVector[i] = 0.1 + 0.6 / (1 + std::exp(-(380 + 10 * i - 580) / 20.0));
}
// The caller's XYZ of the sample under the test illuminant.
void setTestXYZ(const char* test, Integer observer) {
    spectrumCOMP(test, observer, "XYZ");
}
}  // namespace

TEST(ColourInconstancy, SameIlluminantGivesOnlyTheRoundedInverseResidue) {
    PrefRGBvsRGB_CAT = "CIECAT02";
    setSample();
    setTestXYZ("D65", 10);
    const double cii = CII_CIECAT02("D65", "D65", 10, "CIEDE2000");
    EXPECT_GT(cii, 0);
    EXPECT_LT(cii, 0.01);
}

TEST(ColourInconstancy, FollowsTheStepsAndLeavesTheGlobals) {
    PrefRGBvsRGB_CAT = "";
    setSample();
    setTestXYZ("A", 2);
    const std::array<double, 3> testXYZ{XYZvector[0], XYZvector[1], XYZvector[2]};

    const double cii = CII_CIECAT02("D65", "A", 2, "CIELAB");
    EXPECT_EQ(PrefRGBvsRGB_CAT, "");  // the preference is read, not rewritten

    // Row 0: the sample under the reference; row 1: the adapted test colour.
    const auto row0 = DLxx[0], row1 = DLxx[1];
    spectrumCOMP("D65", 2, "L*a*b*");
    EXPECT_EQ(row0[0], spaceVector[0]);
    EXPECT_EQ(row0[1], spaceVector[1]);
    CIECAT02_make("A", "D65", 2);
    std::array<double, 3> adapted = testXYZ;
    CAT_COMP(adapted, "1");
    XYZvector[0] = adapted[0];
    XYZvector[1] = adapted[1];
    XYZvector[2] = adapted[2];
    XYZ2Lab("D65", 2);
    EXPECT_EQ(row1[0], LabVector[0]);
    EXPECT_EQ(row1[2], LabVector[2]);
    DLxx = {row0, row1};
    EXPECT_DOUBLE_EQ(cii, CIELAB());
    EXPECT_GT(cii, 0.5);  // a real inconstancy between D65 and A
}

TEST(ColourInconstancy, FormulasMethodAndUnknownName) {
    setSample();
    PrefRGBvsRGB_CAT = "Bradford";
    struct Case { const char* name; double (*call)(); };
    const Case cases[] = {
        {"CIELAB", [] { return CIELAB(); }},          {"CIE94", [] { return CIE94(1, 1); }},
        {"CIE94 tex.", [] { return CIE94(2, 1); }},   {"CIE94 (2:2)", [] { return CIE94(2, 2); }},
        {"CMC (2:1)", [] { return CMC(2); }},         {"CMC (1:1)", [] { return CMC(1); }},
        {"CIEDE2000", [] { return CIEDE2000(); }},
    };
    for (const Case& c : cases) {
        setTestXYZ("F11", 10);
        const double cii = CII_CIECAT02("D50", "F11", 10, c.name);
        EXPECT_DOUBLE_EQ(cii, c.call()) << c.name;
    }
    // Bradford was used: the matrix is the Bradford one from test to reference.
    const Mat3 used = CAT_matrix;
    Bradford_make("F11", "D50", 10);
    EXPECT_EQ(used, CAT_matrix);

    setTestXYZ("F11", 10);
    EXPECT_EQ(CII_CIECAT02("D50", "F11", 10, "unknown"), 0);
    EXPECT_NE(DLxx[0][0], 0);  // the globals were still rewritten
}

TEST(ColourInconstancy, NotSymmetric) {
    PrefRGBvsRGB_CAT = "CIECAT02";
    setSample();
    setTestXYZ("A", 2);
    const double ab = CII_CIECAT02("D65", "A", 2, "CIEDE2000");
    setTestXYZ("D65", 2);
    const double ba = CII_CIECAT02("A", "D65", 2, "CIEDE2000");
    EXPECT_NE(ab, ba);
}

TEST(ColourInconstancy, AdaptedNegativesAreClippedWhateverThePreference) {
    PrefRGBvsRGB_CAT = "Bradford";
    PrefRGBvsRGB_clipXYZ = "0";
    setSample();
    XYZvector = {0, 0, 50, 0};  // adapts to a negative X
    CII_CIECAT02("D50", "D65", 2, "CIELAB");
    EXPECT_EQ(XYZvector[0], 0);
    XYZvector = {0, 0, 0, 0};  // black stays black
    CII_CIECAT02("D50", "D65", 2, "CIELAB");
    EXPECT_EQ(DLxx[1][0], 0);
}
