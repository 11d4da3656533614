// The PostgreSQL engine: a register in a server database, reached through libpq.
#include "backend.h"
#include "schema.h"
#include "server_wait.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace palvik::db::detail {
namespace {

// Type OIDs of the values the register's statements give.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700, kText = 25, kBpchar = 1042, kVarchar = 1043;

// Statement names are dropped on the server in batches, not one round trip each.
constexpr size_t kDeallocateBatch = 64;
// Reading statements no longer in use that stay prepared, on each connection. Planning a list's
// six-table join costs more than reading a screen of its rows, so a list run again (after a
// save, F5, a sort back) or read chunk by chunk is planned once, not every time.
constexpr int kIdleStatementsKept = 64;
// The rows a stepwise statement hands over first, from a plan made for a fast start.
constexpr int kFirstRows = 64;
// Deadlocks and serialisation failures of a statement outside a transaction are run again this
// many times before the user is told.
constexpr int kAutomaticRetries = 3;

// Set as libpq's notice processor by setUpSession; without it libpq prints server notices to
// stderr.
void quiet(void*, const char*) {}

// Our statement timeout unless the URI's own (the startup packet's, source "client") or a shorter
// one of the role or database holds: a register that set none, or none at all, gets ours.
const QByteArray kStatementTimeoutSql =
    "SELECT CASE WHEN source = 'client' OR setting::bigint BETWEEN 1 AND " +
    QByteArray::number(kServerStatementTimeoutMs) +
    " THEN setting ELSE pg_catalog.set_config('statement_timeout', '" +
    QByteArray::number(kServerStatementTimeoutMs) +
    "', false) END FROM pg_catalog.pg_settings WHERE name = 'statement_timeout'";

// A null pointer gives an empty string, which failure() relies on because a result may lack an
// error field. Trimming removes the newline that libpq puts at the end of its messages.
QString serverText(const char* text) {
    QString s = QString::fromUtf8(text ? text : "");
    return s.trimmed();
}

// SQLSTATEs reported to callers as kCodeBusy: a lock wait that ran past lock_timeout (55P03), a
// serialisation failure (40001) and a deadlock (40P01).
bool isBusyState(const QByteArray& state) {
    return state == "55P03" || state == "40001" || state == "40P01";
}

// A table under a kept statement changed so that the statement's rows would change shape
// ("cached plan must not change result type").
bool isPlanOutdatedState(const QByteArray& state) {
    return state == "0A000";
}

// The busy states that execute() may run again at once. 55P03 is left out: that statement has
// already waited the whole lock_timeout, so the next try is left to the caller's retry callback.
bool isRetriedState(const QByteArray& state) {
    return state == "40001" || state == "40P01";
}

// One value in COPY's text format: \N for Null, backslash escapes in text.
void appendCopyValue(QByteArray& out, const QVariant& v) {
    // Null has its own mark so that it stays distinct from an empty string, which is written as
    // nothing between two tabs.
    if (!v.isValid() || v.isNull()) {
        out += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        out += v.toBool() ? '1' : '0';
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        out += QByteArray::number(v.toLongLong());
        return;
    case QMetaType::Double:
        // 17 significant digits are enough for a double to come back as the same value.
        out += QByteArray::number(v.toDouble(), 'g', 17);
        return;
    default:
        break;
    }
    // Tab and newline separate columns and rows in COPY text, so inside a value they must be
    // escaped. Going byte by byte works on UTF-8 because bytes of multi-byte characters are never
    // equal to these ASCII ones.
    for (const char c : v.toString().toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// The SQLSTATE travels beside the error because the busy states all become the same DbError;
// execute() needs the state to tell a deadlock from a lock timeout.
struct Failure {
    DbError error;
    QByteArray state;
};

// The error of a failed statement on a connection that is still there, by its SQLSTATE.
DbError errorOfState(const QByteArray& state, const QString& message) {
    if (isBusyState(state))
        return DbError(busyMessage(), kCodeBusy);
    if (state == "25006")
        return DbError(readOnlyMessage(), kCodeReadOnly);
    if (state == "57014") // the statement timeout, or a cancel on the server
        return DbError(QStringLiteral("Andmebaasiserver katkestas käsu enne, kui see valmis sai.") +
                           QStringLiteral("\n\n") + message,
                       kCodeError);
    return DbError(message, kCodeError);
}

class ServerBackend;

class ServerStatement : public StatementBackend {
public:
    ServerStatement(ServerBackend& owner, const QString& jetSql, const BusyRetry* retry,
                    bool stepwise);
    ~ServerStatement() override;

    // The rows after the first ones, from the whole query run in the first rows' snapshot (its
    // failure is thrown at the next step); then the snapshot ends.
    void takeRest() noexcept;
    // Ends the snapshot without the rest.
    void dropRest() noexcept;

    void bind(int index, const QVariant& value) override;
    bool step() override;
    void reset() override;
    bool isReadOnly() const override { return m_readOnly; }
    int columnCount() const override;
    QString columnName(int i) const override;
    QVariant value(int i) const override;
    bool isNull(int i) const override { return PQgetisnull(rows(), m_row, i) != 0; }
    qint64 integer(int i) const override;
    QString text(int i) const override;
    bool isText(int i) const override;
    QByteArrayView utf8(int i) const override;

private:
    void letGo() noexcept override;
    ServerBackend& db() const {
        checkAttached();
        return *m_db;
    }
    // The current result; a closed connection's statement has none to give.
    const PGresult* rows() const {
        checkAttached();
        return m_result;
    }
    void prepareOnServer();
    void execute();
    void runStepwise(const std::vector<const char*>& values, bool replanned = false);
    const PGresult* described() const;

    ServerBackend* m_db; // null once detached
    QByteArray m_sql;
    QStringList m_aliases;
    QByteArray m_name;
    quint64 m_generation = 0;
    bool m_readOnly = false;
    const BusyRetry* m_retry;
    std::vector<std::optional<QByteArray>> m_params;
    PGresult* m_result = nullptr;
    mutable PGresult* m_description = nullptr;
    int m_row = -1;
    int m_rows = 0;
    bool m_stepwise;
    PGresult* m_rest = nullptr;         // the whole result, handed over after the first rows
    int m_skip = 0;                     // its first rows, which m_result has given already
    std::optional<DbError> m_restError; // the failure of the query for the rest
};

class ServerBackend : public Backend {
public:
    ServerBackend(PGconn* conn, QByteArray uri, QByteArray password, bool readOnly,
                  int busyTimeoutMs)
        : m_conn(conn), m_uri(std::move(uri)), m_password(std::move(password)),
          m_answers(m_uri, m_password), m_readOnly(readOnly), m_busyTimeoutMs(busyTimeoutMs) {}
    ~ServerBackend() override {
        detachStatements();
        PQfinish(m_reader);
        PQfinish(m_conn);
    }

    Engine engine() const override { return Engine::Postgres; }

    std::unique_ptr<StatementBackend> prepare(const QString& jetSql, const BusyRetry* retry,
                                              bool stepwise) override {
        return std::make_unique<ServerStatement>(*this, jetSql, retry, stepwise);
    }

    void executeNative(const QString& sql) override {
        settle();
        // Structure work may change what a kept statement gives (a table made anew).
        forgetPrepared(true);
        PGresult* res = PQexec(connection(), sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(res);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw failure(res).error;
        PQclear(res);
    }

    bool isReadOnly() const override { return m_readOnly; }

    void makeReadOnly() {
        // The flag comes first: should simple() have to reopen the connection, setUpSession
        // already sees it. The setting applies to transactions started afterwards, not to one that
        // is open.
        m_readOnly = true;
        simple("SET default_transaction_read_only = on");
    }

    void setBusyTimeout(int ms) override {
        m_busyTimeoutMs = ms;
        // On a broken connection the value is just stored; setUpSession applies it when the
        // connection is reopened.
        if (PQstatus(m_conn) == CONNECTION_OK)
            setLockTimeout();
    }

    void setBusyWait(const BusyWait* wait) override { m_answers.setHook(wait); }
    void setLongStatementWait(const LongStatementWait* wait) override {
        m_answers.setLongHook(wait);
    }

    // The next result of `conn`; a wait for another program's lock keeps the program answering.
    PGresult* nextResult(PGconn* conn, bool& gaveUp) {
        m_answers.await(conn, false, m_busyTimeoutMs, gaveUp);
        return PQgetResult(conn);
    }

    // The answer to the command just sent on the main connection; null when it was not sent.
    // `lockOnly`: the command does nothing but wait for a lock.
    PGresult* awaitResult(bool sent, bool lockOnly, bool& gaveUp) {
        gaveUp = false;
        if (!sent)
            return nullptr;
        m_answers.await(m_conn, lockOnly, m_busyTimeoutMs, gaveUp);
        PGresult* last = nullptr;
        while (PGresult* r = PQgetResult(m_conn)) {
            PQclear(last);
            last = r;
        }
        return last;
    }

    // BEGIN and the register's write lock: writers (and their ID allocation) take turns, as
    // SQLite's BEGIN IMMEDIATE makes them; readers never wait for it.
    void begin(const BusyRetry* retry) override {
        settle();
        for (;;) {
            simple("BEGIN");
            bool gaveUp = false;
            PGresult* res = awaitResult(PQsendQuery(m_conn, "SELECT pg_advisory_xact_lock("
                                                            "1347832664, hashtext(coalesce("
                                                            "current_schema(), '')))") == 1,
                                        true, gaveUp);
            if (PQresultStatus(res) == PGRES_TUPLES_OK) {
                PQclear(res);
                m_inTx = true;
                return;
            }
            Failure f = failure(res);
            rollback();
            if (gaveUp)
                throw BusyCancelled();
            if (!f.error.isBusy())
                throw f.error;
            if (!retry || !*retry)
                throw DbError(busyMessage(), kCodeBusy);
            if (!(*retry)())
                throw BusyCancelled();
        }
    }

    void commit(const BusyRetry*) override {
        // If the connection broke since begin(), connection() throws here, so a lost transaction
        // is not taken for a committed one. m_inTx then stays set until the caller calls
        // rollback().
        PGresult* res = PQexec(connection(), "COMMIT");
        m_inTx = false;
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            throw failure(res).error;
        // COMMIT of a transaction that failed rolls it back instead.
        const bool rolledBack = std::strcmp(PQcmdStatus(res), "ROLLBACK") == 0;
        PQclear(res);
        if (rolledBack)
            throw DbError(QStringLiteral("the transaction failed and was rolled back"));
    }

    void rollback() override {
        // Cleared even when the connection is dead: this is what allows connection() to reconnect
        // at the next command. On a dead connection no ROLLBACK is sent, because the server has
        // already dropped the transaction.
        m_inTx = false;
        if (inTransaction())
            PQclear(PQexec(m_conn, "ROLLBACK"));
    }

    bool copyIn(const QString& table, const QStringList& columns,
                const std::function<bool(QVariantList&)>& next) override {
        settle();
        PGconn* conn = connection();
        const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                   .arg(table.toLower(), columns.join(u',').toLower())
                                   .toUtf8();
        PGresult* res = PQexec(conn, sql.constData());
        if (PQresultStatus(res) != PGRES_COPY_IN)
            throw failure(res).error;
        PQclear(res);
        QByteArray buffer;
        QVariantList row;
        bool ok = true;
        while (ok && next(row)) {
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    buffer += '\t';
                appendCopyValue(buffer, i < row.size() ? row[i] : QVariant());
            }
            buffer += '\n';
            if (buffer.size() >= (1 << 16)) {
                ok = PQputCopyData(conn, buffer.constData(), int(buffer.size())) == 1;
                buffer.clear();
            }
        }
        if (ok && !buffer.isEmpty())
            ok = PQputCopyData(conn, buffer.constData(), int(buffer.size())) == 1;
        PQputCopyEnd(conn, ok ? nullptr : "client failed");
        std::optional<DbError> error;
        while (PGresult* r = PQgetResult(conn)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK && !error)
                error = failure(r).error;
            else
                PQclear(r);
        }
        if (error)
            throw *error;
        if (!ok)
            throw DbError(serverText(PQerrorMessage(conn)), kCodeError);
        return true;
    }

    // Asks libpq rather than m_inTx, so transactions started by other means count too. A failed
    // transaction (INERROR) also counts, as it still needs a ROLLBACK.
    bool inTransaction() const override {
        if (PQstatus(m_conn) != CONNECTION_OK)
            return false;
        const PGTransactionStatusType t = PQtransactionStatus(m_conn);
        return t == PQTRANS_INTRANS || t == PQTRANS_INERROR || t == PQTRANS_ACTIVE;
    }

    // The live connection; one that broke is opened again here, at the start of the next
    // command (whatever ran on the broken one was rolled back by the server).
    PGconn* connection() {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            // Inside a transaction its first part is gone with the connection: the rest must not
            // run (and commit) on a new one. The caller's rollback ends it; then we reconnect.
            if (m_inTx)
                throw DbError(connectionLostMessage(), kCodeIoError);
            PQreset(m_conn);
            if (PQstatus(m_conn) != CONNECTION_OK)
                throw DbError(connectionLostMessage() + QStringLiteral("\n\n") +
                                  serverText(PQerrorMessage(m_conn)),
                              kCodeIoError);
            ++m_generation;
            m_deallocate.clear();
            forgetPrepared(false);
            setUpSession();
        }
        return m_conn;
    }

    // Session settings every command relies on.
    void setUpSession() {
        PQsetNoticeProcessor(m_conn, quiet, nullptr);
        PQsetClientEncoding(m_conn, "UTF8");
        simple("SET standard_conforming_strings = on");
        simple("SET extra_float_digits = 1");
        // Every bound value of the register's statements is a key or a value to store: a plan
        // made without the values serves them all, and a kept statement is never planned again.
        simple("SET plan_cache_mode = force_generic_plan");
        simple(kStatementTimeoutSql);
        setLockTimeout();
        if (m_readOnly)
            simple("SET default_transaction_read_only = on");
    }

    // The connection on which stepwise statements read, in a read-only snapshot of their own:
    // the main connection stays free for the statements run in between (the list's rows).
    // Opened at the first need and again after it broke. `keepAnswer`: an answer still due is
    // left to be read before the caller's own (in the pipeline it was sent in).
    PGconn* reader(bool keepAnswer = false) {
        if (m_reader && PQstatus(m_reader) == CONNECTION_OK) {
            if (!keepAnswer)
                takeAnswer();
            return m_reader;
        }
        takeAnswer();
        m_firstRows.clear(); // a new connection has no prepared statements
        if (m_reader)
            PQreset(m_reader);
        else
            m_reader = connectTo(m_uri, m_password);
        if (!m_reader || PQstatus(m_reader) != CONNECTION_OK)
            throw DbError(connectionLostMessage() + QStringLiteral("\n\n") +
                              serverText(m_reader ? PQerrorMessage(m_reader) : "out of memory"),
                          kCodeIoError);
        PQsetNoticeProcessor(m_reader, quiet, nullptr);
        PQsetClientEncoding(m_reader, "UTF8");
        const QByteArray settings = "SET standard_conforming_strings = on; "
                                    "SET extra_float_digits = 1; "
                                    "SET default_transaction_read_only = on; "
                                    "SET lock_timeout = " +
                                    QByteArray::number(std::max(1, m_busyTimeoutMs)) + "; " +
                                    kStatementTimeoutSql;
        PQclear(PQexec(m_reader, settings.constData()));
        return m_reader;
    }

    // A failed result on the reading connection; its snapshot is given up.
    DbError readerFailure(PGresult* res) noexcept {
        const QByteArray state = QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        QString message = serverText(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        if (message.isEmpty())
            message = serverText(PQerrorMessage(m_reader));
        PQclear(res);
        if (PQstatus(m_reader) != CONNECTION_OK)
            return DbError(connectionLostMessage() + QStringLiteral("\n\n") + message,
                           kCodeIoError);
        endSnapshot();
        return errorOfState(state, message);
    }

    PGconn* readerConnection() const { return m_reader; }

    // The prepared statement of a stepwise read's first rows on the reading connection.
    // `dropAll`: the kept ones are too many and all go in the same round trip (DEALLOCATE ALL
    // cannot fail, unlike dropping one by name).
    struct FirstRows {
        QByteArray name;
        bool isNew = false;
        bool dropAll = false;
    };
    FirstRows firstRowsStatement(const QByteArray& sql) {
        const auto it = m_firstRows.find(sql);
        if (it != m_firstRows.end())
            return {it->second, false, false};
        FirstRows out{newName(), true, int(m_firstRows.size()) >= kIdleStatementsKept};
        if (out.dropAll)
            m_firstRows.clear();
        m_firstRows.emplace(sql, out.name);
        return out;
    }
    void forgetFirstRows(const QByteArray& sql) { m_firstRows.erase(sql); }

    void endSnapshot() noexcept {
        takeAnswer();
        if (m_reader && PQstatus(m_reader) == CONNECTION_OK &&
            PQtransactionStatus(m_reader) != PQTRANS_IDLE)
            PQclear(PQexec(m_reader, "ROLLBACK"));
    }

    // Ends the reading snapshot without waiting (its locks go at once): the server's answer is
    // taken at the next use, in the same round trip as the next read's own.
    void endSnapshotLater() noexcept {
        takeAnswer();
        if (!m_reader || PQstatus(m_reader) != CONNECTION_OK ||
            PQtransactionStatus(m_reader) == PQTRANS_IDLE)
            return;
        if (PQenterPipelineMode(m_reader) &&
            PQsendQueryParams(m_reader, "ROLLBACK", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
            PQpipelineSync(m_reader)) {
            m_answerDue = true;
            return;
        }
        PQexitPipelineMode(m_reader);
        PQclear(PQexec(m_reader, "ROLLBACK"));
    }

    bool answerDue() const { return m_answerDue; }

    // Reads the due answer up to its sync; `stayInPipeline` when more is queued behind it.
    void takeAnswer(bool stayInPipeline = false) noexcept {
        if (!std::exchange(m_answerDue, false))
            return;
        // The ROLLBACK's result and the end of it, then the sync; a broken connection gives
        // nothing more after its error.
        for (int ends = 0; ends < 2;) {
            PGresult* res = PQgetResult(m_reader);
            if (!res) {
                ++ends;
                continue;
            }
            const bool sync = PQresultStatus(res) == PGRES_PIPELINE_SYNC;
            PQclear(res);
            if (sync)
                break;
        }
        if (!stayInPipeline)
            PQexitPipelineMode(m_reader);
    }

    // The one stepwise statement whose snapshot the reading connection holds, its rest not yet
    // taken.
    void hold(ServerStatement* st) { m_holder = st; }
    bool holds(const ServerStatement* st) const { return m_holder == st; }
    void release() { m_holder = nullptr; }

    // The reading connection free for another statement and no snapshot held: the holder takes
    // its rest first (before a write, too, so that our own reading snapshot never holds a lock
    // that the write waits for).
    void settle() {
        settleRest();
        endSnapshot();
    }

    // The holder's rest taken, its snapshot's end possibly still on the way.
    void settleRest() {
        if (m_holder)
            m_holder->takeRest();
    }

    void setLockTimeout() {
        // The unit is milliseconds. At least 1, because 0 would turn the limit off and let a
        // statement wait for a lock without end.
        simple(QStringLiteral("SET lock_timeout = %1").arg(std::max(1, m_busyTimeoutMs)).toUtf8());
    }

    void simple(const QByteArray& sql) {
        PGresult* res = PQexec(connection(), sql.constData());
        if (PQresultStatus(res) != PGRES_COMMAND_OK && PQresultStatus(res) != PGRES_TUPLES_OK)
            throw failure(res).error;
        PQclear(res);
    }

    // The error of a failed result (which is cleared).
    Failure failure(PGresult* res) {
        const QByteArray state = QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        QString message = serverText(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        if (message.isEmpty())
            message = serverText(PQerrorMessage(m_conn));
        PQclear(res);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            ++m_generation; // the statements prepared on it are gone with it
            forgetPrepared(false);
            return {
                DbError(connectionLostMessage() + QStringLiteral("\n\n") + message, kCodeIoError),
                state};
        }
        return {errorOfState(state, message), state};
    }

    // The counter is not reset on reconnect, so a name is not used twice and a late DEALLOCATE
    // cannot hit a newer statement.
    QByteArray newName() { return "palvik_" + QByteArray::number(++m_names); }
    quint64 generation() const { return m_generation; }

    // The kept statement of `sql` on the live connection, taken for one more user; empty if none.
    QByteArray acquire(const QByteArray& sql) {
        const auto it = m_kept.find(sql);
        if (it == m_kept.end())
            return {};
        if (m_users[it->second]++ == 0)
            m_idle.remove(sql);
        return it->second;
    }

    // Keeps `name`, just prepared for `sql` and used by one statement, for later users.
    void keep(const QByteArray& sql, const QByteArray& name) {
        if (m_kept.try_emplace(sql, name).second)
            m_users[name] = 1;
    }

    void release(const QByteArray& sql, const QByteArray& name, quint64 generation) {
        if (generation != m_generation)
            return;
        const auto users = m_users.find(name);
        if (users == m_users.end()) {
            deallocate(name); // never kept
            return;
        }
        if (--users->second > 0)
            return;
        const auto kept = m_kept.find(sql);
        if (kept == m_kept.end() || kept->second != name) {
            m_users.erase(users); // forgotten while in use
            deallocate(name);
            return;
        }
        m_idle.push_front(sql);
        if (int(m_idle.size()) <= kIdleStatementsKept)
            return;
        const auto oldest = m_kept.find(m_idle.back());
        m_idle.pop_back();
        const QByteArray dropped = oldest->second;
        m_kept.erase(oldest);
        m_users.erase(dropped);
        deallocate(dropped);
    }

    // `sql` is no longer served by `name`: the next user prepares it anew. `name` goes when its
    // last user does.
    void forget(const QByteArray& sql, const QByteArray& name) {
        const auto it = m_kept.find(sql);
        if (it != m_kept.end() && it->second == name)
            m_kept.erase(it); // in use, so not among the idle ones
    }

    // Forgets the kept statements; `dropOnServer` deallocates those no statement uses (the
    // others go when their statements do).
    void forgetPrepared(bool dropOnServer) {
        for (const QByteArray& sql : m_idle) {
            const QByteArray name = m_kept.at(sql);
            m_users.erase(name);
            if (dropOnServer)
                m_deallocate.push_back(name);
        }
        m_kept.clear();
        m_idle.clear();
        if (!dropOnServer)
            m_users.clear();
    }

    // Statement names go on the server in batches, outside any transaction of the caller's.
    void deallocate(const QByteArray& name) {
        m_deallocate.push_back(name);
        if (m_deallocate.size() < kDeallocateBatch || PQstatus(m_conn) != CONNECTION_OK ||
            PQtransactionStatus(m_conn) != PQTRANS_IDLE)
            return;
        QByteArray sql;
        for (const QByteArray& n : m_deallocate)
            sql += "DEALLOCATE " + n + ';';
        m_deallocate.clear();
        PQclear(PQexec(m_conn, sql.constData()));
    }

private:
    PGconn* m_conn;
    QByteArray m_uri;
    QByteArray m_password;
    AnswerWait m_answers;
    PGconn* m_reader = nullptr;
    ServerStatement* m_holder = nullptr;
    std::map<QByteArray, QByteArray> m_firstRows; // prepared on m_reader, by their text
    bool m_answerDue = false; // the reading connection's last command is not yet answered
    bool m_readOnly;
    int m_busyTimeoutMs;
    quint64 m_generation = 1;
    quint64 m_names = 0;
    std::map<QByteArray, QByteArray> m_kept; // reading statements' names by their text
    std::map<QByteArray, int> m_users;       // statements using each kept name
    std::list<QByteArray> m_idle;            // texts whose names no statement uses, latest first
    bool m_inTx = false; // between our begin() and its commit() or rollback()
    std::vector<QByteArray> m_deallocate;
};

// Looks at the first word after blanks and opening parentheses, so "(SELECT ..." counts as
// reading. Seven characters are enough for the longest word, EXPLAIN. Other openings, WITH among
// them, are reported as not read-only.
bool isReadingStatement(const QByteArray& sql) {
    qsizetype i = 0;
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '(' || sql[i] == '\n' || sql[i] == '\t'))
        ++i;
    const QByteArray word = sql.mid(i, 7).toUpper();
    return word.startsWith("SELECT") || word.startsWith("VALUES") || word.startsWith("SHOW") ||
           word.startsWith("EXPLAIN");
}

ServerStatement::ServerStatement(ServerBackend& owner, const QString& jetSql,
                                 const BusyRetry* retry, bool stepwise)
    : StatementBackend(owner), m_db(&owner), m_retry(retry), m_stepwise(stepwise) {
    int parameters = 0;
    m_sql = translateJet(jetSql, Engine::Postgres, &parameters, &m_aliases).toUtf8();
    m_params.resize(size_t(parameters));
    m_readOnly = isReadingStatement(m_sql);
    // A stepwise statement runs on the reading connection; it is prepared here only if it
    // runs here after all.
    if (!(m_stepwise && m_readOnly))
        prepareOnServer();
}

ServerStatement::~ServerStatement() {
    if (m_db) {
        if (m_db->holds(this))
            dropRest();
        if (!m_name.isEmpty())
            m_db->release(m_sql, m_name, m_generation);
    }
    letGo();
}

// The server's part (prepared names, a snapshot) goes with the connection itself.
void ServerStatement::letGo() noexcept {
    PQclear(std::exchange(m_rest, nullptr));
    PQclear(std::exchange(m_result, nullptr));
    PQclear(std::exchange(m_description, nullptr));
    m_rows = 0;
    m_row = -1;
    m_name.clear();
    m_db = nullptr;
}

void ServerStatement::prepareOnServer() {
    for (;;) {
        PGconn* conn = db().connection();
        if (m_readOnly) {
            m_name = db().acquire(m_sql);
            m_generation = db().generation();
            if (!m_name.isEmpty())
                return;
        }
        const QByteArray name = db().newName();
        bool gaveUp = false;
        PGresult* res = db().awaitResult(
            PQsendPrepare(conn, name.constData(), m_sql.constData(), 0, nullptr) == 1, false,
            gaveUp);
        if (PQresultStatus(res) == PGRES_COMMAND_OK) {
            PQclear(res);
            m_name = name;
            m_generation = db().generation();
            if (m_readOnly)
                db().keep(m_sql, name);
            return;
        }
        Failure f = db().failure(res);
        if (gaveUp)
            throw BusyCancelled();
        if (!f.error.isBusy() || db().inTransaction())
            throw f.error;
        if (!m_retry || !*m_retry)
            throw f.error;
        if (!(*m_retry)())
            throw BusyCancelled();
    }
}

void ServerStatement::bind(int index, const QVariant& value) {
    checkAttached();
    if (index < 1 || size_t(index) > m_params.size())
        throw DbError(QStringLiteral("bind index %1 out of range").arg(index));
    auto& p = m_params[size_t(index - 1)];
    if (value.isNull()) {
        p.reset();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        p = QByteArray(value.toBool() ? "1" : "0");
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        p = QByteArray::number(value.toLongLong());
        break;
    case QMetaType::Double:
        p = QByteArray::number(value.toDouble(), 'g', 17);
        break;
    default:
        p = value.toString().toUtf8();
    }
}

void ServerStatement::execute() {
    std::vector<const char*> values;
    values.reserve(m_params.size());
    for (const auto& p : m_params)
        values.push_back(p ? p->constData() : nullptr);
    // Inside a write transaction a statement must see its writes: it runs there, whole.
    if (m_stepwise && m_readOnly && !db().inTransaction()) {
        runStepwise(values);
        return;
    }
    if (m_generation != db().generation()) {
        // The connection was opened anew: its prepared statements are gone.
        m_name.clear();
        prepareOnServer();
    }
    if (!m_readOnly)
        db().settle();
    int automatic = 0;
    bool replanned = false;
    for (;;) {
        PGconn* conn = db().connection();
        if (m_generation != db().generation()) {
            m_name.clear();
            prepareOnServer();
        }
        bool gaveUp = false;
        PGresult* res =
            db().awaitResult(PQsendQueryPrepared(conn, m_name.constData(), int(values.size()),
                                                 values.data(), nullptr, nullptr, 0) == 1,
                             false, gaveUp);
        const ExecStatusType status = PQresultStatus(res);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            m_result = res;
            m_rows = PQntuples(res);
            m_row = -1;
            return;
        }
        Failure f = db().failure(res);
        if (gaveUp)
            throw BusyCancelled();
        // Another program changed a table under a kept statement so that its rows would change
        // shape: it is prepared anew, once.
        if (isPlanOutdatedState(f.state) && !replanned && !db().inTransaction()) {
            replanned = true;
            db().forget(m_sql, m_name);
            db().release(m_sql, m_name, m_generation);
            m_name.clear();
            prepareOnServer();
            continue;
        }
        // Inside a transaction the server has already given it up: the caller rolls back.
        if (!f.error.isBusy() || db().inTransaction())
            throw f.error;
        if (isRetriedState(f.state) && ++automatic <= kAutomaticRetries)
            continue;
        if (!m_retry || !*m_retry)
            throw f.error;
        if (!(*m_retry)())
            throw BusyCancelled();
    }
}

