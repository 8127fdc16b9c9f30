// The statements of the RGB vs RGB window against the colour-deck database:
// the Compare deck of a side, the decks with their Convert flags, the chips
// of one deck, and the flag updates, which run in one transaction. Values are
// bound; the only text built is the chip table's name "Deck" + an integer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "refdata/deck_database.h"

namespace Decks {

// SQLite's code and message of a failure (code 0 for a broken invariant).
struct Failure {
    int code = 0;
    std::string message;
};

struct DeckRow {
    std::int64_t rowID = 0;
    std::int64_t deckID = 0;
    std::string name;       // Compare query only
    std::string illumName;
    std::int64_t chipNumber = 0;
    bool flag = false;      // Convert query: the side's D?_ConLoad
};

struct Chip {
    double rowID = 0, X = 0, Y = 0, Z = 0;
    std::string code;  // chip_code followed by one blank
};

// Illuminant-table row of a deck's illum_name: A 0, C 1, D50 2, D65 3, other 4 (E).
int illuminantRow(const std::string& illumName);
// The quoted name of the chip table of deckID ("Deck7").
std::string chipTable(std::int64_t deckID);

// side is 1 or 2. Each returns nothing and fills failure on an error.
// The first row flagged D?_default=1; none: failure "no Compare deck".
std::optional<DeckRow> compareDeck(Database& db, int side, Failure& failure);
// The deck row of that deck_name; none: failure "no deck is named ...".
std::optional<DeckRow> namedDeck(Database& db, const std::string& name, Failure& failure);
// The first `count` rows of deckInfo with the side's Convert flag; fewer
// rows than count is a failure.
std::optional<std::vector<DeckRow>> convertDecks(Database& db, int side, std::size_t count, Failure& failure);
// All chips of a deck; a row count other than chipNumber is a failure.
std::optional<std::vector<Chip>> chips(Database& db, std::int64_t deckID, std::int64_t chipNumber, Failure& failure);
// The rowID of the side's first Compare deck row, if any (failure set on an error).
std::optional<std::int64_t> compareRowID(Database& db, int side, Failure& failure);

// One change of a flag column of deckInfo.
struct FlagUpdate {
    enum class Column { Default, ConLoad } column;
    int value;                        // 0 or 1
    enum class Where { All, RowID, Name } where;
    std::int64_t rowID = 0;
    std::string name;
};
// Runs the updates of one side in one transaction; a failing statement, or a
// RowID/Name update that matches no row, rolls everything back.
bool updateFlags(Database& db, int side, const std::vector<FlagUpdate>& updates, Failure& failure);

// "(EM-n) Velquor cannot open the ColorDecks database."
std::string openFailureText(int n);
// For a failure with code 0 (the database opened, its deck data break the
// tables' rules): "(EM-n) The deck data of the ColorDecks database are
// inconsistent." + line + what was found, as a sentence.
std::string inconsistencyText(int n, const Failure& failure);
// "(EM-n) Velquor cannot update the ColorDecks database." + line + "Error: code - message"
std::string updateFailureText(int n, const Failure& failure);

}  // namespace Decks
