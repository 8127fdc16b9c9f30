// The measurement-condition radios per instrument and a change of
// condition, which recomputes the set in force from its stored spectra.
#include <cmath>

#include "density_fixture.h"

namespace {

class DensityConditions : public DensityTest::Fixture {
protected:
    void TearDown() override {
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::Instrument_UVfilter.clear();
        GlobalVariables::PrefMeasCondDens.clear();
        Fixture::TearDown();
    }
};

TEST_F(DensityConditions, RadiosPerInstrument) {
    struct Case {
        const char *name, *uv, *saved;
        int selected;
        std::array<bool, 4> enabled;
        bool m3;
    } cases[] = {
        {"i1Pro", "1", "M1", 2, {false, false, false, false}, false},
        {"i1ProNoAmb", "0", "M1", 0, {false, false, false, false}, false},
        {"i1Pro2", "1", "M0", 2, {false, false, false, false}, false},
        {"i1Pro2NoAmb", "0", "M1", 1, {true, true, true, false}, false},
        {"i1Pro2", "0", "M3", 2, {true, true, true, false}, false},
        {"i1Pro3(SA)", "", "M3", 2, {true, true, true, false}, false},
        {"i1Pro3(SA)", "", "M0", 0, {true, true, true, false}, false},
        {"i1Pro3(LA)", "", "M3", 3, {true, true, true, true}, true},
        {"i1Pro3(LA)NoAmb", "", "", 2, {true, true, true, true}, false},
    };
    Density& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.saved);
        w.MeasCondButton[c.selected == 1 ? 0 : 1]->setValue(true);  // another radio, so the choice is a change
        GlobalVariables::InstrumentNameInternal = c.name;
        GlobalVariables::Instrument_UVfilter = c.uv;
        GlobalVariables::PrefMeasCondDens = c.saved;
        w.manageMeasCondButtons();
        EXPECT_TRUE(w.MeasCondButton[c.selected]->Value());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.MeasCondButton[i]->isEnabled(), c.enabled[i]) << i;
        EXPECT_EQ(w.DM3_mode, c.m3);
    }
    // A fixed-filter instrument never overwrites the saved choice.
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    GlobalVariables::Instrument_UVfilter = "1";
    GlobalVariables::PrefMeasCondDens = "M1";
    w.MeasCondButton_Action(2);
    EXPECT_EQ(GlobalVariables::PrefMeasCondDens, "M1");
}

TEST_F(DensityConditions, AChangeRecomputesFromThatConditionsSpectra) {
    Density& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro3(SA)";
    for (int i = 0; i < 36; ++i) {
        w.D_densSpectrum[i][1][0] = 0.1;  // M1
        w.D_densSpectrum[i][2][0] = 0.01;  // M2
    }
    auto& s = w.D_data;
    s.testStatus[0][0][0] = s.testStatus[0][0][3] = true;
    w.MeasCondButton[1]->click();
    EXPECT_EQ(GlobalVariables::PrefMeasCondDens, "M1");
    EXPECT_NEAR(s.densAbs[0][0], 1.0, 1e-5);
    EXPECT_EQ(w.D_MEASstatus[0]->fill().rgb() & 0xFFFFFF, DensityData::kGreen);
    EXPECT_TRUE(w.i1_densityValid);
    w.MeasCondButton[2]->click();
    EXPECT_NEAR(s.densAbs[0][0], 2.0, 1e-5);
    // M0 was never measured: no number to show.
    w.MeasCondButton[0]->click();
    EXPECT_TRUE(std::isnan(s.densAbs[0][0]));
    EXPECT_TRUE(std::isnan(s.densRel[0][0]));
}

}  // namespace
