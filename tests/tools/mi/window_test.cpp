// The Metamerism Index window as built and driven: layout and first state,
// the condition buttons and the gating per instrument, the next-input flags,
// the Option-key "Clear", the saved selections, the recomputation on each
// change and the ambient-not-loaded warning.
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "app/widgets/contextual_menu.h"

#include "mi_fixture.h"

namespace {

using MiTest::Fixture;

class MiWindowTest : public Fixture {
protected:
    std::vector<bool> flagsShown() {
        return {!window().nextMI_flag[0]->isHidden(), !window().nextMI_flag[1]->isHidden()};
    }
    void release(int flag, int x, int y) {
        NextInputFlag* f = window().nextMI_flag[flag];
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, y));
    }
    int selectedCondition() {
        for (int c = 0; c < 3; ++c)
            if (window().MeasCondButton[c]->Value()) return c;
        return -1;
    }
};

TEST_F(MiWindowTest, ControlsStandAtTheirPlacesInTheirFirstState) {
    MI& w = window();
    EXPECT_EQ(w.windowTitle(), "Metamerism Index");
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 540));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    const std::pair<QWidget*, QRect> boxes[] = {
        {w.MI_MeasCondGroup, {5, 11, 180, 51}},   {w.MeasCondButton[1], {78, 34, 40, 20}},
        {w.MI_Observer[1], {105, 88, 60, 20}},     {w.MI_DeltaSel, {95, 125, 90, 20}},
        {w.MI_getAMBIENT[1], {198, 101, 98, 20}},  {w.AMBIENTstatus[0], {303, 43, 9, 9}},
        {w.MI_GenText[1], {312, 92, 99, 48}},      {w.MI_saveAMBIENT[1], {495, 101, 70, 20}},
        {w.MI_GenText[17], {404, 129, 170, 20}},   {w.MI_illuminSel[1], {5, 272, 70, 20}},
        {w.MI_data[3], {375, 272, 141, 20}},       {w.MI_data[4], {375, 315, 141, 20}},
        {w.MI_dataSMI[2], {520, 315, 55, 20}},     {w.MI_CIIText[3], {297, 341, 74, 20}},
        {w.MI_Canvas, {224, 188, 147, 147}},       {w.MI_PatchText[3], {353, 317, 15, 16}},
        {w.MI_getData[1], {377, 374, 90, 20}},     {w.MI_status[1], {474, 379, 9, 9}},
        {w.nextMI_flag[0], {193, 377, 13, 13}},    {w.MI_dataMI, {270, 374, 55, 20}},
        {w.MI_loadData[1], {377, 404, 90, 20}},    {w.MI_illuminCII, {484, 447, 70, 20}},
        {w.MI_GenText[14], {50, 474, 515, 20}},    {w.SaveMeas, {265, 510, 114, 20}},
        {w.OK, {498, 510, 70, 20}}};
    for (const auto& [control, box] : boxes) EXPECT_EQ(where(control), box) << control->metaObject()->className();
    for (int i : {5, 15}) EXPECT_EQ(w.MI_GenText.at(i), nullptr);
    for (int n = 0; n < 2; ++n) {
        EXPECT_FALSE(w.MI_saveAMBIENT[n]->isEnabled());
        EXPECT_EQ(fillOf(w.AMBIENTstatus[n]), 0xFF0000u);
        EXPECT_EQ(fillOf(w.MI_status[n]), 0xFF0000u);
        EXPECT_TRUE(w.MI_GenText[n]->text().isEmpty());
        EXPECT_EQ(w.MI_GenText[16 + n]->text(), "(Not loaded)");
        EXPECT_TRUE(w.MI_PatchText[n]->text().isEmpty());
    }
    EXPECT_EQ(w.MI_illuminCII->Text(), "D65");
    EXPECT_EQ(w.MI_DeltaSel->ListCount(), 7);
    EXPECT_EQ(w.MI_illuminSel[0]->ListCount(), 14);
    EXPECT_EQ(w.MI_data[0]->BackgroundColor(), QColor(218, 218, 218));
    EXPECT_FALSE(w.MI_Timer->isActive());
    EXPECT_TRUE(w.MI_Canvas->toolTip().startsWith("Display profile: "));
    EXPECT_TRUE(w.MI_Canvas->toolTip().endsWith("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
    EXPECT_EQ(w.nextMI_flag[0]->toolTip(), "Click to switch sides for i1 key input, do a right-click to lock/unlock");
}

TEST_F(MiWindowTest, SavedSelectionsOpenTheWindowAndTheQuitRoadStoresThem) {
    const std::tuple<std::string, QString, QString, QString, QString> cases[] = {
        {"110003", "10 deg.", "CIE94", "A", "D50"},    {"060612", "2 deg.", "CIEDE2000", "D65", "Amb-1"},
        {"", "2 deg.", "CIELAB", "A", "A"},              {"710003", "10 deg.", "CIE94", "A", "D50"},
        {"06", "2 deg.", "CIEDE2000", "A", "A"},         {"199999", "10 deg.", "CIE94", "A", "D50"},
    };
    for (const auto& [packed, observer, formula, ill0, ill1] : cases) {
        AppTestSupport::closeAllWindows();
        GlobalVariables::ST_GUI_MI = packed;
        MI& w = window();
        EXPECT_EQ(w.MI_Observer[0]->Value() ? "2 deg." : "10 deg.", observer) << packed;
        EXPECT_EQ(w.MI_DeltaSel->Text(), formula) << packed;
        EXPECT_EQ(w.MI_illuminSel[0]->Text(), ill0) << packed;
        EXPECT_EQ(w.MI_illuminSel[1]->Text(), ill1) << packed;
        EXPECT_TRUE(texts().empty()) << "no warning without data";
    }
    MI& w = window();
    w.MI_Observer[0]->setValue(true);
    w.MI_DeltaSel->setListIndex(6);
    w.MI_illuminSel[0]->setListIndex(6);
    w.MI_illuminSel[1]->setListIndex(11);
    w.OK->click();  // not quitting: hides, stores nothing
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(GlobalVariables::ST_GUI_MI, "199999");
    GlobalVariables::RealQuit = true;
    w.close();
    EXPECT_EQ(GlobalVariables::ST_GUI_MI, "060611");
}

TEST_F(MiWindowTest, ConditionButtonsFollowTheInstrument) {
    MI& w = window();
    using GlobalVariables::InstrumentNameInternal;
    using GlobalVariables::Instrument_UVfilter;
    using GlobalVariables::PrefMeasCondMI;
    struct Case {
        std::string name, uv, saved;
        int selected;
        bool enabled;
    };
    const Case cases[] = {
        {"i1Pro", "0", "M1", 0, false},      {"i1ProNoAmb", "1", "M1", 2, false},
        {"i1Pro2", "1", "M1", 2, false},     {"i1Pro2NoAmb", "0", "", 0, true},
        {"i1Pro2", "0", "M1", 1, true},      {"i1Pro3(SA)", "1", "M2", 2, true},
        {"i1Pro3(LA)NoAmb", "", "M1", 1, true}, {"i1Pro3(LA)", "", "junk", 0, true},
        {"i1Display Pro", "", "M0", 0, true},  // unchanged from the row before
        {"", "", "M2", 0, true},
    };
    for (const Case& c : cases) {
        InstrumentNameInternal = c.name;
        Instrument_UVfilter = c.uv;
        PrefMeasCondMI = c.saved;
        w.updateFlags();
        EXPECT_EQ(selectedCondition(), c.selected) << c.name << " " << c.uv << " " << c.saved;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.MeasCondButton[i]->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(PrefMeasCondMI, c.saved) << "the preference is only read";
    }
    // A click stores the choice only where the instrument offers it.
    InstrumentNameInternal = "i1Pro2";
    Instrument_UVfilter = "0";
    w.updateFlags();
    QTest::mouseClick(w.MeasCondButton[2], Qt::LeftButton);
    EXPECT_EQ(PrefMeasCondMI, "M2");
    InstrumentNameInternal.clear();
    w.updateFlags();
    QTest::mouseClick(w.MeasCondButton[0], Qt::LeftButton);
    EXPECT_EQ(PrefMeasCondMI, "M2");
}

TEST_F(MiWindowTest, AConditionClickShowsThatConditionAndTheSameDisplayChangesNothing) {
    MI& w = window();
    std::array<double, 36> bluish;
    for (int i = 0; i < 36; ++i) bluish[i] = i < 12 ? 0.7 : 0.3;
    measured(0, 0.2, 0.4, 0.6);
    w.data.spectrum[1] = {bluish, MiTest::Fixture::flat(0.4), MiTest::Fixture::flat(0.4)};
    w.data.status[1] = MiModel::kGreen;
    w.MI_input(1);
    const QString m2 = w.MI_data[0]->Text();
    QTest::mouseClick(w.MeasCondButton[0], Qt::LeftButton);
    EXPECT_NE(w.MI_data[0]->Text(), m2);
    const QString m0Sample = w.MI_data[2]->Text();
    QTest::mouseClick(w.MeasCondButton[1], Qt::LeftButton);
    EXPECT_NE(w.MI_data[2]->Text(), m0Sample) << "the sample recomputed after the reference";
    const QString cii = w.MI_CIIText[2]->text();
    EXPECT_FALSE(w.DisplayProfileChanged()) << "the same display";
    EXPECT_EQ(w.MI_CIIText[2]->text(), cii);
}

TEST_F(MiWindowTest, GatingAndFlagsPerInstrument) {
    MI& w = window();
    struct Case {
        std::string name;
        bool measure, ambient;
    };
    const Case cases[] = {{"", false, false},          {"i1Display Pro", false, false}, {"Spyder5", false, false},
                          {"SpyderX", false, false},   {"i1Pro", true, true},           {"i1Pro3(LA)", true, true},
                          {"i1Pro2NoAmb", true, false}, {"i1Pro3(SA)NoAmb", true, false}, {"Other", true, true}};
    for (const Case& c : cases) {
        GlobalVariables::InstrumentNameInternal = c.name;
        w.updateFlags(1, true);
        EXPECT_EQ(w.Calibrate->isEnabled(), c.measure) << c.name;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w.MI_getData[i]->isEnabled(), c.measure) << c.name;
            EXPECT_EQ(w.MI_getAMBIENT[i]->isEnabled(), c.ambient) << c.name;
            EXPECT_TRUE(w.MI_loadData[i]->isEnabled());
            EXPECT_TRUE(w.MI_loadAMBIENT[i]->isEnabled());
        }
        EXPECT_EQ(flagsShown(), (std::vector<bool>{c.measure, false})) << c.name;
        EXPECT_EQ(w.windowTitle(), "Metamerism Index");
    }
    // Side 2 places nothing but records the flags.
    w.updateFlags(0, true);
    w.updateFlags(2, false);
    EXPECT_EQ(w.lastMI_side(), 0);
    EXPECT_EQ(w.nextFlagsStatus, (std::array<bool, 2>{false, true}));
}

