#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace palvik::db {

class Database;

// Rows copied so far of one table, of its total; called every few thousand rows.
using CopyProgress = std::function<void(const QString& table, qint64 done, qint64 total)>;

struct TableRows {
    QString table;
    qint64 rows = 0;
};

// Copies a whole register, file or server (URI), into another, file or server: the structure
// as the program creates it and every row of every table, in one transaction on the target,
// verified by the row count of each table. A target that already holds a register is refused
// unless `replace` is set; a file target is written beside and takes the target's name only when
// complete. `password` goes to a server side that asks for one (else libpq's own sources serve).
// A source of an older structure version is copied into the current structure, the columns it
// lacks left Null. `beforeCommit` writes into the target inside the copy's transaction (a
// restore's change-log row). Throws DbError (nothing written) on a refusal or failure. Returns
// the rows per table.
std::vector<TableRows> copyRegister(const QString& source, const QString& target, bool replace,
                                    const CopyProgress& progress = {}, const QString& password = {},
                                    const std::function<void(Database&)>& beforeCommit = {});

} // namespace palvik::db
