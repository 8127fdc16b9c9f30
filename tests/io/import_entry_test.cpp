#include "io/import_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include "support/swept_qt_dir.h"
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "io_support.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/pipe_release.h"
#include "support/temp_files.h"

namespace {

using namespace GlobalVariables;
using iotest::kSpectrum;

std::string documents() {
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toStdString();
}

// A small valid delimited-text file without an identifier column.
std::string plainText() {
    std::string text = "NAME\tX";
    for (int w = 380; w <= 730; w += 10) text += "\t" + std::to_string(w);
    text += "\nLamp\t0";
    for (int i = 0; i < 36; ++i) text += "\t0.5";
    return text + "\n";
}

class ImportEntry : public ::testing::Test {
protected:
    void SetUp() override {
        iotest::resetImportState();
        ASSERT_TRUE(dir.isValid());
    }
    std::string write(const std::string& name, const std::string& content) {
        const std::string path = (std::filesystem::path(dir.path().toStdString()) / name).string();
        TestSupport::writeFile(path, content);
        return path;
    }
    bool drop(const std::string& path, Integer required = 0, bool checkScale = false) {
        return OpenFile_Custom("", lastFolder, fileName, baseName, false, path, required, kSpectrum, checkScale);
    }
    bool pick(const std::string& prompt = "Load spectra") {
        return OpenFile_Custom(prompt, lastFolder, fileName, baseName, true, "", 0, kSpectrum, true);
    }
    TestSupport::SweptQtDir dir;
    Messages::Recorder messages;
    std::string lastFolder, fileName = "none", baseName = "none";
};

TEST_F(ImportEntry, CancelledDialogResetsTheImportAndRemembersDocuments) {
    // A home with a Documents folder (without one the dialog starts at home).
    TestSupport::TempDir home;
    TestSupport::ScopedEnv homeVar("HOME", home.path().string());
    TestSupport::ScopedEnv config("XDG_CONFIG_HOME", (home / ".config").string());
    std::filesystem::create_directory(home / "Documents");
    Sample_IDarray = {5};
    Sample_NameArray = {"old"};
    SampleSet_RowLength = 33;
    spectrumBW = 10;
    EXPECT_FALSE(pick("Load reflectance spectra"));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_TRUE(Sample_IDarray.empty());
    EXPECT_TRUE(Sample_NameArray.empty());
    EXPECT_EQ(SampleSet_RowLength, 0);
    EXPECT_EQ(spectrumBW, 0);
    EXPECT_EQ(lastFolder, documents());
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& r = messages.requests()[0];
    EXPECT_EQ(r.kind, Messages::Kind::OpenFile);
    EXPECT_EQ(r.title, "Load reflectance spectra");
    EXPECT_EQ(r.filter, "All Files (*);;text (*.txt);;text/CSV (*.csv)");
    EXPECT_EQ(fileName, "none");

    // A folder that does not exist opens Documents and is kept until a file is chosen.
    lastFolder = "/no/such/folder";
    EXPECT_FALSE(pick());
    EXPECT_EQ(messages.requests().back().directory, documents());
    EXPECT_EQ(lastFolder, "/no/such/folder");
}

TEST_F(ImportEntry, ChosenFileIsReadAndItsFolderRemembered) {
    const std::string path = write("chart.it8", iotest::readFixture("cgats17_keywords.txt"));
    lastFolder = dir.path().toStdString();
    Messages::Answer chosen;
    chosen.path = path;
    messages.queue(chosen);
    ASSERT_TRUE(pick());
    EXPECT_EQ(messages.requests()[0].directory, dir.path().toStdString());
    EXPECT_EQ(lastFolder, QDir::toNativeSeparators(dir.path()).toStdString());
    EXPECT_EQ(fileName, "chart.it8");
    EXPECT_EQ(baseName, "chart");
    EXPECT_EQ(Sample_spectrumArray.cols(), 3u);
    EXPECT_EQ(SampleSet_RowLength, 6);

    // A chosen file that cannot be read; its folder is not remembered
    // (mended fault: the next dialog opened where nothing was read).
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    chosen.path = dir.path().toStdString() + "/elsewhere/gone.txt";
    messages.queue(chosen);
    EXPECT_FALSE(pick());
    EXPECT_EQ(messages.texts().back(),
              "(EM-44) The < gone.txt > file may be opened in another program, or set as read-only.\n"
              "The data was NOT loaded!");
    EXPECT_EQ(lastFolder, QDir::toNativeSeparators(dir.path()).toStdString());
}

TEST_F(ImportEntry, ExtensionsAndBaseNames) {
    struct Case {
        const char* name;
        bool refused;
        const char* baseName;
    };
    const Case cases[] = {
        {"data.txt", false, "data"},
        {"DATA.TXT", false, "DATA"},
        {"data.Txt", false, "data"},
        {"lamps.csv", false, "lamps"},
        {"chart.it8", false, "chart"},
        {"chart.ti", false, "chart"},
        {"readme", false, "readme"},
        {"a.b", false, "a"},
        {"chart.cgats", false, "chart.cgats"},
        {"page.html", false, "page.html"},
        {"photo.jpeg", false, "photo.jpeg"},
        {"photo.JPG", true, ""},
        {"profile.cxf", true, ""},
        {"sheet.xls", true, ""},
        {"ARCHIVE.ZIP", true, ""},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        lastFolder = "kept";
        baseName = "unset";
        // A refused file is never opened: it need not exist.
        const std::string path = c.refused ? dir.path().toStdString() + "/" + c.name : write(c.name, plainText());
        EXPECT_EQ(drop(path), !c.refused) << c.name;
        EXPECT_EQ(fileName, c.name);
        EXPECT_EQ(lastFolder, "kept");
        if (c.refused) {
            const std::string ext = std::string(c.name).substr(std::string(c.name).size() - 4);
            ASSERT_EQ(messages.texts().size(), before + 1) << c.name;
            EXPECT_EQ(messages.texts().back(), "Files with < " + ext + " > extensions cannot be opened.");
        } else {
            EXPECT_EQ(baseName, c.baseName) << c.name;
            EXPECT_EQ(messages.texts().size(), before) << c.name;
        }
    }
}

TEST_F(ImportEntry, TextsGoToTheirReader) {
    // The data-format keyword in lower case still means CGATS.
    std::string lower = iotest::readFixture("cgats_two_quoted_fields.txt");
    lower.replace(lower.find("BEGIN_DATA_FORMAT"), 17, "begin_data_format");
    ASSERT_TRUE(drop(write("lower.txt", lower)));
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2}));

    // A file without an identifier column leaves the identifiers empty.
    ASSERT_TRUE(drop(write("plain.txt", plainText())));
    EXPECT_TRUE(Sample_IDarray.empty());
    EXPECT_EQ(Sample_NameArray, std::vector<std::string>{"Lamp"});

    // An Excel file with a byte-order mark and CR LF line ends.
    ASSERT_TRUE(drop(iotest::fixturePath("excel_tab.txt")));
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2, 3}));
    EXPECT_TRUE(messages.texts().empty());

    // requiredCount and checkScale reach the reader.
    EXPECT_FALSE(drop(iotest::fixturePath("excel_tab.txt"), 1));
    EXPECT_EQ(messages.texts().back(),
              "ERROR: File < excel_tab.txt > has too many samples!\nQuantity required: 1. Quantity in file: 3.\n"
              "Import was cancelled.");
    ASSERT_TRUE(drop(iotest::fixturePath("it8_crlf_5nm_percent.it8"), 0, true));
    EXPECT_EQ(messages.requests().back().text, "SelectScaleDialog");
}

