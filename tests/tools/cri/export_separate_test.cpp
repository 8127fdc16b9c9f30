// The Export button and the one-file-per-row CGATS export on the window:
// the button's refusals, Cancel, the dispatch by file option with the poll
// restarted, the folder asked once, names made safe and "_2" for a repeated
// name, the overwrite question's three answers, a refused target, and a dim
// row skipped and told once with the window's results untouched; a run's
// progress and its Cancel.
#include <QUrl>
#include <filesystem>

#include <QProgressDialog>

#include "app/load_progress.h"
#include "cri_fixture.h"
#include "support/file_size_limit.h"
#include "tools/cri/cri_export_separate.h"

namespace {

using namespace GlobalVariables;
using CriTest::illuminant;
namespace fs = std::filesystem;

class CriSeparate : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        exportOnly("Spectrum\tCCT/XYZ");
        PrefCRI_FileOptions = 0;
        PrefCRI_TM30exportVer = 0;
        PrefLastFolderSaveCRI.clear();
        PrefLastFolderOpenCRI.clear();
        out = dir.path() / "out";
        fs::create_directories(out);
    }
    std::vector<Messages::Kind> kinds() const {
        std::vector<Messages::Kind> k;
        for (const auto& r : messages.requests()) k.push_back(r.kind);
        return k;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path out;
};

using K = Messages::Kind;

TEST_F(CriSeparate, ExportButtonRefusalsAndCancel) {
    CRI& shown = window();
    top().setTimerToolsMode(1);
    shown.Export->click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"There is no measurement data to save!"});
    EXPECT_EQ(kinds(), std::vector<K>{K::Message}) << "the dialog does not open";
    EXPECT_EQ(top().timerToolsMode(), 1) << "the poll is not touched";

    addRow(illuminant("D65", 500), "One");
    messages.queue(Messages::Answer{0});  // Cancel in the options dialog
    window().Export_Action();
    EXPECT_TRUE(window().CRI_exportCancel);
    EXPECT_EQ(kinds().back(), K::Modal);
    EXPECT_EQ(top().timerToolsMode(), 2);

    PrefCRI_DataSelect = "Selected rows";
    CRI& w = window();
    w.MeasList->setSelected(0, false);
    w.MeasList->setCellCheck(0, 0, false);
    messages.queue(Messages::Answer{1});
    w.Export_Action();
    EXPECT_EQ(messages.texts().back(), "Export is to be done only on selected rows but there is no row selected!");
    EXPECT_EQ(kinds().back(), K::Message) << "no file dialog";
    EXPECT_EQ(top().timerToolsMode(), 2);
}

TEST_F(CriSeparate, FileOptionsDispatch) {
    addRow(illuminant("D65", 500), "One");
    struct Case {
        int option;
        std::vector<K> after;  // the requests after the options dialog, the save dialog cancelled
    };
    for (const Case& c : {Case{0, {K::ChooseFolder}}, Case{1, {K::SaveFile}},
                          Case{2, {K::SaveFile, K::Message, K::ChooseFolder}}}) {
        SCOPED_TRACE(c.option);
        PrefCRI_FileOptions = c.option;
        const std::size_t from = messages.requests().size();
        messages.queue(Messages::Answer{1});
        messages.queue(Messages::Answer{0, {}, {}});
        if (c.option == 2) {
            messages.queue(Messages::Answer{0});
            messages.queue(Messages::Answer{0, {}, {}});
        }
        top().setTimerToolsMode(2);
        window().Export_Action();
        const auto& all = messages.requests();
        ASSERT_GT(all.size(), from);
        EXPECT_EQ(all[from].kind, K::Modal);
        std::vector<K> got;
        for (std::size_t i = from + 1; i < all.size(); ++i) got.push_back(all[i].kind);
        EXPECT_EQ(got, c.after);
        if (c.option == 2) {
            EXPECT_EQ(all[from + 2].text, "Saving the data in one file could not be done or was "
                                          "cancelled!\nThe program will now try to save separate files.");
        }
        EXPECT_EQ(top().timerToolsMode(), 2);
    }
}

