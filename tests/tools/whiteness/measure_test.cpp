// The Whiteness measuring road on the vendor SDK stand-ins: the external
// filter reading divided by the filter, the M2 dual reading (one trigger,
// two reads, stored undivided), each failure text with the lamp red and the
// poll restored (or left off after the not-connected dialog), calibration
// before a reading with the placement text, and "Calibrate" on every press.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "support/i1pro_standins.h"
#include "tools/whiteness/standin_fixture.h"
#include "tools/whiteness/whiteness_report.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

using StandIns::sim;

class WhMeasureTest : public WhitenessTest::StandInFixture {
protected:
    Whiteness& window() {
        Whiteness& w = Whiteness::instance();
        AppTestSupport::processEvents();
        return w;
    }
    void connect(bool pro3 = false) {
        window();
        sdk = StandIns::connect(pro3 ? "i1Pro3(SA)" : "i1Pro", pro3);  // revision E: an i1Pro 2
        window().updateFlags(window().lastWh_button(), false);
    }
    void spectrum(float v) { StandIns::setSpectrum(sdk, v); }
    int count(const char* prefix) { return StandIns::count(sdk, prefix); }
    bool pollRuns() { return top().TimerTools->isActive(); }
    bool green(int i) { return window().WhStatus[i]->fill() == QColor(0, 255, 0); }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
    const std::string kNotConnected = "The instrument is probably not connected! Please check.";
};

TEST_F(WhMeasureTest, ExternalFilterReadingIsDividedByTheFilter) {
    connect();
    Whiteness& w = window();
    ASSERT_EQ(w.windowTitle(), "Whiteness (M0/Ill-A, M2/UV-cut)");
    spectrum(0.5f);
    top().setTimerToolsMode(0);
    for (int i : {1, 2, 0}) w.pushMeasureButton(i);  // the launcher's order
    ASSERT_TRUE(messages.texts().empty()) << messages.texts().front();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(green(i)) << i;
    EXPECT_EQ(count("TriggerMeasurement"), 3);
    for (std::size_t j : {0u, 10u, 35u}) {
        EXPECT_DOUBLE_EQ(w.WhSpectrum[1][j], 0.5);
        EXPECT_DOUBLE_EQ(w.WhSpectrum[2][j], 0.5 / Whiteness::kDefaultFilter[j]) << j;
    }
    EXPECT_EQ(w.WhData[1]->text().count(" / "), 2);
    EXPECT_FALSE(w.WhData[3]->text().isEmpty()) << "whiteness shown";
    EXPECT_FALSE(w.WhData[7]->text().isEmpty()) << "opacity shown";
    EXPECT_EQ(w.WhData[7]->text(), "100.0%") << "the same reading on black and on white";
    EXPECT_EQ(w.lastWh_button(), 0);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(GlobalVariables::i1_measureMode, 2);
}

TEST_F(WhMeasureTest, M2ModeTakesOneTriggerAndReadsTwice) {
    GlobalVariables::PrefWhUVfilter = "M2";
    connect();
    Whiteness& w = window();
    ASSERT_TRUE(w.WhFilterButton[1]->Value());
    spectrum(0.6f);
    const int triggers = count("TriggerMeasurement"), reads = count("GetSpectrum");
    w.Wh_getData[1]->click();
    ASSERT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(count("TriggerMeasurement"), triggers + 1);
    EXPECT_EQ(count("GetSpectrum"), reads + 2);
    EXPECT_GE(count("SetOption ResultIndexKey=M2"), 1);
    EXPECT_TRUE(green(1));
    EXPECT_TRUE(green(2));
    EXPECT_DOUBLE_EQ(w.WhSpectrum[2][0], double(0.6f)) << "the M2 reading is stored undivided";
    EXPECT_EQ(w.lastWh_button(), 2) << "input 1 then input 2";
    EXPECT_EQ(w.WhData[8]->text(), ".0") << "no fluorescence between equal readings";
    // The launcher's next press (after 2) measures "Paper on Bk".
    w.pushMeasureButton((w.lastWh_button() + 1) % 3);
    EXPECT_TRUE(green(0));
}

