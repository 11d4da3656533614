#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace palvik::db {

// An engine error; what() and message() carry SQLite's own text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 1)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}
    QString message() const { return m_message; }
    int code() const { return m_code; }

    // Another program holds the register's lock (SQLite's BUSY or LOCKED).
    bool isBusy() const;

private:
    QString m_message;
    int m_code;
};

// The register was busy and the user chose not to wait any longer; already told, nothing written.
class BusyCancelled : public DbError {
public:
    BusyCancelled();
};

// Shown when another program holds the register's lock.
QString busyMessage();
// Shown when a writing statement reaches a register opened read-only.
QString readOnlyMessage();

// Asked when the register stays busy through the wait: true to wait again.
using BusyRetry = std::function<bool()>;

struct ResultSet {
    QStringList columns;
    std::vector<QVariantList> rows;
};

// A prepared statement; SQL is given in the Jet dialect. Reusable with reset().
class Statement {
public:
    Statement() = default;
    // `retry` (may be null) is asked when the register stays busy before the first row.
    Statement(sqlite3* db, const QString& jetSql, const BusyRetry* retry = nullptr);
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

private:
    // The register stayed busy: returns when the user wants to wait again, else throws.
    void waitOrGiveUp(int code) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    const BusyRetry* m_retry = nullptr;
    bool m_stepped = false; // a row has been delivered since the last reset
};

// One connection to a register file. Every statement passes through the dialect translator.
class Database {
public:
    enum class OpenMode { ReadWrite, ReadWriteUri, ReadOnly, Create };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool open(const QString& path, OpenMode mode, QString* error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // Opened read-only on purpose, or by SQLite because the file cannot be written: every
    // writing statement is refused.
    bool isReadOnly() const;
    QString path() const { return m_path; }
    // How long a statement waits for another program's lock before `retry` is asked.
    void setBusyTimeout(int ms);
    void setBusyRetry(BusyRetry retry) { m_retry = std::move(retry); }
    sqlite3* handle() const { return m_db; }

    void execute(const QString& jetSql);
    ResultSet query(const QString& jetSql);
    // First field of the first row; an invalid QVariant when there is no row.
    QVariant value(const QString& jetSql);
    int rowCount(const QString& jetSql);
    Statement prepare(const QString& jetSql);
    // A statement kept for the life of the connection, for work repeated per row of a batch.
    Statement& cached(const QString& jetSql);

    // Write transactions take the write lock at once, so a second program waits instead of
    // failing half way.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    QString lastError() const { return m_lastError; }

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_lastError;
    int m_busyTimeoutMs;
    BusyRetry m_retry;
    std::map<QString, std::unique_ptr<Statement>> m_cache;
};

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
