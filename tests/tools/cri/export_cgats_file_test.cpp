// The per-row CGATS file of the separate-file export: the field selection's
// own rules, the NUMBER_OF_FIELDS table over both grids and ranges, the
// header lines and notes, the data line (xyY with the illuminance, masks,
// blanks as "_", the decimal mark on numbers only), the smoothing ends, and
// the file read back by the program's own import reader, and the blocks of
// blended TM-30 references that continue the reference section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "io/cgats_reader.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

ExportPrefs prefs(const std::string& testSource, const std::string& bandwidth = "5 nm",
                  const std::string& range = "380 - 730 nm") {
    ExportPrefs p;
    p.fileType = "CGATS";
    p.testSource = testSource;
    p.bandwidth = bandwidth;
    p.range = range;
    return p;
}

std::string between(const std::string& text, const std::string& from, const std::string& to) {
    std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    a += from.size();
    return text.substr(a, text.find(to, a) - a);
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string x; std::getline(in, x, '\t');) out.push_back(x);
    return out;
}

TEST(ExportCgatsFile, FieldSelectionRules) {
    ExportPrefs p = prefs("Spectrum");
    p.cri = "RaRi\tR9";
    OneFileFields f = perFileFields(p);
    EXPECT_TRUE(f.field[0]);
    EXPECT_FALSE(f.testSource) << "Spectrum alone opens no test-source block";
    EXPECT_FALSE(f.reference);
    EXPECT_TRUE(f.field[10] && f.field[11] && f.field[12]) << "R9 kept beside Ri";
    p = prefs("Ref. data\tLER");
    p.gai = "GAI and Ra";
    p.tm30 = "Rf,skin";
    f = perFileFields(p);
    EXPECT_TRUE(f.testSource && f.reference && f.field[4] && f.field[5]);
    EXPECT_FALSE(f.field[40]);
    EXPECT_TRUE(f.field[41] && f.gai);
    EXPECT_FALSE(f.field[60]);
    EXPECT_TRUE(f.field[62] && f.tm30);
}

TEST(ExportCgatsFile, NumberOfFieldsAndNamesOverGridsAndRanges) {
    struct Case {
        const char* fields;
        const char* bandwidth;
        const char* range;
        int count;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"", "5 nm", "380 - 730 nm", 2, "SAMPLE_NAME", "SAMPLE_NAME"},
                          Case{"CCT/XYZ", "10 nm", "400 - 700 nm", 8, "XYY_X", "XYZ_Z"},
                          Case{"Spectrum", "5 nm", "380 - 730 nm", 73, "nm380", "nm730"},
                          Case{"Spectrum", "10 nm", "380 - 730 nm", 38, "nm380", "nm730"},
                          Case{"Spectrum", "5 nm", "400 - 700 nm", 63, "nm400", "nm700"},
                          Case{"Spectrum\tCCT/XYZ", "10 nm", "400 - 700 nm", 39, "XYY_X", "nm700"},
                          Case{"Spectrum\tCCT/XYZ", "5 nm", "380 - 730 nm", 79, "XYY_X", "nm730"}}) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.bandwidth + " " + c.range);
        const OneFileFields f = perFileFields(prefs(c.fields, c.bandwidth, c.range));
        const std::string h = perFileHeader(f, "1.2", "2024-03-05", "10:00:00");
        EXPECT_NE(h.find("NUMBER_OF_FIELDS\t" + std::to_string(c.count) + "\n"), std::string::npos);
        const auto names = split(between(h, "BEGIN_DATA_FORMAT\n", "\n"));
        ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(names[0], "SAMPLE_ID");
        EXPECT_EQ(names[c.count > 2 ? 2 : 1], c.first);
        EXPECT_EQ(names.back(), c.last);
        TestSourceRow row;
        row.name = "L";
        row.X = row.Y = row.Z = 100;
        EXPECT_EQ(split(between(perFileDataSet(f, row, '.'), "", "\n")).size(), static_cast<std::size_t>(c.count));
    }
}

