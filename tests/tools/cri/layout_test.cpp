// The CRI window's metric panes: content heights, the movable separator and
// lower menu, which controls show and where, the first-run choice, the same
// metric chosen twice (with the nested change of the lower menu), the TM-30
// view and version, the command row at the bottom edge; and the instrument
// flags and title.
#include "cri_fixture.h"

namespace {

using CriTest::Fixture;

class CriLayout : public Fixture {
protected:
    void choose(const QString& upper, const QString& lower) {
        CRI& w = window();
        w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(upper));
        w.MetricMenu[1]->setListIndex(w.MetricMenu[1]->findText(lower));
    }
    int top(QWidget* c) { return c->y(); }
    bool shown(QWidget* c) { return c->isVisibleTo(window().centralWidget()); }
};

TEST_F(CriLayout, FirstRunShowsTheCIE13PaneAlone) {
    CRI& w = window();
    EXPECT_EQ(w.MetricMenu[0]->Text(), CRI::kMetricCRI);
    EXPECT_EQ(w.MetricMenu[1]->Text(), CRI::kMetricHide);
    EXPECT_EQ(GlobalVariables::PrefCRI_Metric1, CRI::kMetricCRI.toStdString());
    EXPECT_EQ(GlobalVariables::PrefCRI_Metric2, CRI::kMetricHide.toStdString());
    EXPECT_EQ(w.contentHeight(), 482);
    EXPECT_EQ(top(w.MetricMenu[1]), 414);
    EXPECT_EQ(top(w.HorSeparatorMobile), 407);
    EXPECT_TRUE(shown(w.CRI_PatchCan));
    EXPECT_TRUE(shown(w.CRI_LabButton[0]));
    EXPECT_FALSE(shown(w.CQS_PatchCan));
    EXPECT_FALSE(shown(w.TM3015_BarCan));
    EXPECT_FALSE(shown(w.TM3018_PerfLabel));
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(w.HeaderResult[i]->text().isEmpty()) << i;
    EXPECT_EQ(w.windowTitle(), "CRI");
}

struct Case {
    const char* upper;
    const char* lower;
    int height, separator, menu;
};

TEST_F(CriLayout, HeightsAndPlacesOfEveryPairOfPanes) {
    const Case cases[] = {
        {"CRI (CIE 13.3: 1995)", "CQS (NIST Version 9.0.3)", 717, 407, 414},
        {"CQS (NIST Version 9.0.3)", "IES TM-30 / CIE 224", 982, 407, 414},
        {"CRI2012 (nCRI Version 12.0)", "(hide 2nd metric)", 482, 407, 414},
        {"IES TM-30 / CIE 224", "CQS (NIST Version 9.0.3)", 982, 672, 679},
        {"IES TM-30 / CIE 224", "(hide 2nd metric)", 747, 672, 679},
    };
    CRI& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        choose(c.upper, c.lower);
        EXPECT_EQ(w.contentHeight(), c.height);
        EXPECT_EQ(top(w.HorSeparatorMobile), c.separator);
        EXPECT_EQ(top(w.MetricMenu[1]), c.menu);
        EXPECT_EQ(top(w.HorSeparatorFixed), 137);
        EXPECT_EQ(top(w.MetricMenu[0]), 144);
        for (QPushButton* b : {w.Calibrate, w.Export, w.ReportsButton, w.Help, w.OK}) EXPECT_EQ(top(b), c.height - 30);
        EXPECT_EQ(w.Help->x(), 808);
        EXPECT_EQ(w.OK->x(), 890);
    }
}

