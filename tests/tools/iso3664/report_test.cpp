// The ISO 3664 Test Report: the worked examples of its sections character
// for character, the skip rules, "n/a" without the ISO 23603 pairs, and the
// save road from the window (no data, cancel, a read-only file).
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "iso_fixture.h"
#include "colour/rendering/cie13_cri.h"
#include "support/locale_scope.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_report.h"

using namespace ISO3664Model;

namespace {

const std::string kSep = "_ _ _ _ _ _ _ _ _ _ _ _ _ \t_ _ _ _ _ _ _ _ _ _ _ _ _ \n";

ISOReport::Snapshot snapshot(const Store& s, Integer test, bool g5 = false) {
    ISOReport::Snapshot r;
    r.store = &s;
    r.test = test;
    r.grid5x5 = g5;
    static const char* names[4] = {"P1: Prints: CRITICAL comparison", "P2: Prints: PRACTICAL appraisal",
                                   "T1: Transparencies (direct viewing)", "Color monitors"};
    r.testText = names[test];
    r.targetText = "Goal";
    r.criText = "D50";
    r.miText = "D50";
    r.version = "1.0";
    r.date = "2026-12-18";
    r.time = "01:30:00";
    r.instrument = "i1Pro 2 (XRGA)";
    r.serial = "123";
    return r;
}

// The section that begins with heading, up to the next separator line.
std::string section(const std::string& report, const std::string& heading) {
    const auto at = report.find(kSep + heading + "\n");
    if (at == std::string::npos) return {};
    const auto end = report.find(kSep, at + kSep.size());
    return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void booth(Store& s, Integer test, Integer p, double bright) {
    BoothPosition& b = s.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(p)];
    b.testStatus = true;
    b.Bright = bright;
    b.CCT = 5003;
    b.CRI = {95, 91, 96, 92, 93, 94, 95, 96, 97};
    b.CRIref = "D50";
    b.MI = "B";
    b.MIdata = {0.47, 0.3, 0.4, 0.5, 0.6, 0.55};
}

void judge(Store& s, Integer test, bool g5, const std::string& target = "Goal", const std::string& mi = "D50") {
    unifComp(s, test, g5);
    for (Integer p = 0; p < (test == 3 && g5 ? 25 : 9); ++p) passFail(s, test, g5, p, target, mi);
    passFailUnif(s, test, g5);
}

}  // namespace

TEST(ISOReport, HeaderAndBoothSectionsInOrder) {
    LocaleScope pinned(QLocale::c());
    Store s;
    booth(s, 0, 0, 2130);
    booth(s, 0, 1, 1450);
    judge(s, 0, false);
    ISOReport::Snapshot snap = snapshot(s, 0);
    snap.showFilter = true;
    snap.uvFilter = "1";
    const std::string r = ISOReport::build(snap, "\n");
    EXPECT_EQ(r.substr(0, r.find(kSep)),
              "ISO 3664 Test Report\n\nViewing Conditions: \t\"P1: Prints: CRITICAL comparison\"\n\n"
              "Orvanel Velquor Version: \t1.0\nDate: \t2026-12-18\nTime: \t01:30:00\n"
              "Instrumentation: \t\"i1Pro 2 (XRGA)\"\nInstrument Serial Number: \t\"123\"\n"
              "Instrument filter: \t\"UVcut\"\n\n\n");
    // The results grid example: the top-left fails, the centre passes.
    EXPECT_EQ(section(r, "ILLUMINANCE (lux)"),
              kSep + "ILLUMINANCE (lux)\n\nGoal: \t\"2000 lux\"\nTolerance: \t\"+/- 500 OK; +/- 250 pref.\"\n\n"
                     "Results shown at their relative positions:\n\t1450/F\tXX/X\tXX/X\n\tXX/X\t2130/P\tXX/X\n"
                     "\tXX/X\tXX/X\tXX/X\n\nOverall Illuminance P/F: \tFAIL\n\n\n");
    const std::string order[] = {"ILLUMINANCE (lux)", "COLOR TEMPERATURE", "COLOR RENDERING", "METAMERISM INDEX",
                                 "BRIGHTNESS UNIFORMITY", "MEASUREMENTS - SPECTRAL DATA (mW/nm/m2)"};
    std::size_t at = 0;
    for (const std::string& h : order) {
        const auto next = r.find(kSep + h, at);
        ASSERT_NE(next, std::string::npos) << h;
        at = next + 1;
    }
    EXPECT_EQ(r.find("COLOR UNIFORMITY"), std::string::npos);
    EXPECT_NE(r.find("\nR1C1\t"), std::string::npos);
    EXPECT_NE(r.find("\nR2C2\t"), std::string::npos);
    EXPECT_EQ(r.find("\nR1C2\t"), std::string::npos);
    snap.showFilter = false;
    EXPECT_EQ(ISOReport::build(snap, "\n").find("Instrument filter"), std::string::npos);
}

