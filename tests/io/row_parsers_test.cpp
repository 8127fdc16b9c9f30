#include "io/row_parsers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "io/import_text.h"
#include "io_support.h"
#include "state/GlobalVariables.h"
#include "support/locale_scope.h"

namespace {

using namespace GlobalVariables;
using iotest::spectrumOf;

class RowParsers : public ::testing::Test {
protected:
    void SetUp() override {
        iotest::resetImportState();
        spectrumStart = 380;
        spectrumEnd = 730;
        spectrumBW = 10;
    }
};

// 36 values v0 .. v0+35*step joined by sep, with the given decimal mark.
std::string values(double v0, double step, const std::string& sep, char mark = '.') {
    std::string out;
    for (int r = 0; r < 36; ++r) {
        std::string t = std::to_string(v0 + r * step);
        if (mark == ',') t[t.find('.')] = ',';
        out += (r ? sep : "") + t;
    }
    return out;
}

TEST(ImportNumbers, FileNumbersReadTheSameWhateverTheLocale) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.512", 0.512},   {"0,512", 0.512},
        {"-1.5", -1.5},     {"+2", 2},
        {".5", 0.5},        {"12abc", 12},
        {"abc", 0},         {"", 0},
        {"1.234,5", 1.234}, {"1e-3", 0.001},
        {"1E2x", 100},      {"nan", 0},
        {"-inf", 0},        {"1e999999", std::numeric_limits<double>::infinity()},
        {"1e-999999", 0},   {"  7", 7},
    };
    for (int pass = 0; pass < 2; ++pass) {
        // A comma-decimal default locale must change nothing.
        const LocaleScope scope(pass ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        for (const auto& c : cases) EXPECT_EQ(ImportText::readNumber(c.text), c.value) << c.text;
    }
    EXPECT_EQ(ImportText::truncateToInteger(-6.9), -6);
    EXPECT_EQ(ImportText::truncateToInteger(std::nan("")), 0);
    EXPECT_EQ(ImportText::truncateToInteger(1e300), std::numeric_limits<Integer>::max());
}

TEST_F(RowParsers, CgatsRowsWithIdNameAndSpectrum) {
    const std::string data = "  1 \"Deep Red 2\" " + values(0.1, 0.01, " ") + "\n" + "# a comment line is no sample\n" +
                             "2\tDeep_Red\t" + values(0.2, 0.01, "\t", ',') + "\n";
    std::string message = "untouched";
    ASSERT_TRUE(parseCGATS(data, 0, 0, 1, 2, "f.txt", message));
    EXPECT_EQ(Sample_IDarray, (std::vector<Integer>{1, 2}));
    // A quoted name is the string's content with its blanks; '_' becomes a blank.
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Deep Red 2", "Deep Red"}));
    ASSERT_EQ(Sample_spectrumArray.rows(), 36u);
    ASSERT_EQ(Sample_spectrumArray.cols(), 2u) << "shrunk from three lines to two samples";
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(18, 1), 0.38) << "decimal comma read as the decimal mark";
}

// Mended fault: the repeated regular-expression substitution turned the blank
// between two quoted fields into '_' and joined them, shifting later columns.
TEST_F(RowParsers, TwoQuotedFieldsOnOneLineStayApart) {
    const std::string data = "1 \"A1\" \"Deep Red 2\" " + values(0.1, 0.01, " ") + "\n";
    std::string message;
    ASSERT_TRUE(parseCGATS(data, 0, 0, 2, 3, "f.txt", message)) << message;
    EXPECT_EQ(Sample_NameArray[0], "Deep Red 2");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);

    EXPECT_EQ(ImportText::protectQuotedBlanks("1 \"A1\" \"B 2\" 3"), "1 \"A1\" \"B_2\" 3");
    EXPECT_EQ(ImportText::protectQuotedBlanks("1 \"open name 0.5"), "1 \"open name 0.5") << "unpaired quote";
    EXPECT_EQ(ImportText::protectQuotedBlanks("\"a\tb\" 1"), "\"a_b\" 1");
}