// The 36 values 0.10, 0.11, ... 0.45 with the decimal mark `mark`, each
// behind `delimiter`; `drop` values left out at the end, `extra` added.
std::string tenNm(char delimiter, char mark = '.', int drop = 0, const std::string& extra = "") {
    std::string out;
    for (int k = 0; k < 36 - drop; ++k) {
        std::string v = std::to_string(10 + k);
        out += std::string(1, delimiter) + "0" + mark + v;
    }
    return out + extra;
}

std::string tenNmHeader(char delimiter, const std::string& first) {
    std::string out = first;
    for (int w = 380; w <= 730; w += 10) out += std::string(1, delimiter) + std::to_string(w);
    return out;
}

// Mended fault: a delimited-text line with more fields than the header was
// taken, so a comma-delimited file with decimal commas ("0,12" as 0 and 12)
// loaded as other values without a word, and a shorter one was passed over.
// Such a line refuses the file with its line; the layouts that hold no such
// line still load (an empty field at a line's end, lines of only blanks and
// delimiters). The CGATS reader refuses such rows as well.
TEST_F(ImportEntry, DataLinesWhoseFieldsDoNotMatchTheHeaderRefuseTheFile) {
    const std::string cgatsHead = "CGATS.17\nBEGIN_DATA_FORMAT\n" + tenNmHeader(',', "SAMPLE_ID,,SAMPLE_NAME") +
                                  "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // empty: two samples load, the second's 380 nm value 0.10
    };
    std::string wholeNumbers;  // 100, 101, ... 135
    for (int k = 0; k < 36; ++k) wholeNumbers += "," + std::to_string(100 + k);
    const Case cases[] = {
        {"lamp.csv", tenNmHeader(',', "SAMPLE_NAME") + "\nF2cc" + tenNm(',', ',') + "\n",
         "has 73 fields in line 2, but its header line has 37.\n"
         "With commas between the fields, the decimal mark must be a point."},
        {"more.csv",
         "\r\n" + tenNmHeader(';', "ID;NAME") + "\r\n1;A" + tenNm(';', ',') + "\r\n\r\n2;B" + tenNm(';', ',', 0, ";0,9") +
             "\r\n",
         "has 39 fields in line 5, but its header line has 38."},
        {"fewer.txt", tenNmHeader('\t', "ID\tNAME") + "\n1\tA" + tenNm('\t') + "\n2\tB" + tenNm('\t', '.', 1) + "\n",
         "has 37 fields in line 3, but its header line has 38."},
        {"blank.txt", tenNmHeader(' ', "ID NAME") + "\n1 Red sample" + tenNm(' ') + "\n",
         "has 39 fields in line 2, but its header line has 38."},
        {"short.csv", tenNmHeader(';', "ID;NAME") + "\n1;A" + tenNm(';') + "\n3;short line\n",
         "has 2 fields in line 3, but its header line has 38."},
        {"commas.txt", ",," + cgatsHead + "1,,A" + tenNm(',', ',') + "\nEND_DATA\n",
         "has 74 fields in line 6, but its data format declares 38."},
        // Mended fault: empty fields at the header's end (as exporters write
        // them) took the fields that decimal commas add, so the line was read
        // shifted; a value under such a field refuses the file.
        {"onecomma.csv", tenNmHeader(',', "SAMPLE_NAME") + ",\nF2" + tenNm(',', '.', 1, ",0,45") + "\n",
         "has a value in line 2, field 38, under a header field without a name.\n"
         "With commas between the fields, the decimal mark must be a point."},
        {"36commas.csv", tenNmHeader(',', "SAMPLE_NAME") + std::string(36, ',') + "\nF2" + tenNm(',', ',') + "\n",
         "has a value in line 2, field 38, under a header field without a name.\n"
         "With commas between the fields, the decimal mark must be a point."},
        {"nameless.txt", tenNmHeader('\t', "ID\tNAME") + "\t\n1\tA" + tenNm('\t', '.', 0, "\t0.9") + "\n",
         "has a value in line 2, field 39, under a header field without a name."},
        // Mended fault: the refusal named decimal commas whatever the cause.
        {"unquoted.csv", tenNmHeader(',', "ID,NAME") + "\n1,F2, cool white" + tenNm(',') + "\n",
         "has 39 fields in line 2, but its header line has 38.\n"
         "A name that holds a comma must stand in double quotes."},
        {"unquoted;.csv", tenNmHeader(';', "ID;NAME") + "\n1;F2; cool white" + tenNm(';', ',') + "\n",
         "has 39 fields in line 2, but its header line has 38.\n"
         "A name that holds a semicolon must stand in double quotes."},
        // Mended fault: whole numbers with a value too many were refused for
        // decimal commas; read with each pair of digit fields as one value
        // the line is far from the header, so no decimal comma is named.
        {"wholes.csv", tenNmHeader(',', "NAME") + "\nLamp A" + wholeNumbers + ",7\n",
         "has 38 fields in line 2, but its header line has 37."},
        // Layouts that still load.
        {"points.csv",
         tenNmHeader(',', "ID,NAME") + "\r\n1,A" + tenNm(',', '.', 0, ",") + "\r\n2,B" + tenNm(',') + "\r\n, ,\r\n", ""},
        {"trailing.csv", tenNmHeader(';', "ID;NAME") + ";\n1;A" + tenNm(';', ',', 0, ";") + "\n2;B" + tenNm(';', ',') +
                             ";;\n;;;\n", ""},
        {"tabs.txt", tenNmHeader('\t', "ID\tNAME") + "\n1\tRed sample" + tenNm('\t') + "\t\n   \n2\tB" + tenNm('\t') + "\n",
         ""},
        {"blanks.txt", tenNmHeader(' ', "ID  NAME") + " \n1 A" + tenNm(' ') + " \n  2   B" + tenNm(' ') + "\n", ""},
        // A name in double quotes may hold the delimiter, as spreadsheets write it.
        {"quoted.csv", tenNmHeader(',', "ID,NAME") + "\n1,\"F2, cool white\"" + tenNm(',') + "\n2,\"B\"" + tenNm(',') + "\n",
         ""},
        {"quoted;.csv", tenNmHeader(';', "\"ID\";\"NAME; of it\"") + "\n1;\"A; B\"" + tenNm(';', ',') + "\n2;B" +
                            tenNm(';', ',', 0, ";") + "\n",
         ""},
    };
    const std::string previous = write("previous.csv", tenNmHeader(';', "ID;NAME") + "\n7;P" + tenNm(';') + "\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(drop(previous));
        const std::size_t before = messages.texts().size();
        const bool ok = drop(write(c.name, c.text));
        EXPECT_EQ(ok, c.message.empty());
        std::vector<std::string> shown = messages.texts();
        shown.erase(shown.begin(), shown.begin() + std::ptrdiff_t(before));
        if (!c.message.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{"ERROR: File < " + std::string(c.name) + " > " + c.message +
                                                      "\nImport was cancelled."});
            // Nothing of the refused file: the previous spectrum stays.
            EXPECT_EQ(Sample_spectrumArray.cols(), 1u);
            EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);
            EXPECT_TRUE(Sample_IDarray.empty());
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{});
            EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2}));
            if (Sample_spectrumArray.cols() != 2u) continue;
            EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 1), 0.10);
            EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 1), 0.45);
        }
    }
}

