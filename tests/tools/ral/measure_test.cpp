// "Get RAL" and "Calibrate" on the vendor SDK stand-ins: the set-up per
// instrument, the conditions shown and their "N.A." cells, one beep per
// condition, the failures that leave the shown measurement whole, the
// calibration prompt and the poll after each road.
#include "ral_fixture.h"

using namespace RalTest;

namespace {
using Cells = std::vector<std::string>;
const std::string kLab = "50.00  /  .00  /  .00";
}  // namespace

TEST_F(Fixture, I1Pro2ShowsThreeConditionsWithThreeBeeps) {
    connect();
    // XYZ of the D65 (10°) white at half lightness: L* 76.07, a* = b* = 0.
    const double Xn = 94.811, Zn = 107.304;
    reading({float(Xn * 0.5), 50.0f, float(Zn * 0.5)}, 0.5f);
    AppTestSupport::beeps() = 0;
    window().RALget->click();
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(window().RAL_MeasCond, "M0M1M2");
    EXPECT_EQ(AppTestSupport::beeps(), 3);
    EXPECT_EQ(fillOf(window().RALstatus), RAL::kGreen);
    const Cells c = cells();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c[k], "000   76   0") << k;
        EXPECT_EQ(c[3 + k].substr(0, 5), "76.07") << k;
        EXPECT_EQ(c[6 + k].substr(0, 5), "76.07") << k;
    }
    EXPECT_NEAR(window().RAL_Lab[1][0], 76.069, 0.01);
    EXPECT_DOUBLE_EQ(window().RALspectrum[2][10], 0.5);
    EXPECT_EQ(count("SetOption ResultIndexKey"), 3) << "each condition selected in turn";
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
}

TEST_F(Fixture, OneConditionInstrumentsFillTheOthersWithNotAvailable) {
    connect();
    GlobalVariables::Instrument_UVfilter = "1";  // an i1Pro 2 behind a UV-cut filter: M2 only
    window().RALget->click();
    EXPECT_EQ(window().RAL_MeasCond, "M2");
    Cells c = cells();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(c[3 * r], "M0 N.A.");
        EXPECT_EQ(c[3 * r + 1], "M1 N.A.");
        EXPECT_NE(c[3 * r + 2].find_first_of("0123456789"), std::string::npos);
    }
    // An i1Pro 3 Plus delivers M0-M3, of which M0-M2 are shown.
    GlobalVariables::Instrument_UVfilter = "0";
    sim<void()>(Vendor::Sdk::I1Pro, "SIM_Reset")();
    connect("i1Pro3(LA)", true);
    window().RALget->click();
    EXPECT_EQ(window().RAL_MeasCond, "M0M1M2M3");
    c = cells();
    for (const std::string& cell : c) EXPECT_EQ(cell.find("N.A."), std::string::npos) << cell;
}

TEST_F(Fixture, AFailedReadLeavesTheShownMeasurementWhole) {
    connect();
    window().RALget->click();
    const Cells before = cells();
    const auto lab = window().RAL_Lab;
    reading({10.0f, 10.0f, 10.0f}, 0.1f);
    fault("SetOption", "ResultIndexKey=M1", 7);
    window().RALget->click();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "Cannot set the M1 'Measurement Condition' (Error code: 7).\nThe measurement is cancelled!");
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(window().RAL_Lab, lab) << "M0's new reading is not kept either";
    EXPECT_EQ(fillOf(window().RALstatus), RAL::kRed);
    EXPECT_TRUE(pollRuns());

    sim<void(void)>(sdk, "SIM_ClearFaults")();
    fault("GetTriStimulus", nullptr, 5, 1);
    window().RALget->click();
    EXPECT_EQ(messages.texts().back(), "Cannot get M0 tristimulus data from the instrument (Error code: 5).");
    EXPECT_EQ(window().RAL_Lab, lab);
}

TEST_F(Fixture, TriggerAndSetUpFailuresAndTheLostConnection) {
    connect();
    fault("TriggerMeasurement", nullptr, 9, 1);
    window().RALget->click();
    EXPECT_EQ(messages.texts().back(), "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 9).");
    EXPECT_TRUE(pollRuns());
    fault("TriggerMeasurement", nullptr, 1, 1);
    window().RALget->click();
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Question) << "the not-connected question";
    EXPECT_FALSE(pollRuns()) << "no poll after a lost connection";
}

TEST_F(Fixture, ADueCalibrationRunsFirstAndPromptsForTheSample) {
    connect();
    GlobalVariables::InstrumentCalRequired = true;
    window().RALget->click();
    const auto t = messages.texts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), "Now place the instrument on the SAMPLE and click OK when ready.");
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_GE(count("Calibrate"), 1);
    EXPECT_EQ(fillOf(window().RALstatus), RAL::kGreen);
}

TEST_F(Fixture, CalibrateSetsUpTheToolsModeAndKeepsThePollRunning) {
    window().Calibrate->setEnabled(true);
    window().Calibrate_Action();  // no instrument: the not-connected question only
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Question);
    connect();
    GlobalVariables::InstrumentCalRequired = true;
    window().Calibrate->click();
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(fillOf(window().RALstatus), RAL::kRed) << "calibrating shows nothing";
}