// Mended fault: a quoted name kept its quotes, so a row read back from the
// program's own files was named "Warm" with the quotes, and a file name made
// from it carried them too.
TEST_F(RowParsers, AQuotedNameIsTheStringsContent) {
    const std::string names[] = {"\"Lamp #3\"", "\"\"", "\"Café 中文\"", "\"x'y\"", "\"Warm\""};
    std::string data;
    for (int i = 0; i < 5; ++i) data += std::to_string(i + 1) + "\t" + names[i] + "\t" + values(0.1, 0, "\t") + "\n";
    std::string message;
    ASSERT_TRUE(parseCGATS(data, 0, 0, 1, 2, "f", message)) << message;
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Lamp #3", "", "Café 中文", "x'y", "Warm"}));
    ASSERT_TRUE(parseTEXT("1\t\"Warm\"\t" + values(0.2, 0, "\t") + "\n", "\t", 38, 0, 0, 1, 2, "f", message)) << message;
    EXPECT_EQ(Sample_NameArray[0], "Warm") << "the delimited-text reader too";
}

// Mended fault: the decimal-mark adaptation ran over the whole data text and
// turned the commas and points inside sample names into the other mark.
TEST_F(RowParsers, DecimalMarksOfNamesAreLeftAlone) {
    std::string message;
    ASSERT_TRUE(parseCGATS("1 \"Red, dark\" " + values(0.1, 0, " ", ',') + "\n", 0, 0, 1, 2, "f", message));
    EXPECT_EQ(Sample_NameArray[0], "Red, dark");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(5, 0), 0.1);

    ASSERT_TRUE(parseTEXT("1\tNo. 5, matt\t" + values(0.2, 0, "\t", ',') + "\n", "\t", 38, 0, 0, 1, 2, "f", message))
        << message;
    EXPECT_EQ(Sample_NameArray[0], "No. 5, matt");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(5, 0), 0.2);
}

TEST_F(RowParsers, SpectraArePaddedTo380And730) {
    spectrumStart = 400;
    spectrumEnd = 700;
    std::string fields;
    for (int r = 0; r <= 30; ++r) fields += " " + std::to_string(400 + r * 10);
    std::string message;
    ASSERT_TRUE(parseCGATS("7" + fields + "\n", 0, 0, -1, 1, "f", message));
    const auto s = spectrumOf(0);
    EXPECT_EQ(s[0], 400);
    EXPECT_EQ(s[1], 400);
    EXPECT_EQ(s[2], 400);
    EXPECT_EQ(s[32], 700);
    EXPECT_EQ(s[33], 700);
    EXPECT_EQ(s[35], 700);

    // 5 nm: 71 rows.
    spectrumStart = 380;
    spectrumEnd = 730;
    spectrumBW = 5;
    std::string row = "1";
    for (int r = 0; r <= 70; ++r) row += " " + std::to_string(r);
    ASSERT_TRUE(parseCGATS(row + "\n", 0, 0, -1, 1, "f", message));
    ASSERT_EQ(Sample_spectrumArray.rows(), 71u);
    EXPECT_EQ(Sample_spectrumArray.at(70, 0), 70);
}

TEST_F(RowParsers, TextDelimitersAndTheirNormalisation) {
    std::string message;
    // ";": blanks go but for those inside the name, an empty field stays and
    // reads 0; a short line of nothing but delimiters and blanks is no sample.
    ASSERT_TRUE(
        parseTEXT("1;Red sample;;" + values(0.3, 0, ";").substr(9) + "\n ; ;\n", ";", 38, 0, 0, 1, 2, "f", message))
        << message;
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"Red sample"}));
    EXPECT_EQ(Sample_spectrumArray.at(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(1, 0), 0.3);

    // Blank: runs of blanks and tabs are one separator.
    ASSERT_TRUE(parseTEXT("  3   B \t" + values(0.4, 0, "  ") + "\n", " ", 38, 0, 0, 1, 2, "f", message)) << message;
    EXPECT_EQ(Sample_IDarray[0], 3);
    EXPECT_EQ(Sample_NameArray[0], "B");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.4);

    // Tab: two tabs in a row are one, so an empty field disappears.
    ASSERT_TRUE(parseTEXT("4\t\tC\t" + values(0.5, 0, "\t") + "\n", "\t", 38, 0, 0, 1, 2, "f", message)) << message;
    EXPECT_EQ(Sample_NameArray[0], "C");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.5);

    // ",": the period system's delimiter stays and points are decimal marks.
    ASSERT_TRUE(parseTEXT("5,D," + values(0.6, 0, ",") + "\n", ",", 38, 0, 0, 1, 2, "f", message)) << message;
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.6);
}

