// "Measure" and "Calibrate" of the Munsell window on the vendor SDK
// stand-ins: the set-up per instrument, the conditions held and read, the
// calibration and its sample prompt, the trigger's roads, a failed read that
// leaves the previous measurement whole, the instrument recorded with the
// measurement, and the results table in both units.
#include <cmath>
#include <limits>

#include <QMenu>
#include "support/swept_qt_dir.h"

#include "measure_fixture.h"

using namespace MunsellTest;
using StandIns::sim;

namespace {

// A flat spectrum of reflectance r under C/2°: L* from Y = 100 r, a* = b* = 0.
double lightness(double r) { return 116 * std::cbrt(r) - 16; }

}  // namespace

TEST_F(Measure, SetUpAndConditionsPerInstrument) {
    struct Case {
        const char* type;     // stand-in device
        bool pro3;
        const char* name;     // InstrumentNameInternal after connecting
        const char* uv;       // Instrument_UVfilter
        const char* mode;     // MeasurementMode set
        const char* held;     // Munsell_MeasCond
        int reads;            // spectra read
    };
    const Case cases[] = {
        {"i1Pro", false, nullptr, "0", "DualReflectanceSpot", "M0M1M2", 3},
        {"i1Pro", false, nullptr, "1", "ReflectanceSpot", "M2", 1},
        {"i1Pro", false, "i1Pro", "0", "ReflectanceSpot", "M0", 1},
        {"i1Pro3(SA)", true, nullptr, "1", "ReflectanceSpot", "M0M1M2", 3},
        {"i1Pro3(LA)", true, nullptr, "0", "ReflectanceSpot", "M0M1M2M3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.held);
        StandIns::reset();
        connect(c.type, c.pro3);
        if (c.name) GlobalVariables::InstrumentNameInternal = c.name;  // a first-generation i1Pro
        GlobalVariables::Instrument_UVfilter = c.uv;
        window().SPECTRUMin = {};
        window().MunsellGet->click();
        EXPECT_TRUE(texts().empty()) << texts().front();
        EXPECT_EQ(window().Munsell_MeasCond, c.held);
        EXPECT_EQ(option("MeasurementMode"), c.mode);
        EXPECT_EQ(option("Colorimetric.Illumination"), "D50");
        EXPECT_EQ(option("Colorimetric.Observer"), "TwoDegree");
        EXPECT_EQ(count("GetSpectrum"), c.reads);
        for (int k = 0; k < 3; ++k) {
            const bool held = window().conditionHeld(k);
            EXPECT_EQ(window().SPECTRUMin[std::size_t(k)][10], held ? 0.5 : 0.0) << k;
            if (held) {
                EXPECT_NEAR(window().LABinMx[0][std::size_t(k)], lightness(0.5), 0.05) << k;
            }
        }
        EXPECT_EQ(lamp(), 0x00FF00u);
        EXPECT_TRUE(pollRuns());
        EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
        clearMessages();
    }
}

TEST_F(Measure, ResultsTableInBothUnits) {
    connect();
    GlobalVariables::Instrument_UVfilter = "1";
    AppTestSupport::beeps() = 0;
    window().MunsellGet->click();
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    Munsell& w = window();
    w.UnitsButton[0]->setValue(true);
    w.UnitsButton_Action(0);
    std::vector<std::string> t = table();
    EXPECT_EQ(t[0], "M0 N.A.");
    EXPECT_EQ(t[1], "M1 N.A.");
    EXPECT_EQ(t[2], w.HVCoutMx[0][2] + " " + w.HVCoutMx[1][2] + "/" + w.HVCoutMx[2][2]);

    // The table's formats on held values.
    w.HVCoutMx[0][2] = "5.0R";
    w.HVCoutMx[1][2] = "4.0";
    w.HVCoutMx[2][2] = "14.0";
    w.Munsell_display();
    EXPECT_EQ(table()[2], "5.0R 4.0/14.0");
    w.UnitsButton[1]->setValue(true);
    w.LABinMx[0][2] = 71.04, w.LABinMx[1][2] = -15.43, w.LABinMx[2][2] = -3.5;
    w.Munsell_display();
    EXPECT_EQ(table()[2], "71.0/-15.4/-3.50");
    w.LABinMx[0][2] = 100.0, w.LABinMx[1][2] = 9.5;
    w.Munsell_display();
    EXPECT_EQ(table()[2], "100/9.50/-3.50");

    // A red lamp empties the table.
    w.MunsellStatus->setFill(QColor(255, 0, 0));
    w.UnitsButton_Action(1);
    EXPECT_EQ(table(), (std::vector<std::string>{"", "", ""}));
}

// A reading the tools cannot compute with is refused with its reason and
// commits nothing.
TEST_F(Measure, NonFiniteSpectrumIsRefusedWithItsReason) {
    connect();
    std::array<float, 36> s;
    s.fill(0.5f);
    s[12] = std::numeric_limits<float>::quiet_NaN();
    StandIns::setSpectrum(sdk, s);
    clearMessages();
    window().MunsellGet->click();
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "The M0 data from the instrument holds values too large to be summed as finite numbers."});
    EXPECT_EQ(window().Munsell_MeasCond, "");
    EXPECT_EQ(window().HVCoutMx[0][0], "");
}

