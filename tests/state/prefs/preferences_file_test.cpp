#include "state/prefs/prefs_fixture.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <limits>
#include <thread>

namespace {

using namespace PrefsTest;
namespace G = GlobalVariables;

const char* const kSaveFailed = "(Exception error) There was a problem saving the preferences file.\n";
const char* const kReadFailed = "(Exception error) There was a problem reading the preferences file.\n";

bool isWholeByte(double v) { return v >= 0 && v <= 255 && v == static_cast<double>(static_cast<int>(v)); }

// --- Loading -------------------------------------------------------------------

using PrefsLoad = PrefsFileTest;

TEST_F(PrefsLoad, FirstRunCreatesTheFolderAndFileWithTheDefaults) {
    ASSERT_FALSE(fs::exists(current.parent_path()));
    EXPECT_TRUE(Prefs::loadTXT());
    ASSERT_TRUE(fs::exists(current));
    EXPECT_EQ(entries(current.parent_path()), std::vector<std::string>{"data8.kzp"});  // no temporary file
    EXPECT_EQ(readFile(current), Prefs::preferencesText());
    EXPECT_EQ(G::space1ID, 1);
    EXPECT_EQ(G::gammaMode, 1);
    EXPECT_EQ(G::Custom_SpaceCode, "99020101");
    EXPECT_TRUE(messages->requests().empty());
}

TEST_F(PrefsLoad, FileWithSomeKeysAppliesNoDefaultsAndWritesNothing) {
    const std::string text = "Velquor version: \"1.0\"\nPrefInstrument: \"SpyderX\"\n";
    writeFile(current, text);
    G::DIMmode = 5;  // a key without a fallback keeps what it holds
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(readFile(current), text);
    EXPECT_EQ(entries(current.parent_path()), std::vector<std::string>{"data8.kzp"});
    EXPECT_TRUE(messages->requests().empty());
    EXPECT_EQ(G::PrefInstrument, "SpyderX");
    EXPECT_EQ(G::gammaMode, 0);
    EXPECT_EQ(G::DeltaExtent, 0);
    EXPECT_EQ(G::DIMmode, 5);
    EXPECT_EQ(G::Custom_SpaceCode, "");
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(2, 0.0));
    // The keys with a fallback of their own.
    EXPECT_EQ(G::space1ID, 1);
    EXPECT_EQ(G::space2ID, 22);
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp1, (std::array<double, 3>{50, 1, 1}));
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp2, (std::array<double, 3>{50, -1, -1}));
    EXPECT_EQ(G::PrefMunsell_HVCin, (std::array<double, 3>{5, 6.5, 12}));
    EXPECT_EQ(G::PrefMunsell_LABin, (std::array<double, 3>{70.8, 0, 0}));
    for (double v : G::PrefRGBvsRGB_RGBsp1) EXPECT_TRUE(isWholeByte(v)) << v;
    for (double v : G::PrefRGBvsRGB_RGBsp2) EXPECT_TRUE(isWholeByte(v)) << v;
    for (auto v : G::PrefMunsell_RGBin) EXPECT_TRUE(v >= 0 && v <= 255) << v;
}

// A file without one known key used to be read as zeros and empty texts,
// with no defaults, and the next save wrote that state over it.
TEST_F(PrefsLoad, FileWithoutAKnownKeyIsKeptAsideAndTheDefaultsApplied) {
    std::string noise(2000, '\0');
    std::uint32_t x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"random bytes", noise},
                 {"NULs", std::string(512, '\0')},
                 {"empty", ""},
                 {"no known key", "Velquor version: \"1.0\"\nPrefUnknown: \"1\"\nxDeltaPad: \"3\"\n \n\n"}};
    for (const auto& c : cases) {
        resetSettings();
        messages.emplace();
        fs::create_directories(current.parent_path());
        writeFile(current, c.bytes);
        writeFile(current.string() + ".damaged", "an earlier damaged file");

        EXPECT_TRUE(Prefs::loadTXT()) << c.name;
        EXPECT_EQ(readFile(current.string() + ".damaged"), c.bytes) << c.name;
        EXPECT_EQ(readFile(current), Prefs::preferencesText()) << c.name;
        EXPECT_EQ(G::PrefDisplayType, "LCD") << c.name;
        EXPECT_EQ(G::DeltaExtent, 22) << c.name;
        EXPECT_EQ(G::Custom_SpaceCode, "99020101") << c.name;
        EXPECT_EQ(G::Custom_primaries[1][1], 0.71) << c.name;
        ASSERT_EQ(messages->texts().size(), 1u) << c.name;
        EXPECT_NE(messages->texts()[0].find(current.string() + ".damaged"), std::string::npos) << c.name;
    }
    // The next start reads the new file without a word.
    resetSettings();
    messages.emplace();
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::PrefDisplayType, "LCD");
    EXPECT_TRUE(messages->requests().empty());
}

