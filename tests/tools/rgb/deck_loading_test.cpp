// Loading the deck sides from a temporary colour-deck database.
#include "tools/rgb/deck_loading.h"
#include <gtest/gtest.h>
#include "refdata/refdata_support.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;
using GV::Integer;
using refdata_test::makeDatabase;
using refdata_test::TempDir;

namespace {

class RgbDeckLoading : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.path() / "decks.kzq";
        makeDatabase(file, {
            "CREATE TABLE deckInfo (deckID INTEGER, deck_name TEXT, illum_name TEXT, chip_number INTEGER, "
            "D1_default INTEGER, D2_default INTEGER, D1_ConLoad INTEGER, D2_ConLoad INTEGER)",
            "INSERT INTO deckInfo VALUES (7, 'O''Brien Greys', 'A', 2, 1, 0, 1, 0)",
            "INSERT INTO deckInfo VALUES (12, 'Web', 'D65', 3, 0, 1, 0, 1)",
            "INSERT INTO deckInfo VALUES (3, 'Paints', 'F2', 1, 0, 0, 1, 0)",
            "CREATE TABLE Deck7 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
            "INSERT INTO Deck7 VALUES (20.3, 21.7, 9.1, 'G1'), (95.04, 100, 108.9, 'G2')",
            "CREATE TABLE Deck12 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
            "INSERT INTO Deck12 VALUES (1, 2, 3, 'a'), (4, 5, 6, 'b'), (7, 8, 9, 'c')",
            "CREATE TABLE Deck3 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
            "INSERT INTO Deck3 VALUES (50, 50, 50, 'p')",
        });
        savedNames = GV::DeckNames;
        GV::DeckNames = {"O'Brien Greys", "Web", "Paints"};
        for (int s = 0; s < 2; ++s) RgbDecks::heldCompare(s) = {}, RgbDecks::heldConvert(s) = {};
        GV::D1CompareLoaded = GV::D1ConvertLoaded = false;
        GV::D1DefaultRowID = 0;
        GV::Deck1illuminant = 0;
        GV::PrefRGBvsRGB_clipXYZ = "1";
    }
    void TearDown() override { GV::DeckNames = savedNames; }
    TempDir dir;
    std::filesystem::path file;
    std::vector<std::string> savedNames;
};

}  // namespace

TEST_F(RgbDeckLoading, CompareLoadsOnceAndKeepsTheSideOnFailure) {
    std::vector<std::string> busy;
    const auto note = [&](const std::string& n) { busy.push_back(n); };
    auto out = RgbDecks::loadCompare(0, file, note);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_TRUE(out.readChips);
    EXPECT_EQ(busy, std::vector<std::string>{"O'Brien Greys"});
    EXPECT_EQ(GV::D1DefaultRowID, 1);
    EXPECT_EQ(GV::D1DefaultIndex, 0);
    ASSERT_EQ(GV::D1_Compare.cols(), 2u);
    EXPECT_EQ(GV::D1_Compare(2, 0), 21.7) << "stored under A and shown under A: as read";
    EXPECT_EQ(GV::D1_CompareN[1], "G2 ");

    // The same deck again reads only deckInfo: the chip table may be gone.
    makeDatabase(file, {"DROP TABLE Deck7"});
    out = RgbDecks::loadCompare(0, file, note);
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.readChips);
    EXPECT_EQ(busy.size(), 1u);

    // Another flagged deck whose table lacks a row: a message, the side unchanged.
    makeDatabase(file, {"UPDATE deckInfo SET D1_default = 0", "UPDATE deckInfo SET D1_default = 1 WHERE deckID = 12",
                        "DELETE FROM Deck12 WHERE chip_code = 'c'"});
    out = RgbDecks::loadCompare(0, file, note);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message,
              "(EM-17) The deck data of the ColorDecks database are inconsistent.\nThe chip table Deck12 holds 2 chips, not 3.");
    EXPECT_EQ(GV::D1DefaultRowID, 1);
    EXPECT_EQ(GV::D1_Compare.cols(), 2u);

    // The database opened, but no deck is flagged for the side: said as such, the number kept.
    makeDatabase(file, {"UPDATE deckInfo SET D2_default = 0"});
    out = RgbDecks::loadCompare(1, file, note);
    EXPECT_EQ(out.message,
              "(EM-20) The deck data of the ColorDecks database are inconsistent.\nNo deck is flagged as the Compare deck.");

    out = RgbDecks::loadCompare(1, dir.path() / "missing.kzq", note);
    EXPECT_EQ(out.message, "(EM-20) Velquor cannot open the ColorDecks database.");
}

