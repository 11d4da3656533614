#pragma once

#include "list_bench.h"

#include <QString>

#include <functional>

namespace palvik::bench {

// The register file commands on a copy of `path`: the backup (locked copy and check) beside
// SQLite's online backup and a plain copy, reopening the register to the asset list's first
// screen, a new register from a template, and saving the settings page.
void runMaintenance(const QString& path, int runs,
                    const std::function<void(const Figure&)>& report);

} // namespace palvik::bench
