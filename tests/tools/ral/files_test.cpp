// The RAL DESIGN tool's texts: copy items and copy texts, the measurement
// report and the CGATS.17 file of a batch conversion, with its read-back
// through the import's own row rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "io/row_parsers.h"
#include "support/text_lines.h"
#include "tools/ral/ral_files.h"

using namespace RalFiles;

namespace {

using TestSupport::textLines;
using Items = std::vector<std::string>;

std::array<std::string, 9> shown() {
    return {"000   50   0", "003   45   20", "233   07   05",
            "52.31  /  -1.20  /  15.03", "45.00  /  20.00  /  1.00", "7.20  /  -3.00  /  -4.00",
            "52.31  /  15.08  /  94.56", "45.00  /  20.02  /  2.86", "7.20  /  5.00  /  233.13"};
}

}  // namespace

TEST(RalCopy, ItemsByLampMeasuredSetAndField) {
    EXPECT_EQ(copyItems(4, false, "M0M1M2"), Items{"(no data to copy)"});
    const Items full4{"Copy data: L*a*b* (M1)", "Copy data: L*a*b* (M0, M1, M2)", "-",
                      "Copy data: M1 (L*a*b*, L*C*h, RAL)", "-", "Copy All data"};
    EXPECT_EQ(copyItems(4, true, "M0M1M2"), full4);
    EXPECT_EQ(copyItems(4, true, "M0M1M2M3"), full4);
    EXPECT_EQ(copyItems(6, true, "M0M1M2")[0], "Copy data: L*C*h (M0)");
    EXPECT_EQ(copyItems(8, true, "M0"), (Items{"Copy data: L*C*h (M0 only)", "Copy data: M0 only (L*a*b*, L*C*h, RAL)"}));
    EXPECT_EQ(copyItems(0, true, "M0"), (Items{"Copy data: RAL (M0)", "Copy data: M0 (L*a*b*, L*C*h, RAL)"}));
    EXPECT_EQ(copyItems(2, true, "M2"), (Items{"Copy data: RAL (M2)", "Copy data: M2 (L*a*b*, L*C*h, RAL)"}));
    EXPECT_EQ(copyItems(3, true, "M2"), (Items{"Copy data: L*a*b* (M2 only)", "Copy data: M2 only (L*a*b*, L*C*h, RAL)"}));
    EXPECT_TRUE(copyItems(3, true, "").empty());
}

TEST(RalCopy, TextsOfEachCaption) {
    const auto cells = shown();
    EXPECT_EQ(copyText("Copy data: L*a*b* (M0)", cells, "\n"), "52.31\t-1.20\t15.03");
    EXPECT_EQ(copyText("Copy data: L*a*b* (M0 only)", cells, "\n"), "52.31\t-1.20\t15.03");
    EXPECT_EQ(copyText("Copy data: RAL (M2 only)", cells, "\n"), "233\t07\t05");
    EXPECT_EQ(copyText("Copy data: RAL (M0, M1, M2)", cells, "\n"),
              "Mx\tH\tL\tC\nM0\t000\t50\t0\nM1\t003\t45\t20\nM2\t233\t07\t05");
    EXPECT_EQ(copyText("Copy data: M1 (L*a*b*, L*C*h, RAL)", cells, "\n"),
              "M1\nL*a*b*\t45.00\t20.00\t1.00\nL*C*h\t45.00\t20.02\t2.86\nRAL\t003\t45\t20");
    EXPECT_EQ(copyText("Copy data: M2 only (L*a*b*, L*C*h, RAL)", cells, "\n"),
              copyText("Copy data: M2 (L*a*b*, L*C*h, RAL)", cells, "\n"));
    EXPECT_EQ(textLines(copyText("Copy All data", cells, "\n"))[0], "Mx\tL*\ta*\tb*\tL*\tC*\th\tH\tL\tC");
    EXPECT_EQ(textLines(copyText("Copy All data", cells, "\n"))[2], "M1\t45.00\t20.00\t1.00\t45.00\t20.02\t2.86\t003\t45\t20");
    // Empty cells keep labels and Tabs; a "M1 N.A." cell splits in two.
    std::array<std::string, 9> empty{};
    EXPECT_EQ(copyText("Copy All data", empty, "\n"), "Mx\tL*\ta*\tb*\tL*\tC*\th\tH\tL\tC\nM0\t\t\t\nM1\t\t\t\nM2\t\t\t");
    empty[4] = "M1 N.A.";
    EXPECT_EQ(copyText("Copy data: L*a*b* (M1)", empty, "\n"), "M1\tN.A.");
    EXPECT_EQ(copyText("(no data to copy)", cells, "\n"), "");
}

