// The metamerism report: goldens of one snapshot with both sides, one side
// and ambients in use, the CII layouts, the conditions reported, and the
// save road with its refusals.
#include <QLocale>
#include <sstream>

#include "mi_fixture.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "tools/mi/mi_report.h"

using namespace MiTest;
using MiReport::Snapshot;
using Strings = std::vector<std::string>;

namespace {

Snapshot both() {
    Snapshot s;
    s.version = "9.9";
    s.date = "2026-12-18";
    s.time = "01:02:03";
    s.present = {true, true};
    s.conditionsEnabled = false;
    s.conditionSelected = {false, false, true};
    s.illuminant = {"D65", "A"};
    s.ciiReference = "D65";
    s.formula = "CMC (2:1)";
    s.cat = "CIECAT02";
    MiModel::Data& d = s.data;
    d.MI_Instrument = {"i1Pro 3", ""};
    d.MI_Instrument_SN = {"77", ""};
    d.MI_InputFileName = {"", "tiles.txt"};
    for (int slot = 0; slot < 4; ++slot) {
        d.MI_Lab[0][2][slot] = 52.304 + slot;
        d.MI_Lab[1][2][slot] = -0.4;
        d.MI_Lab[2][2][slot] = 3.1;
    }
    d.MI_Lab_MC[0][2] = 51.9;
    d.MI_Lab_MC[1][2] = 0.25;
    d.MI_Lab_MC[2][2] = 11.5;
    d.MI_DEvalue[2] = {0.456, 1.234, 2.5};
    d.MI_value[2] = 0.37;
    d.MI_CIIvalue[2] = {0.5, 1.25, 2.0, 3.0};
    d.spectrum[0][2].fill(0.0523);
    d.spectrum[1][2].fill(1.02);
    return s;
}

std::string row(const std::string& name, const char* value) {
    std::string r = name;
    for (int i = 0; i < 36; ++i) r += std::string("\t") + value;
    return r;
}

std::string nmHeader(bool name) {
    std::string h = name ? "NAME" : "";
    for (int nm = 380; nm <= 730; nm += 10) h += (h.empty() ? "nm" : "\tnm") + std::to_string(nm);
    return h;
}

}  // namespace

TEST(MiReport, BothSidesOneConditionGolden) {
    const std::string expected =
        "Metamerism Index (MI) Report\n\n"
        "Orvanel Velquor Version: \t9.9\nDate: \t2026-12-18\nTime: \t01:02:03\n"
        "Reference - Instrument: \t\"i1Pro 3\"\nReference - Instrument S/N: \t\"77\"\n"
        "Sample - From File: \t\"tiles.txt\"\n\n"
        "Standard Observer: \t\"10 deg. (CIE1964)\"\n"
        "CII (Color Inconstancy Index) Chromatic Adaptation Transform (CAT): \t\"CIECAT02\"\n"
        "CII color-difference formula: \t\"CMC(2:1)\"\nCII reference illuminant: \t\"D65\"\n"
        "DeltaE*/SMI (Special Metamerism Index) formula: \t\"CMC(2:1)\"\n"
        "MI (CIE15) method: \t\"CIE15:2004, Section 9.2.2.3\"\n"
        "MI (CIE15) color-difference formula: \t\"CMC(2:1)\"\n"
        "MI (HunterLab): \t\"Computed from CIE L*a*b* values\"\n\n" +
        std::string(59, '-') +
        "\nISO 13655 Measurement Condition: \t\"M2\"\n\n"
        "Illuminant         \tRef_L* \tRef_a* \tRef_b* \tSam_L* \tSam_a* \tSam_b* \tDeltaE*/SMI\n"
        "Ref_D65           \t52.30\t-.40\t3.10\t54.30\t-.40\t3.10\t.46\n"
        "Test_A           \t53.30\t-.40\t3.10\t55.30\t-.40\t3.10\t1.23\n"
        "Test_A-corr.     \t53.30\t-.40\t3.10\t51.90\t.25\t11.50\t2.50\n\n"
        "CII (rel. to D65): \tRef_CII \tSam_CII \n"
        "Ref_D65           \t.50    \t2.00\n"
        "Test_A           \t1.25    \t3.00\n\n"
        "MI (CIE15):     \t2.50\nMI (HunterLab): \t.37\n\n" +
        std::string(59, '-') + "\nREFERENCE and SAMPLE patches spectrums:\n\n"
        "Spectrum units: \t\"reflectance, 0 to 1\"\n" + nmHeader(true) + "\n" +
        row("Ref_M2", ".052300") + "\n" + row("Sam_M2", "1.020000") + "\n";
    EXPECT_EQ(MiReport::build(both(), "\n"), expected);
    // The report writes the system's decimal mark.
    const std::string comma = [&] {
        const LocaleScope german(QLocale(QLocale::German));
        return MiReport::build(both(), "\n");
    }();
    EXPECT_NE(comma.find("Ref_D65           \t52,30\t-,40\t3,10\t54,30"), std::string::npos);
}

