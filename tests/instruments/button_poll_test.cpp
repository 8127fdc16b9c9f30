// The 300 ms poll of the instrument's button and the fan-out of instrument
// news to the tool windows.
#include "fake_launcher.h"
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

class ButtonPoll : public InstrumentTest {
protected:
    // Connects an i1Pro 2 through the list, as the launcher does.
    void connectI1Pro2() {
        sim::addDevice(Sdk::I1Pro, "i1Pro");
        panel.InstrumentList_Open();
        ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
        ASSERT_EQ(view.timerMode, 2);
    }
    void press() { sim::pressButton(Sdk::I1Pro, 0); }
    FakeView view;
    Instruments::InstrumentPanel panel{view};
};

TEST_F(ButtonPoll, InstrumentsWithoutAButtonStopThePoll) {
    FakeTool* cri = view.addTool("CRI");
    for (const char* name : {"i1Display Pro", "Spyder5", "SpyderX", ""}) {
        SCOPED_TRACE(name);
        GV::InstrumentNameInternal = name;
        view.timerMode = 2;
        panel.lastFrontTool = "CRI";
        cri->calls.clear();
        panel.TimerTools_Action();
        EXPECT_EQ(view.timerMode, 0);
        EXPECT_EQ(panel.lastFrontTool, "");
        EXPECT_EQ(cri->calls, Strings{"manageNextFlags Off"});  // markers hidden once
        panel.TimerTools_Action();
        EXPECT_EQ(cri->calls.size(), 1u);
    }
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetButtonStatusD"), 0);
}

TEST_F(ButtonPoll, TheFrontToolShowsItsMarkerOnlyWhenItChanges) {
    connectI1Pro2();
    FakeTool* graph = view.addTool("Graph");
    FakeTool* mi = view.addTool("Metamerism Index");
    view.addLauncher();
    panel.TimerTools_Action();
    EXPECT_EQ(panel.lastFrontTool, "Graph");
    EXPECT_EQ(graph->calls.back(), "manageNextFlags On");
    EXPECT_EQ(mi->calls.back(), "manageNextFlags Off");
    const auto before = graph->calls.size();
    panel.TimerTools_Action();
    EXPECT_EQ(graph->calls.size(), before);  // same front tool: no call
    std::swap(view.windowList[0], view.windowList[1]);
    panel.TimerTools_Action();
    EXPECT_EQ(mi->calls.back(), "manageNextFlags On");
    EXPECT_EQ(graph->calls.back(), "manageNextFlags Off");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetButtonStatusD"), 3);
}

TEST_F(ButtonPoll, APressWithNoToolOpenIsExplained) {
    connectI1Pro2();
    view.addLauncher();
    view.addTool("Graph", false);
    press();
    view.timerHistory.clear();
    panel.TimerTools_Action();
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& dialog = messages.requests()[0];
    EXPECT_EQ(dialog.title, "Velquor");
    EXPECT_EQ(dialog.text, "The i1 measurement cannot be completed because no tool window is opened!");
    EXPECT_EQ(dialog.detail, "First open and select a tool window before making a measurement.");
    EXPECT_EQ(dialog.buttons, Strings{"OK"});
    EXPECT_EQ(beeps, std::vector<std::size_t>{0});
    EXPECT_EQ(view.timerHistory, std::vector<int>{2});
}