// The first rows come from the query under a LIMIT, planned for a fast start (an index in the
// order asked for); the rest, once asked for, from the whole query planned for all its rows
// (hash joins and one sort), which reads them several times faster than the first rows' plan
// would. Both read one snapshot, so the rest goes on exactly after the first rows: a stepwise
// statement orders its rows completely.
void ServerStatement::runStepwise(const std::vector<const char*>& values, bool replanned) {
    db().settleRest();
    PGconn* conn = db().reader(true);
    const bool queued = db().answerDue(); // a snapshot's end, already in pipeline mode
    QByteArray body = m_sql.trimmed();
    while (body.endsWith(';'))
        body = body.chopped(1).trimmed();
    // A LIMIT plans the first rows for a fast start, as a cursor would; kept prepared, they are
    // not planned again when the list runs again.
    const QByteArray first =
        "SELECT * FROM (" + body + ") AS palvik_first LIMIT " + QByteArray::number(kFirstRows);
    const ServerBackend::FirstRows plan = db().firstRowsStatement(first);
    // The snapshot and the first rows in one round trip.
    std::vector<int> commands; // what each result answers: 0 other, 1 the prepare, 2 the rows
    bool sent = queued || PQenterPipelineMode(conn);
    if (sent) {
        sent = PQsendQueryParams(conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", 0,
                                 nullptr, nullptr, nullptr, nullptr, 0);
        commands.push_back(0);
    }
    // After BEGIN: what precedes it in the pipeline would already be part of the transaction.
    if (sent && plan.dropAll) {
        sent = PQsendQueryParams(conn, "DEALLOCATE ALL", 0, nullptr, nullptr, nullptr, nullptr, 0);
        commands.push_back(0);
    }
    if (sent && plan.isNew) {
        sent = PQsendPrepare(conn, plan.name.constData(), first.constData(), 0, nullptr);
        commands.push_back(1);
    }
    if (sent) {
        sent = PQsendQueryPrepared(conn, plan.name.constData(), int(values.size()), values.data(),
                                   nullptr, nullptr, 0) &&
               PQpipelineSync(conn);
        commands.push_back(2);
    }
    db().takeAnswer(true);
    PGresult* rows = nullptr;
    PGresult* failed = nullptr;
    bool prepared = !plan.isNew;
    bool gaveUp = false;
    for (size_t query = 0; sent && query <= commands.size(); ++query) { // then the sync
        while (PGresult* res = db().nextResult(conn, gaveUp)) {
            const ExecStatusType status = PQresultStatus(res);
            if (status == PGRES_PIPELINE_SYNC) {
                PQclear(res);
                break; // the sync has no NULL after it
            }
            const int what = query < commands.size() ? commands[query] : 0;
            if (what == 1 && status == PGRES_COMMAND_OK)
                prepared = true;
            if (what == 2 && status == PGRES_TUPLES_OK && !rows)
                rows = res;
            else if (status == PGRES_FATAL_ERROR && !failed)
                failed = res;
            else
                PQclear(res);
        }
    }
    PQexitPipelineMode(conn);
    if (!prepared)
        db().forgetFirstRows(first);
    if (gaveUp && (failed || !rows)) {
        PQclear(rows);
        PQclear(failed);
        db().endSnapshot();
        throw BusyCancelled();
    }
    if (failed || !rows) {
        PQclear(rows);
        // Another program changed a table under the kept first rows so that they would change
        // shape: they are prepared anew, once (the old name goes with the next DEALLOCATE ALL).
        if (failed && !replanned &&
            isPlanOutdatedState(PQresultErrorField(failed, PG_DIAG_SQLSTATE))) {
            PQclear(failed);
            db().endSnapshot();
            db().forgetFirstRows(first);
            runStepwise(values, true);
            return;
        }
        if (failed)
            throw db().readerFailure(failed);
        const DbError lost(connectionLostMessage() + QStringLiteral("\n\n") +
                               serverText(PQerrorMessage(conn)),
                           kCodeIoError);
        db().endSnapshot();
        throw lost;
    }
    m_result = rows;
    m_rows = PQntuples(rows);
    m_row = -1;
    if (m_rows < kFirstRows) {
        db().endSnapshotLater();
        return;
    }
    m_skip = kFirstRows;
    db().hold(this);
}

