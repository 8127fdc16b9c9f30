#include <cmath>
#include <limits>

#include "white_point_support.h"

namespace GV = GlobalVariables;

namespace {

const QColor kGreen(0, 191, 0), kRed(255, 0, 0);

std::string d65Label() {
    return "WP (default)\n160 cd/m2\n" + std::to_string(
        [] {
            GV::Integer c = 0;
            double d = 0;
            GV::xy2CCT_NIST2013(std::array<double, 2>{95.049 / (95.049 + 100 + 108.882), 100 / (95.049 + 100 + 108.882)}, c, d);
            return c;
        }()) + " K";
}

const char* kDim = "WARNING: White Point Luminance is less than 1 cd/m2!\nThe luminance was set to 160 cd/m2.";

}  // namespace

TEST_F(WhitePointTest, ResetGivesD65At160) {
    GV::CalWPsuccess = true;
    GV::WP_CalReturnCode2 = 7;
    for (int run = 0; run < 2; ++run) {
        GV::WP_reset();
        EXPECT_EQ(GV::EmissionXYZw2, (std::array<double, 3>{95.049, 100, 108.882}));
        EXPECT_EQ(GV::i1_EmissionLumCal2, 160);
        EXPECT_EQ(GV::i1_EmissionK2, 4.26875);
        EXPECT_EQ(GV::i1_EmissionK10, 4.2725);
        EXPECT_GE(GV::EmissionCCT, 6500);
        EXPECT_LE(GV::EmissionCCT, 6505);
        EXPECT_EQ(labels.launcherText(), d65Label());
        EXPECT_TRUE(labels.launcherDrawnIn(kRed));
    }
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_EQ(GV::WP_CalReturnCode2, 7);
    EXPECT_EQ(labels.rgbText(0), "125 cd/m2\n6504 K");
    EXPECT_TRUE(shown().empty());
}

TEST_F(WhitePointTest, MeasuredWhiteIsNormalisedShownAndSucceeds) {
    // The SpyderX example: 114.059, 120, 130.658.
    GV::EmissionXYZw2 = {114.059, 120, 130.658};
    GV::i1_EmissionLumCal2 = 120;
    GV::WhitePointCalPos = "display";
    labels.rgb[1]->setText("");
    GV::WP_evaluate();
    EXPECT_NEAR(GV::EmissionXYZw2[0], 95.0492, 5e-5);
    EXPECT_EQ(GV::EmissionXYZw2[1], 100);
    EXPECT_NEAR(GV::EmissionXYZw2[2], 108.8817, 5e-5);
    EXPECT_EQ(GV::XYZvector[0], GV::EmissionXYZw2[0]);
    const std::string cct = std::to_string(GV::EmissionCCT);
    EXPECT_EQ(labels.launcherText(), "WP (display)\n120 cd/m2\n" + cct + " K");
    EXPECT_TRUE(labels.launcherDrawnIn(kGreen));
    EXPECT_EQ(shown(), std::vector<std::string>{"White Point Luminance: 120 cd/m2.\nWhite Point CCT: " + cct + " K"});
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_EQ(labels.rgbText(0), "") << "a label showing a luminance is emptied";
    EXPECT_EQ(labels.rgbText(1), "");
}

TEST_F(WhitePointTest, LuminanceFloorAndRounding) {
    struct Case { double lum; bool reset; const char* shown; };
    const Case cases[] = {{1.0, false, "1"}, {0.99, true, ""}, {123.6, false, "124"}, {-5, true, ""}};
    for (const Case& c : cases) {
        SetUp();
        setWhite(0.3127, 0.3290, c.lum);
        GV::WhitePointCalPos = "RIGHT";
        GV::WP_evaluate();
        if (c.reset) {
            EXPECT_EQ(labels.launcherText(), d65Label()) << c.lum;
            EXPECT_EQ(shown(), std::vector<std::string>{std::string(kDim) + "\nThe CCT was set to D65."});
            EXPECT_FALSE(GV::CalWPsuccess);
        } else {
            const std::string cct = std::to_string(GV::EmissionCCT);
            EXPECT_EQ(labels.launcherText(), "WP (RIGHT)\n" + std::string(c.shown) + " cd/m2\n" + cct + " K");
            EXPECT_EQ(shown(), std::vector<std::string>{"White Point Luminance: " + std::string(c.shown) +
                                                        " cd/m2.\nWhite Point CCT: " + cct + " K"});
            EXPECT_TRUE(GV::CalWPsuccess);
        }
    }
}

