// The Metamerism Index measuring roads on the vendor SDK stand-ins: the
// set-up per instrument, three spectra or one filed under the selected
// condition, every failure text with the poll restored (or left off after
// the reflectance trigger's "not connected"), a failed press changing
// nothing, calibration, the ambient lights and a library that cannot be bound.
#include <QGuiApplication>
#include "support/swept_qt_dir.h"

#include "mi_fixture.h"
#include "support/i1pro_standins.h"

namespace {

using MiTest::Fixture;
using MiTest::sim;

class MiMeasureTest : public Fixture {
protected:
    std::vector<std::string> log(const std::string& prefix) { return StandIns::loggedCalls(sdk, prefix); }
    void clearLog() { sim<void()>(sdk, "SIM_ClearLog")(); }
    std::string deviceOption(const char* key) {
        std::array<char, 256> out{};
        sim<int32_t(int32_t, const char*, char*, int32_t)>(sdk, "SIM_GetOption")(0, key, out.data(), 256);
        return out.data();
    }
    const std::string kNotConnected = "The instrument is probably not connected! Please check.";
};

TEST_F(MiMeasureTest, OneReadingGivesThreeConditionsAndMovesTheNextInput) {
    connect(false, "i1Pro2");
    MI& w = window();
    spectrum(0.5f);
    top().setTimerToolsMode(0);
    const int beeps = AppTestSupport::beeps();
    clearLog();
    w.measureButton()->click();  // the reference flag is lit at first
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(log("SetOption ResultIndexKey=M"),
              (std::vector<std::string>{"SetOption ResultIndexKey=M1", "SetOption ResultIndexKey=M2"}));
    EXPECT_EQ(log("TriggerMeasurement").size(), 1u);
    EXPECT_EQ(log("GetSpectrum").size(), 3u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w.data.spectrum[0][c][0], 0.5) << "stored unscaled";
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    EXPECT_FALSE(w.MI_data[0]->Text().isEmpty());
    EXPECT_EQ(w.data.MI_Instrument[0], "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(w.lastMI_side(), 0);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    EXPECT_TRUE(pollRuns());
    w.pushMeasureButton(w.lastMI_side() == 0 ? 1 : 0);  // as the launcher's poll does
    EXPECT_EQ(fillOf(w.MI_status[1]), 0x00FF00u);
    EXPECT_EQ(w.lastMI_side(), 1);
    EXPECT_EQ(w.MI_dataSMI[0]->Text(), ".00") << "identical sides";
    EXPECT_EQ(w.MI_dataMI->Text(), ".00");
}

TEST_F(MiMeasureTest, LauncherPollAlternatesSidesUnlessLocked) {
    connect(false, "i1Pro2");
    MI& w = window();
    w.Show();
    spectrum(0.5f);
    top().setTimerToolsMode(2);
    // One press of the instrument's button through the launcher's poll; the side it measured.
    auto press = [&] {
        for (int i = 0; i < 2; ++i) {
            w.data.status[i] = MiModel::kRed;
            w.MI_status[i]->setFill(Qt::red);
        }
        sim<void(int32_t, int32_t)>(sdk, "SIM_PressButton")(0, 1);
        top().TimerTools_Action();
        AppTestSupport::processEvents();
        return fillOf(w.MI_status[0]) == 0x00FF00u ? 0 : fillOf(w.MI_status[1]) == 0x00FF00u ? 1 : -1;
    };
    std::vector<int> sides;
    for (int i = 0; i < 4; ++i) sides.push_back(press());
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(sides, (std::vector<int>{0, 1, 0, 1})) << "the reference first";
    w.flagsLocked = true;
    EXPECT_EQ(press(), 0);
    EXPECT_EQ(press(), 0) << "the locked side each time";
}

TEST_F(MiMeasureTest, SetUpPerInstrument) {
    struct Case {
        bool pro3;
        std::string name, uv, mode, condition;
    };
    const Case cases[] = {{false, "i1Pro2", "0", "DualReflectanceSpot", "M0"},
                          {false, "i1Pro2NoAmb", "0", "DualReflectanceSpot", "M0"},
                          {false, "i1Pro2", "1", "ReflectanceSpot", "M2"},
                          {false, "i1Pro", "0", "ReflectanceSpot", "M0"},
                          {true, "i1Pro3(SA)", "", "ReflectanceSpot", "M0"}};
    for (const Case& c : cases) {
        AppTestSupport::closeAllWindows();
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        connect(c.pro3, c.name);
        GlobalVariables::Instrument_UVfilter = c.uv;
        window().updateFlags();
        spectrum(0.25f);
        clearLog();
        window().MI_getData[1]->click();
        ASSERT_TRUE(texts().empty()) << c.name << ": " << texts().front();
        EXPECT_EQ(deviceOption("MeasurementMode"), c.mode) << c.name;
        if (c.condition == "M2") {
            EXPECT_EQ(deviceOption("ResultIndexKey"), "M2") << c.name;
        }
        // One spectrum for the instruments with one condition, filed under it.
        const bool three = c.pro3 || (c.uv != "1" && c.name.rfind("i1Pro2", 0) == 0);
        EXPECT_EQ(log("GetSpectrum").size(), three ? 3u : 1u) << c.name;
        const int filed = c.condition == "M2" ? 2 : 0;
        for (int cond = 0; cond < 3; ++cond)
            EXPECT_EQ(window().data.spectrum[1][cond][0], three || cond == filed ? 0.25 : 0.0) << c.name << cond;
    }
}

TEST_F(MiMeasureTest, EveryFailureTextRestoresThePollAndChangesNothing) {
    struct Case {
        bool pro3;
        const char* function;
        const char* key;
        int status;
        std::string text;
    };
    const Case cases[] = {
        {false, "TriggerMeasurement", "", 5, "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 5)."},
        {true, "TriggerMeasurement", "", 5, "Cannot initiate the i1Pro 3 measurement (Error code: 5)."},
        {false, "GetSpectrum", "", 52, "Cannot get spectral data from the instrument (Error code: 52)."},
        {true, "GetSpectrum", "", 52, "Cannot get M0 spectral data from the instrument (Error code: 52)."},
        {false, "SetOption", "ResultIndexKey=M1", 7,
         "Cannot set the M1 'Measurement Condition' (Error code: 7).\nThe measurement is cancelled!"},
        {false, "SetOption", "ResultIndexKey=M2", 1,
         "Cannot set the M2 'Measurement Condition' (Error code: 1).\nThe measurement is cancelled!"},
        {false, "SetOption", "MeasurementMode", 9, ""},  // the set-up's own line, then two more
    };
    for (const Case& c : cases) {
        AppTestSupport::closeAllWindows();
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        connect(c.pro3, c.pro3 ? "i1Pro3(SA)" : "i1Pro2");
        MI& w = window();
        measured(0, 0.6, 0.6, 0.6);
        w.MI_status[0]->setFill(QColor(0, 0xFF, 0));
        const QString before = w.MI_data[0]->Text();
        spectrum(0.2f);
        // The measurement mode is written only where it differs: make it differ.
        if (std::string(c.key) == "MeasurementMode")
            sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "MeasurementMode", "EmissionSpot");
        fault(c.function, c.key, c.status, 1);
        top().setTimerToolsMode(0);
        const std::size_t seen = texts().size();
        w.MI_getData[0]->click();
        ASSERT_EQ(texts().size(), seen + 1) << c.function << " " << c.key;
        if (!c.text.empty()) {
            EXPECT_EQ(texts().back(), c.text);
        } else {
            EXPECT_TRUE(texts().back().ends_with("\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button."));
        }
        EXPECT_TRUE(pollRuns()) << c.text;
        for (int cond = 0; cond < 3; ++cond) EXPECT_EQ(w.data.spectrum[0][cond][0], 0.6) << c.text;
        EXPECT_EQ(w.MI_data[0]->Text(), before);
        EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u) << "the lamp as before";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MiMeasureTest, TriggerNotConnectedLeavesThePollOffAndNoInstrumentTouchesNothing) {
    connect(false, "i1Pro2");
    MI& w = window();
    fault("TriggerMeasurement", "", 1, 1);
    top().setTimerToolsMode(0);
    w.MI_getData[0]->click();
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back().substr(0, kNotConnected.size()), kNotConnected);
    EXPECT_FALSE(pollRuns());
    GlobalVariables::InstrumentNameInternal.clear();
    top().setTimerToolsMode(2);
    const std::size_t seen = messages.requests().size();
    w.MI_getData_Action(1);  // the buttons are disabled without an instrument
    EXPECT_EQ(messages.requests().size(), seen + 1);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(fillOf(w.MI_status[1]), 0xFF0000u);
}

