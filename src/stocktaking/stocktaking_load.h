#pragma once

#include "stocktaking_store.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
class Database;
} // namespace palvik::db

namespace palvik::stocktaking {

// The header of a stocktaking; dates are stored dates (0 none).
struct StocktakingHeader {
    qint64 id = 0;
    qint64 start = 0;
    qint64 end = 0;
    QString name;
    QString executor;
    QString comment;
};

// The header of the stocktaking |id|, texts trimmed; nothing when it is not in the register.
std::optional<StocktakingHeader> loadHeader(db::Connection& conn, qint64 id);

// The assets of a stocktaking: this text, the record number as the editor holds it (a copy's
// negative number finds no rows) and ";".
QString assetQueryHead();
// The rows in the order the register returns them, presence as read in both flags. `progress`
// hears now and then of the row read and of how many there are at most.
RowStore loadRows(db::Database& db, qint64 recordNr,
                  const std::function<void(int row, int rows)>& progress = {});

// The executors already used, for the editor's drop-down list.
QStringList executors(db::Connection& conn);

} // namespace palvik::stocktaking
