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
              "CGATS.17\r\nORIGINATOR\t\"Tool\"\r\nLGOROWLENGTH\t1\r\n#\r\n# note\r\nKEYWORD\t\"SAMPLE_ID\"\r\n"
              "NUMBER_OF_FIELDS\t2\r\nBEGIN_DATA_FORMAT \r\nSAMPLE_ID\tSAMPLE_NAME\r\nEND_DATA_FORMAT\r\n"
              "NUMBER_OF_SETS\t1\r\nBEGIN_DATA\r\n1\ta\r\nEND_DATA\r\n");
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
