#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct sqlite3;

namespace palvik::bench {

// Median of the values; 0 for none.
double median(std::vector<double> values);

// Median of `runs` timed calls after one warm-up, in milliseconds; `setup` runs untimed before
// each call.
double measure(int runs, const std::function<void()>& work,
               const std::function<void()>& setup = nullptr);

// Milliseconds of one call without a warm-up, for work too long to repeat (a whole PDF).
double once(const std::function<void()>& work);

// Runs the pending events and deletes the pages closed meanwhile, as the program's event loop
// would (processEvents alone leaves a deleteLater() page alive, and pages would pile up).
void settleEvents();

// The raw runs of a server register: the same SQL translated for the server and run straight
// through libpq on a connection of its own, instead of through SQLite's C API. Throws
// db::DbError when the server cannot be reached.
void useRawServer(const QString& uri);
bool rawOnServer();
// Jet text translated for the engine of the raw runs.
QByteArray rawSql(const QString& jetSql);

// Jet SQL as the program's translator gives it to SQLite, for the raw C API figures that run on a
// scratch copy of a register file.
QByteArray jetToRaw(const QString& jetSql);

// Runs translated SQL on the raw connection. Throws db::DbError on failure.
void rawExec(sqlite3* raw, const QByteArray& sql);

// Prepares already translated SQL on the raw connection (the raw server when one is in use), steps
// `maxRows` rows (all when negative) and reads every column or only the first one. Throws
// db::DbError on failure.
void rawStep(sqlite3* raw, const QByteArray& sql, int maxRows, bool allColumns);

} // namespace palvik::bench