TEST(ISOReport, BrightnessUniformityExamples) {
    LocaleScope pinned(QLocale::c());
    Store s;
    const double lux[6] = {2000, 1480, 1900, 1700, 1600, 2600};
    for (Integer p = 0; p < 6; ++p) booth(s, 0, p, lux[p]);
    judge(s, 0, false);
    EXPECT_EQ(section(ISOReport::build(snapshot(s, 0), "\n"), "BRIGHTNESS UNIFORMITY (%)"),
              kSep + "BRIGHTNESS UNIFORMITY (%)\n\n"
                     "Goal: \t\"For viewing areas up to 1m x 1m, the illuminance shall not be less than 75% of the "
                     "illuminance in the center\"\n"
                     "Note: \t\"For larger viewing areas, the lower limit is 60% of the illuminance in the center\"\n\n"
                     "Warning: \t\"Not all positions were measured!\"\n"
                     "Results shown at their relative positions:\n\t74%/F\t95%/P\t85%/P\n\t80%/P\t100%\t130%/F\n"
                     "\tXX%/X\tXX%/X\tXX%/X\n\nOverall Brightness Uniformity P/F: \tFAIL\n\n\n");

    Store m;
    const double white[9] = {200, 188, 182, 178, 220, 224, 196, 190, 200};
    for (std::size_t p = 0; p < 9; ++p) {
        m.status3x3_Bright[0][p] = true;
        m.ISO3x3_Bright[0][p] = white[p];
    }
    m.status3x3_Bright[1][4] = true;
    m.ISO3x3_Bright[1][4] = 40;
    judge(m, 3, false);
    const std::string r = ISOReport::build(snapshot(m, 3), "\n");
    EXPECT_NE(r.find("Note: Target layout (3x3) and uniformity measurements as per ISO 12646:2008.\n"), std::string::npos);
    EXPECT_NE(r.find("WHITE patches (RGB=255, 255, 255):\nResults shown at their relative positions:\n"
                     "\t94%/P\t91%/P\t89%/F\n\t110%/P\t100%\t112%/F\n\t98%/P\t95%/P\t100%/P\n\n"
                     "Overall Brightness Uniformity P/F (WHITE patches): \tFAIL\n\n\n"
                     "GREY patches (RGB=127, 127, 127):\nWarning: \t\"This report section is skipped since "
                     "measurements were done at only one (1) position\"\n\n\n"
                     "DARK-GREY patches (RGB=63, 63, 63):\nWarning: \t\"This report section is skipped since NO "
                     "patches of this color were measured\"\n\n\n"),
              std::string::npos);
    EXPECT_EQ(r.find("COLOR RENDERING"), std::string::npos);
    EXPECT_EQ(r.find("SPECTRAL DATA"), std::string::npos);

    // One booth position: the section's skip warning.
    Store one;
    booth(one, 2, 4, 1270);
    judge(one, 2, false);
    EXPECT_EQ(section(ISOReport::build(snapshot(one, 2), "\n"), "BRIGHTNESS UNIFORMITY (%)"),
              kSep + "BRIGHTNESS UNIFORMITY (%)\n\nWarning: \t\"This report section is skipped since measurements "
                     "were done at only one (1) position\"\n\n");
}