// A long run of separate files shows a "Saving" progress after the folder
// is chosen; its Cancel stops before the next row, the files written stay
// whole, and the dim rows met so far are told.
TEST_F(CriSeparate, TheProgressCancelsTheRunBeforeTheNextRow) {
    addRow(illuminant("D65", 500), "One");
    CRI& w = window();
    const auto dim = illuminant("A", 0.5);
    for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, static_cast<std::size_t>(w.SAMPLES_Number)) = dim[i];
    w.appendRow("Dim");
    addRow(illuminant("A", 300), "Three");
    addRow(illuminant("A", 200), "Four");
    QString title;
    LoadProgress::testHook() = [&](QProgressDialog& d, int k) {
        title = d.windowTitle();
        if (k == 2) d.cancel();
    };
    messages.queue(Messages::Answer{0, out.string(), {}});
    EXPECT_FALSE(w.export_CRI_CGATS());
    LoadProgress::testHook() = nullptr;
    EXPECT_EQ(title, "Saving");
    EXPECT_EQ(files(), std::vector<std::string>{"One.txt"});
    EXPECT_EQ(TestSupport::readFile((out / "One.txt").string()).rfind("CGATS.17\n", 0), 0u);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: Dim"});
}

TEST_F(CriSeparate, OneFilePerRowSafeNamesAndDimRowSkipped) {
    addRow(illuminant("D65", 500), "Lamp 1");
    addRow(illuminant("A", 300), "Lamp 1");
    addRow(illuminant("A", 200), "a/b");
    CRI& w = window();
    const auto dim = illuminant("A", 0.5);
    for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, static_cast<std::size_t>(w.SAMPLES_Number)) = dim[i];
    w.appendRow("Dim");
    w.MeasList->setCellCheck(3, 0, false);
    w.MeasList->setCellCheck(0, 0, true);
    ASSERT_TRUE(w.input_PROCESS(0));
    const double shownLux = w.processed.TEST_Brightness;
    PrefLastFolderSaveCRI = (dir.path() / "gone").string();
    messages.queue(Messages::Answer{0, out.string(), {}});
    ASSERT_TRUE(w.export_CRI_CGATS()) << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(files(), (std::vector<std::string>{"Lamp 1.txt", "Lamp 1_2.txt", "a_b.txt"}));
    const auto& folder = messages.requests().front();
    EXPECT_EQ(folder.kind, K::ChooseFolder);
    EXPECT_EQ(folder.title, "Select a FOLDER to save the separate files");
    EXPECT_EQ(folder.detail, "Do not select a file or write a file name!");
    EXPECT_NE(folder.directory, (dir.path() / "gone").string()) << "a deleted folder is not offered";
    EXPECT_EQ(PrefLastFolderSaveCRI, out.string());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: Dim"});
    const std::string second = TestSupport::readFile((out / "Lamp 1_2.txt").string());
    EXPECT_EQ(second.rfind("CGATS.17\n", 0), 0u);
    EXPECT_NE(second.find("\n1\t\"Lamp_1\"\t"), std::string::npos);
    EXPECT_NE(second.find("\t300.000\t"), std::string::npos) << "the second row's own illuminance";
    EXPECT_EQ(w.processed.TEST_Brightness, shownLux) << "the window keeps its results";
}

TEST_F(CriSeparate, OverwriteQuestionAnswers) {
    for (const char* n : {"A", "B", "C"}) {
        addRow(illuminant("D65", 400), n);
        TestSupport::writeFile((out / (std::string(n) + ".txt")).string(), "old");
    }
    CRI& w = window();
    // Continue for A, Overwrite ALL! for B: C is replaced without a question.
    messages.queue(Messages::Answer{0, out.string(), {}});
    messages.queue(Messages::Answer{0});
    messages.queue(Messages::Answer{1});
    ASSERT_TRUE(w.export_CRI_CGATS());
    std::vector<std::string> questions;
    for (const auto& r : messages.requests())
        if (r.kind == K::Question) {
            questions.push_back(r.text);
            EXPECT_EQ(r.detail, "Click 'Overwrite ALL!' to overwrite other duplicate files.");
            EXPECT_EQ(r.buttons, (std::vector<std::string>{"Continue", "Overwrite ALL!", "Cancel"}));
        }
    EXPECT_EQ(questions, (std::vector<std::string>{"File < A.txt > already exists. Click 'Continue' to overwrite.",
                                                   "File < B.txt > already exists. Click 'Continue' to overwrite."}));
    for (const char* n : {"A", "B", "C"})
        EXPECT_NE(TestSupport::readFile((out / (std::string(n) + ".txt")).string()), "old") << n;
    // A second run asks again; Cancel keeps the file and stops the run.
    TestSupport::writeFile((out / "A.txt").string(), "old");
    TestSupport::writeFile((out / "B.txt").string(), "old");
    messages.queue(Messages::Answer{0, out.string(), {}});
    messages.queue(Messages::Answer{2});
    EXPECT_FALSE(w.export_CRI_CGATS());
    EXPECT_EQ(TestSupport::readFile((out / "A.txt").string()), "old");
    EXPECT_EQ(TestSupport::readFile((out / "B.txt").string()), "old");
}

