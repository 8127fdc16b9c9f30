// The Whiteness report text from fixed snapshots: whole files for a single
// paper under M2 and for every input with the external filter, the backing
// verdicts at and beyond their bounds, the header per instrument, the two
// refusals, the rows and ids of the data block, and the decimal mark of the
// comment lines on a "," system.
#include <gtest/gtest.h>

#include <QLocale>

#include "support/locale_scope.h"
#include "support/text_lines.h"
#include "tools/whiteness/whiteness_report.h"

using namespace WhitenessReport;

namespace {

using TestSupport::textLines;

// The line that starts with prefix, or "" when none does.
std::string lineStarting(const std::string& text, const std::string& prefix) {
    for (const std::string& l : textLines(text))
        if (l.rfind(prefix, 0) == 0) return l;
    return {};
}

std::string repeated(const std::string& field, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\t" + field;
    return out;
}

Snapshot base() {
    Snapshot s;
    s.origin.version = "9.9";
    s.origin.date = "2026-12-18";
    s.origin.time = "04:05:06";
    s.origin.instrument.chosen = "i1Pro 3";
    s.xyY65 = {{{0.3120, 0.3290, 81.5}, {0.3125, 0.3295, 89.25}, {0.3131, 0.3301, 88.1}}};
    s.lab65 = {{{92.2, -0.3, 1.1}, {95.7, 0.2, -2.1}, {95.1, 0.06, -1.44}}};
    s.xyY50 = {{{0.3455, 0.3581, 81.337}, {0.3461, 0.3590, 89.123}, {0.3470, 0.3600, 88.004}}};
    s.lab50 = {{{92.31, -0.456, 1.234}, {95.64, 0.5, -2.25}, {95.02, 0.004, -1.5}}};
    for (std::size_t c = 0; c < 6; ++c) s.spectra[c].fill(0.1 * static_cast<double>(c + 1));
    s.spectra[0].fill(0.85);
    return s;
}

// Every paper input and both backings held, all passing, the external filter.
Snapshot everything() {
    Snapshot s = base();
    s.paperHeld = {true, true, true};
    s.backingHeld = {true, true};
    s.curveEnabled = {true, true, true, true, true, true};
    s.filterName = "Filter A";
    s.CIE = {135.24, 140.56, 128.96};
    s.tint = {-0.123, 0.5, 1.234};
    s.message = {"Whit. && Tint Out-of-Range", "", "Whiteness Out-of-Range"};
    s.brightness = {88.46, 80.04};
    s.opacity = 91.26;
    s.whiteBacking = {{{95.5, 0.12, -1.5}, {95.5, 1.51, 274.6}}};
    s.whiteBackingR = {{{400, 0.30, 0.62}, {410, 0.30, 0.70}, {420, 0.75, 0.80}, {450, 0.75, 0.86},
                        {460, 0.80, 0.87}, {670, 0.80, 0.90}, {680, 0.75, 0.90}, {700, 0.75, 0.91}}};
    s.blackDensity = {1.52, 3.21};
    return s;
}

const std::string kDataFormat =
    "KEYWORD\t\"SAMPLE_ID\"\nKEYWORD\t\"SAMPLE_NAME\"\nNUMBER_OF_FIELDS\t38\nBEGIN_DATA_FORMAT \n"
    "SAMPLE_ID\tSAMPLE_NAME\tnm380\tnm390\tnm400\tnm410\tnm420\tnm430\tnm440\tnm450\tnm460\tnm470\tnm480\tnm490\t"
    "nm500\tnm510\tnm520\tnm530\tnm540\tnm550\tnm560\tnm570\tnm580\tnm590\tnm600\tnm610\tnm620\tnm630\tnm640\t"
    "nm650\tnm660\tnm670\tnm680\tnm690\tnm700\tnm710\tnm720\tnm730\nEND_DATA_FORMAT\n";

}  // namespace

