// The RereRadod measuring road on the vendor SDK stand-ins: a reading of
// both sides in turn, each failure text with the poll restored or (after
// the not-connected dialog) left off, calibration before a reading and the
// "Calibrate" button.
#include "support/swept_qt_dir.h"

#include "app/measuring_conditions.h"
#include "fc_fixture.h"
#include "support/i1pro_standins.h"

namespace {

using FcTest::Fixture;
using FcTest::sim;

class FcMeasureTest : public Fixture {
protected:
    std::vector<std::string> texts() { return messages.texts(); }
    std::vector<std::string> log(const std::string& prefix) { return StandIns::loggedCalls(sdk, prefix); }
    void clearLog() { sim<void()>(sdk, "SIM_ClearLog")(); }
    const std::string kNotConnected = "The instrument is probably not connected! Please check.";
};

TEST_F(FcMeasureTest, InstrumentButtonMeasuresReferenceThenSample) {
    connect();
    FC& w = window();
    spectrum(0.5f);
    top().setTimerToolsMode(0);
    const int beeps = AppTestSupport::beeps();
    clearLog();
    w.measureButton()->click();  // the reference flag is lit at first
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(log("SetOption ResultIndexKey"),
              (std::vector<std::string>{"SetOption ResultIndexKey=M1", "SetOption ResultIndexKey=M2"}));
    EXPECT_EQ(log("TriggerMeasurement").size(), 1u) << "one reading for the three conditions";
    EXPECT_EQ(log("GetSpectrum").size(), 3u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w.data.spectrum[c][0], 0.5) << "stored unscaled";
    EXPECT_EQ(fillOf(w.FC_status[0]), 0x00FF00u);
    EXPECT_FALSE(w.FC_data[0]->Text().isEmpty());
    EXPECT_EQ(w.FC_FItext[0]->text(), "FI: .00") << "M0 = M1 = M2";
    EXPECT_EQ(w.lastFC_side(), 0);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    EXPECT_TRUE(pollRuns());
    w.pushMeasureButton(w.lastFC_side() == 0 ? 1 : 0);  // as the launcher's poll does
    EXPECT_EQ(fillOf(w.FC_status[1]), 0x00FF00u);
    EXPECT_EQ(w.lastFC_side(), 1);
    EXPECT_EQ(w.FC_FMIdata[0]->Text(), ".00") << "identical sides";
}

TEST_F(FcMeasureTest, LauncherPollAlternatesSidesUnlessLocked) {
    connect();
    FC& w = window();
    w.Show();
    top().setTimerToolsMode(2);
    // One press of the instrument's button through the launcher's poll; the side it measured.
    auto press = [&] {
        w.FC_status[0]->setFill(Qt::red);
        w.FC_status[1]->setFill(Qt::red);
        sim<void(int32_t, int32_t)>(sdk, "SIM_PressButton")(0, 1);
        top().TimerTools_Action();
        AppTestSupport::processEvents();
        return fillOf(w.FC_status[0]) == 0x00FF00u ? 0 : fillOf(w.FC_status[1]) == 0x00FF00u ? 1 : -1;
    };
    std::vector<int> sides;
    for (int i = 0; i < 4; ++i) sides.push_back(press());
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(sides, (std::vector<int>{0, 1, 0, 1}));
    w.flagsLocked = true;
    EXPECT_EQ(press(), 0);
    EXPECT_EQ(press(), 0) << "the locked side each time";
}

TEST_F(FcMeasureTest, I1Pro3SetsUpReflectanceSpot) {
    connect(true);
    FC& w = window();
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "MeasurementMode", "EmissionSpot");
    clearLog();
    w.FC_getData[1]->click();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(fillOf(w.FC_status[1]), 0x00FF00u);
    const auto modes = log("SetOption MeasurementMode");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front(), "SetOption MeasurementMode=ReflectanceSpot");
}

TEST_F(FcMeasureTest, FailuresShowTheirTextAndRestoreThePoll) {
    struct Case {
        const char* function;
        const char* key;
        int status;
        std::string text;
        bool pollAfter;
    };
    const Case cases[] = {
        {"TriggerMeasurement", "", 52, "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 52).", true},
        {"GetSpectrum", "", -3, "Cannot get M0 spectral data from the instrument (Error code: -3).", true},
        {"SetOption", "ResultIndexKey=M1", 7,
         "Cannot set the M1 'Measurement Condition' (Error code: 7).\nThe measurement is cancelled!", true},
        {"SetOption", "ResultIndexKey=M2", 8,
         "Cannot set the M2 'Measurement Condition' (Error code: 8).\nThe measurement is cancelled!", true},
        {"TriggerMeasurement", "", 1, kNotConnected, false},
    };
    for (const Case& c : cases) {
        connect();
        FC& w = window();
        spectrum(0.25f);
        w.FC_getData[0]->click();  // a first good reading
        ASSERT_EQ(fillOf(w.FC_status[0]), 0x00FF00u);
        const QString shown = w.FC_data[0]->Text();
        spectrum(0.75f);
        fault(c.function, c.key, c.status);
        top().setTimerToolsMode(2);
        messages.requests();  // earlier requests stay; compare the last text
        const std::size_t before = texts().size();
        w.FC_getData[0]->click();
        ASSERT_EQ(texts().size(), before + 1) << c.text;
        EXPECT_EQ(texts().back(), c.text);
        EXPECT_EQ(pollRuns(), c.pollAfter) << c.text;
        EXPECT_EQ(fillOf(w.FC_status[0]), 0xFF0000u) << c.text;
        EXPECT_EQ(w.FC_data[0]->Text(), shown) << "displays keep the previous reading";
        if (std::string(c.key) == "ResultIndexKey=M1") {
            EXPECT_EQ(w.data.spectrum[0][0], 0.75) << "the new M0 row";
            EXPECT_EQ(w.data.spectrum[1][0], 0.25) << "the previous M1 row";
        }
        AppTestSupport::closeAllWindows();
        sim<void()>(sdk, "SIM_Reset")();
        GlobalVariables::i1Pro2_Handle = 0;
    }
}