TEST(ExportCgatsFile, HeaderLinesAndNotes) {
    ExportPrefs p = prefs("Spectrum\tCCT/XYZ", "10 nm");
    p.resampleBW = true;
    EXPECT_EQ(perFileHeader(perFileFields(p), "1.2", "2024-03-05", "10:00:00 CET"),
              "CGATS.17\n"
              "ORIGINATOR\t\"Orvanel Velquor, version 1.2\"\n"
              "CREATED\t\"2024-03-05\"  # Time: 10:00:00 CET\n"
              "MEASUREMENT_SOURCE\t\"Illumination=Emission\"\n"
              "KEYWORD\t\"ILLUMINATION_NAME\"\n"
              "ILLUMINATION_NAME\t\"Emission\"\n"
              "KEYWORD\t\"OBSERVER_ANGLE\"\n"
              "OBSERVER_ANGLE\t\"N.A.\"\n"
              "WEIGHTING_FUNCTION\t\"ILLUMINANT, Emission\"\n"
              "WEIGHTING_FUNCTION\t\"OBSERVER, N.A. degree\"\n"
              "KEYWORD\t\"SAMPLE_ID\"\n"
              "KEYWORD\t\"SAMPLE_NAME\"\n"
              "# Test source xyY and XYZ (CIE1931): XYY_X, XYY_Y, XYY_CAPY, XYZ_X, XYZ_Y, XYZ_Z\n"
              "# Note: The Test source spectral data was resampled from 5 nm to 10 nm using a triangular weighting "
              "function.\n"
              "NUMBER_OF_FIELDS\t44\n"
              "BEGIN_DATA_FORMAT\n" +
                  [] {
                      std::string n = "SAMPLE_ID\tSAMPLE_NAME\tXYY_X\tXYY_Y\tXYY_CAPY\tXYZ_X\tXYZ_Y\tXYZ_Z";
                      for (int nm = 380; nm <= 730; nm += 10) n += "\tnm" + std::to_string(nm);
                      return n;
                  }() +
                  "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n");
    p.resampleBW = false;
    EXPECT_NE(perFileHeader(perFileFields(p), "1.2", "d", "t")
                  .find("# Note: The 5 nm spectral data of the Test source was NOT resampled. Values at every 10 nm "
                        "were copied and those in between discarded.\n"),
              std::string::npos);
    p.bandwidth = "5 nm";
    p.resampleBW = true;
    EXPECT_EQ(perFileHeader(perFileFields(p), "1.2", "d", "t").find("# Note"), std::string::npos) << "no note at 5 nm";
}

TEST(ExportCgatsFile, DataLineMasksNamesAndSeparator) {
    TestSourceRow row;
    row.name = "Lamp 1.5";
    row.X = 95.047;
    row.Y = 100;
    row.Z = 108.883;
    row.brightness = 512.3456;
    for (std::size_t i = 0; i < 71; ++i) row.spectrum[i] = 0.01234 * static_cast<double>(i);
    row.spectrum[1] = -0.5;
    const OneFileFields f = perFileFields(prefs("Spectrum\tCCT/XYZ"));
    const auto v = split(between(perFileDataSet(f, row, '.'), "", "\n"));
    ASSERT_EQ(v.size(), 79u);
    EXPECT_EQ(v[0], "1");
    EXPECT_EQ(v[1], "\"Lamp_1.5\"");
    EXPECT_EQ(v[2], ".31273");
    EXPECT_EQ(v[4], "512.346") << "XYY_CAPY holds the illuminance";
    EXPECT_EQ(v[6], "100.000");
    EXPECT_EQ(v[8], ".00000");
    EXPECT_EQ(v[9], "-.50000");
    EXPECT_EQ(v[10], ".02468");
    const std::string comma = perFileDataSet(f, row, ',');
    EXPECT_EQ(comma.rfind("1\t\"Lamp_1.5\"\t,31273\t", 0), 0u) << "the name keeps its point";
    EXPECT_EQ(comma.substr(comma.size() - 10), "\nEND_DATA\n");
}