TEST(WhitenessReport, OnlyPaperOnBlackUnderM2WithoutInstrument) {
    Snapshot s = base();
    s.paperHeld = {true, false, false};
    s.curveEnabled = {true, false, false, false, false, false};
    s.m2Filter = true;
    const std::string expected =
        "CGATS.17\n"
        "ORIGINATOR\t\"Orvanel Velquor, version 9.9\"\n"
        "KEYWORD\t\"LGOROWLENGTH\"\n"
        "LGOROWLENGTH\t1\n"
        "CREATED \t\"2026-12-18\"  # Time: 04:05:06\n"
        "INSTRUMENTATION \t\"i1Pro 3\"\n"
        "# \tInstrument Serial Number: \t\"\"\n"
        "MEASUREMENT_SOURCE\t\"Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=\"\n"
        "# \tIMPORTANT: This instrument has an 'undefined' filter. Make sure it has no UVcut filter before making "
        "fluorescence measurements.\n"
        "#\n"
        "# \tPAPER WHITENESS ANALYSIS REPORT\n"
        "#\n"
        "#\n"
        "# \tPAPER MEASUREMENTS \t(D65/2 deg.)\n"
        "# \tDescription \tx \ty \tY \tL* \ta* \tb* \n"
        "# \tD65 Illuminant \t.3127\t.3290\t100.0\t100.0\t.0\t.0\n"
        "# \tPaper on Bk \t.3120\t.3290\t81.50\t92.2\t-.30\t1.10\n"
        "#\n"
        "#\n"
        "# \tPAPER MEASUREMENTS \t(D50/2 deg.)\n"
        "# \tDescription \tx \ty \tY \tL* \ta* \tb* \n"
        "# \tD50 Illuminant \t.3457\t.3585\t100.0\t100.0\t.0\t.0\n"
        "# \tPaper on Bk \t.3455\t.3581\t81.34\t92.3\t-.46\t1.23\n"
        "#\n"
        "#\n"
        "# \tUV FILTER \n"
        "# \tFilter name: \tInstrument UVcut mode (M2)\n"
        "#\n" +
        kDataFormat +
        "NUMBER_OF_SETS\t1\n"
        "BEGIN_DATA\n"
        "1\t\"Paper-on-Bk\"" + repeated(".8500", 36) + "\n"
        "END_DATA\n";
    EXPECT_EQ(build(s, "\n"), expected);
}

