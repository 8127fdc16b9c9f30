// The Graph data file: its header, source lines, data rows and a read-back
// through the project's own import reader.
#include <gtest/gtest.h>

#include <vector>

#include "io/cgats_reader.h"
#include "state/GlobalVariables.h"
#include "support/text_lines.h"
#include "tools/graph/graph_export.h"

using GraphExport::Snapshot;

namespace {

using TestSupport::tabFields;
using TestSupport::textLines;

// The first line that begins with prefix, or "".
std::string lineStarting(const std::string& text, const std::string& prefix, int skip = 0) {
    for (const std::string& l : textLines(text))
        if (l.rfind(prefix, 0) == 0 && skip-- == 0) return l;
    return {};
}

Snapshot base() {
    Snapshot s;
    s.titles = {"Sample #1 (S1)", "Sample #2 (S2)"};
    s.names = {"red tile 2", "blue"};
    s.instrumentInternal = "i1Pro2";
    s.uvFilter = "0";
    s.serialNumber = "1234567";
    s.version = "1.0";
    s.date = "2026-12-17";
    s.time = "23:40:00";
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 36; ++i) s.spectra[r][i] = 0.01 * (i + 1) * (r + 1);
    return s;
}

// One quoted string (no longer doubled quotes, which strict readers refuse); the items keep their tabs.
std::string source(const std::string& v) { return "MEASUREMENT_SOURCE\t\"" + v + "\""; }

}  // namespace

TEST(GraphExport, SampleSourceLinesByteForByte) {
    Snapshot s = base();
    s.titles = {"S1: Emission", "S2: Ambient"};
    s.phot = {120.4, 523.7, 0};
    s.cct = {6504, 3012, 0};
    s.cri = {0, 82};
    s.criRef = {"", "3012 K"};
    const std::string text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "MEASUREMENT_SOURCE"),
              source("S1: Emission\tIlluminant:D50\tObserver:2_deg\tUnits=mW/nm/m2/sr\tLuminance=120_cd/m2\t"
                     "CCT=6504_K\tWhiteBase=Automatic\tFilter=no"));
    EXPECT_EQ(lineStarting(text, "MEASUREMENT_SOURCE", 1),
              source("S2: Ambient\tIlluminant:D50\tObserver:2_deg\tUnits=mW/nm/m2\tIlluminance=524_lux \t"
                     "CCT=3012_K\tCRI=82\tCRI_Ref=3012_K\tWhiteBase=Automatic\tFilter=no"));

    s.titles = {"S1: Flash", "S2: Reflectance (M0)"};
    s.phot = {1300, 0, 0};
    s.cct = {6504, 0, 0};
    s.cri = {95, 0};
    s.criRef = {"D65", ""};
    const std::string flash = GraphExport::build(s);
    EXPECT_EQ(lineStarting(flash, "MEASUREMENT_SOURCE"),
              source("S1: Flash\tIlluminant:D50\tObserver:2_deg\tUnits=mJ/nm/m2\tIlluminance=1300_lux-sec \t"
                     "CCT=6504_K\tCRI=95\tCRI_Ref=D65\tWhiteBase=Automatic\tFilter=no"));
    EXPECT_EQ(lineStarting(flash, "MEASUREMENT_SOURCE", 1),
              source("S2: Reflectance (M0)\tIlluminant:D50\tObserver:2_deg\tUnits=Reflectance(0-1)\t"
                     "WhiteBase=Automatic\tFilter=no"));
    // An emission reading without CCT has no CCT item.
    s.titles = {"S1: Emission", "Sample #2 (S2)"};
    s.cct = {0, 0, 0};
    s.phot = {0.5, 0, 0};
    EXPECT_EQ(lineStarting(GraphExport::build(s), "MEASUREMENT_SOURCE"),
              source("S1: Emission\tIlluminant:D50\tObserver:2_deg\tUnits=mW/nm/m2/sr\tLuminance=0.50_cd/m2\t"
                     "WhiteBase=Automatic\tFilter=no"));
}

