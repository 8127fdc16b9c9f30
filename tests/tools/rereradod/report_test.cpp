// The Fluorescence Analysis Report text and the shared report save: header,
// sections by the sides that hold data, the worked FI section, the spectra
// rows, and the save road's dialog, messages and whole-file writes.
#include <gtest/gtest.h>

#include <QDir>
#include "support/swept_qt_dir.h"
#include <filesystem>
#include <fstream>

#include "app/report_save.h"
#include "instruments/instrument_display_name.h"
#include "platform/message_service.h"
#include "support/text_lines.h"
#include "tools/rereradod/fc_report.h"

namespace {

using TestSupport::textLines;

FcReport::Header header() {
    FcReport::Header h;
    h.version = "1.0";
    h.date = "2026-12-17";
    h.time = "23:30:00";
    h.instrument = "i1Pro 2 (XRGA)";
    h.serial = "1234567";
    h.formula = "CIEDE2000";
    return h;
}

// The reference of the worked FI section.
FcModel::Data reference() {
    FcModel::Data d;
    d.measured[0] = true;
    d.text[0] = "95.12 / 2.45 / -6.10";
    d.text[2] = "94.80 / 1.52 / 1.77";
    d.text[1] = "95.30 / 2.90 / -7.40";
    d.text[3] = "95.05 / 1.30 / 2.05";
    d.FIvalue[0] = 7.0312;
    d.FIvalue[1] = 8.3891;
    for (int j = 0; j < 36; ++j) d.spectrum[0][j] = 0.5;
    d.spectrum[1][0] = -0.25;
    d.spectrum[2][35] = 1.2345678;
    return d;
}

TEST(FcReportTest, OnlyTheReferenceGivesItsFISectionAndSpectra) {
    const auto lines = textLines(FcReport::build(reference(), header(), "\n"));
    const std::vector<std::string> head{
        "Fluorescence Analysis Report", "", "Orvanel Velquor Version: \t1.0", "Date: \t2026-12-17", "Time: \t23:30:00",
        "Instrumentation: \t\"i1Pro 2 (XRGA)\"", "Instrument Serial Number: \t\"1234567\"", "Instrument filter: \t\"no\"",
        "ISO 13655 Measurement Conditions: \t\"M0, M1, M2\"", "", "Standard Observer: \t\"2 deg. (CIE1931)\"",
        "FI (Fluorescence Index) color-difference formula: \t\"CIEDE2000\"",
        // The worked reference section, titled for one side.
        "", std::string(59, '-'), "FLUORESCENCE INDEX (FI)", "",
        "Fluorescence Index (M0 vs M2, Illuminant-A, 2 deg. Obs.)", "Mx\tL*\ta*\tb*", "M0\t95.12\t2.45\t-6.10",
        "M2\t94.80\t1.52\t1.77", "FI(CIEDE2000): \t7.03", "", "Fluorescence Index (M1 vs M2, D50, 2 deg. Obs.)",
        "Mx\tL*\ta*\tb*", "M1\t95.30\t2.90\t-7.40", "M2\t95.05\t1.30\t2.05", "FI(CIEDE2000): \t8.39",
        "", std::string(59, '-'), "REFERENCE patch spectrum:", "", "Spectrum units: \t\"reflectance, 0 to 1\""};
    ASSERT_GE(lines.size(), head.size() + 4);
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    EXPECT_EQ(lines[head.size()].substr(0, 17), "NAME\tnm380\tnm390\t");
    EXPECT_EQ(lines[head.size()].substr(lines[head.size()].size() - 6), "\tnm730");
    // Rows M0, M2, M1 with "-#.000000" values.
    EXPECT_EQ(lines[head.size() + 1].substr(0, 22), "Ref_M0\t.500000\t.500000");
    EXPECT_EQ(lines[head.size() + 2].substr(lines[head.size() + 2].size() - 9), "\t1.234568");
    EXPECT_EQ(lines[head.size() + 3].substr(0, 18), "Ref_M1\t-.250000\t.0");
    EXPECT_EQ(lines.size(), head.size() + 4) << "no sample rows";
}

TEST(FcReportTest, BothSidesGiveFifteenHeaderLinesAndFourSections) {
    FcModel::Data d = reference();
    d.measured[1] = true;
    FcReport::Header h = header();
    h.observer2 = false;
    h.formula = "CMC (2:1)";
    const std::string text = FcReport::build(d, h, "\r\n");
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const auto lines = textLines(text);
    EXPECT_EQ(lines[10], "Standard Observer: \t\"10 deg. (CIE1964)\"\r");
    EXPECT_EQ(lines[11], "FI (Fluorescence Index) color-difference formula: \t\"CMC(2:1)\"\r");
    EXPECT_EQ(lines[12], "FMI (Fluorescence Metamerism Index) method: \t\"HunterLab Metamerism Index\"\r");
    EXPECT_EQ(lines[14].substr(0, 8), "Note: \t\"");
    std::vector<std::string> titles;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i - 1] == std::string(59, '-') + "\r") titles.push_back(lines[i]);
    EXPECT_EQ(titles, (std::vector<std::string>{"REFERENCE FLUORESCENCE INDEX (FI)\r", "SAMPLE FLUORESCENCE INDEX (FI)\r",
                                                "FLUORESCENCE METAMERISM INDEX (FMI)\r",
                                                "REFERENCE and SAMPLE patches spectrums:\r"}));
    EXPECT_NE(text.find("FI(CMC (2:1)): \t7.03"), std::string::npos);
    EXPECT_NE(text.find("Fluorescence Index (M1 vs M2, D50, 10 deg. Obs.)"), std::string::npos);
    EXPECT_NE(text.find("\r\nSam_M1\t"), std::string::npos);
}

