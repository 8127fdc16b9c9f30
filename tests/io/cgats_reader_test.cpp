#include "io/cgats_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "io_support.h"
#include "platform/text_utilities.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace {

using namespace GlobalVariables;
using iotest::kSpectrum;
using iotest::readFixture;

std::string spectralFields(int from = 380, int to = 730, int step = 10, const std::string& prefix = "nm") {
    std::string out;
    for (int w = from; w <= to; w += step) out += " " + prefix + std::to_string(w);
    return out;
}

std::string row(int id, double value = 0.5, int count = 36) {
    std::string out = std::to_string(id) + " S" + std::to_string(id);
    for (int i = 0; i < count; ++i) out += " " + std::to_string(value);
    return out;
}

// A CGATS text with extra header lines and n rows of 36 values.
std::string cgats(const std::string& headerLines, int rows = 1, const std::string& firstLine = "CGATS.17") {
    std::string text = firstLine + "\n" + headerLines + "BEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME" + spectralFields() +
                       "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    for (int i = 1; i <= rows; ++i) text += row(i) + "\n";
    return text + "END_DATA\n";
}

// " 0.5" n times.
std::string vals(int n, const char* v = " 0.5") {
    std::string out;
    for (int i = 0; i < n; ++i) out += v;
    return out;
}

// The texts shown since the first `from` of them.
std::vector<std::string> textsSince(const Messages::Recorder& rec, std::size_t from) {
    const auto all = rec.texts();
    return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
}

class CgatsReader : public ::testing::Test {
protected:
    void SetUp() override { iotest::resetImportState(); }
    Messages::Recorder messages;  // one per test: a second Recorder would uninstall it when it ends
};

TEST_F(CgatsReader, Cgats17FileWithKeywordDeclarations) {
    Instrument_SN = "connected";
    ASSERT_TRUE(OpenCGATS_Custom(readFixture("cgats17_keywords.txt"), "k.txt", 0, kSpectrum, true))
        << (messages.texts().empty() ? "" : messages.texts()[0]);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(spectrumStart, 380);
    EXPECT_EQ(spectrumEnd, 730);
    EXPECT_EQ(spectrumBW, 10);
    EXPECT_EQ(InputDataScale, 1.0);
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2, 3}));
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Deep Red 2", "White", "Light Grey"}));
    ASSERT_EQ(Sample_spectrumArray.cols(), 3u);
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t r = 0; r < 36; ++r)
            ASSERT_NEAR(Sample_spectrumArray.at(r, s), double(s + 1) / 10 + double(r) / 1000, 1e-12) << s << " " << r;
    // The KEYWORD declarations in front of the keyword lines are not the keywords.
    EXPECT_EQ(SampleSet_RowLength, 6);
    EXPECT_EQ(Instrument_SN, "4711042");
    EXPECT_EQ(DEVCALSTD, "XRGA");
    EXPECT_EQ(MeasCondTag, "M2");
}

// Mended fault: with the regular expression, the blank between "A1" and
// "Deep Red 2" was taken as a blank inside quotes; the two fields joined and
// every spectral value moved one column to the left.
TEST_F(CgatsReader, TwoQuotedFieldsPerRowKeepTheirColumns) {
    ASSERT_TRUE(OpenCGATS_Custom(readFixture("cgats_two_quoted_fields.txt"), "q.txt", 0, kSpectrum, false));
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"A1", "A2"})) << "SAMPLE_LOC supplies the names";
    EXPECT_NEAR(Sample_spectrumArray.at(0, 0), 0.1, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(35, 0), 0.135, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(35, 1), 0.235, 1e-12);
}

