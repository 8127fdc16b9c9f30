// The Density measure buttons on the vendor SDK stand-ins: paper and patch
// readings of three conditions from one trigger, the paper-first rule, the
// prompts, the failure texts with the poll restored, and a failed reading
// that keeps what the slot held.
#include "support/swept_qt_dir.h"
#include <cmath>

#include "standin_fixture.h"

namespace {

using DensityTest::sim;

class DensityMeasure : public DensityTest::StandInFixture {};

TEST_F(DensityMeasure, PaperThenPatchStoreThreeConditionsAndCompute) {
    connect();
    Density& w = window();
    spectrum(0.8f);
    top().setTimerToolsMode(0);
    w.densityPaperGet->click();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(count("TriggerMeasurement"), 1);
    EXPECT_EQ(count("GetSpectrum"), 3);
    EXPECT_TRUE(w.D_data.PAPERmeasured);
    EXPECT_EQ(fillOf(w.D_PAPERstatus), DensityData::kGreen);
    EXPECT_NEAR(w.D_data.paper[1], -std::log10(0.8), 1e-5);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(w.D_paperSpectrum[10][c], 0.8f);
    EXPECT_TRUE(pollRuns());

    spectrum(0.1f);
    const int beeps = AppTestSupport::beeps();
    w.densityGet[0]->click();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    EXPECT_TRUE(w.D_data.testStatus[0][0][0]);
    EXPECT_TRUE(w.D_data.testStatus[0][0][3]);
    EXPECT_NEAR(w.D_data.densAbs[0][0], 1.0, 1e-5);
    EXPECT_NEAR(w.D_data.densRel[0][0], 1.0 + std::log10(0.8), 1e-5) << "computed against the paper";
    EXPECT_EQ(fillOf(w.D_MEASstatus[0]), DensityData::kGreen);
    EXPECT_TRUE(w.i1_densityValid);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_TRUE(pollRuns());
}

TEST_F(DensityMeasure, UvCutOnlyI1Pro2FilesItsOneReadingUnderM2) {
    connect();
    Density& w = window();
    GlobalVariables::Instrument_UVfilter = "1";
    w.updateFlags(0, true);
    ASSERT_FALSE(w.MeasCondButton[0]->isEnabled());
    ASSERT_TRUE(w.MeasCondButton[2]->Value());
    spectrum(0.5f);
    w.densityGet_Action(0);
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(count("GetSpectrum"), 1);
    EXPECT_EQ(count("SetOption ResultIndexKey=M1"), 0) << "no further condition is selected";
    EXPECT_EQ(w.D_densSpectrum[5][0][0], 0.0);
    EXPECT_EQ(w.D_densSpectrum[5][1][0], 0.0);
    EXPECT_FLOAT_EQ(w.D_densSpectrum[5][2][0], 0.5f);
    EXPECT_NEAR(w.D_data.densAbs[0][3], -std::log10(0.5), 1e-5);
}

// The i1Pro 3 Plus under M3: its own set-up, one fetch into the M3 column
// and the M3 data set only; its failure texts name the instrument and M3.
TEST_F(DensityMeasure, M3ReadingFillsOnlyTheM3Set) {
    connect(true, "i1Pro3(LA)");
    Density& w = window();
    ASSERT_TRUE(w.MeasCondButton[3]->isEnabled());
    w.MeasCondButton[3]->click();
    ASSERT_TRUE(w.DM3_mode);
    spectrum(0.1f);
    w.densityGet_Action(0);
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(count("GetSpectrum"), 1);
    EXPECT_EQ(count("SetOption ResultIndexKey=M1"), 0);
    EXPECT_NEAR(w.DM3_data.densAbs[0][1], 1.0, 1e-5);
    EXPECT_TRUE(w.DM3_data.testStatus[0][0][3]);
    EXPECT_FALSE(w.D_data.testStatus[0][0][3]);
    EXPECT_EQ(w.D_data.densAbs[0][1], 0.0);
    EXPECT_FLOAT_EQ(w.D_densSpectrum[0][3][0], 0.1f);
    EXPECT_EQ(w.D_densSpectrum[0][2][0], 0.0);
    fault("TriggerMeasurement", "", 22);
    w.densityGet_Action(0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0],
              "Cannot trigger the i1Pro 3 Plus (Error code: 22).\nThe POLARIZER HEAD is either NOT INSTALLED or NOT "
              "LOCKED; please check.");
    sim<void()>(sdk, "SIM_ClearFaults")();
    fault("GetSpectrum", "", 4);
    w.densityGet_Action(0);
    EXPECT_EQ(texts().back(), "Cannot get the M3 spectral data from the instrument (Error code: 4).\n\nThis measurement is cancelled!");
    EXPECT_NEAR(w.DM3_data.densAbs[0][1], 1.0, 1e-5) << "kept";
}

