#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "colour/iso/iso23603_pairs.h"
#include "iso23603_support.h"

using namespace Colour;
using iso_test::pairsCsv;

namespace {

// A set whose every value tells its place: standard k at row i, metamer of set s.
ISO23603PairSet numberedSet() {
    ISO23603PairSet set;
    for (std::size_t i = 0; i < kISO23603Rows; ++i)
        for (std::size_t k = 0; k < 5; ++k) {
            set.standard[i][k] = 0.001 * double(i) + 0.1 * double(k) / 10;
            for (std::size_t s = 0; s < 4; ++s) set.metamer[s][i][k] = 0.2 + 0.1 * double(s) + 0.01 * double(k) + 0.0001 * double(i);
        }
    return set;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

std::string join(const std::vector<std::string>& ls, const char* eol = "\n") {
    std::string t;
    for (const auto& l : ls) t += l + eol;
    return t;
}

TEST(ISO23603PairsFile, ReadsEveryColumnIntoItsPlace) {
    const ISO23603PairSet set = numberedSet();
    const ISO23603PairsParse p = parseISO23603Pairs(pairsCsv(set));
    ASSERT_TRUE(p.pairs) << p.problem;
    EXPECT_TRUE(p.problem.empty());
    EXPECT_EQ(p.pairs->standard, set.standard);
    for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(p.pairs->metamer[s], set.metamer[s]) << kISO23603Illuminants[s];
}

TEST(ISO23603PairsFile, AcceptsCommentsBlankLinesCrLfByteOrderMarkCaseAndSpaces) {
    const ISO23603PairSet set = numberedSet();
    std::vector<std::string> ls = lines(pairsCsv(set));
    ls[1] = "NM , Standard1" + ls[1].substr(ls[1].find(",standard1") + 10);  // header case and spaces
    ls.insert(ls.begin() + 5, "");
    ls.insert(ls.begin() + 9, "   # a comment between rows");
    ls[20] = "  " + ls[20] + " ";
    ls[2] = "380.0" + ls[2].substr(3);  // wavelength written with decimals
    const ISO23603PairsParse p = parseISO23603Pairs("\xEF\xBB\xBF" + join(ls, "\r\n"));
    ASSERT_TRUE(p.pairs) << p.problem;
    EXPECT_EQ(p.pairs->metamer[2], set.metamer[2]);
}

TEST(ISO23603PairsFile, RefusesMalformedOrIncompleteTextWithTheReason) {
    const std::string good = pairsCsv(numberedSet());
    const std::vector<std::string> ls = lines(good);  // ls[0] comment, ls[1] header, ls[2..72] rows
    auto edit = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> c = ls;
        c[line] = text;
        return join(c);
    };
    auto replaceText = [&](std::size_t line, const std::string& from, const std::string& to) {
        std::string l = ls[line];
        l.replace(l.find(from), from.size(), to);
        return edit(line, l);
    };
    // Line 10 (420 nm) with cell `col` replaced.
    auto cell = [&](std::size_t col, const std::string& to) {
        std::vector<std::string> cells;
        std::string l = ls[10] + ",";
        for (std::size_t at = 0, next; (next = l.find(',', at)) != std::string::npos; at = next + 1)
            cells.push_back(l.substr(at, next - at));
        cells.at(col) = to;
        std::string joined = cells[0];
        for (std::size_t c = 1; c < cells.size(); ++c) joined += "," + cells[c];
        return edit(10, joined);
    };
    std::vector<std::string> missingRow = ls, extraRow = ls;
    missingRow.erase(missingRow.begin() + 40);
    extraRow.push_back(ls.back());
    std::vector<std::string> headerOnly(ls.begin(), ls.begin() + 2);

    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty file", "", "no header line"},
        {"comments only", "# nothing\n\n", "no header line"},
        {"header only", join(headerOnly), "71 data rows needed"},
        {"row missing", join(missingRow), "line 41: wavelength \"575\" found, 570 expected"},
        {"last row missing", join(std::vector<std::string>(ls.begin(), ls.end() - 1)), "70 found"},
        {"row too many", join(extraRow), "more than 71 data rows"},
        {"columns swapped", replaceText(1, "D50_metamer1,D50_metamer2", "D50_metamer2,D50_metamer1"),
         "column 7 is named \"D50_metamer2\", expected \"D50_metamer1\""},
        {"header missing", join(std::vector<std::string>(ls.begin() + 2, ls.end())), "column 1 is named \"380\""},
        {"cell missing", edit(10, ls[10].substr(0, ls[10].rfind(','))),
         "line 11: 26 comma-separated cells expected, 25 found"},
        {"decimal comma", replaceText(10, ".", ","), "27 found"},
        {"semicolons", edit(1, "nm;standard1"), "1 found"},
        {"not a number", cell(3, "0.1x"), "column \"standard3\": \"0.1x\" is not a number"},
        {"NaN text", cell(1, "nan"), "\"nan\" is not a number"},
        {"infinity", cell(1, "inf"), "\"inf\" is not a number"},
        {"empty cell", cell(25, ""), "column \"D75_metamer5\": \"\" is not a number"},
        {"percent values", cell(8, "45.6"), "column \"D50_metamer3\": \"45.6\" is outside 0 to 1"},
        {"negative value", cell(1, "-0.01"), "outside 0 to 1"},
        {"wrong wavelength", cell(0, "425"), "wavelength \"425\" found, 420 expected"},
    };
    for (const Case& c : cases) {
        const ISO23603PairsParse p = parseISO23603Pairs(c.text);
        EXPECT_FALSE(p.pairs) << c.what;
        EXPECT_NE(p.problem.find(c.reason), std::string::npos) << c.what << ": " << p.problem;
    }
}

