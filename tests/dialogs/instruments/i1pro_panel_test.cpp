// The i1Pro panels of "Instrument info" on the SDK stand-ins: the emission
// panel with its adaptive choice, the reflectance panel, the not-connected
// and family-mismatch panels, the launcher's reconnection, and every option
// read starting from a cleared buffer (a failed read shows "N.A.").
#include "instrument_dialogs_fixture.h"
#include "instruments/instrument_panel.h"

namespace InstrumentDialogsTest {
namespace {

class I1ProPanel : public InstrumentDialogTest {
protected:
    // A connected i1Pro 2 (or i1Pro 3 SA) set for `mode`, with the texts of a real device.
    void addDevice(const char* mode, bool pro3 = false) {
        sdk = pro3 ? Sdk::I1Pro3 : Sdk::I1Pro;
        GV::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(pro3 ? "i1Pro3(SA)" : "i1Pro");
        setOption(sdk, "MeasurementMode", mode);
        setOption(sdk, "HWRevision", "E");
        setOption(sdk, "AvailableResultIndexesKey", "M0");
        setOption(sdk, "TimeSinceLastCalibration", "5000");
        setOption(sdk, "MeasureCount", "12");
        setOption(sdk, "AdaptiveMeasurement", "1");
    }
    Sdk sdk = Sdk::I1Pro;
};

TEST_F(I1ProPanel, EmissionPanelShowsTheDeviceAndItsAdaptiveChoice) {
    addDevice("EmissionSpot");
    GV::Prefi1Pro2_Adaptive = "YES";
    InstrumentInfo& w = open();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"X-Rite / i1Pro 2 / Rev. E", "CONNECTED",
                                                 "Instrument type: SPECTROCOLORIMETER",
                                                 "Display type: No setting required", "Adaptive meas.:",
                                                 "Measurement mode: EmissionSpot", "Measurement type: M0 (XRGA)",
                                                 "Time & Meas. since last cal.: 1 hour 23 minutes  / 12 meas.",
                                                 "SDK Version: 4.2.1.0", "Serial Number: 1000001"}));
    EXPECT_EQ(w.rowColour(1), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(popupRows(w.MeasSpeedSelect()), (std::vector<std::string>{"YES (more precise)", "NO (faster)"}));
    EXPECT_EQ(w.MeasSpeedSelect()->ListIndex(), 0);
    EXPECT_FALSE(w.MeasSpeedSelect()->isHidden());
    EXPECT_TRUE(besidePopup(w, 4));
    EXPECT_TRUE(fullWidth(w, 3) && fullWidth(w, 5));
    EXPECT_TRUE(w.DisplayTypeSelect()->isHidden() && w.CalSelect()->isHidden());
    EXPECT_EQ(w.DisplayTypeSelect()->ListCount() + w.CalSelect()->ListCount(), 0);
    EXPECT_EQ(w.messageText(), "All OK!");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(count(sdk, "SetOption AdaptiveMeasurement"), 0) << "instrument and preference agree";
}

TEST_F(I1ProPanel, AdaptiveChoiceBringsTheInstrumentInLine) {
    addDevice("AmbientLightSpot");
    InstrumentInfo& w = open();
    ASSERT_EQ(w.MeasSpeedSelect()->ListIndex(), 1) << "an empty preference shows NO";
    ASSERT_EQ(option(sdk, "AdaptiveMeasurement"), "0") << "the fill's selection wrote the preference's NO";
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "NO");

    w.MeasSpeedSelect()->setListIndex(0);
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "YES");
    EXPECT_EQ(option(sdk, "AdaptiveMeasurement"), "1");
    setOption(sdk, "AdaptiveMeasurement", "");  // a value that is neither 0 nor 1: nothing is written
    clearLog(sdk);
    w.MeasSpeedSelect()->setListIndex(1);
    EXPECT_EQ(count(sdk, "SetOption"), 0);
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "NO");

    // Failures: in a message box, then as the message area's text.
    setOption(sdk, "AdaptiveMeasurement", "1");
    fault(sdk, "GetOption", "AdaptiveMeasurement", 7, 1);
    w.MeasSpeedSelect()->setListIndex(1);
    const std::string read = "The i1Pro 2 'Adaptive measurement' setting can not be read! (Error code: 7).";
    EXPECT_EQ(messages.texts().back(), read);
    EXPECT_EQ(w.messageText(), read);
    EXPECT_EQ(count(sdk, "SetOption"), 0);
    fault(sdk, "SetOption", "AdaptiveMeasurement", -3, 1);
    w.MeasSpeedSelect()->setListIndex(1);
    const std::string write = "The i1Pro 2 'Adaptive measurement' setting could not be set! (Error code: -3).";
    EXPECT_EQ(w.messageText(), write);

    // No open device: the preference only, said so, and no vendor call with handle 0.
    GV::i1Pro2_Handle = 0;
    clearLog(sdk);
    w.MeasSpeedSelect()->setListIndex(0);
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "YES");
    EXPECT_EQ(count(sdk, "GetOption"), 0);
    EXPECT_EQ(w.messageText(), InstrumentInfo::kStoredOnly);
}

