// The measurement-file examples of the help manual load through the import
// as the manual says, and the two-column layout it warns about is refused
// with the words it quotes.
#include <gtest/gtest.h>

#include "io/import_entry.h"
#include "io_support.h"
#include "platform/message_service.h"
#include "platform/text_utilities.h"
#include "state/GlobalVariables.h"
#include "support/cgats_strict.h"
#include "support/help_manual.h"
#include "support/temp_files.h"

namespace {

using namespace GlobalVariables;

const std::string kSection = "Measurement files";

struct Loaded {
    bool ok = false;
    std::vector<std::string> messages;
};

Loaded load(const std::string& content, const std::string& name) {
    TestSupport::TempDir dir;
    const auto path = dir.path() / name;
    TestSupport::writeFile(path, content);
    iotest::resetImportState();
    Messages::Recorder recorder;
    std::string folder, fileName, baseName;
    Loaded r;
    r.ok = OpenFile_Custom("", folder, fileName, baseName, false, path.string(), 0, iotest::kSpectrum, false);
    r.messages = recorder.texts();
    return r;
}

TEST(HelpManualExamples, EachLoadsThroughTheImportAsOneSampleAt10nm) {
    // In the order of the manual: the CGATS example, then the delimited text.
    struct Expected {
        bool cgats;
        const char* name;
        double at380, at730;
    };
    const Expected expected[] = {{true, "Office paper", 0.60, 0.90}, {false, "Lamp", 1.03, 1.04}};
    const auto blocks = HelpManual::fencedBlocks(HelpManual::section(kSection));
    ASSERT_EQ(blocks.size(), std::size(expected));
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE(blocks[k]);
        const Expected& e = expected[k];
        EXPECT_EQ(blocks[k].find("BEGIN_DATA_FORMAT") != std::string::npos, e.cgats);
        if (e.cgats) {
            EXPECT_EQ(CgatsStrict::parse(blocks[k]).problems, std::vector<std::string>{});
        }
        const Loaded r = load(blocks[k], "example.txt");
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.messages, std::vector<std::string>{});
        EXPECT_EQ(spectrumBW, 10);
        ASSERT_EQ(Sample_spectrumArray.cols(), 1u);
        ASSERT_EQ(Sample_NameArray.size(), 1u);
        EXPECT_EQ(Sample_NameArray[0], e.name);
        EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), e.at380);
        EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), e.at730);
    }
}

// The delimited example turned back into one "nm,value" pair per line.
TEST(HelpManualExamples, TheTwoColumnLayoutIsRefusedWithTheQuotedWords) {
    const std::string section = HelpManual::section(kSection);
    const std::string quote = "has not enough data fields.";
    EXPECT_NE(section.find("(\"nm,value\""), std::string::npos);
    EXPECT_NE(section.find("is refused with \"" + quote + "\""), std::string::npos);

    const auto blocks = HelpManual::fencedBlocks(section);
    ASSERT_FALSE(blocks.empty());
    const std::string& across = blocks.back();
    const std::size_t lineEnd = across.find('\n');
    const std::string header = across.substr(0, lineEnd), sample = across.substr(lineEnd + 1, across.size() - lineEnd - 2);
    const auto names = Text::split(header, ','), values = Text::split(sample, ',');
    ASSERT_EQ(names.size(), values.size());
    std::string down = "nm,value\n";
    for (std::size_t k = 1; k < names.size(); ++k) down += std::string(names[k]) + "," + std::string(values[k]) + "\n";

    const Loaded r = load(down, "lamp.csv");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find(quote), std::string::npos) << r.messages[0];
}

}  // namespace
