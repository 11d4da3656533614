#pragma once

#include <QByteArray>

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

// Prepares already translated SQL on the raw connection, steps `maxRows` rows (all when
// negative) and reads every column or only the first one. Throws db::DbError on failure.
void rawStep(sqlite3* raw, const QByteArray& sql, int maxRows, bool allColumns);

} // namespace palvik::bench
