// The MI measurement file: header cases by the sides' origins and the
// saved conditions, the data block and its number pattern, the refusals,
// the save road, and reading the file back through the import.
#include <QLocale>
#include <fstream>

#include "app/load_progress.h"
#include "io/import_entry.h"
#include "mi_fixture.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "tools/mi/mi_import_dialog.h"
#include "tools/mi/mi_meas_file.h"

using namespace MiTest;
using MiMeasFile::Snapshot;
using Strings = std::vector<std::string>;

namespace {

Snapshot base() {
    Snapshot s;
    s.version = "9.9";
    s.date = "2026-12-18";
    s.time = "01:02:03";
    return s;
}

// The header lines between CREATED and MEASUREMENT_SOURCE, and the lines
// after KEYWORD SAMPLE_NAME up to the data block.
struct Parts {
    Strings instrument, calibration;
};
Parts headerParts(const std::string& file) {
    Parts p;
    std::istringstream in(file);
    std::string line;
    int zone = 0;
    while (std::getline(in, line)) {
        if (line.starts_with("CREATED")) { zone = 1; continue; }
        if (line.starts_with("MEASUREMENT_SOURCE")) { zone = 0; continue; }
        if (line == "KEYWORD\t\"SAMPLE_NAME\"") { zone = 2; continue; }
        if (line.empty() && zone == 2) break;
        if (zone == 1) p.instrument.push_back(line);
        if (zone == 2) p.calibration.push_back(line);
    }
    return p;
}

std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\t.000000";
    return s;
}

}  // namespace

TEST(MiMeasFile, ConditionsAndFilterText) {
    const struct {
        bool enabled;
        std::array<bool, 3> selected, withData;
        std::string text, filter;
        int count;
    } cases[] = {
        {true, {}, {true, false, false}, "M0", "no", 1},
        {true, {}, {false, true, true}, "M1M2", "multiple", 2},
        {true, {true, false, false}, {false, false, false}, "", "", 0},
        {true, {}, {true, true, true}, "M0M1M2", "multiple", 3},
        {false, {false, false, true}, {true, true, false}, "M2", "UVcut", 1},
        {false, {false, true, false}, {}, "M1", "D50", 1},
        {false, {false, false, false}, {true, true, true}, "", "", 0},  // nothing chosen: nothing saved
    };
    for (const auto& c : cases) {
        Snapshot s = base();
        s.conditionsEnabled = c.enabled;
        s.conditionSelected = c.selected;
        s.present = {false, true};
        for (int m = 0; m < 3; ++m) s.spectrum[1][m][20] = c.withData[m] ? 0.2 : 0.0;
        const MiMeasFile::Conditions got = MiMeasFile::chooseConditions(s);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.filter, c.filter) << c.text;
        EXPECT_EQ(got.count, c.count) << c.text;
    }
}

TEST(MiMeasFile, SpectralValuePatternUsesAFullStop) {
    const std::pair<double, const char*> cases[] = {
        {0.0523, ".052300"}, {0.5, ".500000"}, {1, "1.000000"}, {1.02, "1.020000"}, {-0.0012, "-.001200"}};
    const LocaleScope german(QLocale(QLocale::German));
    for (const auto& [v, text] : cases) EXPECT_EQ(MiMeasFile::spectralValue(v), text);
}

TEST(MiMeasFile, WholeFileOfOneInstrumentWithBothSides) {
    Snapshot s = base();
    s.present = {true, true};
    s.instrument = {"i1Pro / i1Pro 2 (XRGA)", "i1Pro / i1Pro 2 (XRGA)"};
    s.serial = {"1001", "1001"};
    s.spectrum[0][0] = {0.0523, 0.5, 1, 1.02, -0.0012};
    s.spectrum[1][2][35] = 0.25;
    const MiMeasFile::Conditions c = MiMeasFile::chooseConditions(s);
    std::string fields = "SAMPLE_ID\tSAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 10) fields += "\tSPECTRAL_NM" + std::to_string(nm);
    const std::string expected =
        "CGATS.17\n\nORIGINATOR\t\"Orvanel Velquor, version 9.9, Metamerism Index tool\"\n"
        "KEYWORD\t\"LGOROWLENGTH\"\nLGOROWLENGTH\t2\n"
        "CREATED \t\"2026-12-18\"  # Time: 01:02:03\n"
        "INSTRUMENTATION\t\"i1Pro / i1Pro 2 (XRGA)\"\nKEYWORD\t\"INSTRUMENT_SN\"\nINSTRUMENT_SN\t\"1001\"\n"
        "MEASUREMENT_SOURCE\t\"Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=multiple\"\n"
        "FILTER\t\"multiple\"\nKEYWORD\t\"MEASUREMENT_CONDITION\"\nMEASUREMENT_CONDITION\t\"M0M2\"\n"
        "KEYWORD\t\"SAMPLE_ID\"\nKEYWORD\t\"SAMPLE_NAME\"\n"
        "KEYWORD\t\"DEVCALSTD\"\nDEVCALSTD\t\"XRGA\"\n\nNUMBER_OF_FIELDS\t38\nBEGIN_DATA_FORMAT\n" +
        fields + "\nEND_DATA_FORMAT\n\nNUMBER_OF_SETS\t4\nBEGIN_DATA\n" +
        "1\t\"Ref_M0\"\t.052300\t.500000\t1.000000\t1.020000\t-.001200" + zeros(31) + "\n2\t\"Ref_M2\"" + zeros(36) +
        "\n3\t\"Sam_M0\"" + zeros(36) + "\n4\t\"Sam_M2\"" + zeros(35) + "\t.250000\nEND_DATA\n";
    EXPECT_EQ(MiMeasFile::build(s, c, "\n"), expected);
}

