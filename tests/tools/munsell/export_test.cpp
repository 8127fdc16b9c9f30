// "Save to file..." of the Munsell window: the CGATS.17 header and data of
// each condition set, the spectral number form, the two report blocks and
// the plain text report, the default names, the instrument that measured,
// and the file read back by the import on a "." and a "," system.

#include "io/cgats_reader.h"
#include "measure_fixture.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "support/text_lines.h"
#include "tools/munsell/munsell_export_text.h"

using namespace MunsellTest;
using namespace MunsellExport;

namespace {

using TestSupport::textLines;

Measured sample(const std::string& measCond) {
    Measured m;
    m.measCond = measCond;
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 36; ++i) m.spectra[k][i] = 0.1 * double(k + 1) + 0.001 * double(i);
    m.spectra[2][0] = 0.05123;
    m.spectra[2][1] = -0.0012;
    m.spectra[2][2] = 1.02;
    m.lab = {{{71.04, 50, 100.0}, {-15.43, 0.5, 2}, {-3.5, -0.5, 3}}};
    m.hvc = {{{"5.0R", "2.5Y", "10.0PB"}, {"4.0", "5.0", "6.0"}, {"14.0", "N.A.", "2.0"}}};
    m.instrument = "i1Pro 2 (XRGA)";
    m.serial = "1234567";
    m.calibrationStandard = "XRGA";
    return m;
}

Stamp stamp() { return {"1.2.3", "2024-03-07", "09:05:00", 9, 5}; }

}  // namespace

TEST(MunsellExportText, SpectralValuesAndDefaultNames) {
    const std::pair<double, const char*> values[] = {
        {0.05123, ".051230"}, {-0.0012, "-.001200"}, {1.02, "1.020000"}, {0, ".000000"}, {-0.25, "-.250000"}};
    for (const auto& [v, text] : values) EXPECT_EQ(spectralValue(v), text) << v;
    {
        LocaleScope comma(QLocale(QLocale::German));
        EXPECT_EQ(spectralValue(0.05123), ".051230") << "always a point";
    }
    Stamp s = stamp();
    EXPECT_EQ(defaultName(s), "Munsell-Conversion-Report_2024-03-07_9h05");
    s.hour = 14, s.minute = 30;
    EXPECT_EQ(defaultName(s).substr(36), "_14h30");
    s.hour = 0, s.minute = 7;
    EXPECT_EQ(defaultName(s).substr(36), "_0h07");

    const std::pair<const char*, const char*> standards[] = {{"i1Pro3(SA)", "XRGA"}, {"i1Pro3(LA)NoAmb", "XRGA"},
                                                             {"i1Pro2NoAmb", "XRGA"}, {"i1Pro", "XRGA"},
                                                             {"i1Display Pro", "GMDI"}, {"", "GMDI"}};
    for (const auto& [name, std] : standards) EXPECT_EQ(calibrationStandard(name), std) << name;
}