TEST_F(DensityMeasure, CalibrateSetsUpAsTheInstrumentNeeds) {
    connect();
    Density& w = window();
    GlobalVariables::Instrument_UVfilter = "1";
    GlobalVariables::InstrumentCalRequired = true;
    w.Calibrate_Action();
    EXPECT_EQ(count("SetOption ResultIndexKey=M2"), 1) << "the UV-cut filter wins over the name";
    EXPECT_GE(count("Calibrate"), 1);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_TRUE(pollRuns());
}

TEST_F(DensityMeasure, PaperWhiteBaseAsksForThePaperFirst) {
    connect();
    Density& w = window();
    w.D_WBASEsel[1]->click();
    spectrum(0.5f);
    w.densityGet[0]->click();
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "The PAPER substrate needs to be measured first. Place the instrument on the PAPER and "
                           "click OK when ready.",
                           "Now place the instrument on the SAMPLE and click OK when ready."}));
    EXPECT_TRUE(w.D_data.PAPERmeasured);
    EXPECT_TRUE(w.D_data.testStatus[0][0][3]);
    EXPECT_EQ(count("TriggerMeasurement"), 2);
}

TEST_F(DensityMeasure, DueCalibrationPromptsForThePaper) {
    connect();
    Density& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    w.densityPaperGet->click();
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back(), "Now place the instrument on the PAPER and click OK when ready.");
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
}

TEST_F(DensityMeasure, FailuresShowTheirTextKeepTheSlotAndRestoreThePoll) {
    struct Case {
        bool pro3, paper;
        const char *function, *key;
        int status;
        std::string text;
    };
    const std::string cancel = "\n\nThis measurement is cancelled!";
    const std::string paperCancel = "\n\nThis PAPER measurement is cancelled!";
    const Case cases[] = {
        {false, false, "TriggerMeasurement", "", 52, "Cannot initiate the 'Density' measurement (Error code: 52)." + cancel},
        {true, false, "TriggerMeasurement", "", 22,
         "Cannot trigger the i1Pro 3 (Error code: 22).\nThe POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check."},
        {true, false, "TriggerMeasurement", "", 21,
         "Cannot trigger the i1Pro 3 (Error code: 21).\nThe STANDARD HEAD is either NOT INSTALLED or NOT LOCKED; please check."},
        {true, false, "TriggerMeasurement", "", 53,
         "Cannot trigger the i1Pro 3 (Error code: 53).\nUSB power problem: Check the cable, the connections, or try "
         "another port/hub."},
        {true, false, "TriggerMeasurement", "", 1234, "Cannot trigger the i1Pro 3 (Error code: 1234)."},
        {false, false, "GetSpectrum", "", -3, "Cannot get spectral data from the instrument (Error code: -3)." + cancel},
        {true, false, "GetSpectrum", "", 9, "Cannot get the M0 spectral data from the instrument (Error code: 9)." + cancel},
        {false, false, "SetOption", "ResultIndexKey=M1", 7, "Cannot set the M1 'Measurement Condition' (Error code: 7)." + cancel},
        {false, false, "SetOption", "ResultIndexKey=M2", 8, "Cannot set the M2 'Measurement Condition' (Error code: 8)." + cancel},
        {false, true, "TriggerMeasurement", "", 52, "Cannot initiate the 'White base PAPER' measurement (Error code: 52)."},
        {true, true, "GetSpectrum", "", 9, "Cannot get spectral data from the instrument (Error code: 9)." + paperCancel},
        {true, true, "SetOption", "ResultIndexKey=M2", 8,
         "Cannot set the M2 'Measurement Condition' (Error code: 8)." + paperCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        connect(c.pro3);
        Density& w = window();
        spectrum(0.25f);
        const std::size_t shown = texts().size();
        w.densityPaperGet->click();
        w.densityGet[0]->click();  // a first good reading
        ASSERT_EQ(texts().size(), shown) << texts().back();
        const auto paper = w.D_data.paper;
        const double before = w.D_data.densAbs[0][0];
        spectrum(0.75f);
        fault(c.function, c.key, c.status);
        top().setTimerToolsMode(2);
        const int beeps = AppTestSupport::beeps();
        (c.paper ? w.densityPaperGet : w.densityGet[0])->click();
        ASSERT_EQ(texts().size(), shown + 1);
        EXPECT_EQ(texts().back(), c.text);
        EXPECT_EQ(AppTestSupport::beeps(), beeps + (c.paper ? 0 : 1)) << "a beep before a patch failure only";
        EXPECT_TRUE(pollRuns());
        EXPECT_EQ(w.D_data.paper, paper);
        EXPECT_EQ(w.D_data.densAbs[0][0], before);
        EXPECT_TRUE(w.D_data.testStatus[0][0][3]);
        EXPECT_EQ(fillOf(w.D_MEASstatus[0]), DensityData::kGreen);
        EXPECT_EQ(fillOf(w.D_PAPERstatus), DensityData::kGreen);
        AppTestSupport::closeAllWindows();
        sim<void()>(sdk, "SIM_Reset")();
        GlobalVariables::i1Pro2_Handle = GlobalVariables::i1Pro3_Handle = 0;
    }
}

TEST_F(DensityMeasure, NoInstrumentShowsTheDialogAndLeavesThePoll) {
    Density& w = window();
    top().setTimerToolsMode(0);
    w.densityGet_Action(0);  // as the launcher's poll presses it
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "The instrument is probably not connected! Please check.");
    EXPECT_FALSE(pollRuns());
}

