// The readable text report of one row: its field rules, header, test-source
// block over both grids and ranges (notes, smoothing ends, out-of-range
// texts), the reference blocks by CCT band, the metric blocks as plain
// lines, the decimal mark on numbers only, and the blocks' order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_report.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

ExportPrefs prefs(const std::string& testSource, const std::string& bandwidth = "5 nm",
                  const std::string& range = "380 - 730 nm", bool resample = false) {
    ExportPrefs p;
    p.fileType = "Plain text";
    p.testSource = testSource;
    p.bandwidth = bandwidth;
    p.range = range;
    p.resampleBW = resample;
    return p;
}

// A processed black-body lamp, the tables loaded once.
CRIProcessing::ProcessedRow blackBody(double T) {
    CRIProcessing::ProcessedRow row;
    EXPECT_TRUE(TestLamps::processBlackBody(T, row));
    return row;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        out.push_back(text.substr(from, end - from));
    return out;
}

std::size_t items(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1; }

TEST(ExportReport, FieldRules) {
    ExportPrefs p = prefs("Spectrum");
    p.cri = "Ri\tR9";
    p.gai = "GAI and Ra";
    p.tm30 = "Rf,skin";
    const OneFileFields f = reportFields(p);
    EXPECT_TRUE(f.testSource) << "Spectrum alone opens the test source";
    EXPECT_FALSE(f.reference);
    EXPECT_TRUE(f.field[11] && f.field[12]) << "R9 kept beside Ri";
    EXPECT_TRUE(f.field[41] && !f.field[40] && f.gai);
    EXPECT_TRUE(f.field[62] && !f.field[60] && f.tm30);
    const OneFileFields refOnly = reportFields(prefs("Ref. data"));
    EXPECT_TRUE(refOnly.reference && !refOnly.testSource);
    EXPECT_FALSE(reportFields(prefs("")).testSource || reportFields(prefs("")).cie13);
}

TEST(ExportReport, HeaderAndTestSourceLines) {
    ReportRun run{"0.1.0", "2024-03-05", "10:04:05", 0, 0, '.'};
    EXPECT_EQ(reportHeader("Warm white lamp", run),
              "CRI Report\n\nTest Source: \tWarm_white_lamp\n\nOrvanel Velquor Version: \t0.1.0\nDate: \t2024-03-05\n"
              "Time: \t10:04:05\n\n\n");
    CRIProcessing::ProcessedRow row;
    row.CRI_XYZdisplay[1][0][14] = 95.047;
    row.CRI_XYZdisplay[1][1][14] = 100;
    row.CRI_XYZdisplay[1][2][14] = 108.883;
    row.TEST_CCT = 6504;
    row.TEST_Duv = -0.0123;
    row.TEST_Brightness = 512.3456;
    row.TEST_LER = 281.06;
    EXPECT_EQ(reportTestSource(reportFields(prefs("CCT/XYZ")), "x", row, '.'),
              "TEST SOURCE DATA\n\n\tCCT (kelvin): \t6504\n\txy (CIE1931): \t(.31273 / .32902)\n"
              "\tXYZ (CIE1931): \t(95.047 / 100 / 108.883)\n\tu'v' (CIE1976): \t(.19784 / .46834)\n\n");
    EXPECT_EQ(reportTestSource(reportFields(prefs("Duv\tBrightness\tLER")), "x", row, ','),
              "TEST SOURCE DATA\n\n\tDuv (CIE1960): \t-,0123\n\tBrightness (lux): \t512,346\n\tLER (lm/W): \t281,1\n\n");
    // The out-of-range texts stand as written, their "0.05" under a comma too.
    struct Oor {
        int cct;
        double duv;
        const char* cctText;
        const char* duvText;
    };
    for (const Oor& c : {Oor{999, 1000, "OOR- (< 1000 K)", "OOR (outside a +/- 0.05 zone)"},
                         Oor{1000, -0.5, "1000", "-,5000"}, Oor{100000, 0, "100000", ",0000"},
                         Oor{100001, 0, "OOR+ (> 100000 K)", ",0000"}}) {
        row.TEST_CCT = c.cct;
        row.TEST_Duv = c.duv;
        const std::string t = reportTestSource(reportFields(prefs("CCT/XYZ\tDuv")), "x", row, ',');
        EXPECT_NE(t.find(std::string("\tCCT (kelvin): \t") + c.cctText + "\n"), std::string::npos) << c.cct;
        EXPECT_NE(t.find(std::string("\tDuv (CIE1960): \t") + c.duvText + "\n"), std::string::npos) << c.duv;
    }
}

