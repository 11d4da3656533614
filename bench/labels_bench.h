#pragma once

#include "list_bench.h"

#include <functional>

struct sqlite3;

namespace palvik::db {
class Database;
}

namespace palvik::bench {

// 10,000 asset labels on A4 sheets of 3 × 8 (the first 10,000 listed assets with an inventory
// number, in inventory-number order), as Code 128 and as QR: the list's labels read beside the
// same query through the C API, the dialog's check (every code encoded once), the whole PDF
// (read, check and every page) and, apart, the time its barcode encoding took. Label and page
// counts go to stderr.
void runLabels(db::Database& db, sqlite3* raw, int runs,
               const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
