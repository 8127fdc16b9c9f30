// The CRI window's ambient reading on the vendor SDK stand-ins: an accepted
// reading, a refused one, calibration due or forced, every failure road in
// and out of tune mode, the tune button's start, ticks and stop, and the
// Calibrate button.
#include "app/top_window.h"
#include "cri_fixture.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"

namespace {

using Vendor::Sdk;

template <class Fn>
Fn* sim(Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

class CriReading : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Sdk s : {Sdk::I1Pro, Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        GlobalVariables::i1Pro2_Handle = GlobalVariables::i1Pro3_Handle = 0;
        GlobalVariables::InstrumentCalRequired = false;
        GlobalVariables::i1_measureMode = 0;
    }
    void TearDown() override {
        Fixture::TearDown();
        GlobalVariables::InstrumentNameInternal.clear();
        Vendor::setFolder({});
    }
    // Connects an i1Pro 2 (or an i1Pro 3) whose calibration is recent.
    void connect(bool pro3 = false) {
        window();  // the launcher comes first: its panel asks for a calibration when it finds the instrument
        sdk = pro3 ? Sdk::I1Pro3 : Sdk::I1Pro;
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(pro3 ? "i1Pro3(SA)" : "i1Pro");
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
        GlobalVariables::InstrumentCalRequired = false;  // connecting asks for one; these tests choose
        window().updateFlags();
    }
    void spectrum(float value) {
        std::array<float, 36> s;
        s.fill(value);
        sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
    }
    void fault(const char* function, int32_t status) {
        sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, "", status, -1);
    }
    void clearFaults() { sim<void()>(sdk, "SIM_ClearFaults")(); }
    bool pollRuns() { return top().TimerTools->isActive(); }
    // Starts tune mode through the period dialog's "Tune".
    void startTune() {
        messages.queue({1, {}});
        window().CRI_TuneButton->click();
    }
    std::vector<std::string> texts() { return messages.texts(); }
    Sdk sdk = Sdk::I1Pro;
};

TEST_F(CriReading, AnAcceptedReadingBecomesTheCheckedEditedRow) {
    connect();
    CRI& w = window();
    const int beepsBefore = AppTestSupport::beeps();
    w.CRI_getData->click();
    ASSERT_EQ(w.SAMPLES_Number, 1) << ::testing::PrintToString(texts());
    EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 2u);
    EXPECT_EQ(names(), std::vector<QString>{"Ambient-1"});
    EXPECT_EQ(checkedRows(), std::vector<int>{0});
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_TRUE(w.MeasList->isEditing());
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0, 0xFF, 0));
    EXPECT_EQ(AppTestSupport::beeps(), beepsBefore + 1);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(GlobalVariables::i1_measureMode, 1);
    EXPECT_EQ(w.SAMPLES_spectrum5nm(0, 0), 0.5) << "the reading is stored unscaled";
    EXPECT_FALSE(w.HeaderResult[0]->text().isEmpty());
}

TEST_F(CriReading, ARefusedReadingAddsNoRow) {
    connect();
    CRI& w = window();
    spectrum(0.001f);
    w.CRI_getData->click();
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"The Illuminance is less than 1 lux. Please redo this measurement."});
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0, 0));
    spectrum(0.5f);
    w.CRI_getData->click();
    const double lux = w.processed.TEST_Brightness;
    spectrum(0.001f);
    w.CRI_getData->click();
    EXPECT_EQ(w.SAMPLES_Number, 1);
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0, 0xFF, 0));
    EXPECT_EQ(w.processed.TEST_Brightness, lux) << "the shown results stay those of the checked row";
    EXPECT_TRUE(pollRuns());
}

TEST_F(CriReading, CalibrationWhenDueThenThePositionRequest) {
    connect();
    CRI& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    w.CRI_getData->click();
    EXPECT_EQ(w.SAMPLES_Number, 1);
    EXPECT_EQ(texts().front().rfind("AMBIENT CALIBRATION", 0), 0u) << "the calibration's own prompts first";
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    const auto t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "Now position the instrument to make your measurement. Click OK when ready."),
              t.end());
    const std::size_t before = t.size();
    w.CRI_getData->click();
    EXPECT_EQ(texts().size(), before) << "not due: no prompt";
}

TEST_F(CriReading, FailureRoadsOutsideTuneMode) {
    struct Road {
        bool pro3;
        const char* function;
        int code;
        std::string text;
        bool pollAfter;
    };
    const Road roads[] = {
        {false, "TriggerMeasurement", 5, "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 5).", true},
        {true, "TriggerMeasurement", 7, "Cannot initiate the i1Pro 3 measurement (Error code: 7).", true},
        {true, "TriggerMeasurement", 23,
         "The AMBIENT HEAD is either NOT INSTALLED or NOT LOCKED; please fix before redoing the measurement (Error "
         "code: 23).",
         true},
        {false, "GetSpectrum", 9, "Cannot get spectral data from the instrument (Error code: 9).", true},
        {false, "TriggerMeasurement", 1, "The instrument is probably not connected! Please check.", false},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.text);
        closeAll();
        SetUp();
        connect(r.pro3);
        fault(r.function, r.code);
        CRI& w = window();
        top().setTimerToolsMode(2);
        w.CRI_getData->click();
        EXPECT_EQ(w.SAMPLES_Number, 0);
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().back(), r.text);
        EXPECT_EQ(pollRuns(), r.pollAfter);
        EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0xFF, 0x80)) << "the light stays yellow";
        TearDown();
    }
}

