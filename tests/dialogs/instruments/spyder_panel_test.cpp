// The Spyder panels of "Instrument info" on the SDK stand-ins: reconnected
// at every opening, the matrix and speed pop-ups selected from the stored
// preferences (the Spyder5's unset 0 becomes 2, a SpyderX number of no
// matrix becomes 0), the calibration flag left as it was, and the matrix
// choice with the library's refusals.
#include "instrument_dialogs_fixture.h"

namespace InstrumentDialogsTest {
namespace {

class SpyderPanel : public InstrumentDialogTest {};

TEST_F(SpyderPanel, Spyder5PanelShowsTheDeviceAndItsChoices) {
    GV::PrefInstrument = "Spyder5";
    addSpyder(Sdk::Spyder5);
    top();
    GV::InstrumentCalRequired = false;
    clearLog(Sdk::Spyder5);
    InstrumentInfo& w = InstrumentInfo::instance();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Spyder5", "CONNECTED", "Instrument type: COLORIMETER (emission meas.)",
                                                 "Display type: No setting required", "Measurement speed:",
                                                 "Calibration matrix:", "Hardware Version: 1.3",
                                                 "Driver Version: 2.10", "Serial Number: SN000042", ""}));
    EXPECT_EQ(count(Sdk::Spyder5, "Startup"), 1) << "reconnected at the opening";
    EXPECT_EQ(GV::PrefSpyder5_CalSource, 2);
    EXPECT_EQ(w.CalSelect()->Text(), "Any monitor");
    EXPECT_EQ(popupRows(w.MeasSpeedSelect()), (std::vector<std::string>{"SLOW (more precise)", "FAST"}));
    EXPECT_TRUE(fullWidth(w, 3) && besidePopup(w, 4) && besidePopup(w, 5));
    EXPECT_FALSE(GV::InstrumentCalRequired) << "the reconnection's True undone";
    EXPECT_EQ(w.messageText(), "All OK!");

    // Row 2 stores and applies 6.
    w.CalSelect()->setListIndex(2);
    EXPECT_EQ(GV::PrefSpyder5_CalSource, 6);
    EXPECT_EQ(sim<int32_t()>(Sdk::Spyder5, "SIM_LastCalibration")(), 6);
    EXPECT_EQ(w.messageText(), "");
    // The speed is only stored.
    w.MeasSpeedSelect()->setListIndex(1);
    EXPECT_EQ(GV::PrefMeasurements, "SPEED");
    EXPECT_EQ(w.messageText(), "");

    // Refusals: the invalid setting (65538), and another code with its origin.
    sim<void(int32_t, int64_t)>(Sdk::Spyder5, "SIM_SetCalibrationError")(65538, 0);
    w.CalSelect()->setListIndex(3);
    EXPECT_EQ(GV::PrefSpyder5_CalSource, 7) << "stored although refused";
    EXPECT_EQ(w.messageText(), "The calibration setting is invalid!\nError Code: 10002");
    EXPECT_EQ(messages.texts().back(), w.messageText());
    sim<void(int32_t, int64_t)>(Sdk::Spyder5, "SIM_SetCalibrationError")(5, 0);
    w.CalSelect()->setListIndex(0);
    EXPECT_EQ(w.messageText(), "The program cannot set the instrument calibration!\nThe instrument must be connected "
                               "in order to set calibration.\nError Code: 5\nError Origin: API");
    sim<void(int32_t, int64_t)>(Sdk::Spyder5, "SIM_SetCalibrationError")(5, 3);
    w.CalSelect()->setListIndex(0);
    EXPECT_NE(w.messageText().find("Error Origin: SYSTEM"), std::string::npos);
}

TEST_F(SpyderPanel, StoredMatricesOfNoRow) {
    // A Spyder5 number of no row selects nothing and applies nothing more.
    GV::PrefInstrument = "Spyder5";
    sim<void(uint32_t)>(Sdk::Spyder5, "SIM_SetAcceptedCalibrations")(0xFF);
    GV::PrefSpyder5_CalSource = 3;
    addSpyder(Sdk::Spyder5);
    top();
    clearLog(Sdk::Spyder5);
    InstrumentInfo& w = InstrumentInfo::instance();
    EXPECT_EQ(w.CalSelect()->ListIndex(), -1);
    EXPECT_EQ(count(Sdk::Spyder5, "UseCalibration"), 1) << "the connection's only";
    EXPECT_EQ(GV::PrefSpyder5_CalSource, 3);
    w.PushButton1_Action();

    // A SpyderX number of no matrix becomes "Any monitor" before it connects.
    GV::PrefInstrument = "SpyderX";
    GV::PrefSpyderX_CalSource = 9;
    addSpyder(Sdk::SpyderX);
    InstrumentInfo& x = InstrumentInfo::instance();
    EXPECT_EQ(GV::PrefSpyderX_CalSource, 0);
    EXPECT_EQ(row(x, 1), "CONNECTED");
    EXPECT_EQ(x.CalSelect()->Text(), "Any monitor");
    EXPECT_EQ(row(x, 4), "Measurement speed: Not adjustable");
    EXPECT_TRUE(fullWidth(x, 4) && x.MeasSpeedSelect()->isHidden());
    x.CalSelect()->setListIndex(3);
    EXPECT_EQ(GV::PrefSpyderX_CalSource, 3);
    EXPECT_EQ(sim<int32_t()>(Sdk::SpyderX, "SIM_LastCalibration")(), 3);
}

TEST_F(SpyderPanel, NotConnectedSpyderStillOffersItsChoices) {
    GV::PrefInstrument = "SpyderX";
    GV::InstrumentCalRequired = true;
    top();
    GV::InstrumentCalRequired = true;
    InstrumentInfo& w = InstrumentInfo::instance();
    EXPECT_EQ(row(w, 1), "NOT CONNECTED");
    EXPECT_EQ(w.rowColour(1), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(row(w, 6), "Hardware Version: N.A.");
    EXPECT_EQ(row(w, 8), "Serial Number: N.A.");
    EXPECT_EQ(w.CalSelect()->ListCount(), 4);
    EXPECT_NE(w.messageText().find("SpyderX"), std::string::npos) << w.messageText();
    EXPECT_TRUE(GV::InstrumentCalRequired);
}

}  // namespace
}  // namespace InstrumentDialogsTest