TEST(FcReportTest, InstrumentDisplayNames) {
    const std::pair<const char*, const char*> cases[] = {{"i1Pro3(LA)", "i1Pro 3 Plus (XRGA)"},
                                                         {"i1Pro3(SA)NoAmb", "i1Pro 3 (XRGA)"},
                                                         {"i1Pro2NoAmb", "i1Pro 2 (XRGA)"},
                                                         {"i1ProNoAmb", "i1Pro (XRGA)"},
                                                         {"", "i1Pro 3"}};
    for (const auto& [device, name] : cases) EXPECT_EQ(Instruments::displayName(device, "i1Pro 3"), name) << device;
}

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReportSaveTest, WritesWholeAsksOnceAndKeepsTheOldFileOnFailure) {
    TestSupport::SweptQtDir dir;
    const std::filesystem::path target = dir.filePath("report.txt").toStdString();
    Messages::Recorder rec;
    rec.queue({0, target.string()});
    EXPECT_EQ(ReportSave::save([] { return std::string("new text\n"); }, "Fluorescence_Report", "text (*.txt)"),
              ReportSave::Outcome::Saved);
    ASSERT_EQ(rec.requests().size(), 1u);
    EXPECT_EQ(rec.requests()[0].kind, Messages::Kind::SaveFile);
    EXPECT_EQ(rec.requests()[0].fileName, "Fluorescence_Report");
    EXPECT_EQ(contents(target), "new text\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";

    // Cancelled: nothing written, nothing shown.
    rec.queue({0, ""});
    EXPECT_EQ(ReportSave::save([] { return std::string("x"); }, "R", "text (*.txt)"), ReportSave::Outcome::Cancelled);
    EXPECT_EQ(rec.texts().size(), 0u);

    // A read-only file: EM-34, the old file whole.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReportSave::write(target.string(), "other"), ReportSave::Outcome::Refused);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(rec.texts()[0], "(EM-34) The < report.txt > file may be opened in another program, or set as "
                              "read-only, or hidden.\nThe data was NOT saved!");
    EXPECT_EQ(contents(target), "new text\n");
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);

    // A missing folder: EM-36.
    EXPECT_EQ(ReportSave::write((std::filesystem::path(dir.path().toStdString()) / "no" / "r.txt").string(), "x"),
              ReportSave::Outcome::Refused);
    EXPECT_EQ(rec.texts().back().substr(0, 23), "(EM-36) The < r.txt > f");

    // An exception while the text is built: EM-39 before any dialog.
    const std::size_t asked = rec.requests().size();
    EXPECT_EQ(ReportSave::save([]() -> std::string { throw std::runtime_error("x"); }, "R", "text (*.txt)"),
              ReportSave::Outcome::Failed);
    EXPECT_EQ(rec.texts().back(), ReportSave::unknownExceptionText());
    EXPECT_EQ(rec.requests().size(), asked + 1) << "only the message";
}

}  // namespace
