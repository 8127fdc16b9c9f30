// The window's copy menu, "Save to file..." and the batch conversion on both
// roads (the Load button's dialog and dropped files), with their refusals.
#include <QApplication>
#include <QClipboard>
#include <QUrl>
#include <sstream>

#include "ral_fixture.h"
#include "support/temp_files.h"

using namespace RalTest;
using TestSupport::readFile;

namespace {

// A CGATS file of n flat reflectance spectra, with IDs and names (blanks
// inside quotes) when asked, at 10 nm or (step 5) at 5 nm.
std::string writeSpectra(const std::filesystem::path& path, int n, bool names, int step = 10) {
    std::ostringstream out;
    const int fields = (names ? 2 : 1) + (step == 5 ? 71 : 36);
    out << "CGATS.17\nMEASUREMENT_SOURCE\t\"MeasurementCondition=M2\"\nNUMBER_OF_FIELDS\t" << fields << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    if (names) out << "\tSAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << n << "\nBEGIN_DATA\n";
    for (int i = 0; i < n; ++i) {
        out << (i + 1) * 10;
        if (names) out << "\t\"patch " << i << "\"";
        for (int nm = 380; nm <= 730; nm += step) out << "\t" << 0.2 + 0.1 * i;
        out << "\n";
    }
    out << "END_DATA\n";
    TestSupport::writeFile(path, out.str());
    return path.string();
}

}  // namespace

TEST_F(Fixture, CopyMenuOffersNoDataUntilAMeasurementAndLeavesTheClipboardThen) {
    RAL& w = window();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QStringList offered;
    ContextualMenu::setChooser([&](QMenu& menu) {
        offered.clear();
        for (QAction* a : menu.actions()) offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return menu.actions().value(0);
    });
    w.RALdata[4]->menu.raise(*w.RALdata[4], QPoint(2, 2));
    EXPECT_EQ(offered, QStringList{QStringLiteral("(no data to copy)")});
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    connect();
    w.RALget->click();
    w.RALdata[4]->menu.raise(*w.RALdata[4], QPoint(2, 2));
    ContextualMenu::setChooser({});
    EXPECT_EQ(offered.size(), 6);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              RalFiles::copyText("Copy data: L*a*b* (M1)", w.shownCells(), "\n"));
    EXPECT_EQ(QApplication::clipboard()->text().count('\t'), 2);
}

TEST_F(Fixture, ReportNamesTheInstrumentThatMeasured) {
    RAL& w = window();
    w.Export->click();
    EXPECT_EQ(messages.texts().back(), "There is no data to export!");
    connect();
    w.RALget->click();
    GlobalVariables::InstrumentNameInternal = "SpyderX";  // another instrument by the time of the export
    const auto file = dir.path() / "report.txt";
    messages.queue(Messages::Answer{0, file.string()});
    w.Export->click();
    const std::string text = readFile(file);
    EXPECT_EQ(text.rfind("RAL DESIGN Measurement Report\n\n", 0), 0u);
    EXPECT_NE(text.find("Instrumentation: \t\"i1Pro 2 (XRGA)\""), std::string::npos);
    EXPECT_NE(text.find("Instrument filter: \t\"multiple\""), std::string::npos);
    EXPECT_EQ(messages.requests().back().fileName, "RAL-DESIGN_Report");
    EXPECT_TRUE(pollRuns());
}

TEST_F(Fixture, LoadButtonConvertsAFileAndRefusesFiveNanometreData) {
    RAL& w = window();
    const std::string chart = writeSpectra(dir.path() / "Chart one.txt", 3, true);
    const auto out = dir.path() / "out.txt";
    messages.queue(Messages::Answer{0, chart});
    messages.queue(Messages::Answer{0, out.string()});
    w.RAL_loadData->click();
    ASSERT_EQ(w.batch.size(), 3u);
    EXPECT_EQ(w.MeasFileNameNE, "Chart one");
    EXPECT_EQ(messages.requests().back().fileName, "Chart one-RAL");
    const std::string text = readFile(out);
    EXPECT_NE(text.find("# Input file name: \t\"Chart one\""), std::string::npos);
    EXPECT_NE(text.find("MEASUREMENT_CONDITION\t\"M2\""), std::string::npos);
    EXPECT_NE(text.find("\n10\t\"patch 0\"\t\"" + w.batch[0].notation + "\"\t"), std::string::npos);
    EXPECT_NE(text.find("\n30\t\"patch 2\"\t"), std::string::npos);
    // A flat 20 % reflector is a grey: L* about 51.8 under D65, 10°.
    EXPECT_NEAR(w.batch[0].lab[0], 51.84, 0.05);
    EXPECT_EQ(w.batch[0].hlc[0], "000");
    EXPECT_TRUE(pollRuns());

    const std::string fine = writeSpectra(dir.path() / "fine.txt", 1, false, 5);
    messages.queue(Messages::Answer{0, fine});
    w.RAL_loadData->click();
    EXPECT_EQ(messages.texts().back(), "This tool cannot open files with 5 nm data!");
    EXPECT_EQ(w.batch.size(), 3u) << "the last conversion stays";
    EXPECT_TRUE(pollRuns());
}