// A verdict on a value that is no number is "N.A." in the rows, the grid and
// the section's overall line; it never passes, and a failure still fails.
TEST(ISOReport, VerdictsOnValuesThatAreNoNumberAreNotAvailable) {
    LocaleScope pinned(QLocale::c());
    Store s;
    booth(s, 1, 0, 500);
    s.booth[1][0].uv1976 = {0.2098, 0.4870, std::nan(""), std::nan(""), std::nan("")};
    judge(s, 1, false);
    std::string chroma = section(ISOReport::build(snapshot(s, 1), "\n"), "COLOR TEMPERATURE (CCT, in kelvin) AND CHROMATICITY (u'v')");
    EXPECT_NE(chroma.find("\tN.A.\n"), std::string::npos) << chroma;
    EXPECT_NE(chroma.find("\t5003/N.A.\t"), std::string::npos) << chroma;
    EXPECT_NE(chroma.find("Overall CCT/Chromaticity P/F: \tN.A.\n"), std::string::npos) << chroma;
    EXPECT_EQ(chroma.find("PASS"), std::string::npos) << chroma;

    // A special index that could not be computed: no number printed, no PASS.
    s.booth[1][0].CRI[3] = static_cast<double>(Colour::kNoIndex);
    judge(s, 1, false);
    const std::string cri =
        section(ISOReport::build(snapshot(s, 1), "\n"), "COLOR RENDERING INDEX (CRI) AND SPECIAL INDICES (SI)");
    EXPECT_NE(cri.find("Center     \t95 \tN.A. \tN.A.\n"), std::string::npos) << cri;
    EXPECT_NE(cri.find("3- strong yellow green   \tN.A. \tN.A.\n"), std::string::npos) << cri;
    EXPECT_NE(cri.find("Overall CRI/SI P/F: \tN.A.\n"), std::string::npos) << cri;
    EXPECT_EQ(cri.find("9223372036854775808"), std::string::npos) << cri;

    booth(s, 1, 1, 500);
    s.booth[1][1].uv1976 = {0.2098, 0.4870, 0, 0, 0.02};  // far outside the tolerance
    judge(s, 1, false);
    chroma = section(ISOReport::build(snapshot(s, 1), "\n"), "COLOR TEMPERATURE (CCT, in kelvin) AND CHROMATICITY (u'v')");
    EXPECT_NE(chroma.find("Overall CCT/Chromaticity P/F: \tFAIL\n"), std::string::npos) << chroma;
}

