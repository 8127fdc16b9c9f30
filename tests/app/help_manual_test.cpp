// The help manual as its PDF is made from it: no passage is lost to the
// Markdown import (a "<name>" in the text is taken for an HTML tag and hides
// everything after it), and it names the profile version the program writes
// and the references that the figures are computed against, and its worked
// examples (the colour inconstancy index, a TM-30 hue bin) are what the
// program computes, and its CRI status light is what the window shows.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "colour/rendering/reference_illuminant.h"
#include "colour/tm30/tm30.h"
#include "colour/tm30/tm30_samples.h"
#include "colour/tm30/tm30_steps.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "support/help_manual.h"
#include "tools/cri/cri_fixture.h"
#include "tools/customspace/space_profile.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/mi/mi_model.h"

namespace {

TEST(HelpManual, EveryHeadingSurvivesTheMarkdownImport) {
    const std::string manual = HelpManual::text();
    ASSERT_FALSE(manual.empty());
    QTextDocument doc;
    doc.setMarkdown(QString::fromStdString(manual));
    const QString shown = doc.toPlainText();

    std::istringstream lines(manual);
    bool fenced = false;
    int headings = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("```")) fenced = !fenced;
        if (fenced || !line.starts_with("#")) continue;
        const std::string heading = line.substr(line.find_first_not_of("# "));
        EXPECT_TRUE(shown.contains(QString::fromStdString(heading))) << heading;
        ++headings;
    }
    EXPECT_GT(headings, 30);
}

