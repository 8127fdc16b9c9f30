// The help manual as its PDF is made from it: no passage is lost to the
// Markdown import (a "<name>" in the text is taken for an HTML tag and hides
// everything after it), and it names the profile version the program writes.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <cstdio>
#include <sstream>

#include "support/help_manual.h"
#include "tools/customspace/space_profile.h"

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

}  // namespace
