// The import against its former implementation, kept in tests/io/oracle as
// the oracle: every fixture and a range of generated and mutated files give
// the same result, the same messages and the same import arrays and globals,
// bit for bit. VELQUOR_ORACLE_CASES sets the number of mutated texts
// (default 3,000).
#include <gtest/gtest.h>

#include "support/swept_qt_dir.h"
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "io/cgats_reader.h"
#include "io/import_entry.h"
#include "io/oracle/cgats_reader.h"
#include "io/oracle/import_text.h"
#include "io/oracle/import_entry.h"
#include "io/oracle/row_parsers.h"
#include "io/oracle/text_reader.h"
#include "io/import_text.h"
#include "io/row_parsers.h"
#include "io/text_reader.h"
#include "io_support.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

namespace {

using namespace GlobalVariables;
using iotest::kSpectrum;

// What one import leaves behind.
struct Outcome {
    bool ok = false;
    std::vector<std::string> requests;  // kind, text and detail of every message and dialog
    std::vector<std::uint64_t> spectra;  // rows, columns, then every value's bits
    std::vector<Integer> ids;
    std::vector<std::string> names;
    std::vector<std::string> globals;  // the scalar globals as text
    std::string fileName, baseName;

    bool operator==(const Outcome&) const = default;
};

std::string describe(const Outcome& o) {
    std::string s = std::string("result ") + (o.ok ? "true" : "false");
    for (const auto& r : o.requests) s += "\n  request: " + r;
    s += "\n  spectra: " + std::to_string(o.spectra.size()) + " words, ids " + std::to_string(o.ids.size()) +
         ", names " + std::to_string(o.names.size());
    for (const auto& g : o.globals) s += "\n  " + g;
    return s;
}

// Runs one import from the program's start state, answering the scale
// question with `scaleAnswer`, and records what it leaves.
Outcome run(const std::function<bool()>& import, int scaleAnswer) {
    iotest::resetImportState();
    Instrument_SN = "connected";
    SampleSet_RowLength = 7;
    Outcome o;
    Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
        o.requests.push_back(std::to_string(int(r.kind)) + "|" + r.text + "|" + r.detail);
        Messages::Answer a;
        a.button = scaleAnswer;
        return a;
    });
    o.ok = import();
    Messages::setHandler({});
    const auto& a = Sample_spectrumArray;
    o.spectra = {a.rows(), a.cols()};
    for (std::size_t r = 0; r < a.rows(); ++r)
        for (std::size_t c = 0; c < a.cols(); ++c) o.spectra.push_back(std::bit_cast<std::uint64_t>(a(r, c)));
    o.ids = Sample_IDarray;
    o.names = Sample_NameArray;
    char scale[40];
    std::snprintf(scale, sizeof scale, "%a", InputDataScale);
    o.globals = {"start " + std::to_string(spectrumStart), "end " + std::to_string(spectrumEnd),
                 "step " + std::to_string(spectrumBW),     std::string("scale ") + scale,
                 "condition " + MeasCondTag,               "standard " + DEVCALSTD,
                 "row length " + std::to_string(SampleSet_RowLength), "serial " + Instrument_SN};
    return o;
}