TEST(ExportCgatsFile, SmoothingEndsOnACopy) {
    TestSourceRow row;
    row.name = "S";
    for (std::size_t i = 0; i < 71; ++i) row.spectrum[i] = static_cast<double>(i * i) / 1000.0;
    const CRIProcessing::Spectrum5nm before = row.spectrum;
    ExportPrefs p = prefs("Spectrum", "10 nm");
    p.resampleBW = true;
    const auto v = split(between(perFileDataSet(perFileFields(p), row, '.'), "", "\n"));
    ASSERT_EQ(v.size(), 38u);
    const auto at = [&](double x) { return Text::formatMask(x, "-#.00000", '.'); };
    EXPECT_EQ(v[2], at((3 * before[0] + before[1]) / 4));
    EXPECT_EQ(v[3], at((before[1] + 2 * before[2] + before[3]) / 4));
    EXPECT_EQ(v.back(), at((before[69] + 3 * before[70]) / 4));
    EXPECT_EQ(row.spectrum, before);
    p.range = "400 - 700 nm";
    const auto w = split(between(perFileDataSet(perFileFields(p), row, '.'), "", "\n"));
    ASSERT_EQ(w.size(), 33u);
    EXPECT_EQ(w[2], at((before[3] + 2 * before[4] + before[5]) / 4)) << "uses the neighbour at 395 nm";
    p.resampleBW = false;
    const auto copied = split(between(perFileDataSet(perFileFields(p), row, '.'), "", "\n"));
    EXPECT_EQ(copied[2], at(before[4]));
    EXPECT_EQ(copied.back(), at(before[64]));
}

TEST(ExportCgatsFile, ReadBackByTheImport) {
    CRIProcessing::ProcessedRow row;
    ASSERT_TRUE(TestLamps::processBlackBody(3000, row));
    struct Grid {
        const char* bandwidth;
        char decimal;
        int step, count;
    };
    for (const Grid& g : {Grid{"5 nm", '.', 5, 71}, Grid{"10 nm", ',', 10, 36}}) {
        SCOPED_TRACE(g.bandwidth);
        const OneFileFields f = perFileFields(prefs("Spectrum\tCCT/XYZ", g.bandwidth));
        const std::string text = perFileHeader(f, "1.2", "2024-03-05", "10:00:00") +
                                 perFileDataSet(f, TestSourceRow::of(row, "Warm lamp"), g.decimal);
        Messages::Recorder quiet;
        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(text, "Warm lamp.txt", 0, {"spectrum"}, false))
            << ::testing::PrintToString(quiet.texts());
        using namespace GlobalVariables;
        ASSERT_EQ(Sample_IDarray.size(), 1u);
        EXPECT_EQ(Sample_IDarray[0], 1);
        EXPECT_EQ(Sample_NameArray[0], "Warm lamp");
        EXPECT_EQ(spectrumStart, 380);
        EXPECT_EQ(spectrumBW, g.step);
        for (int k = 0; k < g.count; ++k) {
            const double written =
                std::stod(Text::formatMask(row.TEST_spectrum5nm[static_cast<std::size_t>(k * g.step / 5)], "-#.00000", '.'));
            EXPECT_NEAR(Sample_spectrumArray.at(static_cast<std::size_t>(k), 0), written, 1e-12) << k;
        }
        const auto v = split(between(text, "BEGIN_DATA\n", "\n"));
        const double sum = row.CRI_XYZdisplay[1][0][14] + row.CRI_XYZdisplay[1][1][14] + row.CRI_XYZdisplay[1][2][14];
        std::string x = v[2];
        std::replace(x.begin(), x.end(), ',', '.');
        EXPECT_NEAR(std::stod(x), row.CRI_XYZdisplay[1][0][14] / sum, 5e-6);
        EXPECT_EQ(v[6], g.decimal == '.' ? "100.000" : "100,000");
    }
}

}  // namespace

