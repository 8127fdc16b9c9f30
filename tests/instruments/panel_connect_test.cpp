// The launcher's instrument list, the connect sequence and the release of
// the vendor libraries.
#include "fake_launcher.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

class PanelConnect : public InstrumentTest {
protected:
    void spyder(Sdk sdk) {
        sim::fn<void(uint8_t, uint8_t, uint8_t, uint8_t, const uint8_t*)>(sdk, "SIM_SetDevice")(
            1, 0, 1, 0, reinterpret_cast<const uint8_t*>("SERIAL01"));
    }
    FakeView view;
    Instruments::InstrumentPanel panel{view};
};

TEST_F(PanelConnect, FirstRunFillsTheListAndConnectsTheDefaultInstrument) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    FakeTool* tool = view.addTool("Graph");
    GV::InstrumentCalRequired = false;
    panel.InstrumentList_Open();
    EXPECT_EQ(view.rows, (Strings{"i1Display Pro", "i1Pro / i1Pro 2 (XRGA)", "i1Pro 3", "Spyder5", "SpyderX",
                                  "Try to connect again..."}));
    EXPECT_EQ(panel.InstrumentMenuList, Strings(view.rows.begin(), view.rows.end() - 1));
    EXPECT_EQ(view.shownRow, 1);
    EXPECT_EQ(GV::PrefInstrument, "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_EQ(GV::InstrumentType, "spectrocolorimeter");
    EXPECT_TRUE(GV::InstrumentCalRequired);
    EXPECT_EQ(view.light, Instruments::kLightConnected);
    EXPECT_EQ(view.messageHistory, (Strings{"Trying to connect...", ""}));
    EXPECT_EQ(view.timerHistory, (std::vector<int>{0, 2}));
    EXPECT_FALSE(Feedback::waitCursorShown());
    EXPECT_TRUE(messages.requests().empty());
    // The previous choice (the same library here) was released first.
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1Pro)).front(), "SetGlobalOption Reset=All");
    // Markers hidden before the attempt, the instrument applied after it.
    EXPECT_EQ(tool->calls, (Strings{"manageNextFlags Off", "BuildModeSelMenu", "updateFlags 0 0"}));
}

TEST_F(PanelConnect, ASavedChoiceThatIsNoRowConnectsTheFirstRow) {
    GV::PrefInstrument = "ColorMunki";
    panel.InstrumentList_Open();
    EXPECT_EQ(view.shownRow, 0);
    EXPECT_EQ(GV::PrefInstrument, "i1Display Pro");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(view.light, Instruments::kLightNone);
    EXPECT_TRUE(messages.requests().empty());  // a failed check shows nothing
    // The saved name is released first: being no driver, it releases nothing.
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3)), (Strings{"Initialize", "GetToolkitVersion", "GetNumberOfDevices"}));
}

TEST_F(PanelConnect, ASavedReconnectRowConnectsTheDefaultOnce) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    GV::PrefInstrument = "Try to connect again...";
    panel.InstrumentList_Open();
    EXPECT_EQ(panel.selectedText(), "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(GV::PrefInstrument, "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetDevices"), 1);
}

TEST_F(PanelConnect, ReconnectingClosesAndReopensTheDevice) {
    sim::addDevice(Sdk::I1Pro3, "i1Pro3(LA)");
    GV::PrefInstrument = "i1Pro 3";
    panel.InstrumentList_Open();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro3(LA)");
    GV::InstrumentCalRequired = false;
    sim::clearLog(Sdk::I1Pro3);
    panel.selectRow(panel.rowCount() - 1);
    const auto calls = sim::lines(sim::log(Sdk::I1Pro3));
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 4),
              (Strings{"CloseDevice 0", "SetGlobalOption Reset=All", "GetDevices", "OpenDevice 0"}));
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro3(LA)");
    EXPECT_TRUE(GV::InstrumentCalRequired);
    EXPECT_EQ(panel.selectedText(), "i1Pro 3");
}

TEST_F(PanelConnect, AFailedCheckKeepsTheChoiceAndShowsNothing) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    panel.InstrumentList_Open();
    spyder(Sdk::Spyder5);
    sim::fn<void(int32_t, int64_t)>(Sdk::Spyder5, "SIM_SetCalibrationError")(0x77, 0);
    panel.selectRow(3);
    EXPECT_EQ(GV::PrefInstrument, "Spyder5");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(GV::InstrumentType, "");
    EXPECT_EQ(view.light, Instruments::kLightNone);
    EXPECT_TRUE(messages.requests().empty());
    // The i1Pro chosen before was released.
    EXPECT_EQ(GV::i1Pro2_Handle, 0);
    EXPECT_FALSE(sim::isOpen(Sdk::I1Pro, 0));
}

