// The Graph window as it opens, its selectors and the saved state: the
// controls after construction, the mode menu per instrument, the condition
// buttons, the restored and written packed state, the name clean-up in the
// field, the flags, and the pointer readout over the plot.
#include <QTest>

#include "graph_fixture.h"
#include "support/desktop_keys.h"

namespace {

namespace GV = GlobalVariables;
using GraphTest::Fixture;

using GraphWindow = Fixture;

TEST_F(GraphWindow, OpensWithItsControlsAtTheirPlaces) {
    Graph& w = window();
    EXPECT_EQ(w.windowTitle(), "Graph");
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 540));
    EXPECT_EQ(w.spCan->geometry(), QRect(62, 81, 448, 120));
    EXPECT_EQ(w.mathCan->geometry(), QRect(62, 259, 448, 120));
    EXPECT_EQ(w.PatchCanvas->geometry(), QRect(253, 391, 79, 79));
    EXPECT_EQ(w.GraphText[0]->text(), "Sample #1 (S1)");
    EXPECT_EQ(w.GraphText[1]->text(), "Sample #2 (S2)");
    for (int i : {4, 5, 6, 7, 9, 10}) EXPECT_TRUE(w.GraphText[i]->text().isEmpty()) << i;
    for (int i : {2, 3, 8}) EXPECT_FALSE(w.GraphText.has(i));
    EXPECT_FALSE(w.GraphPatch.has(0));
    for (const auto& [i, t] : w.GraphData) {
        EXPECT_TRUE(t->Text().isEmpty());
        EXPECT_EQ(t->BackgroundColor().rgb() & 0xFFFFFF, 0xDADADAu);
    }
    EXPECT_TRUE(w.GraphData[5]->isHidden());
    EXPECT_TRUE(w.graphMath[0]->Value());
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(w.graphMath[i]->isEnabled());
    // Reflectance without an instrument: the conditions shown, none chosen, none to choose.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.MeasCondButton[i]->Value());
        EXPECT_FALSE(w.MeasCondButton[i]->isEnabled());
    }
    EXPECT_EQ(fillOf(w.GraphStatus[0]), 0xFF0000u);
    EXPECT_EQ(fillOf(w.GraphStatus[1]), 0xFF0000u);
    EXPECT_TRUE(w.GraphMathAdapt->isHidden());
    EXPECT_EQ(w.Graph_vsSel->Text(), "Auto");
    EXPECT_EQ(w.GraphSampleName[0]->Text(), "sample1");
    EXPECT_EQ(w.data.S_Ymag[0], 1);
    // Both plots are drawn at the first show, whatever the content's layout then.
    EXPECT_EQ(w.spectrumPict.size(), QSize(580, 540));
    EXPECT_EQ(w.spectrumPict.pixel(62 + 38, 81 + 30) & 0xFFFFFF, 0x000000u);  // the axis corner
    // No instrument: nothing to measure with.
    EXPECT_FALSE(w.GraphGetData[0]->isEnabled());
    EXPECT_FALSE(w.Calibrate->isEnabled());
}

TEST_F(GraphWindow, FirstRunWithAnI1Pro2) {
    setInstrument("i1Pro2");
    Graph& w = window();
    EXPECT_EQ(modeRows(), QStringList({"Emission", "Ambient", "Reflectance", "Flash"}));
    EXPECT_EQ(w.Graph_modeSel->Text(), "Reflectance");
    EXPECT_EQ(GV::PrefMeasModeGraph, "Reflectance");
    EXPECT_TRUE(w.MeasCondButton[0]->Value());
    EXPECT_FALSE(w.MeasCondButton[3]->isEnabled());
    EXPECT_EQ(GV::PrefMeasCondGraph, "M0");
    EXPECT_EQ(w.Graph_illSel->Text(), "D50");
    EXPECT_TRUE(w.GraphObserver[0]->Value());
    EXPECT_EQ(w.GraphSampleGroup->width(), 368);
}

TEST_F(GraphWindow, ModeMenuPerInstrument) {
    const std::pair<const char*, QStringList> cases[] = {
        {"i1Pro2NoAmb", {"Emission", "Reflectance"}},
        {"i1Pro3(SA)NoAmb", {"Emission", "Reflectance"}},
        {"i1Pro3(SA)", {"Emission", "Ambient", "Reflectance"}},
        {"i1Pro3(LA)", {"Emission", "Ambient", "Reflectance"}},
        {"i1Pro", {"Emission", "Ambient", "Reflectance", "Flash"}},
        {"", {"Emission", "Ambient", "Reflectance", "Flash"}},
    };
    for (const auto& [name, rows] : cases) {
        GV::PrefMeasModeGraph = "Ambient";
        setInstrument(name);
        EXPECT_EQ(modeRows(), rows) << name;
        const QString expected = rows.contains("Ambient") ? "Ambient" : "Reflectance";
        EXPECT_EQ(window().Graph_modeSel->Text(), expected) << name;
        EXPECT_EQ(QString::fromStdString(GV::PrefMeasModeGraph), expected) << name;
    }
}