TEST(GraphExport, PhotometricAndColourNumberTexts) {
    const std::pair<double, const char*> phot[] = {{0.5, "0.50"}, {0.994, "0.99"}, {0.995, "1.0"}, {5.26, "5.3"},
                                                   {9.94, "9.9"}, {9.95, "10"},    {120.4, "120"}, {-3.2, "-3.20"}};
    for (auto [v, t] : phot) EXPECT_EQ(GraphExport::photometricText(v), t) << v;
    const std::pair<double, const char*> colour[] = {{100, "100.0"}, {10, "10.00"},   {1, "1.000"},   {0.9999, "0.9999"},
                                                     {99.996, "100.00"}, {-12.5, "-12.50"}, {250.26, "250.3"}};
    for (auto [v, t] : colour) EXPECT_EQ(GraphExport::colourText(v), t) << v;
}

TEST(GraphExport, ThirdSpectrumSourceNameAndRow) {
    Snapshot s = base();
    s.titles = {"S1: Reflectance (M1)", "S2: Reflectance (M1)"};
    s.mathChoice = 2;
    std::string text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "MEASUREMENT_SOURCE", 2), source("SM: S1_plus_S2"));
    EXPECT_EQ(lineStarting(text, "# Spectrum Math (SM) name: "), "# Spectrum Math (SM) name: \t\"S1_plus_S2\"");

    s.titles = {"S1: Reflectance (M1)", "S2: Emission"};
    s.mathChoice = 1;
    s.phot[2] = 52.6;
    EXPECT_EQ(lineStarting(GraphExport::build(s), "MEASUREMENT_SOURCE", 2),
              source("SM: S1_times_S2\tUnits=mW/nm/m2/sr\tLuminance=53_cd/m2"));

    s.titles = {"S1: Flash", "S2: Flash"};
    s.mathChoice = 3;
    s.phot[2] = 523.4;
    EXPECT_EQ(lineStarting(GraphExport::build(s), "MEASUREMENT_SOURCE", 2),
              source("SM: S1_and_S2_Avg\tUnits=mJ/nm/m2\tIlluminance=523_lux-sec"));

    // A reference against S1 with S2 empty; the name keeps its blank.
    s.titles = {"S1: Ambient", "Sample #2 (S2)"};
    s.mathChoice = 6;
    s.referenceName = "3200 K";
    s.phot[2] = 88;
    s.spectra[3][0] = -0.25;  // negative values of a reference row read 0.0000
    text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "MEASUREMENT_SOURCE", 1), source("REF: 3200 K\tUnits=mW/nm/m2\tIlluminance=88_lux"));
    EXPECT_EQ(lineStarting(text, "# Reference Illuminant (REF) name: "),
              "# Reference Illuminant (REF) name: \t\"3200 K-Ref_for_S1\"");
    EXPECT_EQ(lineStarting(text, "NUMBER_OF_SETS"), "NUMBER_OF_SETS\t2");
    const auto ref = tabFields(lineStarting(text, "2\t"));
    ASSERT_EQ(ref.size(), 44u);
    EXPECT_EQ(ref[1], "\"3200 K-Ref_for_S1\"");
    EXPECT_EQ(ref[8], "0.0000");
    EXPECT_EQ(ref[9], "0.0800") << "row 3 of the spectra";

    s.titles = {"S1: Emission", "S2: Flash"};
    s.mathChoice = 7;
    s.referenceName = "D65";
    EXPECT_EQ(lineStarting(GraphExport::build(s), "# Reference Illuminant (REF) name: "),
              "# Reference Illuminant (REF) name: \t\"D65-Ref_for_S2\"");
    EXPECT_EQ(lineStarting(GraphExport::build(s), "MEASUREMENT_SOURCE", 2),
              source("REF: D65\tUnits=mJ/nm/m2\tIlluminance=88_lux-sec"));
}

