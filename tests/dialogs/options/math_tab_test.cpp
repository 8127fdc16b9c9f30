// The "Math" tab: opening shows the stored values without acting, each
// change stores its value and refreshes the tools it concerns, and the
// interpolation question with its texts, "Change" and "Revert".
#include "options_fixture.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

TEST_F(OptionsWindow, OpeningShowsTheStoredMathSettingsWithoutRefreshingAnyTool) {
    tool(ToolTable::RGB);
    tool(ToolTable::CRI, {.measListRows = 1, .samples = 1});
    GV::gammaMode = 0;
    GV::PrefRGBvsRGB_CAT = "";  // empty or unknown: CIECAT02, stored
    GV::PrefRGBvsRGB_clipXYZ = "";
    GV::RefSampleMode = 1;
    GV::Pref_Interpolation = 1;
    Options& o = open();
    EXPECT_TRUE(o.gammaOption->Value());
    EXPECT_TRUE(o.CAToptionButton[1]->Value());
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "CIECAT02");
    EXPECT_TRUE(o.clipZeroOption->Value());  // empty clip text: clipping on
    EXPECT_TRUE(o.DeltaE_refButton[1]->Value());
    EXPECT_TRUE(o.CIECAT02gamutButton[0]->Value());
    EXPECT_TRUE(o.InterpolationButton[1]->Value());
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "");
    EXPECT_TRUE(recorder.calls.empty()) << recorder.calls.front();
    EXPECT_TRUE(texts().empty());
}

TEST_F(OptionsWindow, GammaRefreshesAllToolsClipOnlyRgbAndTheSameAdaptationNone) {
    tool(ToolTable::RGB);
    tool(ToolTable::Graph);
    Options& o = open();
    o.gammaOption->click();
    EXPECT_EQ(GV::gammaMode, 0);
    EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)", "Graph.GRAPH_RECOMPcolor(0)"}));
    o.clipZeroOption->click();
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "0");
    EXPECT_EQ(takeCalls(), (Calls{"Window1.recalcLeft(0)", "Window1.recalcRight(0)"}));
    o.CAToptionButton[1]->setValue(false);
    o.CAToptionButton[1]->setValue(true);  // the stored one again
    EXPECT_TRUE(takeCalls().empty());
    o.CAToptionButton[0]->click();
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "Bradford");
    EXPECT_EQ(takeCalls().size(), 3u);
}

TEST_F(OptionsWindow, TheDifferenceReferenceRefreshesWhatEachModeShows) {
    struct Case {
        Integer guiMode, space1, space2;
        Calls rgb;
    };
    const Case cases[] = {
        {1, 0, 0, {}},
        {0, 0, 0, {"Window1.DeltaCalc(0)", "Window1.displayDelta(0)"}},
        {0, 2, 2, {"Window1.DeltaCalc(0)", "Window1.displayDelta(0)"}},
        {0, 1, 0, {"Window1.recalcLeft(0)"}},
        {0, 0, 1, {"Window1.recalcRight(0)"}},
        {0, 1, 1, {"Window1.recalcLeft(0)", "Window1.recalcRight(0)"}},
    };
    tool(ToolTable::MI);
    tool(ToolTable::RGB);  // in front
    Options& o = open();
    int member = 1;
    for (const Case& c : cases) {
        GV::GUImode = c.guiMode;
        GV::space1mode = c.space1;
        GV::space2mode = c.space2;
        o.DeltaE_refButton[member]->click();
        EXPECT_EQ(GV::RefSampleMode, member);
        Calls expected = c.rgb;
        for (const char* mi : {"MI.MI_CIIcompute(0)", "MI.MI_CIIcompute(1)", "MI.MI_deltaE(0)"}) expected.push_back(mi);
        EXPECT_EQ(takeCalls(), expected) << c.guiMode << c.space1 << c.space2;
        member = 1 - member;
    }
}

