// The copy texts of the MI (HunterLab) area: labels, the value and M0-M2
// texts, the all-data table of one and of three conditions, "N.A." for an
// ambient without a spectrum and for a condition a side holds none under,
// and the menu in the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <algorithm>

#include "app/widgets/contextual_menu.h"
#include "mi_fixture.h"
#include "support/temp_files.h"
#include "tools/mi/mi_copy_texts.h"

using namespace MiTest;

namespace {

MiModel::Data results() {
    MiModel::Data d;
    for (int m = 0; m < 3; ++m) {
        for (int slot = 0; slot < 4; ++slot) {
            d.MI_Lab[0][m][slot] = 50 + 10 * m + slot + 0.314;
            d.MI_Lab[1][m][slot] = -0.5;
            d.MI_Lab[2][m][slot] = 7.891;
        }
        d.MI_Lab_MC[0][m] = 61.5;
        d.MI_Lab_MC[1][m] = -0.04;
        d.MI_Lab_MC[2][m] = 7.89;
        d.MI_DEvalue[m] = {0.614, 1.2, 2.345};
        d.MI_value[m] = 0.37 + m;
        d.spectrum[0][m].fill(0.4);  // both sides hold every condition
        d.spectrum[1][m].fill(0.5);
    }
    return d;
}

}  // namespace

TEST(MiCopy, LabelsAndNumbers) {
    const std::pair<const char*, const char*> labels[] = {
        {"A", "Illuminant-A"}, {"E", "Illuminant-E"}, {"D65", "D65"}, {"F11", "F11"}, {"Amb-2", "Amb-2"}};
    for (const auto& [code, label] : labels) EXPECT_EQ(MiCopy::illuminantLabel(code), label);
    EXPECT_EQ(MiCopy::shortLabel("Illuminant-C"), "Ill-C");
    EXPECT_EQ(MiCopy::shortLabel("D50"), "D50");
    EXPECT_EQ(MiCopy::twoDecimals(52.314, true), "52.31");
    EXPECT_EQ(MiCopy::twoDecimals(-3.2, true), "-3.20");
    EXPECT_EQ(MiCopy::twoDecimals(0.614, false), ".61");
    EXPECT_EQ(MiCopy::twoDecimals(-0.5, true), "-.50");
    EXPECT_EQ(MiCopy::twoDecimals(0, false), ".00");
}

// Mended fault: the M0, M1 and M2 copies wrote ".00" and zeros for a
// condition a side holds no spectrum under. They write "N.A." for every value
// that needs that side, and keep the other side's own values.
TEST(MiCopy, AConditionWithoutASpectrumCopiesNotAvailable) {
    MiModel::Data d = results();
    for (int m : {0, 1}) d.spectrum[1][m].fill(0);  // the sample only under M2
    for (int m : {0, 1}) {
        for (int k = 0; k < 3; ++k) d.MI_Lab[k][m][2] = d.MI_Lab[k][m][3] = d.MI_Lab_MC[k][m] = 0;
        d.MI_DEvalue[m] = {0, 0, 0};
        d.MI_value[m] = 0;
        d.MI_CIIvalue[m] = {0.5, 0.25, 0, 0};
    }
    MiCopy::Context c;
    c.illuminant = {"D50", "A"};
    EXPECT_EQ(MiCopy::hunterLabValues(d, c),
              "Metamerism Index (HunterLab, D50 and Illuminant-A, 10 deg. Obs.)\nMx\tMI\nM0\tN.A.\nM1\tN.A.\nM2\t2.37");
    EXPECT_EQ(MiCopy::smiValues(d, c, 2).substr(MiCopy::smiValues(d, c, 2).find("Mx")),
              "Mx\tMI\nM0\tN.A.\nM1\tN.A.\nM2\t2.35");
    EXPECT_EQ(MiCopy::sideData(d, c, 2, true).substr(MiCopy::sideData(d, c, 2, true).find("Mx")),
              "Mx\tL*\ta*\tb*\nM0\tN.A.\tN.A.\tN.A.\nM1\tN.A.\tN.A.\tN.A.\nM2\t72.31\t-.50\t7.89");
    EXPECT_EQ(MiCopy::sideData(d, c, 0, true).substr(MiCopy::sideData(d, c, 0, true).find("Mx")),
              "Mx\tL*\ta*\tb*\nM0\t50.31\t-.50\t7.89\nM1\t60.31\t-.50\t7.89\nM2\t70.31\t-.50\t7.89")
        << "the reference's own values stay";
    EXPECT_EQ(MiCopy::ciiValues(d, c, 2).substr(MiCopy::ciiValues(d, c, 2).find("Mx")),
              "Mx\tCII\nM0\tN.A.\nM1\tN.A.\nM2\t.00");
    EXPECT_EQ(MiCopy::ciiValues(d, c, 0).substr(MiCopy::ciiValues(d, c, 0).find("Mx")),
              "Mx\tCII\nM0\t.50\nM1\t.50\nM2\t.00");
    const std::string all = MiCopy::allData(d, c, true);
    const std::string m0 = all.substr(0, all.find("(M1,"));
    EXPECT_NE(m0.find("D50\t50.31\t-.50\t7.89\tN.A.\tN.A.\tN.A.\tN.A.\n"), std::string::npos) << m0;
    EXPECT_NE(m0.find("MI (CIE15-CIE94):\tN.A.\nMI (HunterLab): \tN.A."), std::string::npos) << m0;
    EXPECT_EQ(all.find("N.A.", all.find("(M2,")), std::string::npos) << "M2 is whole";
}