void ServerStatement::takeRest() noexcept {
    m_db->release();
    PGconn* conn = m_db->readerConnection();
    std::vector<const char*> values;
    for (const auto& p : m_params)
        values.push_back(p ? p->constData() : nullptr);
    if (!PQsendQueryParams(conn, m_sql.constData(), int(values.size()), nullptr, values.data(),
                           nullptr, nullptr, 0)) {
        m_restError = DbError(connectionLostMessage() + QStringLiteral("\n\n") +
                                  serverText(PQerrorMessage(conn)),
                              kCodeIoError);
        m_db->endSnapshot();
        return;
    }
    PGresult* failed = nullptr;
    while (PGresult* res = PQgetResult(conn)) {
        if (PQresultStatus(res) == PGRES_TUPLES_OK && !m_rest && !failed)
            m_rest = res;
        else if (!failed && PQresultStatus(res) != PGRES_TUPLES_OK)
            failed = res;
        else
            PQclear(res);
    }
    if (failed) {
        PQclear(std::exchange(m_rest, nullptr));
        m_restError = m_db->readerFailure(failed);
        return;
    }
    if (!m_rest)
        m_restError = DbError(connectionLostMessage(), kCodeIoError);
    m_db->endSnapshotLater();
}

void ServerStatement::dropRest() noexcept {
    m_db->release();
    m_db->endSnapshotLater();
}