TEST(MiReport, OneSideMasksAndCiiLayouts) {
    Snapshot s = both();
    s.present = {false, true};  // the reference without data: CII layout 1
    s.cat = "Bradford";
    s.ciiReference = "E";
    const std::string r = MiReport::build(s, "\n");
    EXPECT_NE(r.find("\"Bradford\"\nWarning: \t\"CIECAT02 is the recommended CAT for CII computation\"\n"),
              std::string::npos);
    EXPECT_NE(r.find("reference illuminant: \t\"E\"\nWarning: \t\"D65 is the recommended reference illuminant"),
              std::string::npos);
    EXPECT_NE(r.find("Ref_D65           \tN.A.   \tN.A.   \tN.A.   \t54.30\t-.40\t3.10\tN.A.\n"), std::string::npos);
    EXPECT_NE(r.find("Test_A-corr.     \tN.A.   \tN.A.   \tN.A.   \tN.A.   \tN.A.   \tN.A.   \tN.A.\n"),
              std::string::npos);
    EXPECT_NE(r.find("CII (rel. to Ill-E): \tRef_CII \tSam_CII \nRef_D65           \tN.A.    \t2.00\n"),
              std::string::npos);
    EXPECT_NE(r.find("MI (CIE15):     \tN.A.\nMI (HunterLab): \tN.A.\n\n"), std::string::npos);
    EXPECT_NE(r.find("SAMPLE patch spectrum:\n"), std::string::npos);
    EXPECT_EQ(r.find("Ref_M2\t"), std::string::npos);

    s.present = {true, false};  // layout 2
    const std::string r2 = MiReport::build(s, "\n");
    EXPECT_NE(r2.find("Ref_D65           \t.50    \tN.A.\nTest_A           \t1.25    \tN.A.\n\n"), std::string::npos);
    EXPECT_NE(r2.find("REFERENCE patch spectrum:\n"), std::string::npos);

    // A present side without a spectrum under a reported condition: its
    // cells there read N.A., as a side without data does.
    s.present = {true, true};
    s.conditionsEnabled = true;
    s.data.spectrum[0][0].fill(0.2);
    s.data.MI_Lab[0][0][0] = 40;
    s.data.MI_Lab[0][0][2] = 0;  // what a sample without M0 leaves
    const std::string r3 = MiReport::build(s, "\n");
    const std::size_t m0 = r3.find("Condition: \t\"M0\"");
    ASSERT_NE(m0, std::string::npos);
    const std::string block = r3.substr(m0, r3.find("Condition: \t\"M2\"") - m0);
    EXPECT_NE(block.find("Ref_D65           \t40.00\t.00\t.00\tN.A.   \tN.A.   \tN.A.   \tN.A.\n"), std::string::npos)
        << block;
    EXPECT_NE(block.find("\tN.A.\nTest_A  "), std::string::npos) << "no sample CII under M0\n" << block;
    EXPECT_NE(block.find("MI (CIE15):     \tN.A.\nMI (HunterLab): \tN.A."), std::string::npos) << block;
    s.data.spectrum[0][0].fill(0);
    s.present = {true, false};

    // Conditions: buttons enabled report every condition a present side holds
    // a spectrum under, whatever the colorimetry gives.
    s.conditionsEnabled = true;
    s.data.spectrum[0][2].fill(std::nan(""));
    s.data.spectrum[0][0][4] = 0.3;
    s.data.spectrum[1][1][4] = 0.3;  // the absent sample
    s.data.MI_XYZ[1][1][3] = 5;
    EXPECT_EQ(MiReport::reportedConditions(s), (std::array<bool, 3>{true, false, false}));
}

