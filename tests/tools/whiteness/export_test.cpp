// The report and the UV-filter file as the window drives them: the export's
// refusals and the poll running again, a saved report and filter read back
// by the import on a "." and a "," system, a saved filter loaded back as the
// same filter and name, the ".txt" name and its overwrite question, the
// loader's refusals, and a failed take-in that changes nothing.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/import_arrays.h"
#include "state/work_vectors.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "tools/whiteness/whiteness_report.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

namespace fs = std::filesystem;
namespace GV = GlobalVariables;
using Messages::Answer;

const QColor kGreen(0, 255, 0), kRed(255, 0, 0), kNameGreen(0, 191, 0);

class WhExportTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GV::ST_GUI_Wh = "0";
        GV::PrefWhUVfilter = "External";
        GV::Wh_filterName.clear();
        GV::Wh_UVfilter.assign(2, 0.0);  // the built-in filter at open
        GV::Instrument_UVfilter.clear();
        GV::Instrument_SN.clear();
        GV::PrefLastFolderSaveUVfilter = files.path().string();
        GV::PrefLastFolderOpenUVfilter = files.path().string();
    }
    Whiteness& window() {
        Whiteness& w = Whiteness::instance();
        AppTestSupport::processEvents();
        return w;
    }
    // Takes a flat reading as paper input i or backing b.
    void paper(int i, double v) {
        GV::spectrumVector.fill(v);
        window().Wh_input(i);
    }
    void backing(int b, double v) {
        GV::spectrumVector.fill(v);
        window().Wh_inputBacking(b);
    }
    std::string path(const std::string& name) const { return (files.path() / name).string(); }
    static std::string read(const std::string& p) { return TestSupport::readFile(p); }
    // Loads a file into the import arrays as a drop would, any number of samples.
    static bool import(const std::string& p) {
        std::string folder, name, base;
        return GV::OpenFile_Custom("", folder, name, base, false, p, 0, {"spectrum"}, false);
    }
    std::vector<std::string> messages(const Messages::Recorder& r) const {
        std::vector<std::string> out;
        for (const auto& q : r.requests())
            if (q.kind == Messages::Kind::Message || q.kind == Messages::Kind::Question) out.push_back(q.text);
        return out;
    }
    std::string writeSpectra(const std::string& name, int first, int last, int step, int count, double v) {
        std::ostringstream out;
        out << "CGATS.17\nNUMBER_OF_FIELDS\t" << 1 + (last - first) / step + 1 << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = first; nm <= last; nm += step) out << "\tnm" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << count << "\nBEGIN_DATA\n";
        for (int i = 0; i < count; ++i) {
            out << i + 1;
            for (int nm = first; nm <= last; nm += step) out << "\t" << v + (nm - first) / 1000.0;
            out << "\n";
        }
        out << "END_DATA\n";
        TestSupport::writeFile(path(name), out.str());
        return path(name);
    }

    TestSupport::TempDir files;
};

TEST_F(WhExportTest, ExportRefusesWithNothingWorthExportingAndThePollRunsAgain) {
    Whiteness& w = window();
    {
        Messages::Recorder r;
        top().setTimerToolsMode(0);
        w.Export->click();
        EXPECT_EQ(messages(r), std::vector<std::string>{"The only data is the spectrum of the UV filter. Export it using "
                                                        "the 'Save' button in the 'Backings / UV filter' controls group."});
        EXPECT_EQ(top().timerToolsMode(), 2);
    }
    w.WhFilterButton[1]->setValue(true);  // the M2 mode: the filter's box is disabled
    {
        Messages::Recorder r;
        w.Export->click();
        EXPECT_EQ(messages(r), std::vector<std::string>{"There is no data to export!"});
        EXPECT_EQ(r.requests().size(), 1u) << "no file dialog";
    }
    paper(0, 0.2);
    Messages::Recorder r;
    r.queue(Answer(0, path("one.txt")));
    w.Export->click();
    EXPECT_TRUE(messages(r).empty()) << messages(r).front();
    EXPECT_NE(read(path("one.txt")).find("1\t\"Paper-on-Bk\"\t.2000"), std::string::npos);
    EXPECT_NE(read(path("one.txt")).find("# \tFilter name: \tInstrument UVcut mode (M2)"), std::string::npos)
        << "the radio choice, not the preference, names the filter";
}

