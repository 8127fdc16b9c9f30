// A large file's reading and parsing in steps: the watcher hears of them
// from the reading's start to the parse's end, never more than a few lines
// apart, in the delimited-text and the CGATS form; and a step given up ends
// the import with nothing of the file kept and nothing said.
// Mended fault: a large file was read and parsed whole before its load's
// first step, so that for a second or more nothing was painted, no request
// of a screen reader answered and no Cancel taken.
// Mended fault: between the reading and the parse, the text was checked
// for UTF-8, decoded, framed and searched whole, in one stretch of up to a
// third of a second (250,000 lamps): those passes go in steps too.
#include "io/import_steps.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "io/import_entry.h"
#include "io_support.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

namespace {

using namespace GlobalVariables;
using ImportSteps::Stage;

constexpr int kLamps = 20000;
constexpr std::size_t kLineBytes = 12 + 36 * 8;  // a lamp's line at most

// kLamps spectra at 10 nm, as CGATS or as delimited text (tabs).
std::string manyLamps(bool cgats) {
    std::string text;
    if (cgats) {
        text = "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += 10) text += "\tSPECTRAL_NM" + std::to_string(nm);
        text += "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" + std::to_string(kLamps) + "\nBEGIN_DATA\n";
    } else {
        text = "NAME\tX";
        for (int nm = 380; nm <= 730; nm += 10) text += "\t" + std::to_string(nm);
        text += "\n";
    }
    for (int k = 0; k < kLamps; ++k) {
        text += cgats ? std::to_string(k + 1) : "Lamp" + std::to_string(k + 1) + "\t0";
        for (int i = 0; i < 36; ++i) text += "\t0." + std::to_string(10000 + (k + i) % 90000);
        text += "\n";
    }
    return cgats ? text + "END_DATA\n" : text;
}

struct Told {
    Stage stage;
    std::size_t done, total;
};

// Records every step told; gives the import up at the step `giveUpAt`.
class Recording : public ImportSteps::Watcher {
public:
    explicit Recording(int giveUpAt = -1) : giveUpAt_(giveUpAt) { ImportSteps::watch(this); }
    ~Recording() override { ImportSteps::watch(nullptr); }
    void begin(const std::string& name) override { files.push_back(name); }
    bool step(Stage stage, std::size_t done, std::size_t total) override {
        told.push_back({stage, done, total});
        return int(told.size()) != giveUpAt_;
    }
    void end() override { ++ended; }
    std::vector<std::string> files;
    std::vector<Told> told;
    int ended = 0;

private:
    int giveUpAt_;
};

class ImportSteps_ : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { iotest::resetImportState(); }
    bool drop(const std::string& text) {
        const std::string path = (std::filesystem::path(dir.path().toStdString()) / "lamps.txt").string();
        TestSupport::writeFile(path, text);
        std::string folder, fileName, baseName;
        return OpenFile_Custom("", folder, fileName, baseName, false, path, 0, iotest::kSpectrum, false);
    }
    QTemporaryDir dir;
};

TEST_P(ImportSteps_, AFileIsReadAndParsedInStepsAFewLinesApart) {
    const std::string text = manyLamps(GetParam());
    Messages::Recorder messages;
    Recording watcher;
    ASSERT_TRUE(drop(text));
    EXPECT_TRUE(messages.texts().empty());
    ASSERT_EQ(Sample_spectrumArray.cols(), std::size_t(kLamps));
    EXPECT_EQ(watcher.files, std::vector<std::string>{"lamps.txt"});
    EXPECT_EQ(watcher.ended, 1);
    // The reading first, then the passes over the text (its frame, the
    // search for its tags), then the parse's passes, each going forward.
    std::size_t reading = 0, framing = 0, parsing = 0, widest = 0;
    for (std::size_t i = 0; i < watcher.told.size(); ++i) {
        const Told& t = watcher.told[i];
        ASSERT_LE(t.done, t.total);
        if (t.stage == Stage::Reading) {
            ++reading;
            EXPECT_EQ(framing + parsing, 0u) << "a reading step after the text's passes began";
            continue;
        }
        if (t.stage == Stage::Framing) {
            ++framing;
            EXPECT_EQ(parsing, 0u) << "a pass over the text after the parse began";
            continue;
        }
        ++parsing;
        if (i == 0) continue;
        const Told& before = watcher.told[i - 1];
        if (before.stage != Stage::Parsing) continue;
        // Forward, in the parse's own measure (its passes' bytes) and then
        // in the check of the values that ends it.
        ASSERT_GE(double(t.done) / double(t.total), double(before.done) / double(before.total)) << i;
        if (t.total != before.total) continue;
        if (t.done == t.total) continue;
        // Between the two passes the spectra are made, a wavelength a step, parsing nothing.
        if (t.done == before.done && 2 * t.done == t.total) continue;
        ASSERT_GT(t.done, before.done) << i;
        widest = std::max(widest, t.done - before.done);
    }
    EXPECT_GE(reading, 1u);
    EXPECT_GE(framing, 1u) << "the text's passes between the reading and the parse";
    // Two passes over kLamps lines, told every 64 lines at most.
    EXPECT_GE(parsing, std::size_t(2 * kLamps / 64 - 2));
    EXPECT_LE(widest, 64 * kLineBytes) << "bytes parsed between two steps";
}

TEST_P(ImportSteps_, AGivenUpStepEndsTheImportWithNothingKeptAndNothingSaid) {
    const std::string text = manyLamps(GetParam());
    for (const int at : {1, 200, 500}) {
        iotest::resetImportState();
        Messages::Recorder messages;
        Recording watcher(at);
        EXPECT_FALSE(drop(text)) << at;
        EXPECT_EQ(int(watcher.told.size()), at) << "steps after the one given up";
        EXPECT_EQ(watcher.ended, 1);
        EXPECT_TRUE(messages.texts().empty()) << at;
        EXPECT_EQ(SampleSet_RowLength, 0);
        EXPECT_TRUE(Sample_NameArray.empty());
        EXPECT_TRUE(Sample_IDarray.empty());
        // A later import goes on as before.
        iotest::resetImportState();
        Recording next;
        EXPECT_TRUE(drop(text));
        EXPECT_EQ(Sample_spectrumArray.cols(), std::size_t(kLamps));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ImportSteps_, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CGATS" : "DelimitedText"; });

}  // namespace
