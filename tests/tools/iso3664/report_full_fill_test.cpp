#include <gtest/gtest.h>

#include "colour/rendering/cie13_cri.h"
#include "support/locale_scope.h"
#include "tools/iso3664/iso3664_report_full.h"
#include "tools/iso3664/iso3664_report_full_fill.h"

namespace {

using namespace ISOFullReport;
using ISO3664Model::BoothPosition;

const QColor kPass(0x82, 0xFF, 0x82), kFail(0xFF, 0x6E, 0x6E), kWarn(0xFF, 0xFF, 0x80), kGrey(0xC0, 0xC0, 0xC0),
    kWhite(0xFF, 0xFF, 0xFF);

// A measured position that passes everything.
BoothPosition good(double lux, int norm) {
    BoothPosition b;
    b.testStatus = true;
    b.Bright = lux;
    b.BrightNorm = norm;
    b.CCT = 5003;
    b.uv1976 = {0.2092, 0.4881, 0.0001, 0.0031, 0.0032};
    b.CRI = {92, 95, 94, 93, 91, 90, 92, 93, 88};
    b.MI = "C";
    b.MIdata = {0.35, 0, 0, 0, 0, 0};
    b.PFcode = {1, 1, 1, 1};
    return b;
}

struct FillTest : ::testing::Test {
    ISO3664Model::Store store;
    Input in;
    ISO3664reportFull report;
    Fill fill;

