// The help manual as its PDF is made from it: no passage is lost to the
// Markdown import (a "<name>" in the text is taken for an HTML tag and hides
// everything after it), and it names the profile version the program writes
// and the references that the figures are computed against.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <cstdio>
#include <sstream>

#include "colour/tm30/tm30_steps.h"
#include "support/help_manual.h"
#include "tools/customspace/space_profile.h"
#include "tools/iso3664/iso3664_evaluation.h"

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

}  // namespace