TEST(MiCopy, HunterLabTexts) {
    const MiModel::Data d = results();
    MiCopy::Context c;
    c.illuminant = {"D50", "A"};
    c.condition = 1;
    EXPECT_EQ(MiCopy::hunterLabValue(d, c), "1.37");
    EXPECT_EQ(MiCopy::hunterLabValues(d, c),
              "Metamerism Index (HunterLab, D50 and Illuminant-A, 10 deg. Obs.)\nMx\tMI\nM0\t.37\nM1\t1.37\nM2\t2.37");
    c.illuminant = {"D50", "Amb-1"};
    c.unloaded = {false, true};
    EXPECT_EQ(MiCopy::hunterLabValue(d, c), "N.A.");
}

TEST(MiCopy, AllDataOfOneAndOfThreeConditions) {
    const MiModel::Data d = results();
    MiCopy::Context c;
    c.observer = "2";
    c.illuminant = {"A", "D65"};
    c.formula = "CIE94 (2:2)";
    c.condition = 1;
    const std::string one = MiCopy::allData(d, c, false);
    EXPECT_EQ(one,
              "Metamerism Index (M1, 2 deg. Obs.)\n"
              "Illum.\tRef_L*\tRef_a*\tRef_b*\tSam_L*\tSam_a*\tSam_b*\tDeltaE*(CIE94 (2:2))\n"
              "Ill-A\t60.31\t-.50\t7.89\t62.31\t-.50\t7.89\t.61\n"
              "D65\t61.31\t-.50\t7.89\t63.31\t-.50\t7.89\t1.20\n"
              "D65-corr.\t61.31\t-.50\t7.89\t61.50\t-.04\t7.89\t2.35\n"
              "MI (CIE15-CIE94 (2:2)):\t2.35\n"
              "MI (HunterLab): \t1.37");
    const std::string all = MiCopy::allData(d, c, true);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 22);
    EXPECT_EQ(all.find("Metamerism Index (M0, "), 0u);
    EXPECT_NE(all.find("\n\n" + one + "\n\nMetamerism Index (M2, "), std::string::npos);
    EXPECT_FALSE(all.ends_with("\n"));

    // An ambient without a spectrum: its values read "N.A.", never ".00".
    c.illuminant = {"Amb-1", "D65"};
    c.unloaded = {true, false};
    const std::string na = MiCopy::allData(d, c, false);
    EXPECT_NE(na.find("\nAmb-1\tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\n"), std::string::npos);
    EXPECT_NE(na.find("\nD65\t61.31\t"), std::string::npos);
    EXPECT_TRUE(na.ends_with("MI (HunterLab): \tN.A."));
}