class ImportOracle : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Both readers of a text, in memory, with and without the scale check and
    // with either answer, and with a required count of 0 and 1.
    void sameText(const std::string& text, const char* what) {
        for (Integer required : {0, 1})
            for (bool check : {false, true})
                for (int answer : {0, 1}) {
                    if (!check && answer) continue;
                    sameRun(
                        [&] { return OracleGV::OpenCGATS_Custom(text, "a file.txt", required, kSpectrum, check); },
                        [&] { return OpenCGATS_Custom(text, "a file.txt", required, kSpectrum, check); }, answer, what,
                        "CGATS");
                    sameRun([&] { return OracleGV::OpenTEXT_Custom(text, "a file.txt", required, kSpectrum, check); },
                            [&] { return OpenTEXT_Custom(text, "a file.txt", required, kSpectrum, check); }, answer,
                            what, "text");
                }
    }

    // The entry on a file holding bytes.
    void sameFile(const std::string& name, const std::string& bytes, const char* what) {
        const std::string path = (std::filesystem::path(dir.path().toStdString()) / name).string();
        TestSupport::writeFile(path, bytes);
        sameEntry(path, what);
    }

    void sameEntry(const std::string& path, const char* what) {
        for (bool check : {false, true}) {
            std::string folder, oldName, oldBase, newName, newBase;
            const auto runOld = [&] {
                return OracleGV::OpenFile_Custom("", folder, oldName, oldBase, false, path, 0, kSpectrum, check);
            };
            const auto runNew = [&] {
                return OpenFile_Custom("", folder, newName, newBase, false, path, 0, kSpectrum, check);
            };
            Outcome want = run(runOld, 1), got = run(runNew, 1);
            want.fileName = oldName, want.baseName = oldBase, got.fileName = newName, got.baseName = newBase;
            expectSame(want, got, what, path.c_str());
        }
    }

    void sameRun(const std::function<bool()>& oldImport, const std::function<bool()>& newImport, int answer,
                 const char* what, const char* reader) {
        expectSame(run(oldImport, answer), run(newImport, answer), what, reader);
    }

    void expectSame(const Outcome& want, const Outcome& got, const char* what, const char* reader) {
        ++compared_;
        successes_ += want.ok;
        if (!(want == got) && ++failures_ <= 10)
            ADD_FAILURE() << what << " (" << reader << ")\nwant " << describe(want) << "\ngot  " << describe(got);
    }

    TestSupport::SweptQtDir dir;
    int failures_ = 0;
    long compared_ = 0;
    long successes_ = 0;  // imports that filled the arrays, so that not only refusals are compared
};

// ---- Generated files ----

std::string spectralNames(int from, int to, int step, const std::string& prefix) {
    std::string out;
    for (int w = from; w <= to; w += step) out += "\t" + prefix + std::to_string(w);
    return out;
}

// A CGATS file of `rows` rows; `value` writes the k-th value of row i.
std::string cgatsFile(int rows, int from, int to, int step, const std::function<std::string(int, int)>& value,
                      const std::string& name = "\"Patch %d\"", const std::string& lineEnd = "\n") {
    std::string text = "CGATS.17" + lineEnd + "ORIGINATOR\t\"test\"" + lineEnd + "LGOROWLENGTH\t12" + lineEnd +
                       "BEGIN_DATA_FORMAT" + lineEnd + "SAMPLE_ID\tSAMPLE_NAME" +
                       spectralNames(from, to, step, "SPECTRAL_NM") + lineEnd + "END_DATA_FORMAT" + lineEnd +
                       "NUMBER_OF_SETS\t" + std::to_string(rows) + lineEnd + "BEGIN_DATA" + lineEnd;
    const int count = (to - from) / step + 1;
    char label[64];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(label, sizeof label, name.c_str(), i);
        text += std::to_string(i) + "\t" + label;
        for (int k = 0; k < count; ++k) text += "\t" + value(i, k);
        text += lineEnd;
    }
    return text + "END_DATA" + lineEnd;
}

std::string fixed(double v, int places) {
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", places, v);
    return s;
}

// Number texts of every form the readers meet, and some they should not.
const std::vector<std::string>& oddNumbers() {
    static const std::vector<std::string> numbers{
        "0.5",     "0,5",     ".5",    ",5",     "-.5",     "+0.25",  "5.",     "5,",   "1e-3",    "1E+2",
        "1e",      "1e+",     "2e-",   "1.2.3",  "1,2,3",   "12abc",  "abc",    "nan",  "inf",     "-0",
        "0x10",    "1e400",   "-1e400", "1e-400", "00012.5", "3.000000000000000000000000000000000000000000000000000000000000000000001",
        "-",       "+",       "e5",    "1..2",   "1,,2",    "45.2",   "99.999", "100",  "-12.75e1", "7_"};
    return numbers;
}

TEST_F(ImportOracle, EveryFixture) {
    for (const auto& entry : std::filesystem::directory_iterator(iotest::fixtureDir())) {
        const std::string name = entry.path().filename().string();
        sameEntry(entry.path().string(), name.c_str());
        sameText(iotest::readFixture(name), name.c_str());
    }
    EXPECT_EQ(failures_, 0);
}

