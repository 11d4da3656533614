#pragma once

#include "list_bench.h"
#include "list_query.h"

#include <functional>

struct sqlite3;

namespace palvik::db {
class Database;
}

namespace palvik::bench {

// The asset list with every column shown (date format 1, notes cut to 25 characters), under
// `condition` (empty: every asset), not sorted.
registers::ListQuery everyColumnAssetList(const QString& condition);

// Statistics of the asset list with two and with five levels, and the CSV file of the whole
// asset list with every column, each beside the same query stepped through the C API on `raw`.
void runStatisticsAndCsv(db::Database& db, sqlite3* raw, int runs,
                         const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
