// The text reports on the window: the Export button with separate files of
// "Plain text" writes one report per chosen row into the folder asked once
// (the file name keeps its blanks, the header shows them as "_"), the
// numbers carry the chosen comma, the window keeps its own results, and the
// folder dialog's Cancel writes nothing.
#include <filesystem>

#include "cri_fixture.h"

namespace {

using namespace GlobalVariables;
using CriTest::illuminant;
namespace fs = std::filesystem;

class CriReportExport : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PrefCRI_TestSourceFields = "Spectrum\tCCT/XYZ\tRef. data";
        PrefCRI_CRIfields = "Ra\tRi";
        PrefCRI_CQSfields = PrefCRI_CRI2012fields = "";
        PrefCRI_TM3015fields = "Rf \tRg\tRf,h";
        PrefCRI_GAIfields = "";
        PrefCRI_MCRIfields = "Rm";
        PrefExport_FileType = "Plain text";
        PrefExport_Bandwitdh = "10 nm";
        PrefExport_SpectrRange = "400 - 700 nm";
        PrefExport_DecSeparator = "Comma";
        PrefCRI_DataSelect = "All rows";
        PrefCRI_FileOptions = 0;
        PrefCRI_TM30exportVer = 2;
        PrefCRI_stdCAT02 = 0;
        PrefLastFolderSaveCRI.clear();
        PrefLastFolderOpenCRI.clear();
        out = dir.path() / "reports";
        fs::create_directories(out);
    }
    fs::path out;
};

TEST_F(CriReportExport, ExportButtonWritesOneReportPerRow) {
    addRow(illuminant("A", 300), "Warm lamp");
    addRow(illuminant("D65", 500), "Day");
    CRI& w = window();
    w.MeasList->setCellCheck(1, 0, false);
    w.MeasList->setCellCheck(0, 0, true);
    ASSERT_TRUE(w.input_PROCESS(0));
    const double shownLux = w.processed.TEST_Brightness;
    top().setTimerToolsMode(2);
    messages.queue(Messages::Answer{1});                    // the options dialog's OK
    messages.queue(Messages::Answer{0, out.string(), {}});  // the folder
    w.Export_Action();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{}) << "no message, no placeholder";
    EXPECT_EQ(top().timerToolsMode(), 2) << "the poll runs again";
    EXPECT_EQ(w.processed.TEST_Brightness, shownLux) << "the window keeps its results";
    ASSERT_TRUE(fs::exists(out / "Warm lamp.txt"));
    ASSERT_TRUE(fs::exists(out / "Day.txt"));
    const std::string warm = TestSupport::readFile((out / "Warm lamp.txt").string());
    EXPECT_EQ(warm.rfind("CRI Report\n\nTest Source: \tWarm_lamp\n\nOrvanel Velquor Version: \t", 0), 0u);
    const std::string note = w.PrefCRI_ResampleBW
                                 ? "Note: The Test source spectral data was resampled from 5 nm to 10 nm using a "
                                   "triangular weighting function."
                                 : "Note: The 5 nm spectral data of the Test source was NOT resampled. Values at every "
                                   "10 nm were copied and those in between discarded.";
    EXPECT_NE(warm.find("\n\n\nTEST SOURCE DATA\n" + note + "\nnm400\tnm410\t"), std::string::npos);
    EXPECT_NE(warm.find("\n\tXYZ (CIE1931): \t("), std::string::npos);
    EXPECT_NE(warm.find(" / 100 / "), std::string::npos);
    EXPECT_NE(warm.find("REFERENCE SOURCE DATA (CRI/CRI2012/CQS/TM-30-15/TM-30-20)\n"), std::string::npos);
    EXPECT_NE(warm.find("\nCRI DATA\n"), std::string::npos);
    EXPECT_NE(warm.find("\nTM-30-15 AND TM-30-20 DATA\n"), std::string::npos);
    EXPECT_NE(warm.find("\n\tBin#\tBinQty\tRf_h\n"), std::string::npos);
    EXPECT_NE(warm.find("\nMCRI DATA\n"), std::string::npos);
    // The comma on numbers; the titles and notes keep their points.
    const std::size_t ra = warm.find("\tRa: \t");
    ASSERT_NE(ra, std::string::npos);
    EXPECT_NE(warm.substr(ra, warm.find('\n', ra) - ra).find(','), std::string::npos);
    EXPECT_NE(warm.find("CIE 13.3:1995"), std::string::npos);
    const std::string day = TestSupport::readFile((out / "Day.txt").string());
    EXPECT_NE(day.find("Test Source: \tDay\n"), std::string::npos);
    EXPECT_NE(day.find("\tD-series Illuminant: \tD65\n"), std::string::npos);
}

TEST_F(CriReportExport, CancelInTheFolderDialogWritesNothing) {
    addRow(illuminant("D65", 500), "One");
    CRI& w = window();
    messages.queue(Messages::Answer{0, {}, {}});
    EXPECT_FALSE(w.export_CRI_PlainText());
    EXPECT_TRUE(fs::is_empty(out));
    // Selected rows with none chosen: no dialog, nothing written, a run that ends well.
    PrefCRI_DataSelect = "Selected rows";
    w.MeasList->setSelected(0, false);
    w.MeasList->setCellCheck(0, 0, false);
    const std::size_t asked = messages.requests().size();
    EXPECT_TRUE(w.export_CRI_PlainText());
    EXPECT_EQ(messages.requests().size(), asked);
    EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