TEST_F(WhitePointTest, RangeWarningsFollowTheResult) {
    struct Case { double x, y; const char* cct; std::string line2, line3; };
    const Case cases[] = {
        {0.65, 0.34, "999", "CCT Out-Of-Range, a value near the limits was assigned: 999 K (Nominal Range: between 1000 K and 100,000 K)", "Duv not computed!"},
        {0.23, 0.22, "100001", "CCT Out-Of-Range, a value near the limits was assigned: 100001 K (Nominal Range: between 1000 K and 100,000 K)", "Duv not computed!"},
        {0.3127, 0.22, "11029", "CCT (In-Range): 11029 K (Nominal Range: between 1000 K and 100,000 K)", "Duv Out-Of-Range! (Nominal Range: +/- 0.05)"},
    };
    for (const Case& c : cases) {
        labels.rgb[0]->setText("125 cd/m2\n6504 K");
        setWhite(c.x, c.y, 80);
        GV::WP_evaluate();
        EXPECT_EQ(labels.launcherText(), "WP (LEFT)\n80 cd/m2\n" + std::string(c.cct) + " K");
        EXPECT_EQ(shown(),
                  (std::vector<std::string>{"White Point Luminance: 80 cd/m2.\nWhite Point CCT: " + std::string(c.cct) + " K",
                                            "WARNING: The White Point is outside of the isotemperature zone!\n" +
                                                c.line2 + "\n" + c.line3}));
        EXPECT_FALSE(GV::CalWPsuccess);
        EXPECT_EQ(labels.rgbText(0), "125 cd/m2\n6504 K") << "kept after a warning";
    }
}

TEST_F(WhitePointTest, DimWhiteAfterARangeWarning) {
    setWhite(0.3127, 0.22, 0.5);
    GV::WP_evaluate();
    EXPECT_EQ(shown(),
              std::vector<std::string>{std::string(kDim) +
                                       "\nWARNING: The White Point is outside of the isotemperature zone!\n"
                                       "CCT (In-Range): 11029 K (Nominal Range: between 1000 K and 100,000 K)\n"
                                       "Duv Out-Of-Range! (Nominal Range: +/- 0.05), resetted to D65."});
    EXPECT_EQ(labels.launcherText(), d65Label());
    EXPECT_EQ(GV::i1_EmissionLumCal2, 160);
    EXPECT_FALSE(GV::CalWPsuccess);
}

TEST_F(WhitePointTest, OnlyLabelsShowingALuminanceAreEmptied) {
    labels.rgb[0]->setText("no reading");
    labels.rgb[1]->setText("Lum: 80 cd/m2");
    setWhite(0.3127, 0.3290, 100);
    GV::WP_evaluate();
    EXPECT_EQ(labels.rgbText(0), "no reading");
    EXPECT_EQ(labels.rgbText(1), "");
}

// A white with Y = 0 or a chromaticity that is not a finite number is never
// divided by zero nor turned into a CCT: the CCT shows as "--".
TEST_F(WhitePointTest, WhiteWithoutChromaticityShowsNoCCT) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();

    // Y = 0 with no light: the luminance floor alone.
    GV::EmissionXYZw2 = {30, 0, 20};
    GV::i1_EmissionLumCal2 = 0;
    GV::WP_evaluate();
    EXPECT_EQ(shown(), std::vector<std::string>{std::string(kDim) + "\nThe CCT was set to D65."});
    EXPECT_EQ(labels.launcherText(), d65Label());

    // A reading with an infinite X: shown without a CCT, with a warning.
    for (const double bad : {inf, nan}) {
        labels.rgb[0]->setText("125 cd/m2");
        GV::EmissionXYZw2 = {bad, 120, 130};
        GV::i1_EmissionLumCal2 = 120;
        GV::EmissionCCT = 6504;
        GV::WP_evaluate();
        EXPECT_EQ(GV::EmissionCCT, 0);
        EXPECT_EQ(labels.launcherText(), "WP (LEFT)\n120 cd/m2\n-- K");
        EXPECT_EQ(shown(), (std::vector<std::string>{
                                        "White Point Luminance: 120 cd/m2.\nWhite Point CCT: -- K",
                                        "WARNING: The White Point chromaticity could not be computed!\n"
                                        "CCT and Duv not computed!"}));
        EXPECT_FALSE(GV::CalWPsuccess);
        EXPECT_EQ(labels.rgbText(0), "125 cd/m2");
    }

    // Y not a number (nor then the luminance): reset, and both warnings.
    GV::EmissionXYZw2 = {50, nan, 50};
    GV::i1_EmissionLumCal2 = nan;
    GV::WP_evaluate();
    EXPECT_EQ(labels.launcherText(), d65Label());
    EXPECT_EQ(shown(), std::vector<std::string>{std::string(kDim) +
                                                         "\nWARNING: The White Point chromaticity could not be "
                                                         "computed!\nCCT and Duv not computed!, resetted to D65."});
    EXPECT_FALSE(GV::CalWPsuccess);
}
