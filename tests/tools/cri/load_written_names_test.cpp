// Files from other systems' spreadsheets and instrument programs through
// Load... and its real dialogs: the names reach the list and the export as
// written, and a comma file that would be read shifted is refused with its
// true cause.
#include <cmath>

#include "cri_fixture.h"
#include "io/import_entry.h"
#include "state/import_arrays.h"
#include "support/dialog_answerer.h"

namespace {

using CriTest::illuminant;

class CriLoadWrittenNames : public CriTest::Fixture {
protected:
    void SetUp() override {
        CriTest::Fixture::SetUp();
        Messages::setHandler({});  // the real dialogs
    }
    // A 10 nm file of lamps: the header, then per lamp its name field and
    // its values, each value written by `value`.
    std::string file(const std::string& name, const std::string& header, const std::vector<std::string>& lamps,
                     char delimiter, const std::function<std::string(double)>& value) {
        std::string text = header + "\r\n";
        for (std::size_t j = 0; j < lamps.size(); ++j) {
            const CRIProcessing::Spectrum5nm s = illuminant(j % 2 ? "A" : "D65", 300 + 100 * double(j));
            text += lamps[j];
            for (int i = 0; i < 71; i += 2) text += delimiter + value(s[std::size_t(i)]);
            text += "\r\n";
        }
        const auto path = dir.path() / name;
        TestSupport::writeFile(path, text);
        return path.string();
    }
    static std::string header(char delimiter, const std::string& first, const std::string& end = "") {
        std::string h = first;
        for (int nm = 380; nm <= 730; nm += 10) h += delimiter + std::to_string(nm);
        return h + end;
    }
    static std::string point(double v) { return std::to_string(v); }
    static std::string comma(double v) {
        std::string s = std::to_string(v);
        s[s.find('.')] = ',';
        return s;
    }
    // Load... with the file; the texts of the messages after the open dialog.
    std::vector<std::string> load(const std::string& path) {
        TestSupport::DialogAnswerer answerer(path);
        window().CRI_loadData->click();
        std::vector<std::string> texts = answerer.texts();
        if (!texts.empty()) texts.erase(texts.begin());
        return texts;
    }
};

// Mended fault: a German spreadsheet's semicolon file in Windows-1252 loaded
// as "Muster\uFFFD" three times, without a word.
TEST_F(CriLoadWrittenNames, AWindows1252FileKeepsItsNames) {
    const std::string path = file("Messung.csv", header(';', "Nr;Name"),
                                  {"1;Muster \xE4", "2;Muster \xF6", "3;Muster \xFC"}, ';', comma);
    EXPECT_EQ(load(path), std::vector<std::string>{});
    EXPECT_EQ(names(), (std::vector<QString>{QString::fromUtf8("Muster \xC3\xA4"), QString::fromUtf8("Muster \xC3\xB6"),
                                             QString::fromUtf8("Muster \xC3\xBC")}));
    EXPECT_NEAR(window().processed.TEST_Brightness, 500, 0.5);
}

// Mended fault: one line that is not UTF-8 (a degree sign added in another
// editor) turned every UTF-8 name of the file into other text, without a
// word. Each line is read for itself.
TEST_F(CriLoadWrittenNames, AUtf8FileWithOneOtherLineKeepsItsNames) {
    const std::string gluehlampe = "Gl\xC3\xBChlampe 2856 K", leuchte = "Leuchte wei\xC3\x9F 4000 K";
    const std::string path =
        file("Leuchten.csv", header(',', "Name"), {gluehlampe, leuchte, "Lampe 5000 K \xB0"}, ',', point);
    EXPECT_EQ(load(path), std::vector<std::string>{});
    EXPECT_EQ(names(), (std::vector<QString>{QString::fromUtf8(gluehlampe), QString::fromUtf8(leuchte),
                                             QString::fromUtf8("Lampe 5000 K \xC2\xB0")}));
}

// Mended fault: behind a UTF-8 byte-order mark, a line in Windows-1252 (a
// name written in another editor) loaded its accents as U+FFFD replacement
// characters, in the list and in the file exported from it. The mark
// changes nothing: each line that is not UTF-8 is Windows-1252.
TEST_F(CriLoadWrittenNames, AMarkedUtf8FileWithAWindows1252LineKeepsItsNames) {
    using namespace GlobalVariables;
    const std::string gluehlampe = "Gl\xC3\xBChlampe 2856 K", leuchte = "Leuchte wei\xC3\x9F 4000 K";
    const std::string path = file("Leuchten.csv", "\xEF\xBB\xBF" + header(',', "Name"),
                                  {gluehlampe, "Leuchte wei\xDF 4000 K"}, ',', point);
    EXPECT_EQ(load(path), std::vector<std::string>{});
    EXPECT_EQ(names(), (std::vector<QString>{QString::fromUtf8(gluehlampe), QString::fromUtf8(leuchte)}));

    exportOnly("Spectrum\tBrightness");  // the spectra, for the read back
    Messages::Recorder answers;
    const std::string exported = (dir.path() / "Leuchten-CRI").string();
    answers.queue(Messages::Answer{0, exported, {}});
    answers.queue(Messages::Answer{0});
    ASSERT_TRUE(window().export_CRI_OneFile()) << ::testing::PrintToString(answers.texts());
    std::string folder, fileName, baseName;
    ASSERT_TRUE(OpenFile_Custom("", folder, fileName, baseName, false, exported + ".txt", 0, {"spectrum"}, false))
        << ::testing::PrintToString(answers.texts());
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{gluehlampe, leuchte})) << "the export, read back";
}