TEST_F(I1ProPanel, FailedReadsShowNotAvailableNeverAnEarlierValue) {
    addDevice("AmbientLightScan");
    sim<void(int32_t, const char*)>(sdk, "SIM_RemoveOption")(0, "SDKVersion");  // the read after MeasureCount
    fault(sdk, "GetOption", "TimeSinceLastCalibration", 5);
    InstrumentInfo& w = open();
    EXPECT_EQ(row(w, 4), "Measurement speed: Not adjustable");
    EXPECT_TRUE(w.MeasSpeedSelect()->isHidden());
    EXPECT_EQ(row(w, 7), "Time & Meas. since last cal.: N.A. / N.A.");
    EXPECT_EQ(row(w, 8), "SDK Version: N.A.") << "not the count text of the read before";
    w.PushButton1_Action();

    sim<void()>(sdk, "SIM_ClearFaults")();
    setOption(sdk, "TimeSinceLastCalibration", "600");
    fault(sdk, "GetOption", "MeasureCount", 5);
    InstrumentInfo& again = InstrumentInfo::instance();
    EXPECT_EQ(row(again, 7), "Time & Meas. since last cal.: 10 minutes  / N.A. meas.");
}

TEST_F(I1ProPanel, ReflectancePanelShowsTheSensorCapabilities) {
    addDevice("ReflectanceSpot");
    GV::i1_measureMode = 2;
    setOption(sdk, "HasZebraRulerSensor", "1");
    setOption(sdk, "HasLowResolution", "");
    setOption(sdk, "AvailableIlluminationsKey", "");
    InstrumentInfo& w = open();
    EXPECT_EQ(row(w, 3), "Zebra ruler sensor: YES");
    EXPECT_EQ(row(w, 4), "Low resolution target capable: N.A./");
    EXPECT_EQ(row(w, 5), "Measurement mode: ReflectanceSpot");
    EXPECT_EQ(row(w, 6), "Supported Measurement Conditions:  (XRGA)");
    for (int i : {3, 4, 5}) EXPECT_TRUE(fullWidth(w, i)) << i;
    for (const PopupMenu* p : {w.DisplayTypeSelect(), w.MeasSpeedSelect(), w.CalSelect()}) {
        EXPECT_TRUE(p->isHidden());
        EXPECT_EQ(p->ListCount(), 0);
    }
}

TEST_F(I1ProPanel, NotConnectedPanelAndTheLaunchersReconnection) {
    GV::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
    GV::i1_measureMode = 2;
    InstrumentInfo& w = open();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"i1Pro / i1Pro 2 (XRGA)", "NOT CONNECTED",
                                                 "Instrument type: SPECTROCOLORIMETER", "Zebra ruler sensor: N.A.",
                                                 "Low resolution target capable: N.A.", "Measurement mode: N.A.",
                                                 "Supported Measurement Conditions: N.A.",
                                                 "Time & Meas. since last cal.: N.A. / N.A.", "SDK Version: N.A.",
                                                 "Serial Number: N.A."}));
    EXPECT_EQ(w.rowColour(1), QColor(0xFF, 0x00, 0x00));
    EXPECT_NE(w.messageText().find("The instrument MAY NOT be connected"), std::string::npos);
    // The fill's check, the launcher's reconnection and one more check.
    EXPECT_EQ(count(Sdk::I1Pro, "GetDevices"), 1 + 3);
    w.PushButton1_Action();

    // The fill's check fails once; the launcher's reconnection succeeds: no third check.
    addDevice("EmissionSpot");
    Instruments::requestReconnect();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    GV::i1_measureMode = 0;
    fault(Sdk::I1Pro, "GetOption", "DeviceTypeKey", 1, 1);
    clearLog(Sdk::I1Pro);
    InstrumentInfo& again = InstrumentInfo::instance();
    EXPECT_EQ(row(again, 1), "CONNECTED");
    EXPECT_EQ(count(Sdk::I1Pro, "GetOption DeviceTypeKey"), 2);
    EXPECT_EQ(again.messageText(), "All OK!");
}

TEST_F(I1ProPanel, ADeviceOfAnotherFamilyIsNotConnected) {
    addDevice("EmissionSpot");
    GV::PrefInstrument = "i1Pro 3";
    GV::i1_measureMode = 5;  // no panel at opening
    InstrumentInfo& w = open();
    ASSERT_EQ(row(w, 0), "Instrument name");
    w.i1Pro2DC_ShowData();
    EXPECT_EQ(row(w, 0), "i1Pro 3");
    EXPECT_EQ(row(w, 1), "NOT CONNECTED");
    EXPECT_EQ(row(w, 4), "Measurement speed: N.A.");
    EXPECT_EQ(row(w, 6), "Measurement type: N.A. (XRGA ?)");
    EXPECT_EQ(w.messageText(), "An i1Pro of a different type was detected.\nSelected instrument: i1Pro 3\n"
                               "Detected instrument: i1Pro2\nClose the 'Instrument info' window. Reselect the "
                               "instrument after disconnecting and reconnecting it.\n");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
}

TEST_F(I1ProPanel, AnI1Pro3InAmbientScanGetsTheEmissionPanel) {
    addDevice("EmissionSpot", true);
    GV::i1_measureMode = 3;  // left from an i1Pro 2
    setOption(sdk, "SupplierName", "");
    InstrumentInfo& w = open();
    EXPECT_EQ(row(w, 0), "i1Pro 3 / Rev. E") << "no supplier, no UV-filter note";
    EXPECT_EQ(row(w, 6), "Measurement type: M0 (XRGA)");
    EXPECT_EQ(popupRows(w.MeasSpeedSelect()).size(), 2u);
}

}  // namespace
}  // namespace InstrumentDialogsTest
