// Stopping the vendor utilities that hold a colorimeter.
#include "child_process.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

const std::string kTrayM1 = "Velquor cannot use the i1Display Pro because the 'i1ProfilerTray' utility is active!";
const std::string kSpyderM1 = "Velquor cannot use the Spyder because the 'SpyderUtility' program is active!";
const std::string kM2 =
    "Since Velquor cannot find the process ID, it will need to be stopped manually using the desktop's system monitor.";

class Stopper : public InstrumentTest {
protected:
    std::string utilityPath(const char* name) {
        return (temp_ / (std::string(name) + ".app") / "Contents" / "MacOS" / name).string();
    }
    // A real child in this test's own process list, which shows it as the
    // system's table does (its entry there linked): another run's stand-ins
    // of the same name are neither offered nor stopped.
    void list(const ChildProcess& child) {
        const std::string pid = std::to_string(child.pid());
        std::filesystem::create_directory_symlink("/proc/" + pid, temp_ / "proc" / pid);
    }
    void spyderDevice(Sdk sdk) {
        sim::fn<void(uint8_t, uint8_t, uint8_t, uint8_t, const uint8_t*)>(sdk, "SIM_SetDevice")(
            1, 0, 1, 0, reinterpret_cast<const uint8_t*>("SERIAL01"));
    }
};

TEST_F(Stopper, WithoutAProcessIdTheUserIsToldToStopItByHand) {
    // The search itself names the utility, but only a line with "<name>.app" is the utility.
    fakeProcess(50, "grep i1ProfilerTray");
    GV::i1ProfilerTray_Stop();
    EXPECT_EQ(messages.texts(), Strings{kTrayM1 + "\n" + kM2});
    EXPECT_EQ(messages.requests()[0].kind, Messages::Kind::Message);
    EXPECT_EQ(beeps, std::vector<std::size_t>{0});

    std::filesystem::remove_all(temp_ / "proc");
    GV::SpyderUtility_Stop("Spyder5");
    EXPECT_EQ(messages.texts().back(), kSpyderM1 + "\n" + kM2);
}

TEST_F(Stopper, DeclinedStopChangesNothing) {
    // The utility only in the test's own process table: a real process of
    // that name would be found by the tray test running beside this one.
    ChildProcess child(utilityPath("DeclinedUtility"));
    fakeProcess(child.pid(), utilityPath("i1ProfilerTray"), child.startTime());
    GV::InstrumentNameInternal = "";
    GV::InstrumentType = "x";
    messages.queue({1, {}});  // "Do NOT stop-it"
    GV::i1ProfilerTray_Stop();
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& dialog = messages.requests()[0];
    EXPECT_EQ(dialog.kind, Messages::Kind::Question);
    EXPECT_EQ(dialog.text, kTrayM1);
    EXPECT_EQ(dialog.detail,
              "Do you want Velquor to stop i1ProfilerTray?\n(Process ID #" + std::to_string(child.pid()) + ")");
    EXPECT_EQ(dialog.buttons, (Strings{"Stop-it!", "Do NOT stop-it"}));
    EXPECT_EQ(beeps, std::vector<std::size_t>{0});
    EXPECT_TRUE(child.running());
    EXPECT_EQ(GV::InstrumentType, "x");
    EXPECT_EQ(sim::log(Sdk::I1d3), "");
}