namespace {

TEST(ExportCgatsFile, TestSourceBlock) {
    TestSourceRow row;
    row.X = 95.047;
    row.Y = 100;
    row.Z = 108.883;
    row.brightness = 512.3456;
    row.ler = 281.06;
    row.duv = -0.00123;
    row.cct = 6504;
    EXPECT_EQ(perFileTestSource(perFileFields(prefs("Duv")), row, '.'),
              "#\n# TEST SOURCE DATA\n#\n# \tDuv (CIE1960): \t-.0012\n# \n");
    const OneFileFields all = perFileFields(prefs("CCT/XYZ\tDuv\tBrightness\tLER"));
    EXPECT_EQ(perFileTestSource(all, row, ','),
              "#\n# TEST SOURCE DATA\n#\n"
              "# \tCCT (kelvin): \t6504\n"
              "# \txy (CIE1931): \t(,31273 / ,32902)\n"
              "# \tXYZ (CIE1931): \t(95,047 / 100 / 108,883)\n"
              "# \tu'v' (CIE1976): \t(,19784 / ,46834)\n"
              "# \tDuv (CIE1960): \t-,0012\n"
              "# \tBrightness (lux): \t512,346\n"
              "# \tLER (lm/W): \t281,1\n"
              "# \n");
    struct Case {
        GlobalVariables::Integer cct;
        double duv;
        const char* cctText;
        const char* duvText;
    };
    for (const Case& c : {Case{999, 1000, "OOR- (< 1000 K)", "OOR (outside a +/- 0.05 zone)"},
                          Case{1000, 0.05, "1000", ",0500"}, Case{100000, 0, "100000", ",0000"},
                          Case{100001, -0.01, "OOR+ (> 100000 K)", "-,0100"}}) {
        row.cct = c.cct;
        row.duv = c.duv;
        const std::string b = perFileTestSource(all, row, ',');
        EXPECT_NE(b.find(std::string("CCT (kelvin): \t") + c.cctText + "\n"), std::string::npos) << c.cct;
        EXPECT_NE(b.find(std::string("Duv (CIE1960): \t") + c.duvText + "\n"), std::string::npos) << c.duv;
        EXPECT_NE(b.find("(95,047 / 100 / 108,883)"), std::string::npos) << "out-of-range CCT keeps its XYZ";
    }
}

}  // namespace

namespace {

TEST(ExportCgatsFile, ReferenceBlock) {
    CRIProcessing::ProcessedRow row;
    row.REF_CCTstring = "4000 K";
    row.TM3015.REF_CCTstring = "4000 K / D40";
    row.TM3018.REF_CCTstring = "4000 K";
    for (std::size_t i = 0; i < 71; ++i) row.REF_spectrum5nm[i] = static_cast<double>(i) / 100.0;
    row.REF_spectrum5nm[0] = 1.5;
    row.CRI_XYZdisplay[0][0][14] = 95.047;
    row.CRI_XYZdisplay[0][1][14] = 100;
    row.CRI_XYZdisplay[0][2][14] = 108.883;
    const CRIProcessing::Spectrum5nm before = row.REF_spectrum5nm;
    const std::string tail = "#\n# \tBlackbody: \t4000 K\n"
                             "# \txy (CIE1931): \t(,31273 / ,32902)\n"
                             "# \tXYZ (CIE1931): \t(95,047 / 100 / 108,883)\n"
                             "#\tu'v' (CIE1976): \t(,19784 / ,46834)\n#\n";
    EXPECT_EQ(perFileReference(perFileFields(prefs("Ref. data")), row, ','),
              "#\n# REFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-20)\n" + tail);

    ExportPrefs p = prefs("Ref. data\tSpectrum", "10 nm", "400 - 700 nm");
    p.resampleBW = true;
    row.REF_CCTstring = "D65";
    row.TM3015.REF_CCTstring = "D65";
    const std::string b = perFileReference(perFileFields(p), row, '.');
    EXPECT_EQ(b.rfind("#\n# REFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-15/TM-30-20)\n"
                      "# Note: The Reference source spectral data was resampled from 5 nm to 10 nm using a triangular "
                      "weighting function.\n# \tnm400\tnm410",
                      0),
              0u);
    const auto lines = [&] {
        std::vector<std::string> out;
        std::istringstream in(b);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }();
    ASSERT_GE(lines.size(), 6u);
    const auto wavelengths = split(lines[3]), values = split(lines[4]);
    ASSERT_EQ(wavelengths.size(), 32u);
    ASSERT_EQ(values.size(), 32u);
    EXPECT_EQ(wavelengths.back(), "nm700");
    EXPECT_EQ(values[1], Text::formatMask((before[3] + 2 * before[4] + before[5]) / 4, "-#.00000", '.'));
    EXPECT_EQ(lines[5], "#");
    EXPECT_EQ(lines[6], "# \tD-series Illuminant: \tD65");
    EXPECT_EQ(row.REF_spectrum5nm, before) << "the window's reference is not smoothed";
    p.resampleBW = false;
    const std::string copied = perFileReference(perFileFields(p), row, '.');
    EXPECT_NE(copied.find("# Note: The 5 nm spectral data of the Reference source was NOT resampled. Values at every 10 nm "
                          "were copied and those in between discarded.\n"),
              std::string::npos);
    EXPECT_NE(copied.find("\n# \t.04000\t.06000\t"), std::string::npos) << "indices 4, 6 ... as they are";
}

}  // namespace