TEST(WhitenessReport, EveryInputWithTheExternalFilter) {
    Snapshot s = everything();
    s.origin.instrument = {"i1Pro2", "i1Pro / i1Pro 2 (XRGA)", "1234567", "0"};
    const std::string expected =
        "CGATS.17\n"
        "ORIGINATOR\t\"Orvanel Velquor, version 9.9\"\n"
        "KEYWORD\t\"LGOROWLENGTH\"\n"
        "LGOROWLENGTH\t1\n"
        "CREATED \t\"2026-12-18\"  # Time: 04:05:06\n"
        "INSTRUMENTATION \t\"i1Pro 2 (XRGA)\"\n"
        "# \tInstrument Serial Number: \t\"1234567\"\n"
        "MEASUREMENT_SOURCE\t\"Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=no\"\n"
        "# \tNote: This instrument can be set to make measurements with a UVcut filter (M2) and without a filter "
        "(M0). Nonetheless, an external filter is used to make the filtered measurement.\n"
        "#\n"
        "# \tPAPER WHITENESS ANALYSIS REPORT\n"
        "#\n"
        "#\n"
        "# \tWHITENESS INDEX\n"
        "# \tFormula \tW-Indx \tTint\n"
        "# \tCIE-GANZ 82 \t135.2\t-.12\t(D65/2 deg.)\tWhit. & Tint Out-of-Range\n"
        "# \tCIE-Uchida \t140.6\t.50\t(D65/2 deg.)\t\n"
        "# \tCIE-HE 2007 \t129.0\t1.23\t(D65/10 deg.)\tWhiteness Out-of-Range\n"
        "#\n"
        "#\n"
        "# \tBRIGHTNESS \t(TAPPI T452, ASTM D985)\n"
        "# \tNo UV filter: \t88.5\n"
        "# \tw/UV filter: \t80.0\n"
        "#\n"
        "#\n"
        "# \tFLUORESCENCE \t(TAPPI T452, ASTM D985)\n"
        "# \tNote: Fluorescence is the brightness difference (= 'No UV filter' - 'w/UV filter')\n"
        "# \tFluorescence: \t8.4\n"
        "#\n"
        "#\n"
        "# \tOPACITY \t(CGATS.5, ISO 2471)\t(D50/2 deg.)\n"
        "# \tDescription \tY (of XYZ)\n"
        "# \tPaper on Wh \t89.12\n"
        "# \tPaper on Bk \t81.34\n"
        "# \tOpacity (Yblack/Ywhite): \t91.3%\n"
        "#\n"
        "#\n"
        "# \tPAPER MEASUREMENTS \t(D65/2 deg.)\n"
        "# \tDescription \tx \ty \tY \tL* \ta* \tb* \n"
        "# \tD65 Illuminant \t.3127\t.3290\t100.0\t100.0\t.0\t.0\n"
        "# \tPaper on Wh \t.3125\t.3295\t89.25\t95.7\t.20\t-2.10\n"
        "# \tPaper w/filter \t.3131\t.3301\t88.10\t95.1\t.06\t-1.44\n"
        "# \tPaper on Bk \t.3120\t.3290\t81.50\t92.2\t-.30\t1.10\n"
        "#\n"
        "#\n"
        "# \tPAPER MEASUREMENTS \t(D50/2 deg.)\n"
        "# \tDescription \tx \ty \tY \tL* \ta* \tb* \n"
        "# \tD50 Illuminant \t.3457\t.3585\t100.0\t100.0\t.0\t.0\n"
        "# \tPaper on Wh \t.3461\t.3590\t89.12\t95.6\t.50\t-2.25\n"
        "# \tPaper w/filter \t.3470\t.3600\t88.00\t95.0\t.00\t-1.50\n"
        "# \tPaper on Bk \t.3455\t.3581\t81.34\t92.3\t-.46\t1.23\n"
        "#\n"
        "#\n"
        "# \tWHITE BACKING CHECK \t(D50/2 deg.)\n"
        "# \tRequirement 1: C* shall not be larger than 3.00\n"
        "# \tL* \ta* \tb* \tC* \th \n"
        "# \t95.5\t.12\t-1.50\t1.51\t274.6\n"
        "# \tResult: \tPASS\n"
        "#\n"
        "# \tRequirement 2a: The reflectance shall be higher than the prescribed min. values\t\n"
        "# \tnm \tRmin \tRmeas \tP/F\n"
        "# \t400\t.30\t.62\tP\n"
        "# \t410\t.30\t.70\tP\n"
        "# \t420\t.75\t.80\tP\n"
        "# \t450\t.75\t.86\tP\n"
        "# \t460\t.80\t.87\tP\n"
        "# \t670\t.80\t.90\tP\n"
        "# \t680\t.75\t.90\tP\n"
        "# \t700\t.75\t.91\tP\n"
        "# \tResult: \tPASS\n"
        "#\n"
        "# \tRequirement 2b: L* shall not exceed 97\t\n"
        "# \tResult: \tPASS\n"
        "#\n"
        "#\n"
        "# \tBLACK BACKING CHECK \n"
        "# \tRequirement 1: The average density shall be 1.50 +/- 0.20 (i.e. between 1.30 and 1.70)\n"
        "# \tRequirement 2: The density range shall be less than 5% of the average density\n"
        "# \tAvg. Density: \t1.52\tPASS\n"
        "# \tDensity Range: \t3.2%\tPASS\n"
        "#\n"
        "#\n"
        "# \tUV FILTER \n"
        "# \tFilter name (external filter): \tFilter A\n"
        "#\n" +
        kDataFormat +
        "NUMBER_OF_SETS\t6\n"
        "BEGIN_DATA\n"
        "1\t\"Paper-on-Wh\"" + repeated(".2000", 36) + "\n"
        "2\t\"Paper_w/filter\"" + repeated(".3000", 36) + "\n"
        "3\t\"Paper-on-Bk\"" + repeated(".8500", 36) + "\n"
        "4\t\"White-backing\"" + repeated(".5000", 36) + "\n"
        "5\t\"UV-filter\"" + repeated(".6000", 36) + "\n"
        "6\t\"Black-backing\"" + repeated(".4000", 36) + "\n"
        "END_DATA\n";
    EXPECT_EQ(build(s, "\n"), expected);
}

