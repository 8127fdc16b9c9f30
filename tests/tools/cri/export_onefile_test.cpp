// The one-file export's assembly: the CGATS data table framed for three and
// for no rows, no frame without test-source fields, the blocks in their
// fixed order with two empty lines between them, the TM-30 titles, the
// decimal mark on numbers only, the suggested name and the ".txt" rule, and
// a CGATS file read back by the program's own import reader.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "io/cgats_reader.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_export_onefile.h"
#include "tools/cri/cri_export_text.h"
#include "platform/number_format.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

OneFileFields choose(const ExportPrefs& base) { return OneFileFields::from(base); }

ExportPrefs cgats() {
    ExportPrefs p;
    p.fileType = "CGATS";
    p.bandwidth = "5 nm";
    p.range = "380 - 730 nm";
    return p;
}

CRIProcessing::ProcessedRow rowWith(double duv) {
    CRIProcessing::ProcessedRow r;
    r.TEST_Duv = duv;
    return r;
}

TEST(ExportOneFile, CgatsDataTableFrame) {
    ExportPrefs p = cgats();
    p.testSource = "Duv";
    OneFileBuilder b(choose(p), 0, '.');
    b.add("Lamp A", rowWith(0.001), {"-", "-", "-"});
    b.add("Lamp B", rowWith(-0.002), {"-", "-", "-"});
    b.add("Lamp C", rowWith(1000), {"-", "-", "-"});
    EXPECT_EQ(b.rows(), 3);
    EXPECT_EQ(b.text("HEAD\n"),
              "HEAD\n\n# \tTEST SOURCE DATA\nNUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tDuv\n"
              "END_DATA_FORMAT\nNUMBER_OF_SETS\t3\nBEGIN_DATA\n1\t\"Lamp_A\"\t.0010\n2\t\"Lamp_B\"\t-.0020\n3\t\"Lamp_C\"\tOOR\n"
              "END_DATA\n\n");
    const OneFileBuilder none(choose(p), 0, '.');
    EXPECT_NE(none.text("").find("NUMBER_OF_SETS\t0\nBEGIN_DATA\nEND_DATA\n"), std::string::npos);
    p.testSource = "Ref. data";
    const std::string noTest = OneFileBuilder(choose(p), 0, '.').text("");
    for (const char* keyword : {"NUMBER_OF_SETS", "BEGIN_DATA", "END_DATA", "NUMBER_OF_FIELDS"})
        EXPECT_EQ(noTest.find(keyword), std::string::npos) << keyword;
    p.fileType = "Plain text";
    p.testSource = "Duv";
    EXPECT_EQ(OneFileBuilder(choose(p), 0, '.').text("").find("NUMBER_OF_SETS"), std::string::npos);
}

TEST(ExportOneFile, BlocksInTheirOrder) {
    ExportPrefs p = cgats();
    p.fileType = "Plain text";
    p.testSource = "Ref. data\tLER";
    p.tm30 = "Rg";
    p.cri = "Ra";
    p.cqs = "Qa";
    p.cri2012 = "Ra 2012";
    p.gai = "GAI  ";
    p.mcri = "Rm";
    OneFileBuilder b(choose(p), 2, '.');
    b.add("x", CRIProcessing::ProcessedRow{}, {"-", "-", "-"});
    const std::string text = b.text("");
    std::size_t at = 0;
    for (const char* title : {"TEST SOURCE DATA", "REFERENCE SOURCE DATA (CRI/CRI2012/CQS)", "REFERENCE SOURCE DATA (TM-30-15)",
                              "REFERENCE SOURCE DATA (TM-30-20)", "CRI DATA", "CQS DATA", "CRI2012 DATA", "TM-30-15 DATA",
                              "TM-30-20 DATA", "GAI DATA", "MCRI DATA"}) {
        const std::size_t next = text.find(std::string("\n") + title + "\n", at);
        ASSERT_NE(next, std::string::npos) << title;
        at = next + 1;
    }
    EXPECT_NE(text.find("\n\n\nREFERENCE SOURCE DATA (CRI/CRI2012/CQS)\n"), std::string::npos) << "two empty lines between";
    EXPECT_NE(text.find("\nTM-30-15 DATA\nID\tName\tRg\n"), std::string::npos) << "a group title, then its first table";

    p.tm30 = "P | V | F";
    p.testSource = p.cri = p.cqs = p.cri2012 = p.gai = p.mcri = "";
    OneFileBuilder levels(choose(p), 2, '.');
    levels.add("x", CRIProcessing::ProcessedRow{}, {"1", "2", "-"});
    EXPECT_EQ(levels.text(""), "\nTM-30-15 DATA\nTM-30-20 DATA\nID\tName\tCR_P\tCR_V\tCR_F\n1\tx\tP1\tV2\tF-\n\n");
    EXPECT_EQ(OneFileBuilder(choose(p), 7, '.').text("H"), "H") << "no TM-30 for another version";
}