namespace {

TEST(ExportCgatsFile, CriBlock) {
    CRIProcessing::ProcessedRow row;
    for (std::size_t i = 0; i < 15; ++i) row.CRI_Ri[i] = 80.0 + static_cast<double>(i);
    row.CRI_Ri[8] = -12.34;
    row.CRI_R9R14 = 71.25;
    row.CRI_R1R14 = 84.44;
    for (std::size_t i = 0; i < 14; ++i) {
        row.CRI_DeltaE[i] = 1.0 + static_cast<double>(i) / 10.0;
        for (std::size_t c = 0; c < 3; ++c) {
            row.CRI_Lab[0][c][i] = 10.0 * static_cast<double>(c) + 0.1234;
            row.CRI_Lab[1][c][i] = -1.5;
        }
    }
    const auto block = [&](const std::string& cri, char decimal) {
        ExportPrefs p = prefs("");
        p.cri = cri;
        return perFileCRI(perFileFields(p), row, decimal);
    };
    const std::string head = "#\n# CRI DATA\n# Color Rendering Index; CIE 13.3:1995\n";
    EXPECT_EQ(block("Ra", '.'), head + "#\n# \tRa: \t94.0\n#\n");
    const std::string ri = block("Ri", '.');
    EXPECT_EQ(ri.rfind(head + "#\n# \tTCS\tRi\n# \t1\t80.0\n", 0), 0u);
    EXPECT_NE(ri.find("\n# \t9\t-12.3\n"), std::string::npos);
    EXPECT_EQ(ri.substr(ri.size() - 13), "# \t14\t93.0\n#\n");
    // Every token, listed out of order: the columns keep their fixed order; the comma touches numbers only.
    const std::string all = block("DeltaE*ab\tL*a*b*\tR(1-14)\tR(9-14)\tR9\tRi\tRa", ',');
    EXPECT_EQ(all.rfind(head +
                            "# L*a*b*: Computed using the Reference White Point.\n# dE: DeltaE*ab (CIELAB)\n#\n"
                            "# \tRa: \t94,0\n# \tR9: \t-12,3\n# \tR(9-14): \t71,3\n# \tR(1-14): \t84,4\n#\n"
                            "# \tTCS\tRi\tL_Ref\ta_Ref\tb_Ref\tL_Test\ta_Test\tb_Test\tdE\n"
                            "# \t1\t80,0\t,123\t10,123\t20,123\t-1,500\t-1,500\t-1,500\t1,0\n",
                        0),
              0u);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 + 2 + 1 + 4 + 1 + 1 + 14 + 1);
    const std::string lab = block("L*a*b*", '.');
    EXPECT_NE(lab.find("Reference White Point.\n#\n# \tTCS\tL_Ref"), std::string::npos) << "only the summary's closing #";
}

}  // namespace

