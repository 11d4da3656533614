#pragma once

#include "list_bench.h"

#include <functional>

namespace palvik::bench {

// The stocktaking editor on a copy of the register at `registerPath` (saving and sending write):
// opening the 2012 annual stocktaking with its opening sort, a re-sort, one scan, a save with a
// start-date change, sending the whole asset list to "Lao inventuur" and the stocktaking's CSV
// file, each beside the same SQL run straight through the C API. Needs a QApplication.
void runStocktaking(const QString& registerPath, int runs,
                    const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
