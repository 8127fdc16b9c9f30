// Spectral cells are read in the same pass that checks them for numbers;
// on files whose cells are all numbers the import arrays hold exactly what
// the row parse before that check gave, and the whole import of a file from
// disk what the import then gave (both kept in tests/io/previous).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "colour/spectral/computable_values.h"
#include "io/import_entry.h"
#include "io/import_text.h"
#include "io/previous/import_road.h"
#include "io/previous/row_parsers.h"
#include "io/row_parsers.h"
#include "io_support.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

namespace {

using namespace GlobalVariables;

// The import arrays of numbers, every value by its bits (names are read
// without their quotes since, and are no part of the comparison).
struct Arrays {
    std::vector<std::uint64_t> spectra;
    std::vector<Integer> ids;
    bool operator==(const Arrays&) const = default;
};

Arrays arrays() {
    Arrays a;
    const auto& s = Sample_spectrumArray;
    a.spectra = {s.rows(), s.cols()};
    for (std::size_t r = 0; r < s.rows(); ++r)
        for (std::size_t c = 0; c < s.cols(); ++c) a.spectra.push_back(std::bit_cast<std::uint64_t>(s(r, c)));
    a.ids = Sample_IDarray;
    return a;
}

// The first value that differs, for the failure message.
std::string firstDifference(const Arrays& a, const Arrays& b) {
    for (std::size_t k = 0; k < a.spectra.size() && k < b.spectra.size(); ++k)
        if (a.spectra[k] != b.spectra[k])
            return "spectral word " + std::to_string(k) + ": " + std::to_string(std::bit_cast<double>(a.spectra[k])) +
                   " against " + std::to_string(std::bit_cast<double>(b.spectra[k]));
    return a.ids == b.ids ? "the sizes" : "the ids";
}

// A number in one of the forms that files hold: plain or long decimals,
// either mark, a leading or trailing mark, a sign, an exponent, values at
// the ends of the double range.
std::string numberText(std::mt19937& rng) {
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    auto digits = [&](int n) {
        std::string d;
        for (int k = 0; k < n; ++k) d += char('0' + pick(10));
        return d;
    };
    static const char* const edges[] = {"0", "-0", "+0.0", "1e-400", "-2.5e-320", "1.7976931348623157e308",
                                        "4.9e-324", "123456789012345", "1234567890123456", "0.1000000000000000055511"};
    std::string t;
    switch (pick(6)) {
        case 0: return edges[pick(10)];
        case 1: t = digits(1 + pick(3)) + "." + digits(pick(14)); break;  // up to 15 digits
        case 2: t = digits(1 + pick(8)) + "." + digits(8 + pick(14)); break;  // more than 15
        case 3: t = pick(2) ? "." + digits(1 + pick(6)) : digits(1 + pick(6)) + "."; break;
        case 4: {  // finite: at most 999.999999e300, down to values that underflow to 0
            const int e = pick(631) - 330;
            t = digits(1 + pick(3)) + "." + digits(pick(6)) + (pick(2) ? "e" : "E") +
                (e < 0 ? "-" : pick(2) ? "+" : "") + (pick(2) ? "0" : "") + std::to_string(std::abs(e));
            break;
        }
        default: t = digits(1 + pick(5)); break;
    }
    if (pick(4) == 0) t.insert(0, pick(2) ? "-" : "+");
    return t;
}

class PreviousParse : public ::testing::Test {
protected:
    void SetUp() override {
        iotest::resetImportState();
        spectrumStart = 400;
        spectrumEnd = 700;
        spectrumBW = 10;
    }
};

TEST_F(PreviousParse, NumberCellsReadBitForBitAsBefore) {
    std::mt19937 rng(20261218);
    for (int file = 0; file < 40; ++file) {
        const bool comma = file % 2;  // text files with a decimal comma use ';'
        std::string cgats, text;
        for (int row = 1; row <= 25; ++row) {
            cgats += std::to_string(row) + " \"Patch " + std::to_string(row) + "\"";
            text += std::to_string(row) + ";P" + std::to_string(row);
            for (int r = 0; r < 31; ++r) {
                std::string v = numberText(rng);
                if (comma)
                    for (char& c : v)
                        if (c == '.') c = ',';
                cgats += (r % 7 == 3 ? " \t " : " ") + v;
                text += ";" + std::string(r % 5 == 1 ? " " : "") + v;
            }
            cgats += "\n";
            text += "\n";
        }
        std::string message;
        ASSERT_TRUE(PreviousGV::parseCGATS(cgats, 0, 0, 1, 2, "f", message)) << message;
        const Arrays before = arrays();
        ASSERT_TRUE(parseCGATS(cgats, 0, 0, 1, 2, "f", message)) << message << "\n" << cgats;
        EXPECT_TRUE(arrays() == before) << firstDifference(arrays(), before) << "\n" << cgats;

        ASSERT_TRUE(PreviousGV::parseTEXT(text, ";", 33, 0, 0, 1, 2, "f", message)) << message;
        const Arrays textBefore = arrays();
        ASSERT_TRUE(parseTEXT(text, ";", 33, 0, 0, 1, 2, "f", message)) << message << "\n" << text;
        EXPECT_TRUE(arrays() == textBefore) << firstDifference(arrays(), textBefore) << "\n" << text;
    }
}

// The whole road from disk (entry, decoding, CGATS or text reader, row
// parse): the same verdict, the same numbers and header values as before on
// the fixtures and on files of many rows in both layouts.
TEST(PreviousImport, WholeImportFromDiskAsBefore) {
    TestSupport::TempDir dir;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(iotest::fixtureDir()))
        files.push_back(entry.path().string());
    std::mt19937 rng(20261219);
    for (const char* layout : {"many.txt", "many.csv"}) {
        const bool cgats = std::string(layout) == "many.txt";
        std::string text = cgats ? "CGATS.17\nLGOROWLENGTH\t7\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME" : "ID;Name";
        for (int w = 380; w <= 730; w += 10) text += (cgats ? " SPECTRAL_NM" : ";nm") + std::to_string(w);
        text += cgats ? "\nEND_DATA_FORMAT\nBEGIN_DATA\n" : "\n";
        for (int row = 1; row <= 600; ++row) {
            text += std::to_string(row) + (cgats ? " \"Patch " : ";P") + std::to_string(row) + (cgats ? "\"" : "");
            for (int r = 0; r < 36; ++r) {
                // Values the tools can compute with: a file with larger ones
                // is refused now, after the read, where it was taken before.
                std::string v = numberText(rng);
                while (!ComputableValues::computable(std::strtod(v.c_str(), nullptr))) v = numberText(rng);
                text += (cgats ? " " : ";") + v;
            }
            text += "\n";
        }
        if (cgats) text += "END_DATA\n";
        TestSupport::writeFile(dir / layout, text);
        files.push_back((dir / layout).string());
    }
    int imported = 0;
    for (const std::string& path : files) {
        struct Outcome {
            bool ok;
            Arrays numbers;
            Integer start, end, step, rowLength;
            std::string condition;
            bool operator==(const Outcome&) const = default;
        };
        const auto run = [&](auto&& open) {
            iotest::resetImportState();
            Messages::Recorder messages;
            std::string folder, name, base;
            const bool ok = open("", folder, name, base, false, path, 0, iotest::kSpectrum, false);
            return Outcome{ok, arrays(), spectrumStart, spectrumEnd, spectrumBW, SampleSet_RowLength, MeasCondTag};
        };
        const Outcome before = run(PreviousGV::OpenFile_Custom);
        const Outcome now = run(GlobalVariables::OpenFile_Custom);
        EXPECT_EQ(now.ok, before.ok) << path;
        EXPECT_TRUE(now == before) << path << ": " << firstDifference(now.numbers, before.numbers);
        imported += now.ok;
    }
    EXPECT_GE(imported, 5) << "most files are refused: the comparison shows little";
}

// The form of a cell decides alone; a cell of finite value reads as
// readNumber reads it.
TEST(SpectralNumber, FormAndFiniteValueInOnePass) {
    const char* const numbers[] = {"5.", ".5", ",5", "5,", "-0", " \t1.5\t ", "+.5e-3", "5.E2", "1e-400",
                                   "12345678901234567890", "0,1e1"};
    for (const char* t : numbers) {
        const double v = ImportText::spectralNumber(t);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(ImportText::readNumber(t))) << t;
    }
    EXPECT_EQ(ImportText::spectralNumber(" \t "), 0.0) << "a missing value";
    for (const char* t : {".", "+", "-.", "e5", ".e5", "1e", "1e+", "1 2", "1..2", "1.2.", "--1", "1e5.", "0x1",
                          "1e400", "-1e999", "inf", "1\n"})
        EXPECT_TRUE(std::isnan(ImportText::spectralNumber(t))) << t;
}

}  // namespace