TEST_F(CgatsReader, PercentDataIt8WithCrLfTabsAnd5nmSteps) {
    const std::string text = readFixture("it8_crlf_5nm_percent.it8");
    Messages::Answer scale;
    scale.button = 1;  // "Scale R to 1"
    messages.queue(scale);
    ASSERT_TRUE(OpenCGATS_Custom(text, "p.it8", 0, kSpectrum, true));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, Messages::Kind::Modal);
    EXPECT_EQ(messages.requests()[0].text, "SelectScaleDialog");
    EXPECT_EQ(spectrumStart, 400);
    EXPECT_EQ(spectrumEnd, 700);
    EXPECT_EQ(spectrumBW, 5);
    EXPECT_EQ(InputDataScale, 0.01);
    ASSERT_EQ(Sample_spectrumArray.rows(), 71u);
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2}));
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"P1", "P2"}));
    // 10,0 % at 400 nm, padded down to 380 nm; 16,0 % at 700 nm, padded up to 730 nm.
    EXPECT_NEAR(Sample_spectrumArray.at(0, 0), 0.1, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(4, 0), 0.1, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(36, 1), 0.232, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(70, 0), 0.16, 1e-12);
    EXPECT_EQ(SampleSet_RowLength, 0) << "IT8.7/2 has no default row length";

    // "No change" keeps the values; without checkScale no question is asked.
    ASSERT_TRUE(OpenCGATS_Custom(text, "p.it8", 0, kSpectrum, true));
    EXPECT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(InputDataScale, 1.0);
    EXPECT_NEAR(Sample_spectrumArray.at(36, 1), 23.2, 1e-9);
    ASSERT_TRUE(OpenCGATS_Custom(text, "p.it8", 0, kSpectrum, false));
    EXPECT_EQ(messages.requests().size(), 2u);
}

TEST_F(CgatsReader, ScaleQuestionOnlyAboveOne) {
    const std::string head =
        "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID" + spectralFields() + "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    // Mean at 560 nm exactly 1: no question.
    ASSERT_TRUE(OpenCGATS_Custom(head + "1" + vals(36, " 0.5") + "\n2" + vals(36, " 1.5") + "\nEND_DATA\n", "f", 0,
                                 kSpectrum, true));
    EXPECT_TRUE(messages.requests().empty());
    ASSERT_TRUE(OpenCGATS_Custom(head + "1" + vals(36, " 1.01") + "\nEND_DATA\n", "f", 0, kSpectrum, true));
    EXPECT_EQ(messages.requests().size(), 1u);
}

TEST_F(CgatsReader, RefusedFilesShowTheirMessage) {
    struct Case {
        const char* fixture;
        const char* message;
    };
    const Case cases[] = {
        {"cgats_single_line.txt", "ERROR: File < f > is written as a single-line.\nImport was cancelled."},
        {"cgats_no_end_format.txt", "ERROR: File < f > has no < END_DATA_FORMAT > tag.\nImport was cancelled."},
        {"cgats_no_begin_data.txt", "ERROR: File < f > has no < BEGIN_DATA > tag.\nImport was cancelled."},
        {"cgats_two_fields.txt", "ERROR: File < f > has not enough data fields.\nImport was cancelled."},
        {"cgats_lab_only.txt", "ERROR: The data type(s) in this file cannot be used by the program."},
        {"cgats_no_rows.txt", "ERROR: File < f > has no data.\nImport was cancelled."},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        spectrumBW = 99;
        MeasCondTag = "old";
        EXPECT_FALSE(OpenCGATS_Custom(readFixture(c.fixture), "f", 0, kSpectrum, false)) << c.fixture;
        EXPECT_EQ(textsSince(messages, before), std::vector<std::string>{c.message}) << c.fixture;
        EXPECT_EQ(InputDataScale, 1.0);
        EXPECT_TRUE(MeasCondTag.empty());
    }
    // A caller that does not take spectra gets the type message too.
    const std::size_t before = messages.texts().size();
    EXPECT_FALSE(OpenCGATS_Custom(cgats(""), "f", 0, {"XYZ"}, false));
    EXPECT_EQ(textsSince(messages, before),
              std::vector<std::string>{"ERROR: The data type(s) in this file cannot be used by the program."});
}

