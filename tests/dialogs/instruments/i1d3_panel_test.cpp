// The i1Display Pro panel of "Instrument info" on the SDK stand-in: the
// instrument's own display type, calibration and texts, the speed from the
// preference, the warnings raised by the fill's selections, the diffuser
// poll, the retry that completes a first connection, and the three choices
// with their read-backs.
#include <QTimer>

#include "instrument_dialogs_fixture.h"

namespace InstrumentDialogsTest {
namespace {

const std::string kCrtWarning =
    "It is not recommended to measure a CRT display with the i1Display Pro and a FAST 'Measurement speed'!";
const std::string kPlasmaWarning =
    "It is not recommended to measure a PLASMA/CRT display with the i1Display Pro and a FAST 'Measurement speed'!";

class I1d3Panel : public InstrumentDialogTest {
protected:
    void SetUp() override {
        InstrumentDialogTest::SetUp();
        GV::PrefInstrument = "i1Display Pro";
        std::filesystem::create_directories(dir.path() / "app" / "i1d3 Support Files");
    }
    // A device with five calibrations, set up with the fourth (index 3) and `type`.
    InstrumentInfo& openConnected(const char* type = "LCD", const char* speed = "PRECISION") {
        addI1d3(5);
        sim<void(const char*, const char*, const char*)>(Sdk::I1d3, "SIM_SetDeviceInfo")("FW 2.28", "", " rev B");
        GV::Prefi1D3_CalSource = "Fourth (Internal)";
        GV::Prefi1D3_DisplayType = type;
        GV::PrefMeasurements = speed;
        return open();
    }
    int activeCalibration() { return sim<int32_t()>(Sdk::I1d3, "SIM_ActiveCalibration")(); }
};

TEST_F(I1d3Panel, ConnectedPanelShowsWhatTheInstrumentReports) {
    InstrumentInfo& w = openConnected();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"i1Display Pro", "CONNECTED",
                                                 "Instrument type: COLORIMETER (emission & ambient meas.)",
                                                 "Display type:", "Measurement speed:", "Calibration matrix:",
                                                 "Diffuser position: ", "Firmware Version: FW 2.28 rev B",
                                                 "SDK Version: 1.6.2.14", "Serial Number: J0123456"}));
    EXPECT_EQ(popupRows(w.DisplayTypeSelect()),
              (std::vector<std::string>{"CRT", "LCD", "PLASMA/CRT (Burst mode)"}));
    EXPECT_EQ(w.DisplayTypeSelect()->ListIndex(), 1);
    EXPECT_EQ(popupRows(w.CalSelect()), (std::vector<std::string>{"Second (Internal)", "Third (Internal)",
                                                                  "Fourth (Internal)", "Fifth (Internal)"}));
    EXPECT_EQ(w.CalSelect()->ListIndex(), 2) << "five calibrations, the active one at index 3";
    EXPECT_EQ(w.MeasSpeedSelect()->Text(), "SLOW (more precise)");
    for (int i : {3, 4, 5}) EXPECT_TRUE(besidePopup(w, i)) << i;
    EXPECT_TRUE(w.i1D3Timer()->isActive());
    EXPECT_EQ(w.i1D3Timer()->interval(), 150);
    EXPECT_EQ(w.messageText(), "All OK!");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(activeCalibration(), 3);
}

TEST_F(I1d3Panel, OpeningFollowsTheInstrumentAndKeepsTheSpeedWarning) {
    InstrumentInfo& w = openConnected("BURST", "SPEED");
    EXPECT_EQ(w.DisplayTypeSelect()->Text(), "PLASMA/CRT (Burst mode)");
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "BURST");
    EXPECT_EQ(w.MeasSpeedSelect()->Text(), "FAST");
    // The display type's own run raised nothing (the speed had no rows yet);
    // the speed's selection warned, and the message step kept it after its own texts.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kPlasmaWarning});
    EXPECT_EQ(w.messageText(), "\n" + kPlasmaWarning);
}

