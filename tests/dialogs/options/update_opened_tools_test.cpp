// The re-run of the open tools after a preference change: which windows a
// tool name selects, in which order, the steps each tool runs from what it
// holds, and a failing tool that does not stop the others.
#include "options_fixture.h"

#include "dialogs/options/tool_refresh.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

TEST_F(OptionsWindow, AllWithNoToolWindowRunsNothingAndCreatesNone) {
    OptionsLinks::UpdateOpenedTools("All");
    EXPECT_TRUE(recorder.calls.empty());
    for (int row = 0; row < ToolTable::kTools; ++row) EXPECT_EQ(ToolTable::existing(row), nullptr) << row;
}

TEST_F(OptionsWindow, EachToolIsSelectedByItsClassNameOrAllBackmostFirst) {
    // Created in this order, so the RAL window is in front and the RGB vs RGB window at the back.
    tool(ToolTable::RGB);
    tool(ToolTable::Munsell);
    tool(ToolTable::CRI, {.measListRows = 2});
    tool(ToolTable::Density);
    tool(ToolTable::FC, {.fcEmpty = {false, false}});
    tool(ToolTable::Graph);
    tool(ToolTable::ISO3664);
    tool(ToolTable::Whiteness);
    tool(ToolTable::MI);
    tool(ToolTable::RAL, {.ralCond = "M0M1M2M3"});
    OptionsLinks::UpdateOpenedTools("All");
    EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)", "Munsell.Munsell_HVC2Lab(0)",
                                  "Munsell.RGBprime2HVC(0)", "Munsell.Delta_Munsell(0)", "CRI.displayUpdate(0)",
                                  "Density.D_RECOMP(0)", "FC.FC_input(0)", "FC.FC_input(1)",
                                  "Graph.GRAPH_RECOMPcolor(0)", "MI.MI_CIIcompute(0)", "MI.MI_CIIcompute(1)",
                                  "RAL.RAL_COMPcolor(0)", "RAL.RAL_COMPcolor(1)", "RAL.RAL_COMPcolor(2)"}));
    OptionsLinks::UpdateOpenedTools("Window1");
    EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)"}));
    OptionsLinks::UpdateOpenedTools("Graph");
    EXPECT_EQ(takeCalls(), Calls{"Graph.GRAPH_RECOMPcolor(0)"});
    for (const char* never : {"ISO3664", "Whiteness", "Options", "RGB vs RGB", ""}) {
        OptionsLinks::UpdateOpenedTools(never);
        EXPECT_TRUE(takeCalls().empty()) << never;
    }
}

TEST_F(OptionsWindow, EachToolRunsTheStepsThatItsDataCallFor) {
    struct Case {
        int row;
        Facts facts;
        Integer guiMode;
        Calls expected;
    };
    const Case cases[] = {
        {ToolTable::RGB, {}, 1, {"Window1.recalcLeft(0)"}},
        {ToolTable::RGB, {}, 2, {"Window1.recalcRight(0)"}},
        {ToolTable::CRI, {.measListRows = 0}, 0, {}},
        {ToolTable::Density, {.dm3 = true}, 0, {"Density.DM3_RECOMP(0)"}},
        {ToolTable::FC, {.fcEmpty = {true, false}}, 0, {"FC.FC_input(1)"}},
        {ToolTable::FC, {.fcEmpty = {true, true}}, 0, {}},
        {ToolTable::RAL, {.ralCond = "M2"}, 0, {"RAL.RAL_COMPcolor(2)"}},
        {ToolTable::RAL, {.ralCond = ""}, 0, {}},
    };
    for (const Case& c : cases) {
        GV::GUImode = c.guiMode;
        ToolWindow* w = tool(c.row, c.facts);
        w->hide();  // a closed tool window is only hidden and is re-run all the same
        OptionsLinks::UpdateOpenedTools("All");
        EXPECT_EQ(takeCalls(), c.expected) << c.row << " " << c.guiMode;
        WindowRegistry::instance().remove(w);
        delete w;
    }
}

TEST_F(OptionsWindow, AFailingToolIsToldOnceAndTheOthersStillRun) {
    tool(ToolTable::MI, {.throws = true});
    tool(ToolTable::Munsell, {.throws = true});
    tool(ToolTable::Graph);
    OptionsLinks::UpdateOpenedTools("All");
    // Graph, in front, runs after both failures behind it.
    EXPECT_EQ(takeCalls(), (Calls{"MI.MI_CIIcompute(0)", "Munsell.Munsell_HVC2Lab(0)", "Graph.GRAPH_RECOMPcolor(0)"}));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NE(texts()[0].find("MI: broken MI"), std::string::npos) << texts()[0];
    EXPECT_NE(texts()[0].find("Munsell: broken Munsell"), std::string::npos) << texts()[0];
}
