// Ambient lights from and to files: the ambient spectrum file, loading a
// file into a slot by the button and by drops, the dim-light refusal, and
// a saved file loaded into the other slot.
#include <QLabel>
#include <QMimeData>
#include <algorithm>
#include <sstream>

#include "mi_fixture.h"
#include "state/stored_whites.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "tools/mi/mi_ambient_file.h"

using namespace MiTest;
using Strings = std::vector<std::string>;

namespace {

using MiTest::writeLight;

MiAmbientFile::Snapshot sample() {
    MiAmbientFile::Snapshot s;
    s.XYZ = {95.047, 100.0, 108.883};
    s.xyY = {0.312727, 0.329023, 100.0};
    s.lux = 9.94;
    s.cct = 3012;
    s.cri = 95;
    s.criReference = "D65";
    s.spectrum.fill(0.5);
    s.spectrum[0] = -0.012;
    s.spectrum[35] = 123.456789;
    s.version = "9.9";
    s.date = "2026-12-18";
    s.time = "01:02:03";
    return s;
}

Strings lines(const std::string& text) {
    Strings out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

Strings fields(const std::string& line) {
    Strings out;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
    return out;
}


}  // namespace

// Twenty lines: the Part's nineteen and the declaration of LGOROWLENGTH,
// which CGATS.17 does not define; the source is one quoted string.
TEST(MiAmbientFile, TwentyLinesOfFortyFourFields) {
    MiAmbientFile::Snapshot s = sample();
    s.fromInstrument = true;
    s.instrument = "i1Pro 2 (XRGA)";
    s.serial = "4711";
    const Strings l = lines(MiAmbientFile::build(s, "\n"));
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[0], "CGATS.17");
    EXPECT_EQ(l[1], "ORIGINATOR\t\"Orvanel Velquor, version 9.9\"");
    EXPECT_EQ(l[2], "KEYWORD\t\"LGOROWLENGTH\"");
    EXPECT_EQ(l[3], "LGOROWLENGTH\t1");
    EXPECT_EQ(l[4], "CREATED \t\"2026-12-18\"  # Time: 01:02:03");
    EXPECT_EQ(l[5], "INSTRUMENTATION \t\"i1Pro 2 (XRGA)\"");
    EXPECT_EQ(l[6], "# Instrument Serial Number: \t\"4711\"");
    EXPECT_EQ(l[7], "MEASUREMENT_SOURCE\t\"Measurement_type:Ambient\tIlluminant:Emission\tUnits=mW/nm/m2\t"
                    "Illuminance=9.9_lux \tCCT=3012_K\tCRI=95\tCRI_Ref=D65\"");
    EXPECT_EQ(l[8], "WEIGHTING_FUNCTION\t\"ILLUMINANT, Emission\"");
    EXPECT_EQ(l[9], "WEIGHTING_FUNCTION\t\"OBSERVER, 2 degree\"");
    EXPECT_EQ(l[12], "NUMBER_OF_FIELDS\t44");
    EXPECT_EQ(l[13], "BEGIN_DATA_FORMAT ");
    const Strings names = fields(l[14]);
    ASSERT_EQ(names.size(), 44u);
    EXPECT_EQ(names[7], "XYZ_Z");
    EXPECT_EQ(names[8], "nm380");
    EXPECT_EQ(names[43], "nm730");
    EXPECT_EQ(l[16], "NUMBER_OF_SETS\t1");
    const Strings row = fields(l[18]);
    ASSERT_EQ(row.size(), 44u);
    EXPECT_EQ(Strings(row.begin(), row.begin() + 8),
              (Strings{"1", "\"Ambient_Light\"", "0.31273", "0.32902", "100.000", "95.0470", "100.000", "108.883"}));
    EXPECT_EQ(row[8], "-0.01200");
    EXPECT_EQ(row[9], "0.50000");
    EXPECT_EQ(row[43], "123.45679");
    EXPECT_EQ(l[19], "END_DATA");
}

TEST(MiAmbientFile, LoadedSlotIlluminanceAndReferenceName) {
    MiAmbientFile::Snapshot s = sample();
    s.fromInstrument = false;
    s.instrument = "i1Pro 2 (XRGA)";
    s.lux = 9.95;
    s.criReference = "CIE Daylight";
    const Strings l = [&] {
        const LocaleScope german(QLocale(QLocale::German));  // "." whatever the system
        return lines(MiAmbientFile::build(s, "\n"));
    }();
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[5], "INSTRUMENTATION \t\"Unknown\"");
    EXPECT_EQ(l[6], "# Note: The data was imported from another file");
    EXPECT_NE(l[7].find("Illuminance=10_lux \t"), std::string::npos);
    EXPECT_NE(l[7].find("CRI_Ref=CIE_Daylight\""), std::string::npos);
    EXPECT_EQ(fields(l[18])[5], "95.0470");
}