TEST_F(ImportEntry, FilesThatCannotBeReadGiveTheirMessages) {
    EXPECT_FALSE(drop(dir.path().toStdString() + "/missing.txt"));
    EXPECT_EQ(messages.texts().back(),
              "(EM-46) The < missing.txt > file may be opened in another program, or set as read-only.\n"
              "The data was NOT loaded!");

}

#if defined(__linux__)
// Mended fault: a kernel file, which stat() calls a regular file of size 0,
// was read past that size in a loop on the main thread; /proc/kmsg then
// waited in read() for the kernel's next message, for good. A file that the
// kernel makes as it is read (/proc, /sys) is refused before any read, with
// its reason: this process's memory (whose read fails), its status (which
// reads, as text of size 0), a /sys file.
TEST_F(ImportEntry, FilesThatTheKernelMakesAreRefusedBeforeAnyRead) {
    for (const std::string path : {"/proc/self/mem", "/proc/self/status", "/sys/kernel/uevent_seqnum"}) {
        if (!std::filesystem::exists(path)) continue;
        SCOPED_TRACE(path);
        Sample_NameArray = {"kept?"};
        EXPECT_FALSE(drop(path));
        const std::string name = std::filesystem::path(path).filename().string();
        EXPECT_EQ(messages.texts().back(), "ERROR: File < " + name +
                                               " > is a file that the system makes as it is read (under /proc or "
                                               "/sys), not a measurement file, and cannot be imported.\n"
                                               "Import was cancelled.");
        EXPECT_TRUE(Sample_NameArray.empty()) << "the entry's reset only";
    }
}
#endif