// Mended fault: the first file that could not be written ended the run, and
// the rows after it were never written. Now every other row is written and
// the files not written are named in one message at the end.
TEST_F(CriSeparate, TargetsThatCannotBeWrittenAreTold) {
    addRow(illuminant("D65", 500), "Locked");
    addRow(illuminant("D65", 500), "After");
    CRI& w = window();
    const std::string locked = (out / "Locked.txt").string();
    TestSupport::writeFile(locked, "old");
    fs::permissions(locked, fs::perms::owner_read);
    messages.queue(Messages::Answer{0, out.string(), {}});
    EXPECT_FALSE(w.export_CRI_CGATS());
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TestSupport::readFile(locked), "old");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The < Locked.txt > file may be opened in another program, "
                                                         "or access may be restricted.\nThe data was NOT saved!"});
    EXPECT_EQ(files(), (std::vector<std::string>{"After.txt", "Locked.txt"}));

    // Writes that break off (here at the process's file size limit): each
    // file is named with the system's reason, and the old files stay whole.
    // Nothing written, so the folder is not remembered (mended fault: the
    // next export's folder dialog opened where no file had been written).
    fs::remove(out / "After.txt");
    const TestSupport::TempDir savedBefore;
    PrefLastFolderSaveCRI = savedBefore.path().string();
    messages.queue(Messages::Answer{0, out.string(), {}});
    messages.queue(Messages::Answer{1});  // Overwrite ALL!
    {
        TestSupport::FileSizeLimit limit(64);
        EXPECT_FALSE(w.export_CRI_CGATS());
    }
    EXPECT_EQ(PrefLastFolderSaveCRI, savedBefore.path().string()) << "a folder where nothing was written";
    EXPECT_EQ(messages.texts().back(),
              "The < Locked.txt > file may be opened in another program, or access may be restricted.\n"
              "Reason: File too large\n"
              "The < After.txt > file may be opened in another program, or access may be restricted.\n"
              "Reason: File too large\nThe file was NOT saved!");
    EXPECT_EQ(files(), (std::vector<std::string>{"Locked.txt"}));
    EXPECT_EQ(TestSupport::readFile(locked), "old");
}

// Mended fault: a failed export of 10,000 lamps showed one message naming
// every file, 418,014 px tall with its OK button off the screen. A message
// of many failures names the first ones and how many more.
TEST_F(CriSeparate, ManyFailuresAreToldByTheFirstOnesAndHowManyMore) {
    for (int i = 1; i <= 25; ++i) addRow(illuminant("D65", 500), QStringLiteral("Lamp %1").arg(i));
    CRI& w = window();
    const auto dim = illuminant("A", 0.5);
    for (int i = 1; i <= 12; ++i) {
        for (std::size_t k = 0; k < 71; ++k)
            w.SAMPLES_spectrum5nm(k, static_cast<std::size_t>(w.SAMPLES_Number)) = dim[k];
        w.appendRow(QStringLiteral("Dim %1").arg(i));
    }
    messages.queue(Messages::Answer{0, out.string(), {}});
    {
        TestSupport::FileSizeLimit limit(64);
        EXPECT_FALSE(w.export_CRI_CGATS());
    }
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[0], "The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: "
                                   "Dim 1, Dim 2, Dim 3, Dim 4, Dim 5, Dim 6, Dim 7, Dim 8, Dim 9, Dim 10, "
                                   "... and 2 more.");
    std::string expected;
    for (int i = 1; i <= 10; ++i)
        expected += "The < Lamp " + std::to_string(i) +
                    ".txt > file may be opened in another program, or access may be restricted.\n"
                    "Reason: File too large\n";
    EXPECT_EQ(messages.texts()[1], expected + "... and 15 more.\nThe file was NOT saved!");
    EXPECT_TRUE(files().empty());
}

// Mended fault: a row whose name makes no file (empty, "." or "..") was
// skipped with the message of a file that cannot be written, and the run
// reported failure although every other row was written. Such a row is
// named as the list names an unnamed row, after its row number.
TEST_F(CriSeparate, RowsWhoseNameMakesNoFileAreNamedAfterTheirNumber) {
    for (const char* n : {"First", "x", ".", "..", "Ambient-3"}) addRow(illuminant("D65", 500), n);
    CRI& w = window();
    w.MeasList->setCell(1, 2, QString());
    ASSERT_TRUE(w.MeasList->Cell(1, 2).isEmpty());
    messages.queue(Messages::Answer{0, out.string(), {}});
    EXPECT_TRUE(w.export_CRI_CGATS()) << ::testing::PrintToString(messages.texts());
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(files(), (std::vector<std::string>{"Ambient-2.txt", "Ambient-3.txt", "Ambient-3_2.txt",
                                                 "Ambient-4.txt", "First.txt"}));
    EXPECT_NE(TestSupport::readFile((out / "Ambient-4.txt").string()).find("\n1\t\"..\"\t"), std::string::npos)
        << "the data set keeps the row's own name";
}