TEST_F(DensityMeasure, AutoSelectMovesOnOnceTheSlotIsComplete) {
    connect();
    Density& w = window();
    chooseTest(1);
    w.D_AutoSel->setValue(true);
    spectrum(0.3f);
    w.densityGet[0]->click();
    EXPECT_EQ(w.D_meas, 0) << "the tint is still to come";
    w.densityGet[1]->click();
    EXPECT_EQ(w.D_meas, 1);
    EXPECT_TRUE(w.D_data.testStatus[1][0][3]);
    EXPECT_TRUE(std::isfinite(w.D_data.DAinVxyz[0][1][1]));
    EXPECT_EQ(texts().size(), 2u) << "the dot-area test measures on the paper: paper first, once";
}

}  // namespace

namespace {

class DensityInstrumentOptions : public DensityMeasure {
protected:
    std::string option(const char* key) {
        char out[256] = {};
        sim<int32_t(int32_t, const char*, char*, int32_t)>(sdk, "SIM_GetOption")(0, key, out, sizeof out);
        return out;
    }
};

TEST_F(DensityInstrumentOptions, StandardOfEveryStatusIsNeverEmpty) {
    EXPECT_EQ(Density::instrumentStandard("Status A"), "ANSIA");
    EXPECT_EQ(Density::instrumentStandard("Status E  (DIN)"), "DIN");
    EXPECT_EQ(Density::instrumentStandard("Status I  (DIN NB, SPI)"), "SPI");
    EXPECT_EQ(Density::instrumentStandard("Status T"), "ANSIT");
    connect(true);
    for (const char* key : {"Colorimetric.DensityStandard", "Colorimetric.WhiteBase", "Colorimetric.DensityFilterMode"})
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, key, "ANSIT");
    Density& w = window();
    w.densitySelect->setListIndex(1);
    std::string msg;
    ASSERT_TRUE(w.D_STDsetup(msg)) << msg;
    EXPECT_EQ(option("Colorimetric.DensityStandard"), "DIN");
    ASSERT_TRUE(w.D_WBASEsetup(msg)) << msg;
    EXPECT_EQ(option("Colorimetric.WhiteBase"), "Absolute");
    fault("SetOption", "Colorimetric.DensityStandard", 5);
    w.densitySelect->setListIndex(0);
    EXPECT_FALSE(w.D_STDsetup(msg));
    EXPECT_EQ(msg, "Cannot set the i1Pro 3 'Density standard' (Error code: 5).");
    fault("GetOption", "Colorimetric.DensityFilterMode", 6);
    EXPECT_FALSE(w.D_FILTERsetup(msg));
    EXPECT_EQ(msg, "Cannot read the i1Pro 3 'Filter mode' setting (Error code: 6).");
}

TEST_F(DensityInstrumentOptions, NoDeviceHandleAsksNoLibrary) {
    GlobalVariables::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
    Density& w = window();
    std::string msg;
    EXPECT_FALSE(w.D_STDsetup(msg));
    EXPECT_EQ(msg, "The instrument is probably not connected! Please check.");
    EXPECT_EQ(count("GetOption"), 0);
    GlobalVariables::PrefInstrument = "i1Display Pro";
    msg.clear();
    EXPECT_TRUE(w.D_STDsetup(msg));
    EXPECT_TRUE(msg.empty());
}

// A vendor library that cannot be found ends the road with its message,
// and the poll runs again.
TEST_F(DensityMeasure, MissingLibraryShowsItsMessageAndRestoresThePoll) {
    connect();
    Density& w = window();
    TestSupport::SweptQtDir empty;
    Vendor::setFolder(empty.path().toStdString());
    top().setTimerToolsMode(2);
    w.densityGet_Action(0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_FALSE(texts()[0].empty());
    EXPECT_TRUE(pollRuns());
    EXPECT_FALSE(w.D_data.testStatus[0][0][3]);
}

}  // namespace