// An exception that leaves a reader (here: its message box fails twice)
// reaches the entry, which reports it with OFC-2.
TEST_F(ImportEntry, ExceptionsFromTheReaderGiveOfc2) {
    const std::string path = write("two.csv", "ID,NAME\n1,A\n");
    int failures = 2;
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
        if (failures-- > 0) throw std::runtime_error("message box failed");
        shown.push_back(r.text);
        return {};
    });
    EXPECT_FALSE(drop(path));
    Messages::setHandler({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "(Error Code: OFC-2) An Exception error occured while opening file\n< two.csv >.\n"
              "message box failed Error No.: 0\nImport was cancelled. Please contact Orvanel for help.");
}

// Mended fault: a file from a spreadsheet or an instrument program in
// Windows-1252 or Latin-1 loaded with every name turned into U+FFFD. UTF-8
// is kept as it is and a byte-order mark names the encoding (UTF-8, UTF-16);
// a file without one whose bytes are not UTF-8 as a whole is Windows-1252,
// whose five undefined bytes are the Latin-1 C1 controls of the same number
// (the entry keeps well-formed UTF-8 as read, without a copy); in a name
// of both, each UTF-8 sequence is UTF-8 and each other byte Windows-1252.
TEST_F(ImportEntry, TextThatIsNotUtf8IsReadAsWindows1252) {
    struct Case {
        std::string name, prefix;
        const char* stored;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9", "", "Caf\xC3\xA9"},
        {"Caf\xC3\xA9", "\xEF\xBB\xBF", "Caf\xC3\xA9"},
        {"Caf\xE9", "", "Caf\xC3\xA9"},
        {"Caf\xE9", "\xEF\xBB\xBF", "Caf\xC3\xA9"},  // the mark changes nothing of the rule
        {"\x80 \x8A\x9F\xFF", "", "\xE2\x82\xAC \xC5\xA0\xC5\xB8\xC3\xBF"},        // € Š Ÿ ÿ
        {"\x81\x8D\x8F\x90\x9D", "", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined: C1
        {"\xED\xA0\x80x", "", "\xC3\xAD\xC2\xA0\xE2\x82\xACx"},  // a surrogate is no UTF-8
        {"Gr\xC3\xBCn \xFC", "", "Gr\xC3\xBCn \xC3\xBC"},  // not UTF-8 as a whole: its UTF-8 stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string text = plainText();
        text.replace(text.find("Lamp"), 4, c.name);
        ASSERT_TRUE(drop(write("enc.txt", c.prefix + text)));
        EXPECT_EQ(Sample_NameArray, std::vector<std::string>{c.stored});
    }
    // UTF-16 with its byte-order mark stays UTF-16.
    std::string text = plainText(), utf16 = "\xFF\xFE";
    text.replace(text.find("Lamp"), 4, "Caf\xE9");
    for (const char c : text) utf16 += c, utf16 += '\0';
    ASSERT_TRUE(drop(write("utf16.txt", utf16)));
    EXPECT_EQ(Sample_NameArray, std::vector<std::string>{"Caf\xC3\xA9"});

    // A German spreadsheet's semicolon file and an instrument program's CGATS file.
    ASSERT_TRUE(drop(iotest::fixturePath("windows1252_semicolon.csv")));
    EXPECT_EQ(Sample_NameArray,
              (std::vector<std::string>{"Muster \xC3\xA4", "Muster \xC3\xB6", "Muster \xC3\xBC"}));
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 2), 0.65);
    ASSERT_TRUE(drop(iotest::fixturePath("cgats_latin1.txt")));
    EXPECT_EQ(Sample_NameArray, std::vector<std::string>{"caf\xC3\xA9 \xC3\xA9"});
    EXPECT_TRUE(messages.texts().empty());
}