TEST_F(WhMeasureTest, FailuresLeaveTheLampRedAndTellWhy) {
    struct Case {
        const char* function;
        const char* key;
        int status;
        int button;
        std::string text;
        bool pollAfter;
        bool m2;
    };
    const Case cases[] = {
        {"TriggerMeasurement", "", 52, 0, "Cannot initiate the i1Pro/i1Pro 2 measurement (Error code: 52).", true, false},
        {"GetSpectrum", "", -3, 0, "Cannot get spectral data from the instrument (Error code: -3).", true, false},
        {"SetOption", "ResultIndexKey=M2", 8, 1,
         "Cannot set the M2 'Measurement Condition' (Error code: 8).\nThe measurement is cancelled!", true, true},
        {"TriggerMeasurement", "", 1, 0, kNotConnected, false, false},
    };
    for (const Case& c : cases) {
        AppTestSupport::closeAllWindows();
        StandIns::reset();
        GlobalVariables::PrefWhUVfilter = c.m2 ? "M2" : "External";
        connect();
        Whiteness& w = window();
        spectrum(0.5f);
        StandIns::fault(sdk, c.function, c.key, c.status);
        top().setTimerToolsMode(2);
        const std::size_t before = messages.texts().size();
        w.Wh_getData[c.button]->click();
        ASSERT_EQ(messages.texts().size(), before + 1) << c.text;
        EXPECT_EQ(messages.texts().back(), c.text);
        EXPECT_EQ(pollRuns(), c.pollAfter) << c.text;
        if (c.m2) {
            EXPECT_TRUE(green(1)) << "the M0 reading is kept";
            EXPECT_FALSE(green(2));
        } else {
            EXPECT_FALSE(green(c.button)) << c.text;
        }
    }
}

TEST_F(WhMeasureTest, DueCalibrationRunsFirstWithThePlacementText) {
    const std::pair<int, const char*> cases[] = {
        {0, "Now place the instrument on the PAPER over the BLACK background and click OK when ready."},
        {1, "Now place the instrument on the PAPER over the WHITE background and click OK when ready."},
        {2, "Now place the instrument on the FILTER over the PAPER (white background) and click OK when ready."}};
    connect();
    Whiteness& w = window();
    for (const auto& [button, text] : cases) {
        GlobalVariables::InstrumentCalRequired = true;
        w.Wh_getData[button]->click();
        ASSERT_FALSE(messages.texts().empty());
        EXPECT_EQ(messages.texts().back(), text);
        EXPECT_FALSE(GlobalVariables::InstrumentCalRequired);
        EXPECT_TRUE(green(button));
    }
    const std::size_t before = messages.texts().size();
    const int calibrations = count("Calibrate");
    w.Wh_getData[0]->click();  // not due: no calibration, no text
    EXPECT_EQ(messages.texts().size(), before);
    EXPECT_EQ(count("Calibrate"), calibrations);
    // "Calibrate" calibrates on every press.
    w.Calibrate->click();
    const int once = count("Calibrate") - calibrations;
    EXPECT_GT(once, 0);
    w.Calibrate->click();
    EXPECT_EQ(count("Calibrate"), calibrations + 2 * once);
    EXPECT_TRUE(pollRuns());
}

