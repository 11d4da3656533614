#pragma once

// The engine behind Database and Statement: SQLite for a register file, libpq for a register on
// a PostgreSQL server. Only src/db sees this.
#include "database.h"

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace palvik::db::detail {

class Backend;

class StatementBackend {
public:
    explicit StatementBackend(Backend& owner);
    virtual ~StatementBackend();
    StatementBackend(const StatementBackend&) = delete;
    StatementBackend& operator=(const StatementBackend&) = delete;

    // The owner's connection closes while the statement lives on (a backup closes and reopens
    // the register): the statement lets go of what it holds of the connection and is inert from
    // then on. Every use throws; reset and destruction do nothing.
    void detach() noexcept;
    virtual void bind(int index, const QVariant& value) = 0;
    virtual bool step() = 0;
    virtual void reset() = 0;
    virtual bool isReadOnly() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    virtual QVariant value(int i) const = 0;
    virtual bool isNull(int i) const = 0;
    virtual qint64 integer(int i) const = 0;
    virtual QString text(int i) const = 0;
    virtual bool isText(int i) const = 0;
    virtual QByteArrayView utf8(int i) const = 0;

protected:
    bool isAttached() const { return m_owner != nullptr; }
    // Throws unless the statement's connection is still open.
    void checkAttached() const;
    // Frees the statement's share of the connection without using the connection.
    virtual void letGo() noexcept = 0;

private:
    Backend* m_owner;
};

class Backend {
public:
    virtual ~Backend();
    virtual Engine engine() const = 0;
    // `retry` (may point to an empty function) is asked when the register stays busy. A
    // `stepwise` reading statement may hand its rows over as they come instead of all at once.
    virtual std::unique_ptr<StatementBackend> prepare(const QString& jetSql, const BusyRetry* retry,
                                                      bool stepwise) = 0;
    virtual void executeNative(const QString& sql) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setBusyTimeout(int ms) = 0;
    // Called while a statement waits for a lock; set once the register is open, lives as long.
    virtual void setBusyWait(const BusyWait* wait) = 0;
    // Called while a statement runs long; set once the register is open, lives as long.
    virtual void setLongStatementWait(const LongStatementWait* wait) = 0;
    // Starts a write transaction that holds the register's write lock.
    virtual void begin(const BusyRetry* retry) = 0;
    virtual void commit(const BusyRetry* retry) = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    virtual sqlite3* handle() const { return nullptr; }
    // A bulk path for Database::insertRows; false where the engine has none.
    virtual bool copyIn(const QString&, const QStringList&,
                        const std::function<bool(QVariantList&)>&) {
        return false;
    }

protected:
    // Each engine's destructor calls this first, while its connection still exists.
    void detachStatements() noexcept;

private:
    friend class StatementBackend;
    std::unordered_set<StatementBackend*> m_statements;
};

struct Opened {
    std::unique_ptr<Backend> backend;
    QString error;
    bool needsPassword = false;
};

Opened openSqlite(const QString& path, Database::OpenMode mode, int busyTimeoutMs);

// The libpq parameters of a connection to a server register, in their order: TCP keepalives (a
// server or network gone silent ends the command within minutes instead of hanging it), which
// the URI may set otherwise, then the URI and the password, if one is given.
std::vector<std::pair<QByteArray, QByteArray>> serverParameters(const QByteArray& uri,
                                                                const QByteArray& password);
Opened openServer(const QString& uri, Database::OpenMode mode, int busyTimeoutMs,
                  const QString& password);

// SQLite's result codes, which DbError carries for both engines.
inline constexpr int kCodeError = 1;
inline constexpr int kCodeBusy = 5;
inline constexpr int kCodeReadOnly = 8;
inline constexpr int kCodeIoError = 10;

} // namespace palvik::db::detail