TEST_F(CriLayout, LowerPaneStandsTheUpperPanesHeightLower) {
    CRI& w = window();
    choose(CRI::kMetricTM30, CRI::kMetricCQS);
    EXPECT_EQ(top(w.CQStext[0]), 719);
    EXPECT_EQ(top(w.CQS_PatchCan), 681);
    EXPECT_TRUE(shown(w.CQS_BarCan));
    EXPECT_EQ(top(w.TM3015_BarCan), 401);
    EXPECT_EQ(top(w.TM3015_BinBarCan), 141);
    EXPECT_TRUE(shown(w.TM3015_CVGcan));
    EXPECT_TRUE(shown(w.TM3018_PerfArea));
    EXPECT_EQ(top(w.TM3018_PerfArea), 146);
    EXPECT_FALSE(shown(w.TM3015_PatchCan));
    EXPECT_FALSE(shown(w.CRI_PatchCan));

    // Patches view of TM-30 in the lower slot under a regular pane.
    GlobalVariables::PrefCRI_TM3015show = 1;
    choose(CRI::kMetricCRI, CRI::kMetricTM30);
    EXPECT_EQ(top(w.TM3015_PatchCan), 441);
    EXPECT_EQ(top(w.TM3015SampleText), 789);
    EXPECT_EQ(top(w.TM3015_ShowTypes), 904);
    EXPECT_TRUE(shown(w.TM3015_PatchCan));
    for (QWidget* c : {static_cast<QWidget*>(w.TM3015_JabCan), static_cast<QWidget*>(w.TM3015_BarCan),
                       static_cast<QWidget*>(w.TM3015_CVGcan), static_cast<QWidget*>(w.TM3015_RgRfCan),
                       static_cast<QWidget*>(w.TM3015_BinBarCan)})
        EXPECT_FALSE(shown(c));
    EXPECT_EQ(w.contentHeight(), 982);
    // The lower TM-30 pane hidden again: back to 482, nothing of TM-30 shown.
    choose(CRI::kMetricCRI, CRI::kMetricHide);
    EXPECT_EQ(w.contentHeight(), 482);
    EXPECT_FALSE(shown(w.TM3015_PatchCan));
    EXPECT_FALSE(shown(w.TM3015_GroupBox));
}

TEST_F(CriLayout, TheSameMetricTwiceHidesTheLowerPaneThroughTheNestedChange) {
    CRI& w = window();
    choose(CRI::kMetricCRI, CRI::kMetricTM30);
    ASSERT_EQ(w.contentHeight(), 982);
    // TM-30 chosen above as well: the lower menu goes to "(hide 2nd metric)".
    w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(CRI::kMetricTM30));
    EXPECT_EQ(w.MetricMenu[1]->ListIndex(), 0);
    EXPECT_EQ(GlobalVariables::PrefCRI_Metric2, CRI::kMetricHide.toStdString());
    EXPECT_EQ(GlobalVariables::PrefCRI_Metric1, CRI::kMetricTM30.toStdString());
    EXPECT_EQ(w.contentHeight(), 747);
    EXPECT_TRUE(shown(w.TM3015_BarCan));
    EXPECT_EQ(top(w.TM3015_BarCan), 401);
    EXPECT_FALSE(shown(w.CRI_PatchCan));

    // Choosing the upper metric below: the same end.
    choose(CRI::kMetricCQS, CRI::kMetricCQS);
    EXPECT_EQ(w.MetricMenu[1]->Text(), CRI::kMetricHide);
    EXPECT_EQ(w.contentHeight(), 482);
    EXPECT_TRUE(shown(w.CQS_PatchCan));
    EXPECT_EQ(top(w.CQS_PatchCan), 146);
}

TEST_F(CriLayout, StoredChoicesAreRestoredAndUnknownTextsSelectRowZero) {
    GlobalVariables::PrefCRI_Metric1 = "IES TM-30 / CIE 224";
    GlobalVariables::PrefCRI_Metric2 = "Nonsense";
    CRI& w = window();
    EXPECT_EQ(w.MetricMenu[0]->Text(), CRI::kMetricTM30);
    EXPECT_EQ(w.MetricMenu[1]->Text(), CRI::kMetricHide);
    EXPECT_EQ(w.contentHeight(), 747);
}