TEST_F(PrefsLoad, FolderThatCannotBeMadeStillGivesTheDefaults) {
    writeFile(root / "data", "a file where the data folder should be");
    EXPECT_FALSE(Prefs::loadTXT());
    EXPECT_EQ(G::PrefDisplayType, "LCD");
    EXPECT_EQ(G::DeltaExtent, 22);
    EXPECT_EQ(G::space2ID, 22);
    EXPECT_EQ(G::Custom_SpaceCode, "99020101");
    ASSERT_EQ(messages->texts().size(), 1u);
    const std::string text = messages->texts()[0];
    EXPECT_EQ(text.rfind(kReadFailed, 0), 0u) << text;
    EXPECT_NE(text.find("\"" + current.parent_path().string() + "\""), std::string::npos) << text;
}

TEST_F(PrefsLoad, OlderFileIsMovedThroughTheDefaultsAndLeftUnchanged) {
    const std::string olderText =
        "PrefInstrument: \"i1Pro 3\"\n"
        "space1ID: \"5\"\n"
        "DeltaPad: \"0.9\"\n"
        "PrefMeasModeSp1: \"Emission\"\n"
        "Custom_SpaceCode: \"99990199\"\n"
        "Custom_gamma: \"0\t2.2\t0\t0\t0.4545\"\n"
        "ST_GUI_D: \"12345678901234\"\n"
        "ST_nFactor: \"2.5\"\n"
        "ST_GUI_MI: \"12345\"\n"
        "PrefCRI_TunePeriod: \"2.5\"\n";
    writeFile(older, olderText);

    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(readFile(older), olderText);
    ASSERT_TRUE(fs::exists(current));
    // Unconditional defaults replace the older values.
    EXPECT_EQ(G::space1ID, 1);
    EXPECT_EQ(G::DeltaPad, 0.2);
    EXPECT_EQ(G::PrefMeasModeSp1, "Reflectance");
    // Full-length custom space and control states survive; short ones do not.
    EXPECT_EQ(G::Custom_SpaceCode, "99990199");
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{0, 2.2, 0, 0, 0.4545}));
    EXPECT_EQ(G::ST_GUI_D, "12345678901234");
    EXPECT_EQ(G::ST_nFactor, 2.5);
    EXPECT_EQ(G::ST_GUI_MI, "110003");
    // Everything else keeps the value read.
    EXPECT_EQ(G::PrefInstrument, "i1Pro 3");
    EXPECT_EQ(G::PrefCRI_TunePeriod, 2.5);

    // The next start reads the current file, not the older one.
    resetSettings();
    writeFile(older, "PrefInstrument: \"Spyder5\"\n");
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::PrefInstrument, "i1Pro 3");
}

TEST_F(PrefsLoad, FailedFirstSaveLeavesNoFileSoTheNextStartAppliesTheDefaults) {
    SKIP_WHERE_SANITIZED();
    {
        NoFreeDescriptors noFiles;  // the temporary file cannot be made
        EXPECT_FALSE(Prefs::loadTXT());
    }
    EXPECT_FALSE(fs::exists(current));
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_EQ(messages->texts()[0].rfind(kSaveFailed, 0), 0u);
    EXPECT_NE(messages->texts()[0].find(" Error No.: 24;"), std::string::npos) << messages->texts()[0];

    resetSettings();
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::gammaMode, 1);
    EXPECT_EQ(G::ST_GUI_ISO, "312060120601206009");
}

TEST_F(PrefsLoad, UnreadableFileIsReportedAndGivesFalse) {
    fs::create_directories(current);  // a folder where the file should be
    EXPECT_FALSE(Prefs::loadTXT());
    ASSERT_EQ(messages->texts().size(), 1u);
    const std::string text = messages->texts()[0];
    EXPECT_EQ(text.rfind(kReadFailed, 0), 0u) << text;
    EXPECT_NE(text.find(" Error No.: 21; Please contact Orvanel for help."), std::string::npos) << text;
}

