// Readings of the ISO 3664 window on the vendor SDK stand-ins: the set-up
// per test, the failure texts per mode with the one poll that runs again,
// the instrument found missing, and Tune mode's start, ticks and stop.
#include <QTest>
#include <QUrl>
#include <functional>

#include "app/top_window.h"
#include "iso_fixture.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;

template <class Fn>
Fn* sim(Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

class ISOReading : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Sdk s : {Sdk::I1Pro, Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = 0;
        GV::InstrumentCalRequired = false;
        GV::i1_measureMode = 0;
    }
    void TearDown() override {
        Fixture::TearDown();
        GV::InstrumentNameInternal.clear();
        Vendor::setFolder({});
    }
    void connect() {
        window();
        sim<int32_t(const char*)>(Sdk::I1Pro, "SIM_AddDevice")("i1Pro");
        sim<void(int32_t, const char*, const char*)>(Sdk::I1Pro, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GV::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(GV::i1Pro2_checkDevice(msg)) << msg;
        GV::InstrumentCalRequired = false;
        window().updateFlags();
    }
    void spectrum(float value) {
        std::array<float, 36> s;
        s.fill(value);
        sim<void(int32_t, const float*)>(Sdk::I1Pro, "SIM_SetSpectrum")(0, s.data());
    }
    void fault(const char* function, int32_t status) {
        sim<void(const char*, const char*, int32_t, int32_t)>(Sdk::I1Pro, "SIM_SetFault")(function, "", status, -1);
    }
    bool pollRuns() { return top().TimerTools->isActive(); }
};

TEST_F(ISOReading, ReadingPerTestSetsTheModeAndRestartsTheLaunchersPoll) {
    connect();
    ISO3664& w = window();
    spectrum(5.0f);
    w.ISO_getData->click();
    EXPECT_EQ(GV::i1_measureMode, 1);  // P1: ambient light
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    EXPECT_TRUE(pollRuns());
    EXPECT_FALSE(w.ISOdataBox[0]->Text().isEmpty());

    w.ISO_testSel->setListIndex(2);
    w.ISO_getData->click();
    EXPECT_EQ(GV::i1_measureMode, 0);  // T1: emission
    EXPECT_TRUE(w.store.booth[2][0].testStatus);
}

// A reading below 1 lux or cd/m2 is refused with the focus on the "Clear pos."
// button of the panel it belongs to.
TEST_F(ISOReading, RefusedReadingFocusesItsClearButton) {
    const struct {
        int test, grid, button;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 0, 1}, {3, 1, 2}};
    connect();
    ISO3664& w = window();
    spectrum(1e-5f);
    for (const auto& c : cases) {
        w.ISO_testSel->setListIndex(c.test);
        w.ISO_gridSel[static_cast<std::size_t>(c.grid)]->setValue(true);
        w.ISO_getData->setFocus();
        const std::size_t seen = messages.texts().size();
        w.ISO_getData->click();
        ASSERT_EQ(messages.texts().size(), seen + 1) << c.test;
        EXPECT_NE(messages.texts().back().find("is less than 1"), std::string::npos);
        EXPECT_EQ(w.focusWidget(), w.ISO_clearTest[static_cast<std::size_t>(c.button)])
            << "test " << c.test << ", grid " << c.grid;
    }
}

TEST_F(ISOReading, FailedTriggerTextsPerModeWithOnePollBack) {
    connect();
    ISO3664& w = window();
    spectrum(5.0f);
    fault("TriggerMeasurement", 7);
    w.ISO_getData->click();
    ASSERT_FALSE(messages.texts().empty());
    const std::string single = messages.texts().back();
    EXPECT_EQ(single.find("The 'Take all' mode"), std::string::npos);
    EXPECT_TRUE(pollRuns());
    EXPECT_FALSE(w.store.booth[0][0].testStatus);

    // In Tune mode the text ends the tune and the launcher's poll runs alone.
    messages.queue({1, {}});
    w.ISO_TuneButton->click();
    ASSERT_EQ(w.ISO_TuneButton->text(), "Stop tuning");
    w.ISO_getData->click();
    EXPECT_EQ(messages.texts().back(), single + "\nThe 'Tune' mode will be stopped.");
    EXPECT_EQ(w.ISO_TuneButton->text(), "Tune");
    EXPECT_FALSE(w.ISO_TuneTimer->isActive());
    EXPECT_TRUE(pollRuns());

    // In a Take-all sequence the sequence ends.
    w.store.ISO_TFmode = 1;
    w.ISO_getData->click();
    EXPECT_EQ(messages.texts().back(), single + "\nThe 'Take all' mode will be stopped.");
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_FALSE(w.TimerTakeAll->isActive());
    EXPECT_TRUE(pollRuns());
}