TEST_F(MiWindowTest, FlagClicksLockAndTolerance) {
    connect(false, "i1Pro2");
    MI& w = window();
    w.Show();
    EXPECT_EQ(w.lastMI_side(), 1) << "the reference takes the first reading";
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false}));
    release(0, 15, 6);  // two pixels outside
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false}));
    release(0, 14, -1);  // one pixel outside still hits
    EXPECT_EQ(w.lastMI_side(), 0);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, true}));
    w.nextMI_flag_MouseDown(1, true);  // right-click locks
    EXPECT_TRUE(w.flagsLocked);
    EXPECT_TRUE(w.nextMI_flag[1]->showsLock());
    w.updateFlags(1, false);  // a reading while locked keeps the next input
    EXPECT_EQ(w.lastMI_side(), 0);
    release(1, 6, 6);  // a click still moves it
    EXPECT_EQ(w.lastMI_side(), 1);
    EXPECT_TRUE(w.flagsLocked);
    w.manageNextFlags("Off");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false}));
    w.manageNextFlags("maybe");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false}));
    w.manageNextFlags("On");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.nextMI_flag[0]->showsLock());
}

TEST_F(MiWindowTest, OptionKeyTurnsButtonsOfInputsWithDataIntoClear) {
    MI& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags();
    bool option = true;
    w.optionKeyDown = [&] { return option; };
    measured(0, 0.5, 0.5, 0.5);
    w.MI_Timer_Action();
    EXPECT_EQ(w.MI_getData[0]->text(), "Clear");
    EXPECT_EQ(w.MI_getData[1]->text(), "Get Sample") << "no data";
    w.MI_getData[0]->click();  // clears instead of measuring
    EXPECT_TRUE(w.MI_data[0]->Text().isEmpty());
    EXPECT_EQ(fillOf(w.MI_status[0]), 0xFF0000u);
    EXPECT_EQ(w.MI_getData[0]->text(), "Clear") << "only the timer restores it";
    EXPECT_TRUE(texts().empty());
    option = false;
    w.MI_Timer_Action();
    EXPECT_EQ(w.MI_getData[0]->text(), "Get Ref.");
    option = true;
    measured(1, 0.5, 0.5, 0.5);
    w.MI_Timer->start();
    w.MI_Timer_Action();
    EXPECT_EQ(w.MI_getData[1]->text(), "Clear");
    w.StopMI_Timer = true;  // the pointer left
    w.MI_Timer_Action();
    EXPECT_EQ(w.MI_getData[1]->text(), "Get Sample");
    EXPECT_FALSE(w.MI_Timer->isActive());
    EXPECT_FALSE(w.StopMI_Timer);
}

