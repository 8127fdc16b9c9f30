// One file of every CGATS writer of the program, written with awkward names
// ('#', quotes, a tab, é and 中, 200 characters, empty) wherever the file
// takes a text: each passes a strict CGATS.17 parse, and each file that
// holds spectra is read back by the program's own import with every name
// equal to the one written.
#include <gtest/gtest.h>

#include <algorithm>

#include "io/cgats_reader.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/black_body_lamp.h"
#include "support/cgats_strict.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_onefile.h"
#include "tools/cri/cri_export_text.h"
#include "tools/graph/graph_export.h"
#include "tools/mi/mi_ambient_file.h"
#include "tools/mi/mi_meas_file.h"
#include "tools/munsell/munsell_export_text.h"
#include "tools/ral/ral_files.h"
#include "tools/whiteness/whiteness_filter_file.h"
#include "tools/whiteness/whiteness_report.h"

namespace {

// 200 characters, 300 bytes.
std::string longName() {
    std::string n;
    for (int i = 0; i < 100; ++i) n += "é";
    return n + std::string(100, 'x');
}

const std::vector<std::string>& awkwardNames() {
    static const std::vector<std::string> names{
        "Lamp #3", "x\"y \"quoted\"", "tab\there", "Café 中文", longName(),
        ""};
    return names;
}

// A name as the writers put it in a quoted string: '"' as "'", a tab as a blank.
std::string written(std::string name, bool blanksUnderscored) {
    for (char& c : name) {
        if (c == '"') c = '\'';
        if (c == '\t') c = ' ';
        if (blanksUnderscored && c == ' ') c = '_';
    }
    return name;
}

// The name the import gives back: every "_" a blank.
std::string imported(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

struct Written {
    std::string writer;
    std::string text;
    std::vector<std::string> names;  // the SAMPLE_NAME (or SAMPLE_REF) of each row as written
    std::string nameField = "SAMPLE_NAME";
    bool spectral = true;            // the import takes it
};

std::array<double, 36> flat36(double v) {
    std::array<double, 36> s{};
    s.fill(v);
    return s;
}

std::vector<Written> everyWriter() {
    std::vector<Written> files;
    const std::vector<std::string>& names = awkwardNames();
    const std::string awkward = names[1] + names[2] + names[3];  // for the texts that are no names

    // CRI, one file for all rows and one file per row.
    TestLamps::loadCriTables();
    CRIExport::ExportPrefs p;
    p.fileType = "CGATS";
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data";
    p.cri = "Ra\tRi\tR9";
    CRIProcessing::ProcessedRow row;
    if (!TestLamps::processBlackBody(4000, row)) return files;
    const CRIGrading::DesignIntent levels{"-", "-", "-"};
    CRIExport::OneFileBuilder oneFile(CRIExport::OneFileFields::from(p), 0, '.');
    Written all{"CRI one file", "", {}};
    for (const std::string& n : names) {
        oneFile.add(n, row, levels);
        all.names.push_back(written(n, true));
    }
    all.text = oneFile.text(CRIExport::oneFileHeader(true, "1.0", "2026-12-18", "06:07:12"));
    files.push_back(all);
    const CRIExport::OneFileFields perRow = CRIExport::perFileFields(p);
    for (const std::string& n : names)
        files.push_back({"CRI per row",
                         CRIExport::perFileText(perRow, CRIExport::perFileHeader(perRow, "1.0", "2026-12-18", "06:07:12"),
                                                n, row, levels, 0, 0, '.'),
                         {written(n, true)}});

    // Graph: each name as S1 beside a fixed S2, the instrument's serial awkward.
    for (const std::string& n : names) {
        GraphExport::Snapshot g;
        g.titles = {"S1: Reflectance (M0)", "S2: Reflectance (M0)"};
        g.names = {n, "Tile 2"};
        g.instrumentInternal = "i1Pro2";
        g.prefInstrument = "i1Pro / i1Pro 2 (XRGA)";
        g.serialNumber = awkward;
        g.version = "1.0";
        g.date = "2026-12-18";
        g.time = "06:07:12";
        for (auto& s : g.spectra) s.fill(0.5);
        files.push_back({"Graph", GraphExport::build(g), {written(n, true), "Tile_2"}});
    }

    // MI measurements and ambient light: the instruments, serials and source files.
    MiMeasFile::Snapshot m;
    m.present = {true, true};
    m.conditionSelected = {true, false, true};
    m.conditionsEnabled = false;
    m.instrument = {"i1Pro / i1Pro 2 (XRGA)", awkward};
    m.serial = {names[0], names[4]};
    m.version = "1.0";
    m.date = "2026-12-18";
    m.time = "06:07:12";
    for (auto& side : m.spectrum)
        for (auto& s : side) s.fill(0.4);
    files.push_back({"MI measurements", MiMeasFile::build(m, MiMeasFile::chooseConditions(m), "\n"),
                     {"Ref_M0", "Ref_M2", "Sam_M0", "Sam_M2"}});
    m.instrument = {awkward, awkward};
    m.serial = {awkward, awkward};
    files.push_back({"MI measurements, one instrument", MiMeasFile::build(m, MiMeasFile::chooseConditions(m), "\n"),
                     {"Ref_M0", "Ref_M2", "Sam_M0", "Sam_M2"}});
    MiAmbientFile::Snapshot a;
    a.spectrum = flat36(12);
    a.XYZ = {95, 100, 108};
    a.xyY = {0.31, 0.33, 100};
    a.lux = 523.7;
    a.cct = 6500;
    a.cri = 95;
    a.criReference = "D65";
    a.fromInstrument = true;
    a.instrument = awkward;
    a.serial = names[0];
    a.version = "1.0";
    a.date = "2026-12-18";
    a.time = "06:07:12";
    files.push_back({"MI ambient", MiAmbientFile::build(a, "\n"), {"Ambient_Light"}});

    // Munsell measured samples.
    MunsellExport::Measured mu;
    mu.measCond = "M0M1M2";
    for (auto& s : mu.spectra) s = flat36(0.3);
    mu.instrument = awkward;
    mu.serial = names[0];
    mu.calibrationStandard = "XRGA";
    mu.hvc = {{{"5R", "5R", "5R"}, {"4", "4", "4"}, {"6", "6", "6"}}};
    files.push_back({"Munsell", MunsellExport::cgatsSection(mu, {"1.0", "2026-12-18", "06:07:12", 6, 7}, "\n"),
                     {"M0", "M1", "M2"}});

    // RAL DESIGN batch: the imported names as SAMPLE_REF; no spectra.
    RalFiles::BatchInput ral;
    ral.version = "1.0";
    ral.date = "2026-12-18";
    ral.time = "06:07:12";
    ral.fileName = awkward;
    ral.rowLength = 6;
    ral.measCondTag = "M0";
    ral.devCalStd = "XRGA";
    Written ralFile{"RAL DESIGN", "", {}, "SAMPLE_REF", false};
    for (const std::string& n : names) {
        ral.names.push_back(n);
        ral.samples.push_back({"050-60-40", {60, 10, 20}, {"050", "60", "40"}});
        ralFile.names.push_back(written(n, false));
    }
    ralFile.text = RalFiles::cgats(ral, "\n");
    files.push_back(ralFile);

    // Whiteness report and UV-filter file: the serial and the typed filter name.
    WhitenessReport::Snapshot w;
    w.paperHeld = {true, true, true};
    w.backingHeld = {true, true};
    w.curveEnabled = {true, true, true, true, true, true};
    w.filterName = awkward + "\nline two";
    w.origin = {{"i1Pro2", "i1Pro / i1Pro 2 (XRGA)", awkward, "0"}, "1.0", "2026-12-18", "06:07:12"};
    for (auto& s : w.spectra) s = flat36(0.8);
    files.push_back({"Whiteness report", WhitenessReport::build(w, "\n"),
                     {"Paper-on-Wh", "Paper_w/filter", "Paper-on-Bk", "White-backing", "UV-filter", "Black-backing"}});
    WhitenessFilterFile::Snapshot uv;
    uv.filter = flat36(0.9);
    uv.fromInstrument = true;
    uv.origin = w.origin;
    files.push_back({"UV filter", WhitenessFilterFile::build(uv, "\n"), {"UV-filter"}});
    return files;
}

TEST(CgatsFiles, EveryWriterPassesAStrictParseAndReadsBackWithItsNames) {
    const std::vector<Written> files = everyWriter();
    ASSERT_EQ(files.size(), 20u);
    for (const Written& f : files) {
        SCOPED_TRACE(f.writer + "\n" + f.text);
        const CgatsStrict::Result r = CgatsStrict::parse(f.text);
        EXPECT_EQ(r.problems, std::vector<std::string>{});
        ASSERT_EQ(r.tables.size(), 1u);
        const CgatsStrict::Table& t = r.tables[0];
        ASSERT_EQ(t.rows.size(), f.names.size());
        for (std::size_t i = 0; i < f.names.size(); ++i) {
            const CgatsStrict::Token name = t.field(i, f.nameField);
            EXPECT_TRUE(name.quoted) << i;
            EXPECT_EQ(name.text, f.names[i]) << i;
        }
        if (!f.spectral) continue;
        Messages::Recorder quiet;
        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(f.text, "file.txt", 0, {"spectrum"}, false))
            << ::testing::PrintToString(quiet.texts());
        ASSERT_EQ(GlobalVariables::Sample_NameArray.size(), f.names.size());
        for (std::size_t i = 0; i < f.names.size(); ++i)
            EXPECT_EQ(GlobalVariables::Sample_NameArray[i], imported(f.names[i])) << i;
    }
}

// The checker itself refuses what the writers used to write.
TEST(CgatsFiles, TheStrictParseRefusesBareNamesDoubledQuotesAndUndeclaredKeywords) {
    const std::string frame = "CGATS.17\nNUMBER_OF_FIELDS\t2\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\nEND_DATA_FORMAT\n"
                              "NUMBER_OF_SETS\t1\nBEGIN_DATA\n";
    EXPECT_TRUE(CgatsStrict::parse(frame + "1\t\"Lamp #3\"\nEND_DATA\n").problems.empty());
    for (const std::string& bad :
         {frame + "1\tLamp_#3\nEND_DATA\n", frame + "1\tx\"y\nEND_DATA\n", frame + "1\t\"a\"\t\"b\"\nEND_DATA\n",
          "CGATS.17\nMEASUREMENT_SOURCE\t\"\"S1: Reflectance\"\"\n" + frame.substr(9) + "1\t\"a\"\nEND_DATA\n",
          "CGATS.17\nLGOROWLENGTH\t1\n" + frame.substr(9) + "1\t\"a\"\nEND_DATA\n",
          frame + "1\t\"a\"\n2\t\"b\"\nEND_DATA\n"})
        EXPECT_FALSE(CgatsStrict::parse(bad).problems.empty()) << bad;
}

}  // namespace
