#include "tools/rgb/deck_loading.h"
#include "colour/chromatic_adaptation.h"
#include "state/GlobalVariables.h"

namespace RgbDecks {

namespace {

using Decks::Database;
using Decks::Failure;
using GlobalVariables::Integer;

// The module's names of one side.
struct Side {
    Array2D<double>& compare;
    std::vector<std::string>& compareN;
    Array2D<double>& convert;
    std::vector<std::string>& convertN;
    Array2D<Integer>& convertIndex;
    std::vector<Integer>& loadedConvert;
    Integer& conLoadMenu;
    bool& compareLoaded;
    bool& convertLoaded;
    Integer& defaultIndex;
    Integer& defaultRowID;
    Integer& illuminant;
    int compareOpenEM, convertOpenEM;
};

Side side(int s) {
    using namespace GlobalVariables;
    if (s == 0)
        return {D1_Compare, D1_CompareN, D1_Convert, D1_ConvertN, D1_ConvertIndex, D1_loadedConvert, D1ConLoadMenu,
                D1CompareLoaded, D1ConvertLoaded, D1DefaultIndex, D1DefaultRowID, Deck1illuminant, 17, 18};
    return {D2_Compare, D2_CompareN, D2_Convert, D2_ConvertN, D2_ConvertIndex, D2_loadedConvert, D2ConLoadMenu,
            D2CompareLoaded, D2ConvertLoaded, D2DefaultIndex, D2DefaultRowID, Deck2illuminant, 20, 21};
}

// A failure after the database opened: deck data that break the tables'
// rules (code 0) are said to be inconsistent; the database's own errors keep
// its code and text.
Outcome failed(int em, const Failure& f) {
    if (f.code == 0) return {false, Decks::inconsistencyText(em, f), false};
    return {false, Decks::openFailureText(em) + "\nError: " + std::to_string(f.code) + " - " + f.message, false};
}

Integer nameIndex(const std::string& name) {
    const auto& names = GlobalVariables::DeckNames;
    for (std::size_t j = 0; j < names.size(); ++j)
        if (names[j] == name) return Integer(j);
    return -1;
}

// Chips adapted from their own whites to the side's illuminant, into the
// 4-row table and the name list.
void derive(const HeldChips& held, Integer illuminant, Array2D<double>& table, std::vector<std::string>& names) {
    using namespace GlobalVariables;
    const std::size_t n = held.chips.size();
    table.resize(4, n);
    names.assign(n, {});
    destination = illuminant;
    int built = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const Decks::Chip& c = held.chips[k];
        table(0, k) = c.rowID;
        names[k] = c.code;
        if (held.white[k] == illuminant) {
            table(1, k) = c.X;
            table(2, k) = c.Y;
            table(3, k) = c.Z;
            continue;
        }
        if (held.white[k] != built) {
            source = built = held.white[k];
            CAT_make(source, destination, 2, false);
        }
        XYZvector = {c.X, c.Y, c.Z, 0};
        CAT_COMP(XYZvector, PrefRGBvsRGB_clipXYZ);
        for (int r = 0; r < 3; ++r) table(r + 1, k) = XYZvector[r];
    }
}

}  // namespace

HeldChips& heldCompare(int s) {
    static HeldChips held[2];
    return held[s];
}

HeldChips& heldConvert(int s) {
    static HeldChips held[2];
    return held[s];
}

void adaptToIlluminant(int s) {
    const Side sd = side(s);
    if (sd.convertLoaded) derive(heldConvert(s), sd.illuminant, sd.convert, sd.convertN);
    if (sd.compareLoaded) derive(heldCompare(s), sd.illuminant, sd.compare, sd.compareN);
}