TEST_F(MiWindowTest, ChangesRecomputeAndWarnAboutUnloadedAmbients) {
    MI& w = window();
    w.MI_illuminSel[1]->setListIndex(12);  // "Amb-1" without data: no warning
    EXPECT_TRUE(texts().empty());
    w.MI_illuminSel[1]->setListIndex(3);
    std::array<double, 36> bluish;
    for (int i = 0; i < 36; ++i) bluish[i] = i < 12 ? 0.7 : 0.3;
    w.data.spectrum[1] = {bluish, bluish, bluish};
    w.data.status[1] = MiModel::kGreen;
    w.MI_input(1);
    EXPECT_EQ(w.MI_data[4]->Text(), "Reference required!");
    const QString d50 = w.MI_data[3]->Text();
    w.MI_illuminSel[1]->setListIndex(6);  // "D65"
    EXPECT_NE(w.MI_data[3]->Text(), d50) << "the sample recomputed";
    struct Case {
        std::string instrument;
        std::string line;
    };
    const Case cases[] = {{"i1Pro2NoAmb", "Open a file"}, {"i1Pro2", "You can either measure"},
                          {"", "If you have an i1Pro"}};
    for (const Case& c : cases) {
        GlobalVariables::InstrumentNameInternal = c.instrument;
        w.updateFlags();
        const std::size_t seen = texts().size();
        w.MI_illuminSel[1]->setListIndex(13);  // "Amb-2"
        ASSERT_EQ(texts().size(), seen + 1) << c.instrument;
        EXPECT_EQ(texts().back().substr(0, 38 + c.line.size()), "Ambient-2 is selected but not loaded!\n" + c.line);
        EXPECT_EQ(w.MI_illuminSel[1]->Text(), "Amb-2") << "nothing undone";
        EXPECT_EQ(w.MI_data[3]->Text(), "N.A.");
        EXPECT_EQ(w.MI_CIIText[3]->text(), "CII: N.A.");
        w.MI_illuminSel[1]->setListIndex(6);
    }
    // The CII reference: a warning too, then both sides' labels.
    std::size_t seen = texts().size();
    w.MI_illuminCII->setListIndex(12);
    EXPECT_EQ(texts().size(), seen + 1);
    EXPECT_EQ(w.MI_CIIText[2]->text(), "CII: N.A.");
    // A loaded ambient: no warning, values.
    ambient(0, 1.0);
    seen = texts().size();
    w.MI_illuminCII->setListIndex(6);
    w.MI_illuminCII->setListIndex(12);
    w.MI_illuminSel[0]->setListIndex(12);
    EXPECT_EQ(texts().size(), seen);
    EXPECT_NE(w.MI_data[2]->Text(), "N.A.");
    // The formula changes the differences, never MI (HunterLab).
    measured(0, 0.5, 0.5, 0.5);
    const QString hunter = w.MI_dataMI->Text();
    w.MI_DeltaSel->setListIndex(4);
    EXPECT_EQ(w.MI_dataMI->Text(), hunter);
    EXPECT_FALSE(w.MI_dataSMI[0]->Text().isEmpty());
}