TEST_F(ISOReading, InstrumentGoneLeavesNoPollRunning) {
    connect();
    ISO3664& w = window();
    w.store.ISO_TFmode = 1;
    fault("TriggerMeasurement", 1);
    messages.queue({0, {}});
    w.ISO_getData->click();
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_TRUE(GV::InstrumentNameInternal.empty());
    EXPECT_FALSE(pollRuns());
    EXPECT_FALSE(w.TimerTakeAll->isActive());
}

TEST_F(ISOReading, TuneWaitsOnePeriodThenRepeatsAfterEachReading) {
    connect();
    ISO3664& w = window();
    spectrum(5.0f);
    messages.queue({1, {}});
    w.ISO_TuneButton->click();
    EXPECT_EQ(w.ISO_TuneTimer->Period(), 1000);
    EXPECT_TRUE(w.ISO_TuneTimer->isActive());
    EXPECT_FALSE(w.store.booth[0][0].testStatus);  // nothing measured at once
    EXPECT_FALSE(w.ISO_getData->isVisible());
    EXPECT_EQ(w.ISO_TuneButton->geometry(), QRect(252, 462, 93, 20));
    EXPECT_FALSE(pollRuns());
    w.ISO_TuneTimer_Action();
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    EXPECT_TRUE(w.ISO_TuneTimer->isActive());
    EXPECT_FALSE(pollRuns());
    // While tuning the launcher's refresh does not unlock what Tune locked.
    top().updateFlagsMaster();
    EXPECT_FALSE(w.Calibrate->isEnabled());
    EXPECT_FALSE(w.ISO_testSel->isEnabled());
    w.ISO_TuneButton->click();
    EXPECT_EQ(w.ISO_TuneButton->text(), "Tune");
    EXPECT_EQ(w.ISO_TuneButton->geometry(), QRect(195, 462, 63, 20));
    EXPECT_TRUE(w.ISO_getData->isVisible());
    EXPECT_TRUE(w.Calibrate->isEnabled());
    EXPECT_FALSE(w.ISO_TuneTimer->isActive());
    EXPECT_TRUE(pollRuns());
}

TEST_F(ISOReading, TakeAllKeyPollMeasuresOnAPressAndStopsOnAnError) {
    connect();
    ISO3664& w = window();
    spectrum(5.0f);
    messages.queue({0, {}});
    w.ISO_TakeALL[0]->click();
    ASSERT_EQ(w.store.ISO_TFmode, 1);
    w.TimerTakeAll_Action();  // not pressed: nothing
    EXPECT_FALSE(w.store.booth[0][0].testStatus);
    sim<void(int32_t, int32_t)>(Sdk::I1Pro, "SIM_PressButton")(0, 1);
    w.TimerTakeAll_Action();
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    EXPECT_EQ(w.store.ISO_TFposition, 1);
    EXPECT_TRUE(w.TimerTakeAll->isActive());
    EXPECT_FALSE(pollRuns());

    fault("GetButtonStatusD", -5);
    w.TimerTakeAll_Action();
    EXPECT_EQ(messages.texts().back(),
              "ERROR: A key-press on the instrument could not be processed (Error code: -5).\nYou should try to "
              "reconnect the instrument by selecting 'Try to connect again...' in the launcher's instrument list.");
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_FALSE(w.TimerTakeAll->isActive());
    EXPECT_TRUE(GV::InstrumentNameInternal.empty());
}