    void SetUp() override {
        in.store = &store;
        in.test = 0;
        in.targetText = "Goal";
        in.criText = "D50";
        in.miText = "D50";
    }
    BoothPosition& pos(int i) { return store.booth[static_cast<std::size_t>(in.test)][static_cast<std::size_t>(i)]; }
    const Reports::ReportLabel& L(const char* name) { return report.label(name); }
    void run() { fillAll(report, in, fill); }
};

TEST_F(FillTest, TitlesGoalsAndReferencesByTestAndMenu) {
    struct Case {
        int test;
        const char *title, *bright, *goal, *tol, *unif1, *unif2;
    } cases[] = {
        {0, "ISO 3664 Test Report:  Prints - Critical Comparison (P1)", "Illuminance (lux)", "Goal: 2000 lux",
         "Tolerance: +/- 500 OK; +/- 250 pref.", "Goal: Up to 1m x 1m: 75% +, relative to center",
         "For larger areas: 60% +, relative to center"},
        {1, "ISO 3664 Test Report:  Prints - Practical Appraisal (P2)", "Illuminance (lux)", "Goal: 500 lux",
         "Tolerance: +/- 125 lux", "Goal: Up to 1m x 1m: 75% +, relative to center",
         "For larger areas: 60% +, relative to center"},
        {2, "ISO 3664 Test Report:  Transparencies - Direct Viewing (T1)", "Luminance (cd/m2)", "Goal: 1270 cd/m2",
         "Tolerance: +/- 320 OK; +/- 160 pref.", "Goal: 75% +, relative to center",
         "Measured across the entire viewing plane"},
    };
    for (const Case& c : cases) {
        ISO3664reportFull r;
        Fill f;
        in.test = c.test;
        titlesGoalsReferences(r, in, f);
        EXPECT_EQ(r.label("ReportTitle").Text, c.title);
        EXPECT_EQ(r.label("BrightTitle").Text, c.bright);
        EXPECT_EQ(r.label("BrightGoal").Text, c.goal);
        EXPECT_EQ(r.label("BrightTol").Text, c.tol);
        EXPECT_EQ(r.label("BrightUnifGoal1").Text, c.unif1);
        EXPECT_EQ(r.label("BrightUnifGoal2").Text, c.unif2);
        EXPECT_EQ(r.label("ChromaRefCCT").Text, "CCT ref.: D50") << "Goal counts as D50";
        EXPECT_EQ(r.label("ChromaRefCCT").BackColor, kWhite);
        EXPECT_EQ(r.label("ChromaTol").Text, "u'v' tolerance: 0.0050 radius");
        EXPECT_EQ(r.label("CRIrefWP").Text, "Ref.: D50");
        EXPECT_EQ(r.label("CRInote2").Text, "");
        EXPECT_EQ(r.label("MIrefWP").Text, "MI ref.: D50");
        EXPECT_FALSE(f.chromaRefNotD50 || f.criRefNotD50 || f.miRefNotD50);
    }

    struct Ref {
        const char *target, *cri, *mi, *cct, *uv, *criLine, *note, *miLine;
    } refs[] = {
        {"5000 K", "Auto", "D75", "CCT ref.: 5000 K (NOT D50 as per ISO 3664)",
         "u'v' ref.: 5000 K (NOT D50 as per ISO 3664)", "CRI ref.: Auto (NOT D50 as per ISO 3664)",
         "Note: CRI ref. based on CCT", "MI ref.: D75 (NOT D50 as per ISO 3664)"},
        {"D65", "D65", "D55", "CCT ref.: D65 (NOT D50 as per ISO 3664)", "u'v' ref.: D65 (NOT D50 as per ISO 3664)",
         "CRI ref.: D65 (NOT D50 as per ISO 3664)", "", "MI ref.: D55 (NOT D50 as per ISO 3664)"},
    };
    for (const Ref& ref : refs) {
        ISO3664reportFull r;
        Fill f;
        in.targetText = ref.target, in.criText = ref.cri, in.miText = ref.mi;
        titlesGoalsReferences(r, in, f);
        EXPECT_EQ(r.label("ChromaRefCCT").Text, ref.cct);
        EXPECT_EQ(r.label("ChromaRef_uv").Text, ref.uv);
        EXPECT_EQ(r.label("CRIrefWP").Text, ref.criLine);
        EXPECT_EQ(r.label("CRInote2").Text, ref.note);
        EXPECT_EQ(r.label("MIrefWP").Text, ref.miLine);
        for (const char* n : {"ChromaRefCCT", "ChromaRef_uv", "CRIrefWP", "MIrefWP"})
            EXPECT_EQ(r.label(n).BackColor, kWarn) << n;
        EXPECT_TRUE(f.chromaRefNotD50 && f.criRefNotD50 && f.miRefNotD50);
    }
}

TEST_F(FillTest, OnlyTheCentreMeasured) {
    pos(0) = good(2003.4, 100);
    run();
    EXPECT_EQ(L("BrightCenter").Text, "2003");
    EXPECT_EQ(L("BrightCenter").BackColor, kPass);
    EXPECT_EQ(L("BrightPF").Text, "PASS");
    EXPECT_EQ(L("BrightUnifCenter").Text, "100%");
    EXPECT_EQ(L("BrightUnifCenter").BackColor, kPass);
    EXPECT_EQ(L("BrightUnifNote1").Text, "");
    EXPECT_EQ(L("BrightUnifPF").Text, "N.A.") << "one position: uniformity not judged";
    EXPECT_EQ(L("BrightUnifPF").BackColor, kGrey);
    for (const char* n : {"BrightUL", "BrightUnifLR", "KelvinUM", "CRI_MR", "QG_LL"}) {
        EXPECT_EQ(L(n).Text, "N.A.") << n;
    }
    EXPECT_EQ(L("ChromaUL").BackColor, kGrey);
    EXPECT_EQ(L("uvRadiusUL").Text, "");
    EXPECT_EQ(L("SI_UL").Text, "");
    EXPECT_EQ(L("MIvalueUL").Text, "");
    EXPECT_EQ(L("KelvinCenter").Text, "5003 K");
    EXPECT_EQ(L("uvRadiusCenter").Text, ".0032");
    EXPECT_EQ(L("ChromaCenter").BackColor, kPass);
    EXPECT_EQ(L("CRI_Center").Text, "92");
    EXPECT_EQ(L("SI_Center").Text, "SI min: 88");
    EXPECT_EQ(L("QG_Center").Text, "' C '");
    EXPECT_EQ(L("MIvalueCenter").Text, ".35");
    for (const char* n : {"ChromaPF", "CRI_PF", "MI_PF"}) {
        EXPECT_EQ(L(n).Text, "PASS") << n;
        EXPECT_EQ(L(n).BackColor, kPass) << n;
    }
}

// The booth page writes its decimals with the system's mark, as the monitor
// pages and the text report do: a comma system never gets ".0032" here.
TEST_F(FillTest, DecimalsTakeTheSystemMark) {
    pos(0) = good(2003.4, 100);
    for (const auto& [language, mark] : {std::pair{QLocale::German, ","}, std::pair{QLocale::English, "."}}) {
        LocaleScope scope{QLocale(language)};
        ISO3664reportFull r;
        Fill f;
        fillAll(r, in, f);
        SCOPED_TRACE(mark);
        EXPECT_EQ(r.label("uvRadiusCenter").Text, std::string(mark) + "0032");
        EXPECT_EQ(r.label("MIvalueCenter").Text, std::string(mark) + "35");
    }
}

// An index that could not be computed prints as "N.A.", never as a number.
TEST_F(FillTest, IndexThatCouldNotBeComputedIsNotAvailable) {
    pos(0) = good(2000, 100);
    pos(0).CRI[0] = pos(0).CRI[3] = static_cast<double>(Colour::kNoIndex);
    run();
    EXPECT_EQ(L("CRI_Center").Text, "N.A.");
    EXPECT_EQ(L("SI_Center").Text, "SI min: N.A.");
}

TEST_F(FillTest, EachVerdictResetsTheFailFlag) {
    pos(0) = good(2000, 100);
    pos(1) = good(1400, 70);  // outside 75-125 %: uniformity fails
    pos(1).PFcode = {0, 0, 0, 0};
    pos(1).CCT = 12000;
    pos(1).uv1976[4] = 0.00504;
    pos(1).CRI[0] = 92;
    pos(1).CRI[5] = -3;
    pos(1).MI = "D";
    pos(1).MIdata[0] = 1.2;
    in.targetText = "D65";
    run();
    for (const char* n : {"BrightUL", "BrightUnifUL", "ChromaUL", "CRISI_UL", "MI_UL"}) EXPECT_EQ(L(n).BackColor, kFail) << n;
    for (const char* n : {"BrightPF", "BrightUnifPF", "ChromaPF", "CRI_PF", "MI_PF"}) {
        EXPECT_EQ(L(n).Text, "FAIL") << n;
        EXPECT_EQ(L(n).BackColor, kFail) << n << ": a failure wins over the warning colour";
    }
    EXPECT_FALSE(fill.cells.cellFailed);
    EXPECT_EQ(L("BrightUnifUL").Text, "70%");
    EXPECT_EQ(L("KelvinUL").Text, "12000 K");
    EXPECT_EQ(L("uvRadiusUL").Text, ".0050") << "the colour follows the code, not the rounded text";
    EXPECT_EQ(L("SI_UL").Text, "SI min: -3");
    EXPECT_EQ(L("MIvalueUL").Text, "1.20");

    // Only the brightness cell fails: the next sections start clear.
    ISO3664reportFull r2;
    Fill f2;
    pos(1) = good(1000, 100);
    pos(1).PFcode = {0, 1, 2, 1};
    fillAll(r2, in, f2);
    EXPECT_EQ(r2.label("BrightPF").Text, "FAIL");
    EXPECT_EQ(r2.label("BrightUnifPF").Text, "PASS");
    EXPECT_EQ(r2.label("ChromaPF").BackColor, kWarn) << "passed under a reference other than D50";
    EXPECT_EQ(r2.label("CRISI_UL").BackColor, kPass) << "code 2 shows the pass colour";
    EXPECT_EQ(r2.label("CRI_PF").BackColor, kPass);
    EXPECT_EQ(r2.label("MI_PF").BackColor, kPass);
}

TEST_F(FillTest, CentreMissingUsesTheBrightestAndUngradedPositionsAreNotAvailable) {
    pos(2) = good(2100, 100);
    pos(5) = good(1900, 90);
    pos(2).MI = "n/a";
    pos(5).MI = "n/a";
    run();
    EXPECT_EQ(L("BrightCenter").Text, "N.A.");
    EXPECT_EQ(L("BrightUnifCenter").Text, "N.A.");
    EXPECT_EQ(L("BrightUnifCenter").BackColor, kGrey);
    EXPECT_EQ(L("BrightUnifNote1").Text, "Note: The reference is the brightest value");
    EXPECT_EQ(L("BrightUnifUM").Text, "100%");
    EXPECT_EQ(L("BrightUnifMR").Text, "90%");
    EXPECT_EQ(L("BrightUnifPF").Text, "PASS");
    EXPECT_EQ(L("QG_UM").Text, "N.A.");
    EXPECT_EQ(L("MI_UM").BackColor, kGrey);
    EXPECT_EQ(L("MIvalueUM").Text, "");
    EXPECT_EQ(L("MI_PF").Text, "N.A.") << "no position has a grade";
    EXPECT_EQ(L("MI_PF").BackColor, kGrey);
    EXPECT_EQ(L("CRI_PF").Text, "PASS");

    // One measured position that is not the centre: no note, "N.A." unless it fails.
    ISO3664reportFull r2;
    Fill f2;
    pos(5) = BoothPosition{};
    fillAll(r2, in, f2);
    EXPECT_EQ(r2.label("BrightUnifNote1").Text, "");
    EXPECT_EQ(r2.label("BrightUnifPF").Text, "N.A.");
    ISO3664reportFull r3;
    Fill f3;
    pos(2).BrightNorm = 130;
    fillAll(r3, in, f3);
    EXPECT_EQ(r3.label("BrightUnifPF").Text, "FAIL") << "the fail rule comes before the count rule";
}

TEST_F(FillTest, AMissingPositionArrayStopsTheFill) {
    in.test = 5;
    EXPECT_THROW(run(), std::out_of_range);
}

}  // namespace