TEST_F(PrefsLoad, NoHomeFolderIsReportedAndGivesFalse) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_FALSE(Prefs::loadTXT());
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_EQ(messages->texts()[0].rfind(kReadFailed, 0), 0u);
}

TEST_F(PrefsLoad, XdgFoldersFallBackToTheHomeFolder) {
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(Prefs::currentFile(), root / "home" / ".local/share" / "Orvanel" / "data8.kzp");
    EXPECT_EQ(Prefs::olderFile(), root / "home" / ".config" / "Orvanel" / "data8.kzp");
}

// --- Lookup rule ------------------------------------------------------------------

using PrefsParse = PrefsFileTest;

TEST_F(PrefsParse, KeysAreFoundByLineInAnyOrderAndCase) {
    Prefs::parsePRF(
        "some extra line\r\n"
        "PREFINSTRUMENT: \"SpyderX\"\r\n"
        "pref_interpolation: \"1.9\"\r\n"
        "DeltaPad: \"3.9\"\n"
        "  DIMmode: \"-1.7\"\n"
        "PrefSpyderX_CalSource: \"-3.7\"\n"
        "PrefFC_Observer: \"10 degrees\"\n"
        "PrefCRI_RptResolution: \"abc\"\n"
        "PrefOpenedWindows: \"\"\n"
        "ST_nFactor: \"1,7\"\n"
        "DeltaExtent:\"123\"\n"  // no blank after the colon: the first character is lost
        "ST_GUI_D: \"0300\"\n"
        "PrefInstrument: \"second occurrence\"\n");
    EXPECT_EQ(G::PrefInstrument, "SpyderX");
    EXPECT_EQ(G::Pref_Interpolation, 1);
    EXPECT_EQ(G::DeltaPad, 3.9);
    EXPECT_EQ(G::DIMmode, -1);
    EXPECT_EQ(G::PrefSpyderX_CalSource, -3);
    EXPECT_EQ(G::PrefFC_Observer, 10);
    EXPECT_EQ(G::PrefCRI_RptResolution, 0);
    EXPECT_EQ(G::PrefOpenedWindows, "");
    EXPECT_EQ(G::ST_nFactor, 1);
    EXPECT_EQ(G::DeltaExtent, 23);
    EXPECT_EQ(G::ST_GUI_D, "0300") << "a short control state is kept as read";
}

TEST_F(PrefsParse, ArrayValuesWithTheWrongFieldCountTakeTheirFallbacks) {
    G::Custom_primaries = {{{0.64, 0.33, 0.03}, {0.3, 0.6, 0.1}, {0.15, 0.06, 0.79}}};
    G::Custom_gamma = {1, 2, 3, 4, 5};
    G::Custom_Illuminant = {0.1, 0.2, 0.7};
    G::Wh_UVfilter.assign(36, 0.5);
    const auto primaries = G::Custom_primaries;
    const auto gamma = G::Custom_gamma;

    Prefs::parsePRF(
        "PrefRGBvsRGB_RGBsp1: \"12\t34\"\n"
        "PrefRGBvsRGB_RGBsp2: \"10\t20\t30\t\"\n"
        "PrefRGBvsRGB_LABsp1: \"60\tx\t-5\"\n"
        "PrefRGBvsRGB_LABsp2: \"1\t2\"\n"
        "Custom_primaries: \"0.1\t0.2\t0.3\t0.4\t0.5\"\n"
        "Custom_gamma: \"1\t2\t3\t4\"\n"
        "Custom_Illuminant: \"0.3457\t0.3585\"\n"
        "PrefMunsell_RGBin: \"12.9\t300\t-4\"\n"
        "PrefMunsell_HVCin: \"1\t2\t3\t4\"\n"
        "Wh_UVfilter: \"1\t2\t3\"\n");

    for (double v : G::PrefRGBvsRGB_RGBsp1) EXPECT_TRUE(isWholeByte(v)) << v;
    for (double v : G::PrefRGBvsRGB_RGBsp2) EXPECT_TRUE(isWholeByte(v)) << v;
    EXPECT_NE(G::PrefRGBvsRGB_RGBsp1, (std::array<double, 3>{12, 34, 0}));
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp1, (std::array<double, 3>{60, 0, -5}));
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp2, (std::array<double, 3>{50, -1, -1}));
    EXPECT_EQ(G::Custom_primaries, primaries);
    EXPECT_EQ(G::Custom_gamma, gamma);
    EXPECT_EQ(G::Custom_Illuminant, (std::array<double, 3>{0.3457, 0.3585, 1 - 0.3457 - 0.3585}));
    EXPECT_EQ(G::PrefMunsell_RGBin, (std::array<G::Integer, 3>{12, 300, -4}));
    EXPECT_EQ(G::PrefMunsell_HVCin, (std::array<double, 3>{5, 6.5, 12}));
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(36, 0.5));

    // Seven fields (a trailing Tab) leave the primaries too; a field without a
    // number gives 0 where the count is right.
    std::string uv;
    for (int w = 0; w < 36; ++w) uv += (w ? "\t" : "") + std::string(w == 2 ? "x" : std::to_string(w));
    Prefs::parsePRF("Custom_primaries: \"0.1\t0.2\t0.3\t0.4\t0.5\t0.6\t\"\n"
                    "Custom_gamma: \"1\t2\tx\t4\t5\"\n"
                    "Wh_UVfilter: \"" + uv + "\"\n");
    EXPECT_EQ(G::Custom_primaries, primaries);
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{1, 2, 0, 4, 5}));
    EXPECT_EQ(G::Wh_UVfilter[2], 0);
    EXPECT_EQ(G::Wh_UVfilter[35], 35);
}

