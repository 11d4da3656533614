#pragma once

#include "list_bench.h"

#include <functional>

struct sqlite3;

namespace palvik::db {
class Connection;
}

namespace palvik::bench {

// The master-data editors: their load queries, a user's duplicate check, renaming "Tallinn" with
// its subtree and saving the most-installed title with its set texts (both on a copy of the
// register), and the asset list's first screen for each "show the assets" condition; each beside
// the same SQL straight through the C API.
void runMasterData(const QString& registerPath, db::Connection& conn, sqlite3* raw,
                   ListBench& lists, int runs, const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
