#include "io/cgats_writer.h"

#include <gtest/gtest.h>

#include "io/cgats_reader.h"
#include "io_support.h"

namespace {

TEST(CgatsWriterNumber, FixedDecimalsWithDotLeadingZeroAndHalvesAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        bool signedValue;
        const char* text;
    } cases[] = {
        {0.5, 2, true, "0.50"},     {-0.5, 2, true, "-0.50"},  {0.00005, 4, true, "0.0001"},
        {-0.00005, 4, true, "-0.0001"}, {99.996, 2, true, "100.00"}, {250.26, 1, true, "250.3"},
        {-12.5, 2, true, "-12.50"}, {123.5, 0, true, "124"},   {-2.5, 0, true, "-3"},
        {-0.25, 4, false, "0.2500"}, {0, 4, true, "0.0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Cgats::number(c.v, c.decimals, c.signedValue), c.text) << c.v;
}

TEST(CgatsWriter, LinesKeywordsFormatAndRowsWithTheChosenLineEnd) {
    Cgats::Writer w("\r\n");
    w.formatLine();
    w.keyword("ORIGINATOR", "Tool");
    w.keyword("LGOROWLENGTH", "1", false);
    w.comment();
    w.comment("note");
    w.declareKeywords({"SAMPLE_ID"});
    w.dataFormat({"SAMPLE_ID", "SAMPLE_NAME"});
    w.numberOfSets(1);
    w.beginData();
    w.row({"1", "a"});
    w.endData();
    EXPECT_EQ(w.text(),
              "CGATS.17\r\nORIGINATOR\t\"Tool\"\r\nKEYWORD\t\"LGOROWLENGTH\"\r\nLGOROWLENGTH\t1\r\n#\r\n# note\r\n"
              "KEYWORD\t\"SAMPLE_ID\"\r\n"
              "NUMBER_OF_FIELDS\t2\r\nBEGIN_DATA_FORMAT \r\nSAMPLE_ID\tSAMPLE_NAME\r\nEND_DATA_FORMAT\r\n"
              "NUMBER_OF_SETS\t1\r\nBEGIN_DATA\r\n1\ta\r\nEND_DATA\r\n");
}

// Every text value is one quoted string that keeps its row and its line.
TEST(CgatsWriter, TextsAreOneQuotedStringEach) {
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {{"Lamp #3", "\"Lamp #3\""},     {"x\"y \"z\"", "\"x'y 'z'\""}, {"a\tb", "\"a b\""},
                 {"one\r\ntwo", "\"one  two\""}, {"Café 中文", "\"Café 中文\""},   {"", "\"\""}};
    for (const auto& c : cases) EXPECT_EQ(Cgats::quoted(c.text), c.quoted) << c.text;
    EXPECT_EQ(Cgats::quoted("S1: M0\tIlluminant:D50\"", true), "\"S1: M0\tIlluminant:D50'\"") << "tabs kept on request";

    Cgats::Writer w;
    w.keyword("MEASUREMENT_SOURCE", "S1\tFilter=no", Cgats::TabsKept);
    w.keyword("# Serial: ", "a\"b\nc");
    w.row({"1", Cgats::quoted("Lamp #3")});
    EXPECT_EQ(w.text(), "MEASUREMENT_SOURCE\t\"S1\tFilter=no\"\n# Serial: \t\"a'b c\"\n1\t\"Lamp #3\"\n");
}

// Keywords that CGATS.17 does not define are declared once, before their
// first line; standard ones and comment lines are not.
TEST(CgatsWriter, OwnKeywordsAreDeclaredFirst) {
    Cgats::Writer w;
    w.keyword("ORIGINATOR", "Tool");
    w.keyword("INSTRUMENTATION ", "i1Pro");
    w.keyword("LGOROWLENGTH", "1", false);
    w.keyword("KEYWORD", "DEVCALSTD");
    w.keyword("DEVCALSTD", "XRGA");
    for (const char* k : {"ILLUMINATION_NAME", "OBSERVER_ANGLE", "MEASUREMENT_CONDITION", "INSTRUMENT_SN"})
        w.keyword(k, "x");
    w.keyword("INSTRUMENT_SN", "y");
    w.keyword("# Instrument Serial Number: ", "1");
    w.declareKeywords({"SAMPLE_ID", "LGOROWLENGTH"});
    EXPECT_EQ(w.text(),
              "ORIGINATOR\t\"Tool\"\nINSTRUMENTATION \t\"i1Pro\"\nKEYWORD\t\"LGOROWLENGTH\"\nLGOROWLENGTH\t1\n"
              "KEYWORD\t\"DEVCALSTD\"\nDEVCALSTD\t\"XRGA\"\n"
              "KEYWORD\t\"ILLUMINATION_NAME\"\nILLUMINATION_NAME\t\"x\"\nKEYWORD\t\"OBSERVER_ANGLE\"\nOBSERVER_ANGLE\t\"x\"\n"
              "KEYWORD\t\"MEASUREMENT_CONDITION\"\nMEASUREMENT_CONDITION\t\"x\"\n"
              "KEYWORD\t\"INSTRUMENT_SN\"\nINSTRUMENT_SN\t\"x\"\nINSTRUMENT_SN\t\"y\"\n"
              "# Instrument Serial Number: \t\"1\"\nKEYWORD\t\"SAMPLE_ID\"\n");
}

// A written file is read back by the project's own import reader.
TEST(CgatsWriter, AFileItWritesReadsBackWithTheImportReader) {
    iotest::resetImportState();
    Cgats::Writer w;
    w.formatLine();
    w.declareKeywords({"SAMPLE_ID", "SAMPLE_NAME"});
    std::vector<std::string> fields{"SAMPLE_ID", "SAMPLE_NAME"};
    for (int nm = 380; nm <= 730; nm += 10) fields.push_back("nm" + std::to_string(nm));
    w.dataFormat(fields);
    w.numberOfSets(2);
    w.beginData();
    for (int id = 1; id <= 2; ++id) {
        std::vector<std::string> row{std::to_string(id), "tile_" + std::to_string(id)};
        for (int i = 0; i < 36; ++i) row.push_back(Cgats::number(0.01 * i * id, 4));
        w.row(row);
    }
    w.endData();
    ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(w.text(), "w.txt", 0, iotest::kSpectrum, false));
    EXPECT_EQ(GlobalVariables::Sample_NameArray.at(1), "tile 2") << "the reader turns _ into a blank";
    const std::vector<double> s = iotest::spectrumOf(1);
    ASSERT_EQ(s.size(), 36u);
    EXPECT_DOUBLE_EQ(s[35], 0.70);
}

}  // namespace
