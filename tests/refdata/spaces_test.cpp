#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "colour/rgb_spaces.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

// A first run's custom space: Adobe primaries, D50 white, simple gamma 1.8.
void setDefaultCustomSpace() {
    Custom_SpaceCode = "99020101";
    Custom_SpaceName = "Adobe D50 g18";
    Custom_IlluminantStr = {"D50", "Daylight, used for Color Rendering, 5000 K *"};
    Custom_Illuminant = {0.345666841, 0.35848671, 1 - 0.345666841 - 0.35848671};
    Custom_primaries = {{{0.64, 0.33, 1 - 0.64 - 0.33}, {0.21, 0.71, 1 - 0.21 - 0.71}, {0.15, 0.06, 1 - 0.15 - 0.06}}};
    Custom_gamma = {0, 0, 0, 0, 0.555556};
}

class LoadSpaces : public ::testing::Test {
protected:
    void SetUp() override {
        setDefaultCustomSpace();
        Loaders::loadIlluminants();
    }
    // Row 24 after loading with the given code.
    void loadWith(const std::string& code) {
        Custom_SpaceCode = code;
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
    }
    static bool sameRow(int a, int b) {
        return spaceIDStr[a] == spaceIDStr[b] && spaceIlluminant[a] == spaceIlluminant[b] &&
               primaries[a] == primaries[b] && RGBtoXYZ[a] == RGBtoXYZ[b] && XYZtoRGB[a] == XYZtoRGB[b] &&
               GlobalVariables::gamma[a] == GlobalVariables::gamma[b];
    }
    // The matrix of row 24 must carry the white of its illuminant row (row sums
    // x/y, 1, z/y) and the given primaries (column c in the ratio x : y : z).
    static void expectMatrixOf(const Mat3& prim, int whiteRow, double tol) {
        const auto& w = illuminant[whiteRow];
        const Mat3& m = RGBtoXYZ[24];
        EXPECT_NEAR(m[0][0] + m[0][1] + m[0][2], w[0] / w[1], tol);
        EXPECT_NEAR(m[1][0] + m[1][1] + m[1][2], 1.0, tol);
        EXPECT_NEAR(m[2][0] + m[2][1] + m[2][2], w[2] / w[1], tol);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(m[0][c] / m[1][c], prim[c][0] / prim[c][1], tol) << c;
            EXPECT_NEAR(m[2][c] / m[1][c], prim[c][2] / prim[c][1], tol) << c;
        }
    }
};

TEST_F(LoadSpaces, BuiltInRowsHoldTheTableValues) {
    spaceID = 3;
    Loaders::loadSpaces();
    EXPECT_EQ(spaceID, 24);
    EXPECT_EQ(spaceIDStr[0], "ACES AP0");
    EXPECT_EQ(spaceIDStr[9], "Display P3");
    EXPECT_EQ(spaceIDStr[16], "PAL / SECAM");
    EXPECT_EQ(spaceIDStr[23], "Wide Gamut");
    for (int n = 0; n < 24; ++n) EXPECT_FALSE(spaceIDStr[n].empty()) << n;

    const std::pair<int, Integer> whites[] = {{0, 5}, {6, 4}, {8, 6}, {9, 3}, {15, 1}, {17, 2}, {22, 3}};
    for (auto [row, white] : whites) EXPECT_EQ(spaceIlluminant[row], white) << row;

    EXPECT_EQ(primaries[0][2][1], -0.077f);
    EXPECT_EQ(primaries[0][2][2], 1.0769f);
    EXPECT_EQ(primaries[13][1][2], 0.0996f);
    EXPECT_EQ(RGBtoXYZ[0][0][2], 0.0000936786);
    EXPECT_EQ(RGBtoXYZ[17][2][2], 0.82521);
    EXPECT_EQ(RGBtoXYZ[22][1][1], 0.715152155287724);
    EXPECT_EQ(XYZtoRGB[22][0][0], 3.24045416211303);
    EXPECT_EQ(XYZtoRGB[18][2][1], -0.0427794);
    EXPECT_EQ(GlobalVariables::gamma[1][4], 0.454545454545455);
    EXPECT_NE(GlobalVariables::gamma[1][4], 1 / 2.2);
    EXPECT_EQ(GlobalVariables::gamma[8][4], 1 / 2.6);
    EXPECT_EQ(GlobalVariables::gamma[11][2], 0.008856);
    EXPECT_EQ(GlobalVariables::gamma[18][0], 0.09929682680944);
    EXPECT_EQ(GlobalVariables::gamma[20][3], 4.0);
    EXPECT_EQ(GlobalVariables::gamma[0][4], 1.0);

    EXPECT_EQ(RGBprofiles_list[0], "Adobe RGB (Velquor)");
    EXPECT_EQ(RGBprofiles_list[3], "sRGB (Velquor)");

    // Rows with equal data stay separate rows.
    EXPECT_EQ(RGBtoXYZ[2], RGBtoXYZ[19]);
    EXPECT_NE(GlobalVariables::gamma[2], GlobalVariables::gamma[19]);
    EXPECT_EQ(XYZtoRGB[14], XYZtoRGB[22]);
}

