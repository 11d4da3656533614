#pragma once

#include "list_bench.h"

#include <functional>

struct sqlite3;

namespace palvik::db {
class Database;
}

namespace palvik::bench {

// The import of the asset list's CSV of every column (every asset): the file written, read and
// checked against an empty register made from the template, imported into it in one
// transaction, and imported again in update mode (nothing changes). Beside each, the work at its
// floor through SQLite's C API: reading the bytes, the same asset rows inserted by one prepared
// statement, the key column read once.
void runImport(db::Database& source, sqlite3* raw,
               const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