TEST_F(CgatsReader, HeaderKeywords) {
    struct Case {
        const char* header;
        const char* measCond;
        const char* devcal;
        Integer rowLength;
    };
    const Case cases[] = {
        {"FILTER\t\"UVcut\"\n", "M2", "", 0},
        {"FILTER\tno\n", "M0", "", 0},
        {"FILTER\tD50\n", "M1", "", 0},
        {"filter\tm1\n", "M1", "", 0},
        {"FILTER\tPolarized\n", "M3", "", 0},
        {"FILTER\tmultiple\nMEASUREMENT_CONDITION\t\"M0 M1 M2\"\n", "M0 M1 M2", "", 0},
        {"FILTER\tmultiple\nMEASUREMENT_CONDITION\t\"m1\"\n", "m1", "", 0},
        {"FILTER\tmultiple\n", "", "", 0},
        {"FILTER\tother\nMEASUREMENT_SOURCE\t\"Illumination=D50 Filter=UVcut\"\n", "", "", 0},
        {"FILTERS\tno\nMEASUREMENT_SOURCE\t\"Filter=UVcut\"\n", "", "", 0},
        {"KEYWORD\t\"FILTER\"\nMEASUREMENT_SOURCE\t\"Illumination=D50 ObserverAngle=2 WhiteBase=Abs Filter=UVcut\"\n",
         "M2", "", 0},
        {"MEASUREMENT_SOURCE\t\"Illumination=D50 ObserverAngle=2 WhiteBase=Abs Filter=M2\"\n", "", "", 0},
        {"MEASUREMENT_SOURCE\t\"Illumination=D50 Filter=UVcut WhiteBase=Abs\"\n", "", "", 0},
        {"MEASUREMENT_SOURCE\t\"Illumination=D50 MeasurementCondition=M1 Filter=D50\"\n", "M1", "", 0},
        {"MEASUREMENT_SOURCE\t\"MeasurementCondition=unknown Filter=no\"\n", "", "", 0},
        {"MEASUREMENT_SOURCE\t\"MeasurementCondition=multiple Filter=no\"\n", "multiple", "", 0},
        {"MEASUREMENT_SOURCE\t\"Illumination=D50 MeasurementCondition=M0\"\n", "M0", "", 0},
        // The source of the program's own files, one quoted string or in the doubled quotes of older files.
        {"MEASUREMENT_SOURCE\t\"S1: Reflectance (M0)\tIlluminant:D50\tWhiteBase=Automatic\tFilter=no\"\n", "M0", "", 0},
        {"MEASUREMENT_SOURCE\t\"\"S1: Reflectance (M0)\tIlluminant:D50\tWhiteBase=Automatic\tFilter=UVcut\"\"\n", "M2", "",
         0},
        {"DEVCALSTD\txrga\n", "", "xrga", 0},
        {"DEVCALSTD\t\"NIST\"\n", "", "NIST", 0},
        {"DEVCALSTD\tM1\n", "", "", 0},
        {"DEVCALSTD\tXRGA2\n", "", "", 0},
        {"KEYWORD\t\"DEVCALSTD\"\n", "", "", 0},
        {"LGOROWLENGTH\t6\n", "", "", 6},
        {"LGOROWLENGTH\t6.9\n", "", "", 6},
        {"LGOROWLENGTH\t\"6\"\n", "", "", 0},
        {"LGOROWLENGTH\n", "", "", 0},
        // Mended fault: the declaration in front of the keyword line made the row length 0.
        {"KEYWORD\t\"LGOROWLENGTH\"\nLGOROWLENGTH\t12\n", "", "", 12},
        {"# LGOROWLENGTH 8 in a comment\nLGOROWLENGTH 12\n", "", "", 12},
    };
    for (const auto& c : cases) {
        iotest::resetImportState();
        ASSERT_TRUE(OpenCGATS_Custom(cgats(c.header), "f", 0, kSpectrum, false)) << c.header;
        EXPECT_EQ(MeasCondTag, c.measCond) << c.header;
        EXPECT_EQ(DEVCALSTD, c.devcal) << c.header;
        EXPECT_EQ(SampleSet_RowLength, c.rowLength) << c.header;
    }
}

