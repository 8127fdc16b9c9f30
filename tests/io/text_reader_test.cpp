#include "io/text_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "io/import_text.h"
#include "io_support.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace {

using namespace GlobalVariables;
using iotest::kSpectrum;
using iotest::readFixture;

std::string joined(int from, int to, int step, const std::string& sep, const std::string& prefix = "") {
    std::string out;
    for (int w = from; w <= to; w += step) out += (w == from ? "" : sep) + prefix + std::to_string(w);
    return out;
}

std::string repeated(int n, const std::string& value, const std::string& sep) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? sep : "") + value;
    return out;
}

class TextReader : public ::testing::Test {
protected:
    void SetUp() override {
        iotest::resetImportState();
        MeasCondTag = "from before";
        DEVCALSTD = "from before";
    }
    std::vector<std::string> textsSince(std::size_t from) const {
        const auto all = messages.texts();
        return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
    }
    Messages::Recorder messages;
};

TEST_F(TextReader, ExcelTabTextWithByteOrderMarkCrLfAndNamesWithBlanks) {
    // The entry strips the byte-order mark as a text stream does; the reader
    // must also cope with a header that still carries it.
    for (const std::string& text : {readFixture("excel_tab.txt").substr(3), readFixture("excel_tab.txt")}) {
        ASSERT_TRUE(OpenTEXT_Custom(text, "x.txt", 0, kSpectrum, false));
        EXPECT_EQ(spectrumStart, 380);
        EXPECT_EQ(spectrumEnd, 730);
        EXPECT_EQ(spectrumBW, 10);
        EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2, 3}));
        EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Red sample", "Blue", "Old  paper"}));
        ASSERT_EQ(Sample_spectrumArray.cols(), 3u);
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t r = 0; r < 36; ++r)
                ASSERT_NEAR(Sample_spectrumArray.at(r, s), double(s + 1) / 10 + double(r) / 1000, 1e-12);
        EXPECT_TRUE(MeasCondTag.empty());
        EXPECT_TRUE(DEVCALSTD.empty());
        EXPECT_EQ(InputDataScale, 1.0);
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(TextReader, ExcelSemicolonTextWithDecimalCommas) {
    ASSERT_TRUE(OpenTEXT_Custom(readFixture("excel_semicolon.csv"), "s.csv", 0, kSpectrum, true));
    EXPECT_TRUE(messages.requests().empty()) << "reflectance on the 0-1 scale raises no question";
    EXPECT_EQ(spectrumStart, 400);
    EXPECT_EQ(spectrumEnd, 700);
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2})) << "the third line of semicolons and blanks is no sample";
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Light blue", "Ochre"}));
    EXPECT_NEAR(Sample_spectrumArray.at(0, 0), 0.1, 1e-12);    // 380 nm repeats 400 nm
    EXPECT_NEAR(Sample_spectrumArray.at(2, 0), 0.1, 1e-12);    // 400 nm
    EXPECT_NEAR(Sample_spectrumArray.at(32, 1), 0.23, 1e-12);  // 700 nm
    EXPECT_NEAR(Sample_spectrumArray.at(35, 1), 0.23, 1e-12);
}