TEST_F(MiMeasureTest, CalibrationDueBeforeTheReadingAndTheCalibrateButton) {
    connect(false, "i1Pro2");
    MI& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    spectrum(0.5f);
    w.MI_getData[1]->click();
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back(), "Now place the instrument on the SAMPLE and click OK when ready.");
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(fillOf(w.MI_status[1]), 0x00FF00u);
    clearLog();
    top().setTimerToolsMode(0);
    w.Calibrate->click();
    EXPECT_FALSE(log("Calibrate").empty());
    EXPECT_TRUE(pollRuns());
    // The calibrate form's set-up failure.
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "MeasurementMode", "EmissionSpot");
    fault("SetOption", "MeasurementMode", 9, 1);
    top().setTimerToolsMode(0);
    w.Calibrate->click();
    EXPECT_TRUE(texts().back().ends_with(
        "(Error code: 9).\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button."))
        << texts().back();
    EXPECT_TRUE(pollRuns());
}

TEST_F(MiMeasureTest, AmbientReadingFillsTheSlotAndRecomputesSidesUsingIt) {
    connect(true, "i1Pro3(SA)");
    MI& w = window();
    measured(1, 0.4, 0.4, 0.4);
    w.MI_illuminCII->setListIndex(12);  // "Amb-1": a warning, the sample's CII N.A.
    EXPECT_EQ(w.MI_CIIText[2]->text(), "CII: N.A.");
    spectrum(1.0f);
    top().setTimerToolsMode(0);
    const std::size_t seen = texts().size();
    w.MI_getAMBIENT[0]->click();
    ASSERT_EQ(texts().size(), seen + 2) << texts().back();
    EXPECT_EQ(texts()[seen], "Get Ambient: Mount the AMBIENT DIFFUSER on the instrument and direct it towards the "
                             "light source. Click OK when ready.");
    EXPECT_EQ(texts().back(), "Get Ambient: You should now remove the AMBIENT DIFFUSER from the instrument.");
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0x00FF00u);
    EXPECT_TRUE(w.MI_saveAMBIENT[0]->isEnabled());
    EXPECT_FALSE(w.MI_saveAMBIENT[1]->isEnabled());
    EXPECT_TRUE(w.data.AmbientFromInstrument[0]);
    EXPECT_EQ(w.MI_GenText[16]->text(), "(Illuminant data not saved!)");
    EXPECT_TRUE(w.MI_GenText[0]->text().startsWith("73 lux\n"));
    EXPECT_EQ(w.MI_CIIText[2]->text(), "CII: .00") << "recomputed with the light";
    EXPECT_EQ(GlobalVariables::i1_measureMode, 1);
    EXPECT_TRUE(pollRuns());
}