TEST_F(WhExportTest, ReportAndFilterFileReadBackOnPointAndCommaSystems) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        const LocaleScope scope(locale);
        AppTestSupport::closeAllWindows();
        Whiteness& w = window();
        paper(0, 0.71234);
        paper(1, 0.86);
        paper(2, 0.8);
        backing(0, 0.03);
        backing(1, 0.9);
        const std::string report = path("report.txt"), filter = path("Filter A.txt");
        {
            Messages::Recorder r;
            r.queue(Answer(0, report));
            w.Export->click();
            r.queue(Answer(0, filter));
            w.Wh_saveFilter->click();
            ASSERT_TRUE(messages(r).empty()) << messages(r).front();
        }
        const std::string text = read(report);
        ASSERT_EQ(text.substr(0, 9), "CGATS.17\n") << "UTF-8 without a byte-order mark";
        ASSERT_TRUE(import(report));
        // The import reads an underscore in a name as a blank.
        const std::vector<std::string> names = {"Paper-on-Wh", "Paper w/filter", "Paper-on-Bk", "White-backing",
                                                "UV-filter", "Black-backing"};
        const int curves[] = {1, 2, 0, 4, 5, 3};
        ASSERT_EQ(GV::Sample_NameArray, names) << locale.name().toStdString();
        for (std::size_t k = 0; k < 6; ++k)
            for (std::size_t j = 0; j < 36; ++j)
                EXPECT_NEAR(GV::Sample_spectrumArray.at(j, k), w.WhSpectrum[static_cast<std::size_t>(curves[k])][j], 5e-5)
                    << names[k] << " band " << j;
        ASSERT_TRUE(import(filter));
        EXPECT_EQ(GV::Sample_NameArray, std::vector<std::string>{"UV-filter"});
        for (std::size_t j = 0; j < 36; ++j) EXPECT_NEAR(GV::Sample_spectrumArray.at(j, 0), GV::Wh_UVfilter[j], 5e-6);
        const bool comma = locale.decimalPoint() == QStringLiteral(",");
        EXPECT_NE(text.find(comma ? "# \tPaper on Bk \t,34" : "# \tPaper on Bk \t.34"), std::string::npos)
            << "comment lines carry the system mark";
    }
}

