#include "bench_timing.h"

#include "database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace palvik::bench {
namespace {

// Results are summed here so that the reads cannot be optimised away.
volatile std::size_t g_rawSink = 0;

} // namespace

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double once(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double measure(int runs, const std::function<void()>& work, const std::function<void()>& setup) {
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        if (setup)
            setup();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto d = std::chrono::steady_clock::now() - start;
        if (i > 0) // the first call warms the caches
            times.push_back(std::chrono::duration<double, std::milli>(d).count());
    }
    return median(times);
}

void rawStep(sqlite3* raw, const QByteArray& sql, int maxRows, bool allColumns) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(raw)));
    std::size_t sum = 0;
    int rows = 0;
    int rc = SQLITE_ROW;
    while ((maxRows < 0 || rows < maxRows) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        const int n = allColumns ? sqlite3_column_count(st) : 1;
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sum += size_t(sqlite3_column_int64(st, c));
                break;
            case SQLITE_FLOAT:
                sum += size_t(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                break;
            default:
                sqlite3_column_text(st, c);
                sum += size_t(sqlite3_column_bytes(st, c));
            }
        }
    }
    const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    const QString error = failed ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString();
    sqlite3_finalize(st);
    if (failed)
        throw db::DbError(error);
    g_rawSink = g_rawSink + sum + size_t(rows);
}

} // namespace palvik::bench