TEST_F(Fixture, HunterLabMenuOffersItsItemsAndCopiesTheChosenText) {
    MI& w = window();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QStringList offered;
    int pick = 0;
    ContextualMenu::setChooser([&](QMenu& menu) {
        offered.clear();
        for (QAction* a : menu.actions()) offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return menu.actions().value(pick);
    });
    w.MI_dataMI->menu.raise(*w.MI_dataMI, QPoint(2, 2));
    EXPECT_EQ(offered, QStringList{QStringLiteral("(no data to copy)")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    measured(0, 0.3, 0.3, 0.3);
    measured(1, 0.5, 0.4, 0.3);
    pick = 3;
    w.MI_dataMI->menu.raise(*w.MI_dataMI, QPoint(2, 2));
    ContextualMenu::setChooser({});
    EXPECT_EQ(offered, (QStringList{"Copy MI (HunterLab) value", "Copy MI (HunterLab) values for M0, M1, and M2", "-",
                                    "Copy All Metamerism Index data",
                                    "Copy All Metamerism Index data for M0, M1, and M2"}));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), MiCopy::allData(w.data, w.copyContext(), false));
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 6);
}

TEST(MiCopy, DeltaESmiCaptionsAndTexts) {
    MiModel::Data d = results();
    MiCopy::Context c;
    c.observer = "2";
    c.illuminant = {"A", "D65"};
    c.formula = "CIEDE2000";
    c.condition = 2;
    using S = std::vector<std::string>;
    EXPECT_EQ(MiCopy::smiCaptions(c, 0, false),
              (S{"Copy DeltaE*/SMI value (Ill-A)", "-", "Copy DeltaE*/SMI data (Ill-A)", "Copy All Metamerism Index data"}));
    EXPECT_EQ(MiCopy::smiCaptions(c, 1, true)[1], "Copy DeltaE*/SMI values (D65) for M0, M1, and M2");
    EXPECT_EQ(MiCopy::smiCaptions(c, 2, true),
              (S{"Copy MI (CIE15) value", "Copy MI (CIE15) values for M0, M1, and M2", "-",
                 "Copy DeltaE*/SMI data (D65-corr.)", "Copy DeltaE*/SMI data (D65-corr.) for M0, M1, and M2",
                 "Copy All Metamerism Index data", "Copy All Metamerism Index data for M0, M1, and M2"}));

    d.MI_DEvalue[2][1] = 1.5;
    EXPECT_EQ(MiCopy::smiValue(d, c, 1), "1.50");
    EXPECT_EQ(MiCopy::smiValues(d, c, 0),
              "DeltaE*/SMI (Illuminant-A, 2 deg. Obs., CIEDE2000)\nMx\tDeltaE*\nM0\t.61\nM1\t.61\nM2\t.61");
    EXPECT_TRUE(MiCopy::smiValues(d, c, 1).starts_with("DeltaE*/SMI (D65, 2 deg. Obs.)\nMx\tDeltaE*\n"));
    EXPECT_TRUE(MiCopy::smiValues(d, c, 2).starts_with(
        "Metamerism Index (CIE15, Illuminant-A and D65-corr., 2 deg. Obs.)\nMx\tMI\nM0\t2.35"));

    EXPECT_EQ(MiCopy::smiData(d, c, 0, false), "DeltaE*/SMI (M2, Illuminant-A, 2 deg. Obs.)\nPatch\tL*\ta*\tb*\n"
                                               "Ref.\t70.31\t-.50\t7.89\nSample\t72.31\t-.50\t7.89\n"
                                               "DeltaE*(CIEDE2000): \t.61");
    EXPECT_EQ(MiCopy::smiData(d, c, 2, false), "DeltaE*/SMI/MI (M2, D65-corr., 2 deg. Obs.)\nPatch\tL*\ta*\tb*\n"
                                               "Ref.\t71.31\t-.50\t7.89\nSample\t61.50\t-.04\t7.89\n"
                                               "DeltaE*(CIEDE2000): \t2.35");
    for (int area = 0; area < 3; ++area) {
        const std::string all = MiCopy::smiData(d, c, area, true);
        EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 16) << area;
        EXPECT_TRUE(all.ends_with(MiCopy::smiData(d, c, area, false))) << area;
    }
}