TEST(GraphExport, FieldsAndDataRows) {
    Snapshot s = base();
    s.titles = {"Sample #1 (S1)", "S2: Reflectance (M0)"};
    s.names = {"", "red tile 2"};
    s.space[3] = {99.996, -12.5, 0.5};
    s.space[4] = {250.26, 1, -0.00004};
    s.spectra[1][0] = -0.01;
    std::string text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "NUMBER_OF_FIELDS"), "NUMBER_OF_FIELDS\t44");
    EXPECT_EQ(lineStarting(text, "# Sample-2 (S2) name: "), "# Sample-2 (S2) name: \t\"red tile 2\"");
    EXPECT_EQ(lineStarting(text, "# Sample-1"), "");
    const auto row = tabFields(lineStarting(text, "1\t"));
    ASSERT_EQ(row.size(), 44u);
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + 9),
              (std::vector<std::string>{"1", "\"red_tile_2\"", "100.00", "-12.50", "0.5000", "250.3", "1.000", "0.0000",
                                        "-0.0100"}));
    const auto format = tabFields(lineStarting(text, "SAMPLE_ID\t"));
    EXPECT_EQ(format[5], "L*C*h(ab)_L");
    EXPECT_EQ(format.back(), "nm730");

    s.spaceRow = 3;
    s.twoDegrees = false;
    text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "NUMBER_OF_FIELDS"), "NUMBER_OF_FIELDS\t47");
    const auto f47 = tabFields(lineStarting(text, "SAMPLE_ID\t"));
    ASSERT_EQ(f47.size(), 47u);
    EXPECT_EQ(std::vector<std::string>(f47.begin() + 5, f47.begin() + 11),
              (std::vector<std::string>{".XYZ_X", ".XYZ_Y", ".XYZ_Z", "L*a*b*(D50-2_deg)_L", "L*a*b*(D50-2_deg)_a",
                                        "L*a*b*(D50-2_deg)_b"}));
    EXPECT_EQ(tabFields(lineStarting(text, "1\t")).size(), 47u);
    s.twoDegrees = true;
    s.illuminant = "D65";
    EXPECT_EQ(lineStarting(GraphExport::build(s), "NUMBER_OF_FIELDS"), "NUMBER_OF_FIELDS\t47");
}

TEST(GraphExport, FilterWordPerSampleFromItsOwnTitle) {
    Snapshot s = base();
    s.instrumentInternal = "i1Pro3(LA)";
    s.titles = {"S1: Reflectance (M0)", "S2: Reflectance (M3)"};
    std::string text = GraphExport::build(s);
    EXPECT_TRUE(lineStarting(text, "MEASUREMENT_SOURCE").ends_with("Filter=no\""));
    EXPECT_TRUE(lineStarting(text, "MEASUREMENT_SOURCE", 1).ends_with("Filter=Polarized\""));
    s.titles = {"S1: Reflectance (M3)", "Sample #2 (S2)"};
    EXPECT_TRUE(lineStarting(GraphExport::build(s), "MEASUREMENT_SOURCE").ends_with("Filter=Polarized\""));
    EXPECT_EQ(GraphExport::filterWord("i1Pro", "1", ""), "UVcut");
    EXPECT_EQ(GraphExport::filterWord("i1Pro2NoAmb", "x", ""), "");
    EXPECT_EQ(GraphExport::filterWord("i1Pro3(SA)", "", "S1: Reflectance (M3)"), "no");
    EXPECT_EQ(GraphExport::filterWord("", "1", ""), "");
    s.instrumentInternal.clear();
    s.prefInstrument = "i1Pro / i1Pro 2 (XRGA)";
    text = GraphExport::build(s);
    EXPECT_EQ(lineStarting(text, "INSTRUMENTATION"), "INSTRUMENTATION \t\"i1Pro / i1Pro 2 (XRGA)\"");
    EXPECT_TRUE(lineStarting(text, "MEASUREMENT_SOURCE").ends_with("\tFilter=\""));
}

