#include "refdata/deck_store.h"
#include <sqlite3.h>

namespace Decks {

namespace {

std::string sideColumn(const char* stem, int side) { return std::string("D") + (side == 2 ? "2" : "1") + stem; }

Failure failureOf(Database& db) { return {db.errorCode(), db.errorMessage()}; }

bool exec(Database& db, const char* sql) { return sqlite3_exec(db.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

int illuminantRow(const std::string& n) {
    if (n == "A") return 0;
    if (n == "C") return 1;
    if (n == "D50") return 2;
    if (n == "D65") return 3;
    return 4;
}

std::string chipTable(std::int64_t deckID) { return "\"Deck" + std::to_string(deckID) + "\""; }

std::optional<DeckRow> compareDeck(Database& db, int side, Failure& failure) {
    Statement q(db, "SELECT rowID, deckID, deck_name, illum_name, chip_number FROM deckInfo WHERE " +
                        sideColumn("_default", side) + "=1");
    if (!q.step()) {
        failure = q.failed() ? failureOf(db) : Failure{0, "no deck is flagged as the Compare deck"};
        return std::nullopt;
    }
    return DeckRow{q.columnInt(0), q.columnInt(1), q.columnText(2), q.columnText(3), q.columnInt(4), true};
}

std::optional<DeckRow> namedDeck(Database& db, const std::string& name, Failure& failure) {
    Statement q(db, "SELECT rowID, deckID, deck_name, illum_name, chip_number FROM deckInfo WHERE deck_name=?");
    const bool bound = q.ok() && q.bindText(1, name);
    if (bound && q.step())
        return DeckRow{q.columnInt(0), q.columnInt(1), q.columnText(2), q.columnText(3), q.columnInt(4), false};
    failure = !bound || q.failed() ? failureOf(db) : Failure{0, "no deck is named \"" + name + "\""};
    return std::nullopt;
}

std::optional<std::vector<DeckRow>> convertDecks(Database& db, int side, std::size_t count, Failure& failure) {
    Statement q(db, "SELECT rowID, deckID, illum_name, chip_number, " + sideColumn("_ConLoad", side) + " FROM deckInfo");
    std::vector<DeckRow> rows;
    while (rows.size() < count && q.step())
        rows.push_back({q.columnInt(0), q.columnInt(1), {}, q.columnText(2), q.columnInt(3), q.columnInt(4) != 0});
    if (q.failed()) {
        failure = failureOf(db);
        return std::nullopt;
    }
    if (rows.size() < count) {
        failure = {0, "the table deckInfo holds fewer decks than the deck names"};
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<Chip>> chips(Database& db, std::int64_t deckID, std::int64_t chipNumber, Failure& failure) {
    Statement q(db, "SELECT rowID, X ,Y, Z, chip_code FROM " + chipTable(deckID));
    std::vector<Chip> out;
    if (chipNumber > 0) out.reserve(std::size_t(chipNumber));
    while (q.step()) out.push_back({q.columnDouble(0), q.columnDouble(1), q.columnDouble(2), q.columnDouble(3), q.columnText(4) + " "});
    if (q.failed()) {
        failure = failureOf(db);
        return std::nullopt;
    }
    if (std::int64_t(out.size()) != chipNumber) {
        failure = {0, "the chip table Deck" + std::to_string(deckID) + " holds " + std::to_string(out.size()) +
                          " chips, not " + std::to_string(chipNumber)};
        return std::nullopt;
    }
    return out;
}

std::optional<std::int64_t> compareRowID(Database& db, int side, Failure& failure) {
    Statement q(db, "SELECT rowID FROM deckInfo WHERE " + sideColumn("_default", side) + "=1");
    if (q.step()) return q.columnInt(0);
    if (q.failed()) failure = failureOf(db);
    return std::nullopt;
}

bool updateFlags(Database& db, int side, const std::vector<FlagUpdate>& updates, Failure& failure) {
    if (!exec(db, "BEGIN IMMEDIATE")) {
        failure = failureOf(db);
        return false;
    }
    for (const FlagUpdate& u : updates) {
        std::string sql = "UPDATE deckInfo SET " +
                          sideColumn(u.column == FlagUpdate::Column::Default ? "_default" : "_ConLoad", side) + "=" +
                          (u.value ? "1" : "0");
        if (u.where == FlagUpdate::Where::RowID) sql += " WHERE rowID=?";
        else if (u.where == FlagUpdate::Where::Name) sql += " WHERE deck_name=?";
        bool ok;
        {
            Statement st(db, sql);
            ok = st.ok() && (u.where != FlagUpdate::Where::RowID || st.bindInt(1, u.rowID)) &&
                 (u.where != FlagUpdate::Where::Name || st.bindText(1, u.name));
            if (ok) {
                st.step();
                ok = !st.failed();
            }
            if (!ok) failure = failureOf(db);
            else if (u.where != FlagUpdate::Where::All && sqlite3_changes(db.handle()) == 0) {
                ok = false;
                failure = {0, "no deck row matches " + (u.where == FlagUpdate::Where::Name ? "\"" + u.name + "\"" : "rowID " + std::to_string(u.rowID))};
            }
        }
        if (!ok) {
            exec(db, "ROLLBACK");
            return false;
        }
    }
    if (!exec(db, "COMMIT")) {
        failure = failureOf(db);
        exec(db, "ROLLBACK");
        return false;
    }
    return true;
}

std::string openFailureText(int n) { return "(EM-" + std::to_string(n) + ") Velquor cannot open the ColorDecks database."; }

std::string inconsistencyText(int n, const Failure& f) {
    std::string found = f.message;
    if (!found.empty() && found[0] >= 'a' && found[0] <= 'z') found[0] = char(found[0] - 'a' + 'A');
    return "(EM-" + std::to_string(n) + ") The deck data of the ColorDecks database are inconsistent.\n" + found + ".";
}

std::string updateFailureText(int n, const Failure& f) {
    return "(EM-" + std::to_string(n) + ") Velquor cannot update the ColorDecks database.\nError: " + std::to_string(f.code) +
           " - " + f.message;
}

}  // namespace Decks