TEST_F(WhExportTest, SavedFilterLoadsBackAsTheSameFilterAndName) {
    Whiteness& w = window();
    std::vector<double> mine(36);
    for (std::size_t j = 0; j < 36; ++j) mine[j] = 0.05 + 0.025 * static_cast<double>(j);
    GV::Wh_UVfilter = mine;
    paper(2, 0.8);
    {
        Messages::Recorder r;
        r.queue(Answer(0, path("Filter A")));
        w.Wh_saveFilter->click();
        ASSERT_TRUE(messages(r).empty()) << messages(r).front();
        ASSERT_EQ(r.requests().front().kind, Messages::Kind::SaveFile);
        EXPECT_EQ(r.requests().front().title, "Save UV filter data");
        EXPECT_EQ(r.requests().front().fileName, "GamColor 1510 (default)");
    }
    ASSERT_TRUE(fs::exists(path("Filter A.txt")));
    EXPECT_EQ(w.WhBackField->text(), "Filter A");
    EXPECT_EQ(w.WhBackField->TextColor(), kNameGreen);
    EXPECT_EQ(GV::PrefLastFolderSaveUVfilter, files.path().string());

    GV::Wh_UVfilter.assign(36, 0.5);
    w.WhBackField->setText("other");
    Messages::Recorder r;
    r.queue(Answer(0, path("Filter A.txt")));
    w.Wh_loadFilter->click();
    ASSERT_TRUE(messages(r).empty()) << messages(r).front();
    EXPECT_EQ(r.requests().front().title, "Open a File which contains one UV FILTER spectrum");
    for (std::size_t j = 0; j < 36; ++j) {
        EXPECT_NEAR(GV::Wh_UVfilter[j], mine[j], 1e-12) << j;
        EXPECT_EQ(w.WhSpectrum[5][j], GV::Wh_UVfilter[j]);
    }
    EXPECT_EQ(GV::Wh_filterName, "Filter A");
    EXPECT_EQ(w.WhBackField->TextColor(), kNameGreen);
    EXPECT_EQ(w.WhBackingStatus[2]->fill(), kGreen);
    EXPECT_EQ(w.WhStatus[2]->fill(), kRed) << "the filtered paper was corrected with the old filter";
    EXPECT_FALSE(w.inputPresent[2]);
    EXPECT_EQ(w.WhData[2]->text(), "");
    EXPECT_FALSE(w.WhShowBox[2]->isEnabled());
    EXPECT_TRUE(w.WhShowColor[2]->isHidden());
    EXPECT_EQ(w.WhMsgText[3]->text(), "(Req.: Paper on Wh, w/filter)");
    EXPECT_FALSE(w.Wh_FilterFromInstrument);
}

// The name field's limit is for typing: a longer name from the preferences,
// a save or a loaded file is kept whole everywhere it goes.
TEST_F(WhExportTest, LongFilterNamesAreKeptWholeAndOnlyTypingIsLimited) {
    const std::string name = "Filter measured on 2024-05-01 lab B";
    GV::Wh_filterName = name;  // the stored preference
    GV::Wh_UVfilter.assign(36, 0.6);
    Whiteness& w = window();
    EXPECT_EQ(w.WhBackField->text().toStdString(), name);
    EXPECT_EQ(GV::Wh_filterName, name);
    {
        Messages::Recorder r;
        r.queue(Answer(0, path(name)));
        w.Wh_saveFilter->click();
        ASSERT_TRUE(messages(r).empty()) << messages(r).front();
        EXPECT_EQ(r.requests().front().fileName, name) << "proposed whole";
    }
    EXPECT_EQ(GV::Wh_filterName, name);
    w.WhBackField->setText("other");
    {
        Messages::Recorder r;
        r.queue(Answer(0, path(name + ".txt")));
        w.Wh_loadFilter->click();
        ASSERT_TRUE(messages(r).empty()) << messages(r).front();
    }
    EXPECT_EQ(w.WhBackField->text().toStdString(), name);
    EXPECT_EQ(GV::Wh_filterName, name);
    EXPECT_NE(WhitenessReport::build(w.reportSnapshot(), "\n").find(name), std::string::npos);

    // Typing stops at 23 characters; a longer name can still be shortened.
    w.WhBackField->setCursorPosition(static_cast<int>(name.size()));
    QTest::keyClicks(w.WhBackField, "x");
    EXPECT_EQ(w.WhBackField->text().toStdString(), name);
    QTest::keyClick(w.WhBackField, Qt::Key_Backspace);
    EXPECT_EQ(GV::Wh_filterName, name.substr(0, name.size() - 1));
    w.WhBackField->selectAll();
    QTest::keyClicks(w.WhBackField, QString(30, u'a'));
    EXPECT_EQ(w.WhBackField->text(), QString(23, u'a'));
}