TEST(ExportOneFile, DecimalMarkOnNumbersOnly) {
    EXPECT_EQ(exportDecimal("Comma", '.'), ',');
    EXPECT_EQ(exportDecimal("period", ','), '.');
    EXPECT_EQ(exportDecimal("", ','), ',');
    EXPECT_EQ(exportDecimal("other", '.'), '.');
    ExportPrefs p = cgats();
    p.fileType = "Plain text";
    p.testSource = "Duv";
    OneFileBuilder comma(choose(p), 0, ',');
    comma.add("Lamp 2.5, new", rowWith(0.0012), {"-", "-", "-"});
    EXPECT_NE(comma.text("Version 1.0\n").find("1\tLamp 2.5, new\t,0012\n"), std::string::npos);
    EXPECT_EQ(comma.text("Version 1.0\n").rfind("Version 1.0\n", 0), 0u) << "the header keeps its point";
}

TEST(ExportOneFile, SuggestedNameAndTarget) {
    EXPECT_EQ(suggestedReportName("2021-04-07", 9, 5), "CRI_Report_2021-04-07_9h05");
    EXPECT_EQ(suggestedReportName("2021-04-07", 14, 30), "CRI_Report_2021-04-07_14h30");
    EXPECT_EQ(suggestedReportName("2021-04-07", 0, 0), "CRI_Report_2021-04-07_0h00");
    EXPECT_EQ(suggestedReportName("2021-04-07", 10, 9), "CRI_Report_2021-04-07_10h09");
    EXPECT_EQ(txtTarget("/d/report"), "/d/report.txt");
    EXPECT_EQ(txtTarget("/d/Report.TXT"), "/d/Report.TXT");
    EXPECT_EQ(txtTarget("/d/report.csv"), "/d/report.csv.txt");
}

TEST(ExportOneFile, CgatsFileReadBackByTheImport) {
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
    CRIProcessing::loadSampleTables();
    struct Grid {
        const char* range;
        const char* bandwidth;
        int first, step, count;
    };
    for (const Grid& g : {Grid{"380 - 730 nm", "5 nm", 380, 5, 71}, Grid{"380 - 730 nm", "10 nm", 380, 10, 36}}) {
        SCOPED_TRACE(g.bandwidth);
        ExportPrefs p = cgats();
        p.range = g.range;
        p.bandwidth = g.bandwidth;
        p.testSource = "Spectrum\tCCT/XYZ\tDuv";
        p.cri = "Ra";
        OneFileBuilder b(choose(p), 0, '.');
        std::vector<CRIProcessing::Spectrum5nm> spectra;
        std::vector<int> ccts;
        for (const double t : {2700.0, 6500.0}) {
            const CRIProcessing::Spectrum5nm s = TestLamps::blackBody(t);
            CRIProcessing::ProcessedRow row;
            ASSERT_TRUE(CRIProcessing::process(s, row));
            b.add(t < 3000 ? "Warm lamp" : "Cool lamp", row, {"-", "-", "-"});
            spectra.push_back(row.TEST_spectrum5nm);
            ccts.push_back(static_cast<int>(row.TEST_CCT));
        }
        const std::string text = b.text(oneFileHeader(true, "0.1.0", "2024-03-05", "10:00:00"));
        Messages::Recorder quiet;
        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(text, "export.txt", 0, {"spectrum"}, false));
        using namespace GlobalVariables;
        ASSERT_EQ(Sample_IDarray.size(), 2u);
        EXPECT_EQ(Sample_IDarray[1], 2);
        EXPECT_NE(text.find("\n1\t\"Warm_lamp\"\t"), std::string::npos) << "blanks written as _";
        EXPECT_EQ(Sample_NameArray[0], "Warm lamp") << "and read back as blanks";
        EXPECT_EQ(spectrumStart, g.first);
        EXPECT_EQ(spectrumBW, g.step);
        for (std::size_t s = 0; s < 2; ++s)
            for (int k = 0; k < g.count; ++k) {
                const double written = std::stod(Text::formatMask(spectra[s][static_cast<std::size_t>(k * g.step / 5)], "-#.00000", '.'));
                EXPECT_NEAR(Sample_spectrumArray.at(static_cast<std::size_t>(k), s), written, 1e-12) << s << " " << k;
            }
        // The other numbers of the data table, by a plain field split.
        std::istringstream in(text.substr(text.find("BEGIN_DATA\n") + 11));
        std::string line;
        std::getline(in, line);
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
        ASSERT_EQ(f.size(), static_cast<std::size_t>(2 + g.count + 9 + 1));
        EXPECT_EQ(f[2 + g.count], std::to_string(ccts[0]));
        EXPECT_EQ(f[2 + g.count + 5], "100.000") << "XYZ_Y";
    }
}

}  // namespace
