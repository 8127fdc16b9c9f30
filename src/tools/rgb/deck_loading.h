// Loading the colour decks of the RGB vs RGB window's deck sides: the Compare
// deck and the Convert list of a side, from the colour-deck database. Chips
// are held as read, under their deck's own white; the module's D?_Compare and
// D?_Convert are always derived from them for the side's deck illuminant, so
// changing the illuminant never accumulates rounding or clipping. A failure
// leaves every list, flag and index of the side as it was.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "refdata/deck_store.h"
#include "state/types.h"

namespace RgbDecks {

// The chips of one side's Compare deck or Convert list as read, each with the
// illuminant-table row of its deck.
struct HeldChips {
    std::vector<Decks::Chip> chips;
    std::vector<int> white;
};
HeldChips& heldCompare(int s);  // s: 0 left, 1 right
HeldChips& heldConvert(int s);

struct Outcome {
    bool ok = true;
    std::string message;     // the side's EM text on a failure
    bool readChips = false;  // a chip table (or the other set) was read
};

// Called with a deck's name before its chips are read (the busy window's label).
using Busy = std::function<void(const std::string& deckName)>;

// The deck flagged D?_default; the same deck as loaded reads only deckInfo.
Outcome loadCompare(int s, const std::filesystem::path& database, const Busy& busy);
// The decks flagged D?_ConLoad (the first DeckNames.size() rows); unchanged
// flags read only deckInfo.
Outcome loadConvert(int s, const std::filesystem::path& database, const Busy& busy);

// A choice of decks read from the database but not yet the side's: the deck
// pop-ups and the deck selection read first, move the database's flags only
// when the read succeeded, and then install the read. On a failure the
// message is the side's loading EM text and nothing has changed.
struct CompareRead {
    Decks::DeckRow row;
    HeldChips held;
};
struct ConvertRead {
    Array2D<GlobalVariables::Integer> index;        // D?_ConvertIndex to be
    std::vector<GlobalVariables::Integer> flags;    // D?_loadedConvert to be
    GlobalVariables::Integer conLoadMenu = 0;       // D?ConLoadMenu to be
    std::optional<HeldChips> held;                  // none: the same decks as loaded
};
// The deck of that name as the side's Compare deck.
std::optional<CompareRead> readCompare(int s, Decks::Database& db, const std::string& name, const Busy& busy,
                                       std::string& message);
// The decks that flags marks (one entry per DeckNames entry) as the side's Convert list.
std::optional<ConvertRead> readConvert(int s, Decks::Database& db, const std::vector<GlobalVariables::Integer>& flags,
                                       const Busy& busy, std::string& message);
void install(int s, CompareRead&& read);
void install(int s, ConvertRead&& read);

// D?_Convert / D?_ConvertN and D?_Compare / D?_CompareN from the held chips,
// adapted to Deck?illuminant; a list that is not loaded stays as it is.
void adaptToIlluminant(int s);

}  // namespace RgbDecks

namespace RgbDecks {

// The loaded deck of a Convert index table (rows of decks: 0 loaded flag,
// 1 first chip) that holds chip: the first whose range contains it, else the
// last loaded one; none when no deck is loaded.
struct LoadedDeck {
    std::size_t row;
    long first;
};
std::optional<LoadedDeck> deckOfChip(const Array2D<GlobalVariables::Integer>& index, long chip);

// Name of the deck that chip (a column of the side's Convert list) comes
// from; side 0 is Deck #1, any other Deck #2. One deck loaded: its name for
// every chip; none: the first deck's; past either end: the last loaded deck.
std::string deckNameFromChip(int side, long chip);

}  // namespace RgbDecks