TEST(MunsellExportText, CgatsHeaderAndRowsPerConditionSet) {
    struct Case {
        const char* measCond;
        const char* filterWord;
        const char* filter;
        std::vector<std::string> rows;
    };
    const Case cases[] = {{"M0", "no", "no", {"M0"}},
                          {"M2", "UVcut", "UV", {"M2"}},
                          {"M0M1M2", "multiple", "multiple", {"M0", "M1", "M2"}},
                          {"M0M1M2M3", "multiple", "multiple", {"M0", "M1", "M2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measCond);
        const std::vector<std::string> l = textLines(cgatsSection(sample(c.measCond), stamp(), "\n"));
        ASSERT_GE(l.size(), 26u);
        EXPECT_EQ(l[0], "CGATS.17");
        EXPECT_EQ(l[1], "ORIGINATOR\t\"Orvanel Velquor, version 1.2.3\"");
        EXPECT_EQ(l[2], "CREATED \t\"2024-03-07\"  # Time: 09:05:00");
        EXPECT_EQ(l[3], "INSTRUMENTATION\t\"i1Pro 2 (XRGA)\"");
        // The keywords that CGATS.17 does not define are declared before their lines.
        EXPECT_EQ(l[4], "KEYWORD\t\"INSTRUMENT_SN\"");
        EXPECT_EQ(l[5], "INSTRUMENT_SN\t\"1234567\"");
        EXPECT_EQ(l[6], std::string("MEASUREMENT_SOURCE\t\"Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs "
                                    "Filter=") + c.filterWord + "\"");
        EXPECT_EQ(l[7], "KEYWORD\t\"ILLUMINATION_NAME\"");
        EXPECT_EQ(l[9], "KEYWORD\t\"OBSERVER_ANGLE\"");
        EXPECT_EQ(l[11], std::string("FILTER\t\"") + c.filter + "\"");
        EXPECT_EQ(l[12], "KEYWORD\t\"MEASUREMENT_CONDITION\"");
        EXPECT_EQ(l[13], std::string("MEASUREMENT_CONDITION\t\"") + c.measCond + "\"");
        EXPECT_EQ(l[14], "WEIGHTING_FUNCTION\t\"ILLUMINANT, Unknown\"");
        EXPECT_EQ(l[15], "WEIGHTING_FUNCTION\t\"OBSERVER, Unknown degree\"");
        EXPECT_EQ(l[17], "DEVCALSTD\t\"XRGA\"");
        EXPECT_EQ(l[19], "NUMBER_OF_FIELDS\t37");
        EXPECT_EQ(l[21].substr(0, 18), "SAMPLE_NAME\tnm380\t");
        EXPECT_EQ(l[21].substr(l[21].size() - 6), "\tnm730");
        EXPECT_EQ(l[23], "NUMBER_OF_SETS\t" + std::to_string(c.rows.size()));
        EXPECT_EQ(l[24], "BEGIN_DATA");
        ASSERT_EQ(l.size(), 26 + c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            const std::string& row = l[25 + r];
            EXPECT_EQ(row.substr(0, 5), "\"" + c.rows[r] + "\"\t");
            EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 36);
        }
        EXPECT_EQ(l.back(), "END_DATA");
    }
    const std::vector<std::string> l = textLines(cgatsSection(sample("M2"), stamp(), "\n"));
    EXPECT_EQ(l[25].substr(0, 33), "\"M2\"\t.051230\t-.001200\t1.020000\t.3");
}

TEST(MunsellExportText, MeasuredReportBlock) {
    LocaleScope point(QLocale(QLocale::English, QLocale::UnitedStates));
    const Prefixes p = Prefixes::of(true);
    std::string r = measuredReport(sample("M2"), p, "\n");
    const std::string rule(59, '-');
    EXPECT_EQ(r, "# \n# " + rule + "\n# \tMunsell Conversion Report (Measured spectral data)\n# \n"
                 "# \tNote: \tSpectral data is first converted to L*a*b*, then from L*a*b* to Munsell.\n"
                 "# \tISO 13655 Measurement Condition: \t\"M2\"\n"
                 "# \tIlluminant: \t\"C\"\n# \tStandard Observer: \t\"2 deg. (CIE1931)\"\n# \n"
                 "# \tMx\tL*\ta*\tb*\tH\tV\tC\n"
                 "# \tM2\t100\t2.00\t3.00\t10.0PB\t6.0\t2.0\n# \n# " + rule + "\n");
    r = measuredReport(sample("M0M1M2M3"), p, "\n");
    EXPECT_NE(r.find("# \tISO 13655 Measurement Conditions: \t\"M0, M1, M2, M3\"\n"), std::string::npos);
    EXPECT_NE(r.find("# \tM0\t71.0\t-15.4\t-3.50\t5.0R\t4.0\t14.0\n"
                     "# \tM1\t50.0\t.50\t-.50\t2.5Y\t5.0\tN.A.\n# \tM2\t"),
              std::string::npos);
    EXPECT_EQ(r.find("M3\t"), std::string::npos);
    EXPECT_NE(measuredReport(sample("M0M1M2"), p, "\n").find("Conditions: \t\"M0, M1, M2\"\n"), std::string::npos);
}

TEST(MunsellExportText, TypedReportBlocks) {
    Typed t;
    t.rgbSpace = "sRGB";
    t.illuminant = "D50";
    t.hueFamily = "R";
    // Every field empty: a plain text report.
    std::string r = exportText(Measured{}, t, stamp(), "\n");
    EXPECT_EQ(r, "Munsell Conversion Report (User-typed input)\n\n"
                 "Orvanel Velquor Version: \t1.2.3\nDate: \t2024-03-07\nTime: \t09:05:00\n\n"
                 "RGB space: \t\"sRGB\"\nIlluminant: \t\"D50\"\nStandard Observer: \t\"2 deg. (CIE1931)\"\n\n"
                 "Munsell to RGB and L*a*b*\nHVC\tR\t\t\nRGB\t\t\t\nL*a*b*\t\t\t\n\n"
                 "RGB to Munsell\nRGB\t\t\t\nHVC\t\t\t\n\n"
                 "L*a*b* to Munsell\nL*a*b*\t\t\t\nHVC\t\t\t\n");

    // With a measurement: comment lines after the measured block, no version lines.
    t.hvcIn = {"5.0", "4,0", "14.0"};
    t.hvcFromRgb = {"5.0R", "4.0", "/ 4.0"};
    t.hvcFromLab = {"N.A.", "4.0", "N.A."};
    const Measured m = sample("M0");
    r = exportText(m, t, stamp(), "\n");
    const std::string measured = cgatsSection(m, stamp(), "\n") + measuredReport(m, Prefixes::of(true), "\n");
    ASSERT_EQ(r.substr(0, measured.size()), measured);
    const std::string typed = r.substr(measured.size());
    EXPECT_EQ(typed.rfind("# \tMunsell Conversion Report (User-typed input)\n# \n# \tRGB space: ", 0), 0u);
    EXPECT_EQ(typed.find("Version"), std::string::npos);
    EXPECT_NE(typed.find("# \tHVC\t5.0R\t4,0\t14.0\n"), std::string::npos) << "typed texts as shown";
    EXPECT_NE(typed.find("# \tHVC\t5.0R\t4.0\t4.0\n"), std::string::npos);
    EXPECT_NE(typed.find("# \tHVC\tN.A.\t4.0\tN.A.\n# \n# " + std::string(59, '-') + "\n"), std::string::npos);
    for (const std::string& line : textLines(r.substr(r.find("END_DATA\n") + 9)))
        EXPECT_EQ(line.substr(0, 2), "# ") << line;
}

// Measured with an i1Pro 2, exported after another instrument was connected:
// the file names the i1Pro 2, and the import reads its rows back.
TEST_F(Measure, ExportNamesTheMeasuringInstrumentAndReadsBack) {
    connect();
    GlobalVariables::Instrument_SN = "1234567";
    std::array<float, 36> s;
    for (std::size_t i = 0; i < 36; ++i) s[i] = 0.2f + 0.01f * float(i);
    StandIns::setSpectrum(sdk, s);
    window().MunsellGet->click();
    ASSERT_EQ(window().Munsell_MeasCond, "M0M1M2");
    GlobalVariables::InstrumentNameInternal = "SpyderX";
    GlobalVariables::PrefInstrument = "SpyderX";
    GlobalVariables::Instrument_SN = "other";

    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        LocaleScope scope(locale);
        const auto file = dir.path() / ("export-" + locale.name().toStdString() + ".txt");
        top().setTimerToolsMode(0);
        messages.queue(Messages::Answer{0, file.string()});
        window().Export->click();
        EXPECT_EQ(messages.requests().back().fileName.rfind("Munsell-Conversion-Report_", 0), 0u);
        EXPECT_TRUE(pollRuns()) << "the poll runs again after the export";
        const std::string text = TestSupport::readFile(file);
        EXPECT_NE(text.find("INSTRUMENTATION\t\"i1Pro 2 (XRGA)\"\n"), std::string::npos);
        EXPECT_NE(text.find("INSTRUMENT_SN\t\"1234567\"\n"), std::string::npos);
        EXPECT_NE(text.find("DEVCALSTD\t\"XRGA\"\n"), std::string::npos);

        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(text, "export.txt", 0, {"spectrum"}, false))
            << (texts().empty() ? "" : texts().back());
        ASSERT_EQ(GlobalVariables::Sample_NameArray.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(GlobalVariables::Sample_NameArray[k], "M" + std::to_string(k));
            for (std::size_t i = 0; i < 36; ++i)
                EXPECT_NEAR(GlobalVariables::Sample_spectrumArray(i, k), window().SPECTRUMin[k][i], 5e-7) << i;
        }
    }
}

