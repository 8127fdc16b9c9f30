// Small RAII layer over the SQLite 3 C API for the colour-deck database.
// Every user opens its own connection, issues its statements and lets the
// connection go when it returns. Values that complete a statement are bound
// as parameters, never pasted into the text.
// A file on a file system that refuses locks (an NFS home whose lock manager
// does not run: the lock calls fail with ENOLCK), known by the lock that
// SQLite itself was refused there, is opened without SQLite's file locks,
// which add nothing there: the program's own lock keeps to one running copy
// per data folder, and the shipped file is only read. The standard error
// says so once per folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Decks {

class Database {
public:
    enum class Mode { ReadOnly, ReadWrite };

    // Opens an existing file, or what an SQLite URI names ("file:/name?vfs=memdb",
    // a database in memory; "file:/path?mode=ro", a file only read); never
    // creates one. ok() is false when the file is missing or is not an
    // SQLite database that can be read.
    explicit Database(const std::filesystem::path& file, Mode mode = Mode::ReadOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return ok_; }
    int errorCode() const;            // SQLite's code of the last failure
    std::string errorMessage() const; // and its text
    sqlite3* handle() { return db_; }

private:
    void open(const std::filesystem::path& file, int flags, const char* vfs);

    sqlite3* db_ = nullptr;
    bool ok_ = false;
    int openError_ = 0;
    int refusedLock_ = 0;  // the system error number that the first read left
};

class Statement {
public:
    Statement(Database& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr && !failed_; }  // prepared and no step has failed
    bool failed() const { return failed_; }

    // Moves to the next row: true while a row is current; false past the last
    // row or on an error (then failed() is true).
    bool step();

    bool bindText(int index, const std::string& value);  // index counts from 1
    bool bindInt(int index, std::int64_t value);

    int columnIndex(const std::string& name) const;  // -1 when the result has no such column
    double columnDouble(int col) const;
    std::int64_t columnInt(int col) const;
    std::string columnText(int col) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

}  // namespace Decks
