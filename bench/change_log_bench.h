#pragma once

#include "list_bench.h"

#include <functional>

namespace palvik::bench {

// The change log on a scratch copy of the register at `registerPath` grown to 1,000,000 log
// rows: the log list's first screen newest first (also under a user's and a text's condition),
// its row count, and one asset's "Muudatused", each beside the same SQL run straight through
// the C API.
void runChangeLog(const QString& registerPath, int runs,
                  const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