TEST(ExportReport, TestSourceSpectrumOverGridsAndRanges) {
    CRIProcessing::ProcessedRow row;
    for (std::size_t i = 0; i < 71; ++i) row.TEST_spectrum5nm[i] = static_cast<double>(i) / 100.0;
    const CRIProcessing::Spectrum5nm original = row.TEST_spectrum5nm;
    struct Grid {
        const char* bandwidth;
        const char* range;
        bool resample;
        std::size_t count;
        const char* note;  // empty: none
        const char* first;
        const char* last;
        const char* firstValue;
        const char* lastValue;
    };
    const char* smoothed = "Note: The Test source spectral data was resampled from 5 nm to 10 nm using a triangular "
                           "weighting function.";
    const char* copied = "Note: The 5 nm spectral data of the Test source was NOT resampled. Values at every 10 nm "
                         "were copied and those in between discarded.";
    for (const Grid& g : {Grid{"5 nm", "380 - 730 nm", true, 71, "", "nm380", "nm730", ".00000", ".70000"},
                          Grid{"10 nm", "380 - 730 nm", false, 36, copied, "nm380", "nm730", ".00000", ".70000"},
                          // The ends: 0.75 S(380) + 0.25 S(385), 0.25 S(725) + 0.75 S(730).
                          Grid{"10 nm", "380 - 730 nm", true, 36, smoothed, "nm380", "nm730", ".00250", ".69750"},
                          Grid{"5 nm", "400 - 700 nm", false, 61, "", "nm400", "nm700", ".04000", ".64000"},
                          // 400 and 700 nm keep their 395 and 705 nm neighbours.
                          Grid{"10 nm", "400 - 700 nm", true, 31, smoothed, "nm400", "nm700", ".04000", ".64000"}}) {
        SCOPED_TRACE(std::string(g.bandwidth) + " " + g.range + (g.resample ? " resampled" : ""));
        const auto l = lines(reportTestSource(reportFields(prefs("Spectrum", g.bandwidth, g.range, g.resample)), "x", row, '.'));
        const std::size_t at = *g.note ? 2 : 1;
        ASSERT_EQ(l.size(), at + 3) << "title, note, labels, values and one empty line";
        EXPECT_EQ(l[0], "TEST SOURCE DATA");
        if (*g.note) {
            EXPECT_EQ(l[1], g.note);
        }
        EXPECT_EQ(items(l[at]), g.count);
        EXPECT_EQ(items(l[at + 1]), g.count);
        EXPECT_EQ(l[at].substr(0, l[at].find('\t')), g.first);
        EXPECT_EQ(l[at].substr(l[at].rfind('\t') + 1), g.last);
        EXPECT_EQ(l[at + 1].substr(0, l[at + 1].find('\t')), g.firstValue);
        EXPECT_EQ(l[at + 1].substr(l[at + 1].rfind('\t') + 1), g.lastValue);
        EXPECT_EQ(l[at + 2], "");
    }
    EXPECT_EQ(row.TEST_spectrum5nm, original) << "the row's spectrum is smoothed in a copy";
}