TEST(ISOReport, ChromaticityRenderingAndMetamerismReferences) {
    LocaleScope pinned(QLocale::c());
    Store s;
    booth(s, 1, 0, 500);
    s.booth[1][0].uv1976 = {0.2098, 0.4870, -0.0003, -0.0019, 0.0019};
    s.ISO_uvCenter = {0.2101, 0.4889};
    judge(s, 1, false, "D65", "D65");
    ISOReport::Snapshot snap = snapshot(s, 1);
    snap.targetText = "D65";
    snap.criText = "4700 K";
    snap.miText = "D65";
    const std::string r = ISOReport::build(snap, "\n");
    const std::string chroma = section(r, "COLOR TEMPERATURE (CCT, in kelvin) AND CHROMATICITY (u'v')");
    EXPECT_NE(chroma.find("CCT and u'v' ref.: \t\"D65 (NOT D50 as per ISO 3664)\"\n"
                          "Chromaticity tolerance (u'v'): \t\"0.0050 radius\"\n"
                          "White Point reference (u'): \t.2101\nWhite Point reference (v'): \t.4889\n\n"
                          "Position \tCCT_(K) \tu'      \tv'      \tu'_off  \tv'_off  \tu'v'_radius \tP/F\n"
                          "Center     \t5003    \t.2098    \t.4870    \t-.0003    \t-.0019    \t.0019    \tP\n"),
              std::string::npos);
    EXPECT_NE(chroma.find("Overall CCT/Chromaticity P/F: \tPASS (but NOT as per ISO 3664)\n\n\n"), std::string::npos);
    const std::string cri = section(r, "COLOR RENDERING INDEX (CRI) AND SPECIAL INDICES (SI)");
    EXPECT_NE(cri.find("CRI ref.: \t\"4700 K (NOT D50 as per ISO 3664)\"\nCRI goal: \t\"90+\"\nSI goal: \t\"80+\"\n\n"
                       "Position \tCRI \tSI_min \tP/F\nCenter     \t95 \t91 \tP\n\n"
                       "Results shown at their relative positions (CRI):\n\tXX/X\tXX/X\tXX/X\n\tXX/X\t95/P\tXX/X\n"
                       "\tXX/X\tXX/X\tXX/X\n\n\nOverall CRI/SI P/F: \tPASS (but NOT as per ISO 3664)\n\n"
                       "Special Index (SI) for each position: \nPosition: \tCenter     \n"
                       "Sample description       \tSI \tP/F\n1- light greyish red     \t91 \tP\n"),
              std::string::npos);
    const std::string mi = section(r, "METAMERISM INDEX (MI) QUALITY GRADE (QG) AND MI VALUE");
    EXPECT_NE(mi.find("MI ref.: \t\"D65 (NOT D50 as per ISO 3664)\"\n"
                      "QG goal: \t\"Grade 'C' or better (MI \u2264 1)\"\n"),
              std::string::npos);
    EXPECT_NE(mi.find("Center     \tB \t.47 \tP\n"), std::string::npos);
    EXPECT_NE(mi.find("\tX\tB/P\tX\n"), std::string::npos);
    EXPECT_NE(mi.find("\tX.XX\t.47\tX.XX\n"), std::string::npos);
    EXPECT_NE(mi.find("Overall Metamerism Index P/F: \tPASS (but NOT as per ISO 3664)\n"), std::string::npos);
    EXPECT_NE(mi.find("metamer-1\t.30\n"), std::string::npos);

    {
        // Numbers take the system decimal mark, as the other text reports do.
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_NE(ISOReport::build(snap, "\n").find("White Point reference (u'): \t,2101\n"), std::string::npos);
    }

    // Without the ISO 23603 pairs: "n/a" everywhere for the grade, no fail.
    s.booth[1][0].MI = "n/a";
    judge(s, 1, false);
    const std::string na = section(ISOReport::build(snapshot(s, 1), "\n"), "METAMERISM INDEX (MI) QUALITY GRADE (QG) AND MI VALUE");
    EXPECT_NE(na.find("Center     \tn/a \tn/a \tn/a\n"), std::string::npos);
    EXPECT_NE(na.find("\tX\tn/a\tX\n"), std::string::npos);
    EXPECT_NE(na.find("Overall Metamerism Index P/F: \tn/a\n"), std::string::npos);
    EXPECT_NE(na.find("Average (MI): \tn/a\n"), std::string::npos);
}

