// Every choice of "Instrument info" made while no device is open, for each
// instrument that offers it: the preference is stored, the library is not
// asked, and the message area says that the setting waits for the next
// connection.
#include <functional>

#include "instrument_dialogs_fixture.h"

namespace InstrumentDialogsTest {
namespace {

class ChoicesWithoutDevice : public InstrumentDialogTest {};

// Mended fault: the speed (FAST or SLOW) of the i1Display Pro and the
// Spyder5 emptied the message area, its "NOT connected" note too, and left
// it blank; a Spyder's calibration matrix was sent to the library, whose
// refusal asked for a connected instrument. Each now says the setting is
// stored, as the display type, calibration and adaptive choices do.
TEST_F(ChoicesWithoutDevice, EachChoiceIsStoredAndSaysSo) {
    const auto notConnected = [](const char* instrument) {
        return [instrument] { GV::PrefInstrument = instrument; };
    };
    // Connected when the window opens, gone before the choice.
    const auto i1d3Gone = [this] {
        GV::PrefInstrument = "i1Display Pro";
        std::filesystem::create_directories(dir.path() / "app" / "i1d3 Support Files");
        addI1d3(5);
    };
    const auto i1Pro3Gone = [] {
        GV::PrefInstrument = "i1Pro 3";
        sim<int32_t(const char*)>(Sdk::I1Pro3, "SIM_AddDevice")("i1Pro3(SA)");
        setOption(Sdk::I1Pro3, "MeasurementMode", "EmissionSpot");
        setOption(Sdk::I1Pro3, "AdaptiveMeasurement", "1");
    };
    const auto dropped = [] {
        GV::i1D3_Handle = GV::i1Pro3_Handle = 0;
        GV::InstrumentNameInternal.clear();
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        PopupMenu* (InstrumentInfo::*popup)() const;
        int row;
        std::function<bool()> stored;
        Sdk sdk;
        const char* call;  // the library call a connected device would get
    };
    const Case cases[] = {
        {"i1Display Pro, FAST", notConnected("i1Display Pro"), &InstrumentInfo::MeasSpeedSelect, 1,
         [] { return GV::PrefMeasurements == "SPEED"; }, Sdk::I1d3, "Set"},
        {"i1Display Pro, SLOW after FAST", [&] { notConnected("i1Display Pro")(); GV::PrefMeasurements = "SPEED"; },
         &InstrumentInfo::MeasSpeedSelect, 0, [] { return GV::PrefMeasurements == "PRECISION"; }, Sdk::I1d3, "Set"},
        {"i1Display Pro gone, FAST", i1d3Gone, &InstrumentInfo::MeasSpeedSelect, 1,
         [] { return GV::PrefMeasurements == "SPEED"; }, Sdk::I1d3, "Set"},
        {"i1Display Pro gone, display type", i1d3Gone, &InstrumentInfo::DisplayTypeSelect, 2,
         [] { return GV::Prefi1D3_DisplayType == "BURST"; }, Sdk::I1d3, "SetMeasurementMode"},
        {"i1Display Pro gone, calibration", i1d3Gone, &InstrumentInfo::CalSelect, 1,
         [] { return GV::Prefi1D3_CalSource == "Third (Internal)"; }, Sdk::I1d3, "SetCalibration"},
        {"Spyder5, FAST", notConnected("Spyder5"), &InstrumentInfo::MeasSpeedSelect, 1,
         [] { return GV::PrefMeasurements == "SPEED"; }, Sdk::Spyder5, "UseCalibration"},
        {"Spyder5, calibration", notConnected("Spyder5"), &InstrumentInfo::CalSelect, 2,
         [] { return GV::PrefSpyder5_CalSource == 6; }, Sdk::Spyder5, "UseCalibration"},
        {"Spyder5 gone, calibration", [this] { GV::PrefInstrument = "Spyder5"; addSpyder(Sdk::Spyder5); },
         &InstrumentInfo::CalSelect, 3, [] { return GV::PrefSpyder5_CalSource == 7; }, Sdk::Spyder5,
         "UseCalibration"},
        {"SpyderX, calibration", notConnected("SpyderX"), &InstrumentInfo::CalSelect, 3,
         [] { return GV::PrefSpyderX_CalSource == 3; }, Sdk::SpyderX, "UseCalibration"},
        {"i1Pro 3 gone, adaptive", i1Pro3Gone, &InstrumentInfo::MeasSpeedSelect, 0,
         [] { return GV::Prefi1Pro3_Adaptive == "YES"; }, Sdk::I1Pro3, "GetOption AdaptiveMeasurement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Sdk s : {Sdk::I1Pro, Sdk::I1Pro3, Sdk::I1d3, Sdk::Spyder5, Sdk::SpyderX}) sim<void()>(s, "SIM_Reset")();
        GV::PrefMeasurements = "PRECISION";
        c.setUp();
        InstrumentInfo& w = open();
        PopupMenu* popup = (w.*c.popup)();
        ASSERT_GT(popup->ListCount(), c.row);
        ASSERT_FALSE(popup->isHidden());
        if (std::string(c.what).find("gone") != std::string::npos) {
            ASSERT_EQ(row(w, 1), "CONNECTED");
            dropped();
        } else {
            ASSERT_EQ(row(w, 1), "NOT CONNECTED");
        }
        clearLog(c.sdk);
        const std::size_t boxes = messages.texts().size();
        popup->setListIndex(c.row);
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(w.messageText(), InstrumentInfo::kStoredOnly);
        EXPECT_EQ(messages.texts().size(), boxes) << messages.texts().back();
        EXPECT_EQ(count(c.sdk, c.call), 0) << "the library was asked";
        w.PushButton1_Action();
        AppTestSupport::processEvents();
    }
}

}  // namespace
}  // namespace InstrumentDialogsTest