// Mended fault: behind a UTF-8 byte-order mark, a line in Windows-1252 (a
// name written in another editor) reached the converted file as U+FFFD
// replacement characters. The mark changes nothing: each line that is not
// UTF-8 is Windows-1252, each other line UTF-8.
TEST_F(Fixture, AMarkedUtf8FileWithAWindows1252LineKeepsItsNames) {
    RAL& w = window();
    const auto chart = dir.path() / "Leuchten.txt";
    std::string text = readFile(writeSpectra(chart, 2, true));
    text.replace(text.find("patch 0"), 7, "Gl\xC3\xBChlampe 2856 K");
    text.replace(text.find("patch 1"), 7, "Leuchte wei\xDF 4000 K");
    ASSERT_TRUE(TestSupport::writeFile(chart, "\xEF\xBB\xBF" + text));
    const auto out = dir.path() / "out.txt";
    messages.queue(Messages::Answer{0, chart.string()});
    messages.queue(Messages::Answer{0, out.string()});
    w.RAL_loadData->click();
    ASSERT_EQ(w.batch.size(), 2u) << ::testing::PrintToString(messages.texts());
    const std::string converted = readFile(out);
    EXPECT_NE(converted.find("\n10\t\"Gl\xC3\xBChlampe 2856 K\"\t\"" + w.batch[0].notation + "\"\t"), std::string::npos);
    EXPECT_NE(converted.find("\n20\t\"Leuchte wei\xC3\x9F 4000 K\"\t\"" + w.batch[1].notation + "\"\t"),
              std::string::npos)
        << converted;
    EXPECT_EQ(converted.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
    EXPECT_TRUE(pollRuns());
}

TEST_F(Fixture, DroppedFilesAreConvertedInOrderAndAnEmptyDropChangesNothing) {
    RAL& w = window();
    const std::string a = writeSpectra(dir.path() / "a.txt", 1, false);
    const std::string b = writeSpectra(dir.path() / "b.txt", 2, false);
    const std::string fine = writeSpectra(dir.path() / "fine.txt", 1, false, 5);
    top().setTimerToolsMode(2);
    EXPECT_FALSE(w.RAL_loadData_DropObject({QUrl(QStringLiteral("https://example.org/x"))}));
    EXPECT_FALSE(w.DropTimer->pending());
    EXPECT_TRUE(pollRuns());
    EXPECT_TRUE(w.RAL_loadData_DropObject({QUrl::fromLocalFile(QString::fromStdString(a))}));
    EXPECT_TRUE(w.RAL_loadData_DropObject(
        {QUrl::fromLocalFile(QString::fromStdString(fine)), QUrl::fromLocalFile(QString::fromStdString(b))}));
    EXPECT_FALSE(pollRuns()) << "off until the files are converted";
    messages.queue(Messages::Answer{0, (dir.path() / "a-out.txt").string()});
    messages.queue(Messages::Answer{});  // the 5 nm message
    messages.queue(Messages::Answer{0, (dir.path() / "b-out.txt").string()});
    w.DropTimer->DropTimer_Action();
    EXPECT_EQ(messages.texts().back(), "This tool cannot open files with 5 nm data!\nFile name: fine.txt");
    EXPECT_FALSE(readFile(dir.path() / "a-out.txt").empty());
    EXPECT_NE(readFile(dir.path() / "b-out.txt").find("NUMBER_OF_SETS\t2"), std::string::npos);
    EXPECT_EQ(w.MeasFileNameNE, "b");
    EXPECT_TRUE(pollRuns());
}