TEST_F(I1d3Panel, OpeningAppliesNoOtherCalibration) {
    addI1d3(5);
    GV::Prefi1D3_CalSource = "__Generic CMF__ (Internal)";  // the list's first, never offered
    InstrumentInfo& w = open();
    ASSERT_EQ(row(w, 1), "CONNECTED");
    EXPECT_EQ(w.CalSelect()->ListCount(), 4);
    EXPECT_EQ(w.CalSelect()->ListIndex(), -1);
    EXPECT_EQ(GV::Prefi1D3_CalSource, "__Generic CMF__ (Internal)");
    EXPECT_EQ(activeCalibration(), 0);
    w.PushButton1_Action();

    // A list of one calibration offers nothing; a change reads no reference beyond the list.
    sim<void()>(Sdk::I1d3, "SIM_Reset")();
    addI1d3(1);
    InstrumentInfo& one = InstrumentInfo::instance();
    ASSERT_EQ(row(one, 1), "CONNECTED");
    EXPECT_EQ(one.CalSelect()->ListCount(), 0);
    clearLog(Sdk::I1d3);
    one.CalSelect_Change();
    EXPECT_EQ(count(Sdk::I1d3, "SetCalibration"), 0);
}

TEST_F(I1d3Panel, ChoicesAreStoredAppliedAndReadBack) {
    InstrumentInfo& w = openConnected();
    // The calibration: row 0 is the list's second calibration.
    w.CalSelect()->setListIndex(0);
    EXPECT_EQ(GV::Prefi1D3_CalSource, "Second (Internal)");
    EXPECT_EQ(activeCalibration(), 1);
    EXPECT_EQ(w.messageText(), "");
    sim<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("Calibration");
    w.CalSelect()->setListIndex(3);
    EXPECT_EQ(GV::Prefi1D3_CalSource, "Fifth (Internal)") << "stored before the instrument is asked";
    EXPECT_EQ(w.messageText(), "The i1Display Pro Calibration mode could not be set!");

    // The speed, then the display type completing the CRT + FAST pair.
    w.MeasSpeedSelect()->setListIndex(1);
    EXPECT_EQ(GV::PrefMeasurements, "SPEED");
    EXPECT_EQ(w.messageText(), "") << "LCD never warns";
    const std::size_t before = messages.texts().size();
    w.DisplayTypeSelect()->setListIndex(0);
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "CRT");
    EXPECT_EQ(sim<uint32_t()>(Sdk::I1d3, "SIM_MeasurementMode")(), 0u);
    auto shown = messages.texts();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + before, shown.end()), std::vector<std::string>{kCrtWarning});
    EXPECT_EQ(w.messageText(), kCrtWarning);

    // The instrument reports 2 for BURST: the failure first, then the warning it followed.
    sim<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("MeasurementMode");
    sim<void(uint32_t)>(Sdk::I1d3, "SIM_SetMeasurementMode")(2);
    w.DisplayTypeSelect()->setListIndex(2);
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "BURST");
    const std::string failure = "The i1Display Pro 'Display type' could not be set!";
    shown = messages.texts();
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()), (std::vector<std::string>{kPlasmaWarning, failure}));
    EXPECT_EQ(w.messageText(), failure + "\n" + kPlasmaWarning);
    w.MeasSpeedSelect()->setListIndex(0);  // SLOW: no warning, the area emptied
    w.DisplayTypeSelect()->setListIndex(2);
    EXPECT_EQ(w.messageText(), failure + "\n");

    // With the device gone: stored only, and no call with handle 0.
    GV::i1D3_Handle = 0;
    clearLog(Sdk::I1d3);
    w.DisplayTypeSelect()->setListIndex(1);
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "LCD");
    EXPECT_EQ(count(Sdk::I1d3, "SetMeasurementMode"), 0);
    EXPECT_EQ(w.messageText(), InstrumentInfo::kStoredOnly);
}