// Mended fault: a file not UTF-8 as a whole was read wholly as Windows-1252,
// so one line written in another editor (a stray degree sign) turned every
// correctly written UTF-8 name into other text ("GlÃ¼hlampe"). Each line is
// read for itself: UTF-8 as it is, any other line as Windows-1252, with
// every kind of line end and wherever the odd line stands (the header too).
// Mended fault: behind a UTF-8 byte-order mark such a line was read as
// U+FFFD replacement characters; the mark changes nothing of the rule.
TEST_F(ImportEntry, EachLineThatIsNotUtf8AloneIsReadAsWindows1252) {
    const std::string gluehlampe = "Gl\xC3\xBChlampe 2856 K", leuchte = "Leuchte wei\xC3\x9F 4000 K";
    const std::string leuchte1252 = "Leuchte wei\xDF 4000 K", mark = "\xEF\xBB\xBF";
    std::string values;
    for (int i = 0; i < 36; ++i) values += ",0.5";
    struct Case {
        const char* lineEnd;
        std::string header;  // the header line, behind the byte-order mark if any
        std::vector<std::string> names;  // as written in the file
        std::vector<std::string> loaded;
        std::string prefix = {};
    };
    const std::string header = "NAME" + tenNmHeader(',', "");
    const Case cases[] = {
        {"\n", header, {gluehlampe, leuchte, "Lampe 5000 K \xB0"}, {gluehlampe, leuchte, "Lampe 5000 K \xC2\xB0"}},
        {"\r\n", header, {"Lampe 5000 K \xB0", gluehlampe, leuchte}, {"Lampe 5000 K \xC2\xB0", gluehlampe, leuchte}},
        {"\r", header, {gluehlampe, "Caf\xE9 \x80", leuchte}, {gluehlampe, "Caf\xC3\xA9 \xE2\x82\xAC", leuchte}},
        {"\n", "NAME\xB0" + tenNmHeader(',', ""), {gluehlampe, leuchte}, {gluehlampe, leuchte}},
        {"\n", header, {gluehlampe, leuchte1252}, {gluehlampe, leuchte}, mark},
        {"\r\n", header, {leuchte1252, gluehlampe}, {leuchte, gluehlampe}, mark},
        {"\r\n", "NAME\xB0" + tenNmHeader(',', ""), {gluehlampe, leuchte}, {gluehlampe, leuchte}, mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded.front() + (c.prefix.empty() ? "" : ", marked"));
        std::string text = c.prefix + c.header + c.lineEnd;
        for (const auto& name : c.names) text += name + values + c.lineEnd;
        ASSERT_TRUE(drop(write("mixed.csv", text)));
        EXPECT_EQ(Sample_NameArray, c.loaded);
    }
    EXPECT_TRUE(messages.texts().empty());
}