TEST(RalReport, OneConditionAndFullSet) {
    ReportInput in;
    in.version = "Velquor 0.1.0";
    in.date = "2026-12-18";
    in.time = "01:02:03";
    in.instrument = "i1Pro 2 (XRGA)";
    in.serial = "1000001";
    in.cells = shown();
    in.spectra[2].fill(0.5);
    in.spectra[2][0] = -0.000321;
    in.measCond = "M2";
    const auto m2 = textLines(report(in, "\n"));
    const std::vector<std::string> head{"RAL DESIGN Measurement Report", "", "Orvanel Velquor Version: \tVelquor 0.1.0",
                                        "Date: \t2026-12-18", "Time: \t01:02:03",
                                        "Instrumentation: \t\"i1Pro 2 (XRGA)\"",
                                        "Instrument Serial Number: \t\"1000001\"", "Instrument filter: \t\"UVcut\"",
                                        "ISO 13655 Measurement Condition: \t\"M2\"", "",
                                        "Standard Observer: \t\"10 deg. (CIE1964)\"",
                                        "Note: \t\"L*a*b* / L*C*h / HLC determined with Illuminant D65 and the 10 "
                                        "degree Observer (CIE1964)\"",
                                        "", "L*a*b*\t7.20\t-3.00\t-4.00", "L*C*h\t7.20\t5.00\t233.13", "RAL\t233\t07\t05",
                                        "", "Spectrum units: \t\"reflectance, 0 to 1\""};
    ASSERT_GE(m2.size(), head.size() + 2);
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(m2[i], head[i]) << i;
    EXPECT_EQ(m2[head.size()].substr(0, 16), "NAME\tnm380\tnm390");
    EXPECT_EQ(m2[head.size() + 1].substr(0, 20), "M2\t-.000321\t.500000\t");
    EXPECT_EQ(m2.size(), head.size() + 3) << "one spectrum row, then the closing empty line";
    EXPECT_EQ(m2.back(), "");
    EXPECT_TRUE(report(in, "\n").ends_with(".500000\n\n"));

    in.measCond = "M0M1M2M3";
    const auto full = textLines(report(in, "\n"));
    EXPECT_EQ(full[7], "Instrument filter: \t\"multiple\"");
    EXPECT_EQ(full[8], "ISO 13655 Measurement Conditions: \t\"M0, M1, M2, M3\"");
    EXPECT_EQ(full[12], "");
    EXPECT_EQ(full[13], "M0");
    EXPECT_EQ(full[14], "L*a*b*\t52.31\t-1.20\t15.03");
    EXPECT_EQ(full[28], "Mx\tL*\ta*\tb*\tL*\tC*\th\tH\tL\tC");
    EXPECT_EQ(full[31], "M2\t7.20\t-3.00\t-4.00\t7.20\t5.00\t233.13\t233\t07\t05");
    int spectrumRows = 0;
    for (const std::string& l : full)
        if (l.rfind("M", 0) == 0 && l.find("\t.") != std::string::npos && l.size() > 200) ++spectrumRows;
    EXPECT_EQ(spectrumRows, 3) << "no M3 row";
}