// The launcher's poll is off while the take-all start, Load... and a drop
// ask or tell, and comes back on every way out, unless a take-all sequence
// goes on: its own key poll then takes over (a Load... given no file ends
// that key poll, and the launcher's poll measures for the sequence).
TEST_F(ISOReading, TakeAllStartLoadAndDropGiveThePollBackUnlessASequenceRuns) {
    struct Case {
        const char* what;
        bool sequence;  // a take-all sequence runs before
        std::function<void(ISO3664&)> act;
        bool pollAfter;  // else the sequence's key poll runs
    };
    const auto folder = dir.path().string();
    const auto drop = [folder](ISO3664& w) {
        ASSERT_TRUE(w.DropTimer->drop({QUrl::fromLocalFile(QString::fromStdString(folder))}));
        w.DropTimer->DropTimer_Action();  // "You cannot drag and drop folders!"
    };
    const auto loadCancelled = [this](ISO3664& w) {
        messages.queue({0, {}});  // the open dialog: no file
        w.ISO_loadData->click();
    };
    const Case cases[] = {
        {"take-all start, Cancel", false, [this](ISO3664& w) { messages.queue({1, {}}); w.ISO_TakeALL[0]->click(); },
         true},
        {"take-all start, Continue", false, [this](ISO3664& w) { messages.queue({0, {}}); w.ISO_TakeALL[0]->click(); },
         false},
        {"Load..., no file", false, loadCancelled, true},
        {"Load... in a sequence, no file", true, loadCancelled, true},
        {"drop of a folder", false, drop, true},
        {"drop of a folder in a sequence", true, drop, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ISO3664& w = window();
        if (c.sequence) {
            messages.queue({0, {}});
            w.ISO_TakeALL[0]->click();
            ASSERT_EQ(w.store.ISO_TFmode, 1);
        }
        top().setTimerToolsMode(2);
        int pollDuring = -1;
        messages.watch([&](const Messages::Request&) { pollDuring = top().TimerTools->isActive(); });
        c.act(w);
        messages.watch({});
        EXPECT_EQ(pollDuring, 0) << "the poll ran while the program asked";
        EXPECT_EQ(pollRuns(), c.pollAfter);
        EXPECT_NE(w.TimerTakeAll->isActive(), c.pollAfter);
        if (w.store.ISO_TFmode > 0) {
            w.TimerTakeAll->stop();
            w.ISO_TakeAllReset();
        }
    }
}

TEST_F(ISOReading, VendorLibraryLostEndsTuneWithOneMessage) {
    connect();
    ISO3664& w = window();
    messages.queue({1, {}});
    w.ISO_TuneButton->click();
    ASSERT_EQ(w.ISO_TuneButton->text(), "Stop tuning");
    Vendor::setFolder(dir.path());  // no libraries there
    const std::size_t before = messages.texts().size();
    w.ISO_TuneTimer_Action();
    ASSERT_EQ(messages.texts().size(), before + 1);
    EXPECT_NE(messages.texts().back().find("i1Pro"), std::string::npos);
    EXPECT_NE(messages.texts().back().find("'Tune' mode will be stopped"), std::string::npos);
    EXPECT_EQ(w.ISO_TuneButton->text(), "Tune");
    EXPECT_FALSE(w.ISO_TuneTimer->isActive());
    EXPECT_TRUE(pollRuns());
}

TEST_F(ISOReading, CalibrateSetsTheTestsModeAndClearsTheDueFlag) {
    connect();
    ISO3664& w = window();
    w.ISO_testSel->setListIndex(1);
    GV::InstrumentCalRequired = true;
    messages.queue({0, {}});
    messages.queue({0, {}});
    w.Calibrate->click();
    EXPECT_EQ(GV::i1_measureMode, 1);
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_TRUE(pollRuns());

    fault("GetOption", 3);
    w.Calibrate->click();
    EXPECT_NE(messages.texts().back().find("\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button."),
              std::string::npos);
    EXPECT_TRUE(pollRuns());
}

}  // namespace