TEST_F(ImportOracle, GeneratedCgatsFiles) {
    const auto reflectance = [](int i, int k) { return fixed(0.05 + 0.9 * double((i * 7 + k * 13) % 100) / 100, 4); };
    const auto percent = [](int i, int k) { return fixed(5 + 90.0 * double((i * 3 + k * 11) % 100) / 100, 2); };
    const auto odd = [](int i, int k) { return oddNumbers()[std::size_t(i * 37 + k) % oddNumbers().size()]; };

    sameFile("bench.txt", cgatsFile(300, 380, 730, 10, reflectance), "10 nm reflectance");
    sameFile("percent.txt", cgatsFile(40, 380, 730, 5, percent), "5 nm percent");
    sameFile("crlf.it8", cgatsFile(20, 400, 700, 10, reflectance, "\"Deep  Red\t%d\"", "\r\n"), "CR LF, 400-700");
    sameFile("cr.cgats", cgatsFile(20, 390, 720, 10, reflectance, "Name_%d", "\r"), "CR, 390-720");
    sameFile("odd.txt", cgatsFile(60, 380, 730, 10, odd), "odd numbers");
    sameFile("unquoted.txt", cgatsFile(10, 380, 730, 10, reflectance, "Red sample %d"), "blank in an unquoted name");
    sameFile("unpaired.txt", cgatsFile(10, 380, 730, 10, reflectance, "\"Open %d"), "unpaired quote");
    sameFile("quotes.txt", cgatsFile(10, 380, 730, 10, reflectance, "a\"b c\"d\" e %d"), "quotes inside a name");

    // Comments, blank lines, white space at the ends of lines.
    std::string text = cgatsFile(30, 380, 730, 10, reflectance);
    for (std::size_t at = text.find("\n5\t"); at != std::string::npos; at = std::string::npos)
        text.insert(at + 1, "# a comment line\n\n   \t \n  # indented comment\n");
    std::string padded;
    for (char c : text) padded += c == '\n' ? std::string(" \t\n") : std::string(1, c);
    sameFile("comments.txt", text, "comments and blank lines");
    sameFile("padded.txt", padded, "white space at line ends");

    // Separators ";;" and ",," in a file without tabs.
    std::string semicolons = cgatsFile(10, 380, 730, 10, reflectance), commas = semicolons;
    for (char& c : semicolons)
        if (c == '\t') c = ';';
    semicolons.insert(0, ";;");
    for (char& c : commas)
        if (c == '\t') c = ',';
    commas.insert(0, ",,");
    sameFile("semicolons.txt", semicolons, "';;' separators");
    sameFile("commas.txt", commas, "',,' separators");
    std::string blanks = cgatsFile(10, 380, 730, 10, reflectance);
    for (char& c : blanks)
        if (c == '\t') c = ' ';
    sameFile("blanks.txt", blanks, "blank separators");

    // A cut last row, a missing END_DATA, a missing value.
    std::string cut = cgatsFile(10, 380, 730, 10, reflectance);
    cut.erase(cut.rfind('\t', cut.size() - 12));
    sameFile("cut.txt", cut, "cut file");
    std::string missing = cgatsFile(10, 380, 730, 10, reflectance);
    missing.erase(missing.find("\t0.", missing.find("Patch 4")), 7);
    sameFile("missing.txt", missing, "row with a field missing");

    // Encodings: byte-order marks, UTF-16, bytes that are not UTF-8.
    const std::string plain = cgatsFile(5, 380, 730, 10, reflectance, "\"Gr\xC3\xBCn %d\"");
    sameFile("bom.txt", "\xEF\xBB\xBF" + plain, "UTF-8 byte-order mark");
    sameFile("latin1.txt", cgatsFile(5, 380, 730, 10, reflectance, "\"Gr\xFCn %d\""), "Latin-1 bytes");
    // Every byte above ASCII, read as Windows-1252 against the system's table.
    std::string high = "\"";
    for (int b = 0x80; b <= 0xFF; ++b) high += char(b);
    sameFile("cp1252.txt", cgatsFile(2, 380, 730, 10, reflectance, high + " %d\""), "Windows-1252 bytes");
    // UTF-8 names but for one line, with each kind of line end.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string mixed = cgatsFile(5, 380, 730, 10, reflectance, "\"Gr\xC3\xBCn %d\"", end);
        mixed.replace(mixed.find("\"Gr\xC3\xBCn 3\""), 9, "\"Gr\xFCn 3\"");
        sameFile("mixed.txt", mixed, "UTF-8 but for one line");
    }
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (char c : plain) {
        if (static_cast<unsigned char>(c) >= 0x80) continue;
        utf16le += c, utf16le += '\0';
        utf16be += '\0', utf16be += c;
    }
    sameFile("utf16le.txt", utf16le, "UTF-16 LE");
    sameFile("utf16be.txt", utf16be, "UTF-16 BE");
    EXPECT_EQ(failures_, 0);
    EXPECT_GT(successes_, 20);
}

