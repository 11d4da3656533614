#pragma once

#include "change_log.h"
#include "sql_dialect.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace palvik::db {

namespace detail {
class Backend;
class StatementBackend;
} // namespace detail

// An engine error; what() and message() carry the engine's own text. The code is SQLite's
// result code; a server's errors are given the code of their SQLite counterpart.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 1)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}
    QString message() const { return m_message; }
    int code() const { return m_code; }

    // Another program holds the register's lock (SQLite's BUSY or LOCKED; on a server a lock
    // wait that timed out, a serialisation failure or a deadlock).
    bool isBusy() const;
    // The connection to the server broke; the command's transaction is gone, nothing of it kept.
    bool isConnectionLost() const;

private:
    QString m_message;
    int m_code;
};

// The user chose not to wait any longer, for another program's lock or for a statement that ran
// long; already told (or replaced by what the user did), nothing written.
class BusyCancelled : public DbError {
public:
    BusyCancelled();
};

// A statement asked for while the connection is in the middle of another one (a repaint during a
// wait): the engine cannot be entered again; asked again later, it runs.
class InUse : public DbError {
public:
    InUse();
};

// Shown when another program holds the register's lock.
QString busyMessage();
// Shown when a writing statement reaches a register opened read-only.
QString readOnlyMessage();
// Shown when the connection to the register's server broke during a command.
QString connectionLostMessage();

// True when `name` is a libpq connection URI (postgresql://… or postgres://…), a register on a
// server, rather than the path of a register file.
bool isServerUri(const QString& name);
// The URI without a password, for remembering and showing it.
QString withoutPassword(const QString& uri);

// The longest a statement may run on a server before the server cancels it: no honest statement
// of a register of a million assets comes near it (a copy's longest, one table in one COPY, takes
// under 2 s per 100,000 assets), while a register whose view or function never returns cannot
// hold the program. A URI that names its own statement_timeout (options=-cstatement_timeout=…)
// keeps it; a shorter one set for the role or database stays too.
inline constexpr int kServerStatementTimeoutMs = 10 * 60 * 1000;

// Asked when the register stays busy through the wait: true to wait again.
using BusyRetry = std::function<bool()>;

// Keeps the program answering while a statement waits for another program's lock: `waiting` is
// called again and again with the time waited so far and the timeout (false gives up at once:
// BusyCancelled, no retry question), `ended` once that wait is over, whichever way.
struct BusyWait {
    std::function<bool(int waitedMs, int timeoutMs)> waiting;
    std::function<void()> ended;
};

// Keeps the program answering while a single statement runs long (a statistics run, a sort of a
// million assets): once it has run kLongStatementMs, `running` is called again and again with
// the time it has run, at most every few tens of milliseconds; false stops the statement
// (BusyCancelled). No statement of the connection is let in meanwhile (InUse).
inline constexpr int kLongStatementMs = 200;
struct LongStatementWait {
    std::function<bool(int runMs)> running;
};

struct ResultSet {
    QStringList columns;
    std::vector<QVariantList> rows;
};

// A prepared statement; SQL is given in the Jet dialect. Reusable with reset().
class Statement {
public:
    Statement();
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // 1-based
    bool step();                                 // true while a row is ready
    void reset();
    // Makes no direct change to the register.
    bool isReadOnly() const;
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    bool isNull(int i) const;
    qint64 integer(int i) const;
    QString text(int i) const;
    // The value of column i is text (not a number, not Null).
    bool isText(int i) const;
    // The text of column i as UTF-8, without a copy: valid until the next step or reset; empty
    // (and null) for Null.
    QByteArrayView utf8(int i) const;

private:
    friend class Database;
    explicit Statement(std::unique_ptr<detail::StatementBackend> impl);

    std::unique_ptr<detail::StatementBackend> m_impl;
};

