// The window's one-file export: the rows chosen (all, or the selected and
// ticked ones), a row under 1 lux skipped and told once, the window's own
// results untouched, the save dialog's title, name and folder, the ".txt"
// rule, and the messages of a refused, broken-off or cancelled save; the
// name asked before the rows are processed under a progress with Cancel.
#include <filesystem>

#include <QProgressDialog>

#include "app/load_progress.h"
#include "cri_fixture.h"
#include "support/file_size_limit.h"

namespace {

using namespace GlobalVariables;
using CriTest::illuminant;
namespace fs = std::filesystem;

class CriExport : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        exportOnly("Duv\tBrightness");
        PrefCRI_TM30exportVer = 0;
        PrefLastFolderSaveCRI.clear();
        PrefLastFolderOpenCRI.clear();
    }
    std::vector<std::string> dataLines(const std::string& text) {
        std::vector<std::string> out;
        const std::size_t begin = text.find("BEGIN_DATA\n"), end = text.find("END_DATA\n", begin);
        std::istringstream in(text.substr(begin + 11, end - begin - 11));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

TEST_F(CriExport, RowsWrittenAndADimRowSkipped) {
    addRow(illuminant("D65", 500), "Lamp A");
    addRow(illuminant("A", 300), "Lamp B");
    // A row under 1 lux, as a dropped file can bring.
    CRI& w = window();
    const auto dim = illuminant("A", 0.5);
    for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, static_cast<std::size_t>(w.SAMPLES_Number)) = dim[i];
    w.appendRow("Dim");
    const double shownLux = w.processed.TEST_Brightness;
    const std::string path = (dir.path() / "export").string();
    messages.queue(Messages::Answer{0, path, {}});  // the name is asked before the rows are processed
    messages.queue(Messages::Answer{0});            // then the skipped rows are told
    ASSERT_TRUE(w.export_CRI_OneFile()) << ::testing::PrintToString(messages.texts());
    const std::string text = TestSupport::readFile(path + ".txt");
    const auto rows = dataLines(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("1\t\"Lamp_A\"\t", 0), 0u);
    EXPECT_EQ(rows[1].rfind("2\t\"Lamp_B\"\t", 0), 0u);
    EXPECT_NE(rows[1].find("\t300.000"), std::string::npos);
    EXPECT_NE(text.find("NUMBER_OF_SETS\t2\n"), std::string::npos);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: Dim"});
    EXPECT_EQ(w.processed.TEST_Brightness, shownLux) << "the window keeps its results";
    const auto& save = messages.requests().front();
    EXPECT_EQ(save.title, "Save a CRI Report");
    EXPECT_EQ(save.detail, "CRI Report file name");
    EXPECT_EQ(save.fileName.rfind("CRI_Report_" + QDate::currentDate().toString("yyyy-MM-dd").toStdString() + "_", 0), 0u);
    EXPECT_EQ(PrefLastFolderSaveCRI, dir.path().string());
}

// The name comes first, then the rows are processed under a "Saving"
// progress; its Cancel gives the save up with no file written and nothing
// told, and a refused target is told before any row is processed.
TEST_F(CriExport, TheNameIsAskedFirstAndTheProgressCancelsTheSave) {
    for (int i = 1; i <= 4; ++i) addRow(illuminant("A", 100.0 * i));
    const std::string path = (dir.path() / "many").string();
    std::vector<int> done;
    std::size_t requestsAtFirstRow = 0;
    QString title, label;
    LoadProgress::testHook() = [&](QProgressDialog& d, int k) {
        if (done.empty()) requestsAtFirstRow = messages.requests().size();
        done.push_back(k);
        title = d.windowTitle();
        label = d.labelText();
        if (k == 2) d.cancel();
    };
    messages.queue(Messages::Answer{0, path, {}});
    EXPECT_FALSE(window().export_CRI_OneFile());
    LoadProgress::testHook() = nullptr;
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(requestsAtFirstRow, 1u) << "the save dialog was the first question";
    EXPECT_EQ(messages.requests().front().title, "Save a CRI Report");
    EXPECT_EQ(title, "Saving");
    EXPECT_EQ(label, "Saving the data in < many.txt >…");
    EXPECT_FALSE(fs::exists(path + ".txt"));
    EXPECT_TRUE(messages.texts().empty());

    // A target that cannot be written is refused before the rows are processed.
    const std::string locked = (dir.path() / "locked.txt").string();
    TestSupport::writeFile(locked, "old");
    fs::permissions(locked, fs::perms::owner_read);
    done.clear();
    LoadProgress::testHook() = [&](QProgressDialog&, int k) { done.push_back(k); };
    messages.queue(Messages::Answer{0, locked, {}});
    EXPECT_FALSE(window().export_CRI_OneFile());
    LoadProgress::testHook() = nullptr;
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(TestSupport::readFile(locked), "old");
}

TEST_F(CriExport, SelectedRowsAndTheFirstFolder) {
    addRow(illuminant("D65", 500), "One");
    addRow(illuminant("A", 300), "Two");
    CRI& w = window();
    PrefCRI_DataSelect = "Selected rows";
    for (int r = 0; r < 2; ++r) {
        w.MeasList->setSelected(r, false);
        w.MeasList->setCellCheck(r, 0, r == 1);
    }
    const std::string path = (dir.path() / "Sel.TXT").string();
    messages.queue(Messages::Answer{0, path, {}});
    ASSERT_TRUE(w.export_CRI_OneFile());
    const auto rows = dataLines(TestSupport::readFile(path));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rfind("1\t\"Two\"\t", 0), 0u);
    // Cancel: false, no message; the empty folder preference took the Documents folder.
    PrefLastFolderSaveCRI.clear();
    messages.queue(Messages::Answer{0, {}, {}});
    EXPECT_FALSE(w.export_CRI_OneFile());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(PrefLastFolderSaveCRI.empty());
}

// Mended fault (with the file kept): the folder of a save that failed was
// remembered, so that the next save dialog opened where nothing was saved.
TEST_F(CriExport, RefusedTargetIsToldAndKeptAsItWas) {
    addRow(illuminant("D65", 500), "One");
    const TestSupport::TempDir savedBefore;
    PrefLastFolderSaveCRI = savedBefore.path().string();
    const std::string locked = (dir.path() / "locked.txt").string();
    TestSupport::writeFile(locked, "old");
    fs::permissions(locked, fs::perms::owner_read);
    messages.queue(Messages::Answer{0, locked, {}});
    EXPECT_FALSE(window().export_CRI_OneFile());
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TestSupport::readFile(locked), "old");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The < locked.txt > file may be opened in another program, "
                                                         "or access may be restricted.\nThe data was NOT saved!"});
    EXPECT_EQ(PrefLastFolderSaveCRI, savedBefore.path().string()) << "a refused save's folder was remembered";

    // A write that breaks off (the process's file size limit): the system's
    // reason follows the text, and the old file stays whole.
    messages.queue(Messages::Answer{0, locked, {}});
    {
        TestSupport::FileSizeLimit limit(64);
        EXPECT_FALSE(window().export_CRI_OneFile());
    }
    EXPECT_EQ(TestSupport::readFile(locked), "old");
    EXPECT_EQ(messages.texts().back(), "The < locked.txt > file may be opened in another program, or access may be "
                                       "restricted.\nThe file was NOT saved!\nReason: File too large");
    EXPECT_EQ(PrefLastFolderSaveCRI, savedBefore.path().string()) << "a failed write's folder was remembered";
}

}  // namespace