TEST(ISOReport, FiveByFiveColourAndTonality) {
    LocaleScope pinned(QLocale::c());
    Store s;
    const std::pair<Integer, double> cells[] = {{0, 0}, {1, 1.2}, {5, 4.04}, {11, 4.3}, {24, 2.5}};
    for (const auto& [p, de] : cells) {
        s.status5x5_Bright[0][static_cast<std::size_t>(p)] = true;
        s.ISO5x5_DE00[0][static_cast<std::size_t>(p)] = de;
    }
    s.status5x5_Tone[0] = s.status5x5_Tone[7] = true;
    s.ISO5x5_Tone[7] = 0.0994;
    passFailUnif(s, 3, true);
    const std::string r = ISOReport::build(snapshot(s, 3, true), "\n");
    EXPECT_NE(r.find("WHITE patches (RGB=255, 255, 255):\nWarning: \t\"Not all positions were measured!\"\n"
                     "Results shown at their relative positions:\n"
                     "\t1.2/P\tX.X/X\tX.X/X\tX.X/X\t4.0/P\n\tX.X/X\tX.X/X\tX.X/X\tX.X/X\tX.X/X\n"
                     "\t4.3/F\tX.X/X\t.0\tX.X/X\tX.X/X\n\tX.X/X\tX.X/X\tX.X/X\tX.X/X\tX.X/X\n"
                     "\tX.X/X\tX.X/X\tX.X/X\tX.X/X\t2.5/P\n\n"
                     "Overall Color Uniformity P/F (WHITE patches): \tFAIL\n\n\n"),
              std::string::npos);
    const auto tone = r.find("\n" + kSep + "TONALITY UNIFORMITY\n\n");
    ASSERT_NE(tone, std::string::npos);
    EXPECT_NE(r.find("\t.0%\t", tone), std::string::npos);
    EXPECT_NE(r.find("\t9.9%/P\t", tone), std::string::npos);
    EXPECT_TRUE(r.size() > 40 && r.substr(r.size() - 60).find("Overall Tonality Uniformity P/F: \tPASS\n\n\n") !=
                                     std::string::npos);
    EXPECT_EQ(r.find("BRIGHTNESS UNIFORMITY"), std::string::npos);
    EXPECT_EQ(r.find("SPECTRAL"), std::string::npos);
    EXPECT_NE(r.find("Row     \tColumn  \tCCT_(K) "), std::string::npos);

    // Only grey measured: the brightness sections warn; one tonality value skips it.
    Store grey;
    grey.status5x5_Bright[1][0] = grey.status5x5_Bright[1][3] = true;
    const std::string g = ISOReport::build(snapshot(grey, 3, true), "\n");
    EXPECT_TRUE(ISOReport::hasData(snapshot(grey, 3, true)));
    EXPECT_NE(g.find("LUMINANCE (cd/m2)\n\nWarning: \t\"This report section is skipped since no WHITE patch was "
                     "measured\"\n\n\n"),
              std::string::npos);
    EXPECT_NE(g.find("TONALITY UNIFORMITY\n\nWarning: \t\"This report section is skipped since there are not enough "
                     "measurements for tonality uniformity computation\"\n\n"),
              std::string::npos);
    EXPECT_FALSE(ISOReport::hasData(snapshot(Store{}, 3, false)));
}

class ISOReportSave : public IsoTest::Fixture {};

TEST_F(ISOReportSave, NoDataCancelAndReadOnlyFile) {
    ISO3664& w = window();
    w.Export->click();
    EXPECT_EQ(messages.texts().back(), "There is no data to export!\nPlease make at least one measurement.");
    EXPECT_TRUE(top().TimerTools->isActive());

    load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
    messages.queue({0, ""});  // cancelled: nothing written, nothing said
    w.Export->click();
    for (const std::string& t : messages.texts()) EXPECT_EQ(t.find("(EM-"), std::string::npos) << t;

    const auto target = dir.path() / "report.txt";
    messages.queue({0, target.string()});
    w.Export->click();
    std::ifstream in(target);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("ISO 3664 Test Report\n\nViewing Conditions: \t\"P1: Prints: CRITICAL comparison\"\n", 0), 0u);
    EXPECT_NE(text.find("\t2000/P\t"), std::string::npos);
    EXPECT_NE(text.find("\nR2C2\t"), std::string::npos);
    EXPECT_TRUE(top().TimerTools->isActive());

    // A read-only file: EM-34, and the old report stays whole.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    messages.queue({0, target.string()});
    w.Export->click();
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    EXPECT_EQ(messages.texts().back(), "(EM-34) The < report.txt > file may be opened in another program, or set as "
                                       "read-only, or hidden.\nThe data was NOT saved!");
    std::ifstream again(target);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), text);
    EXPECT_TRUE(top().TimerTools->isActive());
}