TEST_F(PrefsParse, TwoElementFilterStaysAsItWasAfterASaveAndLoad) {
    ASSERT_TRUE(Prefs::saveTXT(false));
    G::Wh_UVfilter = {0, 0};
    ASSERT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(2, 0.0));
}

TEST_F(PrefsParse, IlluminantStringsAreSetByTheirOwnKeys) {
    G::Custom_IlluminantStr = {"D65", "old description"};
    Prefs::parsePRF("Custom_IllumStr2: \"new description\"\n");
    EXPECT_EQ(G::Custom_IlluminantStr[0], "D65");
    EXPECT_EQ(G::Custom_IlluminantStr[1], "new description");
}

TEST_F(PrefsParse, SeededRandomFallbacksRepeat) {
    Prefs::seedRandom(7);
    Prefs::parsePRF("");
    const auto first = G::PrefRGBvsRGB_RGBsp1;
    const auto munsell = G::PrefMunsell_RGBin;
    Prefs::seedRandom(7);
    Prefs::parsePRF("");
    EXPECT_EQ(G::PrefRGBvsRGB_RGBsp1, first);
    EXPECT_EQ(G::PrefMunsell_RGBin, munsell);
    Prefs::seedRandom(8);
    Prefs::parsePRF("");
    EXPECT_NE(G::PrefRGBvsRGB_RGBsp1, first);
}

// --- Mended faults -------------------------------------------------------------------

using PrefsMended = PrefsFileTest;

TEST_F(PrefsMended, KeysInsideAnotherKeysValueAreNotTaken) {
    G::PrefCRI_RptNotes = "Lamp notes\nPrefCRI_RptResolution: \"72\"\nspace2ID: 3";
    G::PrefCRI_RptResolution = 300;
    G::PrefInstrument = "see PrefDisplayType: \"CRT\"";
    G::PrefDisplayType = "LCD";
    G::PrefLastFolderOpenCRI = "/home/u/space1ID: \"9\"";
    G::space1ID = 4;
    G::space2ID = 22;
    ASSERT_TRUE(Prefs::saveTXT(false));
    resetSettings();
    ASSERT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::PrefCRI_RptResolution, 300);
    EXPECT_EQ(G::PrefCRI_RptNotes, "Lamp notes\nPrefCRI_RptResolution: \"72\"\nspace2ID: 3");
    EXPECT_EQ(G::PrefDisplayType, "LCD");
    EXPECT_EQ(G::space1ID, 4);
    EXPECT_EQ(G::space2ID, 22);

    // Also in a hand-written file whose notes run over lines without quotes.
    resetSettings();
    Prefs::parsePRF("PrefCRI_RptNotes: \"first\nspace1ID: 7\nlast\"\nspace1ID: \"2\"\n");
    EXPECT_EQ(G::PrefCRI_RptNotes, "first\nspace1ID: 7\nlast");
    EXPECT_EQ(G::space1ID, 2);
}