TEST_F(MiMeasureTest, AmbientFailuresKeepTheSlotAndTellWhatWasRestored) {
    struct Case {
        bool pro3;
        int trigger;
        float power;
        std::string text;
    };
    const Case cases[] = {
        {true, 23, 1.0f,
         "The AMBIENT HEAD is either NOT INSTALLED or NOT LOCKED; please fix before redoing the measurement (Error "
         "code: 23)."},
        {false, 23, 1.0f, "Cannot initiate the 'AMBIENT LIGHT' measurement (Error code: 23)."},
        {false, 0, 0.01f, "The Illuminance is less than 5 lux. Please redo this measurement."},
        {false, 1, 1.0f, ""},  // not connected: the shared dialog; the lamp green again
    };
    for (const Case& c : cases) {
        AppTestSupport::closeAllWindows();
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        connect(c.pro3, c.pro3 ? "i1Pro3(SA)" : "i1Pro2");
        MI& w = window();
        ambient(1, 2.0);
        measured(0, 0.5, 0.5, 0.5);
        w.MI_illuminSel[0]->setListIndex(13);  // "Amb-2", loaded
        const auto summary = w.MI_GenText[1]->text();
        const double lux = w.data.AmbientPhotometric[1];
        spectrum(c.power);
        if (c.trigger) fault("TriggerMeasurement", "", c.trigger, 1);
        top().setTimerToolsMode(0);
        const std::size_t seen = texts().size();
        w.MI_getAMBIENT[1]->click();
        ASSERT_GE(texts().size(), seen + 2);
        if (!c.text.empty()) {
            EXPECT_EQ(texts()[seen + 1], c.text + "\nThe previous data was restored");
        } else {
            EXPECT_EQ(texts()[seen + 1].substr(0, kNotConnected.size()), kNotConnected);
        }
        EXPECT_EQ(texts().back(), "Any processed data where 'Amb-2' was selected will remain unchanged.");
        EXPECT_EQ(fillOf(w.AMBIENTstatus[1]), 0x00FF00u) << c.trigger;
        EXPECT_EQ(w.MI_GenText[1]->text(), summary);
        EXPECT_EQ(w.data.AmbientPhotometric[1], lux);
        EXPECT_TRUE(pollRuns()) << "the ambient road restarts the poll on every way out";
    }
}

TEST_F(MiMeasureTest, ALibraryThatCannotBeBoundIsNamedOnce) {
    connect(false, "i1Pro2");
    MI& w = window();
    measured(0, 0.6, 0.6, 0.6);
    w.MI_status[0]->setFill(QColor(0, 0xFF, 0));
    TestSupport::SweptQtDir empty;
    Vendor::setFolder(empty.path().toStdString());
    top().setTimerToolsMode(0);
    const std::size_t seen = texts().size();
    w.MI_getData[0]->click();
    ASSERT_EQ(texts().size(), seen + 1);
    EXPECT_FALSE(texts().back().empty());
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    EXPECT_EQ(w.data.spectrum[0][0][0], 0.6);
    w.MI_getAMBIENT[0]->click();
    EXPECT_EQ(texts().size(), seen + 2);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0xFF0000u);
}

}  // namespace