TEST_F(CriLayout, ViewAndVersionButtons) {
    GlobalVariables::PrefCRI_Metric1 = "IES TM-30 / CIE 224";
    GlobalVariables::PrefCRI_Metric2 = "(hide 2nd metric)";
    GlobalVariables::PrefCRI_TM30dispVer = 1;
    CRI& w = window();
    EXPECT_TRUE(w.TM30_VersionButton[1]->isChecked());
    EXPECT_FALSE(shown(w.TM3018_PerfArea));
    QTest::mouseClick(w.TM3015_ShowButton[1], Qt::LeftButton);
    EXPECT_EQ(GlobalVariables::PrefCRI_TM3015show, 1);
    EXPECT_TRUE(shown(w.TM3015_PatchCan));
    EXPECT_FALSE(shown(w.TM3015_BarCan));
    QTest::mouseClick(w.TM30_VersionButton[0], Qt::LeftButton);
    EXPECT_EQ(GlobalVariables::PrefCRI_TM30dispVer, 0);
    EXPECT_TRUE(shown(w.TM3018_PerfArea));
    EXPECT_TRUE(messages.requests().empty()) << "an empty list: nothing recomputed";
}

TEST_F(CriLayout, HeaderSelectorsRestoreTheirChoiceAndPatchesNameTheProfile) {
    GlobalVariables::PrefCRI_Select1 = "LER";
    GlobalVariables::PrefCRI_Select2 = "No such value";
    GlobalVariables::PrefCRI_Select4 = "TM-30-18 Rf,skin";
    CRI& w = window();
    EXPECT_EQ(w.CRI_Select[0]->Text(), "LER");
    EXPECT_EQ(w.CRI_Select[1]->ListIndex(), 10);
    EXPECT_EQ(w.CRI_Select[2]->ListIndex(), 12);
    EXPECT_EQ(w.CRI_Select[3]->Text(), "TM-30-20 Rf,skin");
    EXPECT_EQ(GlobalVariables::PrefCRI_Select4, "TM-30-20 Rf,skin");
    EXPECT_EQ(GlobalVariables::PrefCRI_Select2, "CQS Qg");
    EXPECT_EQ(w.CRI_Select[0]->ListCount(), 20);

    const QString tag = "Display profile: " + QString::fromStdString(w.displayColour().profileName()) +
                        "\nRendering Intent: Relative Colorimetric\nBPC: OFF";
    EXPECT_FALSE(w.displayColour().profileName().empty());
    for (QWidget* c : {static_cast<QWidget*>(w.CRI_PatchCan), static_cast<QWidget*>(w.CQS_PatchCan),
                       static_cast<QWidget*>(w.CRI2012_PatchCan), static_cast<QWidget*>(w.TM3015_PatchCan)})
        EXPECT_EQ(c->toolTip(), tag);
}

TEST_F(CriLayout, FlagsAndTitlePerInstrument) {
    struct Row {
        const char* name;
        const char* title;
        bool enabled, markerHidden;
    };
    const Row rows[] = {
        {"", "CRI", false, true},
        {"i1Display Pro", "CRI", false, true},
        {"SpyderX", "CRI", false, true},
        {"i1Pro3(LA)NoAmb", "CRI (Instrument with NO ambient adapter!)", false, true},
        {"i1Pro2NoAmb", "CRI (Instrument with NO ambient adapter!)", false, true},
        {"i1Pro3(SA)", "CRI", true, false},
        {"i1Pro2", "CRI", true, false},
    };
    CRI& w = window();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w.next_flag->show();
        GlobalVariables::InstrumentNameInternal = r.name;
        w.updateFlags();
        EXPECT_EQ(w.windowTitle(), r.title);
        for (QPushButton* b : {w.Calibrate, w.CRI_TuneButton, w.CRI_getData}) EXPECT_EQ(b->isEnabled(), r.enabled);
        EXPECT_TRUE(w.CRI_loadData->isEnabled());
        EXPECT_EQ(w.next_flag->isHidden(), r.markerHidden) << "an ambient instrument leaves the marker as it was";
    }
    w.manageNextFlags("Off");
    EXPECT_TRUE(w.next_flag->isHidden());
    w.manageNextFlags("On");
    EXPECT_FALSE(w.next_flag->isHidden());
    w.manageNextFlags("");
    EXPECT_FALSE(w.next_flag->isHidden());
}

}  // namespace