TEST(WhitenessReport, BackingVerdictsAtAndBeyondTheirBounds) {
    struct Case {
        const char* what;
        double C, L, Rmin, Rmeas, average, range;
        const char* w6;    // "Result: " after requirement 1
        const char* w18;   // after the eight points
        const char* w21;   // after requirement 2b
        const char* b5;    // average line
        const char* b6;    // range line
    };
    const Case cases[] = {
        {"at the bounds", 3.0, 97.0, 0.80, 0.80, 1.3, 5.0, "PASS", "PASS", "PASS", "1.30\tPASS", "5.0%\tPASS"},
        {"upper density bound", 1.0, 90.0, 0.80, 0.80, 1.7, 99.5, "PASS", "PASS", "PASS", "1.70\tPASS", "99.5%\tFAIL"},
        {"beyond", 3.01, 97.01, 0.80, 0.79, 1.29, -5.5, "FAIL", "FAIL", "FAIL", "1.29\tFAIL", "-5.5%\tFAIL"},
        {"above", 2.0, 96.0, 0.30, 0.31, 1.71, 120.4, "PASS", "PASS", "PASS", "1.71\tFAIL", "120%\tFAIL"},
    };
    for (const Case& c : cases) {
        Snapshot s = everything();
        s.whiteBacking[0][0] = c.L;
        s.whiteBacking[1][1] = c.C;
        s.whiteBackingR[4] = {460, c.Rmin, c.Rmeas};
        s.blackDensity = {c.average, c.range};
        const std::vector<std::string> l = textLines(build(s, "\n"));
        std::vector<std::string> results;
        for (const std::string& line : l)
            if (line.rfind("# \tResult: \t", 0) == 0) results.push_back(line.substr(12));
        EXPECT_EQ(results, (std::vector<std::string>{c.w6, c.w18, c.w21})) << c.what;
        const std::string text = build(s, "\n");
        EXPECT_EQ(lineStarting(text, "# \t460\t"), std::string("# \t460\t") + (c.Rmin == 0.8 ? ".80" : ".30") + "\t" +
                                                      (c.Rmeas == 0.8   ? ".80"
                                                       : c.Rmeas == 0.79 ? ".79"
                                                                         : ".31") +
                                                      "\t" + (c.Rmin > c.Rmeas ? "F" : "P"))
            << c.what;
        EXPECT_EQ(lineStarting(text, "# \tAvg. Density: "), std::string("# \tAvg. Density: \t") + c.b5) << c.what;
        EXPECT_EQ(lineStarting(text, "# \tDensity Range: "), std::string("# \tDensity Range: \t") + c.b6) << c.what;
    }
}

TEST(WhitenessReport, BlocksFollowTheHeldLamps) {
    Snapshot s = everything();
    s.backingHeld = {false, false};
    s.paperHeld = {false, false, true};
    const std::string text = build(s, "\n");
    EXPECT_EQ(text.find("WHITE BACKING"), std::string::npos);
    EXPECT_EQ(text.find("BLACK BACKING"), std::string::npos);
    EXPECT_EQ(text.find("WHITENESS INDEX"), std::string::npos);
    EXPECT_EQ(text.find("FLUORESCENCE"), std::string::npos);
    EXPECT_EQ(text.find("OPACITY"), std::string::npos);
    EXPECT_NE(text.find("#\n#\n# \tBRIGHTNESS \t(TAPPI T452, ASTM D985)\n# \tw/UV filter: \t80.0\n#\n#\n# \tPAPER "
                        "MEASUREMENTS \t(D65/2 deg.)\n# \tDescription \tx \ty \tY \tL* \ta* \tb* \n# \tD65 Illuminant "
                        "\t.3127\t.3290\t100.0\t100.0\t.0\t.0\n# \tPaper w/filter \t"),
              std::string::npos);
    EXPECT_NE(text.find("\t-1.44\n#\n#\n# \tPAPER MEASUREMENTS \t(D50/2 deg.)"), std::string::npos);
    EXPECT_NE(text.find("\t-1.50\n#\n#\n# \tUV FILTER \n"), std::string::npos) << "the UV-filter lines follow at once";

    // Papers on white and black, none filtered: no fluorescence; on Wh and on Bk rows directly after each other.
    s.paperHeld = {true, true, false};
    const std::string two = build(s, "\n");
    EXPECT_EQ(two.find("FLUORESCENCE"), std::string::npos);
    EXPECT_EQ(two.find("w/UV filter"), std::string::npos);
    EXPECT_NE(two.find("OPACITY"), std::string::npos);
    EXPECT_NE(two.find("\t-2.10\n# \tPaper on Bk \t"), std::string::npos);
}

