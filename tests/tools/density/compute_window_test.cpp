// The window's computation entries: the settings they pass and the data set
// they work on.
#include <cmath>

#include "density_fixture.h"

namespace {

class DensityCompute : public DensityTest::Fixture {};

void flat(Density& w, int test, int cond, int patch, int meas, double r) {
    for (int i = 0; i < 36; ++i) {
        switch (test) {
            case 1: w.D_DAspectrum[i][cond][patch][meas] = r; break;
            case 2: w.D_TRAPspectrum[i][cond][patch][meas] = r; break;
            default: w.D_densSpectrum[i][cond][meas] = r; break;
        }
    }
}

// Test 1 keeps its own formula while the trap test, showing Preucil and
// Brunner in the popup, is current.
TEST_F(DensityCompute, ATestIsComputedWithItsOwnFormula) {
    Density& w = window();
    chooseTest(2);
    w.D_EqSel->setListIndex(1);  // Brunner for the trap
    w.D_setting[1][2] = 0;       // Murray-Davies stored for the dot area
    auto& s = w.D_data;
    s.paper = {0.1, 0.1, 0.1, 0.1};
    s.DAin[0][0] = {1.4, 0.5, 0.5, 0.5, 0};
    s.DAin[0][1] = {0.5, 0.2, 0.2, 0.2, 0};
    s.testStatus[1][0] = {true, true, false, true};
    w.D_COMP(1, 0);
    EXPECT_NEAR(s.DAout[0][0], 63.365, 0.001);
}

// A change of status rebuilds the densities from the spectra of the
// condition in force; the V values stay; the M3 set stays as it was.
TEST_F(DensityCompute, AStatusChangeRecomputesTheShownSet) {
    Density& w = window();
    chooseTest(1);
    w.MeasCondButton[1]->setValue(true);
    for (int p = 0; p < 2; ++p) {
        flat(w, 1, 1, p, 0, p == 0 ? 0.1 : 0.4);
        w.D_DAspectrum[30][1][p][0] = 0.9;
    }
    auto& s = w.D_data;
    s.testStatus[1][0] = {true, true, false, true};
    w.DM3_data.DAin[0][0][0] = 42;
    w.densitySelect->setListIndex(3);  // Status T
    w.D_RECOMP(false);
    const double statusT = s.DAin[0][0][0];
    const auto v = s.DAinVxyz[0][0];
    ASSERT_TRUE(std::isfinite(statusT));
    w.densitySelect->setListIndex(0);  // Status A: the handler recomputes
    AppTestSupport::processEvents();
    EXPECT_NE(s.DAin[0][0][0], statusT);
    EXPECT_EQ(s.DAinVxyz[0][0], v);
    EXPECT_TRUE(std::isfinite(s.DAout[0][0]));
    EXPECT_EQ(w.DM3_data.DAin[0][0][0], 42);
}

// Print contrast stored "Absolute", hue-grayness-saturation "Paper": each
// keeps its own white base while any test (and its radios) is shown.
TEST_F(DensityCompute, ATestIsComputedWithItsOwnWhiteBase) {
    Density& w = window();
    auto& s = w.D_data;
    s.paper = {0.08, 0.07, 0.06, 0};
    s.PAPERmeasured = true;
    s.PCin[0][0] = {1.50, 0.3, 0.2, 0.5, 0};
    s.PCin[0][1] = {1.05, 0.3, 0.2, 0.5, 0};
    s.testStatus[3][0] = {true, true, false, true};
    s.HGSin[0] = {1.30, 0.45, 0.15, 2.5, 0};
    s.testStatus[4][0] = {true, false, false, true};
    chooseTest(4);
    w.D_WBASEsel[1]->click();
    chooseTest(3);
    ASSERT_TRUE(w.D_WBASEsel[0]->Value());
    for (int shown : {1, 2, 0, 4, 3}) {
        chooseTest(shown);
        EXPECT_NEAR(s.PCout[0][0], 30.0, 1e-9) << "test " << shown << " shown";  // 1.50 and 1.05 as measured
        EXPECT_NEAR(s.HGSout[0][1], 7.3770, 1e-4) << "test " << shown << " shown";  // less the paper
    }
}

}  // namespace
