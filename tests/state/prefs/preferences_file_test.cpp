#include "state/prefs/prefs_fixture.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <limits>
#include <thread>

#include <sys/stat.h>

#include "support/pipe_release.h"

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

// Mended fault: the keys that a file lacked were read as zeros and empty
// texts (DeltaPad 0, the custom space collapsed) without a word.
TEST_F(PrefsLoad, FileWithSomeKeysGivesTheOthersTheirFirstRunValuesAndWritesNothing) {
    const std::string text = "Velquor version: \"1.0\"\nPrefInstrument: \"SpyderX\"\n";
    writeFile(current, text);
    G::DIMmode = 5;  // what a setting held before the start plays no part
    G::PrefMunsell_DeltaFormula = "CIELAB";
    G::Wh_UVfilter.assign(36, 1.0);
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(readFile(current), text);
    EXPECT_EQ(entries(current.parent_path()), std::vector<std::string>{"data8.kzp"});
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_NE(messages->texts()[0].find("\"" + current.string() + "\""), std::string::npos);
    EXPECT_NE(messages->texts()[0].find(": PrefDisplayType, PrefMeasurements,"), std::string::npos);
    EXPECT_EQ(messages->texts()[0].find("PrefInstrument"), std::string::npos);
    EXPECT_EQ(G::PrefInstrument, "SpyderX");
    EXPECT_EQ(G::gammaMode, 1);
    EXPECT_EQ(G::DeltaExtent, 22);
    EXPECT_EQ(G::DIMmode, 0);
    EXPECT_EQ(G::Custom_SpaceCode, "99020101");
    EXPECT_EQ(G::Custom_primaries[1][1], 0.71);
    EXPECT_EQ(G::ST_GUI_ISO, "312060120601206009");
    EXPECT_EQ(G::PrefMunsell_DeltaFormula, "CIEDE2000");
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

// Mended fault: a named pipe in the file's place held the start for good in
// open(). Read as every file a person places is, a pipe or a kernel file
// there is refused at once with its reason, the start goes on, and nothing
// is written over it.
TEST_F(PrefsLoad, AFileThatWouldHoldTheStartIsRefusedWithItsReason) {
    fs::create_directories(current.parent_path());
    const struct {
        const char* what;
        bool pipe;
    } cases[] = {{"a named pipe", true}, {"a kernel file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(current);
        if (c.pipe) ASSERT_EQ(::mkfifo(current.c_str(), 0600), 0);
        else fs::create_symlink("/proc/self/status", current);
        messages.reset();
        messages.emplace();
        bool loaded, released;
        {
            TestSupport::PipeRelease release(current.string());
            loaded = Prefs::loadTXT();
            released = release.released();
        }
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(released) << "the start opened the pipe and waited on it";
        ASSERT_EQ(messages->texts().size(), 1u);
        EXPECT_EQ(messages->texts()[0],
                  kReadFailed + std::string("Cannot read \"") + current.string() + "\": it " +
                      (c.pipe ? "is not a regular file" : "is a file that the system makes as it is read") +
                      " Error No.: 0; Please contact Orvanel for help.");
        EXPECT_TRUE(c.pipe ? fs::is_fifo(fs::symlink_status(current)) : fs::is_symlink(fs::symlink_status(current)))
            << "written over";
    }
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

// Mended fault: a preferences file from another system (Windows-1252, or
// one such line among UTF-8 ones) kept its bytes as they were, so its names
// showed as "caf\uFFFD" and an edit lost them. Each line that is not UTF-8
// is read as Windows-1252, with or without a UTF-8 byte-order mark; the next
// save writes the names in UTF-8, and nothing else of the file changes.
TEST_F(PrefsLoad, NamesOfAWindows1252FileOrLineStandAsWritten) {
    struct Case {
        const char* what;
        bool bom;
        bool allWindows1252;
    };
    for (const Case c : {Case{"one line", false, false}, Case{"one line, marked", true, false},
                         Case{"whole file", false, true}, Case{"whole file, marked", true, true}}) {
        SCOPED_TRACE(c.what);
        resetSettings();
        const std::string model = c.allWindows1252 ? "Gr\xF6\xDF" "e \x80" : "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC";
        writeFile(current, std::string(c.bom ? "\xEF\xBB\xBF" : "") + "Velquor version: \"1.0\"\n"
                               "Custom_SpaceName: \"Adobe caf\xE9 \x93" "D50\x94\"\n"
                               "PrefCRI_RptModel: \"" + model + "\"\r\n"
                               "PrefInstrument: \"SpyderX\"\n");
        Prefs::loadTXT();
        EXPECT_EQ(G::Custom_SpaceName, "Adobe caf\xC3\xA9 \xE2\x80\x9C" "D50\xE2\x80\x9D");
        EXPECT_EQ(G::PrefCRI_RptModel, "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC");
        EXPECT_EQ(G::PrefInstrument, "SpyderX");
        ASSERT_TRUE(Prefs::saveTXT(false));
        EXPECT_NE(readFile(current).find("Custom_SpaceName: \"Adobe caf\xC3\xA9 \xE2\x80\x9C" "D50\xE2\x80\x9D\"\n"),
                  std::string::npos);
    }
}

// Mended fault: a line of UTF-8 names with one stray Windows-1252 byte (a
// "±" or "°" typed in a Windows editor beside "Café") was read wholly as
// Windows-1252, so each of its UTF-8 characters became two or three others
// ("CafÃ© ± D50"), and the next save wrote them so. Each well-formed UTF-8
// sequence reads as UTF-8 and each other byte as Windows-1252, with or
// without a byte-order mark; the save writes the line as it was meant, in
// UTF-8, and a second start reads that back unchanged.
TEST_F(PrefsLoad, ALineOfUtf8WithAStrayByteKeepsItsUtf8) {
    const std::string space = "Caf\xC3\xA9 \xC2\xB1 D50", model = "Gr\xC3\xB6\xC3\x9F" "e 25\xC2\xB0" "C";
    for (const bool bom : {false, true}) {
        SCOPED_TRACE(bom ? "marked" : "not marked");
        resetSettings();
        writeFile(current, std::string(bom ? "\xEF\xBB\xBF" : "") + "Velquor version: \"1.0\"\n"
                               "Custom_SpaceName: \"Caf\xC3\xA9 \xB1 D50\"\n"
                               "PrefCRI_RptModel: \"Gr\xC3\xB6\xC3\x9F" "e 25\xB0" "C\"\r\n"
                               "PrefInstrument: \"SpyderX\"\n");
        Prefs::loadTXT();
        EXPECT_EQ(G::Custom_SpaceName, space);
        EXPECT_EQ(G::PrefCRI_RptModel, model);
        EXPECT_EQ(G::PrefInstrument, "SpyderX");
        ASSERT_TRUE(Prefs::saveTXT(false));
        const std::string saved = readFile(current);
        EXPECT_NE(saved.find("\nCustom_SpaceName: \"" + space + "\"\n"), std::string::npos);
        EXPECT_NE(saved.find("\nPrefCRI_RptModel: \"" + model + "\"\n"), std::string::npos);
        resetSettings();
        Prefs::loadTXT();
        EXPECT_EQ(G::Custom_SpaceName, space) << "read again";
        EXPECT_EQ(G::PrefCRI_RptModel, model) << "read again";
        ASSERT_TRUE(Prefs::saveTXT(false));
        EXPECT_EQ(readFile(current), saved) << "the second save writes the same bytes";
    }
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
        "PrefCRI_stdCAT02: \"\"\n"
        "PrefInstrument: \"second occurrence\"\n");
    EXPECT_EQ(G::PrefInstrument, "SpyderX");
    EXPECT_EQ(G::Pref_Interpolation, 1);
    EXPECT_EQ(G::DeltaPad, 3.9);
    EXPECT_EQ(G::DIMmode, -1);
    EXPECT_EQ(G::PrefSpyderX_CalSource, -3);
    EXPECT_EQ(G::PrefOpenedWindows, "");
    EXPECT_EQ(G::DeltaExtent, 23);
    // A value that is not wholly a number is not read: the setting keeps
    // what it holds (the loader gives it its first-run value).
    G::PrefFC_Observer = 2;
    G::PrefCRI_RptResolution = 300;
    G::ST_nFactor = 1.7;
    G::PrefCRI_stdCAT02 = 1;
    const auto notRead = Prefs::parsePRF(
        "PrefFC_Observer: \"10 degrees\"\nPrefCRI_RptResolution: \"abc\"\nST_nFactor: \"1,7\"\n"
        "PrefCRI_stdCAT02: \"\"\nDIMmode: \" 1\"\nPrefSpyder5_CalSource: \"+4\"\n");
    EXPECT_EQ(G::PrefFC_Observer, 2);
    EXPECT_EQ(G::PrefCRI_RptResolution, 300);
    EXPECT_EQ(G::ST_nFactor, 1.7);
    EXPECT_EQ(G::PrefCRI_stdCAT02, 1);
    EXPECT_EQ(G::DIMmode, -1);
    EXPECT_EQ(G::PrefSpyder5_CalSource, 4);
    for (const char* key : {"PrefFC_Observer", "PrefCRI_RptResolution", "ST_nFactor", "PrefCRI_stdCAT02", "DIMmode"})
        EXPECT_NE(std::find(notRead.begin(), notRead.end(), key), notRead.end()) << key;
    EXPECT_EQ(std::find(notRead.begin(), notRead.end(), "PrefSpyder5_CalSource"), notRead.end());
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
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp1, (std::array<double, 3>{50, 1, 1})) << "a field that is no number";
    EXPECT_EQ(G::PrefRGBvsRGB_LABsp2, (std::array<double, 3>{50, -1, -1}));
    EXPECT_EQ(G::Custom_primaries, primaries);
    EXPECT_EQ(G::Custom_gamma, gamma);
    EXPECT_EQ(G::Custom_Illuminant, (std::array<double, 3>{0.3457, 0.3585, 1 - 0.3457 - 0.3585}));
    EXPECT_EQ(G::PrefMunsell_RGBin, (std::array<G::Integer, 3>{12, 300, -4}));
    EXPECT_EQ(G::PrefMunsell_HVCin, (std::array<double, 3>{5, 6.5, 12}));
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(36, 0.5));

    // Seven fields (a trailing Tab) leave the primaries too; so does a field
    // that is no number where the count is right.
    std::string uv;
    for (int w = 0; w < 36; ++w) uv += (w ? "\t" : "") + std::string(w == 2 ? "x" : std::to_string(w));
    Prefs::parsePRF("Custom_primaries: \"0.1\t0.2\t0.3\t0.4\t0.5\t0.6\t\"\n"
                    "Custom_gamma: \"1\t2\tx\t4\t5\"\n"
                    "Wh_UVfilter: \"" + uv + "\"\n");
    EXPECT_EQ(G::Custom_primaries, primaries);
    EXPECT_EQ(G::Custom_gamma, gamma);
    EXPECT_EQ(G::Wh_UVfilter, std::vector<double>(36, 0.5));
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
    G::Custom_SpaceCode = "99020101";  // full texts: the space and n factor are read back
    G::ST_GUI_D = "03001001000000";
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
    EXPECT_EQ(G::Custom_gamma, (std::array<double, 5>{0, 0, 0, 0, 0.555556})) << "its first-run value";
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

// A value without its closing quote (a file cut short) is not read: a key
// with a fallback takes it, the others keep what they hold.
TEST_F(PrefsMended, ValueWithoutClosingQuoteIsNotReadAndEndsWithItsLine) {
    const auto notRead =
        Prefs::parsePRF("space1ID: \"7\nspace2ID: \"9\"\nPrefInstrument: \"open\tvalue  \nDIMmode: \"1\"\n"
                        "PrefCRI_RptNotes: \"cut short");
    EXPECT_EQ(G::space1ID, 1);
    EXPECT_EQ(G::space2ID, 9);
    EXPECT_EQ(G::PrefInstrument, "");
    EXPECT_EQ(G::DIMmode, 1);
    EXPECT_EQ(G::PrefCRI_RptNotes, "");
    for (const char* key : {"space1ID", "PrefInstrument", "PrefCRI_RptNotes"})
        EXPECT_NE(std::find(notRead.begin(), notRead.end(), key), notRead.end()) << key;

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

// --- Settings never lost ------------------------------------------------------------

using PrefsKept = PrefsFileTest;

const char* const kNotKept = "WARNING: This session's changes to the preferences are not kept: ";

// Some of the first-run values, which the zeros of an unread file were not.
void expectFirstRunValues(const std::string& name) {
    EXPECT_EQ(G::space1ID, 1) << name;
    EXPECT_EQ(G::space2ID, 22) << name;
    EXPECT_EQ(G::DeltaPad, 0.2) << name;
    EXPECT_EQ(G::Custom_SpaceCode, "99020101") << name;
    EXPECT_EQ(G::Custom_primaries[0][0], 0.64) << name;
    EXPECT_EQ(G::Custom_Illuminant[1], 0.35848671) << name;
    EXPECT_EQ(G::ST_GUI_ISO, "312060120601206009") << name;
    EXPECT_EQ(G::PrefMunsell_DeltaFormula, "CIEDE2000") << name;
}

// Mended fault: a file that could not be read (no permission, here a folder
// in its place, which root cannot read either) left the session on zeros and
// empty texts, and the quit wrote them over it; so did an older file that
// could not be read, which a current file then hid for good.
TEST_F(PrefsKept, FileThatCannotBeReadIsNeverWrittenOver) {
    const struct {
        const char* name;
        bool older;  // the older file is the unreadable one
    } cases[] = {{"current file", false}, {"older file", true}};
    for (const auto& c : cases) {
        resetSettings();
        messages.emplace();
        fs::remove_all(root / "data");
        fs::remove_all(root / "config");
        const fs::path unread = c.older ? older : current;
        fs::create_directories(unread / "keep");
        G::DeltaExtent = 3;  // settings held before the start play no part

        EXPECT_FALSE(Prefs::loadTXT()) << c.name;
        ASSERT_EQ(messages->texts().size(), 1u) << c.name;
        EXPECT_EQ(messages->texts()[0].rfind(kReadFailed, 0), 0u) << c.name;
        expectFirstRunValues(c.name);
        EXPECT_EQ(G::DeltaExtent, 22) << c.name;
        EXPECT_TRUE(Prefs::savesWithheld()) << c.name;

        // Every save of the session writes nothing; the first one says why.
        G::PrefRGBvsRGB_CAT = "Bradford";
        EXPECT_FALSE(Prefs::saveTXT(false)) << c.name;
        EXPECT_FALSE(Prefs::saveTXT(false)) << c.name;
        ASSERT_EQ(messages->texts().size(), 2u) << c.name;
        const std::string said = messages->texts()[1];
        EXPECT_EQ(said.rfind(kNotKept, 0), 0u) << said;
        EXPECT_NE(said.find("\"" + unread.string() + "\" could not be read at start (Is a directory)"),
                  std::string::npos) << said;
        EXPECT_EQ(entries(unread), std::vector<std::string>{"keep"}) << c.name;
        if (c.older) {
            EXPECT_FALSE(fs::exists(current)) << "a current file would hide the older one for good";
        }

        // The next start that can read the file reads it; saves go on.
        fs::remove_all(unread);
        EXPECT_TRUE(Prefs::loadTXT()) << c.name;
        EXPECT_FALSE(Prefs::savesWithheld()) << c.name;
        EXPECT_TRUE(Prefs::saveTXT(false)) << c.name;
    }
}

// Mended fault: without HOME the session ran on zeros.
TEST_F(PrefsKept, NoHomeFolderGivesTheFirstRunValuesAndSaysOnceThatNothingIsKept) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_FALSE(Prefs::loadTXT());
    expectFirstRunValues("no home");
    EXPECT_FALSE(Prefs::saveTXT(false));
    EXPECT_FALSE(Prefs::saveTXT(false));
    ASSERT_EQ(messages->texts().size(), 2u);
    EXPECT_EQ(messages->texts()[1].rfind(kNotKept, 0), 0u) << messages->texts()[1];
    EXPECT_NE(messages->texts()[1].find("nor HOME is set"), std::string::npos) << messages->texts()[1];
}

// Mended fault: a key that a file lacked, misspelled, cut short or held in
// another kind ("sRGB" for a space row) was read as zero or empty without a
// word. Each takes its first-run value, the rest of the file is read as it
// stands, and one message names the file and those keys.
TEST_F(PrefsKept, KeysNotReadTakeTheirFirstRunValuesAndAreNamed) {
    // A file of a person's own settings, as the program writes it.
    G::space1ID = 5;
    G::DeltaExtent = 30;
    G::PrefRGBvsRGB_CAT = "Bradford";
    G::ST_GUI_ISO = "312060120601206001";
    G::Custom_SpaceCode = "99990199";
    G::Custom_SpaceName = "Mine";
    G::Custom_primaries = {{{0.7, 0.3, 0.0}, {0.2, 0.7, 0.1}, {0.15, 0.05, 0.8}}};
    G::Custom_Illuminant = {0.3127, 0.329, 1 - 0.3127 - 0.329};
    G::Custom_gamma = {0, 2.2, 0, 0, 0.4545};
    G::ST_GUI_D = "03001001000000";
    G::ST_nFactor = 2;
    G::ST_GUI_MI = "110003";
    G::ST_GUI_Graph = "203001";
    G::ST_GUI_Wh = "1";
    G::PrefLastFolderSaveUVfilter = "/home/u/filters";
    const std::string written = Prefs::preferencesText();
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = written;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    const std::string half = written.substr(0, written.size() / 2);
    // The keys whose closing quote the cut took away.
    std::vector<std::string> cutKeys;
    for (const auto& k : Prefs::keyRegistry()) {
        const std::size_t line = written.find("\n" + std::string(k.key) + ": \"");
        if (written.find("\"\n", line + 1) + 1 > half.size()) cutKeys.emplace_back(k.key);
    }
    ASSERT_GT(cutKeys.size(), 40u);

    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
    } cases[] = {
        {"a misspelled key", replaced("DeltaExtent: ", "DeltaExtnet: "), {"DeltaExtent"}},
        {"a word for a space row", replaced("space1ID: \"5\"", "space1ID: \"sRGB\""), {"space1ID"}},
        {"an empty control state", replaced("ST_GUI_ISO: \"312060120601206001\"", "ST_GUI_ISO: \"\""),
         {"ST_GUI_ISO"}},
        {"no custom space code", replaced("Custom_SpaceCode: \"99990199\"", "Custom_SpaceCode: \"\""),
         {"Custom_SpaceCode", "Custom_SpaceName", "Custom_primaries", "Custom_gamma", "Custom_IllumStr1",
          "Custom_IllumStr2", "Custom_Illuminant"}},
        {"a file cut at half", half, cutKeys},
    };
    for (const auto& c : cases) {
        resetSettings();
        messages.emplace();
        writeFile(current, c.text);
        EXPECT_TRUE(Prefs::loadTXT()) << c.name;
        EXPECT_EQ(readFile(current), c.text) << c.name << ": the file is written only by a save";
        std::string list;
        for (const auto& k : c.keys) list += (list.empty() ? "" : ", ") + k;
        EXPECT_EQ(messages->texts(),
                  std::vector<std::string>{"WARNING: The preferences file \"" + current.string() +
                                           "\" lacks these settings or holds them in a form that cannot be "
                                           "read; they take their first-run values: " + list + "."})
            << c.name;

        const auto notRead = [&](const char* key) {
            return std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
        };
        EXPECT_EQ(G::DeltaExtent, notRead("DeltaExtent") ? 22 : 30) << c.name;
        EXPECT_EQ(G::space1ID, notRead("space1ID") ? 1 : 5) << c.name;
        EXPECT_EQ(G::PrefRGBvsRGB_CAT, notRead("PrefRGBvsRGB_CAT") ? "" : "Bradford") << c.name;
        EXPECT_EQ(G::ST_GUI_ISO, notRead("ST_GUI_ISO") ? "312060120601206009" : "312060120601206001") << c.name;
        EXPECT_EQ(G::Custom_SpaceName, notRead("Custom_SpaceName") ? "Adobe D50 g18" : "Mine") << c.name;
        EXPECT_EQ(G::Custom_primaries[0][0], notRead("Custom_primaries") ? 0.64 : 0.7) << c.name;
        EXPECT_EQ(G::Custom_Illuminant[0], notRead("Custom_Illuminant") ? 0.345666841 : 0.3127) << c.name;
        EXPECT_EQ(G::PrefLastFolderSaveUVfilter, notRead("PrefLastFolderSaveUVfilter") ? "" : "/home/u/filters")
            << c.name;
        EXPECT_EQ(G::PrefMunsell_DeltaFormula, "CIEDE2000") << c.name;
    }

    // The whole file reads without a word.
    resetSettings();
    messages.emplace();
    writeFile(current, written);
    EXPECT_TRUE(Prefs::loadTXT());
    EXPECT_EQ(messages->texts(), std::vector<std::string>{});
    EXPECT_EQ(Prefs::preferencesText().substr(written.find('\n')), written.substr(written.find('\n')));
}

}  // namespace