TEST(RalCgats, HeaderByConditionTagRowLengthAndStandard) {
    struct Case {
        const char* tag;
        const char* source;
        const char* filter;
        const char* condition;
    };
    const Case cases[] = {{"M0", "Filter=no", "no", "M0"},          {"M1", "Filter=D50", "D50", "M1"},
                          {"M2", "Filter=UVcut", "UV", "M2"},       {"M3", "Filter=Unknown", "Unknown", "M3"},
                          {"M0 M1 M2", "Filter=multiple", "multiple", "M0 M1 M2"}, {"", "Filter=Unknown", "Unknown", "Unknown"}};
    for (const Case& c : cases) {
        BatchInput in;
        in.version = "Velquor 0.1.0";
        in.date = "2026-12-18";
        in.time = "01:02:03";
        in.fileName = "Chart one";
        in.measCondTag = c.tag;
        const auto l = textLines(cgats(in, "\n"));
        EXPECT_EQ(l[0], "CGATS.17");
        EXPECT_EQ(l[1], "");
        EXPECT_EQ(l[2], "ORIGINATOR\t\"Orvanel Velquor, version Velquor 0.1.0, RAL DESIGN tool\"");
        EXPECT_EQ(l[5], "# Input file name: \t\"Chart one\"");
        EXPECT_EQ(l[7], "CREATED \t\"2026-12-18\"  # Time: 01:02:03") << "no LGOROWLENGTH for 0";
        EXPECT_EQ(l[8], "MEASUREMENT_SOURCE\t\"Illumination=D65 ObserverAngle=10 WhiteBase=Abs " + std::string(c.source) + "\"");
        // The keywords that CGATS.17 does not define are declared before their lines.
        EXPECT_EQ(l[9], "KEYWORD\t\"ILLUMINATION_NAME\"");
        EXPECT_EQ(l[10], "ILLUMINATION_NAME\t\"D65\"");
        EXPECT_EQ(l[11], "KEYWORD\t\"OBSERVER_ANGLE\"");
        EXPECT_EQ(l[12], "OBSERVER_ANGLE\t\"10\"");
        EXPECT_EQ(l[13], "FILTER\t\"" + std::string(c.filter) + "\"") << c.tag;
        EXPECT_EQ(l[14], "KEYWORD\t\"MEASUREMENT_CONDITION\"");
        EXPECT_EQ(l[15], "MEASUREMENT_CONDITION\t\"" + std::string(c.condition) + "\"") << c.tag;
        EXPECT_EQ(l[22], "DEVCALSTD\t\"Unknown\"");
    }
    BatchInput in;
    in.rowLength = 33;
    in.devCalStd = "XRGA";
    const auto l = textLines(cgats(in, "\n"));
    EXPECT_EQ(l[7], "KEYWORD\t\"LGOROWLENGTH\"");
    EXPECT_EQ(l[8], "LGOROWLENGTH\t33");
    EXPECT_EQ(l[24], "DEVCALSTD\t\"XRGA\"");
}

TEST(RalCgats, DataWithAndWithoutNamesReadsBackByTheImportsRules) {
    BatchInput in;
    in.fileName = "Chart";
    for (double a : {-2.5, 20.0, 0.0}) {
        Sample s;
        s.lab = {a == 0.0 ? 0.25 : 100.0, a, 1.0};
        std::array<std::string, 3> texts;
        s.notation = "003-45-20";
        s.hlc = {"003", "45", "20"};
        in.samples.push_back(s);
    }
    auto text = cgats(in, "\n");
    auto l = textLines(text);
    // The first line that is the text, or that starts with it followed by a Tab.
    auto at = [&](const std::string& start) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i] == start || l[i].rfind(start + "\t", 0) == 0) return i;
        return l.size();
    };
    EXPECT_EQ(l[at("NUMBER_OF_FIELDS")], "NUMBER_OF_FIELDS\t8");
    EXPECT_EQ(l[at("BEGIN_DATA_FORMAT") + 1], "SAMPLE_ID\tSAMPLE_NAME\tLAB_L\tLAB_A\tLAB_B\tHLC_H\tHLC_L\tHLC_C");
    EXPECT_EQ(l[at("BEGIN_DATA") + 1], "1\t\"003-45-20\"\t100.0000\t-2.5000\t1.0000\t003\t45\t20");
    EXPECT_EQ(l[at("BEGIN_DATA") + 3].substr(0, 10), "3\t\"003-45-");
    EXPECT_EQ(std::count(l.begin(), l.end(), "KEYWORD\t\"SAMPLE_REF\""), 0);
    EXPECT_TRUE(text.ends_with("END_DATA\n"));

    // With the file's own IDs and names holding blanks and a quote.
    in.ids = {10, 20, 30};
    in.names = {"patch one", "tile \"B\"", "x\ty"};
    text = cgats(in, "\n");
    l = textLines(text);
    EXPECT_EQ(l[at("NUMBER_OF_FIELDS")], "NUMBER_OF_FIELDS\t9");
    EXPECT_NE(at("# The sample REF is the patch name in the original file."), l.size());
    const std::size_t first = at("BEGIN_DATA") + 1;
    EXPECT_EQ(l[first], "10\t\"patch one\"\t\"003-45-20\"\t100.0000\t-2.5000\t1.0000\t003\t45\t20");
    EXPECT_EQ(l[first + 1].substr(0, 13), "20\t\"tile 'B'\"");
    EXPECT_EQ(l[first + 2].substr(0, 9), "30\t\"x y\"\t");
    // The import counts every row's fields as the format declares them.
    for (std::size_t i = first; i < first + 3; ++i) EXPECT_EQ(ImportText::cgatsFieldCount(l[i]), 9) << l[i];
}