TEST(GraphExport, WholeFileFromFormatLineToEndData) {
    Snapshot s = base();
    s.titles = {"S1: Emission", "S2: Ambient"};
    s.names = {"lamp", "room"};
    s.phot = {120.4, 523.7, 0};
    s.cct = {6504, 3012, 0};
    s.cri = {0, 82};
    s.criRef = {"", "3012 K"};
    s.emissionLumCal = 160.04;
    s.emissionCCT = 6500;
    const std::string text = GraphExport::build(s, "\r\n");
    const std::string head =
        "CGATS.17\r\nORIGINATOR\t\"Orvanel Velquor, version 1.0\"\r\nKEYWORD\t\"LGOROWLENGTH\"\r\nLGOROWLENGTH\t1\r\n"
        "CREATED \t\"2026-12-17\"  # Time: 23:40:00\r\nINSTRUMENTATION \t\"i1Pro 2 (XRGA)\"\r\n"
        "# Instrument Serial Number: \t\"1234567\"\r\n#\r\n# Sample-1 (S1) name: \t\"lamp\"\r\n"
        "# Sample-2 (S2) name: \t\"room\"\r\n#\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::string notes =
        "#\r\n# Emission measurements:\r\n#    Important: Only x and y are absolute coordinates.\r\n"
        "#    Y and L* are relative to the calibration white Luminance for Emission measurements.\r\n"
        "#    The calibration Luminance was normalized to 100.\r\n"
        "#    Calibration white : \t\"160.0 cd/m2 (CCT: 6500 K)\"\r\n#\r\n# Ambient measurements:\r\n"
        "#    Important: Only x and y are absolute coordinates.\r\n"
        "#    Y and L* are always equal to 100 for Ambient measurements.\r\n#\r\n"
        "KEYWORD\t\"SAMPLE_ID\"\r\nKEYWORD\t\"SAMPLE_NAME\"\r\nNUMBER_OF_FIELDS\t44\r\nBEGIN_DATA_FORMAT \r\n";
    EXPECT_NE(text.find(notes), std::string::npos);
    EXPECT_NE(text.find("END_DATA_FORMAT\r\nNUMBER_OF_SETS\t2\r\nBEGIN_DATA\r\n1\t\"lamp\"\t"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\nEND_DATA\r\n"));
    // Nothing but the line end separates lines.
    std::string stripped = text;
    std::size_t p;
    while ((p = stripped.find("\r\n")) != std::string::npos) stripped.erase(p, 2);
    EXPECT_EQ(stripped.find_first_of("\r\n"), std::string::npos);
    // Two exports differ only in CREATED.
    Snapshot later = s;
    later.time = "23:41:07";
    const auto a = textLines(text), b = textLines(GraphExport::build(later, "\r\n"));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].rfind("CREATED", 0) != 0) {
            EXPECT_EQ(a[i], b[i]);
        }
    }
}

TEST(GraphExport, ReadsBackWithTheImportReader) {
    Snapshot s = base();
    s.titles = {"S1: Reflectance (M0)", "S2: Reflectance (M0)"};
    s.names = {"red tile 2", "blue"};
    s.mathChoice = 3;
    ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(GraphExport::build(s), "Graph_Data.txt", 0, {"spectrum"}, false));
    // The reader turns the underscores of a name back into blanks.
    EXPECT_EQ(GlobalVariables::Sample_NameArray,
              (std::vector<std::string>{"red tile 2", "blue", "S1 and S2 Avg"}));
    const auto& a = GlobalVariables::Sample_spectrumArray;
    ASSERT_EQ(a.rows(), 36u);
    for (std::size_t sample = 0; sample < 3; ++sample)
        for (std::size_t r = 0; r < 36; ++r)
            EXPECT_NEAR(a.at(r, sample), s.spectra[sample][r], 5e-5) << sample << " " << r;
}

TEST(GraphExport, EmptyWindowHasNoData) {
    Snapshot s = base();
    EXPECT_FALSE(GraphExport::hasData(s));
    s.titles[1] = "S2: Flash";
    EXPECT_TRUE(GraphExport::hasData(s));
}