// Mended fault: INSTRUMENT_SN was found inside its KEYWORD declaration, and
// an empty value there replaced the connected instrument's serial number.
TEST_F(CgatsReader, SerialNumberFromTheKeywordLineOnly) {
    struct Case {
        const char* header;
        const char* serial;
    };
    const Case cases[] = {
        {"INSTRUMENT_SN\t\"1234\"\n", "1234"},
        {"INSTRUMENT_SN 1234\n", " 1234"},
        {"KEYWORD\t\"INSTRUMENT_SN\"\nINSTRUMENT_SN\t\"99\"\n", "99"},
        {"KEYWORD\t\"INSTRUMENT_SN\"\n", "connected"},
        {"INSTRUMENT_SN\t\"\"\n", "connected"},
        {"ORIGINATOR\t\"no serial\"\n", "connected"},
    };
    for (const auto& c : cases) {
        Instrument_SN = "connected";
        ASSERT_TRUE(OpenCGATS_Custom(cgats(c.header), "f", 0, kSpectrum, false)) << c.header;
        EXPECT_EQ(Instrument_SN, c.serial) << c.header;
    }
    // A file that fails after the header still leaves its serial number, as intended.
    Instrument_SN = "connected";
    EXPECT_FALSE(OpenCGATS_Custom(cgats("INSTRUMENT_SN\t77\n"), "f", 2, kSpectrum, false));
    EXPECT_EQ(Instrument_SN, "77");
}