TEST_F(PrefsMended, DoubleQuotesInValuesSurviveAndOlderFilesReadTheSame) {
    const std::string values[] = {"/home/u/my \"odd\" folder", "\"", "\"\"", "ends with \"", "\" starts"};
    for (const auto& v : values) {
        G::PrefLastFolderISO = v;
        G::Wh_filterName = v + v;
        ASSERT_TRUE(Prefs::saveTXT(false));
        resetSettings();
        ASSERT_TRUE(Prefs::loadTXT());
        EXPECT_EQ(G::PrefLastFolderISO, v);
        EXPECT_EQ(G::Wh_filterName, v + v);
    }
    // Files written without the escape: a value ends at its first quote.
    Prefs::parsePRF("PrefLastFolderISO: \"/a/b\"c\"\nWh_filterName: \"\"\nPrefLastFolderMI: \"C:\\dir\\\"\n");
    EXPECT_EQ(G::PrefLastFolderISO, "/a/b");
    EXPECT_EQ(G::Wh_filterName, "");
    EXPECT_EQ(G::PrefLastFolderMI, "C:\\dir\\");
}

TEST_F(PrefsMended, FailedSaveLeavesTheOldFileWholeAndIsReported) {
    SKIP_WHERE_SANITIZED();
    G::PrefInstrument = "i1Pro 3";
    ASSERT_TRUE(Prefs::saveTXT(false));
    const std::string old = readFile(current);

    G::PrefInstrument = "SpyderX";
    {
        NoFreeDescriptors noFiles;  // the temporary file cannot be made
        EXPECT_FALSE(Prefs::saveTXT(false));
    }
    EXPECT_EQ(readFile(current), old);
    ASSERT_EQ(messages->texts().size(), 1u);
    const std::string text = messages->texts()[0];
    EXPECT_EQ(text.rfind(kSaveFailed, 0), 0u) << text;
    EXPECT_NE(text.find(" Error No.: 24; Please contact Orvanel for help."), std::string::npos) << text;

    // A target that cannot be replaced fails the same way and leaves no temporary file.
    fs::remove(current);
    fs::create_directories(current / "keep");
    EXPECT_FALSE(Prefs::saveTXT(false));
    EXPECT_EQ(entries(current.parent_path()), std::vector<std::string>{"data8.kzp"});
    EXPECT_EQ(messages->texts().size(), 2u);
}

// "1e999" was read as an infinity, written as "inf" and read back as 0.
TEST_F(PrefsMended, NonFiniteNumbersAreNeitherKeptNorWritten) {
    G::ST_nFactor = 1.7;
    G::PrefCRI_TunePeriod = 2;
    G::Custom_gamma = {1, 2, 3, 4, 5};
    G::Custom_Illuminant = {0.1, 0.2, 0.7};
    G::Wh_UVfilter.assign(36, 0.5);
    const auto primaries = G::Custom_primaries;
    std::string uv = "1e999";
    for (int w = 1; w < 36; ++w) uv += "\t1";
    Prefs::parsePRF("DeltaPad: \"-1e999\"\n"
                    "DeltaExtent: \"1e999\"\n"
                    "ST_nFactor: \"1e999\"\n"
                    "PrefCRI_TunePeriod: \"-1e400\"\n"
                    "space1ID: \"1e999\"\n"
                    "PrefRGBvsRGB_LABsp1: \"1e999\t0\t0\"\n"
                    "PrefRGBvsRGB_RGBsp1: \"1\t-1e999\t3\"\n"
                    "PrefMunsell_HVCin: \"5\t1e999\t1\"\n"
                    "Custom_primaries: \"0.6\t0.3\t1e999\t0.6\t0.1\t0.1\"\n"
                    "Custom_gamma: \"0\t1e999\t0\t0\t0.5\"\n"
                    "Custom_Illuminant: \"0.3\t-1e999\"\n"
                    "Wh_UVfilter: \"" + uv + "\"\n");
    // Ranged keys take the range's nearer end, the others their fallback.
    EXPECT_EQ(G::DeltaPad, 0);
    EXPECT_EQ(G::DeltaExtent, 60);
    EXPECT_EQ(G::ST_nFactor, 1.7);
    EXPECT_EQ(G::PrefCRI_TunePeriod, 2);
    EXPECT_EQ(G::space1ID, std::numeric_limits<G::Integer>::max());  // the end of the Integer range
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp1, (std::array<double, 3>{50, 1, 1}));
    for (double v : G::PrefRGBvsRGB_RGBsp1) EXPECT_TRUE(isWholeByte(v)) << v;
    EXPECT_EQ(G::PrefMunsell_HVCin, (std::array<double, 3>{5, 6.5, 12}));
    EXPECT_EQ(G::Custom_primaries, primaries);
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(G::Custom_Illuminant, (std::array<double, 3>{0.1, 0.2, 0.7}));
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(36, 0.5));
    Prefs::parsePRF("DeltaPad: \"1e999\"\nDeltaExtent: \"-1e999\"\n");
    EXPECT_EQ(G::DeltaPad, 10);
    EXPECT_EQ(G::DeltaExtent, 5);

    // Non-finite values in memory are written as what reading them gives.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    G::DeltaPad = -inf;
    G::DeltaExtent = inf;
    G::ST_nFactor = nan;
    G::PrefRGBvsRGB_LABsp2 = {nan, 0, 0};
    G::PrefMunsell_LABin = {1, 2, inf};
    G::Custom_gamma = {0, nan, 0, 0, 0.5};
    G::Wh_UVfilter[3] = -inf;
    std::istringstream lines(Prefs::preferencesText());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(": \"");
        if (start == std::string::npos) continue;
        std::string value = line.substr(start + 3);
        for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(value.find("inf"), std::string::npos) << line;
        EXPECT_EQ(value.find("nan"), std::string::npos) << line;
    }
    ASSERT_TRUE(Prefs::saveTXT(false));
    resetSettings();
    ASSERT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(G::DeltaPad, 0);
    EXPECT_EQ(G::DeltaExtent, 60);
    EXPECT_EQ(G::ST_nFactor, 0);
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp2, (std::array<double, 3>{50, -1, -1}));
    EXPECT_EQ(G::PrefMunsell_LABin, (std::array<double, 3>{70.8, 0, 0}));
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{}));
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(2, 0.0));
}