TEST_F(CriReading, SetUpAndCalibrationFailuresInAndOutOfTuneMode) {
    connect();
    CRI& w = window();
    // Set-up refused.
    fault("SetOption", 3);
    w.CRI_getData->click();
    const std::string setUpTail = "The measurement is cancelled!\nCheck the instrument connection with the 'Info' button.";
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back().substr(texts().back().size() - setUpTail.size()), setUpTail);
    EXPECT_TRUE(pollRuns());
    startTune();
    w.CRI_TuneTimer_Action();
    const std::string tuneTail = "The measurement is cancelled and the 'Tune' mode will be stopped!";
    EXPECT_EQ(texts().back().substr(texts().back().size() - tuneTail.size()), tuneTail);
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_TRUE(pollRuns());

    // Calibration due and failing: only its own messages outside tune mode.
    clearFaults();
    fault("Calibrate", 4);
    GlobalVariables::InstrumentCalRequired = true;
    const std::size_t before = texts().size();
    w.CRI_getData->click();
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_TRUE(pollRuns());
    for (std::size_t i = before; i < texts().size(); ++i)
        EXPECT_EQ(texts()[i].find("'Tune'"), std::string::npos) << texts()[i];
    startTune();
    w.CRI_TuneTimer_Action();
    EXPECT_EQ(texts().back(), "Because calibration was not successful, the 'Tune' mode will be stopped!");
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_TRUE(GlobalVariables::InstrumentCalRequired);
}

TEST_F(CriReading, NoInstrumentLeavesBothTimersOff) {
    CRI& w = window();
    top().setTimerToolsMode(2);
    w.CRI_getData_Action();
    EXPECT_EQ(texts(), std::vector<std::string>{"The instrument is probably not connected! Please check."});
    EXPECT_FALSE(pollRuns());
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 0);
}

TEST_F(CriReading, TuneStartsTicksAndStops) {
    connect();
    CRI& w = window();
    GlobalVariables::PrefCRI_TunePeriod = 0;
    startTune();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Stop tuning");
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 2);
    EXPECT_EQ(w.CRI_TuneTimer->Period(), 1500);
    EXPECT_EQ(GlobalVariables::PrefCRI_TunePeriod, 1.5);
    EXPECT_TRUE(w.CRI_getData->isHidden());
    EXPECT_FALSE(w.CRI_loadData->isEnabled());
    EXPECT_FALSE(w.Calibrate->isEnabled());
    EXPECT_FALSE(pollRuns());

    // Two ticks: two rows named for tune mode; the tune timer runs again, the poll stays off.
    w.CRI_TuneTimer_Action();
    w.CRI_TuneTimer_Action();
    EXPECT_EQ(names(), (std::vector<QString>{"Ambient-1-Tune", "Ambient-2-Tune"}));
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 2);
    EXPECT_FALSE(pollRuns());

    // A refused reading does not stop tuning.
    spectrum(0.001f);
    w.CRI_TuneTimer_Action();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Stop tuning");
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 2);

    w.CRI_TuneButton->click();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 0);
    EXPECT_TRUE(pollRuns());
    EXPECT_FALSE(w.CRI_getData->isHidden());
    EXPECT_TRUE(w.CRI_loadData->isEnabled());
    EXPECT_TRUE(w.Calibrate->isEnabled());
}

TEST_F(CriReading, TuneCancelledAndTuneStoppedByFailuresActivationAndClose) {
    connect();
    CRI& w = window();
    messages.queue({0, {}});  // the period dialog's Cancel
    w.CRI_TuneButton->click();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 0);

    // A failed read while tuning: its message with the tune line, then tune mode ends.
    startTune();
    fault("GetSpectrum", 9);
    w.CRI_TuneTimer_Action();
    EXPECT_EQ(texts().back(),
              "Cannot get spectral data from the instrument (Error code: 9).\nThe 'Tune' mode will be stopped.");
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_TRUE(pollRuns());

    // The instrument gone while tuning: tune mode ends, neither timer runs.
    clearFaults();
    startTune();
    fault("TriggerMeasurement", 1);
    w.CRI_TuneTimer_Action();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_FALSE(pollRuns());
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 0);
    EXPECT_FALSE(w.CRI_getData->isHidden());

    // Closing while tuning stops it and hides the window.
    clearFaults();
    connect();
    startTune();
    ASSERT_EQ(w.CRI_TuneButton->text(), "Stop tuning");
    w.close();
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(CriReading, CalibrateAlwaysCalibrates) {
    connect();
    CRI& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    w.Calibrate->click();
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 1);
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_TRUE(pollRuns());
    const auto t = texts();
    EXPECT_EQ(std::find(t.begin(), t.end(), "Now position the instrument to make your measurement. Click OK when ready."),
              t.end());
}

}  // namespace