TEST_F(WhExportTest, TxtNameAsksBeforeReplacingAnotherFile) {
    Whiteness& w = window();
    {
        std::ofstream(path("notes.bak.txt")) << "old";
    }
    const std::string before = w.WhBackField->text().toStdString();
    {
        Messages::Recorder r;
        r.queue(Answer(0, path("notes.bak")));
        r.queue(Answer(1));  // No
        w.Wh_saveFilter->click();
        EXPECT_EQ(messages(r), std::vector<std::string>{"notes.bak.txt already exists.\nDo you want to replace it?"});
        EXPECT_EQ(read(path("notes.bak.txt")), "old");
        EXPECT_EQ(w.WhBackField->text().toStdString(), before);
    }
    {
        Messages::Recorder r;
        r.queue(Answer(0, path("notes.bak")));
        r.queue(Answer(0));  // Yes
        w.Wh_saveFilter->click();
        EXPECT_EQ(read(path("notes.bak.txt")).substr(0, 8), "CGATS.17");
        EXPECT_EQ(w.WhBackField->text(), "notes.bak");
    }
    {
        Messages::Recorder r;  // the dialog itself confirmed this name: no second question
        r.queue(Answer(0, path("notes.bak.txt")));
        w.Wh_saveFilter->click();
        EXPECT_TRUE(messages(r).empty());
        EXPECT_EQ(w.WhBackField->text(), "notes.bak");
    }
}

TEST_F(WhExportTest, SaveFolderStartsInDocumentsAndFollowsTheChoice) {
    Whiteness& w = window();
    const std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    fs::create_directories(documents);  // without a Documents folder the dialog starts at home
    GV::PrefLastFolderSaveUVfilter.clear();
    {
        Messages::Recorder r;
        r.queue(Answer(0, ""));  // cancelled
        top().setTimerToolsMode(0);
        w.Wh_saveFilter->click();
        EXPECT_EQ(GV::PrefLastFolderSaveUVfilter, documents);
        EXPECT_TRUE(fs::is_empty(files.path())) << "nothing written";
        EXPECT_EQ(top().timerToolsMode(), 2) << "the poll runs again after a cancel";
    }
    GV::PrefLastFolderSaveUVfilter = path("gone");  // a folder that no longer exists
    Messages::Recorder r;
    fs::create_directory(path("sub"));
    r.queue(Answer(0, path("sub") + "/kept"));
    w.Wh_saveFilter->click();
    EXPECT_EQ(r.requests().front().directory, documents);
    EXPECT_EQ(GV::PrefLastFolderSaveUVfilter, path("sub"));
    EXPECT_TRUE(fs::exists(path("sub") + "/kept.txt"));
}

// Mended fault (with the file kept): the folder of the refused save was
// remembered, so that the next save dialog opened where nothing was saved.
TEST_F(WhExportTest, ReadOnlyFilterFileIsRefusedAndKept) {
    Whiteness& w = window();
    fs::create_directory(path("elsewhere"));
    {
        std::ofstream(path("elsewhere/locked.txt")) << "old";
    }
    fs::permissions(path("elsewhere/locked.txt"), fs::perms::owner_read);
    const QString name = w.WhBackField->text();
    Messages::Recorder r;
    r.queue(Answer(0, path("elsewhere/locked.txt")));
    w.Wh_saveFilter->click();
    EXPECT_EQ(messages(r), std::vector<std::string>{"(EM-34) The < locked.txt > file may be opened in another program, "
                                                    "or access may be restricted.\nThe data was NOT saved!"});
    EXPECT_EQ(read(path("elsewhere/locked.txt")), "old");
    EXPECT_EQ(w.WhBackField->text(), name);
    EXPECT_EQ(GV::PrefLastFolderSaveUVfilter, files.path().string()) << "a refused save's folder was remembered";
}