// Mended fault: in a Tab-delimited file every blank became a Tab, so a name
// with blanks ("Red sample", as Excel writes it) split into two fields and
// every spectral value moved one column.
TEST_F(RowParsers, TabTextNamesWithBlanksKeepTheirColumns) {
    std::string message;
    ASSERT_TRUE(parseTEXT("1\t Red  sample \t" + values(0.1, 0.01, "\t") + "\n", "\t", 38, 0, 0, 1, 2, "f", message))
        << message;
    EXPECT_EQ(Sample_NameArray[0], "Red  sample");
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.45);
    // Without a name column blanks still separate fields.
    ASSERT_TRUE(parseTEXT("2 " + values(0.2, 0, " ") + "\n", "\t", 37, 0, 0, -1, 1, "f", message)) << message;
    EXPECT_DOUBLE_EQ(Sample_spectrumArray.at(35, 0), 0.2);
}

TEST_F(RowParsers, CountChecksAndEmptyTexts) {
    const std::string row = "1 A " + values(0.5, 0, " ") + "\n";
    struct Case {
        std::string data;
        Integer required;
        const char* message;
    };
    const Case cases[] = {
        {"", 0, "ERROR: File < f.txt > has no sample data.\nImport was cancelled."},
        {"# only a comment\n   \n", 0, "ERROR: File < f.txt > has ZERO sample.\nImport was cancelled."},
        {"1 A 0.5", 0, "ERROR: File < f.txt > has ZERO sample.\nImport was cancelled."},  // unterminated line
        {row + row, 1,
         "ERROR: File < f.txt > has too many samples!\nQuantity required: 1. Quantity in file: 2.\nImport was "
         "cancelled."},
        {row, 3,
         "ERROR: File < f.txt > has not enough samples!\nQuantity required: 3. Quantity in file: 1.\nImport was "
         "cancelled."},
    };
    for (const auto& c : cases) {
        std::string message = "old";
        EXPECT_FALSE(parseCGATS(c.data, c.required, 0, 1, 2, "f.txt", message));
        EXPECT_EQ(message, c.message);
    }
    std::string message;
    EXPECT_TRUE(parseCGATS(row + row, 0, 0, 1, 2, "f.txt", message));
    EXPECT_FALSE(parseTEXT("\n", "\t", 3, 0, 0, 1, 2, "f.txt", message));
    EXPECT_EQ(message, "ERROR: File < f.txt > has no sample data.\nImport was cancelled.");
}

TEST_F(RowParsers, ColumnsNotGivenLeaveTheirArraysAlone) {
    Sample_NameArray = {"kept"};
    std::string message;
    ASSERT_TRUE(
        parseCGATS("1 " + values(0.5, 0, " ") + "\n2 " + values(0.5, 0, " ") + "\n", 0, 0, -1, 1, "f", message));
    EXPECT_EQ(Sample_NameArray, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Sample_IDarray.size(), 2u);
}

TEST_F(RowParsers, RangesOutsideTheArraysGiveTheCodedMessages) {
    std::string message;
    spectrumStart = 370;  // a row in front of 380 nm
    EXPECT_FALSE(parseCGATS("1 0.5 0.5\n", 0, 0, -1, 1, "f.txt", message));
    EXPECT_EQ(message,
              "(Error Code: PC-1) An OutOfBoundsException occured while parsing < f.txt >.\n"
              "Import was cancelled. Please contact Orvanel for help.");
    EXPECT_FALSE(parseTEXT("1\t0.5\t0.5\n", "\t", 3, 0, 0, -1, 1, "f.txt", message));
    EXPECT_EQ(message,
              "(Error Code: PT-1) An OutOfBoundsException occured while parsing < f.txt >.\n"
              "Import was cancelled. Please contact Orvanel for help.");

    spectrumStart = 380;
    spectrumBW = 0;  // no step: not a range the parser can read
    EXPECT_FALSE(parseCGATS("1 0.5\n", 0, 0, -1, 1, "f.txt", message));
    EXPECT_EQ(message.rfind("(Error Code: PC-2) An Exception error occured while parsing < f.txt >.\n", 0), 0u)
        << message;
    EXPECT_NE(message.find(" Error No.: 0\nImport was cancelled. Please contact Orvanel for help."), std::string::npos);
}

}  // namespace
