// The one-file export's field selection, file header and test-source block,
// without a window: field and family flags from the field strings (tokens
// with trailing blanks, R9 under Ri), the spectral settings of both ranges
// and bandwidths, the header lines of both variants, the block's column
// counts and its data lines (out-of-range marks, the 10 nm smoothing of a
// copy, names as one field, the decimal mark on numbers only).
#include <gtest/gtest.h>

#include <algorithm>

#include "support/text_lines.h"
#include "tools/cri/cri_export_text.h"

namespace {

using TestSupport::tabFields;
using TestSupport::textLines;
using namespace CRIExport;

ExportPrefs prefs() {
    ExportPrefs p;
    p.bandwidth = "5 nm";
    p.range = "380 - 730 nm";
    p.fileType = "CGATS";
    return p;
}

TEST(ExportFields, FlagsFromTheFieldStrings) {
    ExportPrefs p = prefs();
    OneFileFields none = OneFileFields::from(p);
    EXPECT_EQ(std::count(none.field.begin(), none.field.end(), true), 0);
    EXPECT_FALSE(none.testSource || none.reference || none.cie13 || none.cqs || none.cri2012 || none.gai || none.mcri ||
                 none.tm30);

    p.gai = "GAI and Ra";
    p.tm30 = "Rf,skin\tRf,h\tDeltaE'";
    p.cri = "Ri\tR9";
    p.testSource = "Ref. data";
    OneFileFields f = OneFileFields::from(p);
    EXPECT_TRUE(f.field[41]);
    EXPECT_FALSE(f.field[40]) << "\"GAI  \" is not inside \"GAI and Ra\"";
    EXPECT_TRUE(f.field[62]);
    EXPECT_TRUE(f.field[65]);
    EXPECT_FALSE(f.field[60]) << "\"Rf \" is not inside \"Rf,skin\"";
    EXPECT_TRUE(f.field[64]);
    EXPECT_FALSE(f.field[33]) << "each family reads its own string";
    EXPECT_TRUE(f.field[11]);
    EXPECT_FALSE(f.field[12]) << "R9 is among R1-R14";
    EXPECT_TRUE(f.cie13);
    EXPECT_TRUE(f.reference);
    EXPECT_FALSE(f.testSource);

    p.gai = "gai  ";
    p.cri = "R9";
    p.testSource = "spectrum";
    p.fileType = "Plain text";
    f = OneFileFields::from(p);
    EXPECT_TRUE(f.field[40]);
    EXPECT_FALSE(f.field[41]);
    EXPECT_TRUE(f.field[12]);
    EXPECT_TRUE(f.testSource);
    EXPECT_FALSE(f.reference);
    EXPECT_FALSE(f.cgats);
    EXPECT_EQ(f.prefix, "");
    EXPECT_EQ(OneFileFields::from(prefs()).prefix, "# \t");
}

TEST(ExportFields, SpectralSettings) {
    struct Case {
        const char* range;
        const char* bandwidth;
        int firstNm, lastNm, firstIndex, lastIndex, step, count;
    };
    for (const Case& c : {Case{"380 - 730 nm", "5 nm", 380, 730, 0, 70, 1, 71},
                          Case{"380 - 730 nm", "10 nm", 380, 730, 0, 70, 2, 36},
                          Case{"400 - 700 nm", "5 NM", 400, 700, 4, 64, 1, 61},
                          Case{"anything", "anything", 400, 700, 4, 64, 2, 31}}) {
        SCOPED_TRACE(std::string(c.range) + " " + c.bandwidth);
        ExportPrefs p = prefs();
        p.range = c.range;
        p.bandwidth = c.bandwidth;
        const Spectral s = OneFileFields::from(p).spectral;
        EXPECT_EQ(s.firstNm, c.firstNm);
        EXPECT_EQ(s.lastNm, c.lastNm);
        EXPECT_EQ(s.firstIndex, c.firstIndex);
        EXPECT_EQ(s.lastIndex, c.lastIndex);
        EXPECT_EQ(s.step, c.step);
        EXPECT_EQ(s.count(), c.count);
    }
}

TEST(ExportHeader, BothVariants) {
    const auto cgats = textLines(oneFileHeader(true, "Velquor 0.1.0", "2024-03-05", "23:59:59"));
    const std::vector<std::string> expected{"CGATS.17",
                                            "ORIGINATOR\t\"Orvanel Velquor, version Velquor 0.1.0\"",
                                            "CREATED\t\"2024-03-05\"  # Time: 23:59:59",
                                            "MEASUREMENT_SOURCE\t\"Illumination=Emission\"",
                                            "KEYWORD\t\"ILLUMINATION_NAME\"",
                                            "ILLUMINATION_NAME\t\"Emission\"",
                                            "KEYWORD\t\"OBSERVER_ANGLE\"",
                                            "OBSERVER_ANGLE\t\"N.A.\"",
                                            "WEIGHTING_FUNCTION\t\"ILLUMINANT, Emission\"",
                                            "WEIGHTING_FUNCTION\t\"OBSERVER, N.A. degree\"",
                                            "KEYWORD\t\"SAMPLE_ID\"",
                                            "KEYWORD\t\"SAMPLE_NAME\""};
    EXPECT_EQ(cgats, expected);
    EXPECT_EQ(oneFileHeader(false, "1.0", "2024-03-05", "10:00:00"),
              "CRI Report\n\nOrvanel Velquor Version: \t1.0\nDate: \t2024-03-05\nTime: \t10:00:00\n\n");
}

TEST(ExportTestSource, HeaderColumnsAndFrame) {
    ExportPrefs p = prefs();
    p.testSource = "Duv";
    EXPECT_EQ(testSourceHeader(OneFileFields::from(p)).text,
              "# \tTEST SOURCE DATA\nNUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tDuv\nEND_DATA_FORMAT\n");
    p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER";
    struct Case {
        const char* range;
        const char* bandwidth;
        int count;
    };
    for (const Case& c : {Case{"380 - 730 nm", "5 nm", 85}, Case{"400 - 700 nm", "5 nm", 75},
                          Case{"380 - 730 nm", "10 nm", 50}, Case{"400 - 700 nm", "10 nm", 45}}) {
        p.range = c.range;
        p.bandwidth = c.bandwidth;
        const BlockHeader h = testSourceHeader(OneFileFields::from(p));
        EXPECT_EQ(h.fieldCount, c.count);
        EXPECT_EQ(textLines(h.text)[1], "NUMBER_OF_FIELDS\t" + std::to_string(c.count));
        EXPECT_EQ(tabFields(textLines(h.text)[3]).size(), static_cast<std::size_t>(c.count));
    }
    p.fileType = "Plain text";
    p.range = "400 - 700 nm";
    const auto text = textLines(testSourceHeader(OneFileFields::from(p)).text);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0], "TEST SOURCE DATA");
    const auto names = tabFields(text[1]);
    EXPECT_EQ(names[0], "ID");
    EXPECT_EQ(names[2], "nm400");
    EXPECT_EQ(names[3], "nm410");
    EXPECT_EQ(std::vector<std::string>(names.end() - 13, names.end()),
              (std::vector<std::string>{"nm700", "CCT", "x_Test", "y_Test", "Y_Lux", "X_Test", "Y_Test", "Z_Test",
                                        "uP_Test", "vP_Test", "Duv", "Brightness", "LER"}));
}