TEST_F(TextReader, DelimiterFieldsAndSpectralRange) {
    const std::string noSpectra =
        "ERROR: There is no recognizable spectral data in this file.\nImport was cancelled.";
    struct Case {
        std::string header;
        Integer start, end, bw;
        std::string message;  // when refused
    };
    const Case cases[] = {
        {"SAMPLE_ID,SAMPLE_NAME," + joined(380, 730, 10, ",", "nm"), 380, 730, 10, ""},
        {"id;na,me;" + joined(380, 730, 5, ";"), 380, 730, 5, ""},  // ";" wins over ","
        {"ID\tNAME;x\t" + joined(400, 700, 10, "\t"), 400, 700, 10, ""},
        {"ID   NAME  " + joined(390, 730, 10, " "), 390, 730, 10, ""},
        {"ID NAME " + joined(380, 690, 10, " "), 380, 0, 10, noSpectra},
        // Mended fault: a step the program does not take is named.
        {"ID NAME " + joined(380, 730, 20, " "), 380, 0, 0,
         "ERROR: File < f.txt > has spectral data in steps of 20 nm; only steps of 10 nm and 5 nm can be read.\n"
         "Import was cancelled."},
        // Mended fault: a name holding "380" in front of the spectral fields
        // was taken for the first of them.
        {"ID Lamp380 " + joined(380, 730, 10, " "), 380, 730, 10, ""},
        {"ID NAME L* a* b*", 0, 0, 0, noSpectra},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        const char d = c.header.find('\t') != std::string::npos  ? '\t'
                       : c.header.find(';') != std::string::npos ? ';'
                       : c.header.find(',') != std::string::npos ? ','
                                                                 : ' ';
        // One value under each spectral field of the header.
        std::string cleaned = c.header;
        if (d == ' ') ImportText::collapseRuns(cleaned, ' ');
        const int n = int(std::count(cleaned.begin(), cleaned.end(), d)) - 1;
        const std::string text = c.header + "\n1" + std::string(1, d) + "A" + std::string(1, d) +
                                 repeated(n, "0.5", std::string(1, d)) + "\n";
        const bool ok = OpenTEXT_Custom(text, "f.txt", 0, kSpectrum, false);
        EXPECT_EQ(ok, c.end != 0) << c.header;
        EXPECT_EQ(spectrumStart, c.start) << c.header;
        EXPECT_EQ(spectrumEnd, c.end) << c.header;
        EXPECT_EQ(spectrumBW, c.bw) << c.header;
        if (!ok) {
            EXPECT_EQ(textsSince(before), std::vector<std::string>{c.message}) << c.header;
        } else {
            EXPECT_EQ(Sample_IDarray, std::vector<Integer>{1}) << c.header;
            EXPECT_EQ(Sample_spectrumArray.at(35, 0), 0.5) << c.header;
        }
    }

    // A LOT1380 column keeps its place: the spectra start behind it.
    std::string values;
    for (int r = 0; r < 36; ++r) values += "\t" + std::to_string(0.1 + 0.01 * r);
    ASSERT_TRUE(OpenTEXT_Custom("ID\tLOT1380\t" + joined(380, 730, 10, "\t", "nm") + "\n1\t77" + values + "\n", "f.txt",
                                0, kSpectrum, false));
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);
    // 3.33 nm steps are named too.
    std::string third;
    for (int k = 0; k <= 105; ++k)
        third += "\t" + std::to_string(380 + k * 10 / 3) + (k % 3 == 0 ? "" : k % 3 == 1 ? ".33" : ".67");
    const std::size_t before = messages.texts().size();
    EXPECT_FALSE(OpenTEXT_Custom("ID" + third + "\n1\t0.5\n", "f.txt", 0, kSpectrum, false));
    EXPECT_EQ(textsSince(before), std::vector<std::string>{"ERROR: File < f.txt > has spectral data in steps of 3.33 "
                                                           "nm; only steps of 10 nm and 5 nm can be read.\nImport "
                                                           "was cancelled."});
}

TEST_F(TextReader, RefusedFilesShowTheirMessage) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {readFixture("only_blanks.txt"), "ERROR: File < f.txt > has no data.\nImport was cancelled."},
        {readFixture("single_line.txt"), "ERROR: File < f.txt > is written as a single-line.\nImport was cancelled."},
        {readFixture("no_delimiter.txt"),
         "ERROR: File < f.txt > has no identifiable field delimiter.\nImport was cancelled."},
        {readFixture("two_fields.csv"), "ERROR: File < f.txt > has not enough data fields.\nImport was cancelled."},
        {readFixture("no_spectral_end.txt"),
         "ERROR: There is no recognizable spectral data in this file.\nImport was cancelled."},
        // Only the header line: the parser finds no sample data.
        {"ID\tNAME\t" + joined(380, 730, 10, "\t"),
         "ERROR: File < f.txt > is written as a single-line.\nImport was cancelled."},
        {"ID\tNAME\t" + joined(380, 730, 10, "\t") + "\n",
         "ERROR: File < f.txt > has no sample data.\nImport was cancelled."},
        // Lines shorter than the header were passed over; they are refused now.
        {"ID\tNAME\t" + joined(380, 730, 10, "\t") + "\n1\tA\t0.5\n2\tB\t0.5\n",
         "ERROR: File < f.txt > has 3 fields in line 2, but its header line has 38.\nImport was cancelled."},
        {"ID\tNAME\t" + joined(380, 730, 10, "\t") + "\n \t \n",
         "ERROR: File < f.txt > has ZERO sample.\nImport was cancelled."},
    };
    for (const auto& c : cases) {
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenTEXT_Custom(c.text, "f.txt", 0, kSpectrum, false)) << c.text;
        EXPECT_EQ(textsSince(before), std::vector<std::string>{c.message}) << c.text;
        EXPECT_TRUE(MeasCondTag.empty());
        EXPECT_EQ(InputDataScale, 1.0);
    }
}

