// Grading of the CRI window's numbers: the header values, the selectable
// header items under the refresh and the change rules, the metric labels of
// both TM-30 editions, and the TM-30-20 design-intent levels, against the
// worked values of their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tools/cri/cri_grading.h"

namespace {

using CRIGrading::Graded;
using CRIProcessing::ProcessedRow;

constexpr std::uint32_t kRed = 0xFF0000, kOrange = 0xE97000, kBlack = 0, kBlue = 0x0064FF, kGreen = 0x00791E,
                        kChangeGreen = 0x408000, kPurple = 0x8000FF;

struct Expect {
    std::string text;
    std::uint32_t rgb;
    std::optional<bool> bold;
};

void check(const Graded& g, const Expect& e, const std::string& what) {
    EXPECT_EQ(g.text, e.text) << what;
    EXPECT_EQ(g.rgb, e.rgb) << what;
    EXPECT_EQ(g.bold, e.bold) << what;
}

TEST(CriGrading, FixedHeaderValues) {
    struct Case {
        int index;
        std::function<void(ProcessedRow&)> set;
        Expect expect;
    };
    const Case cases[] = {
        {0, [](ProcessedRow& p) { p.TEST_CCT = 999; }, {"OOR-", kRed, true}},
        {0, [](ProcessedRow& p) { p.TEST_CCT = 100001; }, {"OOR+", kRed, true}},
        {0, [](ProcessedRow& p) { p.TEST_CCT = 1000; }, {"1000 K", kBlack, false}},
        {0, [](ProcessedRow& p) { p.TEST_CCT = 100000; }, {"100000 K", kBlack, false}},
        {1, [](ProcessedRow& p) { p.CRI_Ri[14] = 79.6; }, {"80", kOrange, true}},
        {1, [](ProcessedRow& p) { p.CRI_Ri[14] = 79.4; }, {"79", kRed, true}},
        {1, [](ProcessedRow& p) { p.CRI_Ri[14] = 89.6; }, {"90", kBlack, false}},
        {2, [](ProcessedRow& p) { p.CQS_Qi[15] = 79.6; }, {"80", kOrange, true}},
        {3, [](ProcessedRow& p) { p.CRI2012_Ri[17] = 89.4; }, {"89", kOrange, true}},
        {4, [](ProcessedRow& p) { p.TM3018.Ri[99] = 69.6; }, {"70", kBlue, true}},
        {4, [](ProcessedRow& p) { p.TM3018.Ri[99] = 84.6; }, {"85", kGreen, true}},
        {4, [](ProcessedRow& p) { p.TM3018.Ri[99] = 69.4; }, {"69", kRed, true}},
    };
    for (const Case& c : cases) {
        ProcessedRow p;
        p.TEST_CCT = 5000;
        c.set(p);
        check(CRIGrading::headerFixed(c.index, p), c.expect, "header " + std::to_string(c.index) + " " + c.expect.text);
    }
}

TEST(CriGrading, SelectableHeaderItems) {
    using CRIGrading::SelectRule;
    struct Case {
        int item;
        std::function<void(ProcessedRow&)> set;
        Expect refresh;
        std::optional<Expect> change;  // where the change handler's rule differs
    };
    const Case cases[] = {
        {0, [](ProcessedRow& p) { p.TEST_Duv = 0.0054; }, {".0054", kBlack, false}, {}},
        {0, [](ProcessedRow& p) { p.TEST_Duv = -0.0054; }, {"-.0054", kBlack, false}, {}},
        {0, [](ProcessedRow& p) { p.TEST_Duv = 0.00541; }, {".0054", kRed, true}, {}},
        {0, [](ProcessedRow& p) { p.TEST_Duv = -0.006; }, {"-.0060", kRed, true}, {}},
        {0, [](ProcessedRow& p) { p.TEST_Duv = 1000; }, {"OOR", kRed, true}, {}},
        {1, [](ProcessedRow& p) { p.TEST_Brightness = 523.6; }, {"524 lux", kBlack, false}, {}},
        {2, [](ProcessedRow& p) { p.TEST_LER = 312.7; }, {"313 lm/W", kBlack, false}, {}},
        {2, [](ProcessedRow& p) { p.TEST_LER = 299.6; }, {"300 lm/W", kBlack, false}, {}},
        {3, [](ProcessedRow& p) { p.REF_CCTstring = "D65"; }, {"D65", kBlack, false}, {}},
        {4, [](ProcessedRow& p) { p.TM3015.REF_CCTstring = "4800 K/D48"; }, {"4800 K/D48", kBlack, false}, {}},
        {5, [](ProcessedRow& p) { p.TM3018.REF_CCTstring = "3000 K"; }, {"3000 K", kBlack, false}, {}},
        {6, [](ProcessedRow& p) { p.CRI_Ri[8] = -148.2; }, {"-148", kRed, true}, {}},
        {6, [](ProcessedRow& p) { p.CRI_Ri[8] = 79.4; }, {"79", kRed, true}, {}},
        {6, [](ProcessedRow& p) { p.CRI_Ri[8] = 79.6; }, {"80", kBlack, false}, {}},
        {7, [](ProcessedRow& p) { p.CRI_R9R14 = 70; }, {"70", kRed, true}, {}},
        {8, [](ProcessedRow& p) { p.CRI_R1R14 = 95; }, {"95", kBlack, false}, {}},
        {9, [](ProcessedRow& p) { p.CQS_Qi[16] = 89.4; }, {"89", kOrange, true}, {}},
        {10, [](ProcessedRow& p) { p.CQS_Qi[17] = 79.6; }, {"80", kBlack, false}, {}},
        {10, [](ProcessedRow& p) { p.CQS_Qi[17] = 140; }, {"140", kBlack, false}, {}},
        {11, [](ProcessedRow& p) { p.GAI = 130.4; }, {"130", kOrange, true}, {}},
        {11, [](ProcessedRow& p) { p.GAI = 9.4; }, {"9", kRed, true}, {}},
        {12, [](ProcessedRow& p) { p.GAI = 131; p.GAI_Ra = 111; }, {"111", kRed, true}, {}},
        {12, [](ProcessedRow& p) { p.GAI = 135; p.GAI_Ra = 90; }, {"90", kRed, true}, {}},
        {12, [](ProcessedRow& p) { p.GAI = 120; p.GAI_Ra = 105; }, {"105", kOrange, true}, {}},
        {13, [](ProcessedRow& p) { p.MCRI_Rm = 79.4; }, {"79", kRed, true}, {}},
        {14, [](ProcessedRow& p) { p.MCRI_Si[10] = 0.7268; }, {".727", kBlack, false}, {}},
        {14, [](ProcessedRow& p) { p.MCRI_Si[10] = 0.7267; }, {".727", kRed, true}, {}},
        {15, [](ProcessedRow& p) { p.TM3015.Ri[99] = 67.6; }, {"68", kOrange, true}, {}},
        {15, [](ProcessedRow& p) { p.TM3015.Ri[99] = 75.6; }, {"76", kBlack, false}, {}},
        {16, [](ProcessedRow& p) { p.TM3015.Ri[14] = 67.2; p.TM3015.Ri[17] = 68.4; }, {"68", kOrange, true}, {}},
        {16, [](ProcessedRow& p) { p.TM3015.Ri[14] = 70; p.TM3015.Ri[17] = 80; }, {"75", kOrange, true}, {}},
        {16, [](ProcessedRow& p) { p.TM3015.Ri[14] = 72; p.TM3015.Ri[17] = 80; }, {"76", kBlack, false}, {}},
        {17, [](ProcessedRow& p) { p.TM3015.Ri[100] = 97.6; }, {"98", kBlack, false}, {}},
        {17, [](ProcessedRow& p) { p.TM3015.Ri[100] = 110.4; }, {"110", kBlack, false}, {}},
        {17, [](ProcessedRow& p) { p.TM3015.Ri[100] = 110.6; }, {"111", kOrange, true}, {}},
        {17, [](ProcessedRow& p) { p.TM3015.Ri[100] = 87; }, {"87", kRed, true}, {}},
        {18, [](ProcessedRow& p) { p.TM3018.Ri[14] = 84; p.TM3018.Ri[17] = 84; }, {"84", kBlue, true}, {}},
        {18, [](ProcessedRow& p) { p.TM3018.Ri[14] = 84.2; p.TM3018.Ri[17] = 85; }, {"85", kGreen, true},
         Expect{"85", kChangeGreen, true}},
        {19, [](ProcessedRow& p) { p.TM3018.Ri[100] = 88.6; }, {"89", kBlue, true}, {}},
        {19, [](ProcessedRow& p) { p.TM3018.Ri[100] = 88; }, {"88", kRed, true}, Expect{"88", kBlue, true}},
        {19, [](ProcessedRow& p) { p.TM3018.Ri[100] = 99.6; }, {"100", kPurple, true}, {}},
        {19, [](ProcessedRow& p) { p.TM3018.Ri[100] = 99; }, {"99", kBlue, true}, {}},
    };
    for (const Case& c : cases) {
        ProcessedRow p;
        c.set(p);
        const std::string what = "item " + std::to_string(c.item) + " " + c.refresh.text;
        check(*CRIGrading::headerSelectable(c.item, p, SelectRule::Refresh), c.refresh, what + " (refresh)");
        check(*CRIGrading::headerSelectable(c.item, p, SelectRule::Change), c.change.value_or(c.refresh),
              what + " (change)");
    }
    ProcessedRow p;
    EXPECT_FALSE(CRIGrading::headerSelectable(-1, p, SelectRule::Refresh));
    EXPECT_FALSE(CRIGrading::headerSelectable(20, p, SelectRule::Change));
}

TEST(CriGrading, MetricLabels) {
    ProcessedRow p;
    p.CRI_Ri[14] = 79.6;
    p.CRI_Ri[8] = -148;
    p.CRI_R9R14 = 95;
    p.CRI_R1R14 = 80.2;
    p.CQS_Qi[15] = 89.6;
    p.CQS_Qi[16] = 85;
    p.CQS_Qi[17] = 85;
    p.CRI2012_Ri[17] = 70;
    const auto cri = CRIGrading::criLabels(p);
    check(cri[0], {"80", kOrange, std::nullopt}, "Ra keeps its weight");
    check(cri[1], {"-148", kRed, true}, "R9");
    check(cri[2], {"95", kBlack, false}, "R(9-14)");
    check(cri[3], {"80", kBlack, false}, "R(1-14)");
    const auto cqs = CRIGrading::cqsLabels(p);
    check(cqs[0], {"90", kBlack, std::nullopt}, "Qa");
    check(cqs[1], {"85", kOrange, true}, "Qf");
    check(cqs[2], {"85", kBlack, false}, "Qg has no orange band");
    check(CRIGrading::cri2012Label(p), {"70", kRed, std::nullopt}, "Ra,2012");
    p.CRI2012_Ri[17] = std::nan("");
    EXPECT_EQ(CRIGrading::cri2012Label(p).rgb, kBlack) << "a value that is not a number takes the last case";
}

TEST(CriGrading, TM30LabelsOfBothEditions) {
    struct Case {
        int version;
        double rf, rfh1, rg, rcs;
        Expect rfE, rfh1E, rgE, rcsE;
    };
    const Case cases[] = {
        {0, 84.6, 69.4, 100, 0, {"85", kGreen, {}}, {"69", kRed, true}, {"100", kPurple, true}, {"0%", kPurple, true}},
        {0, 90, 90, 95, -12, {"90", kGreen, {}}, {"90", kGreen, true}, {"95", kBlue, true}, {"-12%", kBlue, true}},
        {0, 90, 80, 95, -13, {"90", kGreen, {}}, {"80", kBlue, true}, {"95", kBlue, true}, {"-13%", kRed, true}},
        {0, 90, 80, 95, 16, {"90", kGreen, {}}, {"80", kBlue, true}, {"95", kBlue, true}, {"16%", kPurple, true}},
        {0, 60, 80, 85, 3, {"60", kRed, {}}, {"80", kBlue, true}, {"85", kRed, true}, {"3%", kBlack, false}},
        {0, 60, 80, 85, -0.3, {"60", kRed, {}}, {"80", kBlue, true}, {"85", kRed, true}, {"0%", kBlack, false}},
        {0, 90, 90, 105, -13, {"90", kGreen, {}}, {"90", kGreen, true}, {"105", kPurple, true}, {"-13%", kRed, true}},
        {1, 75.6, 70, 111, 9, {"76", kBlack, {}}, {"70", kOrange, true}, {"111", kOrange, true}, {"9%", kBlack, false}},
        {1, 60, 80, 110, 10, {"60", kRed, {}}, {"80", kBlack, false}, {"110", kBlack, false}, {"10%", kOrange, true}},
        {1, 80, 67, 87, 19, {"80", kBlack, {}}, {"67", kRed, true}, {"87", kRed, true}, {"19%", kRed, true}},
        {1, 80, 67, 98, -2, {"80", kBlack, {}}, {"67", kRed, true}, {"98", kBlack, false}, {"-2%", kOrange, true}},
    };
    for (const Case& c : cases) {
        ProcessedRow p;
        CRIProcessing::TM30Results& tm = c.version == 0 ? p.TM3018 : p.TM3015;
        tm.Ri[99] = c.rf;
        tm.ChromaBin[0][3][0] = c.rfh1;
        tm.Ri[100] = c.rg;
        tm.HCshift[1][0] = c.rcs;
        const auto labels = CRIGrading::tm30Labels(p, c.version);
        const std::string what = "version " + std::to_string(c.version) + " Rg " + c.rgE.text + " Rcs " + c.rcsE.text;
        check(labels[0], c.rfE, what + " Rf");
        check(labels[1], c.rfh1E, what + " Rf,h1");
        check(labels[2], c.rgE, what + " Rg");
        check(labels[3], c.rcsE, what + " Rcs,h1");
    }
}

TEST(CriGrading, DesignIntentLevels) {
    struct Case {
        double rf, rg, rcs, rfh1;
        CRIGrading::DesignIntent levels;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {"-", "-", "-"}},
        {77.6, 95, 0, 0, {"1", "-", "-"}},
        {77.4, 95, 0, 0, {"2", "-", "-"}},
        {80, 118, 15.4, 0, {"1", "1", "-"}},
        {80, 96, -1.4, 0, {"1", "-", "-"}},
        {80, 96, -1.6, 0, {"2", "-", "-"}},
        {80, 96, 17, 0, {"2", "-", "-"}},
        {70, 89, -12, 0, {"3", "-", "-"}},
        {80, 125, 5, 0, {"1", "3", "-"}},
        {80, 112, 6, 0, {"1", "2", "-"}},
        {72, 112, 20, 0, {"3", "2", "-"}},
        {96, 100, 0, 70, {"1", "3", "1"}},
        {92, 100, 0, 88, {"1", "3", "3"}},
        {92, 100, 0, 80, {"1", "3", "-"}},
        {91, 100, 0, 90, {"1", "3", "2"}},
    };
    for (const Case& c : cases) {
        CRIProcessing::TM30Results tm;
        tm.Ri[99] = c.rf;
        tm.Ri[100] = c.rg;
        tm.HCshift[1][0] = c.rcs;
        tm.ChromaBin[0][3][0] = c.rfh1;
        CRIGrading::DesignIntent cat{"9", "9", "9"};
        CRIGrading::TM3018_categorize(tm, cat);
        EXPECT_EQ(cat, c.levels) << c.rf << " " << c.rg << " " << c.rcs << " " << c.rfh1;
    }
    EXPECT_EQ(CRIGrading::designIntentText({"2", "-", "3"}), "P2 | V- | F3");
    EXPECT_EQ(CRIGrading::designIntentText({"-", "-", "-"}).size(), 12u);
}

}  // namespace