// Mended fault: a quoted name holding a comma was cut at it. In a comma or
// semicolon file a field in double quotes is one field, as spreadsheets
// write it: delimiters, blanks and doubled quotes inside are its own, the
// quotes go, and a quoted number reads as a number.
TEST_F(ImportEntry, SpreadsheetQuotedFieldsAreReadWhole) {
    ASSERT_TRUE(drop(iotest::fixturePath("spreadsheet_quoted.csv")));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"F2, cool white", "Lamp \"A\"", "Bench 3"}));
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 1), 2.35);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 2), 3.0);
}

// A file above the size limit is refused before it is read (a sparse file:
// it takes no room on the disk).
TEST_F(ImportEntry, FileAboveTheSizeLimitIsRefused) {
    const std::string path = write("big.txt", plainText());
    std::filesystem::resize_file(path, std::uintmax_t(kImportFileSizeLimit) + 1);
    Sample_IDarray = {9};
    EXPECT_FALSE(drop(path));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"ERROR: File < big.txt > is larger than 512 MB and cannot "
                                                         "be imported.\nImport was cancelled."});
    EXPECT_TRUE(Sample_IDarray.empty()) << "the entry's reset only";
}

#if defined(__linux__)
// Mended fault: a named pipe chosen in the open dialog (or dropped) blocked
// the program in open() until it was killed. A path that is not a regular
// file is refused before it is opened; /dev/zero and a folder likewise.
TEST_F(ImportEntry, PathsThatAreNoRegularFileAreRefusedBeforeTheOpen) {
    const std::string fifo = (std::filesystem::path(dir.path().toStdString()) / "spectra.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (std::filesystem::path(dir.path().toStdString()) / "folder.txt").string();
    std::filesystem::create_directory(folder);
    struct Case {
        std::string path, name;
        bool dialog;
    };
    const Case cases[] = {{fifo, "spectra.txt", false},
                          {fifo, "spectra.txt", true},
                          {"/dev/zero", "zero", false},
                          {folder, "folder.txt", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.dialog ? " (dialog)" : " (dropped)"));
        Sample_NameArray = {"kept?"};
        bool loaded, released;
        {
            TestSupport::PipeRelease release(fifo);
            if (c.dialog) {
                Messages::Answer chosen;
                chosen.path = c.path;
                messages.queue(chosen);
            }
            loaded = c.dialog ? pick() : drop(c.path);
            released = release.released();
        }
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(released) << "the load opened the pipe and waited on it";
        ASSERT_FALSE(messages.texts().empty());
        EXPECT_EQ(messages.texts().back(),
                  "ERROR: File < " + c.name + " > is not a regular file and cannot be imported.\nImport was cancelled.");
        EXPECT_TRUE(Sample_NameArray.empty()) << "the entry's reset only";
    }
}
#endif

