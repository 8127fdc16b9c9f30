// The TM-30 block of the per-row files, as CGATS comment lines and as the
// text report's plain lines: heading and notes by token and version, the
// summaries (Rf_skin from unrounded values, CR_perf untouched by the
// decimal mark), the sample and hue-bin tables written once per version,
// and nothing for a version outside 0-2.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/cri/cri_export_cgats_file.h"

namespace {

using namespace CRIExport;

OneFileFields tm30Fields(const std::string& tokens) {
    ExportPrefs p;
    p.fileType = "CGATS";
    p.tm30 = tokens;
    return perFileFields(p);
}

// TM-30-15 values in the 50s, TM-30-18 ones in the 70s, so a line tells its version.
CRIProcessing::ProcessedRow tm30Row() {
    CRIProcessing::ProcessedRow row;
    const auto fill = [](CRIProcessing::TM30Results& r, double base) {
        for (std::size_t i = 0; i < 99; ++i) {
            r.Ri[i] = base + static_cast<double>(i) / 100.0;
            r.DeltaE[i] = 0.26 + static_cast<double>(i) / 10.0;
        }
        r.Ri[99] = base + 46.26;
        r.Ri[100] = base + 50.04;
        for (std::size_t k = 0; k < 16; ++k) {
            r.ChromaBin[0][2][k] = static_cast<double>(k % 7 + 3);
            r.ChromaBin[0][3][k] = base + static_cast<double>(k);
            r.HCshift[1][k] = -0.36 - static_cast<double>(k);
            r.HCshift[0][k] = static_cast<double>(k) / 100.0 - 0.12;
        }
    };
    fill(row.TM3015, 50);
    fill(row.TM3018, 70);
    return row;
}

const CRIGrading::DesignIntent kLevels{"2", "-", "1"};

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::size_t lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(ExportTM30Block, HeadingAndSummariesByTokenAndVersion) {
    CRIProcessing::ProcessedRow row = tm30Row();
    const std::string head = "# IES Method for Evaluating Light Source Color Rendition\n# CIECAT02: Standard matrix\n";
    struct Case {
        const char* tokens;
        int version;
        const char* expected;  // after "#\n"
    };
    const Case cases[] = {
        // No CR_perf note and no CR_perf line for TM-30-15 alone.
        {"P | V | F", 1, "# TM-30-15 DATA\n%#\n"},
        {"P | V | F", 0,
         "# TM-30-20 DATA\n%# CR_perf: Color Rendition performance in terms of design intent (Preference | Vividness | "
         "Fidelity); as per TM-30-20 Annex E.\n#\n# \tCR_perf: \tP2 | V- | F1\n#\n"},
        {"Rf \tRg", 1, "# TM-30-15 DATA\n%#\n# \tRf: \t96.3\n# \tRg: \t100.0\n#\n"},
        // Both versions: a sub-heading for each, no "#" before it without a summary token.
        {"Rg", 2,
         "# TM-30-15 AND TM-30-20 DATA\n%#\n# TM-30-15 DATA\n#\n# \tRg: \t100.0\n#\n#\n# TM-30-20 DATA\n#\n"
         "# \tRg: \t120.0\n#\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tokens) + " " + std::to_string(c.version));
        std::string expected = std::string("#\n") + c.expected;
        expected.replace(expected.find('%'), 1, head);
        EXPECT_EQ(perFileTM30(tm30Fields(c.tokens), row, kLevels, c.version, 0, '.'), expected);
    }
    // Rf_skin: the mean of samples 15 and 18 before rounding; the comma on numbers only.
    row.TM3018.Ri[14] = 80.04;
    row.TM3018.Ri[17] = 80.02;
    const std::string skin = perFileTM30(tm30Fields("Rf,skin\tRf \tP | V | F"), row, kLevels, 0, 1, ',');
    EXPECT_NE(skin.find("# CIECAT02: Fixed matrix (without yellow-to-blue gamut problem)\n"
                        "# Rf_skin: The Fidelity index for skin tones (average Rf of CES 15 and CES 18).\n"
                        "# CR_perf: "),
              std::string::npos);
    EXPECT_NE(skin.find("#\n# \tRf: \t116,3\n# \tRf_skin: \t80,0\n# \tCR_perf: \tP2 | V- | F1\n#\n"), std::string::npos);
    // A version a hand-edited file can hold writes nothing; so does a choice without TM-30 fields.
    EXPECT_EQ(perFileTM30(tm30Fields("Rf "), row, kLevels, 3, 0, '.'), "");
    EXPECT_EQ(perFileTM30(tm30Fields(""), row, kLevels, 0, 0, '.'), "");
}

TEST(ExportTM30Block, SampleAndBinTables) {
    const CRIProcessing::ProcessedRow row = tm30Row();
    // dE alone: its two notes, a two-column sample table from element 0 to 98, no bin table.
    const std::string dE = perFileTM30(tm30Fields("DeltaE'"), row, kLevels, 0, 0, '.');
    EXPECT_NE(dE.find("# dE: CAM02-UCS color difference between each CES under the Test source and Reference "
                      "illuminant.\n# dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)\n#\n"
                      "# \tCES\tdE\n# \t1\t.3\n# \t2\t.4\n"),
              std::string::npos);
    EXPECT_TRUE(endsWith(dE, "\n# \t99\t10.1\n#\n"));
    EXPECT_EQ(dE.find("Bin#"), std::string::npos);
    EXPECT_EQ(lines(dE), 2u + 2 + 2 + 1 + 1 + 99 + 1);

    // Rcs_h alone: the count column is always there; the comma leaves numbers 1-16 alone.
    const std::string rcs = perFileTM30(tm30Fields("Rcs,h"), row, kLevels, 1, 0, ',');
    EXPECT_NE(rcs.find("# BinQty: The number of CES samples within a given Hue Angle Bin.\n"
                       "# Rcs_h: The Chroma Shift, in percent (%), for the average of the data points within each of "
                       "the 16 Hue Angle Bins.\n#\n# \tBin#\tBinQty\tRcs_h\n# \t1\t3\t-,4\n# \t2\t4\t-1,4\n"),
              std::string::npos);
    EXPECT_TRUE(endsWith(rcs, "\n# \t16\t4\t-15,4\n#\n"));
    EXPECT_EQ(rcs.find("CES\t"), std::string::npos);

    // Every table token, both versions: each version's tables under their own heads, TM-30-15 first.
    const std::string all =
        perFileTM30(tm30Fields("Rf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h"), row, kLevels, 2, 0, '.');
    const std::string cesHead = "# \tCES\tRf_ces\tdE\n", binHead = "# \tBin#\tBinQty\tRf_h\tRcs_h\tRhs_h\n";
    const std::size_t tm15 = all.find("# TM-30-15 DATA\n#\n#\n" + cesHead + "# \t1\t50.0\t.3\n");
    const std::size_t bins15 = all.find("#\n" + binHead + "# \t1\t3\t50.0\t-.4\t-.12\n");
    const std::size_t tm20 = all.find("#\n# TM-30-20 DATA\n#\n#\n" + cesHead + "# \t1\t70.0\t.3\n");
    const std::size_t bins20 = all.find("#\n" + binHead + "# \t1\t3\t70.0\t-.4\t-.12\n");
    ASSERT_NE(tm15, std::string::npos);
    ASSERT_NE(tm20, std::string::npos);
    EXPECT_LT(tm15, bins15);
    EXPECT_LT(bins15, tm20);
    EXPECT_LT(tm20, bins20);
    EXPECT_NE(all.find("# \t99\t51.0\t10.1\n"), std::string::npos);
    EXPECT_NE(all.find("# \t16\t4\t85.0\t-15.4\t.03\n"), std::string::npos);
    EXPECT_EQ(lines(all), 2u + 2 + 1 + 2 + 4 + 2 * (3 + 1 + 99 + 1 + 1 + 16 + 1));
}

TEST(ExportTM30Block, ReportLinesOfTheSameBlock) {
    const CRIProcessing::ProcessedRow row = tm30Row();
    const std::string head = "\nTM-30-20 DATA\nIES Method for Evaluating Light Source Color Rendition\n"
                             "CIECAT02: Standard matrix\n";
    EXPECT_EQ(perFileTM30(tm30Fields("P | V | F"), row, kLevels, 0, 0, '.', kReport),
              head +
                  "CR_perf: Color Rendition performance in terms of design intent (Preference | Vividness | Fidelity); "
                  "as per TM-30-20 Annex E.\n\n\tCR_perf: \tP2 | V- | F1\n\n");
    EXPECT_EQ(perFileTM30(tm30Fields("Rf "), row, kLevels, 1, 0, ',', kReport),
              "\nTM-30-15 DATA\nIES Method for Evaluating Light Source Color Rendition\nCIECAT02: Standard matrix\n"
              "\n\tRf: \t96,3\n\n");
    // Both versions with every token: two empty lines close the TM-30-15 half before "TM-30-20 DATA".
    const std::string all = perFileTM30(tm30Fields("Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F"),
                                        row, kLevels, 2, 0, '.', kReport);
    EXPECT_EQ(all.rfind("\nTM-30-15 AND TM-30-20 DATA\n", 0), 0u);
    EXPECT_NE(all.find("Angle Bins.\n\nTM-30-15 DATA\n\n\tRf: \t96.3\n\tRg: \t100.0\n\tRf_skin: \t50.2\n\n\tCES\t"),
              std::string::npos);
    EXPECT_NE(all.find("\t16\t4\t65.0\t-15.4\t.03\n\n\nTM-30-20 DATA\n\n\tRf: \t116.3\n"), std::string::npos);
    EXPECT_EQ(all.find("\n#"), std::string::npos) << "no comment line";
    EXPECT_EQ(lines(all), 1u + 1 + 2 + 9 + 2 * (1 + 2 + 3 + 1 + 1 + 99 + 1 + 1 + 16 + 1) + 1);
}

}  // namespace