TEST_F(WhExportTest, LoaderFillsEdgeBandsAndRefusesWhatCannotBeAFilter) {
    Whiteness& w = window();
    const std::vector<double> kept = GV::Wh_UVfilter;
    struct Case {
        std::string file;
        std::string message;  // empty: loaded
    };
    const std::string many = writeSpectra("two.txt", 380, 730, 10, 2, 0.5);
    const std::string five = writeSpectra("five.txt", 380, 730, 5, 1, 0.5);
    const std::string zero = writeSpectra("zero.txt", 380, 730, 10, 1, 0.0);
    const std::string percent = writeSpectra("percent.txt", 380, 730, 10, 1, 89.7);
    const Case refused[] = {
        {many, "ERROR: File < two.txt > has too many samples!\nQuantity required: 1. Quantity in file: 2.\nImport was cancelled."},
        {five, "This tool cannot open files with 5 nm data!"},
        {zero, "The file < zero.txt > cannot be used as a UV filter: its value at 380 nm is zero or less.\nThe UV filter in use is kept."},
        {percent, "The file < percent.txt > cannot be used as a UV filter: its value at 380 nm is above 1.5 (the file may hold percentages).\nThe UV filter in use is kept."},
    };
    for (const Case& c : refused) {
        Messages::Recorder r;
        r.queue(Answer(0, c.file));
        w.Wh_loadFilter->click();
        EXPECT_EQ(messages(r), std::vector<std::string>{c.message});
        EXPECT_EQ(GV::Wh_UVfilter, kept) << c.file;
        EXPECT_EQ(w.WhBackingStatus[2]->fill(), kRed) << c.file;
    }
    {
        Messages::Recorder r;  // cancelled: nothing
        r.queue(Answer(0, ""));
        w.Wh_loadFilter->click();
        EXPECT_TRUE(messages(r).empty());
        EXPECT_EQ(GV::Wh_UVfilter, kept);
    }
    Messages::Recorder r;
    r.queue(Answer(0, writeSpectra("FilterData", 400, 700, 10, 1, 0.5)));
    w.Wh_loadFilter->click();
    ASSERT_TRUE(messages(r).empty()) << messages(r).front();
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[0], 0.5);
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[1], 0.5);
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[2], 0.5);
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[3], 0.51);
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[32], 0.8);
    EXPECT_DOUBLE_EQ(GV::Wh_UVfilter[35], 0.8);
    EXPECT_EQ(GV::Wh_filterName, "FilterData") << "a name without extension is kept whole";
}

TEST_F(WhExportTest, FailedTakeInChangesNothing) {
    Whiteness& w = window();
    paper(1, 0.86);
    paper(2, 0.8);
    const std::vector<double> filter = GV::Wh_UVfilter;
    const std::string name = GV::Wh_filterName;
    const auto curve = w.WhSpectrum[5];
    const QString field = w.WhBackField->text(), brightness = w.WhData[6]->text(), hint = w.WhMsgText[3]->text();
    Messages::Recorder r;
    const bool ok = w.withFilterRollback([&] {
        GV::Wh_UVfilter.assign(36, 0.1);
        w.WhSpectrum[5].fill(0.1);
        w.WhBackField->setText("broken");
        w.inputPresent[2] = false;
        w.WhStatus[2]->setFill(kRed);
        w.WhShowBox[2]->setEnabled(false);
        w.WhData[6]->setText("");
        w.WhMsgText[3]->setText("(Req.: Paper on Wh, w/filter)");
        throw std::runtime_error("disk on fire");
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(messages(r).size(), 1u);
    EXPECT_NE(messages(r)[0].find("disk on fire"), std::string::npos);
    EXPECT_EQ(GV::Wh_UVfilter, filter);
    EXPECT_EQ(GV::Wh_filterName, name);
    EXPECT_EQ(w.WhSpectrum[5], curve);
    EXPECT_EQ(w.WhBackField->text(), field);
    EXPECT_TRUE(w.inputPresent[2]);
    EXPECT_EQ(w.WhStatus[2]->fill(), kGreen);
    EXPECT_TRUE(w.WhShowBox[2]->isEnabled());
    EXPECT_EQ(w.WhData[6]->text(), brightness);
    EXPECT_EQ(w.WhMsgText[3]->text(), hint);
}

}  // namespace