TEST_F(I1d3Panel, DiffuserPollShowsThePositionAndStopsWhenUnbound) {
    InstrumentInfo& w = openConnected();
    const struct {
        int status;
        uint8_t position;
        const char* text;
        QColor colour;
    } cases[] = {
        {5, 1, "Diffuser position: N.A.", QColor(0xFF, 0x00, 0x00)},
        {0, 1, "Diffuser position: ON (for ambient meas.)", QColor(0x00, 0x80, 0x80)},
        {0, 0, "Diffuser position: OFF (for emission meas.)", QColor(0xBE, 0x5E, 0x00)},
        {0, 2, "Diffuser position: OFF (for emission meas.)", QColor(0xBE, 0x5E, 0x00)},
    };
    for (const auto& c : cases) {
        sim<void()>(Sdk::I1d3, "SIM_ClearFaults")();
        if (c.status) fault(Sdk::I1d3, "ReadDiffuserPosition", "", c.status);
        sim<void(uint8_t)>(Sdk::I1d3, "SIM_SetDiffuser")(c.position);
        w.i1D3Timer_Action();
        EXPECT_EQ(row(w, 6), c.text);
        EXPECT_EQ(w.rowColour(6), c.colour) << c.text;
        EXPECT_TRUE(w.i1D3Timer()->isActive()) << "a failed read keeps polling";
    }
    // A library that cannot be bound: told once, and the poll stops.
    Vendor::setFolder(dir.path() / "no-vendor");
    w.i1D3Timer_Action();
    w.i1D3Timer_Action();
    EXPECT_FALSE(w.i1D3Timer()->isActive());
    EXPECT_EQ(row(w, 6), "Diffuser position: N.A.");
    EXPECT_EQ(w.messageText(), "All OK!\nThe vendor library 'i1d3SDK' cannot be loaded.");
    // A choice stores its preference and names the library it could not reach.
    w.DisplayTypeSelect()->setListIndex(0);
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "CRT");
    EXPECT_EQ(w.messageText(), "The vendor library 'i1d3SDK' cannot be loaded.");
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
}

TEST_F(I1d3Panel, NotConnectedPanelKeepsTheSpeedChoice) {
    InstrumentInfo& w = open();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"i1Display Pro", "NOT CONNECTED",
                                                 "Instrument type: COLORIMETER (emission & ambient meas.)",
                                                 "Display type: N.A.", "Measurement speed:",
                                                 "Calibration matrix: N.A.", "Diffuser position: N.A.",
                                                 "Firmware Version: N.A.", "SDK Version: N.A.",
                                                 "Serial Number: N.A."}));
    EXPECT_TRUE(fullWidth(w, 3) && fullWidth(w, 5) && besidePopup(w, 4));
    EXPECT_TRUE(w.DisplayTypeSelect()->isHidden() && w.CalSelect()->isHidden());
    EXPECT_EQ(w.MeasSpeedSelect()->ListCount(), 2);
    EXPECT_FALSE(w.i1D3Timer()->isActive());
    EXPECT_EQ(w.messageText(), "SDK Version: 1.6.2.14\nNo i1Display Pro device found!\n");
}

TEST_F(I1d3Panel, ARetryCompletesTheConnectionAsTheFirstDoes) {
    addI1d3(5);
    GV::Prefi1D3_CalSource = "Third (Internal)";
    top();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Display Pro");
    // The fill's check and the launcher's reconnection fail; the retry succeeds.
    fault(Sdk::I1d3, "Initialize", "", 5, 2);
    InstrumentInfo& w = InstrumentInfo::instance();
    EXPECT_EQ(row(w, 1), "CONNECTED");
    EXPECT_EQ(GV::InstrumentType, "colorimeter");
    EXPECT_EQ(top().InstrumentOKlight->fill(), QColor(0, 0xFF, 0)) << "the launcher's panel refreshed";
    EXPECT_EQ(w.CalSelect()->Text(), "Third (Internal)");
}

}  // namespace
}  // namespace InstrumentDialogsTest