// One connection to a register: a SQLite file, or a database on a PostgreSQL server named by a
// libpq URI. Every statement passes through the dialect translator for its engine.
class Database {
public:
    // A server register opens alike in every mode but ReadOnly; Create asks for no file.
    enum class OpenMode { ReadWrite, ReadWriteUri, ReadOnly, Create };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // `path` is a register file or a server URI. A server that asks for a password gets
    // `password` when given (never stored), else libpq's own sources (~/.pgpass, PGPASSWORD).
    bool open(const QString& path, OpenMode mode, QString* error = nullptr,
              const QString& password = QString());
    void close();
    bool isOpen() const { return m_backend != nullptr; }
    Engine engine() const;
    // The last open failed only for want of a password that the server asked for.
    bool needsPassword() const { return m_needsPassword; }
    // Opened read-only on purpose, or because the file cannot be written or the server role may
    // only read: every writing statement is refused.
    bool isReadOnly() const;
    QString path() const { return m_path; }
    // How long a statement waits for another program's lock before `retry` is asked.
    void setBusyTimeout(int ms);
    void setBusyRetry(BusyRetry retry) { m_retry = std::move(retry); }
    void setBusyWait(BusyWait wait) { m_wait = std::move(wait); }
    void setLongStatementWait(LongStatementWait wait) { m_long = std::move(wait); }
    const LongStatementWait& longStatementWait() const { return m_long; }
    int busyTimeout() const { return m_busyTimeoutMs; }
    // The SQLite connection of a register file, for tests and benchmarks; null on a server.
    sqlite3* handle() const;
    // Runs statements of the engine's own dialect, untranslated (structure work of src/db).
    void executeNative(const QString& sql);

    void execute(const QString& jetSql);
    ResultSet query(const QString& jetSql);
    // First field of the first row; an invalid QVariant when there is no row.
    QVariant value(const QString& jetSql);
    int rowCount(const QString& jetSql);
    Statement prepare(const QString& jetSql);
    // A reading statement whose rows are taken a few at a time while other statements run: a
    // server hands the first rows over before the whole result is made. Its ORDER BY must leave
    // no two different rows equal (a server reads the rest by a second plan of the query).
    Statement prepareStepwise(const QString& jetSql);
    // A statement kept for the life of the connection, for work repeated per row of a batch.
    Statement& cached(const QString& jetSql);
    // Appends rows to `table` inside the caller's transaction: `next` fills a row with the values
    // of `columns` and returns false when there are no more. A server takes them as one COPY, a
    // file through one prepared INSERT.
    void insertRows(const QString& table, const QStringList& columns,
                    const std::function<bool(QVariantList&)>& next);

    // Write transactions take the write lock at once, so a second program waits instead of
    // failing half way.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    QString lastError() const { return m_lastError; }

    // Who this connection's change-log rows name (logAuthor() fills it on first use; opening
    // another register forgets it) and the clock that stamps them; tests set their own.
    const std::optional<LogAuthor>& logAuthor() const { return m_logAuthor; }
    void setLogAuthor(const LogAuthor& author) { m_logAuthor = author; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

private:
    Statement prepareStatement(const QString& jetSql, bool stepwise);
    // A statement asked for while the connection waits for a lock (a repaint that reads rows)
    // is refused as busy: the engine may not be entered again meanwhile.
    void refuseDuringWait() const;

    std::unique_ptr<detail::Backend> m_backend;
    QString m_path;
    QString m_lastError;
    int m_busyTimeoutMs;
    bool m_needsPassword = false;
    BusyRetry m_retry;
    BusyWait m_wait;
    // What the engine calls: m_wait, with no statement of this connection let in meanwhile (the
    // engine is in the middle of one).
    BusyWait m_guardedWait;
    LongStatementWait m_long;
    LongStatementWait m_guardedLong;
    bool m_inWait = false;
    std::map<QString, std::unique_ptr<Statement>> m_cache;
    std::optional<LogAuthor> m_logAuthor;
    std::function<QDateTime()> m_clock;
};

// Opens a register to read it whole (a copy, a backup). A file opens read-write where it can, as
// Palvik opens it: a journal that a crashed writer left behind is then rolled back before the
// first read, which a read-only connection can only refuse; read-only where it cannot be written.
// A server register opens read-only.
bool openForReading(Database& db, const QString& path, QString* error = nullptr,
                    const QString& password = QString());

// Rolls back unless committed: a failure leaves nothing half written.
class Transaction {
public:
    explicit Transaction(Database& db) : m_db(db) { m_db.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace palvik::db
