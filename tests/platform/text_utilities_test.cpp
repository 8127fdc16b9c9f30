#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_utilities.h"
#include "support/locale_scope.h"

using namespace GlobalVariables;

TEST(CleanPosInteger, KeepsDigitsAndReportsCarriageReturns) {
    struct Case { std::string in; const char* want; bool cr; };
    const Case cases[] = {
        {"12abc34x5", "12345", false},
        {"1920\r", "1920", true},
        {"\r\n7,5 mm", "75", true},
        {"width", "", false},
        {"\xC3\xA9" "9", "9", false},  // a non-ASCII letter goes byte by byte
    };
    for (const Case& c : cases) {
        bool cr = false;
        EXPECT_EQ(clean_PosInteger(c.in, cr), c.want) << c.in;
        EXPECT_EQ(cr, c.cr) << c.in;
    }
    bool already = true;
    EXPECT_EQ(clean_PosInteger("abc", already), "");
    EXPECT_TRUE(already) << "never cleared";
}

TEST(FormatDataForExport, BlanksAndSlashesBecomeSingleTabs) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"L*a*b*  50.00 / 10.00 / -5.00", "L*a*b*\t50.00\t10.00\t-5.00"},
        {"   / 1 / 2", "1\t2"},
        {"/x", "x"},
        {"\n\t  A  B\n  C / D", "A\tB\n\tC\tD"},  // only the start of the whole text is trimmed
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDataForExport(c.in), c.want) << c.in;
}

TEST(TextTable, ColumnsByFormatCode) {
    LocaleScope point(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TextTable(1.5, 9, 9, 9, 9, 9, 8.2, 0, 8.2, 8.2, 8.2, 8.2), "    1.50");
    EXPECT_EQ(TextTable(12.345, -0.5, 100, 95.6, -3.4, 6504, 8.2, 8.2, 8.2, 7, 8, 8),
              "   12.35    -.50  100.00     96      -3    6504");
    EXPECT_EQ(TextTable(1, 2, 3, 4, 5, 6, 0, 8.2, 8.2, 8.2, 8.2, 8.2), "") << "a first code of 0";
    EXPECT_EQ(TextTable(2.46, 0, 0, 0, 0, 0, 8.96, 0, 0, 0, 0, 0), "       2") << "8.96: width 8, no decimals";
    EXPECT_EQ(TextTable(-1234567.89, 0, 0, 0, 0, 0, 7.1, 0, 0, 0, 0, 0), "-1234567.9") << "never cut";
    EXPECT_EQ(TextTable(3.14159, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0), "3.142") << "below 1: no padding";
    EXPECT_EQ(TextTable(0.1234567, 0, 0, 0, 0, 0, 12.6, 0, 0, 0, 0, 0), "     .123457");

    LocaleScope comma(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TextTable(1.5, 22.25, 0, 0, 0, 0, 8.2, 9.1, 0, 0, 0, 0), "    1,50     22,3");
}

TEST(Split, EverySeparatorEndsAField) {
    struct Case { const char* in; char sep; std::vector<std::string_view> want; };
    const Case cases[] = {
        {"1\t2\t3", '\t', {"1", "2", "3"}},
        {",CRI,,Munsell", ',', {"", "CRI", "", "Munsell"}},
        {"a,", ',', {"a", ""}},
        {"", ',', {""}},
        {"no separator", ',', {"no separator"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::split(c.in, c.sep), c.want) << c.in;
}

TEST(CutUtf8, NeverInsideACharacter) {
    struct Case { const char* in; std::size_t max; const char* want; };
    const Case cases[] = {
        {"aé中", 6, "aé中"}, {"aé中", 5, "aé"}, {"aé中", 3, "aé"}, {"aé中", 2, "a"}, {"aé中", 0, ""}, {"abc", 10, "abc"},
        // A base and its combining accent are one character; so are joined emoji.
        {"abe\xCC\x81x", 3, "ab"}, {"abe\xCC\x81x", 4, "ab"}, {"abe\xCC\x81x", 5, "abe\xCC\x81"},
        {"a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", 8, "a"},
        // A text that is not UTF-8 is cut at a sequence's start.
        {"ab\xDF\xE9\x80", 4, "ab\xDF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::cutUtf8(c.in, c.max), c.want) << c.in << " " << c.max;
}
