// The Density Report builder: every section against its golden text from
// one fixture, the gates, the header lines, the marks, the number forms and
// the tabs.
#include <algorithm>
#include <cmath>
#include <limits>

#include "report_fixture.h"

namespace {

using namespace ReportFixture;
using DensityReport::Scope;

DensityReport::Settings settings(int test, bool absolute, int dotFormula) {
    DensityReport::Settings s;
    s.test = test;
    s.absolute.fill(absolute);
    s.formula = {0, dotFormula, 0, 0, 0};
    s.nFactor = 1.7;
    return s;
}

std::string titleOf(const std::string& section) { return section.substr(0, section.find('\n')); }

std::vector<std::string> titles(const std::string& report) {
    std::vector<std::string> t;
    const auto parts = sections(report);
    for (std::size_t i = 1; i < parts.size(); ++i) t.push_back(titleOf(parts[i]));
    return t;
}

// The lines of a text, without their line ends.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    return out;
}

bool contains(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

TEST(DensityReportTest, EverySectionAsItsGoldenText) {
    DensityData::DensityDataSet set;
    load(set);
    struct Run {
        DensityReport::Settings settings;
        std::vector<const char*> goldens;
    };
    const Run runs[] = {
        {settings(0, false, 1),
         {"header", "reflection_density_paper", "dot_area_yule_nielsen", "apparent_trap", "print_contrast_paper",
          "hue_grayness_saturation_paper"}},
        {settings(0, true, 2),
         {"header", "reflection_density_absolute", "spot_colour_tone_value", "apparent_trap",
          "print_contrast_absolute", "hue_grayness_saturation_absolute"}},
    };
    for (const Run& run : runs) {
        const std::string report = DensityReport::build(set, header(), Scope::All, run.settings);
        const auto parts = sections(report);
        ASSERT_EQ(parts.size(), run.goldens.size());
        for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], golden(run.goldens[i])) << run.goldens[i];
        // One line end closes the report, and nothing follows it.
        EXPECT_EQ(report.back(), '\n');
        EXPECT_NE(report[report.size() - 2], '\n');
    }
}

TEST(DensityReportTest, TheNumberFormsOfTheParts) {
    DensityData::DensityDataSet set;
    load(set);
    const std::string report = DensityReport::build(set, header(), Scope::All, settings(0, false, 0));
    const char* expected[] = {
        "C    \t1.42 \t1.36",           // 1.4236 and 1.3551
        "C    \t.15 \t.36 \t100%",       // a tint of 0.356, a dot area of 99.95
        "M    \t.25 \t.12 \t47.4%",      // 47.362
        "Trap: \t84.6% \tM/C blue",      // 84.63
        "C    \t1.40 \t.90 \t-151%",     // -150.6
        "M    \t.30 \t.20 \t112%",       // 112.4
        "Hue error: \t12.3% \tM -> Y",  // 12.34
        "Grayness: \t8.1%",              // 8.06
        "Saturation: \t1.20",            // 1.2
        "Formula: \tMurray-Davies",
    };
    for (const char* line : expected) EXPECT_TRUE(contains(report, line)) << line;
    EXPECT_FALSE(contains(report, "n_Factor: \t1.70"));  // Murray-Davies has no n factor
}

TEST(DensityReportTest, GatesChooseTheSections) {
    struct Case {
        const char* name;
        Scope scope;
        int current;
        std::vector<int> withData;
        int dotFormula;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"all, current test empty", Scope::All, 2, {0}, 0, {"REFLECTION DENSITY", "APPARENT TRAP"}},
        {"all, every test", Scope::All, 0, {0, 1, 2, 3, 4}, 0,
         {"REFLECTION DENSITY", "DOT / TONE (DOT AREA)", "APPARENT TRAP", "PRINT CONTRAST",
          "HUE - GRAYNESS - SATURATION"}},
        {"all, SCTV instead of the dot area", Scope::All, 3, {1, 3}, 2, {"DOT AREA / TONE VALUE", "PRINT CONTRAST"}},
        {"current only", Scope::Current, 3, {0, 1, 2, 3, 4}, 0, {"PRINT CONTRAST"}},
        {"current dot / tone with SCTV", Scope::Current, 1, {1}, 2, {"DOT AREA / TONE VALUE"}},
    };
    for (const Case& c : cases) {
        DensityData::DensityDataSet set;
        load(set);
        for (auto& t : set.testStatus) t = {};
        for (int t : c.withData) set.testStatus[t][3][3] = true;
        EXPECT_EQ(titles(DensityReport::build(set, header(), c.scope, settings(c.current, true, c.dotFormula))), c.titles)
            << c.name;
    }
}

TEST(DensityReportTest, DataCheckOfTheScope) {
    DensityData::DensityDataSet set;
    EXPECT_FALSE(DensityReport::hasData(set, Scope::All, 0));
    set.testStatus[2][4][3] = true;
    EXPECT_TRUE(DensityReport::hasData(set, Scope::All, 0));
    EXPECT_FALSE(DensityReport::hasData(set, Scope::Current, 0));
    EXPECT_TRUE(DensityReport::hasData(set, Scope::Current, 2));
}

TEST(DensityReportTest, CurrentTestWithoutDataKeepsItsFrameAndWhiteBase) {
    DensityData::DensityDataSet set;
    load(set);
    for (auto& t : set.testStatus) t = {};
    set.testStatus[0][1][3] = true;
    set.RefGrabStatus[4] = false;
    const auto parts = sections(DensityReport::build(set, header(), Scope::All, settings(4, true, 0)));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2], "HUE - GRAYNESS - SATURATION\n\nWhite base: \tAbsolute\n");
}

