#include "bench_timing.h"

#include "database.h"
#include "sql_dialect.h"

#include <QCoreApplication>
#include <QEvent>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace palvik::bench {
namespace {

// Results are summed here so that the reads cannot be optimised away.
volatile std::size_t g_rawSink = 0;

PGconn* g_server = nullptr;

void serverExec(const char* sql) {
    PGresult* res = PQexec(g_server, sql);
    const ExecStatusType status = PQresultStatus(res);
    const QString error = QString::fromUtf8(PQerrorMessage(g_server));
    PQclear(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw db::DbError(error);
}

// Reads every field of a result as a client would; returns the rows read.
int readResult(PGresult* res, bool allColumns, std::size_t& sum) {
    const int rows = PQntuples(res);
    const int n = allColumns ? PQnfields(res) : std::min(PQnfields(res), 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c)
            if (!PQgetisnull(res, r, c))
                sum += size_t(PQgetlength(res, r, c)) + size_t(PQgetvalue(res, r, c)[0]);
    return rows;
}

// A screen of rows comes through a cursor, as stepping a SQLite statement stops early.
void serverStep(const QByteArray& sql, int maxRows, bool allColumns) {
    std::size_t sum = 0;
    int rows = 0;
    if (maxRows < 0) {
        PGresult* res = PQexec(g_server, sql.constData());
        if (PQresultStatus(res) != PGRES_TUPLES_OK && PQresultStatus(res) != PGRES_COMMAND_OK) {
            PQclear(res);
            throw db::DbError(QString::fromUtf8(PQerrorMessage(g_server)));
        }
        rows = readResult(res, allColumns, sum);
        PQclear(res);
    } else {
        serverExec("BEGIN");
        try {
            serverExec(QByteArray("DECLARE raw_rows NO SCROLL CURSOR FOR " + sql).constData());
            PGresult* res = PQexec(
                g_server,
                QByteArray("FETCH " + QByteArray::number(maxRows) + " FROM raw_rows").constData());
            if (PQresultStatus(res) != PGRES_TUPLES_OK) {
                PQclear(res);
                throw db::DbError(QString::fromUtf8(PQerrorMessage(g_server)));
            }
            rows = readResult(res, allColumns, sum);
            PQclear(res);
        } catch (...) {
            PQclear(PQexec(g_server, "ROLLBACK"));
            throw;
        }
        serverExec("COMMIT");
    }
    g_rawSink = g_rawSink + sum + size_t(rows);
}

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

void settleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

void useRawServer(const QString& uri) {
    PQfinish(g_server);
    g_server = PQconnectdb(uri.toUtf8().constData());
    if (PQstatus(g_server) != CONNECTION_OK)
        throw db::DbError(QString::fromUtf8(PQerrorMessage(g_server)));
    // The program's own session settings, so both sides compute the same.
    serverExec("SET standard_conforming_strings = on");
    serverExec("SET extra_float_digits = 1");
}

bool rawOnServer() {
    return g_server != nullptr;
}

QByteArray rawSql(const QString& jetSql) {
    return db::translateJet(jetSql, g_server ? db::Engine::Postgres : db::Engine::Sqlite).toUtf8();
}

void rawStep(sqlite3* raw, const QByteArray& sql, int maxRows, bool allColumns) {
    if (g_server) {
        serverStep(sql, maxRows, allColumns);
        return;
    }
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

QByteArray jetToRaw(const QString& jetSql) {
    return db::translateJet(jetSql).toUtf8();
}

void rawExec(sqlite3* raw, const QByteArray& sql) {
    char* error = nullptr;
    if (sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "sqlite3_exec failed");
        sqlite3_free(error);
        throw db::DbError(message);
    }
}

} // namespace palvik::bench