TEST_F(PanelConnect, AConnectedSpyderIsShutDownOnlyOnQuit) {
    spyder(Sdk::SpyderX);
    GV::PrefInstrument = "SpyderX";
    panel.InstrumentList_Open();
    ASSERT_EQ(GV::InstrumentNameInternal, "SpyderX");
    EXPECT_EQ(GV::InstrumentType, "colorimeter");
    // Retry and switch away: the identity is empty when the release runs.
    panel.selectRow(panel.rowCount() - 1);
    ASSERT_EQ(GV::InstrumentNameInternal, "SpyderX");  // already started: the open goes on
    panel.selectRow(2);
    EXPECT_EQ(sim::count(Sdk::SpyderX, "Shutdown"), 0);

    // The quit road with the SpyderX connected, then after it was lost.
    panel.selectRow(4);
    ASSERT_EQ(GV::InstrumentNameInternal, "SpyderX");
    panel.detach_DLL(panel.selectedText());
    EXPECT_EQ(sim::count(Sdk::SpyderX, "Shutdown"), 1);
    GV::InstrumentNameInternal.clear();
    panel.detach_DLL("SpyderX");
    EXPECT_EQ(sim::count(Sdk::SpyderX, "Shutdown"), 1);
}

TEST_F(PanelConnect, TheI1DisplayProIsSetUpAndItsNoticesShown) {
    sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
    auto addCalibration = sim::fn<void(const char*, int16_t, int32_t)>(Sdk::I1d3, "SIM_AddCalibration");
    addCalibration("Generic", 0, 0);
    addCalibration("__Generic CMF__", 0, 0);
    GV::Prefi1D3_CalSource = "Generic (Internal)";
    GV::PrefInstrument = "i1Display Pro";
    panel.InstrumentList_Open();
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Display Pro");
    EXPECT_EQ(GV::InstrumentType, "colorimeter");
    ASSERT_EQ(messages.texts().size(), 1u);  // the missing support folder
    EXPECT_EQ(messages.texts()[0].rfind("The i1Display Pro Support Files folder", 0), 0u);
    EXPECT_EQ(view.timerMode, 0);  // no button to poll

    sim::fn<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("IntegrationTime");
    sim::fn<void(const char*, double)>(Sdk::I1d3, "SIM_SetReadback")("IntegrationTime", 0.5);
    panel.selectRow(0);
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(GV::InstrumentType, "");
    EXPECT_NE(messages.texts().back().find("(Fatal error!) The i1Display Pro 'Integration time"), std::string::npos);
    EXPECT_EQ(view.light, Instruments::kLightNone);
}

TEST_F(PanelConnect, AUtilityThatHoldsTheInstrumentIsOfferedToBeStopped) {
    fakeProcess(77, "i1ProfilerTray --silent");
    fakeProcess(78, "SpyderUtility");
    GV::PrefInstrument = "i1Display Pro";
    panel.InstrumentList_Open();
    EXPECT_EQ(messages.texts().back().rfind(
                  "Velquor cannot use the i1Display Pro because the 'i1ProfilerTray' utility is active!", 0),
              0u);
    panel.selectRow(3);
    EXPECT_EQ(messages.texts().back().rfind(
                  "Velquor cannot use the Spyder because the 'SpyderUtility' program is active!", 0),
              0u);
    EXPECT_EQ(view.light, Instruments::kLightNone);
}

TEST_F(PanelConnect, InfoButtonOpensTheInformationWindowWithoutAnInstrument) {
    panel.InfoButton_Action();
    EXPECT_EQ(view.infoShown, 1);
}

TEST_F(PanelConnect, ReleaseClosesTheDeviceByDriverName) {
    // Nothing open: only the library-wide calls.
    panel.detach_DLL("i1Display Pro");
    panel.detach_DLL("i1Pro / i1Pro 2 (XRGA)");
    panel.detach_DLL("i1Pro 3");
    panel.detach_DLL("Spyder5");
    EXPECT_EQ(sim::log(Sdk::I1d3), "Destroy\n");
    EXPECT_EQ(sim::log(Sdk::I1Pro), "SetGlobalOption Reset=All\n");
    EXPECT_EQ(sim::log(Sdk::I1Pro3), "SetGlobalOption Reset=All\n");
    EXPECT_EQ(sim::log(Sdk::Spyder5), "");

    sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
    std::string msg;
    ASSERT_TRUE(GV::i1D3_checkDevice(msg));
    sim::clearLog(Sdk::I1d3);
    view.light = Instruments::kLightConnected;
    panel.detach_DLL("i1Display Pro");
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3)), (Strings{"SetLEDControl 0 1 1 128", "DeviceClose", "Destroy"}));
    EXPECT_EQ(GV::i1D3_Handle, 0);
    EXPECT_EQ(view.light, Instruments::kLightNone);

    // An unknown driver: only the light.
    view.lightHistory.clear();
    panel.detach_DLL("ColorMunki");
    EXPECT_EQ(view.lightHistory, std::vector<GlobalVariables::Color>{Instruments::kLightNone});

    // A missing library ends the release silently; the handle stays.
    Vendor::setFolder(temp_ / "none");
    GV::i1Pro2_Handle = 1234;
    panel.detach_DLL("i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(GV::i1Pro2_Handle, 1234);
    EXPECT_TRUE(messages.requests().empty());
    GV::i1Pro2_Handle = 0;
}

}  // namespace
