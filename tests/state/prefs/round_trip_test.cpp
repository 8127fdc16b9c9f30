#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstring>
#include <limits>
#include <set>

#include "state/prefs/prefs_fixture.h"

namespace {

using namespace PrefsTest;
using GlobalVariables::Integer;

TEST(PrefsKeyRegistry, HasTheKeysInFileOrderAndNoKeyInsideAnother) {
    const auto& keys = Prefs::keyRegistry();
    ASSERT_EQ(keys.size(), 135u);
    // First and last key of each group of lines (numbers 1-based).
    const std::pair<std::size_t, const char*> marks[] = {
        {1, "PrefInstrument"},    {13, "Pref_Interpolation"},   {14, "DeltaPad"},
        {26, "space1ID"},         {44, "PrefRGBvsRGB_clipXYZ"}, {45, "Custom_SpaceCode"},
        {49, "Custom_IllumStr1"}, {50, "Custom_IllumStr2"},     {59, "PrefMunsell_MeasSpace"},
        {60, "PrefCRI_Metric1"},  {90, "PrefCRI_RptShowPerf"},  {91, "ST_GUI_D"},
        {124, "Wh_UVfilter"},     {126, "PrefExport_Bandwitdh"}, {135, "PrefLastFolderSaveUVfilter"},
    };
    for (const auto& [n, key] : marks) EXPECT_EQ(keys[n - 1].key, key) << n;

    std::set<const void*> properties;
    for (const auto& a : keys) {
        properties.insert(std::visit([](auto* p) -> const void* { return p; }, a.property));
        for (const auto& b : keys) {
            if (&a == &b) continue;
            std::string la(a.key), lb(b.key);
            for (auto* s : {&la, &lb})
                for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(la.find(lb), std::string::npos) << b.key << " inside " << a.key;
        }
    }
    EXPECT_EQ(properties.size(), 135u) << "each key carries its own property";
}

// Distinct, awkward values in every setting: extreme numbers, texts with
// Tabs, line breaks, quotes, trailing blanks and other keys' names.
void fillEverySetting() {
    const double reals[] = {0.1, 1.0 / 3, -1e-300, 5e-324, DBL_MAX, -2.5e17, 1e21, -0.0, 0.345666841};
    const Integer ints[] = {std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(),
                            9007199254740993, -40, 7};
    const std::string texts[] = {
        "plain text",
        "GAI  ",
        "Rf \tRg\tP | V | F",
        "line one\nspace1ID: \"99\"\n\"quoted\" line three",
        "\"",
        "/home/user/my \"odd\" folder\"",
        "\xc3\x98rsted \xe2\x80\x94 Lab",
        "PrefCRI_RptResolution: \"72\"",
    };
    std::size_t i = 0;
    for (const auto& k : Prefs::keyRegistry()) {
        const double r = reals[i % std::size(reals)];
        std::visit(Overload{[&](std::string* p) { *p = texts[i % std::size(texts)] + std::to_string(i); },
                            [&](Integer* p) { *p = ints[i % std::size(ints)]; },
                            [&](double* p) { *p = r; },
                            [&](std::array<double, 3>* p) { *p = {r, -r / 7, i + 0.5}; },
                            [&](std::array<Integer, 3>* p) { *p = {Integer(i), -300, ints[i % 5]}; },
                            [&](GlobalVariables::Mat3* p) {
                                for (int row = 0; row < 3; ++row) {
                                    (*p)[row][0] = 0.1 * (row + 1) + r * 1e-3;
                                    (*p)[row][1] = 0.7 / (row + 3);
                                    (*p)[row][2] = 1 - (*p)[row][0] - (*p)[row][1];
                                }
                            },
                            [&](std::array<double, 5>* p) { *p = {r, 2.4, 0.04045, 12.92, 1 / 2.2}; },
                            [&](std::vector<double>* p) {
                                p->resize(36);
                                for (std::size_t w = 0; w < 36; ++w) (*p)[w] = 0.01 * w + 1.0 / (w + 3);
                            }},
                   k.property);
        ++i;
    }
    GlobalVariables::Custom_Illuminant[2] = 1 - GlobalVariables::Custom_Illuminant[0] - GlobalVariables::Custom_Illuminant[1];
    // The custom space's code and the packed control states at their full
    // length: a shorter one is not read (it takes its first-run value).
    GlobalVariables::Custom_SpaceCode = "\"\n\t\"99010";
    GlobalVariables::ST_GUI_D = "0300100100000\"";
    GlobalVariables::ST_GUI_MI = "\"ST_GUI_Graph\"";
    GlobalVariables::ST_GUI_Graph = "203\n001";
    GlobalVariables::ST_GUI_ISO = "312060120601206009 ";
    GlobalVariables::ST_GUI_Wh = "\"";
}

using PrefsRoundTrip = PrefsFileTest;

TEST_F(PrefsRoundTrip, EveryKeyReadsBackExactly) {
    fillEverySetting();
    GlobalVariables::PrefRGBvsRGB_DeltaEmode = 13;  // ranged keys: values inside their ranges
    GlobalVariables::C1mode = 4;
    const std::string before = Prefs::preferencesText();
    const auto primaries = GlobalVariables::Custom_primaries;
    const auto white = GlobalVariables::Custom_Illuminant;
    const auto notes = GlobalVariables::PrefCRI_RptNotes;

    ASSERT_TRUE(Prefs::saveTXT(false));
    EXPECT_EQ(readFile(current), before);
    resetSettings();
    ASSERT_TRUE(Prefs::loadTXT());

    // The text holds every key's value in its written form, so equal texts
    // mean equal values; the computed z values are compared on their own.
    EXPECT_EQ(Prefs::preferencesText(), before);
    EXPECT_EQ(GlobalVariables::Custom_primaries, primaries);
    EXPECT_EQ(GlobalVariables::Custom_Illuminant, white);
    EXPECT_EQ(GlobalVariables::PrefCRI_RptNotes, notes);
    EXPECT_EQ(GlobalVariables::Wh_UVfilter.size(), 36u);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{});
}