// Mended fault: the help said every preference takes effect at once in the
// open tools, which the Math tab's interpolation does not: it applies to
// spectra measured or loaded after it. The sentence says so.
TEST(HelpManual, PreferencesSayWhenTheInterpolationTakesEffect) {
    const std::string prefs = HelpManual::section("Preferences");
    const std::size_t at = prefs.find("Every change takes effect at once");
    ASSERT_NE(at, std::string::npos);
    const std::string sentence = prefs.substr(at, prefs.find(';', at) - at);
    EXPECT_NE(sentence.find("except the spectral interpolation"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("applies to spectra measured or loaded after the change"), std::string::npos) << sentence;
}

TEST(HelpManual, SaveProfileNamesTheVersionTheProfileIsWrittenIn) {
    const std::string manual = HelpManual::text();
    const std::size_t at = manual.find("**Save profile**");
    ASSERT_NE(at, std::string::npos);
    const std::string paragraph = manual.substr(at, manual.find('\n', at) - at);
    char version[32];
    std::snprintf(version, sizeof version, "version %.1f", CustomSpace::kProfileVersion);
    EXPECT_NE(paragraph.find(version), std::string::npos) << paragraph;
}

// The paragraph of a section that starts with "**Computed with**".
std::string computedWith(const std::string& section) {
    const std::string text = HelpManual::section(section);
    const std::size_t at = text.find("**Computed with**");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

TEST(HelpManual, ComputedWithNamesTheTm30ReferenceBlendOfEachEdition) {
    const std::string paragraph = computedWith("CRI");
    ASSERT_FALSE(paragraph.empty());
    for (const auto* e : {&Colour::TM30::edition15(), &Colour::TM30::edition18()}) {
        const std::string blend = "Planckian up to " + std::to_string(e->lower) + " K and CIE daylight from " +
                                  std::to_string(e->upper) + " K";
        EXPECT_NE(paragraph.find(blend), std::string::npos) << blend << "\n" << paragraph;
    }
}

TEST(HelpManual, ComputedWithNamesTheIso3664ChromaticityTargetOfEachTest) {
    const std::string paragraph = computedWith("ISO 3664+");
    ASSERT_FALSE(paragraph.empty());
    // The target that a test takes when none other is chosen.
    EXPECT_EQ(ISO3664Model::uvReference("Goal", 0), ISO3664Model::uvReference("D50", 0));
    EXPECT_EQ(ISO3664Model::uvReference("Goal", 3), ISO3664Model::uvReference("D65", 3));
    EXPECT_NE(paragraph.find("D50 for P1, P2 and T1, D65 for monitors"), std::string::npos) << paragraph;
    EXPECT_NE(paragraph.find("u'v' and its offset use the CIE 1964 10° observer"), std::string::npos) << paragraph;
}

// The quoted texts of the CII example, in the order the manual gives them.
std::vector<std::string> quotedCII(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find("\"CII: "); at != std::string::npos; at = text.find("\"CII: ", at + 1))
        out.push_back(text.substr(at + 1, text.find('"', at + 1) - at - 1));
    return out;
}

TEST(HelpManual, TheColourInconstancyExampleIsWhatTheWindowShows) {
    const std::vector<std::string> quoted = quotedCII(HelpManual::section("Metamerism Index"));
    ASSERT_EQ(quoted.size(), 2u);
    namespace GV = GlobalVariables;
    GV::GUImode = 0;
    GV::RefSampleMode = 0;  // the mean
    GV::PrefRGBvsRGB_CAT = "Bradford";
    const Tables::CsvTable& tcs = Tables::cie133_tcs01_14_5nm;
    MiModel::Data d;
    for (int r = 0, i = 0; r < tcs.rows; ++r) {
        const double nm = tcs.at(r, 0);
        if (nm < 380 || nm > 730 || std::fmod(nm, 10) != 0) continue;
        for (int c = 0; c < 3; ++c) d.spectrum[1][c][i] = tcs.at(r, tcs.column("TCS14"));
        ++i;
    }
    const MiModel::Settings s;  // A and D50, CII reference D65, 10°, CIE94
    MiModel::MI_input(d, 1, s, {});
    EXPECT_EQ(d.MI_CIIText[2], quoted[0]);
    EXPECT_EQ(d.MI_CIIText[3], quoted[1]);
    GV::PrefRGBvsRGB_CAT = "CIECAT02";
}

// CES74 under the reference of CIE F1 (6430 K), as the manual quotes it.
TEST(HelpManual, TheHueBinExampleIsWhatTheProgramComputes) {
    const std::string cri = HelpManual::section("CRI");
    GlobalVariables::load_TM3018_CES();
    std::array<double, 71> ref{};
    Colour::cieDaylight5nm(6430, ref);
    GlobalVariables::TM30Ri Ri;
    GlobalVariables::TM30XYZdisplay XYZd;
    GlobalVariables::TM30JabM JabM;
    GlobalVariables::TM30ChromaBin bins;
    GlobalVariables::TM30XYZbin XYZbin;
    GlobalVariables::TM30DeltaE dE;
    std::array<double, 71> refSPD{};
    GlobalVariables::TM3018(6430, ref, Ri, XYZd, JabM, bins, XYZbin, dE, refSPD);
    const double a = JabM[0][1][73], b = JabM[0][2][73];
    char hue[32];
    std::snprintf(hue, sizeof hue, "reference hue at %.2f°", std::atan2(b, a) * 180 / M_PI + 360);
    EXPECT_NE(cri.find(hue), std::string::npos) << hue;
    EXPECT_EQ(Colour::TM30::hueBin(a, b), 9);
    char counts[64];
    std::snprintf(counts, sizeof counts, "bins of %d and %d samples", int(bins[0][2][9]), int(bins[0][2][10]));
    EXPECT_NE(cri.find(counts), std::string::npos) << counts;
}

// The CRI status light through the Load button: yellow while a file is taken
// in (so during the message that refuses a lamp under 1 lux), then green with
// spectra in the list and red without, after a refused spectrum too; the
// help's sentence on the light says so.
class HelpManualCriLight : public CriTest::Fixture {};

TEST_F(HelpManualCriLight, TheHelpSaysWhatTheLightShows) {
    const std::string cri = HelpManual::section("CRI");
    const std::size_t at = cri.find("The small lamp");
    ASSERT_NE(at, std::string::npos);
    const std::string sentence = cri.substr(at, cri.find(". ", at) - at);
    EXPECT_NE(sentence.find("yellow while a spectrum is taken in"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("green when the list holds spectra and red when it is empty, also after a refused spectrum"),
              std::string::npos)
        << sentence;

    const QColor yellow(0xFF, 0xFF, 0x80), green(0, 0xFF, 0), red(0xFF, 0, 0);
    std::vector<QColor> duringMessages;
    messages.watch([&](const Messages::Request& r) {
        if (r.kind == Messages::Kind::Message) duringMessages.push_back(CRI::instance().CRI_Status->fill());
    });
    const auto load = [&](const std::string& path) {
        messages.queue({0, path});
        window().CRI_loadData->click();
        AppTestSupport::processEvents();
    };
    std::vector<CRIProcessing::Spectrum5nm> lamps;
    for (const char* c : {"A", "D50", "D55", "D65", "D75", "A"})
        for (double lux : {300.0, 800.0}) lamps.push_back(CriTest::illuminant(c, lux));
    const std::string twelve = write("lamps.txt", lamps, 5), dim = write("dim.txt", {CriTest::illuminant("A", 0.5)}, 10);

    for (const bool lampsFirst : {true, false}) {
        SCOPED_TRACE(lampsFirst ? "after 12 lamps" : "into an empty list");
        closeAll();
        if (lampsFirst) load(twelve);
        const GlobalVariables::Integer rows = lampsFirst ? 12 : 0;
        ASSERT_EQ(window().SAMPLES_Number, rows);
        duringMessages.clear();
        load(dim);
        EXPECT_EQ(window().SAMPLES_Number, rows);
        ASSERT_EQ(duringMessages.size(), 1u);
        EXPECT_EQ(duringMessages[0], yellow) << "during the message";
        EXPECT_EQ(window().CRI_Status->fill(), lampsFirst ? green : red);
    }
}

}  // namespace