TEST_F(LoadSpaces, StoredMatricesAreInversesAndMatchTheirPrimaries) {
    Loaders::loadSpaces();
    for (int n = 0; n < 24; ++n) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                for (int k = 0; k < 3; ++k) s += RGBtoXYZ[n][i][k] * XYZtoRGB[n][k][j];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 2e-6) << "space " << n;
            }
        // Derived from the primaries and the white of its row, the matrix
        // agrees with the stored one to within 6e-5.
        Mat3 p{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p[i][j] = primaries[n][i][j];
        const auto& w = illuminant[spaceIlluminant[n]];
        makeXYZ2RGB(p, {w[0], w[1], w[2]});
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(RGB_to_XYZ[i][j], RGBtoXYZ[n][i][j], 6e-5) << "space " << n;
    }
}

TEST_F(LoadSpaces, TemplateCopiesABuiltInRow) {
    Custom_SpaceName = "never read";
    Custom_gamma = {9, 9, 9, 9, 9};
    loadWith("22NANANA");
    EXPECT_TRUE(sameRow(24, 22));
    EXPECT_EQ(spaceIDStr[24], "sRGB");
    EXPECT_EQ(spaceIlluminant[24], 3);
}

TEST_F(LoadSpaces, OwnSpaceTakesTheWhiteOfItsCode) {
    struct Case { const char* code; Integer whiteRow; };
    const Case cases[] = {{"99020101", 2}, {"99990101", 7}, {"99059999", 5}, {"99000000", 0}};
    Custom_Illuminant = {0.3127, 0.329, 1 - 0.3127 - 0.329};  // custom white differs from D50
    for (const Case& c : cases) {
        loadWith(c.code);
        EXPECT_EQ(spaceIlluminant[24], c.whiteRow) << c.code;
        EXPECT_EQ(spaceIDStr[24], "Adobe D50 g18") << c.code;
        EXPECT_EQ(GlobalVariables::gamma[24][4], 0.555556) << c.code;
        expectMatrixOf(Custom_primaries, static_cast<int>(c.whiteRow), 1e-12);
        EXPECT_EQ(spaceID, 24);
    }
}

TEST_F(LoadSpaces, CharactersFiveToEightChangeNothing) {
    loadWith("99020101");
    const auto m = RGBtoXYZ[24];
    const auto name = spaceIDStr[24];
    const auto g = GlobalVariables::gamma[24];
    loadWith("99029922");
    EXPECT_EQ(RGBtoXYZ[24], m);
    EXPECT_EQ(spaceIDStr[24], name);
    EXPECT_EQ(GlobalVariables::gamma[24], g);
}

TEST_F(LoadSpaces, OwnPrimariesStoredAsSingleButMatricesFromDoubles) {
    Custom_primaries = {{{0.6400001234567, 0.3300004321, 0.0299994444433}, {0.2100007654321, 0.7099993333, 0.0800000},
                         {0.1500002222, 0.0599998888, 0.79}}};
    loadWith("99020101");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(primaries[24][i][j], static_cast<float>(Custom_primaries[i][j]));
    expectMatrixOf(Custom_primaries, 2, 1e-12);
    // The single-precision primaries would give a visibly different matrix.
    const double singleRatio = static_cast<double>(primaries[24][0][0]) / static_cast<double>(primaries[24][0][1]);
    EXPECT_GT(std::fabs(RGBtoXYZ[24][0][0] / RGBtoXYZ[24][1][0] - singleRatio), 1e-9);
}

// Codes outside the limits of the table used to index past it at every start;
// the custom space now falls back to a copy of sRGB.
TEST_F(LoadSpaces, CodeOutOfRangeFallsBackToSRGB) {
    const char* codes[] = {"24000000", "98020101", "-1020101", "99080101", "99500101", "99-10101",
                           "05990000", "5NANANA", "", "09", "99020101 "};
    for (const char* code : codes) {
        loadWith(code);
        EXPECT_TRUE(sameRow(24, 22)) << code;
        EXPECT_EQ(spaceID, 24);
    }
}

// A white with y = 0 or primaries on one line made the matrices infinite.
TEST_F(LoadSpaces, DegenerateOwnSpaceIsRefused) {
    Custom_Illuminant = {0.3, 0.0, 0.7};
    loadWith("99990101");
    EXPECT_TRUE(sameRow(24, 22));

    setDefaultCustomSpace();
    Custom_primaries = {{{0.2, 0.2, 0.6}, {0.3, 0.3, 0.4}, {0.4, 0.4, 0.2}}};
    loadWith("99020101");
    EXPECT_TRUE(sameRow(24, 22));

    setDefaultCustomSpace();
    Custom_primaries[1][1] = std::nan("");
    loadWith("99020101");
    EXPECT_TRUE(sameRow(24, 22));
    for (const auto& row : RGBtoXYZ[24])
        for (double v : row) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