TEST_F(PrefsRoundTrip, FileHasTheVersionLineKeyLinesAndClosingLines) {
    GlobalVariables::PrefCRI_TM3015fields = "Rf \tRg";
    GlobalVariables::PrefCRI_GAIfields = "GAI  ";
    GlobalVariables::PrefRGBvsRGB_LABsp2 = {50, -1, -1};
    const std::string text = Prefs::preferencesText();

    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    EXPECT_EQ(from, text.size()) << "every line ends with a line break";
    ASSERT_EQ(lines.size(), 138u);
    EXPECT_EQ(lines[0], "Velquor version: \"" + std::string(Build::versionString) + "\"");
    EXPECT_EQ(lines[1], "PrefInstrument: \"\"");
    EXPECT_EQ(lines[42], "PrefRGBvsRGB_LABsp2: \"50\t-1\t-1\"");
    EXPECT_EQ(lines[82], "PrefCRI_TM3015fields: \"Rf \tRg\"");
    EXPECT_EQ(lines[83], "PrefCRI_GAIfields: \"GAI  \"");
    EXPECT_EQ(lines[124], "Wh_UVfilter: \"\"") << "two-element filter is written empty";
    EXPECT_EQ(lines[136], " ");
    EXPECT_EQ(lines[137], "");
    for (std::size_t n = 1; n <= 135; ++n)
        EXPECT_EQ(lines[n].rfind(std::string(Prefs::keyRegistry()[n - 1].key) + ": \"", 0), 0u) << n;
}

TEST_F(PrefsRoundTrip, ArraysAreWrittenWithoutLeadingOrTrailingTabs) {
    GlobalVariables::Wh_UVfilter.assign(36, -0.25);
    GlobalVariables::Custom_gamma = {0, 0, 0, 0, 0.555556};
    GlobalVariables::PrefMunsell_RGBin = {-4, 300, 12};
    const std::string text = Prefs::preferencesText();
    for (const char* key : {"Wh_UVfilter: \"", "Custom_gamma: \"", "PrefMunsell_RGBin: \"", "Custom_primaries: \""}) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos);
        const std::size_t start = at + std::strlen(key);
        const std::string value = text.substr(start, text.find('"', start) - start);
        EXPECT_TRUE(value[0] == '-' || std::isdigit(static_cast<unsigned char>(value[0]))) << key;
        EXPECT_NE(value.back(), '\t') << key;
    }
    const std::size_t uv = text.find("Wh_UVfilter: \"");
    const std::string line = text.substr(uv, text.find('\n', uv) - uv);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 35);
}

}  // namespace