// The peak is measured on Linux, and not under a sanitizer (its shadow
// memory does not fit the capped address space).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define VELQUOR_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELQUOR_SANITIZED 1
#endif

#if defined(__linux__) && !defined(VELQUOR_SANITIZED)
// A number of kB from /proc/self/status, -1 when absent.
long long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::string(key).size()));
    return -1;
}

// Imports path in a child process and returns how far its resident memory
// rose above where it stood before (bytes), or -1 when the import failed.
// The child's address space is capped, so that a runaway import fails fast
// instead of taking the machine's memory.
long long peakGrowthOfImport(const std::string& path, long long cap) {
    int channel[2];
    if (pipe(channel) != 0) return -2;
    const pid_t child = fork();
    if (child < 0) return -2;
    if (child == 0) {
        close(channel[0]);
        long long result = -3;
        if (std::ofstream("/proc/self/clear_refs") << "5") {  // the peak starts from here
            const long long base = statusKb("VmRSS:");
            const rlimit limit{rlim_t(statusKb("VmSize:") * 1024 + cap), rlim_t(statusKb("VmSize:") * 1024 + cap)};
            setrlimit(RLIMIT_AS, &limit);
            std::string folder, name, baseName;
            const bool ok = OpenFile_Custom("", folder, name, baseName, false, path, 0, kSpectrum, false);
            result = ok ? (statusKb("VmHWM:") - base) * 1024 : -1;
        }
        (void)!::write(channel[1], &result, sizeof result);
        _exit(0);
    }
    close(channel[1]);
    long long result = -2;
    if (::read(channel[0], &result, sizeof result) != sizeof result) result = -2;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

// Mended fault: the row parser dimensioned a full spectrum for every line of
// the data, so 20 MB of short lines took 1.6 GB. Memory now follows the
// samples read: the peak stays below four times the file plus a margin.
TEST_F(ImportEntry, ImportMemoryFollowsTheSamplesRead) {
    std::string fields, values;
    for (int w = 380; w <= 730; w += 10) fields += "\t" + std::to_string(w);
    for (int r = 0; r < 36; ++r) values += "\t0." + std::to_string(1000 + r * 17);
    const std::string sample = "1\tLamp" + values + "\n";
    const std::size_t target = 8u << 20;  // bytes of each file

    struct Case {
        const char* name;
        std::string head, filler, tail;
    };
    const Case cases[] = {
        // CGATS: a few rows among many comment lines.
        {"comments.txt",
         "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME" + fields + "\nEND_DATA_FORMAT\nBEGIN_DATA\n", "#\n",
         sample + sample + "END_DATA\n"},
        // Delimited text: lines of blanks are no samples.
        {"short.txt", "ID\tNAME" + fields + "\n", " \n", sample},
        // Many real samples.
        {"samples.txt", "ID\tNAME" + fields + "\n", sample, ""},
    };
    constexpr long long kMargin = 32ll << 20;
    for (const auto& c : cases) {
        const std::string path = (std::filesystem::path(dir.path().toStdString()) / c.name).string();
        {
            std::ofstream out(path, std::ios::binary);
            out << c.head;
            for (std::size_t n = c.head.size(); n < target; n += c.filler.size()) out << c.filler;
            out << c.tail;
            out.close();
            ASSERT_TRUE(out) << "the test's file " << path << " could not be written: " << std::strerror(errno);
        }
        const long long size = static_cast<long long>(std::filesystem::file_size(path));
        const long long peak = peakGrowthOfImport(path, 4 * size + 8 * kMargin);
        if (peak == -3) GTEST_SKIP() << "the peak of resident memory cannot be reset here";
        ASSERT_GE(peak, 0) << c.name << ": the import failed";
        EXPECT_LT(peak, 4 * size + kMargin) << c.name << ": " << size << " bytes";
    }
}
#endif

}  // namespace
