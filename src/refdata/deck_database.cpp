#include "refdata/deck_database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <set>

namespace fs = std::filesystem;

namespace Decks {

namespace {

// The folders found in this run on a file system that refuses locks.
std::set<fs::path>& locklessFolders() {
    static std::set<fs::path> folders;
    return folders;
}

// A failure to take one of SQLite's file locks: busy as when another
// process holds it, or an error of the lock call itself.
bool isLockFailure(int extendedCode) {
    return (extendedCode & 0xFF) == SQLITE_BUSY || extendedCode == SQLITE_IOERR_LOCK ||
           extendedCode == SQLITE_IOERR_RDLOCK || extendedCode == SQLITE_IOERR_CHECKRESERVEDLOCK;
}

}  // namespace

Database::Database(const fs::path& file, Mode mode) {
    // A name "file:..." is an SQLite URI: the session's copy in memory, or a
    // file that opens read-only whatever the mode.
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const bool uri = file.native().rfind("file:", 0) == 0;
    std::error_code ec;
    fs::path folder = uri ? fs::path() : fs::absolute(file, ec).parent_path();
    // SQLite's VFS without file locks.
    constexpr const char* kWithoutLocks = "unix-none";
    const bool lockless = !uri && locklessFolders().count(folder);
    open(file, flags, lockless ? kWithoutLocks : nullptr);
    // The file system refused SQLite's lock itself (ENOLCK), not another process.
    if (ok_ || !db_ || lockless || !isLockFailure(sqlite3_extended_errcode(db_)) ||
        (sqlite3_system_errno(db_) != ENOLCK && refusedLock_ != ENOLCK))
        return;
    if (uri) {
        const char* name = sqlite3_db_filename(db_, "main");
        folder = fs::path(name ? name : "").parent_path();
    }
    if (locklessFolders().insert(folder).second)
        std::fprintf(stderr,
                     "WARNING: The file system of \"%s\" refuses file locks: the ColorDecks database there is opened "
                     "without them. One copy of Velquor runs per preferences folder, so none are needed.\n",
                     folder.c_str());
    sqlite3_close_v2(db_);
    db_ = nullptr;
    open(file, flags, kWithoutLocks);
}

void Database::open(const fs::path& file, int flags, const char* vfs) {
    ok_ = false;
    openError_ = sqlite3_open_v2(file.c_str(), &db_, flags, vfs);
    if (openError_ != SQLITE_OK) return;
    // SQLite reads the file lazily; read the schema now so that a file that is
    // not a database is refused here rather than by the first statement. A
    // lock that the file system refused comes back as busy, and SQLite keeps
    // no error number for it: the one its lock call left is taken at once.
    errno = 0;
    openError_ = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    refusedLock_ = errno;
    ok_ = (openError_ == SQLITE_OK);
}

Database::~Database() {
    sqlite3_close_v2(db_);  // a null handle is a no-op
}

int Database::errorCode() const {
    return db_ ? sqlite3_errcode(db_) : openError_;
}

std::string Database::errorMessage() const {
    return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(openError_);
}

Statement::Statement(Database& db, const std::string& sql) {
    if (!db.ok() || sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failed_ = true;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

bool Statement::step() {
    if (!stmt_ || failed_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) failed_ = true;
    return false;
}

bool Statement::bindText(int index, const std::string& value) {
    return stmt_ && sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                      SQLITE_TRANSIENT) == SQLITE_OK;
}

bool Statement::bindInt(int index, std::int64_t value) {
    return stmt_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

int Statement::columnIndex(const std::string& name) const {
    if (!stmt_) return -1;
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i)
        if (sqlite3_stricmp(sqlite3_column_name(stmt_, i), name.c_str()) == 0) return i;
    return -1;
}

double Statement::columnDouble(int col) const {
    return sqlite3_column_double(stmt_, col);
}

std::int64_t Statement::columnInt(int col) const {
    return sqlite3_column_int64(stmt_, col);
}

std::string Statement::columnText(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, col)) : std::string();
}

}  // namespace Decks