TEST(ExportReport, ReferenceBlocksByCctBand) {
    // 2856 K: both TM-30 references are the CIE one, named in the title.
    const CRIProcessing::ProcessedRow warm = blackBody(2856);
    ExportPrefs p = prefs("Ref. data");
    p.tm30 = "Rf ";
    const std::string a = reportReferences(reportFields(p), warm, 2, '.');
    const auto l = lines(a);
    ASSERT_EQ(l.size(), 8u) << a;
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "REFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-15/TM-30-20)");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "\tBlackbody: \t" + warm.REF_CCTstring);
    EXPECT_EQ(l[4].rfind("\txy (CIE1931): \t(.", 0), 0u);
    EXPECT_NE(l[5].find(" / 100 / "), std::string::npos);
    EXPECT_EQ(l[6].rfind("\tu'v' (CIE1976): \t(", 0), 0u);
    EXPECT_EQ(l[7], "");

    // About 4800 K: both TM-30 references are blends and get blocks of their own.
    const CRIProcessing::ProcessedRow mid = blackBody(4800);
    ASSERT_NE(mid.TM3015.REF_CCTstring.find('/'), std::string::npos);
    ASSERT_NE(mid.TM3018.REF_CCTstring.find('/'), std::string::npos);
    p.testSource = "Ref. data\tSpectrum";
    const std::string both = reportReferences(reportFields(p), mid, 2, ',');
    EXPECT_EQ(both.rfind("\nREFERENCE SOURCE DATA (CRI/CRI2012/CQS)\nnm380\t", 0), 0u);
    EXPECT_NE(both.find("\n\tBlackbody: \t" + mid.REF_CCTstring + "\n"), std::string::npos);
    const std::size_t b = both.find(")\n\n\nREFERENCE SOURCE DATA (TM-30-15)\nnm380\t");
    const std::size_t c = both.find(")\n\n\nREFERENCE SOURCE DATA (TM-30-20)\nnm380\t");
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(b, c);
    EXPECT_NE(both.find("\n\tMixed blackbody/D-series: \t" + mid.TM3018.REF_CCTstring + "\n", c), std::string::npos);
    EXPECT_EQ(both.find('.'), std::string::npos) << "the comma on every number; no title holds a point";
    // Without TM-30 fields, or with a version outside 0-2, block A alone; version 1 leaves the TM-30-20 block out.
    p.tm30.clear();
    EXPECT_EQ(reportReferences(reportFields(p), mid, 2, '.').find("(TM-30-"), std::string::npos);
    p.tm30 = "Rg";
    EXPECT_EQ(reportReferences(reportFields(p), mid, 3, '.').find("(TM-30-"), std::string::npos);
    const std::string v1 = reportReferences(reportFields(p), mid, 1, '.');
    EXPECT_NE(v1.find("(TM-30-15)"), std::string::npos);
    EXPECT_EQ(v1.find("(TM-30-20)"), std::string::npos);

    // 5200 K: a daylight CIE reference; the TM-30-20 one is the same.
    const CRIProcessing::ProcessedRow cool = blackBody(5200);
    const std::string d = reportReferences(reportFields(prefs("Ref. data")), cool, 0, '.');
    EXPECT_EQ(d.rfind("\nREFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-20)\n\n\tD-series Illuminant: \tD", 0), 0u) << d;
}

TEST(ExportReport, MetricBlocksAsPlainLines) {
    CRIProcessing::ProcessedRow row;
    row.CRI_Ri[14] = 94.04;
    row.CRI_Ri[8] = -25.34;
    for (std::size_t i = 0; i < 15; ++i) row.CQS_Qi[i] = 90 + static_cast<double>(i) / 10;
    row.CQS_Qi[17] = 104.25;
    row.CRI2012_Ri[17] = 100;
    row.GAI = 48.26;
    row.GAI_Ra = 71.15;
    row.MCRI_Rm = 0;
    for (std::size_t i = 0; i < 10; ++i) row.MCRI_Si[i] = 0.912;
    row.MCRI_Si[9] = 1;
    row.MCRI_Si[10] = 0.45;
    ExportPrefs p = prefs("");
    p.cri = "Ra\tR9";
    p.cqs = "Qi\tQg";
    p.cri2012 = "Ra 2012";
    p.gai = "GAI  \tGAI and Ra";
    p.mcri = "Rm\tSa\tSi";
    const OneFileFields f = reportFields(p);
    EXPECT_EQ(perFileCRI(f, row, ',', kReport),
              "\nCRI DATA\nColor Rendering Index; CIE 13.3:1995\n\n\tRa: \t94,0\n\tR9: \t-25,3\n\n");
    const std::string cqs = perFileCQS(f, row, '.', kReport);
    EXPECT_EQ(cqs.rfind("\nCQS DATA\nColor Quality Scale; NIST Version 9.0.3 (2013/01); Optical Engineering, March "
                        "2010, Vol. 49(3), 033602-1 to -16\n\n\tQg: \t104.3\n\n\tVS\tQi\n\t1\t90.0\n",
                        0),
              0u);
    EXPECT_EQ(lines(cqs).size(), 3u + 1 + 1 + 1 + 1 + 15 + 1);
    EXPECT_EQ(perFileCRI2012(f, row, '.', kReport),
              "\nCRI2012 DATA\nA proposal for updating the CIE colour rendering index; nCRI Version 12.0; Lighting Res. "
              "Technol., 2013, 45: 689-709\n\n\tRa_2012: \t100.0\n\n");
    EXPECT_EQ(perFileGAI(f, row, ',', kReport),
              "\nGAI DATA\nGamut Area Index; COLOR research and application, Volume 33, Number 3, June 2008, 192-202\n"
              "GAI and Ra: Arithmetic mean of GAI and Ra (of the standard CRI); OPTICS EXPRESS, 25 April 2011, Vol. 19, "
              "No. 9, 8151-8166.\n\n\tGAI: \t48,3\n\tGAI and Ra: \t71,2\n\n");
    const std::string mcri = perFileMCRI(f, row, '.', kReport);
    EXPECT_EQ(mcri.rfind("\nMCRI DATA\nMemory Color Rendering Index; Energy and Buildings, 2012, Vol. 49, 216-225\n\n"
                         "\tRm: \t.0\n\tSa: \t.450\n\n\tID\tSi\tObject\n\t1\t.912\tApple\n",
                         0),
              0u);
    EXPECT_NE(mcri.find("\n\t10\t1.000\tN4 Munsell gray\n\n"), std::string::npos);
}

