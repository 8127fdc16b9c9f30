// The pure rules of a reading into a side: set-up texts per instrument, mode
// and condition, the reflectance illumination and refusal, the colorimeters'
// calibration age, timings and the mode menu's rows.
#include <gtest/gtest.h>

#include "tools/rgb/measure_setup.h"

namespace {

using namespace RgbMeasure;
const std::string kPro2 = "i1Pro / i1Pro 2 (XRGA)", kPro3 = "i1Pro 3";

TEST(RgbMeasureSetup, ModeAndConditionTextsPerInstrument) {
    struct Case {
        std::string instrument, device, uv, menu;
        int condition;
        const char* mode;
        const char* cond;
    };
    const Case cases[] = {
        {"i1Display Pro", "i1Display Pro", "", "Ambient", -1, "Ambient", "N.A."},
        {"Spyder5", "Spyder5", "", "Emission", 2, "Emission", "N.A."},
        {"SpyderX", "SpyderX", "", "Reflectance", 0, "", "N.A."},
        {kPro2, "i1Pro2", "0", "Emission", -1, "EmissionSpot", "Emissive"},
        {kPro2, "i1Pro2", "0", "Ambient", -1, "AmbientLightSpot", "Emissive"},
        {kPro2, "i1Pro2", "0", "Flash", -1, "AmbientLightScan", "Emissive"},
        {kPro2, "i1Pro2", "0", "Reflectance", 0, "DualReflectanceSpot", "M0"},
        {kPro2, "i1Pro2NoAmb", "0", "Reflectance", 0, "DualReflectanceSpot", "M0"},
        {kPro2, "i1Pro", "0", "Reflectance", 0, "ReflectanceSpot", "M0"},
        {kPro2, "i1Pro", "1", "Reflectance", 1, "DualReflectanceSpot", "M1"},
        {kPro2, "i1Pro2", "1", "Reflectance", 2, "ReflectanceSpot", "M2"},
        {kPro2, "i1Pro2", "0", "Reflectance", 2, "DualReflectanceSpot", "M2"},
        {kPro2, "i1Pro2", "0", "Reflectance", -1, "", "N.A."},
        {kPro3, "i1Pro3(SA)", "", "Reflectance", 0, "ReflectanceSpot", "M0"},
        {kPro3, "i1Pro3(SA)", "", "Reflectance", 2, "ReflectanceSpot", "M2"},
        {kPro3, "i1Pro3(SA)", "", "Reflectance", -1, "ReflectanceSpot", "N.A."},
        {kPro3, "i1Pro3(SA)", "", "Flash", -1, "", "N.A."},
        {"Another", "x", "", "Emission", -1, "", "N.A."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument + " " + c.device + " " + c.menu + " " + std::to_string(c.condition));
        const SetupTexts t = setupTexts(c.instrument, c.device, c.uv, c.menu, c.condition);
        EXPECT_EQ(t.mode, c.mode);
        EXPECT_EQ(t.condition, c.cond);
    }
}

TEST(RgbMeasureSetup, IlluminationAndRefusalFollowTheSideWhite) {
    // White rows: 0 A, 1 C, 2 D50, 3 D65, 4 E, 5 ACES, 6 DCI P3 Th., 7 custom.
    const char* expected[] = {"A", "C", "D50", "D65", "D65"};
    for (long long row = 0; row <= 4; ++row) {
        EXPECT_EQ(illumination("DualReflectanceSpot", row, false), expected[row]);
        EXPECT_EQ(illumination("ReflectanceSpot", row, true), "D50");
        EXPECT_FALSE(reflectanceRefused("ReflectanceSpot", row, false));
    }
    for (long long row = 5; row <= 7; ++row) {
        EXPECT_TRUE(reflectanceRefused("ReflectanceSpot", row, false));
        EXPECT_TRUE(reflectanceRefused("DualReflectanceSpot", row, false));
        EXPECT_FALSE(reflectanceRefused("ReflectanceSpot", row, true));
        EXPECT_FALSE(reflectanceRefused("EmissionSpot", row, false));
        EXPECT_FALSE(reflectanceRefused("", row, false)) << "no condition set: not refused";
        EXPECT_EQ(illumination("AmbientLightScan", row, false), "Emission");
    }
    EXPECT_EQ(illumination("", 3, false), "Emission");
    EXPECT_EQ(measureModeOf("EmissionSpot"), 0);
    EXPECT_EQ(measureModeOf("Ambient"), 1);
    EXPECT_EQ(measureModeOf("DualReflectanceSpot"), 2);
    EXPECT_EQ(measureModeOf("AmbientLightScan"), 3);
    EXPECT_EQ(measureModeOf(""), -1);
}

TEST(RgbMeasureSetup, ColorimeterCalibrationIsDueAfterStrictly1800Seconds) {
    const Clock::time_point now = Clock::now();
    EXPECT_FALSE(colorimeterCalibrationDue(false, now - std::chrono::seconds(1800), now));
    EXPECT_TRUE(colorimeterCalibrationDue(false, now - std::chrono::seconds(1800) - std::chrono::milliseconds(1), now));
    EXPECT_TRUE(colorimeterCalibrationDue(false, std::nullopt, now)) << "never calibrated";
    EXPECT_TRUE(colorimeterCalibrationDue(true, now, now));
}

TEST(RgbMeasureSetup, TimingsByPreference) {
    EXPECT_DOUBLE_EQ(i1d3Time("SPEED", "CRT"), 0.2);
    EXPECT_DOUBLE_EQ(i1d3Time("PRECISION", "CRT"), 1.0);
    EXPECT_DOUBLE_EQ(i1d3Time("PRECISION", "BURST"), 1.0);
    EXPECT_DOUBLE_EQ(i1d3Time("PRECISION", "LCD"), 0.6);
    EXPECT_EQ(spyder5Precision("PRECISION"), 300);
    EXPECT_EQ(spyder5Precision("SPEED"), 120);
    EXPECT_EQ(spyder5Precision(""), 120);
}

TEST(RgbMeasureSetup, ModeRowsPerDevice) {
    using Rows = std::vector<std::string>;
    const Rows all{"Emission", "Ambient", "Reflectance", "Flash"};
    EXPECT_EQ(modeRows("").rows, all);
    EXPECT_EQ(modeRows("i1Pro2").rows, all);
    EXPECT_EQ(modeRows("SpyderX").rows, Rows{"Emission"});
    EXPECT_EQ(modeRows("i1Display Pro").rows, (Rows{"Emission", "Ambient"}));
    EXPECT_EQ(modeRows("i1Display Pro").defaultRow, "Emission");
    EXPECT_EQ(modeRows("i1Pro3(LA)NoAmb").rows, (Rows{"Emission", "Reflectance"}));
    EXPECT_EQ(modeRows("i1Pro3(SA)").rows, (Rows{"Emission", "Ambient", "Reflectance"}));
    EXPECT_EQ(modeRows("i1Pro3(SA)").defaultRow, "Reflectance");
}

}  // namespace