TEST_F(GraphWindow, ConditionButtonsFollowTheInstrument) {
    Graph& w = window();
    struct Case {
        const char* name;
        const char* uv;
        const char* saved;
        int selected;              // -1 none
        std::array<bool, 4> enabled;
        const char* stored;
    };
    const Case cases[] = {
        {"", "0", "M1", -1, {false, false, false, false}, "M1"},
        {"i1Pro", "0", "M1", 0, {false, false, false, false}, "M1"},
        {"i1Pro", "1", "M1", 2, {false, false, false, false}, "M1"},
        {"i1Pro2", "1", "M1", 2, {false, false, false, false}, "M1"},
        {"i1Pro2", "0", "M1", 1, {true, true, true, false}, "M1"},
        {"i1Pro2", "0", "M3", 0, {true, true, true, false}, "M0"},
        {"i1Pro3(SA)", "", "M2", 2, {true, true, true, false}, "M2"},
        {"i1Pro3(LA)", "", "M3", 3, {true, true, true, true}, "M3"},
    };
    for (const Case& c : cases) {
        GV::PrefMeasCondGraph = c.saved;
        for (int i = 0; i < 4; ++i) w.MeasCondButton[i]->setValue(false);
        setInstrument(c.name, c.uv);
        chooseMode("Reflectance");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.MeasCondButton[i]->Value(), i == c.selected) << c.name << " " << c.saved << " M" << i;
            EXPECT_EQ(w.MeasCondButton[i]->isEnabled(), c.enabled[i]) << c.name << " M" << i;
        }
        EXPECT_EQ(GV::PrefMeasCondGraph, c.stored) << c.name;
    }
    // Another mode hides the buttons and narrows the group.
    chooseMode("Emission");
    EXPECT_TRUE(w.MeasCondButton[0]->isHidden());
    EXPECT_EQ(w.GraphSampleGroup->width(), 150);
}

TEST_F(GraphWindow, PressingAConditionStoresItOnlyWhereTheInstrumentHasIt) {
    Graph& w = window();
    setInstrument("i1Pro3(LA)");
    chooseMode("Reflectance");
    w.MeasCondButton[3]->click();
    EXPECT_EQ(GV::PrefMeasCondGraph, "M3");
    setInstrument("i1Pro3(SA)");
    EXPECT_FALSE(w.MeasCondButton[3]->isEnabled());
    EXPECT_TRUE(w.MeasCondButton[0]->Value());
    EXPECT_EQ(GV::PrefMeasCondGraph, "M0");
}

TEST_F(GraphWindow, FlashShowsTheKeyLabelAtTheFlaggedSide) {
    setInstrument("i1Pro2");
    Graph& w = window();
    w.updateFlags(0, true);  // the next key reading fills S2
    chooseMode("Flash");
    EXPECT_TRUE(w.GraphGetData[0]->isHidden());
    EXPECT_TRUE(w.GraphGetData[1]->isHidden());
    EXPECT_TRUE(w.GraphInputText[0]->isHidden());
    EXPECT_FALSE(w.GraphInputText[1]->isHidden());
    // The flag moves and the label with it.
    w.nextGraph_flag_Click(1);
    EXPECT_FALSE(w.GraphInputText[0]->isHidden());
    EXPECT_TRUE(w.GraphInputText[1]->isHidden());
    chooseMode("Emission");
    EXPECT_TRUE(w.GraphInputText[0]->isHidden());
    EXPECT_TRUE(w.GraphInputText[1]->isHidden());
    EXPECT_FALSE(w.GraphGetData[0]->isHidden());
    EXPECT_TRUE(w.MeasCondButton[0]->isHidden());
}

TEST_F(GraphWindow, FlagsLockAndSwitch) {
    setInstrument("i1Pro2");
    Graph& w = window();
    EXPECT_EQ(w.lastGraph_side(), 1);  // the first key reading fills S1
    EXPECT_FALSE(w.nextGraph_flag[0]->isHidden());
    EXPECT_TRUE(w.nextGraph_flag[1]->isHidden());
    w.nextGraph_flag_Lock();
    EXPECT_TRUE(w.nextGraph_flag[0]->showsLock());
    w.updateFlags(0, false);  // a reading while locked keeps the side
    EXPECT_EQ(w.lastGraph_side(), 1);
    w.nextGraph_flag_Click(0);  // a click works while locked
    EXPECT_EQ(w.lastGraph_side(), 0);
    EXPECT_TRUE(w.nextGraph_flag[0]->isHidden());
    w.manageNextFlags("Off");
    EXPECT_TRUE(w.nextGraph_flag[1]->isHidden());
    w.manageNextFlags("On");
    EXPECT_FALSE(w.nextGraph_flag[1]->isHidden());
}