TEST(ExportReport, BlocksJoinInTheirOrder) {
    const CRIProcessing::ProcessedRow row = blackBody(4800);
    const CRIGrading::DesignIntent levels{"-", "-", "-"};
    ExportPrefs p = prefs("Spectrum\tCCT/XYZ\tRef. data", "10 nm", "400 - 700 nm", true);
    p.cri = "Ra";
    p.cqs = "Qa";
    p.cri2012 = "Ri 2012";
    p.tm30 = "Rf \tP | V | F";
    p.gai = "GAI  ";
    p.mcri = "Si";
    const OneFileFields f = reportFields(p);
    const ReportRun run{"0.1.0", "2024-03-05", "10:04:05", 2, 0, ','};
    const std::string text = reportText(f, "Lamp 4800", row, levels, run);
    std::size_t at = 0;
    for (const char* title : {"CRI Report\n\nTest Source: \tLamp_4800\n", "\nTEST SOURCE DATA\n",
                              "\n\nREFERENCE SOURCE DATA (CRI/CRI2012/CQS)\n", "\n\nREFERENCE SOURCE DATA (TM-30-15)\n",
                              "\n\nREFERENCE SOURCE DATA (TM-30-20)\n", "\n\nCRI DATA\n", "\n\nCQS DATA\n",
                              "\n\nCRI2012 DATA\n", "\n\nTM-30-15 AND TM-30-20 DATA\n", "\n\nGAI DATA\n",
                              "\n\nMCRI DATA\n"}) {
        const std::size_t found = text.find(title, at);
        ASSERT_NE(found, std::string::npos) << title;
        at = found + 1;
    }
    EXPECT_NE(text.find("\tCR_perf: \tP- | V- | F-\n"), std::string::npos);
    const std::string end = "\tN4 Munsell gray\n\n";
    EXPECT_EQ(text.compare(text.size() - end.size(), end.size(), end), 0) << "the last block's empty line ends it";
    EXPECT_EQ(text.find("\n#"), std::string::npos);
    const std::string ra = Text::formatMask(row.CRI_Ri[14], "-#.0", ',');
    EXPECT_NE(ra.find(','), std::string::npos);
    EXPECT_NE(text.find("\n\n\tRa: \t" + ra + "\n\n"), std::string::npos) << "numbers carry the comma";
    // Only MCRI: the header is followed directly by the block's empty line.
    ExportPrefs m = prefs("");
    m.mcri = "Rm";
    const std::string only = reportText(reportFields(m), "x", row, levels, run);
    EXPECT_EQ(only, reportHeader("x", run) + "\nMCRI DATA\nMemory Color Rendering Index; Energy and Buildings, 2012, "
                                             "Vol. 49, 216-225\n\n\tRm: \t" +
                        Text::formatMask(row.MCRI_Rm, "-#.0", ',') + "\n\n");
}

}  // namespace
