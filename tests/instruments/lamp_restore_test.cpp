// The i1Pro / i1Pro 2 lamp restore.
#include "fake_launcher.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

class LampRestore : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        panel = std::make_unique<Instruments::InstrumentPanel>(view);
        view.timerMode = 2;
    }
    void TearDown() override {
        panel.reset();
        InstrumentTest::TearDown();
    }
    // Opens an i1Pro (revision "B") or i1Pro 2 with or without the UV-cut filter.
    void open(bool pro2, bool uvCut) {
        sim::addDevice(Sdk::I1Pro, "i1Pro");
        sim::setOption(Sdk::I1Pro, 0, "HWRevision", pro2 ? "E" : "B");
        sim::setOption(Sdk::I1Pro, 0, "AvailableIlluminationsKey", uvCut ? "M2" : "M0;M1;M2");
        sim::setOption(Sdk::I1Pro, 0, "HasUVcutFilter", uvCut ? "1" : "0");
        std::string msg;
        ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
        sim::clearLog(Sdk::I1Pro);
    }
    // The calibration takes `seconds` on the monotonic clock.
    void calibrationTakes(double seconds) {
        auto calls = std::make_shared<int>(0);
        const auto t0 = Clock::time_point{} + std::chrono::hours(5);
        Instruments::setMonotonicClock([=] {
            return (*calls)++ == 0 ? t0 : t0 + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(seconds));
        });
    }

    FakeView view;
    std::unique_ptr<Instruments::InstrumentPanel> panel;
};

TEST_F(LampRestore, WithoutAnInstrumentTheNotConnectedDialogIsShown) {
    EXPECT_FALSE(Instruments::InstrumentLampRestore());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The instrument is probably not connected! Please check.");
}

TEST_F(LampRestore, CancelChangesNothing) {
    open(true, false);
    GV::InstrumentCalRequired = false;
    GV::i1_measureMode = 1;
    messages.queue({1, {}});
    EXPECT_FALSE(Instruments::InstrumentLampRestore());
    const auto& ask = messages.requests().at(0);
    EXPECT_EQ(ask.title, "i1Pro / i1Pro 2 lamp restore");
    EXPECT_EQ(ask.text,
              "This function calibrates the instrument and checks the lamp condition.\n"
              "Restoring standard lamp conditions is infrequently necessary. \n"
              "Please leave the instrument on its BASE (white tile) during the process.\n"
              "If required, restoring will take about two (2) minutes!");
    EXPECT_EQ(ask.detail, "Do you want to perform the check?");
    EXPECT_EQ(ask.buttons, (Strings{"Check!", "Cancel"}));
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_EQ(GV::i1_measureMode, 1);
    EXPECT_TRUE(view.timerHistory.empty());
    EXPECT_EQ(sim::log(Sdk::I1Pro), "");
}

TEST_F(LampRestore, ChecksWithPrecisionCalibrationAndTellsFromTheTimeTaken) {
    open(true, false);
    GV::InstrumentCalRequired = false;
    calibrationTakes(90.0);
    EXPECT_FALSE(Instruments::InstrumentLampRestore());
    const auto& warning = messages.requests().at(1);
    EXPECT_EQ(warning.text,
              "WARNING: If lamp restore is required, you will see a series of yellow-green flashes on the instrument "
              "at the beginning and end of the 2 minutes procedure.\n"
              "If restore is not required, the procedure should stop in less than 10 seconds. \n"
              "DO NOT remove the instrument from its BASE (white tile) during the process.");
    EXPECT_EQ(warning.detail, "Click 'OK' to start the check procedure.");
    EXPECT_EQ(warning.buttons, Strings{"OK"});
    EXPECT_EQ(messages.texts().back(), "A lamp restore was not required!\nYou may want to check again in a few weeks.");
    EXPECT_EQ(beeps, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(GV::InstrumentCalRequired);
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_EQ(view.timerHistory, (std::vector<int>{0, 2}));
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "DualReflectanceSpot");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "ResultIndexKey"), "M0");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "Colorimetric.Illumination"), "D50");
    const auto log = sim::log(Sdk::I1Pro);
    const auto on = log.find("SetOption PrecisionCalibration=1");
    const auto cal = log.find("Calibrate DualReflectanceSpot");
    const auto off = log.find("SetOption PrecisionCalibration=0");
    EXPECT_TRUE(on < cal && cal < off && off != std::string::npos);
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "PrecisionCalibration"), "0");

    calibrationTakes(90.5);
    Instruments::InstrumentLampRestore();
    EXPECT_EQ(messages.texts().back(), "A lamp restore was performed on the instrument!");
}