bool ServerStatement::step() {
    checkAttached();
    if (!m_result)
        execute();
    for (;;) {
        if (m_row + 1 < m_rows) {
            ++m_row;
            return true;
        }
        if (db().holds(this))
            takeRest();
        if (m_restError)
            throw *std::exchange(m_restError, std::nullopt);
        if (!m_rest) {
            m_row = m_rows;
            return false;
        }
        PQclear(m_result);
        m_result = std::exchange(m_rest, nullptr);
        m_rows = PQntuples(m_result);
        m_row = std::exchange(m_skip, 0) - 1;
    }
}

void ServerStatement::reset() {
    if (!m_db)
        return;
    if (m_db->holds(this))
        dropRest();
    PQclear(m_rest);
    m_rest = nullptr;
    m_restError.reset();
    m_skip = 0;
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    m_rows = 0;
    for (auto& p : m_params)
        p.reset();
}

const PGresult* ServerStatement::described() const {
    if (m_result)
        return m_result;
    if (m_name.isEmpty())
        const_cast<ServerStatement*>(this)->prepareOnServer();
    if (!m_description) {
        PGresult* res = PQdescribePrepared(db().connection(), m_name.constData());
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            throw db().failure(res).error;
        m_description = res;
    }
    return m_description;
}

int ServerStatement::columnCount() const {
    return PQnfields(described());
}