// Mended fault: a name loaded in quotes kept them, and the per-row export
// named its file "Lamp #3".txt.
TEST_F(CriSeparate, LoadedQuotedNamesGiveFileNamesWithoutQuotes) {
    const std::string file = write("quoted.txt", {illuminant("D65", 500), illuminant("A", 300)}, 5,
                                   {"\"Lamp #3\"", "\"Café 中文\""});
    ASSERT_TRUE(window().dropFiles({QUrl::fromLocalFile(QString::fromStdString(file))}));
    window().DropTimer->DropTimer_Action();
    ASSERT_EQ(window().SAMPLES_Number, 2) << ::testing::PrintToString(messages.texts());
    messages.queue(Messages::Answer{0, out.string(), {}});
    ASSERT_TRUE(window().export_CRI_CGATS()) << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(files(), (std::vector<std::string>{"Café 中文.txt", "Lamp #3.txt"}));
    EXPECT_NE(TestSupport::readFile((out / "Lamp #3.txt").string()).find("\n1\t\"Lamp_#3\"\t"), std::string::npos);
}

// Mended fault: a name longer than the file system takes (130 x 'é', 260
// bytes) ended the run with "File name too long". Names are cut to 255
// bytes at a character boundary before the suffix for a repeated name.
TEST_F(CriSeparate, LongNamesAreCutAtACharacterBoundary) {
    std::string longName;
    for (int i = 0; i < 130; ++i) longName += "é";
    addRow(illuminant("D65", 500), QString::fromStdString(longName));
    addRow(illuminant("D65", 500), QString::fromStdString(longName));
    addRow(illuminant("D65", 500), "Next");
    CRI& w = window();
    messages.queue(Messages::Answer{0, out.string(), {}});
    ASSERT_TRUE(w.export_CRI_CGATS()) << ::testing::PrintToString(messages.texts());
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
    const std::string cut = longName.substr(0, 250);  // 125 characters: 250 + ".txt" fits 255
    const std::string cutForSuffix = longName.substr(0, 248);  // 248 + "_2.txt" = 254, 249 would split a character
    EXPECT_EQ(files(), (std::vector<std::string>{"Next.txt", cutForSuffix + "_2.txt", cut + ".txt"}));
    const std::string first = TestSupport::readFile((out / (cut + ".txt")).string());
    EXPECT_NE(first.find("\"" + longName + "\""), std::string::npos) << "the file keeps the whole name";

    CRIExport::RunNames names;
    EXPECT_EQ(names.next(std::string(300, 'a')), std::string(251, 'a') + ".txt");
    EXPECT_EQ(names.next(std::string(300, 'a')), std::string(249, 'a') + "_2.txt");
}

}  // namespace

namespace {

TEST_F(CriSeparate, BlendedTM30ReferenceContinuesTheReferenceSection) {
    // D50 (about 5000 K): a blended TM-30-15 reference, a plain D-series TM-30-18 one.
    addRow(illuminant("D50", 500), "D50");
    PrefCRI_TestSourceFields = "Ref. data";
    PrefCRI_TM3015fields = "Rf ";
    PrefCRI_GAIfields = "GAI";
    PrefCRI_TM30exportVer = 2;
    CRI& w = window();
    messages.queue(Messages::Answer{0, out.string(), {}});
    ASSERT_TRUE(w.export_CRI_CGATS()) << ::testing::PrintToString(messages.texts());
    const std::string text = TestSupport::readFile((out / "D50.txt").string());
    const std::size_t section = text.find("# REFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-20)\n");
    const std::size_t block = text.find("#\n#\n# REFERENCE SOURCE DATA (TM-30-15)\n\n# \tMixed blackbody/D-series: \t");
    ASSERT_NE(section, std::string::npos);
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(section, block);
    EXPECT_LT(block, text.find("# GAI DATA"));
    EXPECT_EQ(text.find("(TM-30-20)\n"), std::string::npos) << "the TM-30-18 reference is no blend";
    EXPECT_NE(text.find("/D50\n", block), std::string::npos);
}

}  // namespace