TEST(WhitenessReport, HeaderPerInstrument) {
    struct Case {
        Instrument instrument;
        bool m2;
        const char* name;
        const char* word;
        const char* noteStart;
    };
    const Case cases[] = {
        {{"", "Spyder5", "", ""}, false, "Spyder5", "", "IMPORTANT: This instrument has an 'undefined' filter."},
        {{"i1Pro2", "x", "1", "0"}, true, "i1Pro 2 (XRGA)", "no",
         "Note: This instrument can be set to make measurements with a UVcut filter (M2) and without a filter (M0). "
         "Both settings are used to measure fluorescence."},
        {{"i1Pro2NoAmb", "x", "1", "1"}, false, "i1Pro 2 (XRGA)", "UVcut",
         "IMPORTANT: This instrument has a 'UVcut' filter. It CANNOT be used to make fluorescence measurements!"},
        {{"i1Pro3(SA)", "x", "1", "1"}, true, "i1Pro 3 (XRGA)", "no", "Note: This instrument can be set"},
        {{"I1PRO3(la)noamb", "x", "1", ""}, false, "i1Pro 3 Plus (XRGA)", "no", "Note: This instrument can be set"},
        {{"i1Pro", "x", "1", "0"}, false, "i1Pro (XRGA)", "no",
         "Note: This instrument has 'No' UVcut filter. An external filter is required to complete the fluorescence "
         "measurements."},
        {{"i1ProNoAmb", "x", "1", ""}, false, "i1Pro (XRGA)", "", "IMPORTANT: This instrument has an 'undefined'"},
    };
    for (const Case& c : cases) {
        Snapshot s = everything();
        s.origin.instrument = c.instrument;
        s.m2Filter = c.m2;
        const std::vector<std::string> l = textLines(build(s, "\n"));
        ASSERT_GT(l.size(), 10u);
        EXPECT_EQ(l[5], std::string("INSTRUMENTATION \t\"") + c.name + "\"") << c.name;
        EXPECT_EQ(l[7], std::string("MEASUREMENT_SOURCE\t\"Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs "
                                    "Filter=") + c.word + "\"")
            << c.name;
        EXPECT_EQ(l[8].rfind(std::string("# \t") + c.noteStart, 0), 0u) << l[8];
        EXPECT_EQ(l[9], "#");
    }
}

TEST(WhitenessReport, RefusalsWhenNothingWorthExporting) {
    EXPECT_EQ(refusal({}), "There is no data to export!");
    EXPECT_EQ(refusal({false, false, false, false, false, true}),
              "The only data is the spectrum of the UV filter. Export it using the 'Save' button in the 'Backings / "
              "UV filter' controls group.");
    EXPECT_EQ(refusal({true, false, false, false, false, false}), std::nullopt) << "one paper under M2";
    EXPECT_EQ(refusal({false, false, false, true, false, true}), std::nullopt);
}

TEST(WhitenessReport, DataRowsAndIdsPerChoice) {
    Snapshot s = everything();
    s.m2Filter = true;
    s.curveEnabled = {true, true, true, true, true, false};
    std::string text = build(s, "\n");
    EXPECT_EQ(lineStarting(text, "NUMBER_OF_SETS"), "NUMBER_OF_SETS\t5");
    EXPECT_EQ(lineStarting(text, "5\t"), "5\t\"Black-backing\"" + repeated(".4000", 36));
    EXPECT_EQ(text.find("UV-filter"), std::string::npos);

    // The filter row follows the choice, not its check box; ids run without gaps.
    s.m2Filter = false;
    s.curveEnabled = {false, true, false, false, false, false};
    s.spectra[5] = {};
    s.spectra[5][0] = -0.0012;
    s.spectra[5][1] = 1.0234;
    s.spectra[5][2] = 0.85;
    text = build(s, "\n");
    EXPECT_EQ(lineStarting(text, "NUMBER_OF_SETS"), "NUMBER_OF_SETS\t2");
    EXPECT_EQ(lineStarting(text, "1\t"), "1\t\"Paper-on-Wh\"" + repeated(".2000", 36));
    EXPECT_EQ(lineStarting(text, "2\t"), "2\t\"UV-filter\"\t-.0012\t1.0234\t.8500" + repeated(".0000", 33));
}

TEST(WhitenessReport, CommentNumbersTakeTheSystemMarkAndDataRowsAPoint) {
    LocaleScope comma(QLocale(QLocale::German, QLocale::Germany));
    Snapshot s = everything();
    const std::string text = build(s, "\n");
    EXPECT_EQ(lineStarting(text, "# \tCIE-GANZ 82 "), "# \tCIE-GANZ 82 \t135,2\t-,12\t(D65/2 deg.)\tWhit. & Tint Out-of-Range");
    EXPECT_EQ(lineStarting(text, "# \tOpacity"), "# \tOpacity (Yblack/Ywhite): \t91,3%");
    EXPECT_EQ(lineStarting(text, "# \tD50 Illuminant"), "# \tD50 Illuminant \t,3457\t,3585\t100,0\t100,0\t,0\t,0");
    EXPECT_EQ(lineStarting(text, "3\t"), "3\t\"Paper-on-Bk\"" + repeated(".8500", 36));
    EXPECT_EQ(text.find(".8500\t,"), std::string::npos);
}