// The server folds names to lower case; a column is named as SQLite names it: by its alias as
// written, or by the register's declared column name.
QString ServerStatement::columnName(int i) const {
    const QString name = QString::fromUtf8(PQfname(described(), i));
    for (const QString& alias : m_aliases)
        if (alias.compare(name, Qt::CaseInsensitive) == 0)
            return alias;
    // Built once, from lower-case name to declared spelling. A name in neither the aliases nor
    // this table is returned as the server gave it.
    static const QHash<QString, QString> declared = [] {
        QHash<QString, QString> names;
        for (const TableDef& t : schemaTables())
            for (const ColumnDef& c : t.columns)
                names.insert(QString::fromLatin1(c.name).toLower(), QString::fromLatin1(c.name));
        names.insert(QStringLiteral("nimi"), QStringLiteral("Nimi"));
        names.insert(QStringLiteral("vaartus"), QStringLiteral("Vaartus"));
        return names;
    }();
    return declared.value(name, name);
}

QVariant ServerStatement::value(int i) const {
    if (PQgetisnull(rows(), m_row, i))
        return QVariant();
    const char* v = PQgetvalue(m_result, m_row, i);
    switch (PQftype(m_result, i)) {
    case kBool:
        return QVariant(qlonglong(v[0] == 't' ? 1 : 0));
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return QVariant(qlonglong(std::strtoll(v, nullptr, 10)));
    case kFloat4:
    case kFloat8:
        return QVariant(std::strtod(v, nullptr));
    case kNumeric:
        // A sum of whole numbers stays whole, as it does in SQLite.
        if (!std::strpbrk(v, ".eEN")) {
            bool ok = false;
            const qlonglong n = QByteArray(v).toLongLong(&ok);
            if (ok)
                return QVariant(n);
        }
        return QVariant(std::strtod(v, nullptr));
    default:
        return QVariant(QString::fromUtf8(v, PQgetlength(m_result, m_row, i)));
    }
}