TEST(MiReport, AmbientsInUseAndUnloaded) {
    Snapshot s = both();
    s.illuminant = {"Amb-1", "A"};
    s.ciiReference = "Amb-2";
    s.ambientLoaded = {true, false};
    s.ambientLabel = {"lamp.txt", "(Not loaded)"};
    s.ambientLabelIsFile = {true, false};
    s.data.AmbientPhotometric[0] = 512.7;
    s.data.AmbientCCT[0] = 3012;
    s.data.AmbientCRI[0] = 95;
    s.data.AmbientCRIref[0] = "Planckian";
    s.ambientXYZ2[0] = {109.85, 100.0, 35.58};
    s.ambientXYZ10[0] = {111.14, 100.0, 35.2};
    s.ambientSpectrum[0].fill(0.5);
    const std::string r = MiReport::build(s, "\n");
    EXPECT_NE(r.find("Sample - From File: \t\"tiles.txt\"\nAmbient Illuminant #1 - From File: \t\"lamp.txt\"\n"
                     "Ambient Illuminant #2 - From File: \t\"(Not loaded)\"\n\n"),
              std::string::npos);
    const std::string amb1 =
        "\n\n" + std::string(59, '-') + "\nAmbient Illuminant #1 (Amb-1):\n\nFile name: \tlamp.txt\n"
        "Illum_lux\tCCT_K\tCRI\tCRI_Ref\t2deg_X \t 2deg_Y \t2deg_Z \t10deg_X \t10deg_Y \t10deg_Z \n"
        "513\t3012\t95\tPlanckian\t109.850\t100.000\t35.5800\t111.140\t100.000\t35.2000\n\n"
        "Spectrum units: \t\"mW/nm/m2\"\n" + nmHeader(false) + "\n" + row("", ".500000").substr(1) + "\n";
    EXPECT_NE(r.find(amb1), std::string::npos);
    EXPECT_NE(r.find("Ambient Illuminant #2 (Amb-2):\n\nFile name: \t(not loaded)\n"), std::string::npos);
    EXPECT_TRUE(r.ends_with(row("", "N.A.").substr(1) + "\n"));
    // Values under an ambient without a spectrum: N.A., never .00.
    s.illuminant = {"D65", "Amb-2"};
    const std::string r2 = MiReport::build(s, "\n");
    EXPECT_NE(r2.find("Test_Amb-2           \tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\tN.A.\n"), std::string::npos);
    EXPECT_NE(r2.find("Test_Amb-2           \tN.A.        \tN.A.\n"), std::string::npos);  // Amb-2 against itself too
    EXPECT_NE(r2.find("Ref_D65           \tN.A.        \tN.A.\n"), std::string::npos);  // against an unloaded reference
}

TEST_F(Fixture, ExportSavesTheReportWholeOrNotAtAll) {
    MI& w = window();
    w.MI_export();
    EXPECT_EQ(texts(), Strings{"There is no data to export!\nPlease acquire at least one data set."});
    measured(0, 0.3, 0.3, 0.3);
    const auto file = dir / "report.txt";
    messages.queue({0, file.string()});
    w.Export->click();
    EXPECT_EQ(messages.requests().back().fileName, "Metamerism_Report");
    const std::string text = TestSupport::readFile(file);
    EXPECT_TRUE(text.starts_with("Metamerism Index (MI) Report\n\n"));
    EXPECT_NE(text.find("REFERENCE patch spectrum:"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    messages.queue({0, file.string()});
    w.Export->click();
    EXPECT_EQ(texts().back(), "(EM-34) The < report.txt > file may be opened in another program, or set as "
                              "read-only, or hidden.\nThe data was NOT saved!");
    EXPECT_EQ(TestSupport::readFile(file), text);
}