// These two stop real processes, each listed as the system lists it.
TEST_F(Stopper, TheSpyderProgramIsStoppedAndTheSpyderConnected) {
    {
        // Two copies: the one listed last is offered and only it is stopped;
        // the other still holds the instrument.
        ChildProcess first(utilityPath("SpyderUtility"));
        ChildProcess second(utilityPath("SpyderUtility"));
        list(first);
        list(second);
        ChildProcess& last = first.pid() > second.pid() ? first : second;
        ChildProcess& other = first.pid() > second.pid() ? second : first;
        spyderDevice(Sdk::Spyder5);
        GV::SpyderUtility_Stop("Spyder5");
        ASSERT_EQ(messages.requests().size(), 2u);
        EXPECT_EQ(messages.requests()[0].detail,
                  "Do you want Velquor to stop SpyderUtility?\n(Process ID #" + std::to_string(last.pid()) + ")");
        EXPECT_TRUE(last.endedBySigkill());
        EXPECT_TRUE(other.running());
        EXPECT_EQ(messages.texts().back(), "The 'SpyderUtility' program was stopped but the Spyder5 is NOT connected!");
        EXPECT_EQ(GV::InstrumentNameInternal, "");
    }
    ChildProcess utility(utilityPath("SpyderUtility"));
    list(utility);
    spyderDevice(Sdk::SpyderX);
    GV::SpyderUtility_Stop("SpyderX");
    EXPECT_TRUE(utility.endedBySigkill());
    EXPECT_EQ(messages.texts().back(),
              "The 'SpyderUtility' program was stopped and Velquor is now connected to the SpyderX.");
    EXPECT_EQ(GV::InstrumentNameInternal, "SpyderX");
    EXPECT_EQ(GV::InstrumentType, "colorimeter");
    EXPECT_FALSE(Feedback::waitCursorShown());
}

TEST_F(Stopper, TheTrayProgramIsStoppedAndTheI1DisplayProSetUp) {
    auto device = sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount");
    auto addCalibration = sim::fn<void(const char*, int16_t, int32_t)>(Sdk::I1d3, "SIM_AddCalibration");
    const std::string m3 = "The 'i1ProfilerTray' utility was stopped and Velquor is now connected to the i1Display Pro.";
    const std::string n1n2 =
        "The i1Display Pro Support Files folder (i1d3 Support Files) could not be found! This folder contains "
        "external calibration settings; it should be located in the main Velquor application folder.\n\n"
        "The i1Display Pro Calibration can be selected in the 'Instrument info' dialog.\n\n";

    {  // Reopened; the setup has only notices.
        ChildProcess tray(utilityPath("i1ProfilerTray"));
        list(tray);
        device(1);
        addCalibration("Generic", 0, 0);
        addCalibration("__Generic CMF__", 0, 0);
        GV::Prefi1D3_CalSource = "Generic (Internal)";
        GV::i1ProfilerTray_Stop();
        EXPECT_TRUE(tray.endedBySigkill());
        EXPECT_EQ(messages.texts().back(), m3 + "\n\n" + n1n2);
        EXPECT_EQ(GV::InstrumentNameInternal, "i1Display Pro");
        EXPECT_EQ(GV::InstrumentType, "colorimeter");
    }
    {  // Reopened; the setup fails.
        ChildProcess tray(utilityPath("i1ProfilerTray"));
        list(tray);
        sim::fn<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("MeasurementMode");
        GV::Prefi1D3_DisplayType = "CRT";  // the device stays in LCD mode
        GV::i1ProfilerTray_Stop();
        EXPECT_TRUE(tray.endedBySigkill());
        EXPECT_EQ(messages.texts().back(),
                  m3 + "\n\n" + n1n2 + "(Fatal error!) The i1Display Pro 'Display type' could not be set!\n");
        EXPECT_EQ(GV::InstrumentNameInternal, "");
        EXPECT_EQ(GV::InstrumentType, "");
    }
    {  // Not reopened: the failure box alone.
        ChildProcess tray(utilityPath("i1ProfilerTray"));
        list(tray);
        device(0);
        GV::i1ProfilerTray_Stop();
        EXPECT_TRUE(tray.endedBySigkill());
        EXPECT_EQ(messages.texts().back(),
                  "The 'i1ProfilerTray' utility was stopped but the i1Display Pro is NOT connected!");
    }
    EXPECT_FALSE(Feedback::waitCursorShown());
}

}  // namespace