TEST_F(WhMeasureTest, StoredFilterWithABandOfZeroOrLessIsRefusedWithoutAReading) {
    for (double bad : {0.0, -0.1, std::nan("")}) {
        AppTestSupport::closeAllWindows();
        StandIns::reset();
        GlobalVariables::Wh_UVfilter.assign(36, 0.8);
        GlobalVariables::Wh_UVfilter[3] = bad;
        connect();
        Whiteness& w = window();
        top().setTimerToolsMode(2);
        const int triggers = count("TriggerMeasurement");
        const std::size_t before = messages.texts().size();
        w.Wh_getData[2]->click();
        ASSERT_EQ(messages.texts().size(), before + 1) << bad;
        EXPECT_NE(messages.texts().back().find("UV filter"), std::string::npos);
        EXPECT_EQ(count("TriggerMeasurement"), triggers) << "no reading";
        EXPECT_FALSE(green(2));
        EXPECT_TRUE(pollRuns());
    }
}

TEST_F(WhMeasureTest, BackingsAreJudgedAndANewFilterIsDerivedOverTheWhiteOne) {
    connect();
    Whiteness& w = window();
    w.Wh_getBacking[2]->click();  // no white backing yet
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "Measuring the UV filter requires a white backing.\nFirst make a white backing "
                                   "measurement using the 'Check Wh back.' button.");
    EXPECT_TRUE(pollRuns());

    spectrum(float(std::pow(10.0, -1.5)));
    w.Wh_getBacking[0]->click();
    EXPECT_EQ(w.WhBackText[0]->text(), "Davg=1.50 (OK); Drange=.0% (OK)");
    EXPECT_EQ(w.WhBackText[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(w.WhBackingStatus[0]->fill(), QColor(0, 255, 0));
    spectrum(0.9f);
    w.Wh_getBacking[1]->click();
    EXPECT_TRUE(w.WhBackText[1]->text().startsWith("C*=")) << w.WhBackText[1]->text().toStdString();
    EXPECT_TRUE(w.WhShowBox[4]->Value());

    w.Wh_getData[2]->click();  // a filtered paper reading with the old filter
    ASSERT_TRUE(green(2));
    spectrum(0.45f);
    messages.queue(Messages::Answer{0});  // "Measure"
    w.Wh_getBacking[2]->click();
    EXPECT_EQ(messages.requests().back().buttons, (std::vector<std::string>{"Measure", "Cancel"}));
    EXPECT_EQ(messages.requests().back().icon, Messages::Icon::Note);
    EXPECT_EQ(w.WhBackingStatus[2]->fill(), QColor(0, 255, 0));
    ASSERT_EQ(GlobalVariables::Wh_UVfilter.size(), 36u);
    EXPECT_DOUBLE_EQ(GlobalVariables::Wh_UVfilter[7], double(0.45f) / double(0.9f));
    EXPECT_EQ(w.WhBackField->text(), "(no name)");
    EXPECT_EQ(GlobalVariables::Wh_filterName, "(no name)");
    EXPECT_FALSE(green(2)) << "the reading made with the old filter is withdrawn";
    EXPECT_TRUE(w.WhData[2]->text().isEmpty());
    EXPECT_TRUE(pollRuns());
}

// A failed re-check leaves the backing's lamp red; from then on the backing
// counts as not read: no new filter over it and no block of it in the report.
TEST_F(WhMeasureTest, AFailedBackingRecheckWithdrawsTheBacking) {
    connect();
    Whiteness& w = window();
    spectrum(float(std::pow(10.0, -1.5)));
    w.Wh_getBacking[0]->click();
    spectrum(0.9f);
    w.Wh_getBacking[1]->click();
    ASSERT_EQ(w.WhBackingStatus[1]->fill(), QColor(0, 255, 0));
    const std::string report = WhitenessReport::build(w.reportSnapshot(), "\n");
    ASSERT_NE(report.find("WHITE BACKING CHECK"), std::string::npos);
    ASSERT_NE(report.find("BLACK BACKING CHECK"), std::string::npos);

    for (int i : {0, 1}) {
        StandIns::fault(sdk, "TriggerMeasurement", "", 52, 1);
        w.Wh_getBacking[i]->click();
        ASSERT_EQ(w.WhBackingStatus[i]->fill(), QColor(255, 0, 0)) << i;
    }
    const std::string after = WhitenessReport::build(w.reportSnapshot(), "\n");
    EXPECT_EQ(after.find("WHITE BACKING CHECK"), std::string::npos);
    EXPECT_EQ(after.find("BLACK BACKING CHECK"), std::string::npos);

    const std::vector<double> filter = GlobalVariables::Wh_UVfilter;
    const int triggers = count("TriggerMeasurement");
    spectrum(0.45f);
    messages.queue(Messages::Answer{0});
    const std::size_t before = messages.texts().size();
    w.Wh_getBacking[2]->click();
    ASSERT_EQ(messages.texts().size(), before + 1);
    EXPECT_EQ(messages.texts().back(), "Measuring the UV filter requires a white backing.\nFirst make a white backing "
                                       "measurement using the 'Check Wh back.' button.");
    EXPECT_EQ(count("TriggerMeasurement"), triggers) << "nothing measured";
    EXPECT_EQ(GlobalVariables::Wh_UVfilter, filter);
    EXPECT_TRUE(pollRuns());
}

TEST_F(WhMeasureTest, NewFilterOverABackingWithAZeroBandIsRefused) {
    connect();
    Whiteness& w = window();
    std::array<float, 36> white;
    white.fill(0.9f);
    white[0] = 0;
    StandIns::setSpectrum(sdk, white);
    w.Wh_getBacking[1]->click();
    const std::vector<double> before = GlobalVariables::Wh_UVfilter;
    spectrum(0.45f);
    messages.queue(Messages::Answer{0});
    w.Wh_getBacking[2]->click();
    EXPECT_NE(messages.texts().back().find("The UV filter in use is kept."), std::string::npos);
    EXPECT_EQ(GlobalVariables::Wh_UVfilter, before);
    EXPECT_EQ(w.WhBackingStatus[2]->fill(), QColor(255, 0, 0));
    EXPECT_TRUE(pollRuns());
}

TEST_F(WhMeasureTest, NoUsableFamilyTakesNoReadingAndRestoresThePoll) {
    connect();
    Whiteness& w = window();
    spectrum(0.5f);
    w.Wh_getData[1]->click();
    ASSERT_TRUE(green(1));
    GlobalVariables::PrefInstrument = "Spyder5";
    top().setTimerToolsMode(2);
    const int triggers = count("TriggerMeasurement");
    for (QPushButton* b : {w.Wh_getData[1], w.Wh_getBacking[0]}) b->click();
    EXPECT_EQ(count("TriggerMeasurement"), triggers);
    EXPECT_TRUE(green(1)) << "lamps unchanged";
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_TRUE(pollRuns());
}

TEST_F(WhMeasureTest, NoInstrumentShowsOnlyTheDialogAndOptionClearNeedsNone) {
    Whiteness& w = window();
    top().setTimerToolsMode(2);
    w.Wh_getData_Action(1);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], kNotConnected);
    EXPECT_TRUE(pollRuns());

    connect();
    spectrum(0.5f);
    w.Wh_getData[1]->click();
    ASSERT_TRUE(green(1));
    w.optionKeyDown = [] { return true; };
    w.Wh_Timer->start();
    w.Wh_Timer_Action();
    EXPECT_EQ(w.Wh_getData[1]->text(), "Clear");
    EXPECT_EQ(w.Wh_getData[0]->text(), "Paper on Bk") << "no data: no Clear";
    const int triggers = count("TriggerMeasurement");
    w.Wh_getData[1]->click();
    EXPECT_FALSE(green(1));
    EXPECT_EQ(count("TriggerMeasurement"), triggers);
    EXPECT_TRUE(w.WhData[3]->text().isEmpty());
    w.StopWhTimer = true;
    w.Wh_Timer_Action();
    EXPECT_FALSE(w.Wh_Timer->isActive());
    EXPECT_EQ(w.Wh_getData[1]->text(), "Paper on Wh");
}

}  // namespace
