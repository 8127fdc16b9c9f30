// Helpers of the reference-data tests: temporary folders, environment
// variables set for one test, and small SQLite fixtures.
#pragma once
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_files.h"

namespace refdata_test {

using TestSupport::ScopedEnv;
using TestSupport::TempDir;

// Creates an SQLite file and runs the statements in it.
inline void makeDatabase(const std::filesystem::path& file, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create test database");
    for (const std::string& sql : statements) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "?";
            sqlite3_free(err);
            sqlite3_close(db);
            throw std::runtime_error("test database: " + msg + " in " + sql);
        }
    }
    sqlite3_close(db);
}

using TestSupport::readFile;
using TestSupport::writeFile;

}  // namespace refdata_test