namespace {

TEST(ExportCgatsFile, GaiBlock) {
    CRIProcessing::ProcessedRow row;
    row.GAI = 98.76;
    row.GAI_Ra = 91.25;
    const std::string head = "#\n# GAI DATA\n# Gamut Area Index; COLOR research and application, Volume 33, Number 3, "
                             "June 2008, 192-202\n";
    const std::string withRa = "# GAI and Ra: Arithmetic mean of GAI and Ra (of the standard CRI); OPTICS EXPRESS, 25 "
                               "April 2011, Vol. 19, No. 9, 8151-8166\n";
    struct Case {
        const char* gai;
        std::string block;
    };
    for (const Case& c : {Case{"GAI  ", head + "#\n# \tGAI: \t98,8\n#\n"},
                          Case{"GAI and Ra", head + withRa + "#\n# \tGAI and Ra: \t91,3\n#\n"},
                          Case{"GAI  \tGAI and Ra", head + withRa + "#\n# \tGAI: \t98,8\n# \tGAI and Ra: \t91,3\n#\n"}}) {
        ExportPrefs p = prefs("");
        p.gai = c.gai;
        EXPECT_EQ(perFileGAI(perFileFields(p), row, ','), c.block) << c.gai;
    }
}

}  // namespace

namespace {

TEST(ExportCgatsFile, CqsBlock) {
    CRIProcessing::ProcessedRow row;
    for (std::size_t i = 0; i < 18; ++i) row.CQS_Qi[i] = 70.0 + static_cast<double>(i);
    for (std::size_t i = 0; i < 15; ++i) {
        row.CQS_DeltaE[i] = 2.25;
        for (std::size_t c = 0; c < 3; ++c) {
            row.CQS_Lab[0][c][i] = 50.5;
            row.CQS_Lab[1][c][i] = -0.25;
        }
    }
    const std::string head = "#\n# CQS DATA\n# Color Quality Scale; NIST Version 9.0.3 (2013/01); Optical Engineering, "
                             "March 2010, Vol. 49(3), 033602-1 to -16\n";
    ExportPrefs p = prefs("");
    p.cri = "L*a*b*";  // the CIE 13.3 copy of a token leaves the CQS block alone
    p.cqs = "Qg\tQi";
    const std::string some = perFileCQS(perFileFields(p), row, '.');
    EXPECT_EQ(some.rfind(head + "#\n# \tQg: \t87.0\n#\n# \tVS\tQi\n# \t1\t70.0\n", 0), 0u);
    EXPECT_EQ(some.substr(some.size() - 13), "# \t15\t84.0\n#\n");
    p.cqs = "DeltaE*ab\tL*a*b*\tQg\tQf\tQi\tQa";
    const std::string all = perFileCQS(perFileFields(p), row, ',');
    EXPECT_EQ(all.rfind(head +
                            "# L*a*b*: Computed using the Reference White Point.\n# dE: DeltaE*ab (CIELAB)\n#\n"
                            "# \tQa: \t85,0\n# \tQf: \t86,0\n# \tQg: \t87,0\n#\n"
                            "# \tVS\tQi\tL_Ref\ta_Ref\tb_Ref\tL_Test\ta_Test\tb_Test\tdE\n"
                            "# \t1\t70,0\t50,500\t50,500\t50,500\t-,250\t-,250\t-,250\t2,3\n",
                        0),
              0u);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 + 2 + 1 + 3 + 1 + 1 + 15 + 1);
}

}  // namespace

namespace {

TEST(ExportCgatsFile, McriBlock) {
    CRIProcessing::ProcessedRow row;
    row.MCRI_Rm = 0;
    for (std::size_t i = 0; i < 11; ++i) row.MCRI_Si[i] = 0.5 + static_cast<double>(i) / 100.0;
    const std::string head = "#\n# MCRI DATA\n# Memory Color Rendering Index; Energy and Buildings, 2012, Vol. 49, 216-225\n";
    const auto block = [&](const char* mcri) {
        ExportPrefs p = prefs("");
        p.mcri = mcri;
        return perFileMCRI(perFileFields(p), row, ',');
    };
    EXPECT_EQ(block("Rm"), head + "#\n# \tRm: \t,0\n#\n");
    EXPECT_EQ(block("Sa\tRm"), head + "#\n# \tRm: \t,0\n# \tSa: \t,600\n#\n");
    const std::string si = block("Si");
    EXPECT_EQ(si.rfind(head + "#\n# \tID\tSi\tObject\n# \t1\t,500\tApple\n", 0), 0u);
    EXPECT_NE(si.find("# \t6\t,550\tStrawberry yoghurt\n"), std::string::npos);
    EXPECT_EQ(si.substr(si.size() - 29), "# \t10\t,590\tN4 Munsell gray\n#\n");
}

}  // namespace