namespace {

// The chips of a side's Compare deck row: taken from the side's Convert list
// when that holds the deck, else read from its chip table.
std::optional<HeldChips> compareChips(int s, Database& db, const Decks::DeckRow& row, const Busy& busy, Failure& f) {
    const Side sd = side(s);
    if (busy) busy(row.name);
    HeldChips held;
    const HeldChips& conv = heldConvert(s);
    const std::int64_t j = row.rowID - 1;
    const bool inConvert = sd.convertLoaded && j >= 0 && std::size_t(j) < sd.convertIndex.rows() &&
                           sd.convertIndex(std::size_t(j), 0) == 1;
    const std::size_t first = inConvert ? std::size_t(sd.convertIndex(std::size_t(j), 1)) : 0;
    if (inConvert && first + std::size_t(row.chipNumber) <= conv.chips.size()) {
        held.chips.assign(conv.chips.begin() + first, conv.chips.begin() + first + row.chipNumber);
        held.white.assign(conv.white.begin() + first, conv.white.begin() + first + row.chipNumber);
    } else {
        auto chips = Decks::chips(db, row.deckID, row.chipNumber, f);
        if (!chips) return std::nullopt;
        held.chips = std::move(*chips);
        held.white.assign(held.chips.size(), Decks::illuminantRow(row.illumName));
    }
    return held;
}

// The Convert list of the decks that flags names (one per deckInfo row of
// DeckNames); the chips are read only when the list differs from the loaded one.
std::optional<ConvertRead> convertList(int s, Database& db, const std::vector<Decks::DeckRow>& rows,
                                       const std::vector<Integer>& flags, const Busy& busy, Failure& f) {
    const Side sd = side(s);
    const std::size_t N = GlobalVariables::DeckNames.size();
    ConvertRead read;
    read.index = Array2D<Integer>(N, 3, 0);
    read.flags.assign(N, 0);
    std::size_t total = 0, listed = 0, last = 0;
    for (std::size_t k = 0; k < N; ++k) {
        if (k >= flags.size() || !flags[k]) continue;
        const Decks::DeckRow& r = rows[k];
        read.index(k, 0) = read.flags[k] = 1;
        read.index(k, 1) = Integer(total);
        read.index(k, 2) = Decks::illuminantRow(r.illumName);
        total += std::size_t(std::max<std::int64_t>(0, r.chipNumber));
        ++listed;
        last = k;
    }
    read.conLoadMenu = listed < 2 ? Integer(listed == 0 ? 0 : last) : Integer(N);
    if (sd.convertLoaded && sd.loadedConvert == read.flags) return read;

    HeldChips held;
    held.chips.reserve(total);
    for (std::size_t k = 0; k < N; ++k) {
        if (!read.flags[k]) continue;
        const Decks::DeckRow& r = rows[k];
        if (busy) busy(GlobalVariables::DeckNames[k]);
        const HeldChips& cmp = heldCompare(s);
        if (sd.compareLoaded && Integer(k) == sd.defaultIndex && std::int64_t(cmp.chips.size()) == r.chipNumber) {
            held.chips.insert(held.chips.end(), cmp.chips.begin(), cmp.chips.end());
            held.white.insert(held.white.end(), cmp.white.begin(), cmp.white.end());
            continue;
        }
        auto chips = Decks::chips(db, r.deckID, r.chipNumber, f);
        if (!chips) return std::nullopt;
        held.chips.insert(held.chips.end(), chips->begin(), chips->end());
        held.white.insert(held.white.end(), chips->size(), int(read.index(k, 2)));
    }
    read.held = std::move(held);
    return read;
}

}  // namespace

Outcome loadCompare(int s, const std::filesystem::path& file, const Busy& busy) {
    const Side sd = side(s);
    Database db(file, Database::Mode::ReadWrite);
    if (!db.ok()) return {false, Decks::openFailureText(sd.compareOpenEM), false};
    Failure f;
    const auto row = Decks::compareDeck(db, s + 1, f);
    if (!row) return failed(sd.compareOpenEM, f);
    if (sd.compareLoaded && row->rowID == sd.defaultRowID) return {};
    auto held = compareChips(s, db, *row, busy, f);
    if (!held) return failed(sd.compareOpenEM, f);
    install(s, CompareRead{*row, std::move(*held)});
    return {true, {}, true};
}