// Mended fault: a line of UTF-8 with one stray byte (a degree sign typed in
// a Windows editor after "Glühlampe") was read wholly as Windows-1252, so
// its name came as "GlÃ¼hlampe-25°" into the list and the export. Each
// UTF-8 sequence reads as UTF-8 and the stray byte as Windows-1252: the
// name stands as meant in the list, the exported file holds it in UTF-8
// byte for byte, and that file reads back the same.
TEST_F(CriLoadWrittenNames, ALineOfUtf8WithAStrayByteKeepsItsUtf8) {
    using namespace GlobalVariables;
    const std::string meant = "Gl\xC3\xBChlampe-25\xC2\xB0", leuchte = "Leuchte wei\xC3\x9F 4000 K";
    const std::string path =
        file("Leuchten.csv", header(',', "Name"), {"Gl\xC3\xBChlampe-25\xB0", leuchte}, ',', point);
    EXPECT_EQ(load(path), std::vector<std::string>{});
    EXPECT_EQ(names(), (std::vector<QString>{QString::fromUtf8(meant), QString::fromUtf8(leuchte)}));

    exportOnly("Spectrum\tBrightness");
    Messages::Recorder answers;
    const std::string exported = (dir.path() / "Leuchten-CRI").string();
    answers.queue(Messages::Answer{0, exported, {}});
    answers.queue(Messages::Answer{0});
    ASSERT_TRUE(window().export_CRI_OneFile()) << ::testing::PrintToString(answers.texts());
    const std::string written = TestSupport::readFile(exported + ".txt");
    EXPECT_NE(written.find(meant), std::string::npos) << "the name in UTF-8 in the export";
    EXPECT_EQ(written.find("\xC3\x83"), std::string::npos) << "no UTF-8 read as Windows-1252";
    std::string folder, fileName, baseName;
    ASSERT_TRUE(OpenFile_Custom("", folder, fileName, baseName, false, exported + ".txt", 0, {"spectrum"}, false))
        << ::testing::PrintToString(answers.texts());
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{meant, leuchte})) << "the export, read back";
}

// Mended faults: a quoted name holding a comma was refused for decimal
// commas; a header that ends in empty fields took the fields of a decimal
// comma, so the lamp was read shifted without a word.
TEST_F(CriLoadWrittenNames, CommaFilesAreReadWholeOrRefusedWithTheirCause) {
    EXPECT_EQ(load(file("quoted.csv", header(',', "SAMPLE_NAME"), {"\"F2, cool white\"", "\"Lamp \"\"A\"\"\""}, ',',
                        point)),
              std::vector<std::string>{});
    const std::vector<QString> loaded{"F2, cool white", "Lamp \"A\""};
    EXPECT_EQ(names(), loaded);
    const double lux = window().processed.TEST_Brightness;

    int calls = 0;
    const auto oneDecimalComma = [&](double v) { return ++calls == 20 ? comma(v) : point(v); };
    EXPECT_EQ(load(file("trailing.csv", header(',', "SAMPLE_NAME", ","), {"F2"}, ',', oneDecimalComma)),
              std::vector<std::string>{"ERROR: File < trailing.csv > has a value in line 2, field 38, under a header "
                                       "field without a name.\nWith commas between the fields, the decimal mark must "
                                       "be a point.\nImport was cancelled."});
    EXPECT_EQ(load(file("unquoted.csv", header(',', "SAMPLE_NAME", std::string(36, ',')), {"F2, cool white"}, ',',
                        point)),
              std::vector<std::string>{"ERROR: File < unquoted.csv > has a value in line 2, field 38, under a header "
                                       "field without a name.\nA name that holds a comma must stand in double "
                                       "quotes.\nImport was cancelled."});
    // Mended fault: whole numbers with one value too many were refused for
    // decimal commas, which the file does not hold.
    calls = 0;
    const auto oneTooMany = [&](double v) { return std::to_string(std::lround(v)) + (++calls == 36 ? ",7" : ""); };
    EXPECT_EQ(load(file("whole.csv", header(',', "SAMPLE_NAME"), {"Lamp A"}, ',', oneTooMany)),
              std::vector<std::string>{"ERROR: File < whole.csv > has 38 fields in line 2, but its header line has "
                                       "37.\nImport was cancelled."});
    EXPECT_EQ(names(), loaded) << "nothing of the refused files";
    EXPECT_EQ(window().processed.TEST_Brightness, lux);
}

}  // namespace