TEST(MiCopy, CiiCaptionsAndTexts) {
    MiModel::Data d = results();
    d.MI_CIIvalue[0] = {0.5, 1.25, 2.0, 3.0};
    d.MI_CIIvalue[1] = {0.0, 0.0, 4.567, 0.0};
    MiCopy::Context c;
    c.illuminant = {"A", "D65"};
    c.ciiReference = "E";
    c.condition = 1;
    EXPECT_EQ(MiCopy::ciiCaptions(c, 2, true),
              (std::vector<std::string>{"Copy CII value (Sample; Ill-A vs Ill-E)",
                                        "Copy CII values for M0, M1, and M2 (Sample; Ill-A vs Ill-E)"}));
    EXPECT_EQ(MiCopy::ciiCaptions(c, 1, false), std::vector<std::string>{"Copy CII value (Reference; D65 vs Ill-E)"});
    EXPECT_EQ(MiCopy::ciiValue(d, c, 2), "4.57");
    EXPECT_EQ(MiCopy::ciiValues(d, c, 2),
              "Color Inconstancy Index (Sample, Illuminant-A vs Illuminant-E, 10 deg. Obs.)\nMx\tCII\nM0\t2.00\nM1\t4.57\nM2\t.00");
    c.ciiReference = "Amb-2";
    c.ciiReferenceUnloaded = true;
    EXPECT_EQ(MiCopy::ciiValue(d, c, 2), "N.A.");
}

TEST_F(Fixture, SmiAndCiiMenusInTheWindow) {
    MI& w = window();
    QStringList offered;
    int pick = 0;
    ContextualMenu::setChooser([&](QMenu& menu) {
        offered.clear();
        for (QAction* a : menu.actions()) offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return menu.actions().value(pick);
    });
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.MI_CIIText[0]->menu.raise(*w.MI_CIIText[0], QPoint(1, 1));
    EXPECT_EQ(offered, QStringList{QStringLiteral("(no data to copy)")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    measured(0, 0.3, 0.3, 0.3);
    measured(1, 0.5, 0.4, 0.3);
    pick = 4;  // "Copy DeltaE*/SMI data (D65-corr.) for M0, M1, and M2" of the MI (CIE15) box
    w.MI_dataSMI[2]->menu.raise(*w.MI_dataSMI[2], QPoint(2, 2));
    EXPECT_EQ(offered.size(), 7);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), MiCopy::smiData(w.data, w.copyContext(), 2, true));
    pick = 1;
    w.MI_CIIText[3]->menu.raise(*w.MI_CIIText[3], QPoint(1, 1));
    ContextualMenu::setChooser({});
    EXPECT_TRUE(offered.value(1).startsWith(QStringLiteral("Copy CII values for M0, M1, and M2 (Sample; ")));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), MiCopy::ciiValues(w.data, w.copyContext(), 3));
}

// The label, "Copy CII value" and the report agree on an index that rests on
// an unloaded ambient, also when it is the CII reference itself.
TEST_F(Fixture, CiiOfAnUnloadedAmbientReadsNotAvailableEverywhere) {
    MI& w = window();
    measured(0, 0.3, 0.4, 0.5);
    w.MI_illuminCII->setListIndex(12);     // "Amb-1", not loaded
    w.MI_illuminSel[0]->setListIndex(12);  // "Amb-1" again
    EXPECT_EQ(w.MI_CIIText[0]->text(), "CII: N.A.");
    EXPECT_EQ(MiCopy::ciiValue(w.data, w.copyContext(), 0), "N.A.");
    const auto file = dir / "report.txt";
    messages.queue({0, file.string()});
    w.Export->click();
    EXPECT_NE(TestSupport::readFile(file).find("Ref_Amb-1           \tN.A.    "), std::string::npos);
}