Outcome loadConvert(int s, const std::filesystem::path& file, const Busy& busy) {
    const Side sd = side(s);
    Database db(file, Database::Mode::ReadWrite);
    if (!db.ok()) return {false, Decks::openFailureText(sd.convertOpenEM), false};
    Failure f;
    const auto rows = Decks::convertDecks(db, s + 1, GlobalVariables::DeckNames.size(), f);
    if (!rows) return failed(sd.convertOpenEM, f);
    std::vector<Integer> flags;
    for (const Decks::DeckRow& r : *rows) flags.push_back(r.flag ? 1 : 0);
    auto read = convertList(s, db, *rows, flags, busy, f);
    if (!read) return failed(sd.convertOpenEM, f);
    Outcome out;
    out.readChips = read->held.has_value();
    install(s, std::move(*read));
    return out;
}

std::optional<CompareRead> readCompare(int s, Database& db, const std::string& name, const Busy& busy,
                                       std::string& message) {
    Failure f;
    auto row = Decks::namedDeck(db, name, f);
    std::optional<HeldChips> held;
    if (row) held = compareChips(s, db, *row, busy, f);
    if (!held) {
        message = failed(side(s).compareOpenEM, f).message;
        return std::nullopt;
    }
    return CompareRead{std::move(*row), std::move(*held)};
}

std::optional<ConvertRead> readConvert(int s, Database& db, const std::vector<Integer>& flags, const Busy& busy,
                                       std::string& message) {
    Failure f;
    const auto rows = Decks::convertDecks(db, s + 1, GlobalVariables::DeckNames.size(), f);
    std::optional<ConvertRead> read;
    if (rows) read = convertList(s, db, *rows, flags, busy, f);
    if (!read) message = failed(side(s).convertOpenEM, f).message;
    return read;
}

void install(int s, CompareRead&& read) {
    const Side sd = side(s);
    heldCompare(s) = std::move(read.held);
    sd.defaultRowID = Integer(read.row.rowID);
    sd.defaultIndex = nameIndex(read.row.name);
    sd.compareLoaded = true;
    derive(heldCompare(s), sd.illuminant, sd.compare, sd.compareN);
}

void install(int s, ConvertRead&& read) {
    const Side sd = side(s);
    if (read.held) {
        heldConvert(s) = std::move(*read.held);
        derive(heldConvert(s), sd.illuminant, sd.convert, sd.convertN);
        sd.convertLoaded = true;
    }
    sd.convertIndex = std::move(read.index);
    sd.loadedConvert = std::move(read.flags);
    sd.conLoadMenu = read.conLoadMenu;
}

}  // namespace RgbDecks

namespace RgbDecks {

std::optional<LoadedDeck> deckOfChip(const Array2D<GlobalVariables::Integer>& index, long chip) {
    std::vector<LoadedDeck> loaded;
    for (std::size_t k = 0; k < index.rows(); ++k)
        if (index(k, 0) == 1) loaded.push_back({k, long(index(k, 1))});
    if (loaded.empty()) return std::nullopt;
    for (std::size_t j = 0; j + 1 < loaded.size(); ++j)
        if (loaded[j].first <= chip && chip < loaded[j + 1].first) return loaded[j];
    return loaded.back();
}

std::string deckNameFromChip(int s, long chip) {
    const auto deck = deckOfChip(s == 0 ? GlobalVariables::D1_ConvertIndex : GlobalVariables::D2_ConvertIndex, chip);
    const std::size_t d = deck ? deck->row : 0;
    const auto& names = GlobalVariables::DeckNames;
    return d < names.size() ? names[d] : std::string();
}

}  // namespace RgbDecks