TEST_F(ImportOracle, GeneratedDelimitedTextFiles) {
    // Files with odd number texts in every fifth row (which refuse most of
    // them), and the same files without.
    for (const bool odd : {true, false})
    for (const char* delimiter : {"\t", ";", ",", " "}) {
        std::string text = std::string("ID") + delimiter + "NAME";
        for (int w = 380; w <= 730; w += 10) text += delimiter + std::to_string(w) + "nm";
        text += "\n";
        for (int i = 1; i <= 25; ++i) {
            if (i % 5 == 1)  // a quoted name that holds the delimiter, a doubled quote and blanks
                text += std::to_string(i) + delimiter + "\"Q" + delimiter + " \"\"x\"\" " + std::to_string(i) + "\"";
            else
                text += std::to_string(i) + delimiter + (i % 3 ? "Sample " : "S_") + std::to_string(i);
            for (int k = 0; k < 36; ++k)
                text += delimiter + (odd && i % 5 == 0 ? oddNumbers()[std::size_t(i + k) % oddNumbers().size()]
                                                       : fixed(0.1 + 0.02 * k, 3));
            if (i % 7 == 0) text += delimiter;  // an empty trailing field
            text += i % 4 ? "\n" : "\r\n";
            // A line of white space and a delimiter is no sample; a short
            // line with text refuses the file.
            if (i % 9 == 0) text += odd ? std::string("short line\n") : " " + std::string(delimiter) + " \n";
        }
        sameFile(std::string(odd ? "odd" : "plain") +
                     (delimiter[0] == '\t' ? "tab" : delimiter[0] == ' ' ? "blank" : "sep") + ".csv",
                 text, delimiter);
        sameText(text, delimiter);
    }
    EXPECT_EQ(failures_, 0);
    EXPECT_GT(successes_, 8);
}

// The row parsers called directly, also with ranges the readers never pass.
TEST_F(ImportOracle, RowParsersDirectly) {
    const std::string rows = "1 \"A 1\" 0,512 0.498\n# skipped\n  2\tB_2 7 8 9\n\n3 C\n";
    for (auto [start, end, step] : {std::array<Integer, 3>{380, 730, 10}, {400, 700, 10}, {380, 730, 5},
                                    {370, 730, 10}, {380, 740, 10}, {380, 730, 7}})
        for (Integer first : {-1, 2, 1}) {
            const auto setRange = [&] {
                spectrumStart = start, spectrumEnd = end, spectrumBW = step;
            };
            std::string oldMessage, newMessage;
            sameRun([&] { setRange(); return OracleGV::parseCGATS(rows, 0, 0, 1, first, "f", oldMessage); },
                    [&] { setRange(); return parseCGATS(rows, 0, 0, 1, first, "f", newMessage); }, 0, "parseCGATS",
                    "rows");
            EXPECT_EQ(oldMessage, newMessage);
            for (const char* delimiter : {"\t", ";", ",", " ", "", ";;"}) {
                oldMessage.clear(), newMessage.clear();
                sameRun(
                    [&] { setRange(); return OracleGV::parseTEXT(rows, delimiter, 3, 0, 0, 1, first, "f", oldMessage); },
                    [&] { setRange(); return parseTEXT(rows, delimiter, 3, 0, 0, 1, first, "f", newMessage); }, 0,
                    "parseTEXT", delimiter);
                EXPECT_EQ(oldMessage, newMessage);
            }
        }
    EXPECT_EQ(failures_, 0);
}