qint64 ServerStatement::integer(int i) const {
    if (PQgetisnull(rows(), m_row, i))
        return 0;
    const QVariant v = value(i);
    if (v.typeId() == QMetaType::Double)
        return qint64(v.toDouble());
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    // Text read as a number, as SQLite reads it: its leading digits.
    return std::strtoll(PQgetvalue(m_result, m_row, i), nullptr, 10);
}

QString ServerStatement::text(int i) const {
    if (PQgetisnull(rows(), m_row, i))
        return QString();
    if (PQftype(m_result, i) == kBool)
        return QString(QChar(PQgetvalue(m_result, m_row, i)[0] == 't' ? u'1' : u'0'));
    return QString::fromUtf8(PQgetvalue(m_result, m_row, i), PQgetlength(m_result, m_row, i));
}

bool ServerStatement::isText(int i) const {
    if (PQgetisnull(rows(), m_row, i))
        return false;
    switch (PQftype(m_result, i)) {
    case kText:
    case kVarchar:
    case kBpchar:
        return true;
    default:
        return false;
    }
}

QByteArrayView ServerStatement::utf8(int i) const {
    if (PQgetisnull(rows(), m_row, i))
        return {};
    const char* v = PQgetvalue(m_result, m_row, i);
    if (PQftype(m_result, i) == kBool)
        return v[0] == 't' ? QByteArrayView("1") : QByteArrayView("0"); // as text() gives it
    return QByteArrayView(v, PQgetlength(m_result, m_row, i));
}

} // namespace