TEST_F(Measure, FloatsAreStoredUnscaled) {
    connect();
    std::array<float, 36> s{};
    for (std::size_t i = 0; i < 36; ++i) s[i] = 0.5f;
    s[3] = 0.25f;
    StandIns::setSpectrum(sdk, s);
    window().MunsellGet->click();
    EXPECT_EQ(window().SPECTRUMin[0][0], 0.5);
    EXPECT_EQ(window().SPECTRUMin[2][3], 0.25);
}

TEST_F(Measure, AFailedReadLeavesThePreviousMeasurementWhole) {
    connect();
    window().MunsellGet->click();
    const auto spectra = window().SPECTRUMin;
    const auto lab = window().LABinMx;
    const std::vector<std::string> shown = table();
    const std::string instrument = window().measuredInstrument;

    // An i1Pro 2 behind a UV-cut filter whose M2 read fails.
    GlobalVariables::Instrument_UVfilter = "1";
    StandIns::setSpectrum(sdk, 0.1f);
    StandIns::fault(sdk, "GetSpectrum", nullptr, 9);
    window().MunsellGet->click();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Cannot get M2 spectral data from the instrument (Error code: 9).");
    EXPECT_EQ(window().Munsell_MeasCond, "M0M1M2") << "the set of the previous measurement";
    EXPECT_EQ(window().SPECTRUMin, spectra);
    EXPECT_EQ(window().LABinMx, lab);
    EXPECT_EQ(table(), shown);
    EXPECT_EQ(window().measuredInstrument, instrument);
    EXPECT_EQ(lamp(), 0x00FF00u) << "the lamp of the held measurement";
    EXPECT_TRUE(pollRuns());
    QMenu menu;
    window().MunsellData_ConstructContextualMenu(1, menu);
    ASSERT_FALSE(menu.actions().isEmpty());
    EXPECT_NE(menu.actions().front()->text(), "(no data to copy)") << "the held results can be copied";
    for (int units : {1, 0}) {
        window().UnitsButton[units]->setValue(true);
        window().UnitsButton_Action(units);
        EXPECT_FALSE(table()[0].empty()) << "units " << units;
    }
    EXPECT_EQ(table(), shown);

    // A failed selection of M1 in a three-condition reading.
    sim<void()>(sdk, "SIM_ClearFaults")();
    GlobalVariables::Instrument_UVfilter = "0";
    StandIns::fault(sdk, "SetOption", "ResultIndexKey=M1", 7);
    window().MunsellGet->click();
    EXPECT_EQ(texts().back(),
              "Cannot set the M1 'Measurement Condition' (Error code: 7).\nThe measurement is cancelled!");
    EXPECT_EQ(window().SPECTRUMin, spectra) << "M0's new spectrum is not kept either";
    EXPECT_EQ(lamp(), 0x00FF00u);
}