// A spectral cell that is no finite number refuses the file with its line
// (blank lines counted as the file has them) and field; it read as 0 before.
TEST_F(TextReader, SpectralCellThatIsNoFiniteNumberRefusesTheFile) {
    const std::string head = "\n\nID\tNAME\t" + joined(380, 730, 10, "\t") + "\n1\tA\t" + repeated(36, "0.5", "\t") + "\n\n";
    for (const char* cell : {"nan", "NaN", "abc", "1e400"}) {
        const std::string text = head + "2\tB\t" + repeated(35, "0.5", "\t") + "\t" + cell + "\n";
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenTEXT_Custom(text, "f.txt", 0, kSpectrum, false)) << cell;
        EXPECT_EQ(textsSince(before),
                  std::vector<std::string>{"ERROR: File < f.txt > has \"" + std::string(cell) +
                                           "\" in line 6, field 38, where a spectral value must be a finite "
                                           "number.\nImport was cancelled."})
            << cell;
    }
    // A longer text is quoted to 24 bytes, cut before a character that does
    // not fit whole (it was cut inside the UTF-8 sequence of an "é").
    const struct {
        std::string cell, shown;
    } longer[] = {
        {"abcdefghijklmnopqrstuvw\xC3\xA9tage", "abcdefghijklmnopqrstuvw"},       // é over bytes 24-25
        {"abcdefghijklmnopqrstuvwe\xCC\x81t", "abcdefghijklmnopqrstuvw"},         // e and its accent
        {"abcdefghijklmnopqrstuv\xF0\x9F\x98\x80x", "abcdefghijklmnopqrstuv"},     // an emoji over bytes 23-26
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
    };
    for (const auto& c : longer) {
        const std::string text = head + "2\tB\t" + repeated(35, "0.5", "\t") + "\t" + c.cell + "\n";
        const std::size_t before = messages.texts().size();
        EXPECT_FALSE(OpenTEXT_Custom(text, "f.txt", 0, kSpectrum, false)) << c.cell;
        EXPECT_EQ(textsSince(before),
                  std::vector<std::string>{"ERROR: File < f.txt > has \"" + c.shown +
                                           "...\" in line 6, field 38, where a spectral value must be a finite "
                                           "number.\nImport was cancelled."})
            << c.cell;
    }
}

TEST_F(TextReader, LastLineWithoutLineEndAndRequiredCount) {
    const std::string text = "ID\tNAME\t" + joined(380, 730, 10, "\t") + "\r1\tA\t" + repeated(36, "0.5", "\t") +
                             "\r\r2\tB\t" + repeated(36, "0.6", "\t");
    ASSERT_TRUE(OpenTEXT_Custom(text, "f.txt", 2, kSpectrum, false));
    EXPECT_EQ(Sample_spectrumArray.cols(), 2u);
    EXPECT_EQ(Sample_spectrumArray.at(10, 1), 0.6);
    EXPECT_FALSE(OpenTEXT_Custom(text, "f.txt", 1, kSpectrum, false));
    EXPECT_EQ(messages.texts().back(),
              "ERROR: File < f.txt > has too many samples!\nQuantity required: 1. Quantity in file: 2.\n"
              "Import was cancelled.");
}

TEST_F(TextReader, PercentSpectraAreRescaledOnRequest) {
    const std::string text = "ID,NAME," + joined(380, 730, 5, ",") + "\n1,A," + repeated(71, "85", ",") + "\n2,B," +
                             repeated(71, "5.4", ",") + "\n";
    Messages::Answer scale;
    scale.button = 1;
    messages.queue(scale);
    ASSERT_TRUE(OpenTEXT_Custom(text, "f.csv", 0, kSpectrum, true));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "SelectScaleDialog");
    EXPECT_EQ(InputDataScale, 0.01);
    EXPECT_NEAR(Sample_spectrumArray.at(0, 0), 0.85, 1e-12);
    EXPECT_NEAR(Sample_spectrumArray.at(70, 1), 0.054, 1e-12);
    // "No change" (the default answer) changes nothing.
    ASSERT_TRUE(OpenTEXT_Custom(text, "f.csv", 0, kSpectrum, true));
    EXPECT_EQ(InputDataScale, 1.0);
    EXPECT_EQ(Sample_spectrumArray.at(0, 0), 85.0);
    // checkScale false never asks.
    ASSERT_TRUE(OpenTEXT_Custom(text, "f.csv", 0, kSpectrum, false));
    EXPECT_EQ(messages.requests().size(), 2u);
}

TEST_F(TextReader, ExceptionsGiveTheCodedMessages) {
    const std::string text = "ID\tNAME\t" + joined(380, 730, 10, "\t") + "\n1\tA\t" + repeated(36, "50", "\t") + "\n";
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<std::string> shown;
        Messages::setHandler([&](const Messages::Request& r) -> Messages::Answer {
            if (r.kind == Messages::Kind::Modal) {
                if (kind == 0) throw std::out_of_range("index");
                throw std::runtime_error("no dialog");
            }
            shown.push_back(r.text);
            return {};
        });
        EXPECT_FALSE(OpenTEXT_Custom(text, "t.txt", 0, kSpectrum, true));
        Messages::setHandler({});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], kind == 0
                                ? "(Error Code: OTC-1) An OutOfBoundsException occured while reading\n< t.txt >.\n"
                                  "Import was cancelled. Please contact Orvanel for help."
                                : "(Error Code: OTC-2) An Exception error occured while reading\n< t.txt >.\n"
                                  "no dialog Error No.: 0\nImport was cancelled. Please contact Orvanel for help.");
    }
}

}  // namespace