TEST(ExportTestSource, DataLines) {
    ExportPrefs p = prefs();
    p.testSource = "CCT/XYZ\tDuv\tBrightness\tLER";
    TestSourceRow row;
    row.name = "Lamp A 3000 K";
    row.X = row.Y = row.Z = 100;
    row.brightness = 523.4567;
    row.ler = 300.04;
    struct Case {
        int cct;
        double duv;
        const char* cctText;
        const char* duvText;
    };
    for (const Case& c : {Case{999, 1000, "OOR-", "OOR"}, Case{100001, -0.00123, "OOR+", "-.0012"},
                          Case{1000, 0.05, "1000", ".0500"}, Case{100000, 0, "100000", ".0000"},
                          Case{2856, 0.002, "2856", ".0020"}}) {
        row.cct = c.cct;
        row.duv = c.duv;
        const auto f = tabFields(testSourceLine(OneFileFields::from(p), 3, row, '.'));
        ASSERT_EQ(f.size(), 14u);
        EXPECT_EQ(f[0], "3");
        EXPECT_EQ(f[1], "\"Lamp_A_3000_K\"");
        EXPECT_EQ(f[2], c.cctText);
        EXPECT_EQ(f[3], ".33333");
        EXPECT_EQ(f[5], "523.457") << "Y_Lux";
        EXPECT_EQ(f[7], "100.000") << "Y_Test";
        EXPECT_EQ(f[9], ".21053");
        EXPECT_EQ(f[10], ".47368");
        EXPECT_EQ(f[11], c.duvText);
        EXPECT_EQ(f[12], "523.457") << "Brightness";
        EXPECT_EQ(f[13], "300.0");
    }
    p.fileType = "Plain text";
    row.name = "Lamp A\tB\n";
    EXPECT_EQ(tabFields(testSourceLine(OneFileFields::from(p), 1, row, '.'))[1], "Lamp A B ") << "no column shift";
    EXPECT_EQ(tabFields(testSourceLine(OneFileFields::from(p), 1, row, ','))[5], "523,457");
    row.name = "a.b, c";
    EXPECT_EQ(tabFields(testSourceLine(OneFileFields::from(p), 1, row, ','))[1], "a.b, c") << "names keep their marks";
}

TEST(ExportTestSource, TenNanometreValuesWithAndWithoutSmoothing) {
    ExportPrefs p = prefs();
    p.testSource = "Spectrum";
    p.bandwidth = "10 nm";
    TestSourceRow row;
    for (int i = 0; i < 71; ++i) row.spectrum[static_cast<std::size_t>(i)] = i * i;
    const CRIProcessing::Spectrum5nm kept = row.spectrum;
    auto plain = tabFields(testSourceLine(OneFileFields::from(p), 1, row, '.'));
    ASSERT_EQ(plain.size(), 38u);
    EXPECT_EQ(plain[3], "4.00000") << "nm390 unchanged";
    p.resampleBW = true;
    auto smooth = tabFields(testSourceLine(OneFileFields::from(p), 1, row, '.'));
    EXPECT_EQ(smooth[2], ".25000") << "nm380 = (3 S380 + S385) / 4";
    EXPECT_EQ(smooth[3], "4.50000") << "nm390 = (S385 + 2 S390 + S395) / 4";
    EXPECT_EQ(smooth.back(), "4865.25000") << "nm730 = (S725 + 3 S730) / 4";
    EXPECT_EQ(row.spectrum, kept) << "the row's spectrum is not touched";
    p.range = "400 - 700 nm";
    EXPECT_EQ(tabFields(testSourceLine(OneFileFields::from(p), 1, row, '.'))[2], "16.50000") << "(S395 + 2 S400 + S405) / 4";
    p.bandwidth = "5 nm";
    EXPECT_EQ(tabFields(testSourceLine(OneFileFields::from(p), 1, row, '.'))[3], "25.00000") << "no smoothing at 5 nm";
}

}  // namespace