// Texts mutated at random: bytes deleted, doubled or replaced by the
// characters that steer the readers.
TEST_F(ImportOracle, MutatedTexts) {
    long cases = 3000;
    if (const char* n = std::getenv("VELQUOR_ORACLE_CASES")) cases = std::strtol(n, nullptr, 10);
    const auto reflectance = [](int i, int k) { return fixed(0.05 + 0.9 * double((i * 7 + k * 13) % 100) / 100, 4); };
    std::string delimited = "ID;NAME";
    for (int w = 380; w <= 730; w += 10) delimited += ";" + std::to_string(w);
    delimited += "\n1;a b";
    for (int k = 0; k < 36; ++k) delimited += ";45.5";
    delimited += "\n";
    const std::vector<std::string> bases{cgatsFile(3, 380, 730, 10, reflectance),
                                         cgatsFile(2, 400, 700, 5, reflectance, "\"x y %d\"", "\r\n"), delimited};
    static constexpr char kAlphabet[] = " \t\n\r\";,.#_eE+-0123456789AZ";
    std::mt19937_64 rng(37);
    for (long c = 0; c < cases; ++c) {
        std::string text = bases[std::size_t(c) % bases.size()];
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0: text.erase(at, 1 + rng() % 3); break;
            case 1: text.insert(at, text.substr(at, 1 + rng() % 4)); break;
            default: text[at] = kAlphabet[rng() % (sizeof kAlphabet - 1)];
            }
        }
        const int answer = int(rng() % 2);
        const Integer required = Integer(rng() % 3);
        sameRun([&] { return OracleGV::OpenCGATS_Custom(text, "m.txt", required, kSpectrum, true); },
                [&] { return OpenCGATS_Custom(text, "m.txt", required, kSpectrum, true); }, answer, "mutated", "CGATS");
        sameRun([&] { return OracleGV::OpenTEXT_Custom(text, "m.txt", required, kSpectrum, true); },
                [&] { return OpenTEXT_Custom(text, "m.txt", required, kSpectrum, true); }, answer, "mutated", "text");
        if (failures_ > 10) break;
    }
    EXPECT_EQ(failures_, 0);
    EXPECT_GT(successes_, cases / 10);
}

// Field counts of CGATS lines and number texts, at random from the
// characters that steer them, against the former helpers.
TEST(ImportOracleHelpers, FieldCountsAndNumbers) {
    std::mt19937_64 rng(38);
    static constexpr char kLine[] = "  \t\t\"\"#a1_.";
    static constexpr char kNumber[] = "0123456789..,,eE+- \tx";
    int failures = 0;
    for (int c = 0; c < 200000 && failures < 10; ++c) {
        std::string line(rng() % 40, ' ');
        for (char& ch : line) ch = kLine[rng() % (sizeof kLine - 1)];
        if (OracleText::cgatsFieldCount(line) != ImportText::cgatsFieldCount(line))
            ADD_FAILURE() << "[" << line << "]: " << OracleText::cgatsFieldCount(line) << " fields, now "
                          << ImportText::cgatsFieldCount(line) << " (" << ++failures << ")";
        std::string number(rng() % 24, '0');
        for (char& ch : number) ch = kNumber[rng() % (sizeof kNumber - 1)];
        if (rng() % 2) number = std::to_string(double(rng() % 100000000) / double(1 + rng() % 100000)) + number;
        const double want = OracleText::readNumber(number), got = ImportText::readNumber(number);
        if (std::bit_cast<std::uint64_t>(want) != std::bit_cast<std::uint64_t>(got))
            ADD_FAILURE() << "[" << number << "]: " << want << ", now " << got << " (" << ++failures << ")";
    }
}

}  // namespace
