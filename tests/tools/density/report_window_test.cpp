// "Save to file..." in the Density window: the question, the no-data
// message, both data sets written from one fixture, the formulas and white
// bases of each test's own settings, cancelling either dialog and a failed write.
#include <QDir>
#include "support/swept_qt_dir.h"
#include <fstream>
#include <sstream>

#include "density_fixture.h"
#include "report_fixture.h"
#include "support/file_size_limit.h"

namespace {

class DensityReportWindow : public DensityTest::Fixture {
protected:
    void TearDown() override {
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::Instrument_UVfilter.clear();
        GlobalVariables::Instrument_SN.clear();
        Fixture::TearDown();
    }
    // Answers the question with `scope` (0 "All", 1 "Current Meas. type")
    // and the save dialog with `path`, then presses "Save to file...".
    // An i1Pro 2 with a UV-cut filter stands connected.
    void exportTo(int scope, const std::string& path) {
        window();
        GlobalVariables::InstrumentNameInternal = "i1Pro2";
        GlobalVariables::Instrument_UVfilter = "1";
        GlobalVariables::Instrument_SN = "123456";
        messages.queue({scope, {}});
        messages.queue({0, path});
        window().Export->click();
    }
    std::string file(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    TestSupport::SweptQtDir dir;
};

TEST_F(DensityReportWindow, BothDataSetsDifferOnlyInTheirConditionLines) {
    Density& w = window();
    ReportFixture::load(w.D_data);
    ReportFixture::load(w.DM3_data);
    exportTo(0, file("m2.txt"));
    w.DM3_mode = true;
    exportTo(0, file("m3.txt"));
    w.DM3_mode = false;

    const auto& r = messages.requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, Messages::Kind::Question);
    EXPECT_EQ(r[0].text, "(M2) Do you want to export the data for ALL 'Measurement types' or just for the "
                         "'Reflection Density' measurements?");
    EXPECT_EQ(r[0].buttons, (std::vector<std::string>{"All", "Current Meas. type", "Cancel"}));
    EXPECT_EQ(r[0].icon, Messages::Icon::Caution);
    EXPECT_EQ(r[0].cancelButton, 2);
    EXPECT_EQ(r[1].fileName, "Density_Report-M2");
    EXPECT_EQ(r[2].text.substr(0, 5), "(M3) ");
    EXPECT_EQ(r[3].fileName, "Density_Report-M3");

    const std::string m2 = read(file("m2.txt")), m3 = read(file("m3.txt"));
    EXPECT_EQ(m2.substr(0, 15), "Density Report\n");  // no byte-order mark
    const auto a = lines(m2), b = lines(m3);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i == 4) continue;  // the time
        if (i == 5 || i == 7 || i == 11) {
            EXPECT_NE(a[i], b[i]) << i;
        } else {
            EXPECT_EQ(a[i], b[i]) << i;
        }
    }
    EXPECT_EQ(a[5], "Instrumentation: \t\"i1Pro 2 (XRGA)\"");
    EXPECT_EQ(b[5], "Instrumentation: \t\"i1Pro 3 Plus (XRGA)\"");
    EXPECT_EQ(a[7], "Instrument filter: \t\"UVcut\"");
    EXPECT_EQ(b[7], "Instrument filter: \t\"Polarizer + UVcut\"");
    EXPECT_EQ(a[11], "ISO 13655 Measurement Condition: \t\"M2\"");
    EXPECT_EQ(b[11], "ISO 13655 Measurement Condition: \t\"M3\"");
    EXPECT_EQ(a[6], "Instrument Serial Number: \t\"123456\"");
    EXPECT_EQ(a[9], "Density standard: \t\"Status T\"");
    // The sections as the builder writes them.
    const auto parts = ReportFixture::sections(m2);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[1], ReportFixture::golden("reflection_density_absolute"));
    EXPECT_EQ(m2.back(), '\n');
}

TEST_F(DensityReportWindow, FormulasOfEachTestsOwnSettings) {
    Density& w = window();
    ReportFixture::load(w.D_data);
    w.D_setting[2][2] = 1;  // Brunner
    chooseTest(2);
    ReportFixture::load(w.D_data);  // the test change recomputed from the spectra
    w.D_setting[1][2] = 2;          // SCTV, while the popup lists the trap formulas
    exportTo(0, file("r.txt"));
    const std::string report = read(file("r.txt"));
    EXPECT_NE(report.find("\nDOT AREA / TONE VALUE\n"), std::string::npos);
    EXPECT_EQ(report.find("\nDOT / TONE (DOT AREA)\n"), std::string::npos);
    EXPECT_NE(report.find("Formula: \tBrunner\n"), std::string::npos);
}

// Saved while Dot / Tone shows "Paper": each section with the white base of
// its own test (hue-grayness-saturation set to "Paper", the others "Absolute").
TEST_F(DensityReportWindow, EachSectionWithItsOwnTestsWhiteBase) {
    Density& w = window();
    chooseTest(4);
    w.D_WBASEsel[1]->click();
    chooseTest(1);
    ASSERT_TRUE(w.D_WBASEsel[1]->Value());
    ReportFixture::load(w.D_data);  // the radios recomputed from the spectra
    exportTo(0, file("r.txt"));
    const auto parts = ReportFixture::sections(read(file("r.txt")));
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[1], ReportFixture::golden("reflection_density_absolute"));
    EXPECT_EQ(parts[4], ReportFixture::golden("print_contrast_absolute"));
    EXPECT_EQ(parts[5], ReportFixture::golden("hue_grayness_saturation_paper"));
}

TEST_F(DensityReportWindow, NoDataCancelsAndWritesNothing) {
    Density& w = window();
    w.D_data.testStatus[3][0][3] = true;  // data in another test only
    messages.queue({1, {}});
    w.Export->click();
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[1].kind, Messages::Kind::Message);
    EXPECT_EQ(messages.requests()[1].text, "There is no data to export!\nPlease acquire at least one data set.");

    // Cancel in the question, then in the save dialog: nothing more is asked or said.
    messages.queue({2, {}});
    w.Export->click();
    EXPECT_EQ(messages.requests().size(), 3u);
    messages.queue({0, {}});
    messages.queue({0, {}});
    w.Export->click();
    ASSERT_EQ(messages.requests().size(), 5u);
    EXPECT_EQ(messages.requests()[4].kind, Messages::Kind::SaveFile);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A write that fails on the way (here the file size limit of the process)
// leaves the earlier report whole and says EM-35 with the system's reason.
TEST_F(DensityReportWindow, FailedWriteKeepsTheOldFile) {
    Density& w = window();
    ReportFixture::load(w.D_data);
    const std::string path = file("Density_Report-M2.txt");
    std::ofstream(path, std::ios::binary) << "old report\n";

    {
        TestSupport::FileSizeLimit limit(256);
        exportTo(0, path);
    }

    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[1], "(EM-35) The < Density_Report-M2.txt > file may be opened in another program, or "
                                   "set as read-only, or hidden.\nThe data was NOT saved!\nReason: File too large");
    EXPECT_EQ(read(path), "old report\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Density_Report-M2.txt")});
}

}  // namespace
