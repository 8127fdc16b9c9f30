// The CIE 13.3, CQS and CRI2012 blocks of the one-file export: titles,
// column names and counts, the R9 column under Ri, values through their
// patterns, and every line behind the line prefix.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "support/ctype_locale.h"
#include "support/text_lines.h"
#include "tools/cri/cri_export_blocks.h"

namespace {

using TestSupport::tabFields;
using namespace CRIExport;

OneFileFields choose(const std::string& cri, const std::string& cqs, const std::string& cri2012, bool cgats = true) {
    ExportPrefs p;
    p.cri = cri;
    p.cqs = cqs;
    p.cri2012 = cri2012;
    p.fileType = cgats ? "CGATS" : "Plain text";
    return OneFileFields::from(p);
}

std::vector<std::string> columnNames(const MetricBlock& b, const OneFileFields& f) {
    const std::string h = blockHeader(b, f);
    return tabFields(h.substr(h.find('\n') + 1));
}

TEST(ExportBlocks, Cie13Columns) {
    const OneFileFields all = choose("Ra\tRi\tR9\tR(9-14)\tR(1-14)\tL*a*b*\tDeltaE*ab", "", "");
    const auto c = columnNames(cie13Block(), all);
    EXPECT_EQ(c.size(), 118u) << "the prefix field and 117 columns";
    EXPECT_EQ(c[0], "# ");
    EXPECT_EQ(c[1], "ID");
    EXPECT_EQ(c[3], "Ra");
    EXPECT_EQ(c[4], "R1");
    EXPECT_EQ(c[17], "R14");
    EXPECT_EQ(std::count(c.begin(), c.end(), "R9"), 1);
    EXPECT_EQ(c[18], "R(9-14)");
    EXPECT_EQ(c[20], "TCS01_L_Ref");
    EXPECT_EQ(c[25], "TCS01_b_Test");
    EXPECT_EQ(c[20 + 6 * 8], "TCS09_L_Ref");
    EXPECT_EQ(c[20 + 6 * 9], "TCS10_L_Ref");
    EXPECT_EQ(c[20 + 84], "TCS01_dE");
    EXPECT_EQ(c.back(), "TCS14_dE");
    EXPECT_EQ(blockHeader(cie13Block(), choose("Ra", "", "", false)), "CRI DATA\nID\tName\tRa");
    EXPECT_EQ(blockHeader(cie13Block(), choose("Ra", "", "")), "# \tCRI DATA\n# \tID\tName\tRa");
    const auto r9 = columnNames(cie13Block(), choose("R(9-14)\tR9\tRa", "", "", false));
    EXPECT_EQ(r9, (std::vector<std::string>{"ID", "Name", "Ra", "R9", "R(9-14)"}));
}

TEST(ExportBlocks, Cie13DataLine) {
    CRIProcessing::ProcessedRow row;
    row.CRI_Ri.fill(50);
    row.CRI_Ri[8] = -25.37;
    row.CRI_Ri[14] = 100;
    row.CRI_Lab[0][0][9] = 12.3456;
    row.CRI_Lab[1][2][9] = -0.5;
    row.CRI_DeltaE[13] = 7.25;
    const OneFileFields f = choose("Ra\tR9\tL*a*b*\tDeltaE*ab", "", "");
    const auto v = tabFields(blockLine(cie13Block(), f, 4, "Lamp A 3000 K", row, '.'));
    ASSERT_EQ(v.size(), 1u + 2 + 1 + 1 + 84 + 14);
    EXPECT_EQ(v[0], "# ");
    EXPECT_EQ(v[1], "4");
    EXPECT_EQ(v[2], "\"Lamp_A_3000_K\"") << "one quoted string";
    EXPECT_EQ(v[3], "100.0");
    EXPECT_EQ(v[4], "-25.4");
    EXPECT_EQ(v[5 + 6 * 9], "12.346") << "TCS10_L_Ref";
    EXPECT_EQ(v[5 + 6 * 9 + 5], "-.500") << "TCS10_b_Test";
    EXPECT_EQ(v.back(), "7.3");
    const auto plain = tabFields(blockLine(cie13Block(), choose("Ra", "", "", false), 1, "Lamp A", row, ','));
    EXPECT_EQ(plain, (std::vector<std::string>{"1", "Lamp A", "100,0"}));
}

TEST(ExportBlocks, CqsAndCri2012) {
    const auto all = columnNames(cqsBlock(), choose("", "Qa\tQi\tQf\tQg\tL*a*b*\tDeltaE*ab", "", false));
    EXPECT_EQ(all.size(), 125u);
    EXPECT_EQ(all[3], "Q1");
    EXPECT_EQ(all[18], "Qf");
    EXPECT_EQ(all[20], "VS1_L_Ref");
    EXPECT_EQ(all.back(), "VS15_dE");
    EXPECT_EQ(columnNames(cqsBlock(), choose("", "Qg\tQf\tQa", "", false)),
              (std::vector<std::string>{"ID", "Name", "Qa", "Qf", "Qg"}));
    EXPECT_EQ(columnNames(cqsBlock(), choose("L*a*b*", "", "", false)).size(), 2u) << "each family reads its own string";
    const auto cri2012 = columnNames(cri2012Block(), choose("", "", "Ra 2012\tRi 2012\tJ'a'b'\tDeltaE'", false));
    EXPECT_EQ(cri2012.size(), 139u);
    EXPECT_EQ(cri2012[2], "Ra_2012");
    EXPECT_EQ(cri2012[3], "R1_2012");
    EXPECT_EQ(cri2012[19], "R17_2012");
    EXPECT_EQ(cri2012[20], "HL1_J_Ref");
    EXPECT_EQ(cri2012.back(), "HL17_dE");
    EXPECT_EQ(blockHeader(cri2012Block(), choose("", "", "Ra 2012", false)), "CRI2012 DATA\nID\tName\tRa_2012");

    CRIProcessing::ProcessedRow row;
    row.CQS_Qi[17] = 104.26;
    row.CRI2012_Ri[17] = 88.04;
    row.CRI2012_JabM[1][0][16] = 45.5555;
    EXPECT_EQ(tabFields(blockLine(cqsBlock(), choose("", "Qg", "", false), 1, "x", row, '.')).back(), "104.3");
    const auto line = tabFields(blockLine(cri2012Block(), choose("", "", "Ra 2012\tJ'a'b'", false), 1, "x", row, '.'));
    EXPECT_EQ(line[2], "88.0");
    EXPECT_EQ(line[3 + 6 * 16 + 3], "45.556") << "HL17_J_Test";
}

TEST(ExportBlocks, GaiAndMcri) {
    ExportPrefs p;
    p.fileType = "CGATS";
    p.gai = "GAI and Ra";
    p.mcri = "Si";
    const OneFileFields f = OneFileFields::from(p);
    EXPECT_EQ(blockHeader(gaiBlock(), f), "# \tGAI DATA\n# \tID\tName\tGAI_and_Ra");
    const auto si = columnNames(mcriBlock(), f);
    ASSERT_EQ(si.size(), 13u);
    EXPECT_EQ(si[3], "S1_Apple");
    EXPECT_EQ(si[8], "S6_Strawberry_yoghurt");
    EXPECT_EQ(si.back(), "S10_N4_Munsell_gray");
    CRIProcessing::ProcessedRow row;
    row.GAI = 63.46;
    row.GAI_Ra = 85.5;
    row.MCRI_Rm = 83.04;
    for (int i = 0; i < 11; ++i) row.MCRI_Si[static_cast<std::size_t>(i)] = 0.9 + i / 1000.0;
    EXPECT_EQ(tabFields(blockLine(gaiBlock(), f, 2, "Lamp A", row, '.')),
              (std::vector<std::string>{"# ", "2", "\"Lamp_A\"", "85.5"}));
    p.gai = "GAI  ";
    p.mcri = "Rm\tSa\tSi";
    const OneFileFields all = OneFileFields::from(p);
    EXPECT_EQ(tabFields(blockLine(gaiBlock(), all, 1, "x", row, '.')).back(), "63.5");
    const auto m = tabFields(blockLine(mcriBlock(), all, 1, "x", row, '.'));
    ASSERT_EQ(m.size(), 1u + 14);
    EXPECT_EQ(m[3], "83.0");
    EXPECT_EQ(m[4], ".910") << "Sa";
    EXPECT_EQ(m[5], ".900") << "S1";
}

// A choice is found whatever its ASCII case, under a Turkish LC_CTYPE too
// (where the C library folds "I" to a dotless i).
TEST(ExportBlocks, ChoicesAreFoundWhateverTheCaseAndLocale) {
    const TestSupport::CtypeLocale turkish("tr_TR.ISO-8859-9");
    if (!turkish.ok()) std::cout << "[ SKIPPED  ] tr_TR.ISO-8859-9 cannot be made here: checked in the C locale\n";
    ExportPrefs p;
    p.fileType = "cgats";
    p.gai = "gai and ra";
    p.bandwidth = "10 NM";
    const OneFileFields f = OneFileFields::from(p);
    EXPECT_TRUE(f.cgats);
    EXPECT_TRUE(f.tenNm);
    EXPECT_EQ(blockHeader(gaiBlock(), f), "# \tGAI DATA\n# \tID\tName\tGAI_and_Ra");
}

}  // namespace
