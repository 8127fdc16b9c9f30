// The instrument-not-connected dialog.
#include "fake_launcher.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;

class NotConnected : public InstrumentTest {};

TEST_F(NotConnected, MarksTheInstrumentGoneReleasesAnOpenI1ProAndAsks) {
    FakeView view;
    Instruments::InstrumentPanel panel(view);
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    std::string msg;
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    GV::InstrumentCalRequired = false;
    bool closedBeforeTheDialog = false;
    Messages::Recorder rec;
    Messages::setHandler([&](const Messages::Request&) {
        closedBeforeTheDialog = GV::i1Pro2_Handle == 0 && !sim::isOpen(Sdk::I1Pro, 0);
        return Messages::Answer{0, {}};
    });
    beeps.clear();
    GV::InstrumentNotConnected();
    EXPECT_TRUE(closedBeforeTheDialog);
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(view.light, Instruments::kLightNone);
    EXPECT_EQ(beeps.size(), 1u);
    EXPECT_FALSE(GV::InstrumentCalRequired);  // untouched by "OK"
    EXPECT_EQ(view.shownRow, -1);             // no reconnection
}

TEST_F(NotConnected, TheDialogAndItsReconnection) {
    FakeView view;
    Instruments::InstrumentPanel panel(view);
    GV::PrefInstrument = "i1Pro 3";
    panel.InstrumentList_Open();  // nothing connected yet
    ASSERT_EQ(GV::InstrumentNameInternal, "");
    sim::addDevice(Sdk::I1Pro3, "i1Pro3(SA)");

    messages.queue({1, {}});  // "Try to connect"
    const auto before = messages.requests().size();
    beeps.clear();
    GV::InstrumentNotConnected();
    const auto& dialog = messages.requests().at(before);
    EXPECT_EQ(dialog.title, "Velquor");
    EXPECT_EQ(dialog.text, "The instrument is probably not connected! Please check.");
    EXPECT_EQ(dialog.detail,
              "If the instrument is connected, disconnect and reconnect the instrument, then click on the 'Try to "
              "connect' button.");
    EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"OK", "Try to connect"}));
    EXPECT_EQ(beeps, std::vector<std::size_t>{before});
    // The last row asked for the saved instrument again, which is now there.
    EXPECT_EQ(panel.selectedText(), "i1Pro 3");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro3(SA)");
    EXPECT_EQ(view.light, Instruments::kLightConnected);
}

}  // namespace
