// The instrument status panel: light, mode indicators and the poll timer.
#include "fake_launcher.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Instruments::kIndicatorOff;
using Instruments::kIndicatorOn;

class PanelStatus : public InstrumentTest {
protected:
    FakeView view;
    Instruments::InstrumentPanel panel{view};
};

TEST_F(PanelStatus, IndicatorsFollowTheInstrumentAndItsFilter) {
    struct Case {
        const char* name;
        const char* uv;
        const char* lit;  // indicators 0-8: '1' lit
        bool poll;
    };
    const Case cases[] = {
        {"i1Display Pro", "", "110000000", false}, {"Spyder5", "", "100000000", false},
        {"SpyderX", "", "100000000", false},       {"i1Pro", "1", "111100110", true},
        {"i1Pro", "0", "111110010", true},         {"i1ProNoAmb", "0", "101010010", true},
        {"i1Pro2", "1", "111100110", true},        {"i1Pro2", "0", "111111110", true},
        {"i1Pro2NoAmb", "0", "101011110", true},   {"i1Pro3(SA)", "", "111011110", true},
        {"i1Pro3(LA)", "", "111011111", true},     {"i1Pro3(SA)NoAmb", "", "101011110", true},
        {"i1Pro3(LA)NoAmb", "", "101011111", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " uv " + c.uv);
        GV::InstrumentNameInternal = c.name;
        GV::Instrument_UVfilter = c.uv;
        view.timerMode = 0;
        panel.updatePeripheralGUI();
        EXPECT_EQ(view.light, Instruments::kLightConnected);
        for (int i = 0; i < 9; ++i) {
            const bool lit = c.lit[i] == '1';
            EXPECT_EQ(view.fills[i], lit ? kIndicatorOn : kIndicatorOff) << i;
            EXPECT_EQ(view.borders[i], lit ? Instruments::kIndicatorBorderOn : Instruments::kIndicatorBorderOff) << i;
            EXPECT_EQ(panel.indicatorFill(i), view.fills[i]);
        }
        EXPECT_EQ(view.timerMode, c.poll ? 2 : 0);  // colorimeters leave the timer as it was
    }
}

TEST_F(PanelStatus, NoInstrumentTurnsRedAndReleasesAnOpenI1Pro) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    std::string msg;
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    panel.updatePeripheralGUI();
    GV::InstrumentNameInternal.clear();
    view.timerMode = 2;
    panel.updatePeripheralGUI();
    EXPECT_EQ(view.light, Instruments::kLightNone);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(view.fills[i], kIndicatorOff);
        EXPECT_EQ(view.borders[i], Instruments::kIndicatorBorderOff);
    }
    EXPECT_EQ(GV::i1Pro2_Handle, 0);
    EXPECT_FALSE(sim::isOpen(Sdk::I1Pro, 0));
    EXPECT_EQ(view.timerMode, 2);  // unchanged

    // Nothing open: no release.
    sim::clearLog(Sdk::I1Pro);
    panel.updatePeripheralGUI();
    EXPECT_EQ(sim::log(Sdk::I1Pro), "");
}

TEST_F(PanelStatus, AnUnknownNameKeepsThePictureAndTheToolsAreAlwaysUpdated) {
    GV::InstrumentNameInternal = "i1Pro3(LA)";
    panel.updatePeripheralGUI();
    FakeTool* hidden = view.addTool("Munsell", false);
    GV::InstrumentNameInternal = "ColorMunki";
    const int repaints = view.repaints;
    panel.updatePeripheralGUI();
    EXPECT_EQ(view.light, Instruments::kLightConnected);
    EXPECT_EQ(view.fills[8], kIndicatorOn);
    EXPECT_EQ(view.fills[3], kIndicatorOff);
    EXPECT_EQ(view.repaints, repaints + 1);
    EXPECT_EQ(hidden->calls, std::vector<std::string>{"updateFlags"});
    GV::InstrumentNameInternal.clear();
    panel.updatePeripheralGUI();
    EXPECT_EQ(hidden->calls.size(), 2u);
}

}  // namespace
