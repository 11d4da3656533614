#pragma once

#include "list_bench.h"

#include <functional>

struct sqlite3;

namespace palvik::db {
class Connection;
}

namespace palvik::bench {

// The full software-set rebuild (on a fresh copy of the register for every run), the deletion of
// the sets without assets, and the user and location finder's search, each beside the same SQL
// run straight through the C API on `raw` (the rebuild: on a copy of its own).
void runSoftwareSetsAndFinder(const QString& registerPath, db::Connection& conn, sqlite3* raw,
                              int runs, const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
