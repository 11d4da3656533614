#include "server_wait.h"
#include "backend.h"

#include <QElapsedTimer>

#include <vector>

#include <poll.h>

namespace palvik::db::detail {
namespace {

// How often a waiting command is looked at, and after how long it is asked whether it waits
// for another program's lock.
constexpr int kAnswerPollMs = 20;
constexpr int kLockLookMs = 250;
// A cancel that reaches the server while it is between two statements of a command is lost;
// it is asked again after this long until the answer comes.
constexpr int kCancelAgainMs = 500;

void quiet(void*, const char*) {}

} // namespace

PGconn* connectTo(const QByteArray& uri, const QByteArray& password) {
    const auto parameters = serverParameters(uri, password);
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keys.data(), values.data(), 1);
}

void AnswerWait::await(PGconn* conn, bool lockOnly, int timeoutMs, bool& gaveUp) {
    QElapsedTimer since;
    since.start();
    bool told = false;
    bool locked = lockOnly;
    qint64 nextLook = kLockLookMs;
    qint64 cancelledAt = 0;
    const auto cancel = [&] {
        gaveUp = true;
        cancelledAt = since.elapsed();
        if (PGcancel* c = PQgetCancel(conn)) {
            char error[256];
            PQcancel(c, error, sizeof error);
            PQfreeCancel(c);
        }
    };
    while (PQisBusy(conn)) {
        pollfd p{PQsocket(conn), POLLIN, 0};
        if (::poll(&p, 1, kAnswerPollMs) != 0 && !PQconsumeInput(conn))
            break; // broken: PQgetResult tells
        if (!PQisBusy(conn))
            continue;
        const qint64 waited = since.elapsed();
        if (gaveUp) {
            if (waited - cancelledAt >= kCancelAgainMs)
                cancel();
            continue;
        }
        if (m_wait && m_wait->waiting && !locked && waited >= nextLook) {
            locked = waitsForLock(conn);
            nextLook = waited + kLockLookMs;
        }
        if (!locked || !m_wait || !m_wait->waiting) {
            // A long command: the program keeps answering while the server works.
            if (m_long && m_long->running && waited >= kLongStatementMs &&
                !m_long->running(int(waited)))
                cancel();
            continue;
        }
        told = true;
        if (!m_wait->waiting(int(waited), timeoutMs))
            cancel();
    }
    if (told && m_wait->ended)
        m_wait->ended();
}

bool AnswerWait::waitsForLock(PGconn* conn) {
    if (!m_watcher || PQstatus(m_watcher) != CONNECTION_OK) {
        PQfinish(m_watcher);
        m_watcher = connectTo(m_uri, m_password);
        if (PQstatus(m_watcher) != CONNECTION_OK)
            return false;
        PQsetNoticeProcessor(m_watcher, quiet, nullptr);
    }
    const QByteArray pid = QByteArray::number(PQbackendPID(conn));
    const char* values[] = {pid.constData()};
    PGresult* res = PQexecParams(m_watcher, "SELECT cardinality(pg_blocking_pids($1::int)) > 0", 1,
                                 nullptr, values, nullptr, nullptr, 0);
    const bool locked = PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) == 1 &&
                        PQgetvalue(res, 0, 0)[0] == 't';
    PQclear(res);
    return locked;
}

} // namespace palvik::db::detail
