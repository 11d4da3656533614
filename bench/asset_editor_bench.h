#pragma once

#include "list_bench.h"

#include <functional>

struct sqlite3;

namespace palvik::bench {

// The asset editor on the register at `registerPath`: opening an asset to its general tab, the
// first show of its movement tab, selecting another movement row, the duplicate check of a
// number and saving an asset with 20 rows on every grid and 10 titles (on a copy of the
// register: it writes), each beside the same SQL run straight through the C API on `raw`.
// Needs a QApplication.
void runAssetEditor(const QString& registerPath, sqlite3* raw, int runs,
                    const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
