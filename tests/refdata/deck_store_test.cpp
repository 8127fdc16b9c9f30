#include "refdata/deck_store.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include "refdata_support.h"

using namespace Decks;
using refdata_test::makeDatabase;
using refdata_test::TempDir;

namespace {

// Three decks: "O'Brien Greys" (deckID 7, two chips, C), "Web" (deckID 12,
// three chips, unknown white) and "Paints" (deckID 3, one chip, D65).
std::filesystem::path makeDecks(const TempDir& dir) {
    const auto file = dir.path() / "decks.kzq";
    makeDatabase(file, {
        "CREATE TABLE deckInfo (deckID INTEGER, deck_name TEXT, illum_name TEXT, chip_number INTEGER, "
        "D1_default INTEGER, D2_default INTEGER, D1_ConLoad INTEGER, D2_ConLoad INTEGER)",
        "INSERT INTO deckInfo VALUES (7, 'O''Brien Greys', 'C', 2, 1, 0, 1, 0)",
        "INSERT INTO deckInfo VALUES (12, 'Web', 'F2', 3, 0, 1, 0, 1)",
        "INSERT INTO deckInfo VALUES (3, 'Paints', 'D65', 1, 0, 0, 1, 0)",
        "CREATE TABLE Deck7 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
        "INSERT INTO Deck7 VALUES (20, 21, 22, 'G1'), (40, 41, 42, 'G2')",
        "CREATE TABLE Deck12 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
        "INSERT INTO Deck12 VALUES (1, 2, 3, 'a'), (4, 5, 6, 'b'), (7, 8, 9, 'c')",
        "CREATE TABLE Deck3 (X REAL, Y REAL, Z REAL, chip_code TEXT)",
        "INSERT INTO Deck3 VALUES (50, 50, 50, 'p')",
    });
    return file;
}

int flag(const std::filesystem::path& file, const char* column, int rowID) {
    Database db(file);
    Statement q(db, std::string("SELECT ") + column + " FROM deckInfo WHERE rowID=?");
    q.bindInt(1, rowID);
    return q.step() ? int(q.columnInt(0)) : -1;
}

}  // namespace

TEST(DeckStore, ReadsCompareConvertAndChips) {
    TempDir dir;
    const auto file = makeDecks(dir);
    Database db(file, Database::Mode::ReadWrite);
    ASSERT_TRUE(db.ok());
    Failure f;
    const auto d1 = compareDeck(db, 1, f);
    ASSERT_TRUE(d1);
    EXPECT_EQ(d1->rowID, 1);
    EXPECT_EQ(d1->name, "O'Brien Greys");
    EXPECT_EQ(illuminantRow(d1->illumName), 1);
    const auto d2 = compareDeck(db, 2, f);
    ASSERT_TRUE(d2);
    EXPECT_EQ(illuminantRow(d2->illumName), 4) << "an unknown white is E";

    EXPECT_EQ(chipTable(7), "\"Deck7\"");
    const auto c = chips(db, 7, 2, f);
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[1].rowID, 2);
    EXPECT_EQ((*c)[1].Y, 41);
    EXPECT_EQ((*c)[1].code, "G2 ");

    const auto conv = convertDecks(db, 1, 3, f);
    ASSERT_TRUE(conv);
    EXPECT_TRUE((*conv)[0].flag);
    EXPECT_FALSE((*conv)[1].flag);
    EXPECT_TRUE((*conv)[2].flag);
    EXPECT_EQ((*conv)[2].deckID, 3);
    EXPECT_EQ((*conv)[2].chipNumber, 1);
    EXPECT_EQ(illuminantRow("D50"), 2);
    EXPECT_EQ(illuminantRow("A"), 0);
    EXPECT_EQ(illuminantRow(""), 4);
}

TEST(DeckStore, BrokenInvariantsAreFailures) {
    TempDir dir;
    const auto file = makeDecks(dir);
    makeDatabase(file, {"UPDATE deckInfo SET D1_default=0", "UPDATE deckInfo SET chip_number=4 WHERE deckID=12"});
    Database db(file, Database::Mode::ReadWrite);
    Failure f;
    EXPECT_FALSE(compareDeck(db, 1, f));
    EXPECT_EQ(f.code, 0);
    EXPECT_FALSE(compareRowID(db, 1, f));
    EXPECT_FALSE(chips(db, 12, 4, f)) << "fewer rows than chip_number";
    EXPECT_FALSE(chips(db, 12, 2, f)) << "more rows than chip_number";
    EXPECT_FALSE(chips(db, 99, 0, f)) << "no table";
    EXPECT_NE(f.code, 0);
    EXPECT_FALSE(convertDecks(db, 1, 4, f)) << "fewer deckInfo rows than deck names";
    const auto firstTwo = convertDecks(db, 1, 2, f);
    ASSERT_TRUE(firstTwo);
    EXPECT_EQ(firstTwo->size(), 2u);
    EXPECT_FALSE(Database(dir.path() / "missing.kzq", Database::Mode::ReadWrite).ok());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.kzq")) << "never created";
}

TEST(DeckStore, FlagUpdatesAreOneTransaction) {
    TempDir dir;
    const auto file = makeDecks(dir);
    using C = FlagUpdate::Column;
    using W = FlagUpdate::Where;
    {
        Database db(file, Database::Mode::ReadWrite);
        Failure f;
        // The Compare pair of the popup: old row cleared, the named row set (apostrophe bound).
        ASSERT_TRUE(updateFlags(db, 2, {{C::Default, 0, W::RowID, 2, {}}, {C::Default, 1, W::Name, 0, "O'Brien Greys"}}, f))
            << f.message;
    }
    EXPECT_EQ(flag(file, "D2_default", 1), 1);
    EXPECT_EQ(flag(file, "D2_default", 2), 0);
    EXPECT_EQ(flag(file, "D2_default", 3), 0);

    // A trigger makes the second statement fail: the first is rolled back.
    makeDatabase(file, {"CREATE TRIGGER refuse BEFORE UPDATE OF D1_ConLoad ON deckInfo WHEN NEW.D1_ConLoad = 1 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    Database db(file, Database::Mode::ReadWrite);
    Failure f;
    EXPECT_FALSE(updateFlags(db, 1, {{C::ConLoad, 0, W::All, 0, {}}, {C::ConLoad, 1, W::Name, 0, "Web"}}, f));
    EXPECT_EQ(f.code, SQLITE_CONSTRAINT);
    EXPECT_EQ(updateFailureText(11, f), "(EM-11) Velquor cannot update the ColorDecks database.\nError: 19 - refused");
    EXPECT_EQ(flag(file, "D1_ConLoad", 1), 1);
    EXPECT_EQ(flag(file, "D1_ConLoad", 3), 1);
    // A name that matches no row changes nothing either.
    EXPECT_FALSE(updateFlags(db, 1, {{C::Default, 0, W::All, 0, {}}, {C::Default, 1, W::Name, 0, "Nope' OR 1=1 --"}}, f));
    EXPECT_EQ(flag(file, "D1_default", 1), 1);
    EXPECT_EQ(openFailureText(17), "(EM-17) Velquor cannot open the ColorDecks database.");
}