TEST_F(CgatsReader, FormatColumnsAndSpectralRange) {
    struct Case {
        std::string format;
        Integer start, end, bw;
        bool ok;
    };
    const Case cases[] = {
        {"SAMPLE_ID SAMPLE_NAME" + spectralFields(360, 780), 380, 730, 10, true},
        {"SAMPLE_ID SAMPLE_NAME" + spectralFields(390, 730, 5), 390, 730, 5, true},
        {"SAMPLE_ID SAMPLE_NAME" + spectralFields(400, 700, 5, "SPECTRAL_NM"), 400, 700, 5, true},
        {"SAMPLE_ID" + spectralFields(400, 700), 400, 700, 10, true},
        {"SAMPLE_ID SAMPLE_NAME" + spectralFields(380, 690), 380, 0, 10, false},
        {"SAMPLE_ID SAMPLE_NAME nm380 XYZ_X XYZ_Y", 380, 0, 0, false},
        {"SAMPLE_ID XYZ_X XYZ_Y XYZ_Z", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // One row with as many fields as the format declares, a name only
        // where the format has one.
        const auto fieldCount = Text::split(c.format, ' ').size();
        const bool named = c.format.find("SAMPLE_NAME") != std::string::npos;
        const std::string data = named ? row(1, 0.5, int(fieldCount) - 2) : "1" + vals(int(fieldCount) - 1);
        const std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\n" + c.format + "\nEND_DATA_FORMAT\nBEGIN_DATA\n" +
                                 data + "\nEND_DATA\n";
        EXPECT_EQ(OpenCGATS_Custom(text, "f", 0, kSpectrum, false), c.ok) << c.format;
        EXPECT_EQ(spectrumStart, c.start) << c.format;
        EXPECT_EQ(spectrumEnd, c.end) << c.format;
        EXPECT_EQ(spectrumBW, c.bw) << c.format;
    }

    // Identifier and name precedence; the format block may span lines.
    const std::string values = vals(36);
    const std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_NO SAMPLE_ID\nSAMPLE_NAME\tSAMPLE_LOC" +
                             spectralFields() + "\nEND_DATA_FORMAT\nBEGIN_DATA\n5 6 Name Loc" + values + "\nEND_DATA\n";
    ASSERT_TRUE(OpenCGATS_Custom(text, "f", 0, kSpectrum, false));
    EXPECT_EQ(Sample_IDarray, std::vector<Integer>{6});
    EXPECT_EQ(Sample_NameArray, std::vector<std::string>{"Loc"});
    const std::string withSampleId = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SampleID SAMPLE_NAME" + spectralFields() +
                                     "\nEND_DATA_FORMAT\nBEGIN_DATA\n5 6 Name" + values + "\nEND_DATA\n";
    ASSERT_TRUE(OpenCGATS_Custom(withSampleId, "f", 0, kSpectrum, false));
    EXPECT_EQ(Sample_IDarray, std::vector<Integer>{6});
}

TEST_F(CgatsReader, TextFrameAndDataBlock) {
    const std::string body = row(1);
    struct Case {
        std::string text;
        bool ok;
        std::size_t samples;
        const char* message;
    };
    const std::string head =
        "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME" + spectralFields() + "\nEND_DATA_FORMAT\n";
    std::string semicolons = head + "BEGIN_DATA\n" + body + "\nEND_DATA\n";
    for (char& c : semicolons)
        if (c == ' ') c = ';';
    semicolons.replace(semicolons.find("SAMPLE_ID;"), 10, "SAMPLE_ID;;");
    std::string lowerTags = head + "begin_data\n" + body + "\nend_data\n";
    lowerTags.replace(lowerTags.find("END_DATA_FORMAT"), 15, "end_data_format");
    const Case cases[] = {
        {"\n\n  \t" + head + "\n\nBEGIN_DATA\n\n" + body + "\n\n" + row(2) + "\nEND_DATA", true, 2, ""},
        {head + "BEGIN_DATA\r\n" + body + "\r" + row(2) + "\rEND_DATA", true, 2, ""},
        {head + "BEGIN_DATA " + body + " END_DATA\n", true, 1, ""},
        {head + "BEGIN_DATA\nEND_DATA\n", false, 0, "ERROR: File < f > has no data.\nImport was cancelled."},
        {head + "BEGIN_DATA\r\n" + body + "\r" + row(2), false, 0,
         "ERROR: File < f > has no < END_DATA > tag after < BEGIN_DATA > in line 5.\nImport was cancelled."},
        {head + "BEGIN_DATA   \nEND_DATA\n", false, 0, "ERROR: File < f > has ZERO sample.\nImport was cancelled."},
        {semicolons, true, 1, ""},
        {lowerTags, true, 1, ""},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        EXPECT_EQ(OpenCGATS_Custom(c.text, "f", 0, kSpectrum, false), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(Sample_spectrumArray.cols(), c.samples) << c.text;
            EXPECT_EQ(Sample_spectrumArray.at(35, 0), 0.5);
        } else {
            EXPECT_EQ(textsSince(messages, before), std::vector<std::string>{c.message}) << c.text;
        }
    }
}

TEST_F(CgatsReader, ChartKindGivesTheRowLength) {
    struct Case {
        const char* firstLine;
        const char* header;
        int rows;
        Integer rowLength;
    };
    const Case cases[] = {
        {"CGATS.17", "", 1485, 33},     {"TC1617 chart", "", 1617, 49}, {"CGATS.17", "", 1617, 33},
        {"LOGO_IS126422", "", 24, 33},  {"IS12642", "", 928, 0},        {"ECI2002", "LGOROWLENGTH\t12\n", 1485, 12},
        {"generic file", "", 1617, 33},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenCGATS_Custom(cgats(c.header, c.rows, c.firstLine), "f", 0, kSpectrum, false)) << c.firstLine;
        EXPECT_EQ(Sample_spectrumArray.cols(), std::size_t(c.rows));
        EXPECT_EQ(SampleSet_RowLength, c.rowLength) << c.firstLine << " " << c.rows;
    }
}