TEST(MiAmbientFile, InstrumentRecordedWithTheMeasurementComesFirst) {
    using MiAmbientFile::instrumentFor;
    const auto a = instrumentFor("i1Pro3(LA)", "i1Pro 3", "11", "i1Pro2", "i1Pro / i1Pro 2 (XRGA)", "22");
    EXPECT_EQ(a.name, "i1Pro 3 Plus (XRGA)");
    EXPECT_EQ(a.serial, "11");
    const auto b = instrumentFor("", "", "", "i1Pro2NoAmb", "i1Pro / i1Pro 2 (XRGA)", "22");
    EXPECT_EQ(b.name, "i1Pro 2 (XRGA)");
    EXPECT_EQ(b.serial, "22");
    const auto c = instrumentFor("", "", "", "", "ColorMunki", "");
    EXPECT_EQ(c.name, "ColorMunki");
}

TEST_F(Fixture, AmbientLoadButtonFillsItsSlotAndRefusesDimLight) {
    MI& w = window();
    const std::string bright = writeLight(dir / "lamp.txt", 40.0);
    messages.queue({0, bright});
    w.MI_loadAMBIENT_Action(1);
    EXPECT_EQ(messages.requests().front().title, "Open a File which contains one AMBIENT spectrum");
    EXPECT_EQ(fillOf(w.AMBIENTstatus[1]), 0x00FF00u);
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0xFF0000u);
    EXPECT_EQ(w.MI_GenText[17]->text(), QStringLiteral("lamp.txt"));
    EXPECT_TRUE(w.MI_saveAMBIENT[1]->isEnabled());
    EXPECT_FALSE(w.MI_saveAMBIENT[0]->isEnabled());
    EXPECT_FALSE(w.data.AmbientFromInstrument[1]);
    EXPECT_TRUE(texts().empty());
    const std::string summary = w.data.ambientSummary[1];

    // Dim: two lines into an empty slot, three into a held one, which stays.
    const std::string dim = writeLight(dir / "dim.txt", 0.001);
    const std::string refused = "The Illuminance of the file spectrum is less than 5 lux.\nPlease load another file.";
    messages.queue({0, dim});
    w.MI_loadAMBIENT_Action(0);
    messages.queue({0, dim});
    w.MI_loadAMBIENT_Action(1);
    EXPECT_EQ(texts(), (Strings{refused, refused + "\nThe previous data was restored"}));
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0xFF0000u);
    EXPECT_EQ(w.data.ambientSummary[1], summary);
    EXPECT_EQ(w.MI_GenText[17]->text(), QStringLiteral("lamp.txt"));

    // 5 nm, two spectra, and a cancelled dialog leave the slot too.
    messages.queue({0, writeLight(dir / "fine.txt", 40.0, 5)});
    w.MI_loadAMBIENT_Action(0);
    EXPECT_EQ(texts().back(), "This tool cannot open files with 5 nm data!");
    messages.queue({0, writeLight(dir / "two.txt", 40.0, 10, 2)});
    w.MI_loadAMBIENT_Action(0);
    messages.queue({0, ""});
    const std::size_t shown = texts().size();
    w.MI_loadAMBIENT_Action(0);
    EXPECT_EQ(texts().size(), shown);
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0xFF0000u);
    EXPECT_TRUE(pollRuns());
}

TEST_F(Fixture, LoadingAnAmbientInUseRecomputesTheSides) {
    MI& w = window();
    // Coloured sides, so that the light's colour shows in their values.
    for (int side = 0; side < 2; ++side) {
        for (auto& spectrum : w.data.spectrum[side])
            for (int i = 0; i < 36; ++i) spectrum[i] = 0.2 + 0.015 * i * (side + 1);
        w.data.status[side] = MiModel::kGreen;
        w.MI_input(side);
    }
    const auto& codes = MiModel::illuminantCodes();
    const int amb1 = static_cast<int>(std::find(codes.begin(), codes.end(), std::string_view("Amb-1")) - codes.begin());
    w.MI_illuminSel[1]->setListIndex(amb1);
    ambient(0, 1.0);
    w.MI_illuminSel_Change(1);
    const std::string before = w.data.MI_data[1];
    // A light of another colour changes the values under "Amb-1".
    std::ostringstream out;
    out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += 10) out << "\tnm" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
    for (int nm = 380; nm <= 730; nm += 10) out << "\t" << (nm - 370) * 0.1;
    out << "\nEND_DATA\n";
    TestSupport::writeFile(dir / "warm.txt", out.str());
    messages.queue({0, (dir / "warm.txt").string()});
    w.MI_loadAMBIENT_Action(0);
    EXPECT_EQ(fillOf(w.AMBIENTstatus[0]), 0x00FF00u);
    EXPECT_NE(w.data.MI_data[1], before);
}