TEST_F(LampRestore, SetupFollowsTheInstrumentAndItsFilter) {
    struct Case {
        bool pro2, uvCut;
        const char* mode;
        const char* condition;
        const char* firstWarningWords;
    };
    const Case cases[] = {
        {true, true, "ReflectanceSpot", "M2", "WARNING: If lamp restore is required, you will see"},
        {false, true, "ReflectanceSpot", "M2", "WARNING: If lamp restore is required, you will not get"},
        {false, false, "ReflectanceSpot", "M0", "WARNING: If lamp restore is required, you will not get"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + std::string(c.condition));
        sim::reset(Sdk::I1Pro);
        GV::i1Pro2_Handle = 0;
        open(c.pro2, c.uvCut);
        const auto before = messages.requests().size();
        Instruments::InstrumentLampRestore();
        EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), c.mode);
        EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "ResultIndexKey"), c.condition);
        EXPECT_EQ(messages.requests().at(before + 1).text.rfind(c.firstWarningWords, 0), 0u);
    }
}

TEST_F(LampRestore, FailuresAreReportedAndThePollResumes) {
    open(true, false);
    sim::setOption(Sdk::I1Pro, 0, "ResultIndexKey", "M1");
    sim::fault(Sdk::I1Pro, "SetOption", "ResultIndexKey", 6);
    EXPECT_FALSE(Instruments::InstrumentLampRestore());
    EXPECT_EQ(messages.texts().back(),
              "Cannot set the i1Pro/i1Pro 2 'Measurement Condition' (Error code: 6).\n"
              "The lamp restore check cannot proceed!\nCheck the instrument connection with the 'Info' button.");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "SetOption PrecisionCalibration"), 0);
    EXPECT_EQ(GV::i1_measureMode, 0);
    EXPECT_EQ(view.timerHistory, (std::vector<int>{0, 2}));

    sim::fn<void()>(Sdk::I1Pro, "SIM_ClearFaults")();
    sim::fault(Sdk::I1Pro, "Calibrate", "", 13);
    view.timerHistory.clear();
    EXPECT_FALSE(Instruments::InstrumentLampRestore());
    const auto texts = messages.texts();
    EXPECT_EQ(texts[texts.size() - 2].rfind("The 'i1Pro/i1Pro 2 (XRGA)' calibration is NOT successful!", 0), 0u);
    EXPECT_EQ(texts.back(), "The lamp restore check was not done because calibration failed!");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "PrecisionCalibration"), "0");
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_EQ(view.timerHistory, (std::vector<int>{0, 2}));
}

// The precision calibration used to stay on, and the poll off, when the
// check ended early.
TEST_F(LampRestore, PrecisionCalibrationAndThePollAreRestoredOnEveryWayOut) {
    open(true, false);
    Messages::setHandler([](const Messages::Request& r) -> Messages::Answer {
        if (r.text.rfind("A lamp restore", 0) == 0) throw std::runtime_error("dialog failed");
        return {};
    });
    EXPECT_THROW(Instruments::InstrumentLampRestore(), std::runtime_error);
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "PrecisionCalibration"), "0");
    EXPECT_EQ(view.timerMode, 2);
    EXPECT_FALSE(Feedback::waitCursorShown());
}

TEST_F(LampRestore, TheMenuItemIsForTheI1ProAndI1Pro2Only) {
    for (const char* name : {"i1Pro", "i1ProNoAmb", "i1Pro2", "i1Pro2NoAmb"}) {
        GV::InstrumentNameInternal = name;
        EXPECT_TRUE(Instruments::lampRestoreAvailable()) << name;
    }
    for (const char* name : {"", "i1Pro3(SA)", "i1Pro3(LA)NoAmb", "i1Display Pro", "Spyder5", "SpyderX"}) {
        GV::InstrumentNameInternal = name;
        EXPECT_FALSE(Instruments::lampRestoreAvailable()) << name;
    }
}

}  // namespace
