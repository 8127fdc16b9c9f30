// The TM-30 groups of the one-file export: which group stands for each
// version, which tables for each field, the column counts (104 and 107
// summary columns, 101 and 18), the design-intent cells of the TM-30-20
// summary only, and values through their patterns.
#include <gtest/gtest.h>

#include "support/text_lines.h"
#include "tools/cri/cri_export_tm30.h"

namespace {

using TestSupport::tabFields;
using namespace CRIExport;
using E = TM30Edition;

OneFileFields choose(const std::string& tm30, bool cgats = false) {
    ExportPrefs p;
    p.tm30 = tm30;
    p.fileType = cgats ? "CGATS" : "Plain text";
    return OneFileFields::from(p);
}

const char* kAll = "Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F";

TEST(ExportTM30, GroupsByVersion) {
    const OneFileFields f = choose("Rf ");
    struct Case {
        int version;
        bool tm15, tm20;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}, Case{3, false, false},
                          Case{-1, false, false}}) {
        EXPECT_EQ(tm30Group(f, c.version, E::TM15), c.tm15) << c.version;
        EXPECT_EQ(tm30Group(f, c.version, E::TM20), c.tm20) << c.version;
    }
    EXPECT_FALSE(tm30Group(choose(""), 2, E::TM20)) << "no TM-30 field: nothing";
    EXPECT_EQ(tm30Title(choose("Rg", true), E::TM20), "# \tTM-30-20 DATA");
    EXPECT_EQ(tm30Title(choose("Rg"), E::TM15), "TM-30-15 DATA");
}

TEST(ExportTM30, TablesAndColumnCounts) {
    const auto all15 = tm30Headers(choose(kAll), E::TM15), all20 = tm30Headers(choose(kAll), E::TM20);
    EXPECT_EQ(tabFields(all15[0]).size(), 104u);
    EXPECT_EQ(tabFields(all20[0]).size(), 107u);
    EXPECT_EQ(tabFields(all20[0])[5], "CR_P");
    EXPECT_EQ(tabFields(all20[0])[8], "Rf_ces1");
    EXPECT_EQ(tabFields(all15[1]).size(), 101u);
    EXPECT_EQ(tabFields(all15[1]).back(), "dE_99");
    for (int t = 2; t < 6; ++t) EXPECT_EQ(tabFields(all15[static_cast<std::size_t>(t)]).size(), 18u);
    EXPECT_EQ(tabFields(all15[2])[2], "Bin1_Qty");
    EXPECT_EQ(tabFields(all15[5]).back(), "Rhs_h16");
    for (int t = 1; t < 6; ++t) EXPECT_EQ(all15[static_cast<std::size_t>(t)], all20[static_cast<std::size_t>(t)]);

    EXPECT_EQ(tm30Headers(choose("Rf \tRg", true), E::TM20)[0], "# \tID\tName\tRf\tRg");
    const auto levelsOnly15 = tm30Headers(choose("P | V | F"), E::TM15);
    for (const auto& h : levelsOnly15) EXPECT_TRUE(h.empty()) << "the TM-30-15 group is its title alone";
    EXPECT_EQ(tm30Headers(choose("P | V | F"), E::TM20)[0], "ID\tName\tCR_P\tCR_V\tCR_F");
    const auto rcs = tm30Headers(choose("Rcs,h"), E::TM15);
    EXPECT_TRUE(rcs[0].empty() && rcs[1].empty() && rcs[3].empty() && rcs[5].empty());
    EXPECT_FALSE(rcs[2].empty()) << "bin counts";
    EXPECT_FALSE(rcs[4].empty()) << "chroma shifts";
}

TEST(ExportTM30, DataLines) {
    CRIProcessing::TM30Results r;
    r.Ri.fill(90);
    r.Ri[99] = 85.26;
    r.Ri[14] = 80;
    r.Ri[17] = 91;
    r.ChromaBin[0][2][0] = 6;
    r.ChromaBin[0][3][0] = 87.6;
    r.HCshift[1][0] = -12.34;
    r.HCshift[0][15] = 0.126;
    const CRIGrading::DesignIntent levels{"1", "2", "-"};
    const OneFileFields f = choose(kAll, true);
    const auto l20 = tm30Lines(f, E::TM20, 2, "Lamp A 3000 K", r, levels, '.');
    const auto s = tabFields(l20[0]);
    ASSERT_EQ(s.size(), 108u) << "prefix field and 107 columns";
    EXPECT_EQ(s[0], "# ");
    EXPECT_EQ(s[2], "\"Lamp_A_3000_K\"");
    EXPECT_EQ(s[3], "85.3");
    EXPECT_EQ(s[5], "85.5") << "Rf_skin: the mean of CES15 and CES18";
    EXPECT_EQ(s[6], "P1");
    EXPECT_EQ(s[7], "V2");
    EXPECT_EQ(s[8], "F-");
    EXPECT_EQ(tabFields(l20[2])[3], "6");
    EXPECT_EQ(tabFields(l20[3])[3], "88");
    EXPECT_EQ(tabFields(l20[4])[3], "-12.3");
    EXPECT_EQ(tabFields(l20[5]).back(), ".13");
    const auto l15 = tm30Lines(f, E::TM15, 2, "Lamp", r, levels, ',');
    EXPECT_EQ(tabFields(l15[0]).size(), 105u) << "no design-intent cells in TM-30-15";
    EXPECT_EQ(tabFields(l15[0])[3], "85,3");
    EXPECT_TRUE(tm30Lines(choose("Rg"), E::TM15, 1, "x", r, levels, '.')[1].empty());
}

}  // namespace