TEST_F(ButtonPoll, APressPushesTheMeasureButtonOfTheFrontTool) {
    connectI1Pro2();
    struct Case {
        const char* title;
        GV::Integer property;
        const char* pushed;  // nullptr: nothing
    };
    const Case cases[] = {
        {"Munsell", 0, "push 0"},
        {"CRI", 0, "push 0"},
        {"ISO 3664+", 0, "push 0"},
        {"RAL Design", 0, "push 0"},
        {"Density", 2, "push 2"},
        {"Density", 3, nullptr},
        {"RereRadod", 1, "push 0"},
        {"RereRadod", 0, "push 1"},
        {"Graph", 1, "push 0"},
        {"Graph", 0, "push 1"},
        {"Metamerism Index", 1, "push 0"},
        {"Metamerism Index", 0, "push 1"},
        {"Whiteness", 0, "push 1"},
        {"Whiteness (M0/Ill-A)", 1, "push 2"},
        {"Whiteness (M2/UV-cut)", 2, "push 0"},
        {"Whiteness (M0/Ill-A, M2/UV-cut)", 7, nullptr},
        {"Preferences", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.property));
        view.windowList.clear();
        FakeTool* tool = view.addTool(c.title);
        view.addLauncher();
        tool->nextD = tool->lastFC = tool->lastGraph = tool->lastMI = tool->lastWh = c.property;
        press();
        panel.TimerTools_Action();
        Strings pushes;
        for (const auto& call : tool->calls)
            if (call.rfind("push", 0) == 0) pushes.push_back(call);
        EXPECT_EQ(pushes, c.pushed ? Strings{c.pushed} : Strings{});
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ButtonPoll, ToolsThatCannotTakeTheReadingSaySo) {
    connectI1Pro2();
    const std::pair<const char*, std::string> cases[] = {
        {"CRI (Instrument with NO ambient adapter!)",
         "'CRI' input requires an instrument which can be fitted with an ambient adapter."},
        {"RereRadod (N.A., i1Pro 2 M2/UV-cut only!)",
         "'RereRadod' input requires an i1Pro 2 which supports the M0/M1/M2 Measurement Conditions."},
    };
    for (const auto& [title, text] : cases) {
        view.windowList.clear();
        FakeTool* tool = view.addTool(title);
        press();
        panel.TimerTools_Action();
        EXPECT_EQ(messages.texts().back(), text);
        EXPECT_EQ(tool->calls.back(), "manageNextFlags " + std::string(title[0] == 'C' ? "Off" : "On"));
    }
    EXPECT_TRUE(beeps.empty());

    // The other wording for the i1Pro 3 list row.
    sim::reset(Sdk::I1Pro);
    sim::addDevice(Sdk::I1Pro3, "i1Pro3(SA)");
    panel.selectRow(2);
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro3(SA)");
    view.windowList.clear();
    view.addTool("RereRadod (N.A., i1Pro 2 or 3 not detected!)");
    sim::pressButton(Sdk::I1Pro3, 0);
    panel.TimerTools_Action();
    EXPECT_EQ(messages.texts().back(),
              "'RereRadod' input requires an i1Pro 2 which supports the M0/M1/M2 Measurement Conditions, or an i1Pro "
              "3.\nYou also need to select 'i1Pro / i1Pro 2 (XRGA)' or 'i1Pro 3' in the launcher's instrument list.");
    EXPECT_EQ(sim::count(Sdk::I1Pro3, "GetButtonStatusD"), 1);
}

TEST_F(ButtonPoll, RgbVsRgbTakesTheSideThatIsSetForInput) {
    connectI1Pro2();
    FakeTool* rgb = view.addTool("RGB vs RGB");

    // Neither side: the dialog, with the poll off while it is open.
    int timerDuringDialog = -1;
    Messages::setHandler([&](const Messages::Request&) {
        timerDuringDialog = view.timerMode;
        return Messages::Answer{};
    });
    press();
    panel.TimerTools_Action();
    EXPECT_EQ(timerDuringDialog, 0);
    EXPECT_EQ(view.timerMode, 2);
    EXPECT_EQ(beeps.size(), 1u);
    Messages::setHandler({});

    // Only side 2 (side 1 shows a deck).
    Messages::Recorder rec;
    rgb->groups[0] = rgb->groups[1] = true;
    GV::space1mode = 1;
    rgb->inputSideNext = 0;
    press();
    panel.TimerTools_Action();
    EXPECT_EQ(rgb->inputSideNext, 1);
    EXPECT_EQ(rgb->calls.back(), "push 3");

    // Both sides: the tool's own choice.
    GV::space1mode = 0;
    rgb->inputSideNext = 1;
    press();
    panel.TimerTools_Action();
    EXPECT_EQ(rgb->calls.back(), "push 3");
    rgb->inputSideNext = 0;
    press();
    panel.TimerTools_Action();
    EXPECT_EQ(rgb->calls.back(), "push 2");
    EXPECT_TRUE(rec.requests().empty());
}

TEST_F(ButtonPoll, AButtonErrorDropsTheInstrument) {
    connectI1Pro2();
    FakeTool* graph = view.addTool("Graph");
    sim::fault(Sdk::I1Pro, "GetButtonStatusD", "", 1002, 1);
    panel.TimerTools_Action();
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(view.light, Instruments::kLightNone);
    EXPECT_EQ(messages.texts().back(),
              "ERROR: A key-press on the instrument could not be processed (Error code: 1002).\n"
              "You should try to reconnect the instrument by selecting 'Try to connect again...' in the launcher's "
              "instrument list.");
    EXPECT_EQ(view.timerMode, 2);
    EXPECT_EQ(graph->calls.back(), "updateFlags 0 0");  // the tools adjust
    panel.TimerTools_Action();
    EXPECT_EQ(view.timerMode, 0);

    // The library gone at a tick: the same road.
    panel.selectRow(1);
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    Vendor::setFolder(temp_ / "none");
    panel.TimerTools_Action();
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(messages.texts().back(),
              "ERROR: A key-press on the instrument could not be processed (The vendor library 'i1Pro' cannot be "
              "loaded.)\nYou should try to reconnect the instrument by "
              "selecting 'Try to connect again...' in the launcher's instrument list.");
}