namespace {

TEST(ExportCgatsFile, Cri2012Block) {
    CRIProcessing::ProcessedRow row;
    for (std::size_t i = 0; i < 18; ++i) row.CRI2012_Ri[i] = 60.0 + static_cast<double>(i);
    for (std::size_t i = 0; i < 17; ++i) {
        row.CRI2012_DeltaE[i] = 4.5;
        for (std::size_t c = 0; c < 3; ++c) {
            row.CRI2012_JabM[0][c][i] = 1.25;
            row.CRI2012_JabM[1][c][i] = -2.0;
        }
    }
    const std::string head = "#\n# CRI2012 DATA\n# A proposal for updating the CIE colour rendering index; nCRI Version "
                             "12.0; Lighting Res. Technol., 2013, 45: 689-709\n";
    ExportPrefs p = prefs("");
    p.cri2012 = "DeltaE'\tJ'a'b'\tRi 2012\tRa 2012";
    const std::string all = perFileCRI2012(perFileFields(p), row, ',');
    EXPECT_EQ(all.rfind(head +
                            "# J'a'b': Computed using the respective Reference and Test White Points.\n"
                            "# dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)\n#\n"
                            "# \tRa_2012: \t77,0\n#\n"
                            "# \tHL\tRi_2012\tJ_Ref\ta_Ref\tb_Ref\tJ_Test\ta_Test\tb_Test\tdE\n"
                            "# \t1\t60,0\t1,250\t1,250\t1,250\t-2,000\t-2,000\t-2,000\t4,5\n",
                        0),
              0u);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 + 2 + 1 + 1 + 1 + 1 + 17 + 1);
    p.cri2012 = "Ri 2012";
    const std::string ri = perFileCRI2012(perFileFields(p), row, '.');
    EXPECT_EQ(ri.rfind(head + "#\n# \tHL\tRi_2012\n# \t1\t60.0\n", 0), 0u);
    EXPECT_EQ(ri.substr(ri.size() - 13), "# \t17\t76.0\n#\n");
}

}  // namespace