TEST_F(GraphWindow, RestoresAndWritesThePackedState) {
    struct Case {
        const char* saved;
        const char* illuminant;
        int observer;
        const char* space;
        const char* formula;
        const char* written;
    };
    const Case cases[] = {
        {"111145", "F7", 1, "xyY", "CIEDE2000", "211145"},
        {"000000", "A", 0, "L*C*h (ab)", "CIELAB", "200000"},
        {"203042", "D50", 0, "xyY", "CIE94 tex.", "203042"},
        {"", "A", 0, "L*C*h (ab)", "CIELAB", "200000"},
        {"2990x9", "D50", 0, "L*C*h (ab)", "CIE94", "203001"},
        {"21021", "F2", 0, "L*u*v*", "CIELAB", "210010"},
    };
    for (const Case& c : cases) {
        GV::ST_GUI_Graph = c.saved;
        GV::PrefMeasModeGraph.clear();
        Graph& w = window();
        EXPECT_EQ(w.Graph_illSel->Text(), c.illuminant) << c.saved;
        EXPECT_TRUE(w.GraphObserver[c.observer]->Value()) << c.saved;
        EXPECT_EQ(w.GraphList->Text(), c.space) << c.saved;
        EXPECT_EQ(w.GraphDeltaSel->Text(), c.formula) << c.saved;
        // Hiding writes nothing; the quit road writes the controls as they stand.
        w.close();
        EXPECT_EQ(GV::ST_GUI_Graph, c.saved);
        GV::RealQuit = true;
        w.close();
        GV::RealQuit = false;
        EXPECT_EQ(GV::ST_GUI_Graph, c.written) << c.saved;
        AppTestSupport::processEvents();
    }
    // F11 is row 12.
    GV::ST_GUI_Graph = "203001";
    Graph& w = window();
    w.Graph_illSel->setListIndex(12);
    GV::RealQuit = true;
    w.close();
    GV::RealQuit = false;
    EXPECT_EQ(GV::ST_GUI_Graph.substr(1, 2), "12");
}

TEST_F(GraphWindow, SampleNameCleanupInTheField) {
    Graph& w = window();
    TextField* f = w.GraphSampleName[0];
    f->setFocus();
    f->setText(QStringLiteral("abc"));
    f->setCursorPosition(3);
    const int before = AppTestSupport::beeps();
    QTest::keyClicks(f, ",");
    EXPECT_EQ(f->Text(), "abc");
    EXPECT_EQ(f->cursorPosition(), 3);
    EXPECT_EQ(AppTestSupport::beeps(), before + 1);
    // Mended fault: an emptied name took its default while it was edited. It
    // stays empty, and takes the default as the editing ends (Return, or the
    // box left), in the person's step.
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_EQ(f->Text(), "") << "an emptied name stays empty while it is edited";
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClicks(f, "Lamp A");
    EXPECT_EQ(f->Text(), "Lamp A");
    TestSupport::ctrlKey(f, Qt::Key_A);
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(f->Text(), "sample1") << "the default as the editing ends";
    TestSupport::ctrlKey(f, Qt::Key_Z);
    EXPECT_EQ(f->Text(), "abc") << "one undo: the whole edit, the emptying and its default with it";
    TestSupport::ctrlKey(f, Qt::Key_A);
    QTest::keyClicks(f, "  ");
    EXPECT_EQ(f->Text(), "  ");
    w.GraphSampleName[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->Text(), "sample1") << "a name of blanks, left";
    f->setText(QString(30, 'x'));
    EXPECT_EQ(f->Text().size(), 23);
}

TEST_F(GraphWindow, ClosingHidesAndKeepsTheChoices) {
    Graph& w = window();
    w.Graph_illSel->setListIndex(6);
    w.OK->click();
    EXPECT_FALSE(w.isVisible());
    Graph& again = window();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.Graph_illSel->Text(), "D65");
}

TEST_F(GraphWindow, ReadoutOverThePlotAndSummaryOnExit) {
    Graph& w = window();
    w.data.kind[0] = "Emission";
    for (int k = 0; k < 36; ++k) w.data.GraphSpectrum[0][k] = 0.5;
    w.data.S_Ynorm = {1, 1, 1, 1};
    w.data.GraphPhot[0] = 0.994;
    w.data.GraphCCT[0] = 0;
    w.spCan_MouseMove(37, 5);
    EXPECT_TRUE(w.GraphText[4]->text().isEmpty());
    w.spCan_MouseMove(66, 5);
    EXPECT_EQ(w.GraphText[4]->text(), "380 nm\n.50");
    EXPECT_EQ(w.GraphText[5]->text(), "380 nm\nN.A.");
    w.spCan_MouseExit();
    EXPECT_EQ(w.GraphText[4]->text(), ".99\ncd/m2\n- K");
    EXPECT_TRUE(w.GraphText[5]->text().isEmpty());
}

TEST_F(GraphWindow, YMagnificationStepsByTwoFromOneToSixtyFour) {
    Graph& w = window();
    for (int i = 0; i < 8; ++i) w.S_YmagArrow_Step(0, true);
    EXPECT_EQ(w.data.S_Ymag[0], 64);
    w.S_YmagArrow_Step(0, false);
    EXPECT_EQ(w.data.S_Ymag[0], 32);
    for (int i = 0; i < 8; ++i) w.S_YmagArrow_Step(0, false);
    EXPECT_EQ(w.data.S_Ymag[0], 1);
}

}  // namespace