TEST_F(RgbDeckLoading, ConvertIndexRowsAndUnchangedFlags) {
    auto out = RgbDecks::loadConvert(0, file, {});
    ASSERT_TRUE(out.ok) << out.message;
    // Decks 0 and 2 listed: deck 2 starts after deck 0's two chips, under E.
    EXPECT_EQ(GV::D1_ConvertIndex(0, 0), 1);
    EXPECT_EQ(GV::D1_ConvertIndex(0, 1), 0);
    EXPECT_EQ(GV::D1_ConvertIndex(1, 0), 0);
    EXPECT_EQ(GV::D1_ConvertIndex(2, 0), 1);
    EXPECT_EQ(GV::D1_ConvertIndex(2, 1), 2);
    EXPECT_EQ(GV::D1_ConvertIndex(2, 2), 4);
    ASSERT_EQ(GV::D1_Convert.cols(), 3u);
    EXPECT_EQ(GV::D1_ConvertN[2], "p ");
    EXPECT_EQ(GV::D1ConLoadMenu, 3) << "two decks: the row \"Selected decks (more than one)\"";
    EXPECT_EQ(GV::D1_loadedConvert, (std::vector<Integer>{1, 0, 1}));

    makeDatabase(file, {"DROP TABLE Deck3"});
    out = RgbDecks::loadConvert(0, file, {});
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.readChips) << "unchanged flags read only deckInfo";

    // Only deck 1 now, its table short by a row: nothing changes.
    makeDatabase(file, {"UPDATE deckInfo SET D1_ConLoad = (deckID = 12)", "DELETE FROM Deck12 WHERE chip_code = 'c'"});
    out = RgbDecks::loadConvert(0, file, {});
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message.rfind("(EM-18)", 0), 0u);
    EXPECT_EQ(GV::D1_loadedConvert, (std::vector<Integer>{1, 0, 1}));
    EXPECT_EQ(GV::D1_Convert.cols(), 3u);

    // Fewer deckInfo rows than deck names.
    GV::DeckNames.push_back("Ghost");
    EXPECT_FALSE(RgbDecks::loadConvert(0, file, {}).ok);
}

TEST_F(RgbDeckLoading, IlluminantRoundTripIsBitIdentical) {
    ASSERT_TRUE(RgbDecks::loadCompare(0, file, {}).ok);
    ASSERT_TRUE(RgbDecks::loadConvert(0, file, {}).ok);
    const Array2D<double> compareA = GV::D1_Compare, convertA = GV::D1_Convert;
    GV::Deck1illuminant = 3;
    RgbDecks::adaptToIlluminant(0);
    EXPECT_NE(GV::D1_Compare(1, 0), compareA(1, 0)) << "A to D65 moves the chips";
    GV::Deck1illuminant = 0;
    RgbDecks::adaptToIlluminant(0);
    for (std::size_t k = 0; k < compareA.cols(); ++k)
        for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(GV::D1_Compare(r, k), compareA(r, k));
    for (std::size_t k = 0; k < convertA.cols(); ++k)
        for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(GV::D1_Convert(r, k), convertA(r, k));
    EXPECT_EQ(GV::D1_Convert(1, 0), 20.3) << "the Compare deck's chips came from the held copy";
}

TEST_F(RgbDeckLoading, DeckNameFromChip) {
    GV::DeckNames = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    GV::D2_ConvertIndex = Array2D<Integer>(8, 3, 0);
    const auto list = [](std::initializer_list<std::pair<int, int>> decks) {
        GV::D2_ConvertIndex = Array2D<Integer>(8, 3, 0);
        for (auto [row, first] : decks) GV::D2_ConvertIndex(row, 0) = 1, GV::D2_ConvertIndex(row, 1) = first;
    };
    EXPECT_EQ(RgbDecks::deckNameFromChip(1, 3), "d0") << "no deck loaded: the first deck";
    list({{4, 0}});
    EXPECT_EQ(RgbDecks::deckNameFromChip(1, 999), "d4");
    EXPECT_EQ(RgbDecks::deckNameFromChip(1, -1), "d4");
    list({{2, 0}, {5, 24}, {7, 64}});
    struct Case { long chip; const char* name; };
    for (const Case& c : {Case{0, "d2"}, Case{23, "d2"}, Case{24, "d5"}, Case{63, "d5"}, Case{64, "d7"},
                          Case{73, "d7"}, Case{500, "d7"}, Case{-1, "d7"}})
        EXPECT_EQ(RgbDecks::deckNameFromChip(5, c.chip), c.name) << c.chip;
}

TEST(RgbDeckOfChip, FirstRangeHoldingThePickElseTheLast) {
    Array2D<Integer> index(8, 3, 0);
    EXPECT_FALSE(RgbDecks::deckOfChip(index, 3));
    for (auto [row, first] : {std::pair{2, 0}, {5, 40}, {7, 100}}) index(row, 0) = 1, index(row, 1) = first;
    struct Case { long pick; std::size_t row; long first; };
    for (const Case& c : {Case{57, 5, 40}, Case{40, 5, 40}, Case{39, 2, 0}, Case{100, 7, 100}, Case{130, 7, 100}}) {
        const auto d = RgbDecks::deckOfChip(index, c.pick);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->row, c.row) << c.pick;
        EXPECT_EQ(c.pick - d->first, c.pick - c.first);
    }
}
