#include "refdata/colour_decks.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/whole_file.h"
#include "refdata/deck_database.h"
#include "state/prefs/preferences_file.h"

namespace fs = std::filesystem;

namespace Decks {

fs::path applicationFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path(ec);
}

fs::path applicationDataFolder() {
    try {
        return Prefs::dataHome();  // the folder of the preferences file too
    } catch (const std::runtime_error&) {
        return {};
    }
}

namespace {

enum class Check { Usable, Damaged, Busy };

// A database that the start-up loaders can read: it opens, passes SQLite's
// quick check (a truncated file fails it) and has both tables they read.
// A file locked by another running copy is neither usable nor damaged.
Check checkDatabase(const fs::path& file) {
    Database db(file);
    const auto busy = [&db] {
        const int code = db.errorCode() & 0xFF;
        return code == SQLITE_BUSY || code == SQLITE_LOCKED;
    };
    if (!db.ok()) return busy() ? Check::Busy : Check::Damaged;
    Statement tables(db,
                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('deckInfo', 'Munsell_HVC')");
    const bool haveTables = tables.step() && tables.columnInt(0) == 2;
    if (tables.failed()) return busy() ? Check::Busy : Check::Damaged;
    if (!haveTables) return Check::Damaged;
    Statement check(db, "PRAGMA quick_check");
    const bool whole = check.step() && check.columnText(0) == "ok";
    if (check.failed()) return busy() ? Check::Busy : Check::Damaged;
    return whole ? Check::Usable : Check::Damaged;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + file.string());
    return out.str();
}

fs::path damagedName(const fs::path& copy) {
    fs::path damaged = copy;
    damaged += ".damaged";
    return damaged;
}

}  // namespace

fs::path workingCopy(const fs::path& shipped, const fs::path& dataHome, std::string* notCopied) {
    if (dataHome.empty()) return shipped;
    const fs::path folder = dataHome / "Orvanel";
    const fs::path copy = folder / kDatabaseName;
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(copy, ec));
    if (exists && checkDatabase(copy) != Check::Damaged) return copy;
    // An unusable shipped file is read in place: the loaders then name it in their message.
    if (checkDatabase(shipped) != Check::Usable) return shipped;

    // No copy can be made (no room, no permission): the shipped file is read
    // in place, and the caller learns why.
    const auto readShipped = [&](const std::string& reason) {
        if (notCopied) *notCopied = notCopiedText(folder, reason);
        return shipped;
    };
    const fs::path damaged = damagedName(copy);
    if (exists) {
        // The user's copy cannot be read: kept aside (replacing an earlier
        // one) and made again from the shipped file.
        fs::remove_all(damaged, ec);
        fs::rename(copy, damaged, ec);
        if (ec) return readShipped(ec.message());
    }
    fs::create_directories(folder, ec);
    if (ec) return readShipped(ec.message());
    try {
        Files::writeWhole(copy, readBytes(shipped));
    } catch (const Files::WriteError& e) {
        return readShipped(e.reason().empty() ? e.what() : e.reason());
    } catch (const std::exception& e) {
        return readShipped(e.what());
    }
    if (exists && notCopied) *notCopied = keptAsideText(damaged);
    return copy;
}

namespace {

// A connection that keeps its in-memory database alive until the process ends.
struct Keeper {
    sqlite3* db = nullptr;
    ~Keeper() { sqlite3_close_v2(db); }
};

struct SessionCopies {
    std::map<fs::path, fs::path> names;  // data home -> URI name
    std::vector<std::unique_ptr<Keeper>> keepers;
};

SessionCopies& sessionCopies() {
    static SessionCopies copies;
    return copies;
}

// The SQLite URI that opens file read-only whatever the caller asks for.
fs::path readOnlyName(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* const hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro";
}

}  // namespace

fs::path sessionCopy(const fs::path& shipped, const fs::path& dataHome) {
    SessionCopies& copies = sessionCopies();
    if (const auto it = copies.names.find(dataHome); it != copies.names.end()) return it->second;
    // memdb databases whose name starts with "/" are shared by every
    // connection of the process that opens the name.
    const std::string name = "file:/velquor-colour-decks-" + std::to_string(copies.keepers.size()) + "?vfs=memdb";
    auto keeper = std::make_unique<Keeper>();
    if (sqlite3_open_v2(name.c_str(), &keeper->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return {};
    // Read as every use reads it (without locks where its file system refuses them).
    Database source(shipped);
    bool copied = false;
    if (source.ok()) {
        if (sqlite3_backup* backup = sqlite3_backup_init(keeper->db, "main", source.handle(), "main")) {
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        }
    }
    if (!copied) return {};
    copies.keepers.push_back(std::move(keeper));
    return copies.names[dataHome] = name;
}

std::string keptAsideText(const fs::path& damaged) {
    return "WARNING: The working copy of the ColorDecks database could not be read. It was kept as \"" +
           damaged.string() + "\" and made again from the database that came with the program.";
}

std::string notCopiedText(const fs::path& folder, const std::string& reason) {
    return "WARNING: The working copy of the ColorDecks database could not be made in \"" + folder.string() +
           "\": " + reason + ". The database that came with the program is used instead, and deck choices made in "
           "this session may not be kept.";
}

}  // namespace Decks

namespace GlobalVariables {

fs::path GetColorDecks(std::string* notCopied) {
    const fs::path shipped = Decks::applicationFolder() / Decks::kDatabaseName;
    const fs::path dataHome = Decks::applicationDataFolder();
    if (const auto it = Decks::sessionCopies().names.find(dataHome); it != Decks::sessionCopies().names.end())
        return it->second;
    const fs::path used = Decks::workingCopy(shipped, dataHome, notCopied);
    if (used != shipped || Decks::checkDatabase(shipped) != Decks::Check::Usable) return used;
    const fs::path inMemory = Decks::sessionCopy(shipped, dataHome);
    return inMemory.empty() ? Decks::readOnlyName(shipped) : inMemory;
}

}  // namespace GlobalVariables