std::vector<std::pair<QByteArray, QByteArray>> serverParameters(const QByteArray& uri,
                                                                const QByteArray& password) {
    // Probes after a minute of silence, every 10 s, six unanswered ones end the connection.
    std::vector<std::pair<QByteArray, QByteArray>> out{{"keepalives", "1"},
                                                       {"keepalives_idle", "60"},
                                                       {"keepalives_interval", "10"},
                                                       {"keepalives_count", "6"},
                                                       {"dbname", uri},
                                                       {"fallback_application_name", "Palvik"}};
    if (!password.isEmpty())
        out.emplace_back("password", password);
    return out;
}

Opened openServer(const QString& uri, Database::OpenMode mode, int busyTimeoutMs,
                  const QString& password) {
    const QByteArray dbname = uri.toUtf8();
    const QByteArray pw = password.toUtf8();
    PGconn* conn = connectTo(dbname, pw);
    Opened out;
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        out.error = conn ? serverText(PQerrorMessage(conn)) : QStringLiteral("out of memory");
        // libpq's URI errors repeat the URI as given, password and all.
        out.error.replace(uri, withoutPassword(uri));
        if (!password.isEmpty())
            out.error.replace(password, QStringLiteral("***"));
        out.needsPassword = conn && PQconnectionNeedsPassword(conn);
        PQfinish(conn);
        return out;
    }
    auto backend = std::make_unique<ServerBackend>(conn, dbname, pw, false, busyTimeoutMs);
    try {
        backend->setUpSession();
        // A role that may only read the register, a standby or a read-only database opens the
        // register read-only, as a file that cannot be written does.
        bool readOnly = mode == Database::OpenMode::ReadOnly;
        if (!readOnly) {
            PGresult* res = PQexec(
                conn, "SELECT pg_is_in_recovery() OR current_setting('transaction_read_only') = "
                      "'on' OR (to_regclass('pv_vara') IS NOT NULL AND NOT "
                      "has_table_privilege('pv_vara', 'INSERT, UPDATE, DELETE'))");
            if (PQresultStatus(res) != PGRES_TUPLES_OK)
                throw backend->failure(res).error;
            readOnly = PQgetvalue(res, 0, 0)[0] == 't';
            PQclear(res);
        }
        if (readOnly)
            backend->makeReadOnly();
    } catch (const DbError& e) {
        out.error = e.message();
        return out;
    }
    out.backend = std::move(backend);
    return out;
}

} // namespace palvik::db::detail