// An exception anywhere in the reader ends the import with a coded message;
// here it leaves the scale question.
TEST_F(CgatsReader, ExceptionsGiveTheCodedMessages) {
    std::string percent = cgats("");
    for (std::size_t p; (p = percent.find(" 0.500000")) != std::string::npos;) percent.replace(p, 9, " 50");
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<std::string> shown;
        Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
            if (r.kind == Messages::Kind::Modal) {
                if (kind == 0) throw std::out_of_range("index");
                throw std::runtime_error("dialog failed");
            }
            shown.push_back(r.text);
            return {};
        });
        EXPECT_FALSE(OpenCGATS_Custom(percent, "p.txt", 0, kSpectrum, true));
        Messages::setHandler({});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], kind == 0
                                ? "(Error Code: OCC-1) An OutOfBoundsException occured while reading\n< p.txt >.\n"
                                  "Import was cancelled. Please contact Orvanel for help."
                                : "(Error Code: OCC-2) An Exception error occured while reading\n< p.txt >.\n"
                                  "dialog failed Error No.: 0\nImport was cancelled. Please contact Orvanel for help.");
    }
}

// Mended fault: a row cut short was filled with zeros, one with a field too
// many shifted nothing into view, and a block cut before END_DATA gave a
// sample made of the cut tag; all were imported without a word. Such a file
// is refused with the line named, and the previous import stays.
TEST_F(CgatsReader, CutOrDamagedRowsRefuseTheFile) {
    const std::string head =
        "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME" + spectralFields() + "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {head + row(1) + "\n" + row(2, 0.5, 20) + "\n" + row(3) + "\nEND_DATA\n",
         "ERROR: File < f > has 22 fields in line 7, but its data format declares 38.\nImport was cancelled."},
        {head + row(1) + "\n" + row(2, 0.5, 37) + "\nEND_DATA\n",
         "ERROR: File < f > has 39 fields in line 7, but its data format declares 38.\nImport was cancelled."},
        // Blank lines in front and inside count as lines of the file; blanks
        // and tabs at a row's end, comment lines and blank rows are no fields.
        {"\r\n  \r\n" + head + row(1) + " \t\n# note\n\n\n   \n7 \"Dark red\" 0.5 0.5\nEND_DATA\n",
         "ERROR: File < f > has 4 fields in line 13, but its data format declares 38.\nImport was cancelled."},
        {head + row(1) + "\n" + row(2) + "\nEND_DA",
         "ERROR: File < f > has no < END_DATA > tag after < BEGIN_DATA > in line 5.\nImport was cancelled."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenCGATS_Custom(cgats("", 2), "f", 0, kSpectrum, false));
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenCGATS_Custom(c.text, "f", 0, kSpectrum, false)) << c.text;
        EXPECT_EQ(textsSince(messages, before), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2})) << "nothing of the refused file is imported";
        EXPECT_EQ(Sample_spectrumArray.cols(), 2u);
    }

    // Every copy of a file cut inside its data block is refused; cut right
    // behind END_DATA it is whole.
    const std::string whole = head + row(1) + "\n2 \"Deep Red 2\"" + vals(36) + "\n" + row(3) + "\nEND_DATA\n";
    const std::size_t dataStart = head.size(), tagEnd = whole.size() - 1;
    for (std::size_t cut = dataStart; cut < tagEnd; ++cut) {
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenCGATS_Custom(whole.substr(0, cut), "f", 0, kSpectrum, false)) << "cut at " << cut;
        EXPECT_EQ(textsSince(messages, before).size(), 1u) << "cut at " << cut;
    }
    ASSERT_TRUE(OpenCGATS_Custom(whole.substr(0, tagEnd), "f", 0, kSpectrum, false));
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2, 3}));
}