TEST(ISO23603PairsFile, LoadsFromTheOrvanelFolderOfTheDataHomeAndExplainsRefusals) {
    iso_test::TempDataHome home;
    EXPECT_EQ(iso23603PairsFile(), home.pairsFile());

    // Absent: not available, and the reason names the file.
    EXPECT_FALSE(loadISO23603Pairs());
    EXPECT_EQ(iso23603Pairs(), nullptr);
    EXPECT_NE(iso23603PairsProblem().find("not found"), std::string::npos);
    EXPECT_NE(iso23603PairsProblem().find(home.pairsFile().string()), std::string::npos);

    const ISO23603PairSet set = numberedSet();
    ASSERT_TRUE(home.install(pairsCsv(set))) << iso23603PairsProblem();
    ASSERT_NE(iso23603Pairs(), nullptr);
    EXPECT_EQ(iso23603Pairs()->metamer[3], set.metamer[3]);
    EXPECT_EQ(iso23603PairsProblem(), "");

    // A broken file replaces the good set: nothing of it is kept.
    std::string broken = pairsCsv(set);
    broken.resize(broken.size() / 2);
    EXPECT_FALSE(home.install(broken));
    EXPECT_EQ(iso23603Pairs(), nullptr);
    EXPECT_NE(iso23603PairsProblem().find(home.pairsFile().string() + "\", line "), std::string::npos)
        << iso23603PairsProblem();

    // A folder in place of the file, and a file far too large to be a pairs file.
    std::filesystem::remove(home.pairsFile());
    std::filesystem::create_directory(home.pairsFile());
    EXPECT_FALSE(loadISO23603Pairs());
    EXPECT_NE(iso23603PairsProblem().find("is not a file"), std::string::npos);
    std::filesystem::remove(home.pairsFile());
    // A file the kernel makes as it is read, refused before any read.
    std::filesystem::create_symlink("/proc/self/status", home.pairsFile());
    EXPECT_FALSE(loadISO23603Pairs());
    EXPECT_NE(iso23603PairsProblem().find("is a file that the system makes as it is read."), std::string::npos)
        << iso23603PairsProblem();
    std::filesystem::remove(home.pairsFile());
    EXPECT_FALSE(home.install(pairsCsv(set) + std::string(2u << 20, '#')));
    EXPECT_NE(iso23603PairsProblem().find("too large"), std::string::npos);
}

TEST(ISO23603PairsFile, IlluminantTextsSelectTheirSetInOrder) {
    EXPECT_EQ(iso23603IlluminantIndex("D50"), 0);
    EXPECT_EQ(iso23603IlluminantIndex("D55"), 1);
    EXPECT_EQ(iso23603IlluminantIndex("d65"), 2);
    EXPECT_EQ(iso23603IlluminantIndex("D75"), 3);
    for (const char* other : {"", "D60", "D65 ", "D", "A", "D650"}) EXPECT_EQ(iso23603IlluminantIndex(other), -1) << other;
}

}  // namespace
