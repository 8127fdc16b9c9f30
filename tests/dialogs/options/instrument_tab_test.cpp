// The "Instrument" tab: opening normalises the stored texts, a choice stores
// its row's value, and the CRT or PLASMA/CRT with FAST warning shows only on
// the "Instrument" tab.
#include "options_fixture.h"

using namespace OptionsTest;

namespace {
const std::string kCrt = "It is not recommended to measure a CRT display with the i1Display Pro and a FAST 'Measurement speed'!";
const std::string kPlasma =
    "It is not recommended to measure a PLASMA/CRT display with the i1Display Pro and a FAST 'Measurement speed'!";
}  // namespace

TEST_F(OptionsWindow, OpeningSelectsTheStoredRowsAndStoresTheirValues) {
    struct Case {
        std::string eyeOne, i1d3, speed, adaptive2, adaptive3;
        const char *eyeOneRow, *i1d3Row, *speedRow, *adaptive2Row, *adaptive3Row;
        std::string i1d3Stored, speedStored, adaptive2Stored, adaptive3Stored;
    };
    const Case cases[] = {
        {"", "", "", "", "", "LCD", "LCD", "SLOW (more precise)", "NO (faster)", "NO (faster)", "LCD", "PRECISION", "NO", "NO"},
        {"CRT", "BURST", "SPEED", "YES", "YES", "CRT", "PLASMA/CRT (Burst mode)", "FAST", "YES (more precise)",
         "YES (more precise)", "BURST", "SPEED", "YES", "YES"},
        {"other", "plasma", "fast", "maybe", "NO", "LCD", "LCD", "SLOW (more precise)", "NO (faster)", "NO (faster)",
         "LCD", "PRECISION", "NO", "NO"},
    };
    for (const Case& c : cases) {
        GV::PrefDisplayType = c.eyeOne;
        GV::Prefi1D3_DisplayType = c.i1d3;
        GV::PrefMeasurements = c.speed;
        GV::Prefi1Pro2_Adaptive = c.adaptive2;
        GV::Prefi1Pro3_Adaptive = c.adaptive3;
        Options& o = open();
        EXPECT_EQ(o.DisplayTypeSelect->Text().toStdString(), c.eyeOneRow);
        EXPECT_EQ(o.DisplayTypeSelecti1D3->Text().toStdString(), c.i1d3Row);
        EXPECT_EQ(o.MeasSpeedSelect->Text().toStdString(), c.speedRow);
        EXPECT_EQ(o.AdaptiveSelect->Text().toStdString(), c.adaptive2Row);
        EXPECT_EQ(o.AdaptiveSelect_i1Pro3->Text().toStdString(), c.adaptive3Row);
        EXPECT_EQ(GV::Prefi1D3_DisplayType, c.i1d3Stored);
        EXPECT_EQ(GV::PrefMeasurements, c.speedStored);
        EXPECT_EQ(GV::Prefi1Pro2_Adaptive, c.adaptive2Stored);
        EXPECT_EQ(GV::Prefi1Pro3_Adaptive, c.adaptive3Stored);
        EXPECT_TRUE(texts().empty()) << "no warning while the Color tab shows";
        o.close();
        AppTestSupport::processEvents();
    }
}

TEST_F(OptionsWindow, TheFastWarningShowsOnTheInstrumentTabOnly) {
    GV::Prefi1D3_DisplayType = "CRT";
    GV::PrefMeasurements = "SPEED";
    Options& o = open();
    EXPECT_TRUE(texts().empty());
    o.OptionsTab->setValue(2);
    EXPECT_EQ(texts(), std::vector<std::string>{kCrt});
    o.OptionsTab->setValue(3);
    o.OptionsTab->setValue(2);
    EXPECT_EQ(texts().size(), 2u);
    // Burst with FAST: the PLASMA/CRT sentence, "BURST" stored.
    o.DisplayTypeSelecti1D3->setListIndex(2);
    EXPECT_EQ(texts().back(), kPlasma);
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "BURST");
    // LCD with FAST, and CRT with SLOW: nothing.
    o.DisplayTypeSelecti1D3->setListIndex(1);
    o.MeasSpeedSelect->setListIndex(0);
    o.DisplayTypeSelecti1D3->setListIndex(0);
    EXPECT_EQ(texts().size(), 3u);
    EXPECT_EQ(GV::PrefMeasurements, "PRECISION");
    // Default with CRT and FAST: SLOW, no warning, the display type kept.
    o.MeasSpeedSelect->setListIndex(1);
    EXPECT_EQ(texts().size(), 4u);
    GV::Prefi1Pro2_Adaptive = GV::Prefi1Pro3_Adaptive = "YES";
    o.DefaultOption[3]->click();
    EXPECT_EQ(texts().size(), 4u);
    EXPECT_EQ(o.MeasSpeedSelect->Text().toStdString(), "SLOW (more precise)");
    EXPECT_EQ(GV::PrefMeasurements, "PRECISION");
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "CRT");
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "NO");
    EXPECT_EQ(GV::Prefi1Pro3_Adaptive, "NO");
}