TEST(MiMeasFile, InstrumentAndCalibrationLinesBySidesOrigin) {
    const struct {
        std::array<bool, 2> present;
        std::array<std::string, 2> instrument, serial, file;
        Strings instrumentLines, calibrationLines;
    } cases[] = {
        // The reference alone, measured.
        {{true, false}, {"i1Pro / i1Pro 2 (XRGA)", ""}, {"77", ""}, {"", ""},
         {"INSTRUMENTATION\t\"i1Pro / i1Pro 2 (XRGA)\"", "KEYWORD\t\"INSTRUMENT_SN\"", "INSTRUMENT_SN\t\"77\""},
         {"KEYWORD\t\"DEVCALSTD\"", "DEVCALSTD\t\"XRGA\""}},
        // One instrument, two serial numbers: no tab after the labels.
        {{true, true}, {"i1Pro 3", "i1Pro 3"}, {"1", "2"}, {"", ""},
         {"INSTRUMENTATION\t\"i1Pro 3\"", "# Reference_Instrument-SN: \"1\"", "# Sample_Instrument-SN: \"2\""},
         {"KEYWORD\t\"DEVCALSTD\"", "DEVCALSTD\t\"GMDI\""}},
        // A file and an instrument.
        {{true, true}, {"", "i1Pro 3"}, {"", "5"}, {"ref.txt", ""},
         {"# Reference_From_File: \t\"ref.txt\"", "# Sample_Instrument: \t\"i1Pro 3\"",
          "# Sample_Instrument-SN: \t\"5\""},
         {"# Reference_DEVCALSTD: \t\"N.A.\"", "# Sample_DEVCALSTD: \t\"GMDI\""}},
        // Two files.
        {{true, true}, {"", ""}, {"", ""}, {"a.txt", "b.txt"},
         {"# Reference_From_File: \t\"a.txt\"", "# Sample_From_File: \t\"b.txt\""},
         {"# Reference_DEVCALSTD: \t\"N.A.\"", "# Sample_DEVCALSTD: \t\"N.A.\""}},
    };
    for (const auto& c : cases) {
        Snapshot s = base();
        s.present = c.present;
        s.instrument = c.instrument;
        s.serial = c.serial;
        s.fileName = c.file;
        s.spectrum[c.present[0] ? 0 : 1][1][0] = 0.1;
        const Parts p = headerParts(MiMeasFile::build(s, MiMeasFile::chooseConditions(s), "\n"));
        EXPECT_EQ(p.instrument, c.instrumentLines);
        EXPECT_EQ(p.calibration, c.calibrationLines);
    }
}