// Two saves at once (two running copies) used to share one temporary file:
// one truncated or renamed the other's, and a save failed or wrote a mix.
TEST_F(PrefsMended, SavesAtOnceNeverShareATemporaryFile) {
    G::PrefCRI_RptNotes = std::string(200000, 'n');  // a long file widens the window
    ASSERT_TRUE(Prefs::saveTXT(false));
    const std::string whole = readFile(current);
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&failed] {
            for (int i = 0; i < 25; ++i)
                if (!Prefs::saveTXT(false)) ++failed;
        });
    for (auto& w : writers) w.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(readFile(current), whole);
    EXPECT_EQ(entries(current.parent_path()), std::vector<std::string>{"data8.kzp"});
}

TEST_F(PrefsMended, WriterRecreatesAMissingFolderAndFile) {
    ASSERT_TRUE(Prefs::loadTXT());
    fs::remove_all(current.parent_path());
    G::PrefInstrument = "Spyder5";
    EXPECT_TRUE(Prefs::saveTXT(false));
    EXPECT_EQ(readFile(current), Prefs::preferencesText());
    EXPECT_TRUE(messages->requests().empty());
}

TEST_F(PrefsMended, ValueWithoutClosingQuoteEndsWithItsLine) {
    Prefs::parsePRF("space1ID: \"7\nspace2ID: \"9\"\nPrefInstrument: \"open\tvalue  \nDIMmode: \"1\"\n"
                    "PrefCRI_RptNotes: \"cut short");
    EXPECT_EQ(G::space1ID, 7);
    EXPECT_EQ(G::space2ID, 9);
    EXPECT_EQ(G::PrefInstrument, "open\tvalue  ");
    EXPECT_EQ(G::DIMmode, 1);
    EXPECT_EQ(G::PrefCRI_RptNotes, "cut short");

    // A file cut at any byte is read without a failure, and every line
    // completed before the cut is read whole.
    G::PrefCRI_RptNotes = "a\nb";
    G::Wh_UVfilter.assign(36, 0.25);
    G::PrefInstrument = "i1Display Pro";
    const std::string full = Prefs::preferencesText();
    const std::size_t instrumentEnd = full.find('\n', full.find("PrefInstrument")) + 1;
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        resetSettings();
        ASSERT_NO_THROW(Prefs::parsePRF(std::string_view(full).substr(0, cut))) << cut;
        if (cut >= instrumentEnd) {
            ASSERT_EQ(G::PrefInstrument, "i1Display Pro") << cut;
        }
    }
    EXPECT_EQ(G::PrefCRI_RptNotes, "a\nb");
}

}  // namespace