TEST_F(MiWindowTest, FileButtonsReachTheirRoadsAndAnEmptyAreaOffersNoCopy) {
    MI& w = window();
    w.Export->click();
    EXPECT_EQ(texts().back(), "There is no data to export!\nPlease acquire at least one data set.");
    w.SaveMeas->click();
    EXPECT_EQ(texts().back(), "There is no data to export!\nPlease acquire at least one data set.");
    w.MI_loadData[0]->click();  // the open dialogs, cancelled
    w.MI_loadAMBIENT[1]->click();
    const auto& r = messages.requests();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[r.size() - 2].title, "Open a File which contains one or more REFLECTANCE spectrum(s)");
    EXPECT_EQ(r.back().title, "Open a File which contains one AMBIENT spectrum");
    EXPECT_TRUE(w.acceptDrops());
    std::vector<std::string> items;
    ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
        for (QAction* a : m.actions()) items.push_back(a->text().toStdString());
        return nullptr;
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w.MI_dataMI->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.MI_dataMI, &e);
    ContextualMenu::setChooser({});
    EXPECT_EQ(items, (std::vector<std::string>{"(no data to copy)"}));
}

// Both "Load..." buttons are cancel buttons: Escape clicks one, also from a
// field that has the focus; other keys do nothing of the kind.
TEST_F(MiWindowTest, EscapeClicksALoadButton) {
    MI& w = window();
    const std::string title = "Open a File which contains one or more REFLECTANCE spectrum(s)";
    const auto& r = messages.requests();
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.MI_data[0])}) {
        const std::size_t seen = r.size();
        QTest::keyClick(target, Qt::Key_Escape);
        ASSERT_EQ(r.size(), seen + 1);
        EXPECT_EQ(r.back().title, title);
    }
    const std::size_t seen = r.size();
    QTest::keyClick(&w, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(r.size(), seen);
}

