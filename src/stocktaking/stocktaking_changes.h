#pragma once

#include "change_log.h"
#include "stocktaking_load.h"
#include "stocktaking_save.h"

#include <QList>

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::stocktaking {

// The change-log rows of a stocktaking save under `id`: the header's fields (a new stocktaking
// with its values), the marks set and cleared and the assets taken out, counted and named in the
// stocktaking's row, and each asset's own row. `before` is the header as stored.
std::vector<db::LogEntry> stocktakingChanges(db::Connection& conn,
                                             const std::optional<StocktakingHeader>& before,
                                             const StocktakingEdit& edit, qint64 id);

// The rows of assets added to the stocktaking `name`: one per asset and one in the stocktaking's
// own that counts them.
std::vector<db::LogEntry> sentChanges(db::Connection& conn, qint64 stocktakingId,
                                      const QString& name, const QList<qint64>& added);

} // namespace palvik::stocktaking