TEST(DensityReportTest, MarksOfAbsoluteReferencesAndUnmeasuredPaper) {
    DensityData::DensityDataSet set;
    load(set);
    set.PAPERmeasured = false;
    for (auto& ref : set.paperRef) ref.fill(-1.0);
    const std::string report = DensityReport::build(set, header(), Scope::All, settings(0, false, 0));
    const char* expected[] = {
        "C    \tn.a.\t1.38 \tn.a.",           // reflection density reference
        "C    \tn.a.\t1.38 \t.09 \t40.1%",    // dot area reference
        "C    \tn.a.\t1.18 \t.11 \t1.33",     // trap reference
        "C    \tn.a.\t1.41 \t.88 \t38.1%",    // print contrast reference
        "C    \tn.a.\t.11 \tLow",             // hue reference
        "C    \t...",                         // paper rows
        "C    \t1.30 \t...",                  // relative densities without paper
    };
    for (const char* line : expected) EXPECT_TRUE(contains(report, line)) << line;
    EXPECT_FALSE(contains(report, "C    \t.07"));
}

TEST(DensityReportTest, EachSectionPrintsItsOwnTestsPaperReference) {
    DensityData::DensityDataSet set;
    load(set);
    set.paperRef[0].fill(-1.0);  // test 0 grabbed under "Absolute", the trap under "Paper"
    const std::string report = DensityReport::build(set, header(), Scope::All, settings(0, false, 0));
    EXPECT_TRUE(contains(report, "C    \tn.a.\t1.38 \tn.a."));
    EXPECT_TRUE(contains(report, "C    \t.06 \t1.18 \t.11 \t1.33"));
}

TEST(DensityReportTest, NumbersThatAreNotFiniteReadNotApplicable) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    DensityData::DensityDataSet set;
    load(set);
    set.TRAPout[0] = nan;
    set.PCout[0][2] = std::numeric_limits<double>::infinity();
    set.TRAPin[0][1][0] = nan;
    const std::string report = DensityReport::build(set, header(), Scope::All, settings(0, false, 0));
    EXPECT_TRUE(contains(report, "Trap: \tn.a.\tM/C blue"));
    EXPECT_TRUE(contains(report, "Y    \t.10 \t.08 \tn.a."));
    EXPECT_TRUE(contains(report, "C    \t1.20 \tn.a.\t1.35"));
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("NaN"), std::string::npos);
    EXPECT_EQ(report.find("Inf"), std::string::npos);
}

TEST(DensityReportTest, TabsOfTheTrapSection) {
    DensityData::DensityDataSet set;
    load(set);
    const auto parts = sections(DensityReport::build(set, header(), Scope::Current, settings(2, false, 0)));
    ASSERT_EQ(parts.size(), 2u);
    // Tabs per line: the reference rows 4, the paper rows 1, the other
    // result rows 3, the trap lines 2; each heading as many as its rows.
    int rowTabs = 0;
    for (const std::string& line : lines(parts[1])) {
        if (line.empty() || line == "APPARENT TRAP") continue;
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        const auto starts = [&line](const char* s) { return line.rfind(s, 0) == 0; };
        int expected = rowTabs;
        if (starts("Formula") || starts("Note") || starts("PAPER")) {
            expected = rowTabs = 1;
        } else if (starts("REF.")) {
            expected = rowTabs = 4;
        } else if (starts("AVG.") || starts("#")) {
            expected = rowTabs = 3;
        } else if (starts("Trap: ")) {
            expected = 2;
        }
        EXPECT_EQ(tabs, expected) << line;
    }
}

TEST(DensityReportTest, HeaderLinesAndNames) {
    struct Filter {
        const char* device;
        const char* uv;
        std::optional<std::string> word;
    };
    const Filter filters[] = {
        {"i1Pro2", "1", "UVcut"},  {"i1Pro2NoAmb", "0", "no"}, {"i1Pro", "", ""},
        {"i1ProNoAmb", "1", "UVcut"}, {"i1Pro3(LA)NoAmb", "1", std::nullopt}, {"", "1", std::nullopt},
    };
    for (const Filter& f : filters) EXPECT_EQ(DensityReport::filterWord(f.device, f.uv), f.word) << f.device;
    EXPECT_EQ(DensityReport::conditionTag({false, true, false}), "M1");
    EXPECT_EQ(DensityReport::conditionTag({false, false, false}), "");
    EXPECT_EQ(DensityReport::fileName("M1"), "Density_Report-M1");
    EXPECT_EQ(DensityReport::fileName(""), "Density_Report-");
    EXPECT_EQ(DensityReport::formulaName(2, 1), "Brunner");
    EXPECT_EQ(DensityReport::formulaName(1, 1), "Yule-Nielson");
    EXPECT_EQ(DensityReport::formulaName(1, 5), "");
    EXPECT_EQ(DensityReport::scopeQuestion("", "Apparent Trap"),
              "() Do you want to export the data for ALL 'Measurement types' or just for the 'Apparent Trap' "
              "measurements?");

    // Without a filter line the empty line follows the serial number.
    DensityData::DensityDataSet set;
    load(set);
    DensityReport::Header h = header();
    h.filter.reset();
    h.serial.clear();
    const auto head = lines(sections(DensityReport::build(set, h, Scope::Current, settings(0, true, 0)))[0]);
    ASSERT_EQ(head.size(), 11u);
    EXPECT_EQ(head[6], "Instrument Serial Number: \t\"\"");
    EXPECT_EQ(head[7], "");
    EXPECT_EQ(head[8], "Density standard: \t\"Status T\"");
}

}  // namespace