TEST(MiCopy, LabDataCaptionsAndTexts) {
    MiModel::Data d = results();
    MiCopy::Context c;
    c.illuminant = {"A", "D65"};
    using S = std::vector<std::string>;
    EXPECT_EQ(MiCopy::dataCaptions(c, 0, true, true),
              (S{"Copy Reference data (Ill-A)", "Copy Reference data for (Ill-A) M0, M1, and M2", "-",
                 "Copy DeltaE*/SMI data (Ill-A)", "Copy DeltaE*/SMI data (Ill-A) for M0, M1, and M2",
                 "Copy All Metamerism Index data", "Copy All Metamerism Index data for M0, M1, and M2"}));
    EXPECT_EQ(MiCopy::dataCaptions(c, 4, false, true),
              (S{"Copy Sample data (D65-corr.)", "-", "Copy DeltaE*/SMI data (D65-corr.)",
                 "Copy All Metamerism Index data"}));
    EXPECT_EQ(MiCopy::dataCaptions(c, 2, true, false),
              (S{"Copy Sample data (Ill-A)", "Copy Sample data (Ill-A) for M0, M1, and M2"}));
    c.illuminant = {"D50", "F11"};
    EXPECT_EQ(MiCopy::dataCaptions(c, 1, true, false)[1], "Copy Reference data (F11) for M0, M1, and M2");

    // The published examples: one line, and the M0-M2 table with M2 never computed.
    c.condition = 1;
    d.MI_Lab_MC[0][1] = 51.9;
    d.MI_Lab_MC[1][1] = 0.25;
    d.MI_Lab_MC[2][1] = 11.5;
    EXPECT_EQ(MiCopy::sideData(d, c, 4, false), "51.90\t.25\t11.50");
    d.MI_Lab[0][2][1] = 61.5;
    d.MI_Lab[1][2][1] = -0.04;
    d.MI_Lab[2][2][1] = 7.891;
    c.condition = 2;
    EXPECT_EQ(MiCopy::sideData(d, c, 1, false), "61.50\t-.04\t7.89");
    // M2 never computed: the reference holds no spectrum under it, so its
    // row names no figures (it read ".00", values that do not exist).
    MiModel::Data e;
    const double m0[3] = {95.1, -0.456, 2.3}, m1[3] = {94.87, 0.52, -1.2};
    for (int k = 0; k < 3; ++k) {
        e.MI_Lab[k][0][0] = m0[k];
        e.MI_Lab[k][1][0] = m1[k];
    }
    e.spectrum[0][0].fill(0.9);
    e.spectrum[0][1].fill(0.9);
    EXPECT_EQ(MiCopy::sideData(e, c, 0, true), "Reference data (D50, 10 deg. Obs.)\nMx\tL*\ta*\tb*\n"
                                               "M0\t95.10\t-.46\t2.30\nM1\t94.87\t.52\t-1.20\nM2\tN.A.\tN.A.\tN.A.");
    c.illuminant = {"D50", "A"};
    EXPECT_TRUE(MiCopy::sideData(e, c, 4, true).starts_with("Sample data (Illuminant-A-corr., 10 deg. Obs.)\n"));
    EXPECT_EQ(MiCopy::smiAreaOf(0), 0);
    EXPECT_EQ(MiCopy::smiAreaOf(3), 1);
    EXPECT_EQ(MiCopy::smiAreaOf(4), 2);
}

TEST_F(Fixture, LabAreaMenuFollowsTheOppositeLamp) {
    MI& w = window();
    QStringList offered;
    ContextualMenu::setChooser([&](QMenu& menu) {
        offered.clear();
        for (QAction* a : menu.actions()) offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return menu.actions().value(0);
    });
    measured(0, 0.3, 0.3, 0.3);
    w.MI_data[0]->menu.raise(*w.MI_data[0], QPoint(2, 2));
    EXPECT_EQ(offered.size(), 2);  // no sample yet: the reference items alone
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), MiCopy::sideData(w.data, w.copyContext(), 0, false));
    measured(1, 0.5, 0.4, 0.3);
    w.MI_data[3]->menu.raise(*w.MI_data[3], QPoint(2, 2));
    ContextualMenu::setChooser({});
    EXPECT_EQ(offered.size(), 7);
    EXPECT_EQ(QApplication::clipboard()->text().count('\t'), 2);
}