TEST_F(Measure, TriggerRoads) {
    connect();
    StandIns::fault(sdk, "TriggerMeasurement", nullptr, 13, 1);
    window().MunsellGet->click();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 13).");
    EXPECT_TRUE(pollRuns());
    EXPECT_TRUE(window().Munsell_MeasCond.empty());

    StandIns::fault(sdk, "TriggerMeasurement", nullptr, 1, 1);
    window().MunsellGet->click();
    EXPECT_TRUE(GlobalVariables::InstrumentNameInternal.empty()) << "the not-connected road";
    EXPECT_FALSE(pollRuns());
}

TEST_F(Measure, NotConnectedTouchesNothing) {
    window();
    window().Munsell_MeasCond = "M2";
    top().setTimerToolsMode(0);
    window().MunsellGet_Action();  // as the launcher's poll presses it
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "The instrument is probably not connected! Please check.");
    EXPECT_EQ(window().Munsell_MeasCond, "M2");
    EXPECT_FALSE(pollRuns());
    window().Calibrate_Action();
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_FALSE(pollRuns());
}

// A vendor library that cannot be found: its message, the poll runs again.
TEST_F(Measure, MissingLibraryShowsItsMessageAndRestoresThePoll) {
    connect();
    TestSupport::SweptQtDir empty;
    Vendor::setFolder(empty.path().toStdString());
    top().setTimerToolsMode(2);
    window().MunsellGet_Action();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_FALSE(texts()[0].empty());
    EXPECT_TRUE(pollRuns());
    EXPECT_TRUE(window().Munsell_MeasCond.empty());
    window().Calibrate_Action();
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_TRUE(pollRuns());
}

TEST_F(Measure, CalibrationBeforeMeasuringWhenDue) {
    connect();
    const auto prompts = [this] {
        int n = 0;
        for (const std::string& m : texts())
            n += m == "Now place the instrument on the SAMPLE and click OK when ready.";
        return n;
    };
    // Due by the flag: calibrated, the sample prompt once, then measured.
    GlobalVariables::InstrumentCalRequired = true;
    window().MunsellGet->click();
    const int first = count("Calibrate");
    EXPECT_GE(first, 1);
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(lamp(), 0x00FF00u);

    // Due by the status: a calibration far in the past.
    clearMessages();
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "999999");
    window().MunsellGet->click();
    const int second = count("Calibrate");
    EXPECT_GT(second, first);
    EXPECT_EQ(prompts(), 1);

    // Not due: neither calibration nor prompt.
    clearMessages();
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
    window().MunsellGet->click();
    EXPECT_EQ(count("Calibrate"), second);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(Measure, CalibrateButton) {
    connect();
    GlobalVariables::Instrument_UVfilter = "1";
    GlobalVariables::InstrumentCalRequired = true;
    window().Calibrate->click();
    const int calibrations = count("Calibrate");
    EXPECT_GE(calibrations, 1);
    EXPECT_EQ(option("MeasurementMode"), "ReflectanceSpot");
    EXPECT_EQ(option("ResultIndexKey"), "M2");
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_TRUE(pollRuns());

    // A refused set-up: three lines, nothing calibrated.
    clearMessages();
    GlobalVariables::Instrument_UVfilter = "0";
    GlobalVariables::i1_measureMode = 0;
    StandIns::fault(sdk, "SetOption", "MeasurementMode", 4);
    window().Calibrate->click();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Cannot set the i1Pro/i1Pro 2 'Measurement' mode (Error code: 4).\n"
                                   "Calibration cannot proceed!\nCheck the instrument connection with the 'Info' button.");
    EXPECT_EQ(count("Calibrate"), calibrations);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 0);
    EXPECT_TRUE(pollRuns());
}

TEST_F(Measure, MeasurementNamesTheInstrumentThatMeasured) {
    connect();
    GlobalVariables::Instrument_SN = "1234567";
    window().MunsellGet->click();
    const std::string name = window().measuredInstrument;
    EXPECT_FALSE(name.empty());
    // Another instrument connected afterwards changes nothing recorded.
    StandIns::connect("i1Pro3(SA)", true);
    GlobalVariables::Instrument_SN = "7654321";
    EXPECT_EQ(window().measuredInstrument, name);
    EXPECT_EQ(window().measuredSerial, "1234567");
}