TEST_F(Fixture, SaveMeasRefusesWithoutDataOrConditionAndSavesWhole) {
    MI& w = window();
    w.SaveMeas_Action();
    const std::string noData = "There is no data to export!\nPlease acquire at least one data set.";
    EXPECT_EQ(texts(), Strings{noData});

    // A side present but nothing under any condition: no file that declares rows it lacks.
    w.data.status[0] = MiModel::kGreen;
    w.SaveMeas_Action();
    EXPECT_EQ(texts(), (Strings{noData, noData}));
    EXPECT_EQ(messages.requests().size(), 2u);  // no save dialog
    EXPECT_TRUE(pollRuns());

    measured(0, 0.4, 0.5, 0.6);
    w.data.MI_InputFileName[0] = "ref.txt";
    const auto file = dir / "saved.txt";
    messages.queue({0, file.string()});
    w.SaveMeas_Action();
    const auto& save = messages.requests().back();
    EXPECT_EQ(save.kind, Messages::Kind::SaveFile);
    EXPECT_EQ(save.fileName, "MI-Measurements_CGATS");
    const std::string text = TestSupport::readFile(file);
    EXPECT_NE(text.find("NUMBER_OF_SETS\t3\nBEGIN_DATA\n1\t\"Ref_M0\"\t.400000"), std::string::npos);
    EXPECT_NE(text.find("# Reference_From_File: \t\"ref.txt\""), std::string::npos);
    EXPECT_TRUE(text.ends_with("END_DATA\n"));

    // A failed write keeps the old file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    messages.queue({0, file.string()});
    w.SaveMeas_Action();
    EXPECT_EQ(texts().back(), "(EM-34) The < saved.txt > file may be opened in another program, or set as "
                              "read-only, or hidden.\nThe data was NOT saved!");
    EXPECT_EQ(TestSupport::readFile(file), text);
    EXPECT_TRUE(pollRuns());
}

// What is saved follows the spectra held, not what the compared illuminants
// make of them: two unloaded ambients give every Y 0 and change nothing.
TEST_F(Fixture, MeasuredReferenceIsSavedAndReportedUnderUnloadedAmbients) {
    connect(false, "i1Pro2");
    MI& w = window();
    spectrum(0.5f);
    w.MI_getData[0]->click();
    ASSERT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    w.MI_illuminSel[0]->setListIndex(12);  // "Amb-1", not loaded
    w.MI_illuminSel[1]->setListIndex(13);  // "Amb-2", not loaded
    ASSERT_EQ(w.data.MI_XYZ[1][0][0], 0.0);
    const std::size_t shown = texts().size();

    const auto file = dir / "held.txt";
    messages.queue({0, file.string()});
    w.SaveMeas->click();
    EXPECT_EQ(texts().size(), shown) << texts().back();
    const std::string text = TestSupport::readFile(file);
    EXPECT_NE(text.find("MEASUREMENT_CONDITION\t\"M0M1M2\""), std::string::npos);
    EXPECT_NE(text.find("\t\"Ref_M0\"\t.500000"), std::string::npos) << text;

    const auto report = dir / "report.txt";
    messages.queue({0, report.string()});
    w.Export->click();
    const std::string r = TestSupport::readFile(report);
    for (const char* c : {"\"M0\"", "\"M1\"", "\"M2\""})
        EXPECT_NE(r.find(std::string("ISO 13655 Measurement Condition: \t") + c), std::string::npos) << c;
}

TEST_F(Fixture, SavedFileReadsBackThroughTheImportAndTheSelectionDialog) {
    for (const auto locale : {QLocale::English, QLocale::German}) {
        const LocaleScope scope{QLocale(locale)};
        MI& w = window();
        measured(0, 0.123456, 0.2, 0.3);
        measured(1, 0.654321, 0.0523, 1.02);
        const auto file = dir / "mi.txt";
        messages.queue({0, file.string()});
        w.SaveMeas_Action();

        std::string folder, name, baseName;
        ASSERT_TRUE(GlobalVariables::OpenFile_Custom("", folder, name, baseName, false, file.string(), 0,
                                                     {"spectrum"}, true));
        // The import shows an underscore of a name as a blank.
        EXPECT_EQ(GlobalVariables::Sample_NameArray,
                  (Strings{"Ref M0", "Ref M1", "Ref M2", "Sam M0", "Sam M1", "Sam M2"}));
        ASSERT_EQ(GlobalVariables::Sample_spectrumArray.cols(), 6u);
        for (int row = 0; row < 6; ++row)
            for (int band = 0; band < 36; ++band)
                EXPECT_DOUBLE_EQ(GlobalVariables::Sample_spectrumArray(band, row),
                                 w.data.spectrum[row / 3][row % 3][band]);

        // Through the selection dialog into cleared sides: the spectra as written.
        const auto before = w.data.spectrum;
        w.data.spectrum = {};
        Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
            if (r.kind == Messages::Kind::Modal) {
                MIimport& d = *MIimport::existing();
                for (int k = 0; k < 6; ++k) d.SampleSelect_CellClick(k, k + 2, 0, 0);
                d.OKButton_Action();
            }
            return {0};
        });
        w.MeasFileName = name;
        w.selectSpectra("", nullptr);
        EXPECT_EQ(w.data.spectrum, before);
    }
}