TEST_F(MiWindowTest, CiiNoteFollowsTheAdaptationAtOpenAndEachComputation) {
    GlobalVariables::PrefRGBvsRGB_CAT = "Bradford";
    MI& w = window();
    EXPECT_EQ(w.MI_GenText[13]->text(), "Color Inconstancy Index. CIECAT02 recomm., Bradford selected!");
    EXPECT_TRUE(w.MI_GenText[13]->styleSheet().contains("ff0000"));
    GlobalVariables::PrefRGBvsRGB_CAT = "CIECAT02";
    w.MI_CIIcompute(0);
    EXPECT_EQ(w.MI_GenText[13]->text(), "Color Inconstancy Index. Recommended ref. illum.: D65.");
    EXPECT_TRUE(w.MI_GenText[13]->styleSheet().contains("000000"));
}

TEST_F(MiWindowTest, PatchMarksByLuminanceOutOfGamut) {
    MI& w = window();
    ASSERT_TRUE(w.display().transforms().colour.isValid());
    // A saturated green far outside the display's gamut, just under and at 18.4.
    for (const auto& [Y, mark] : {std::pair{18.39, 0xFFFFFFu}, std::pair{18.4, 0x000000u}}) {
        GlobalVariables::XYZvector = {Y * 0.2, Y, Y * 0.05};
        const DisplayColour::PatchLook l = w.display().patchLook();
        EXPECT_EQ(l.mark, " ! ") << Y;
        EXPECT_EQ(l.markColour, mark) << Y;
    }
}

// The keys go round the window in the layout's order, its CII read-outs
// (which take the keys for their copy menus) after the MI read-out, and the
// window opens with them on the order's first control that takes them.
TEST_F(MiWindowTest, TheKeysGoRoundInTheLayoutsOrderAndStartAtItsFirst) {
    MI& w = window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::vector<QWidget*> order = {
        w.Calibrate, w.MI_illuminSel[0], w.MI_illuminSel[1], w.MI_illuminCII, w.MI_Observer[0], w.MI_Observer[1],
        w.MI_getAMBIENT[0], w.MI_loadAMBIENT[0], w.MI_saveAMBIENT[0], w.MI_getAMBIENT[1], w.MI_loadAMBIENT[1],
        w.MI_saveAMBIENT[1], w.MI_getData[0], w.MI_getData[1], w.Export, w.Help, w.OK, w.MI_data[0], w.MI_data[1],
        w.MI_data[2], w.MI_data[3], w.MI_dataSMI[0], w.MI_dataSMI[1], w.MI_dataMI, w.MI_CIIText[0],
        w.MI_CIIText[1], w.MI_CIIText[2], w.MI_CIIText[3], w.MeasCondButton[0], w.MeasCondButton[1],
        w.MeasCondButton[2], w.MI_DeltaSel, w.MI_loadData[0], w.MI_loadData[1], w.MI_data[4], w.MI_dataSMI[2],
        w.SaveMeas};
    const auto reachable = [&w](QWidget* c) {
        return (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(&w) && c->isEnabled();
    };
    std::vector<QWidget*> expected, chain;
    for (QWidget* c : order)
        if (reachable(c)) expected.push_back(c);
    for (QWidget* c = w.nextInFocusChain(); c != &w && chain.size() < 200; c = c->nextInFocusChain())
        if (c->window() == &w && reachable(c)) chain.push_back(c);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(QApplication::focusWidget(), expected.front());
    ASSERT_EQ(chain.size(), expected.size());
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(chain[i], expected[i]) << "stop " << i << ": " << chain[i]->metaObject()->className() << " "
                                         << chain[i]->accessibleName().toStdString();
}

}  // namespace
