#include "state/prefs/prefs_fixture.h"

namespace {

using namespace PrefsTest;
namespace G = GlobalVariables;

using PrefsDefaults = PrefsFileTest;

TEST_F(PrefsDefaults, FirstRunValues) {
    G::DIMmode = 1;  // unconditional defaults replace what is held
    G::RefSampleMode = 1;
    G::ListBorderMode = 1;
    Prefs::setDefaults();
    EXPECT_EQ(G::PrefDisplayType, "LCD");
    EXPECT_EQ(G::PrefMeasurements, "PRECISION");
    EXPECT_EQ(G::space1ID, 1);
    EXPECT_EQ(G::space2ID, 22);
    EXPECT_EQ(G::DeltaPad, 0.2);
    EXPECT_EQ(G::DeltaExtent, 22.0);
    EXPECT_EQ(G::DIMmode, 0);
    EXPECT_EQ(G::gammaMode, 1);
    EXPECT_EQ(G::LChBorderMode, 1);
    EXPECT_EQ(G::ListBorderMode, 0);
    EXPECT_EQ(G::printMode, 1);
    EXPECT_EQ(G::RefSampleMode, 0);
    EXPECT_EQ(G::PrefMeasModeSp1, "Reflectance");
    EXPECT_EQ(G::PrefMeasModeSp2, "Reflectance");
    // Settings outside the defaults keep their initial values.
    EXPECT_EQ(G::PrefMunsell_DeltaFormula, "CIEDE2000");
    EXPECT_EQ(G::PrefInstrument, "");
    EXPECT_EQ(G::PrefCRI_TunePeriod, 0);

    EXPECT_EQ(G::Custom_SpaceCode, "99020101");
    EXPECT_EQ(G::Custom_SpaceName, "Adobe D50 g18");
    EXPECT_EQ(G::Custom_IlluminantStr[0], "D50");
    EXPECT_EQ(G::Custom_IlluminantStr[1], "Daylight, used for Color Rendering, 5000 K *");
    EXPECT_EQ(G::Custom_Illuminant[0], 0.345666841);
    EXPECT_EQ(G::Custom_Illuminant[1], 0.35848671);
    EXPECT_EQ(G::Custom_Illuminant[2], 1 - 0.345666841 - 0.35848671);
    EXPECT_NE(G::Custom_Illuminant[2], 0.295846448);
    EXPECT_NEAR(G::Custom_Illuminant[2], 0.295846449, 1e-12);
    const double xy[3][2] = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(G::Custom_primaries[r][0], xy[r][0]);
        EXPECT_EQ(G::Custom_primaries[r][1], xy[r][1]);
        EXPECT_EQ(G::Custom_primaries[r][2], 1 - xy[r][0] - xy[r][1]);
    }
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{0, 0, 0, 0, 0.555556}));

    EXPECT_EQ(G::ST_GUI_D, "03001001000000");
    EXPECT_EQ(G::ST_nFactor, 1.7);
    EXPECT_EQ(G::ST_GUI_MI, "110003");
    EXPECT_EQ(G::ST_GUI_Graph, "203001");
    EXPECT_EQ(G::ST_GUI_ISO, "312060120601206009");
    EXPECT_EQ(G::ST_GUI_Wh, "0");
}

TEST_F(PrefsDefaults, StartColoursAreRandomWholeNumbersDrawnSideBySide) {
    Prefs::seedRandom(99);
    std::array<double, 6> draws{};
    for (double& d : draws) d = static_cast<double>(Prefs::randomByte());
    Prefs::seedRandom(99);
    Prefs::setDefaults();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(G::PrefRGBvsRGB_RGBsp1[i], draws[2 * i]) << i;
        EXPECT_EQ(G::PrefRGBvsRGB_RGBsp2[i], draws[2 * i + 1]) << i;
    }
    const auto first = G::PrefRGBvsRGB_RGBsp1;
    Prefs::seedRandom(100);
    Prefs::setDefaults();
    EXPECT_NE(G::PrefRGBvsRGB_RGBsp1, first);

    // Over many draws every value is a whole number in 0-255 and both ends occur.
    double lo = 255, hi = 0;
    for (int run = 0; run < 400; ++run) {
        Prefs::setDefaults();
        for (double v : G::PrefRGBvsRGB_RGBsp1) {
            ASSERT_EQ(v, std::floor(v));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 255);
}

TEST_F(PrefsDefaults, StoredTextsAreKeptOnlyAtFullLength) {
    const struct {
        std::string* text;
        std::string full;
        std::string replacement;
    } cases[] = {
        {&G::Custom_SpaceCode, "99990199", "99020101"},
        {&G::ST_GUI_D, "12345678901234", "03001001000000"},
        {&G::ST_GUI_MI, "123456", "110003"},
        {&G::ST_GUI_Graph, "123456", "203001"},
        {&G::ST_GUI_ISO, "123456789012345678", "312060120601206009"},
        {&G::ST_GUI_Wh, "2", "0"},
    };
    for (const auto& c : cases) {
        resetSettings();
        *c.text = c.full;
        G::ST_nFactor = 2.2;
        G::Custom_gamma = {1, 2, 3, 4, 5};
        Prefs::setDefaults();
        EXPECT_EQ(*c.text, c.full);
        if (c.text == &G::ST_GUI_D) {
            EXPECT_EQ(G::ST_nFactor, 2.2);
        }
        if (c.text == &G::Custom_SpaceCode) {
            EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{1, 2, 3, 4, 5}));
        }

        resetSettings();
        *c.text = c.full.substr(0, c.full.size() - 1);
        G::ST_nFactor = 2.2;
        G::Custom_gamma = {1, 2, 3, 4, 5};
        Prefs::setDefaults();
        EXPECT_EQ(*c.text, c.replacement);
        if (c.text == &G::ST_GUI_D) {
            EXPECT_EQ(G::ST_nFactor, 1.7);
        }
        if (c.text == &G::Custom_SpaceCode) {
            EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{0, 0, 0, 0, 0.555556}));
        }
    }
}

TEST(GlobalModel, InitialStateWithoutAnInstrument) {
    EXPECT_TRUE(G::InstrumentNameInternal.empty());
    EXPECT_TRUE(G::Instrument_UVfilter.empty());
    EXPECT_TRUE(G::InstrumentCalRequired);
    EXPECT_FALSE(G::i1D3_LastCalDate.has_value());
    EXPECT_EQ(G::D1_Compare.rows(), 4u);
    EXPECT_EQ(G::D1_Compare.cols(), 651u);
    EXPECT_EQ(G::Sample_spectrumArray.rows(), 36u);
    EXPECT_EQ(G::Sample_spectrumArray.cols(), 1u);
    EXPECT_TRUE(G::displayProfilesName.empty());
}

}  // namespace