namespace {

// A row whose TM-30 references are both blends, with distinct spectra.
CRIProcessing::ProcessedRow tm30BlendRow() {
    CRIProcessing::ProcessedRow row;
    row.TM3015.REF_CCTstring = "4800 K/D48";
    row.TM3018.REF_CCTstring = "4800 K/D48";
    for (std::size_t i = 0; i < 71; ++i) {
        row.TM3015.REF_spectrum[i] = static_cast<double>(i) / 100.0;
        row.TM3018.REF_spectrum[i] = static_cast<double>(i) / 10.0;
    }
    for (auto* r : {&row.TM3015, &row.TM3018}) {
        r->XYZdisplay[0][0][99] = 95.047;
        r->XYZdisplay[0][1][99] = 100;
        r->XYZdisplay[0][2][99] = 108.883;
    }
    return row;
}

TEST(ExportCgatsFile, TM30ReferenceBlocksByVersionAndName) {
    const std::string tail15 = "# \tMixed blackbody/D-series: \t4800 K/D48\n"
                               "# \txy (CIE1931): \t(,31273 / ,32902)\n"
                               "# \tXYZ (CIE1931): \t(95,047 / 100 / 108,883)\n"
                               "# \tu'v' (CIE1976): \t(,19784 / ,46834)\n#\n";
    std::string tail20 = tail15;
    tail20.replace(tail20.find("# \tu'v'"), 3, "#\t");
    const std::string head15 = "#\n# REFERENCE SOURCE DATA (TM-30-15)\n\n", head20 = "#\n# REFERENCE SOURCE DATA (TM-30-20)\n\n";
    ExportPrefs p = prefs("Ref. data");
    p.tm30 = "Rf ";
    const OneFileFields f = perFileFields(p);
    CRIProcessing::ProcessedRow row = tm30BlendRow();
    EXPECT_EQ(perFileTM30References(f, row, 2, ','), head15 + tail15 + head20 + tail20);
    EXPECT_EQ(perFileTM30References(f, row, 1, ','), head15 + tail15);
    EXPECT_EQ(perFileTM30References(f, row, 0, ','), head20 + tail20);
    EXPECT_EQ(perFileTM30References(f, row, 3, ','), "") << "an unknown version writes neither";

    // Only a name with "/" is a blend: D52 / 4200 K alone get no block.
    row.TM3018.REF_CCTstring = "D52";
    EXPECT_EQ(perFileTM30References(f, row, 0, ','), "");
    EXPECT_EQ(perFileTM30References(f, row, 2, ','), head15 + tail15);
    row = tm30BlendRow();
    row.TM3015.REF_CCTstring = "4200 K";
    EXPECT_EQ(perFileTM30References(f, row, 1, ','), "");
    EXPECT_EQ(perFileTM30References(f, row, 2, ','), head20 + tail20);

    // No TM-30 field chosen: nothing, even for blends.
    EXPECT_EQ(perFileTM30References(perFileFields(prefs("Ref. data")), tm30BlendRow(), 2, '.'), "");
}

TEST(ExportCgatsFile, TM30ReferenceBlockSpectrumOnEachGrid) {
    const CRIProcessing::ProcessedRow row = tm30BlendRow();
    struct Case {
        const char* bandwidth;
        const char* range;
        bool resample;
        std::size_t count;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"10 nm", "380 - 730 nm", true, 36, "nm380", "nm730"},
                          Case{"10 nm", "380 - 730 nm", false, 36, "nm380", "nm730"},
                          Case{"5 nm", "400 - 700 nm", false, 61, "nm400", "nm700"}}) {
        ExportPrefs p = prefs("Ref. data\tSpectrum", c.bandwidth, c.range);
        p.tm30 = "Rf ";
        p.resampleBW = c.resample;
        const CRIProcessing::Spectrum5nm before = row.TM3018.REF_spectrum;
        const std::string b = perFileTM30References(perFileFields(p), row, 0, ',');
        std::vector<std::string> lines;
        std::istringstream in(b);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        const bool tenNm = std::string(c.bandwidth) == "10 nm";
        const std::size_t w = tenNm ? 3 : 2;  // the wavelength line's place
        ASSERT_GT(lines.size(), w + 3) << c.bandwidth;
        EXPECT_EQ(lines[1], "# REFERENCE SOURCE DATA (TM-30-20)");
        if (tenNm) {
            EXPECT_EQ(lines[2], c.resample ? "# Note: The Reference source spectral data was resampled from 5 nm to 10 nm "
                                             "using a triangular weighting function."
                                           : "# Note: The 5 nm spectral data of the Reference source was NOT resampled. "
                                             "Values at every 10 nm were copied and those in between discarded.");
        }
        const auto wavelengths = split(lines[w]), values = split(lines[w + 1]);
        ASSERT_EQ(wavelengths.size(), c.count + 1) << c.bandwidth;
        ASSERT_EQ(values.size(), c.count + 1);
        EXPECT_EQ(wavelengths[1], c.first);
        EXPECT_EQ(wavelengths.back(), c.last);
        const auto& s = row.TM3018.REF_spectrum;
        if (!tenNm) {
            EXPECT_EQ(values[1], ",40000") << "index 4 first";
            EXPECT_EQ(values.back(), "6,40000") << "index 64 last";
        } else if (c.resample) {
            EXPECT_EQ(values[2], Text::formatMask((s[1] + 2 * s[2] + s[3]) / 4, "-#.00000", ','));
        } else {
            EXPECT_EQ(values[2], ",20000") << "index 2 copied as it is";
        }
        EXPECT_EQ(lines[w + 2], "#");
        EXPECT_EQ(lines[w + 3], "# \tMixed blackbody/D-series: \t4800 K/D48");
        EXPECT_EQ(row.TM3018.REF_spectrum, before) << "the window's reference is not smoothed";
    }
}

}  // namespace