TEST_F(Measure, PlainReportWithoutMeasurementAndAFailedWriteKeepsTheOldFile) {
    window();
    const auto file = dir.path() / "report.txt";
    messages.queue(Messages::Answer{0, file.string()});
    window().Export->click();
    const std::string text = TestSupport::readFile(file);
    EXPECT_EQ(text.rfind("Munsell Conversion Report (User-typed input)\n\nOrvanel Velquor Version: \t", 0), 0u);
    EXPECT_EQ(text.find("CGATS.17"), std::string::npos);
    EXPECT_NE(text.find("RGB space: \t\"" + window().RGBspaceList->Text().toStdString() + "\"\n"), std::string::npos);

    // Cancelled: nothing written, nothing shown.
    const std::size_t shown = messages.texts().size();
    messages.queue(Messages::Answer{0, {}});
    window().Export->click();
    EXPECT_EQ(messages.texts().size(), shown);

    // A read-only file: the refusal, and the old file as it was.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    messages.queue(Messages::Answer{0, file.string()});
    window().HVCbox[1]->setText(QStringLiteral("7.5"));
    window().Export->click();
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    ASSERT_EQ(messages.texts().size(), shown + 1);
    EXPECT_EQ(messages.texts().back().substr(0, 9), "(EM-34) T");
    EXPECT_EQ(TestSupport::readFile(file), text);

    // A new file where no file can be made is not writeable either: EM-34.
    const auto nowhere = dir.path() / "missing" / "new.txt";
    messages.queue(Messages::Answer{0, nowhere.string()});
    window().Export->click();
    ASSERT_EQ(messages.texts().size(), shown + 2);
    EXPECT_EQ(messages.texts().back(),
              "(EM-34) The < new.txt > file may be opened in another program, or set as read-only, or hidden.\n"
              "The data was NOT saved!");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}