TEST_F(Fixture, SavedAmbientLoadsIntoTheOtherSlotWithTheSameSummary) {
    for (const auto locale : {QLocale::English, QLocale::German}) {
        const LocaleScope scope{QLocale(locale)};
        MI& w = window();
        std::ostringstream out;
        out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += 10) out << "\tnm" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
        for (int nm = 380; nm <= 730; nm += 10) out << "\t" << 30 + (nm % 70) * 0.25;
        out << "\nEND_DATA\n";
        TestSupport::writeFile(dir / "light.txt", out.str());
        messages.queue({0, (dir / "light.txt").string()});
        w.MI_loadAMBIENT_Action(0);
        const auto saved = dir / "amb.txt";
        messages.queue({0, saved.string()});
        w.MI_saveAMBIENT_Action(0);
        EXPECT_EQ(messages.requests().back().fileName, "Ambient_Illuminant");
        EXPECT_EQ(w.MI_GenText[16]->text(), QStringLiteral("amb.txt"));
        messages.queue({0, saved.string()});
        w.MI_loadAMBIENT_Action(1);
        EXPECT_EQ(w.data.ambientSummary[1], w.data.ambientSummary[0]);
        for (int i = 0; i < 36; ++i)
            EXPECT_NEAR(GlobalVariables::AmbientSpectrum[1][i], GlobalVariables::AmbientSpectrum[0][i], 5e-6);

        // A failed write keeps the old file and the label.
        const std::string old = TestSupport::readFile(saved);
        std::filesystem::permissions(saved, std::filesystem::perms::owner_read);
        messages.queue({0, saved.string()});
        w.MI_saveAMBIENT_Action(1);
        EXPECT_EQ(texts().back(), "(EM-34) The < amb.txt > file may be opened in another program, or set as "
                                  "read-only, or hidden.\nThe data was NOT saved!");
        EXPECT_EQ(TestSupport::readFile(saved), old);
        EXPECT_EQ(w.MI_GenText[17]->text(), QStringLiteral("amb.txt"));  // as loaded
        std::filesystem::permissions(saved, std::filesystem::perms::owner_all);
    }
}

TEST_F(Fixture, EachDropLoadsItsOwnFilesIntoItsOwnTarget) {
    MI& w = window();
    const std::string light = writeLight(dir / "lamp.txt", 40.0);
    {
        std::ostringstream out;
        out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += 10) out << "\tSPECTRAL_NM" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
        for (int nm = 380; nm <= 730; nm += 10) out << "\t0.4";
        out << "\nEND_DATA\n";
        TestSupport::writeFile(dir / "refl.txt", out.str());
    }
    Strings dialogs;
    Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
        if (r.kind == Messages::Kind::Modal) dialogs.push_back(r.text);
        return {0};
    });
    EXPECT_FALSE(w.MI_loadData_DropObject(0, {QUrl(QStringLiteral("https://example.org/x"))}));  // no file
    EXPECT_EQ(w.waitingDrops(), 0u);
    ASSERT_TRUE(w.MI_loadData_DropObject(1, {QUrl::fromLocalFile(QString::fromStdString((dir / "refl.txt").string()))}));
    // The ambient measure buttons wait disabled with the drop.
    w.MI_getAMBIENT[0]->setEnabled(true);
    w.MI_getAMBIENT[1]->setEnabled(true);
    ASSERT_TRUE(w.MI_loadAMBIENT_DropObject(1, {QUrl::fromLocalFile(QString::fromStdString(light))}));
    EXPECT_FALSE(w.MI_getAMBIENT[0]->isEnabled());
    EXPECT_FALSE(w.MI_getAMBIENT[1]->isEnabled());
    EXPECT_FALSE(pollRuns());
    EXPECT_EQ(w.waitingDrops(), 2u);
    // Both timers (late on a loaded machine).
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.waitingDrops() == 0; }, 10000)) << w.waitingDrops() << " waiting";
    EXPECT_EQ(dialogs, Strings{"MIimport"});  // the reflectance file went to the selection
    EXPECT_EQ(fillOf(w.AMBIENTstatus[1]), 0x00FF00u);  // the light to its slot
    EXPECT_EQ(w.MI_GenText[17]->text(), QStringLiteral("lamp.txt"));
    EXPECT_TRUE(w.MI_getAMBIENT[0]->isEnabled());
    EXPECT_TRUE(w.MI_getAMBIENT[1]->isEnabled());
    EXPECT_TRUE(pollRuns());
}