class FanOut : public InstrumentTest {
protected:
    FakeView view;
    Instruments::InstrumentPanel panel{view};
};

TEST_F(FanOut, MarkersGoToTheNamedToolAndOffForTheOtherVisibleOnes) {
    FakeTool* cri = view.addTool("CRI (Instrument with NO ambient adapter!)");
    FakeTool* fc = view.addTool("RereRadod (N.A., i1Pro 2 or 3 not detected!)");
    FakeTool* hidden = view.addTool("Graph", false);
    view.addLauncher();
    panel.manageNextFlagsMaster("CRI (Instrument with NO ambient adapter!)");
    EXPECT_EQ(cri->calls, Strings{"manageNextFlags Off"});
    EXPECT_EQ(fc->calls, Strings{"manageNextFlags Off"});
    EXPECT_TRUE(hidden->calls.empty());
    panel.manageNextFlagsMaster("RereRadod (N.A., i1Pro 2 or 3 not detected!)");
    EXPECT_EQ(fc->calls.back(), "manageNextFlags On");
    panel.manageNextFlagsMaster("");
    EXPECT_EQ(cri->calls.size(), 3u);
    EXPECT_EQ(fc->calls.back(), "manageNextFlags Off");
    EXPECT_TRUE(hidden->calls.empty());
}

TEST_F(FanOut, EveryToolAppliesTheInstrumentWithoutMovingItsNextInput) {
    FakeTool* rgb = view.addTool("RGB vs RGB", false);
    rgb->inputSideNext = 1;
    FakeTool* munsell = view.addTool("Munsell");
    FakeTool* iso = view.addTool("ISO 3664+");
    FakeTool* graph = view.addTool("Graph");
    graph->lastGraph = 1;
    FakeTool* mi = view.addTool("Metamerism Index");
    FakeTool* fc = view.addTool("RereRadod (N.A., i1Pro 2 M2/UV-cut only!)");
    fc->lastFC = 1;
    FakeTool* wh = view.addTool("Whiteness (M2/UV-cut)");
    wh->lastWh = 2;
    FakeTool* whOut = view.addTool("Whiteness", false);
    whOut->lastWh = 3;
    view.addLauncher();
    panel.updateFlagsMaster();
    EXPECT_EQ(rgb->calls, (Strings{"BuildModeSelMenu 0", "BuildModeSelMenu 1", "updateFlags 0 0"}));
    EXPECT_EQ(munsell->calls, Strings{"updateFlags"});
    EXPECT_EQ(iso->calls, (Strings{"BuildModeSelMenu", "updateFlags"}));
    EXPECT_EQ(graph->calls, (Strings{"BuildModeSelMenu", "updateFlags 1 0"}));
    EXPECT_EQ(mi->calls, Strings{"updateFlags 0 0"});
    EXPECT_EQ(fc->calls, Strings{"updateFlags 1 0"});
    EXPECT_EQ(wh->calls, Strings{"updateFlags 2 0"});
    EXPECT_TRUE(whOut->calls.empty());

    // Density: the patch before the next one, for the combinations that exist.
    const std::tuple<int, int, const char*> density[] = {
        {0, 0, "updateFlags 0 0"}, {0, 4, "updateFlags 0 0"}, {0, 1, "updateFlags 1 0"}, {0, 3, "updateFlags 1 0"},
        {0, 2, "updateFlags 2 0"}, {1, 2, "updateFlags 0 0"}, {2, 2, "updateFlags 1 0"}, {1, 0, nullptr},
        {2, 1, nullptr},
    };
    for (const auto& [next, test, call] : density) {
        view.windowList.clear();
        FakeTool* d = view.addTool("Density");
        d->nextD = next;
        d->dTest = test;
        panel.updateFlagsMaster();
        EXPECT_EQ(d->calls, call ? Strings{call} : Strings{}) << next << " " << test;
    }

    view.windowList.clear();
    panel.updateFlagsMaster();  // no tool: nothing to do
    panel.manageNextFlagsMaster("Graph");
}

}  // namespace
