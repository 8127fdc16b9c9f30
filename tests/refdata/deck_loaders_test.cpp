#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_service.h"
#include "refdata/reference_loaders.h"
#include "refdata_support.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;
using namespace refdata_test;

namespace {

const char* const kEM19 = "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate.";
const char* const kEM22 = "(EM-22) Velquor cannot open the ColorDecks database. This program will terminate.";

std::vector<std::string> deckInfoWith(int decks) {
    std::vector<std::string> sql = {
        "CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, deckID INTEGER, deck_name TEXT, illum_name TEXT, "
        "chip_number INTEGER, D1_default INTEGER, D2_default INTEGER, D1_ConLoad INTEGER, D2_ConLoad INTEGER)"};
    for (int i = 1; i <= decks; ++i)
        sql.push_back("INSERT INTO deckInfo VALUES (" + std::to_string(i) + ", " + std::to_string(40 + i) +
                      ", 'Deck ''" + std::to_string(i) + "', 'D65', 0, 0, 0, 0, 0)");
    return sql;
}

class DeckLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        RealQuit = false;
        DeckNames.assign(10, "");
        HVC_HueName = {};
        HVC_Data = Array2D<double>(7, 651);
    }
    void TearDown() override { RealQuit = false; }
    TempDir dir;
    Messages::Recorder messages;
};

TEST_F(DeckLoaders, DeckNamesInRowOrder) {
    makeDatabase(dir / "four.kzq", deckInfoWith(4));
    EXPECT_TRUE(Loaders::loadDeckNames(dir / "four.kzq"));
    EXPECT_EQ(DeckNames, (std::vector<std::string>{"Deck '1", "Deck '2", "Deck '3", "Deck '4"}));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(RealQuit);

    makeDatabase(dir / "empty.kzq", deckInfoWith(0));
    EXPECT_TRUE(Loaders::loadDeckNames(dir / "empty.kzq"));
    EXPECT_TRUE(DeckNames.empty());
}

// More than ten decks wrote past the ten entries of DeckNames.
TEST_F(DeckLoaders, DeckNamesKeepTheFirstTen) {
    makeDatabase(dir / "twelve.kzq", deckInfoWith(12));
    EXPECT_TRUE(Loaders::loadDeckNames(dir / "twelve.kzq"));
    ASSERT_EQ(DeckNames.size(), 10u);
    EXPECT_EQ(DeckNames.front(), "Deck '1");
    EXPECT_EQ(DeckNames.back(), "Deck '10");
}