TEST_F(OptionsWindow, TheGamutProcessesTheCheckedCriRowOrRowZero) {
    ToolWindow* cri = tool(ToolTable::CRI, {.samples = 3, .checkedRow = 2});
    Options& o = open();
    o.CIECAT02gamutButton[1]->click();
    EXPECT_EQ(GV::PrefCRI_stdCAT02, 1);
    EXPECT_EQ(takeCalls(), (Calls{"CRI.input_PROCESS(2)", "CRI.displayUpdate(0)"}));
    recorder.facts[cri].checkedRow = -1;
    o.CIECAT02gamutButton[0]->click();
    EXPECT_EQ(takeCalls(), (Calls{"CRI.input_PROCESS(0)", "CRI.displayUpdate(0)"}));
    recorder.facts[cri].samples = 0;
    o.CIECAT02gamutButton[1]->click();
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(OptionsWindow, TheInterpolationQuestionNamesTheDataThatExist) {
    const std::string cri =
        "CRI tools: The interpolation setting will apply only to NEW measurements and NEW files with a 10 nm "
        "bandwidth!\nIf you wish to re-interpolate the current spectrums, you should export them in CGATS format "
        "with a 10 nm bandwith and reopen them with the new setting.\nImportant: This option does not affect files "
        "with 5 nm bandwidth spectrums!";
    const std::string iso = "ISO3664+ tools: The CRI and MI values of current measurements will be recomputed.";
    struct Case {
        bool criData, isoData;
        std::string text;  // empty: no question
    };
    const Case cases[] = {{false, false, ""}, {true, false, cri}, {false, true, iso}, {true, true, cri + "\n\n" + iso}};
    for (const Case& c : cases) {
        AppTestSupport::closeAllWindows();
        tool(ToolTable::CRI, {.samples = c.criData ? 1 : 0});
        tool(ToolTable::ISO3664, {.isoTest = 3, .isoStatus = c.isoData});
        GV::Pref_Interpolation = 0;
        const int before = AppTestSupport::beeps();
        const std::size_t asked = messages.requests().size();
        Options& o = open();
        o.InterpolationButton[1]->click();
        EXPECT_EQ(GV::Pref_Interpolation, 1);
        EXPECT_EQ(AppTestSupport::beeps() - before, c.text.empty() ? 0 : 1);
        if (c.text.empty()) {
            EXPECT_EQ(messages.requests().size(), asked);
        } else {
            ASSERT_EQ(messages.requests().size(), asked + 1);
            const Messages::Request& r = messages.requests().back();
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.title, "Spectral interpolation (Math tab)");
            EXPECT_EQ(r.detail, "Click on \"Revert\" to go back to the previous setting.");
            EXPECT_EQ(r.buttons, (std::vector<std::string>{"Change", "Revert"}));
        }
        EXPECT_TRUE(takeCalls().empty());  // the monitor test shown: its pop-up is not touched
        o.close();
        AppTestSupport::processEvents();
    }
}

TEST_F(OptionsWindow, ChangeReEvaluatesTheIsoTestAndRevertRestoresWithoutASecondQuestion) {
    tool(ToolTable::ISO3664, {.isoTest = 1, .isoStatus = true});
    Options& o = open();
    messages.queue(Messages::Answer(0));  // "Change"
    o.InterpolationButton[1]->click();
    EXPECT_EQ(takeCalls(), (Calls{"ISO3664.ISO_testSel(3)", "ISO3664.ISO_testSel(1)"}));
    EXPECT_EQ(GV::Pref_Interpolation, 1);
    messages.queue(Messages::Answer(1));  // "Revert"
    const std::size_t asked = messages.requests().size();
    o.InterpolationButton[0]->click();
    EXPECT_EQ(GV::Pref_Interpolation, 1);
    EXPECT_TRUE(o.InterpolationButton[1]->Value());
    EXPECT_EQ(messages.requests().size(), asked + 1);
    EXPECT_TRUE(takeCalls().empty());
}