// Mended fault: a spectral cell that was no number read as 0 ("1e400" as
// infinity) and the file loaded; now the file is refused, naming the cell.
TEST_F(CgatsReader, SpectralCellThatIsNoFiniteNumberRefusesTheFile) {
    const std::string head =
        "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME" + spectralFields() + "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    // Row 2 with its 400 nm cell (field 5) replaced.
    auto file = [&](const std::string& cell) {
        return head + row(1) + "\n2 S2 0.5 0.5 " + cell + vals(33) + "\n" + row(3) + "\nEND_DATA\n";
    };
    for (const char* cell : {"nan", "abc", "1e400", "-inf", "12abc", "0.5.5", "1e"}) {
        ASSERT_TRUE(OpenCGATS_Custom(cgats("", 2), "f", 0, kSpectrum, false));
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenCGATS_Custom(file(cell), "f", 0, kSpectrum, false)) << cell;
        EXPECT_EQ(textsSince(messages, before),
                  std::vector<std::string>{"ERROR: File < f > has \"" + std::string(cell) +
                                           "\" in line 7, field 5, where a spectral value must be a finite number."
                                           "\nImport was cancelled."})
            << cell;
        EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2})) << "nothing of the refused file is imported";
    }
    // Numbers in every written form are read.
    for (const char* cell : {"0.25", "+0.25", ".25", "0,25", "2.5e-1", "25E-2", "  0.25"}) {
        ASSERT_TRUE(OpenCGATS_Custom(file(cell), "f", 0, kSpectrum, false)) << cell;
        EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(2, 1), 0.25) << cell;
    }
}

// Mended fault: a field such as LOT1380 in front of the spectral fields was
// taken for the 380 nm column, and the file was refused.
TEST_F(CgatsReader, FieldNameHolding380IsNoSpectralColumnUnlessTheSequenceGoesOn) {
    std::string values;
    for (int r = 0; r < 36; ++r) values += " " + std::to_string(0.1 + 0.01 * r);
    const std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID LOT1380 SAMPLE_NAME" + spectralFields() +
                             "\nEND_DATA_FORMAT\nBEGIN_DATA\n1 77 A" + values + "\nEND_DATA\n";
    ASSERT_TRUE(OpenCGATS_Custom(text, "f", 0, kSpectrum, false));
    EXPECT_EQ(spectrumStart, 380);
    EXPECT_EQ(spectrumBW, 10);
    EXPECT_EQ(spectrumEnd, 730);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);
    EXPECT_EQ(Sample_NameArray, std::vector<std::string>{"A"});
}

// Mended fault: spectral fields at a step the program does not take gave
// only "the data type(s) cannot be used"; the message now names the step.
TEST_F(CgatsReader, UnreadableStepIsNamed) {
    struct Case {
        std::string fields;
        const char* message;
    };
    std::string third;
    for (int k = 0; k <= 105; ++k)
        third += " nm" + std::to_string(380 + k * 10 / 3) + (k % 3 == 0 ? "" : k % 3 == 1 ? ".33" : ".67");
    const Case cases[] = {
        {third, "ERROR: File < f > has spectral data in steps of 3.33 nm; only steps of 10 nm and 5 nm can be read."
                "\nImport was cancelled."},
        {spectralFields(380, 780, 20), "ERROR: File < f > has spectral data in steps of 20 nm; only steps of 10 nm "
                                       "and 5 nm can be read.\nImport was cancelled."},
        {spectralFields(400, 700, 1, "R"), "ERROR: File < f > has spectral data in steps of 1 nm; only steps of 10 nm "
                                           "and 5 nm can be read.\nImport was cancelled."},
        {" nm380 XYZ_X XYZ_Y", "ERROR: The data type(s) in this file cannot be used by the program."},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        const std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID" + c.fields +
                                 "\nEND_DATA_FORMAT\nBEGIN_DATA\n1 0.5\nEND_DATA\n";
        EXPECT_FALSE(OpenCGATS_Custom(text, "f", 0, kSpectrum, false)) << c.fields;
        EXPECT_EQ(textsSince(messages, before), std::vector<std::string>{c.message}) << c.fields;
    }
}

}  // namespace