TEST_F(DeckLoaders, UnusableDatabaseIsFatalWithOneMessage) {
    makeDatabase(dir / "nodecks.kzq", {"CREATE TABLE other (x INTEGER)"});
    makeDatabase(dir / "nocolumn.kzq", {"CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, name TEXT)"});
    writeFile(dir / "garbage.kzq", std::string(4096, 'x'));
    writeFile(dir / "empty_file.kzq", "");
    const char* files[] = {"missing.kzq", "garbage.kzq", "empty_file.kzq", "nodecks.kzq", "nocolumn.kzq"};
    for (const char* f : files) {
        Messages::Recorder one;
        RealQuit = false;
        DeckNames.assign(10, "kept");
        EXPECT_FALSE(Loaders::loadDeckNames(dir / f)) << f;
        // The message's second line names the file.
        EXPECT_EQ(one.texts(), std::vector<std::string>{std::string(kEM19) + "\n" + (dir / f).string()}) << f;
        EXPECT_TRUE(RealQuit) << f;
        EXPECT_EQ(DeckNames, std::vector<std::string>(10, "kept")) << f;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.kzq"));  // opening never creates the file
}

TEST_F(DeckLoaders, MunsellRowsReadByColumnName) {
    // Columns stored in another order than the loader reads them.
    makeDatabase(dir / "m.kzq", {"CREATE TABLE Munsell_HVC (C REAL, V REAL, H2 REAL, H1 REAL, b REAL, a REAL, L REAL)",
                                 "INSERT INTO Munsell_HVC VALUES (2, 5, 0, 5, 3.7346, 7.8619, 51.0083)",
                                 "INSERT INTO Munsell_HVC VALUES (0, 10, -1, 0, 0, 0, 100)",
                                 "INSERT INTO Munsell_HVC VALUES (4, 0.2, 9, 2.5, -1.5, 3.25, 2.0873)"});
    std::vector<std::string> busy;
    Loaders::setBusyNotice({[&](const std::string& item) { busy.push_back("show " + item); },
                            [&] { busy.push_back("close"); }});
    EXPECT_TRUE(Loaders::loadMunsell_HVC(dir / "m.kzq"));
    Loaders::setBusyNotice({});
    EXPECT_EQ(busy, (std::vector<std::string>{"show Munsell data", "close"}));
    EXPECT_EQ(HVC_HueName[0], "R");
    EXPECT_EQ(HVC_HueName[1], "YR");
    EXPECT_EQ(HVC_HueName[9], "RP");
    ASSERT_EQ(HVC_Data.rows(), 7u);
    ASSERT_EQ(HVC_Data.cols(), 3u);
    const double first[7] = {51.0083, 7.8619, 3.7346, 5, 0, 5, 2};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(HVC_Data(f, 0), first[f]) << f;
    EXPECT_EQ(HVC_Data(4, 1), -1);
    EXPECT_EQ(HVC_Data(5, 1), 10);
    EXPECT_EQ(HVC_Data(0, 2), 2.0873);
    EXPECT_EQ(HVC_Data(3, 2), 2.5);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(DeckLoaders, EmptyMunsellTable) {
    makeDatabase(dir / "m.kzq", {"CREATE TABLE Munsell_HVC (L REAL, a REAL, b REAL, H1 REAL, H2 REAL, V REAL, C REAL)"});
    EXPECT_TRUE(Loaders::loadMunsell_HVC(dir / "m.kzq"));
    EXPECT_EQ(HVC_Data.rows(), 7u);
    EXPECT_EQ(HVC_Data.cols(), 0u);
    EXPECT_EQ(HVC_HueName[5], "BG");
}

TEST_F(DeckLoaders, UnusableMunsellTableIsFatal) {
    makeDatabase(dir / "notable.kzq", {"CREATE TABLE deckInfo (x INTEGER)"});
    makeDatabase(dir / "nocolumn.kzq", {"CREATE TABLE Munsell_HVC (L REAL, a REAL, b REAL, H1 REAL, V REAL, C REAL)",
                                        "INSERT INTO Munsell_HVC VALUES (1, 2, 3, 4, 5, 6)"});
    writeFile(dir / "garbage.kzq", "not a database at all, but long enough to be read as a header......");
    const char* files[] = {"missing.kzq", "garbage.kzq", "notable.kzq", "nocolumn.kzq"};
    for (const char* f : files) {
        Messages::Recorder one;
        int shown = 0, closed = 0;
        Loaders::setBusyNotice({[&](const std::string&) { ++shown; }, [&] { ++closed; }});
        RealQuit = false;
        HVC_HueName = {};
        HVC_Data = Array2D<double>(7, 651, 1.5);
        EXPECT_FALSE(Loaders::loadMunsell_HVC(dir / f)) << f;
        Loaders::setBusyNotice({});
        EXPECT_EQ(one.texts(), std::vector<std::string>{kEM22}) << f;
        EXPECT_TRUE(RealQuit) << f;
        EXPECT_EQ(HVC_HueName[3], "GY") << f;  // set before the database is touched
        EXPECT_EQ(HVC_Data.cols(), 651u) << f;
        EXPECT_EQ(HVC_Data(6, 650), 1.5) << f;
        EXPECT_EQ(shown, closed) << f;  // the busy window never outlives the loader
    }
}

}  // namespace
