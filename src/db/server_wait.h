#pragma once

// Waiting for the answers of the register's server (src/db only).
#include "database.h"

#include <QByteArray>

#include <libpq-fe.h>

namespace palvik::db::detail {

// A connection to the register's database, as the main one is made.
PGconn* connectTo(const QByteArray& uri, const QByteArray& password);

// While the server keeps a command waiting for another program's lock, the hook keeps the
// program answering; a user who gives up cancels the command on the server. A slow command that
// waits for no lock keeps it answering through the long statement's hook, which may cancel it
// too.
class AnswerWait {
public:
    AnswerWait(const QByteArray& uri, const QByteArray& password)
        : m_uri(uri), m_password(password) {}
    ~AnswerWait() { PQfinish(m_watcher); }
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;

    void setHook(const BusyWait* wait) { m_wait = wait; }
    void setLongHook(const LongStatementWait* wait) { m_long = wait; }
    // Until `conn` has its next answer ready. `lockOnly`: the command does nothing but wait for
    // a lock. `gaveUp` is set when the user gave up; the answer then tells the cancel.
    void await(PGconn* conn, bool lockOnly, int timeoutMs, bool& gaveUp);

private:
    // Whether the command of `conn` waits for a lock that another session holds; asked on a
    // connection of its own, made at the first need.
    bool waitsForLock(PGconn* conn);

    QByteArray m_uri;
    QByteArray m_password;
    PGconn* m_watcher = nullptr;
    const BusyWait* m_wait = nullptr;
    const LongStatementWait* m_long = nullptr;
};

} // namespace palvik::db::detail