TEST_F(FcMeasureTest, ConditionReadsStopAtTheFirstFailedRead) {
    connect();
    window();
    ASSERT_EQ(Measuring::trigger(Measuring::Family::I1Pro2), 0);
    // The read of condition `failing` answers 21: the fault is set once the reads before it arrived.
    for (int failing : {1, 2}) {
        std::vector<int> stored;
        const std::string text = Measuring::readConditions(Measuring::Family::I1Pro2, [&](int c, const auto&) {
            stored.push_back(c);
            if (c == failing - 1) fault("GetSpectrum", "", 21, 1);
        });
        EXPECT_EQ(text, std::string("Cannot get M") + char('0' + failing) +
                            " spectral data from the instrument (Error code: 21).");
        EXPECT_EQ(stored.size(), static_cast<std::size_t>(failing));
    }
}

TEST_F(FcMeasureTest, SetUpRefusedAndMissingLibraryEndWithOneMessage) {
    connect();
    FC& w = window();
    fault("SetOption", "MeasurementMode", 9);
    top().setTimerToolsMode(2);
    w.FC_getData[0]->click();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Cannot set the i1Pro/i1Pro 2 'Measurement' mode (Error code: 9).\nThe measurement is "
                          "cancelled!\nCheck the instrument connection with the 'Info' button.");
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(fillOf(w.FC_status[0]), 0xFF0000u);
    // The vendor library cannot be found: one message naming it, the poll running again.
    TestSupport::SweptQtDir empty;
    Vendor::setFolder(empty.path().toStdString());
    w.FC_getData[0]->click();
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_NE(texts()[1].find("i1Pro"), std::string::npos) << texts()[1];
    EXPECT_TRUE(pollRuns());
}

TEST_F(FcMeasureTest, LibraryLostBeforeTheTriggerEndsWithOneMessage) {
    connect();
    FC& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    top().setTimerToolsMode(2);
    TestSupport::SweptQtDir empty;
    std::vector<std::string> shown;
    // The library goes away while the side prompt is open, between calibration and trigger.
    Messages::setHandler([&](const Messages::Request& r) {
        shown.push_back(r.text);
        if (r.text.rfind("Now place the instrument", 0) == 0) Vendor::setFolder(empty.path().toStdString());
        return Messages::Answer{};
    });
    w.FC_getData[0]->click();
    Messages::setHandler({});
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Now place the instrument on the REFERENCE and click OK when ready.");
    EXPECT_NE(shown.back().find("i1Pro"), std::string::npos) << shown.back();
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(fillOf(w.FC_status[0]), 0xFF0000u);
}

TEST_F(FcMeasureTest, NoInstrumentShowsTheDialogAndLeavesThePoll) {
    FC& w = window();
    top().setTimerToolsMode(2);
    w.pushMeasureButton(0);  // disabled: a click does nothing
    EXPECT_TRUE(texts().empty());
    w.FC_getData_Action(0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], kNotConnected);
    w.Calibrate_Action();
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1], kNotConnected);
}

TEST_F(FcMeasureTest, DueCalibrationRunsFirstAndPromptsForTheSide) {
    connect();
    FC& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    w.FC_getData[1]->click();
    const auto t = texts();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t.back(), "Now place the instrument on the SAMPLE and click OK when ready.");
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(fillOf(w.FC_status[1]), 0x00FF00u);
    // Not due: no calibration, no prompt.
    clearLog();
    const std::size_t before = texts().size();
    w.FC_getData[0]->click();
    EXPECT_EQ(texts().size(), before);
    EXPECT_TRUE(log("Calibrate").empty());
}

TEST_F(FcMeasureTest, CalibrateButtonSetsUpAndCalibrates) {
    connect();
    FC& w = window();
    GlobalVariables::InstrumentCalRequired = true;
    top().setTimerToolsMode(2);
    clearLog();
    w.Calibrate->click();
    EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
    ASSERT_FALSE(log("Calibrate").empty());
    EXPECT_EQ(log("Calibrate").front(), "Calibrate DualReflectanceSpot");
    EXPECT_TRUE(pollRuns());
    // A refused set-up: its own line, then the two lines of the button.
    GlobalVariables::InstrumentCalRequired = true;
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "MeasurementMode", "EmissionSpot");
    fault("SetOption", "MeasurementMode", 4);
    GlobalVariables::i1_measureMode = 0;
    const std::size_t before = texts().size();
    w.Calibrate->click();
    ASSERT_EQ(texts().size(), before + 1) << ::testing::PrintToString(texts());
    EXPECT_EQ(texts().back(), "Cannot set the i1Pro/i1Pro 2 'Measurement' mode (Error code: 4).\nCalibration cannot "
                              "proceed!\nCheck the instrument connection with the 'Info' button.");
    EXPECT_TRUE(GlobalVariables::InstrumentCalRequired);
    EXPECT_EQ(GlobalVariables::i1_measureMode, 0);
    EXPECT_TRUE(pollRuns());
}

}  // namespace
